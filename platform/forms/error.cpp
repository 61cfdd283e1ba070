// error.cpp: descriptions of the runtime's error numbers, as the classic runtime gives them.
#include "platform/forms/error.h"

namespace vbf {
namespace {

std::string describe(int number) {
    switch (number) {
        case err::InvalidCall: return "Invalid procedure call or argument";
        case err::SubscriptOutOfRange: return "Subscript out of range";
        case err::ArrayElementMissing: return "Control array element doesn't exist";
        case err::AlreadyLoaded: return "Object already loaded";
        case err::InvalidPropertyValue: return "Invalid property value";
        case err::InvalidPropertyIndex: return "Invalid property array index";
        case err::TextReadOnly: return "'Text' property is read-only";
        case err::CannotShowModal: return "Form already displayed; can't show modally";
        case err::CancelSelected: return "Cancel was selected";
        case err::IndexOutOfBounds: return "Index out of bounds";
        case err::ElementNotFound: return "Element not found";
        case err::KeyNotUnique: return "Key is not unique in collection";
        default: return "Application-defined or object-defined error";
    }
}

}  // namespace

Error::Error(int number) : Error(number, describe(number)) {}
Error::Error(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

}  // namespace vbf
