// standard_profiles.cpp: names and places of the standard usage profile files.
#include "main/hourly/standard_profiles.h"

#include <array>

#include "common/program_folder.h"

namespace main_hourly {
namespace {

// In the order of the profile lists of the sub-zone page (the number stored in the record).
constexpr std::array<std::string_view, kStandardProfileCount> kProfileFiles = {
    "Profil_ObZo_RD_byt_0.csv",       "Profil_ObZo_BD_byt_1.csv",       "Profil_ObZo_komunikace_2.csv",
    "Profil_AdBu_VelKanc_3.csv",      "Profil_AdBu_OddKanc_4.csv",      "Profil_AdBu_ZasMist_5.csv",
    "Profil_AdBu_Chodby_6.csv",       "Profil_AdBu_Sklady_7.csv",       "Profil_VzBu_Skolky_8.csv",
    "Profil_VzBu_Ucebny_9.csv",       "Profil_VzBu_Kabinet_10.csv",     "Profil_VzBu_Posluch_11.csv",
    "Profil_VzBu_Chodby_12.csv",      "Profil_VzBu_Telocv_13.csv",      "Profil_VzBu_Jidelny_14.csv",
    "Profil_VzBu_Kuchyne_15.csv",     "Profil_VzBu_Satny_16.csv",       "Profil_ZdZa_PokPac_17.csv",
    "Profil_ZdZa_OrdinPol_18.csv",    "Profil_ZdZa_OrdinNem_19.csv",    "Profil_ZdZa_ChodbyPol_20.csv",
    "Profil_ZdZa_ChodbyNem_21.csv",   "Profil_ZdZa_Saly_22.csv",        "Profil_ZdZa_Kuchyne_23.csv",
    "Profil_UbZa_Pokoje_24.csv",      "Profil_UbZa_Chodby_25.csv",      "Profil_UbZa_Restau_26.csv",
    "Profil_UbZa_Kuchyne_27.csv",     "Profil_UbZa_Sklady_28.csv",      "Profil_SpZa_SportPl_29.csv",
    "Profil_SpZa_Hlediste_30.csv",    "Profil_SpZa_Satny_31.csv",       "Profil_SpZa_Chodby_32.csv",
    "Profil_SpZa_Bazen_33.csv",       "Profil_SpZa_SatnyBazen_34.csv",  "Profil_ObBu_ProdPlochy_35.csv",
    "Profil_ObBu_Satny_36.csv",       "Profil_ObBu_SkladyTPO_37.csv",   "Profil_ObBu_SkladyBPO_38.csv",
    "Profil_ObBu_SkladyPotr_39.csv",  "Profil_OsPr_Hlediste_40.csv",    "Profil_OsPr_Jeviste_41.csv",
    "Profil_OsPr_VystProst_42.csv",   "Profil_OsPr_Satny_43.csv",       "Profil_OsPr_Garaze_44.csv",
    "Profil_OsPr_ObecnyP_45.csv",
};

}  // namespace

// The returned view points into the constant table above, so it stays valid for the whole run and
// the caller never frees or copies it.
std::string_view StandardProfileBaseName(int number) {
  // The range test has to come before the cast: -1 would turn into a huge index, and operator[]
  // does not check bounds. Numbers 0..45 pass; 46 and -1 give an empty view.
  if (number < 0 || number >= kStandardProfileCount) return {};
  return kProfileFiles[static_cast<std::size_t>(number)];
}

std::filesystem::path StandardProfileFileName(std::uint8_t number) {
  const std::string_view name = StandardProfileBaseName(number);
  // Without this return, a number such as 46 would yield the path of the HPU folder itself instead
  // of an empty path, and a caller testing for existence could find that folder.
  if (name.empty()) return {};
  return common::program_folder() / "HPU" / name;
}

DayType DayTypeFromCalendarValue(std::uint8_t value) {
  // The test keeps the result within the five enumerators, which other code turns into positions.
  // A 9 cast unchecked would make ProfileDayBlockRow return 28 * 8 + 4 = 228, a row among the
  // calendar entries (143..507).
  if (value >= 1 && value <= 4) return static_cast<DayType>(value);
  return DayType::kExceptional;
}

}  // namespace main_hourly
