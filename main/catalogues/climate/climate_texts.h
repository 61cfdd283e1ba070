// climate_texts.h: the fixed Czech texts of the hourly climate catalogue window that the string
// table does not hold.
#pragma once

#include <array>
#include <string_view>

namespace climate::texts {

// The first six tabs follow the order of kChartHeadings and of kYearCharts in year_chart.cpp; the
// seventh, on the data format, has no chart. Reordering one list alone would put a heading or tab
// name beside the wrong quantity.
inline constexpr std::array<std::string_view, 7> kTabs{
    "Teplota", "Globální záření", "Přímé záření", "Difúzní záření", "Rychlost větru", "Relativní vlhkost",
    "Formát klimatických dat a možnost jejich získání"};
// One heading per chart, each with the unit of its value axis; the axis labels themselves are bare
// numbers.
inline constexpr std::array<std::string_view, 6> kChartHeadings{
    "Teplota venkovního vzduchu ve °C během roku:",
    "Intenzita globálního slunečního záření ve W/m2 během roku:",
    "Intenzita přímého slunečního záření ve W/m2 během roku:",
    "Intenzita difúzního slunečního záření ve W/m2 během roku:",
    "Rychlost větru v m/s během roku:",
    "Relativní vlhkost venkovního vzduchu v % během roku:"};
// The format tab's labels 0 to 5.
inline constexpr std::array<std::string_view, 6> kFormat{
    "Datový soubor obsahující hodinová klimatická data musí být ve formátu tzv. referenčního klimatického "
    "roku v souladu s ČSN EN ISO 15927-4. Jedná se o textový soubor s příponou CSV, v němž jsou jednotlivé "
    "údaje odděleny středníky.",
    "V prvním řádku je uveden popis dat:",
    "den ; mesic ; hodina ; teplota ; rel_vlhkost ; tlak_v_p ; rosny_bod ; abs_vlhkost ; globalni_zareni ; "
    "difuzni_zareni ; prime_zareni ; rychlost_vetru ; smer_vetru ; tlak_vzduchu ;",
    "V dalších řádcích jsou postupně uvedeny klimatické údaje pro všechny hodiny v roce počínaje 0 h 1. "
    "ledna. Celkem je tedy v souboru 1 + 8760 řádků (popis+data). Příklad dat:",
    "Popsaný formát používají data generovaná ČHMÚ, která je možné získat po předchozí objednávce přes "
    "webovou stránku:",
    "1;1;0;-6.3;71;1.9;-10.3;0.00235;0;0;0;1.5;350;997.2;"};

inline constexpr std::string_view kEmptyCatalogue = "Katalog hodinových klimatických dat je prázdný!";
inline constexpr std::string_view kCannotShow = "Klimatická data nelze zobrazit.";
// A file dialog filter: the text before the bar is the description and the part after it is the
// pattern.
inline constexpr std::string_view kAddFilter = "referenční klimatický rok|*.csv";
inline constexpr std::string_view kAddTitle = "Výběr datové sady s referenčním klimatickým rokem";
// Starts with a blank because it continues a sentence whose beginning is put in front of it.
inline constexpr std::string_view kCannotOpen = " nelze otevřít - buď neexistuje, nebo nemá správný formát!";
// The text promises that "Ano" changes the name by itself; UniqueSetName builds names of that
// kind, such as "Praha_var1". A change in that behaviour needs a change here.
inline constexpr std::string_view kNameTaken =
    "Jméno vybrané datové sady je již v katalogu obsaženo.\r\n"
    "Chcete opravdu do katalogu znovu vložit již jednou vložená data?\r\n\r\n"
    "Zvolíte-li 'Ano', program automaticky jméno datové sady upraví.";
// Names no cause, just as StoreResult::Failed carries none.
inline constexpr std::string_view kStoreFailed = "Datovou sadu se nepodařilo uložit do katalogu.";
// DeleteClimateSet does not count the sets, so the rule stated here has to be kept before it is
// called.
inline constexpr std::string_view kLastSet = "Katalog obsahuje jen jednu datovou sadu.\r\nOdstranění této sady není možné.";
// Ends with a blank so that more text can follow directly.
inline constexpr std::string_view kDeleteQuestion = "Chcete opravdu vymazat datovou sadu ";

}  // namespace climate::texts
