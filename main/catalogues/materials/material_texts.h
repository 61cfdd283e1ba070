// material_texts.h: the Czech texts of the material catalogue window and its dialogs.
#pragma once

#include <string_view>

namespace materials::texts {

// The texts hold Czech letters outside ASCII, so in UTF-8 size() counts bytes and not letters.
inline constexpr std::string_view kCaptionOwn = "Vlastní katalog materiálů:";
inline constexpr std::string_view kCaptionStandard = "Standardní katalog materiálů:";
// The leading blank lets a count be joined directly in front.
inline constexpr std::string_view kItems = " položek";
inline constexpr std::string_view kWarning = "Upozornění";
inline constexpr std::string_view kConfirm = "Potvrzení:";
inline constexpr std::string_view kInformation = "Informace";
inline constexpr std::string_view kSaveChanges = "Uložit změny?";
inline constexpr std::string_view kCannotEdit = "Katalog není možné otevřít či upravovat.";
inline constexpr std::string_view kDuplicateName =
    "Zadané jméno materiálu je již v katalogu obsaženo. Zadejte, prosím, jméno odlišné.";
// A rule for names that kDefaultName itself keeps, as it has no comma.
inline constexpr std::string_view kNoComma = "Název nesmí obsahovat čárku!";
inline constexpr std::string_view kDefaultName = "JMÉNO MATERIÁLU";
inline constexpr std::string_view kMissing = "Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!";
inline constexpr std::string_view kCannotShow = "Katalog nelze zobrazit.";
// The start of a sentence that kCannotOpen ends; neither reads as a message alone, so keep their
// grammar matched.
inline constexpr std::string_view kDatabase = "Databázi";
inline constexpr std::string_view kCannotOpen = "není možné otevřít!";
inline constexpr std::string_view kSearchPrompt =
    "Zadejte prosím část názvu či celý název materiálu, který chcete nalézt:";
inline constexpr std::string_view kSearchTitle = "Hledání materiálu";
inline constexpr std::string_view kNothingFound = "Nebyl nalezen žádný materiál s daným jménem.";
// ChooseFoundMaterial puts the blanks around the number itself, giving "Bylo nalezeno celkem 3
// materiálů se zadaným jménem."; a blank at the end here would be doubled.
inline constexpr std::string_view kFoundCount = "Bylo nalezeno celkem";
inline constexpr std::string_view kFoundTail = "materiálů se zadaným jménem.";
// Together with kHumid2 this makes one sentence, and the limit of 1491 Pa stands only in the
// words: changing it here changes no computation.
inline constexpr std::string_view kHumid = "Tlak vodní páry v interiéru je nastaven";
inline constexpr std::string_view kHumid2 = "jako vyšší než 1491 Pa.";
inline constexpr std::string_view kUseDesign = "Chcete přesto použít návrhovou Lambdu?";
// Begins in lower case with "nebo" (or), so it has to follow another clause.
inline constexpr std::string_view kOrCondensing = "nebo dochází v konstrukci ke kondenzaci.";
inline constexpr std::string_view kUseCharacteristic = "Chcete přesto použít charakteristickou Lambdu?";
inline constexpr std::string_view kComputeAnyway = "Chcete přesto tepelnou vodivost stanovit výpočtem?";
inline constexpr std::string_view kComputedNotice =
    "Tepelná vodivost se stanovuje výpočtem na základě parametrů nastavených na záložce 'Podmínky působení'.";
inline constexpr std::string_view kCheckBeforeUse =
    "Před výběrem materiálu z katalogu zkontrolujte prosím vždy nastavení těchto údajů.";
// The adjacent literals are joined by the compiler into one text. The blank at the end of the
// first piece is needed, or "starší" and "měření" would run together.
inline constexpr std::string_view kPermeabilityPrompt =
    "Zadejte prosím teplotu při měření difuze vodní páry daným materiálem (typické hodnoty: 10 °C pro starší "
    "měření, 23 °C pro novější měření):";
inline constexpr std::string_view kPermeabilityTitle = "Teplota při měření";

}  // namespace materials::texts
