// bridge_texts.h: the fixed Czech texts of the thermal-bridge catalogue, its wizard and the detail
// editor that the string table does not hold.
#pragma once

#include <array>
#include <string_view>

namespace bridges::texts {

// Detail mesh and calculation input.
inline constexpr std::string_view kAttention = "Pozor:";
// These are views on literals, which live for the whole run, so a view may be kept. Joining one
// with + needs a std::string made from it first, as FillRegionCombo does with kRegionItem.
inline constexpr std::string_view kTaskError = "Chyba při zpracování úlohy!";
inline constexpr std::string_view kTrnCannotCreate = "Chyba při vytváření souboru *.TRN!";
// Names the problem; kLessRegionsOrConditions is the matching advice, to reduce the regions or the
// conditions. kTooManyRegions and kLessRegions form the same kind of pair.
inline constexpr std::string_view kTooManyUnknowns = "Příliš mnoho neznámých!";
inline constexpr std::string_view kLessRegionsOrConditions = "Snižte počet oblastí, resp. podmínek.";
inline constexpr std::string_view kTooManyRegions = "Příliš mnoho oblastí!";
inline constexpr std::string_view kLessRegions = "Snižte počet oblastí.";
// Differs from kTooManyAxes just in the closing mark, an exclamation mark here and a full stop
// there, so merging the two would change a text the user sees.
inline constexpr std::string_view kTooManyAxesTrn = "Příliš mnoho os!";
inline constexpr std::string_view kTooManyAxes = "Příliš mnoho os.";
inline constexpr std::string_view kCannotEditSo = "Detail nelze takto upravit.";
// The name gives the failing case, the text the rule: vertical axes must be fewer than horizontal
// ones. Three vertical with four horizontal axes fit, four with four do not.
inline constexpr std::string_view kMoreVerticalAxes = "Svislých os musí být méně než vodorovných!";
inline constexpr std::string_view kBadMesh = "Chybně vygenerovaná síť!";
inline constexpr std::string_view kTooManyConditions = "Příliš mnoho okr. podmínek!";
// The condition on top may hide part of another but must leave it in one piece. Over a condition
// from 0 to 1 m, one from 0.4 to 0.6 m leaves two parts and is refused, while one from 0.4 to 1 m
// leaves a single part.
inline constexpr std::string_view kSplitCondition =
    "Nepřípustné překrytí okr. podmínek!\r\n\r\nPodmínka na vrchu nesmí rozdělit částečně skrytou podmínku na dvě "
    "části.\r\nZměňte prosím rozložení okr. podmínek.";
inline constexpr std::string_view kSaveFailed = "Chyba při ukládání dat!";

// Catalogue window.
inline constexpr std::string_view kCaption = "Katalog tepelných vazeb : ";
// In the order of the DetailType numbers, Standard 0, Changeable 1, Own 2; a new or moved entry
// would break that match.
inline constexpr std::array<std::string_view, 3> kTreeTabs{"EN ISO", "Upravitelné", "Vlastní"};
inline constexpr std::array<std::string_view, 2> kSchemeTabs{"Schéma tepelné vazby", "Lineární činitel prostupu tepla"};
// The wording for a point bridge, whose transmittance is chi; the second entry of kSchemeTabs
// speaks of the linear one.
inline constexpr std::string_view kPointTab = "Bodový činitel prostupu";
inline constexpr std::string_view kEditDetail = "Upravit tepelnou vazbu";
inline constexpr std::string_view kAddDetail = "Přidat tepelnou vazbu";
inline constexpr std::string_view kUse = "Použít";
inline constexpr std::string_view kBack = "Návrat bez výběru";
inline constexpr std::string_view kDelete = "Vymazat";
inline constexpr std::string_view kName = "Název:";
inline constexpr std::string_view kStandardNote =
    "Typové detaily tepelných vazeb a jejich činitele prostupu jsou většinou převzaty z EN ISO 14683 a EN ISO 13370.";
inline constexpr std::string_view kOwnNote =
    "Vlastní detaily tepelných vazeb a jejich lineární činitele prostupu tepla lze libovolně doplňovat a upravovat.";
inline constexpr std::string_view kSchemeBelow = "Níže je uvedeno schéma a popis detailu.";
inline constexpr std::string_view kRegionNumber = "Číslo vybrané oblasti:";
inline constexpr std::string_view kRegionByMouse = "Číslo oblasti můžete vybrat i ťuknutím myší ve schématu.";
inline constexpr std::string_view kRegionParameters = "Parametry vybrané oblasti:";
inline constexpr std::string_view kDescription = "Popis detailu:";
inline constexpr std::string_view kRegionName = "Název";
inline constexpr std::string_view kRegionLambda = "Souč. tep. vodivosti   Lambda [W/mK]";
inline constexpr std::string_view kRegionWidth = "Šířka oblasti [m]";
inline constexpr std::string_view kRegionHeight = "Výška oblasti [m]";
inline constexpr std::string_view kPsiLinear = "Lineární činitel prostupu tepla Psi:";
inline constexpr std::string_view kChiPoint = "Bodový činitel prostupu Chi:";
// External, internal, overall internal: the order of BridgeDescriptor::psi and
// TransmittanceGroup::lists, so index k means the same dimensions in all three.
inline constexpr std::array<std::string_view, 3> kPsiDimensions{"... při uvažování vnějších rozměrů:",
                                                                "... při uvažování vnitřních rozměrů:",
                                                                "... při uvažování celkových vnitřních rozměrů:"};
inline constexpr std::string_view kTakeFrame = "Při přenášení dat z katalogu použít:";
// Ordered like kPsiDimensions, so an option's index is also the psi index: option 1 names the
// internal dimensions, as psi[1] does.
inline constexpr std::array<std::string_view, 3> kTakeOptions{"činitel prostupu tepla pro vnější rozměry",
                                                              "činitel prostupu tepla pro vnitřní rozměry",
                                                              "činitel prostupu tepla pro celkové vnitřní rozměry"};
inline constexpr std::string_view kRemark = "Poznámka";
inline constexpr std::string_view kLinearUnit = "W/mK";
inline constexpr std::string_view kPointUnit = "W/K";
inline constexpr std::string_view kEmptyCatalogue = "Katalog tepelných vazeb je prázdný!";
// An unfinished question: the trailing blank is the gap before the detail's name, and the question
// mark has to come after that.
inline constexpr std::string_view kDeleteDetail = "Chcete opravdu vymazat detail ";
// It also tells the user that the catalogue is unchanged, so it fits just where no file has been
// deleted or written yet.
inline constexpr std::string_view kNotFound =
    "Vybraný detail se v adresáři katalogu nepodařilo najít. Katalog zůstal beze změny.";
// Neighbouring literals are joined with nothing between them, so the blank at the end of a piece
// keeps two words apart. The closing line breaks leave an empty line before whatever is added.
inline constexpr std::string_view kDimensionsInfo =
    "Výpočet dodané energie na vytápění podle EN 832 je možné provést s použitím vnějších, vnitřních nebo "
    "celkových vnitřních rozměrů budovy.\r\n\r\nVnější rozměry se odvozují z vnějších rozměrů budovy.\r\nVnitřní "
    "rozměry vycházejí ze světlých vnitřních rozměrů jednotlivých místností, přičemž se uvažují vnitřní dělící "
    "konstrukce.\r\nCelkové vnitřní rozměry se odvozují ze světlých vnitřních rozměrů budovy při zanedbání "
    "vnitřních dělících stěn a stropů.\r\n\r\n";
inline constexpr std::string_view kInformation = "Informace";
// The trailing blank is the sole gap before the region's number.
inline constexpr std::string_view kRegionItem = "č. ";

// Add dialog.
inline constexpr std::string_view kAddIntro =
    "Na tomto okénku lze zadat parametry tepelné vazby nově vkládané do katalogu tepelných vazeb.";
inline constexpr std::string_view kAddCategory = "Kategorie, do níž se zařadí tepelná vazba v katalogu:";
inline constexpr std::string_view kAddName = "Název tepelné vazby:";
inline constexpr std::string_view kAddPicture = "Schéma vazby (*.JPG):";
inline constexpr std::string_view kBrowse = "Procházet";
// Again external, internal, overall internal, marked Psi,e, Psi,i and Psi,io, to match the order
// of the descriptor's values.
inline constexpr std::array<std::string_view, 3> kAddPsi{
    "Lineární činitel prostupu tepla pro vnější rozměry Psi,e:",
    "Lineární činitel prostupu tepla pro vnitřní rozměry Psi,i:",
    "Lineární činitel prostupu tepla pro celkové vnitřní rozměry Psi,io:"};
inline constexpr std::string_view kAddDescription = "Popis tepelné vazby:";
inline constexpr std::string_view kAddStem = "Vazba se uloží do adresáře s katalogem pod jménem:";
// The same unit as kLinearUnit in another spelling.
inline constexpr std::string_view kPsiUnit = "W/(m.K)";
inline constexpr std::string_view kDefaultCategory = "KATEGORIE VAZEB";
inline constexpr std::string_view kDefaultName = "TEPELNA VAZBA";
inline constexpr std::string_view kStemInUse =
    "Zadané jméno souboru je již v adresáři s katalogem obsaženo.\r\nZadejte prosím jiné jméno.";
inline constexpr std::string_view kInvalidStem = "Název souboru je neplatný.";
// One message for three fields, category, name and file name; it does not say which of them is
// empty.
inline constexpr std::string_view kAddMissing =
    "Není zadáno jméno kategorie nebo jméno tepelné vazby nebo jméno souboru. Detail nelze do katalogu vložit.";
inline constexpr std::string_view kAddNoPicture =
    "Nebyl vybrán soubor s obrázkem detailu nebo tento soubor neexistuje. Vyberte prosím nějaký existující grafický "
    "soubor.";
// The wording limits the clash to one category. FindName works the same way: "Sokl" in "Vlastní"
// and "Sokl" in "Jiné" are two details to it.
inline constexpr std::string_view kAddDuplicate =
    "Jméno tepelné vazby je již v dané kategorii v katalogu obsaženo. Zadejte prosím jiné jméno tepelné vazby.";
// The bar parts the label from the pattern. The label may be reworded; the bar and the pattern
// after it do the filtering.
inline constexpr std::string_view kPictureFilter = "obrázky JPEG|*.jpg";
inline constexpr std::string_view kNoComma = "Název nesmí obsahovat čárku!";

// Detail wizard: a construction whose U cannot be found from its surface temperatures (before and
// after its number).
inline constexpr std::string_view kGroupWithoutU = "Konstrukce č. ";
// The leading blank follows the number: "Konstrukce č. 2 má stejný ...". The case is the one where
// GetU returns no value: conditions of 20 and -15 and surfaces of 25 and -10 both differ by 35,
// which makes the denominator zero.
inline constexpr std::string_view kGroupWithoutUReason =
    " má stejný rozdíl povrchových teplot jako okrajových podmínek, její součinitel prostupu tepla nelze "
    "stanovit. Do lineárních činitelů prostupu se nezapočítá.";

// Outside catalogue path.
inline constexpr std::string_view kTbcCaption = "Cesta k externímu katalogu tepelných mostů";

}  // namespace bridges::texts
