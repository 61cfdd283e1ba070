// construction_texts.h: the Czech texts of the construction catalogue window, its dialogs and its
// choice lists. A choice column stores the full text of its entry, so these lists are also the values
// the catalogue files hold.
#pragma once

#include <array>
#include <string_view>

namespace constructions::texts {

// Holds the wording of the catalogue window and its dialogs as compile-time constants, single
// phrases first and the choice lists after them. Several phrases are fragments that the calling
// code joins with names, counts or other fragments, so their leading and trailing spaces matter.
// Some lists are also tied by position to numbers used in the U-value calculations, so reordering
// entries can change results as well as the display.
inline constexpr std::string_view kTitle = "Katalog konstrukcí";
inline constexpr std::string_view kTitleWithCategory = "Katalog konstrukcí : ";
inline constexpr std::string_view kOwnTab = "  Vlastní katalog";
inline constexpr std::string_view kStandardTab = "  Standardní katalog";
inline constexpr std::string_view kItems = " položek";
inline constexpr std::string_view kWarning = "Upozornění";
inline constexpr std::string_view kConfirm = "Potvrzení:";
inline constexpr std::string_view kSaveChanges = "Uložit změny?";
inline constexpr std::string_view kCannotEdit = "Katalog není možné otevřít či upravovat.";
inline constexpr std::string_view kDuplicateName =
    "Zadané jméno konstrukce je již v dané kategorii obsaženo. Zadejte, prosím, jméno odlišné.";
// Joined with the file name and kCannotOpen into "Databázi KatKci32.MDB není možné otevřít!"; the
// caller supplies the spaces.
inline constexpr std::string_view kDatabase = "Databázi";
inline constexpr std::string_view kCannotOpen = "není možné otevřít!";
inline constexpr std::string_view kMissing = "Katalog konstrukcí KatKci32.mdb není ve zvoleném adresáři!";
inline constexpr std::string_view kCannotShow = "Katalog nelze zobrazit.";
inline constexpr std::string_view kSearchPrompt =
    "Zadejte prosím část názvu či celý název konstrukce, kterou chcete nalézt:";
inline constexpr std::string_view kSearchTitle = "Hledání konstrukce";
inline constexpr std::string_view kNothingFound = "Nebyla nalezena žádná konstrukce s daným jménem.";
// The count goes between this and kFoundTail, with spaces added by the caller: three hits read
// "Bylo nalezeno celkem 3 konstrukcí se zadaným jménem."
inline constexpr std::string_view kFoundCount = "Bylo nalezeno celkem";
inline constexpr std::string_view kFoundTail = "konstrukcí se zadaným jménem.";
// Ends in a space, unlike the fragments above, so text can follow it directly.
inline constexpr std::string_view kDeleteItem = "Chcete opravdu vymazat konstrukci ";
inline constexpr std::string_view kDeleteCategory = "Chcete opravdu vymazat celou kategorii ";
inline constexpr std::string_view kDeleteCategoryTail = " z katalogu?";
inline constexpr std::string_view kCategoryPrompt = "Zvolte kategorii, do které bude zařazena nová konstrukce:";
inline constexpr std::string_view kUnit = " W/(m2K)";
inline constexpr std::string_view kDefaultName = "JMÉNO KONSTRUKCE";

// The size is part of each array's type: an entry too many does not compile, but one too few does
// and leaves an empty text at the end. Rewording an entry changes what new rows store, while rows
// saved earlier keep the old text.
inline constexpr std::array<std::string_view, 3> kKinds = {"neprůsvitná konstrukce (stěna, střecha, podlaha)",
                                                           "výplň otvoru (okno, dveře)", "lehký obvodový plášť"};
inline constexpr std::array<std::string_view, 2> kOpaqueInput = {"detailní (skladba konstrukce)",
                                                                 "přímé zadání součinitele prostupu tepla"};
inline constexpr std::array<std::string_view, 5> kCharacter = {"velmi lehká", "lehká", "středně těžká", "těžká",
                                                               "velmi těžká"};
inline constexpr std::array<std::string_view, 5> kArrangement = {
    "hmotné vrstvy u vnitřního povrchu, tepelná izolace u vnějšího povrchu",
    "tepelná izolace u vnitřního povrchu, hmotné vrstvy u vnějšího povrchu",
    "tepelná izolace uvnitř konstrukce mezi dvěma hmotnými vrstvami", "podobně hmotné vrstvy v celé konstrukci",
    "hmotné vrstvy uprostřed skladby"};
inline constexpr std::array<std::string_view, 3> kWindowInput = {
    "detailní (parametry zasklení a rámu)", "přímé zadání souč. prostupu tepla pro konkrétní rozměry",
    "přímé zadání souč. prostupu tepla bez vazby na rozměry"};
inline constexpr std::array<std::string_view, 2> kWallInput = {"detailní (parametry dílčích částí)",
                                                               "přímé zadání součinitele prostupu tepla"};
// Position 0 means the transparent U is entered and position 1 the opaque U, the same numbers that
// split_choice and SplitCurtainWallPart use.
inline constexpr std::array<std::string_view, 2> kSplit = {
    "zadání U pro průsvitnou část a dopočítání U pro neprůsvitnou část",
    "zadání U pro neprůsvitnou část a dopočítání U pro průsvitnou část"};
// Same order as the Infill enumeration: glazing 0, panel 1, window 2.
inline constexpr std::array<std::string_view, 3> kInfill = {"zasklení", "panel", "okno"};
inline constexpr std::array<std::string_view, 4> kPanes = {"1", "2", "3", "4"};
// HorizontalMembers works from the position, not the text: positions 0, 1 and 2 give 3, 4 and 5
// horizontal members.
inline constexpr std::array<std::string_view, 3> kBars = {"1", "2", "3"};
// Members enclose the columns, so each entry is one more than the number of columns: "2" stands
// for one column, "4" for three.
inline constexpr std::array<std::string_view, 3> kMembers = {"2", "3", "4"};
inline constexpr std::array<std::string_view, 12> kCoating = {
    "neznámý typ pokovení",
    "dvouvrstvé stříbrné pokovení nebo absorpční elektrochromické pokovení",
    "absorpční šedé nebo zelené sklo",
    "jednovrstvé stříbrné pokovení",
    "pokovení oxidem cíničitým (SnO2) či v kombinaci s oxidem křemičitým (SnO2/SiO2)",
    "antireflexní sklo s oxidem křemnatým (SiO)",
    "čiré sklo bez pokovení",
    "pokovení amorfním křemíkem s oxidem křemičitým (a-Si/SiO2)",
    "pokovení oxidy titanu",
    "pokovení nitridem titanu (TiN)",
    "pokovení nerezovou ocelí",
    "pokovení amorfním křemíkem (a-Si)"};
// StandardWindowSize holds the same four sizes as numbers in the same order; change both together,
// or the size shown differs from the size calculated.
inline constexpr std::array<std::string_view, 4> kStandardSizes = {" 1,23 x 1,48 m", " 1,14 x 1,40 m",
                                                                   " 1,10 x 2,20 m", " 2,50 x 2,40 m"};

}  // namespace constructions::texts
