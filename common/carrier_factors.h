// carrier_factors.h: the factors of the energy carriers in force on a date: non-renewable primary
// energy [kWh/kWh] and CO2 emissions [kg/kWh]. One dated table serves the equipment-type page, which
// fills the factors of a carrier chosen by its code, and the calculation, which looks carriers up by
// code or by name and gives the reference building its electricity.
//
// Two editions: the factors of decree 264/2020 Sb. as first issued, and those of its annex 3 as
// amended by decree 222/2024 Sb., in force from 1 September 2024. A calculation dated before that day
// keeps the first edition, so a task computed again with its old date gives its old results.
#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/records/equipment_record.h"

namespace common {

enum class FactorEdition : unsigned char {
  kDecree2020 = 0,   // before 1 September 2024
  kAmended2024 = 1,  // from 1 September 2024
};

struct CarrierFactors {
  int code;               // position in the pages' carrier list; -1: a name only the calculation uses
  std::string_view name;  // the name the calculation knows the carrier by
  float primary;
  float co2;
};

// Codes of the pages' carrier list with fixed factors: 0 natural gas .. 12 waste heat. Code 13 is the
// user's own carrier, whose factors are entered.
inline constexpr int kOwnCarrierCode = 13;
inline constexpr int kGridElectricityCarrierCode = 5;

// The edition in force on a calendar day (month 1..12).
[[nodiscard]] FactorEdition FactorEditionOn(int year, int month, int day);
// The edition of a calculation: its processing date typed as "d.m.yyyy" (the task page's date field);
// a text that is no date gives the edition of `today` (local time).
[[nodiscard]] FactorEdition FactorEditionOfTaskDate(const std::string& date_text, std::time_t today);

// Every row of the edition: the list codes 0..12 and the names only the calculation uses.
[[nodiscard]] std::span<const CarrierFactors> StandardCarrierFactors(FactorEdition edition);

// The factors of a list code 0..12; nullopt for the own carrier and codes outside the list.
[[nodiscard]] std::optional<CarrierFactors> CarrierFactorsOfCode(int code, FactorEdition edition);

// The primary factor a source or device of carrier `code` is calculated with: the edition's factor
// for a list code 0..12 from 1 September 2024 (the task may have been entered under the old factors),
// else the factor stored with the source (the first edition, the user's own carrier 13).
[[nodiscard]] float PrimaryFactorInForce(int code, float stored, FactorEdition edition);

// Grid electricity; the reference building's electric uses take these too. Exported electricity is a
// credit at the negative primary factor and the CO2 factor of the export.
[[nodiscard]] float GridElectricityPrimaryFactor(FactorEdition edition);
inline constexpr float kGridElectricityCo2Factor = 0.86f;
[[nodiscard]] float ExportedElectricityPrimaryFactor(FactorEdition edition);
inline constexpr float kExportedElectricityCo2Factor = -1.012f;

// A factor as the carrier headings write it: one decimal, decimal comma ("2,6", "1,0").
[[nodiscard]] std::string FactorHeadingText(float factor);

// The name the reference building's carrier is shown by, with its factor: "ref. energonositel 1
// (f,pN=1,0)" for code 0 (natural gas), "ref. energonositel 2 (f,pN=2,1)" (grid electricity of the
// edition) for any other code.
[[nodiscard]] std::string ReferenceCarrierHeading(int code, FactorEdition edition);

// The factors a new equipment record starts with: natural gas and grid electricity of the edition in
// force on `today` (local time), as the equipment-type page fills them when a carrier is chosen.
[[nodiscard]] records::NewRecordCarrierFactors NewRecordCarrierFactorsOn(std::time_t today);

// District heat and unlisted carriers (codes 8..11) have no fixed CO2 factor: the user supplies it.
[[nodiscard]] constexpr bool CarrierAsksForCo2(int code) { return code >= 8 && code <= 11; }

}  // namespace common
