// error.cpp: descriptions of the runtime's error numbers. A description can reach the user in a message
// box, so it is Czech, as the user's own runtime gives it.
#include "platform/forms/error.h"

namespace vbf {

// Numbers outside the list, such as the database's 3021, get the general text; for those the
// throwing code passes the database's own description to the two-argument constructor instead. A
// new constant in err needs its case here.
std::string ErrorDescription(int number) {
    switch (number) {
        case err::InvalidCall: return "Neplatné volání procedury nebo argument";
        case err::SubscriptOutOfRange: return "Index je mimo rozsah";
        case err::DeviceUnavailable: return "Zařízení není dostupné";
        case err::PathNotFound: return "Cesta nenalezena";
        case err::ObjectNotSet: return "Proměnná objektu není nastavena";
        case err::ArrayElementMissing: return "Prvek pole ovládacích prvků neexistuje";
        case err::AlreadyLoaded: return "Objekt je již načten";
        case err::InvalidPropertyValue: return "Neplatná hodnota vlastnosti";
        case err::InvalidPropertyIndex: return "Neplatný index pole vlastnosti";
        case err::TextReadOnly: return "Vlastnost 'Text' je jen pro čtení";
        case err::CannotShowModal: return "Formulář je již zobrazen, nelze jej zobrazit jako modální";
        case err::CancelSelected: return "Bylo zvoleno Storno";
        case err::IndexOutOfBounds: return "Index je mimo meze";
        case err::ElementNotFound: return "Prvek nebyl nalezen";
        case err::KeyNotUnique: return "Klíč není v kolekci jedinečný";
        default: return "Chyba definovaná aplikací nebo objektem";
    }
}

// ObjectNotSet with the detail "x" reads "Proměnná objektu není nastavena: x". The number stays
// the plain one, so handlers that compare numbers are unaffected by the detail.
Error ErrorAbout(int number, const std::string& detail) { return Error(number, ErrorDescription(number) + ": " + detail); }

// Delegates to the constructor below, so both forms keep the text in std::runtime_error, where
// description() reads it back through what().
Error::Error(int number) : Error(number, ErrorDescription(number)) {}
Error::Error(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

}  // namespace vbf
