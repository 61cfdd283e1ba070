// unheated_space_setup.h: the unheated spaces and sunspaces that adjoin the zones, seen as one space
// each across the zones' Z files: their heat transfer coefficients (EN ISO 13789), the reference
// U-values of the constructions between zone and space, the reduction factors b and the distribution
// factors F,ztc that are written back into the Z files, the steady-state temperature of a space for
// the protocol, and the ground temperature behind a space's ground-contact constructions.
//
// Variants of the U-values between zone and space: entered U (evaluated building), U,N,20 (required),
// reference U with the zone factor fR (reference building), reference U with the factor 0.7 (NZEB
// 2022 reference). Coefficients in W/K, temperatures in degC.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/zones/unheated_space_files.h"

namespace calc {

// Heat transfer coefficients of one record [W/K]: Hiu between the zone and the space in the four
// U-value variants, Hue from the space to the exterior and the ground including its air change.
struct UnheatedSpaceCoefficients {
  float Hiu = 0, HiuN = 0, HiuR = 0, HiuZ = 0;
  float Hue = 0;
};

// The building's vertical external envelope and its glazed part [m2], which cap the reference U
// (set up with the reference envelope before the unheated spaces).
struct VerticalEnvelopeTotals {
  float VerticalEnvelopeSurface = 0;
  float VerticalGlazingSurface = 0;
};

// Sums over the used slots of the record (a slot counts when its used flag is 1, its values untested):
// interior constructions A U, interior openings A N U, exterior constructions A (U + dU), exterior
// openings A N U, the linear bridges L psi on both sides unless `bridges_approximate`, and
// 0.337 V n. An exterior construction with U + dU < 0 stops the run with the ground-correction
// message naming `record_number` and `zone`.
[[nodiscard]] UnheatedSpaceCoefficients UnheatedSpaceRecordHeatTransfer(const UnheatedSpaceRecord& r,
                                                                        bool bridges_approximate, int zone,
                                                                        int record_number);

// Number of detailed records named `name` in the Z files of the included zones other than `zone`;
// appends ", " + zone number to `zones_text` for each (without clearing it first).
[[nodiscard]] int FindUnheatedSpaceByName(const RunContext& rc, int zone, std::string_view name,
                                          std::string& zones_text);

// For every detailed record of every included zone with data: a required U,N,20 not above 0 becomes
// 0.6, and both reference U-values of each used interior construction and opening are set (U,N,20 for
// "CoolCham11" or a zone with Tim below 0, else the capped reference U); the record is rewritten.
void SetUnheatedSpaceReferenceU(const RunContext& rc, const VerticalEnvelopeTotals& envelope);

// For every in-use record of every included zone with data: the reduction factors b = Hue/(Hue + Hiu)
// and the distribution factors F,ztc = own Hiu / sum Hiu over the records of the space in all zones,
// in the four U-value variants (b 1 and F 0 where a denominator is not above 0); the record is
// rewritten. Reads the reference U-values, so it runs after SetUnheatedSpaceReferenceU.
void SetUnheatedSpaceReductionFactors(const RunContext& rc);

// An in-use record that passes nothing to its zone: a detailed space whose records in the included
// zones hold, all together, no construction, opening or bridge between a zone and the space (the sum of
// Hiu is not above 0), or nothing towards the exterior and the ground, neither a construction nor an air
// change (the sum of Hue is not above 0, so b is 0), or an approximate record whose construction has no
// area or no U.
struct UnheatedSpacePassingNothing {
  int zone = 0;
  int record = 0;    // 1-based position in the zone's Z file, the form number of the page
  std::string name;  // trimmed
  bool closed_to_outside = false;  // it has constructions towards a zone, but no loss to the outside
};
[[nodiscard]] std::vector<UnheatedSpacePassingNothing> UnheatedSpacesPassingNothing(const RunContext& rc);

// Sums of H theta and H of the records of a space, for the evaluated and the reference building.
struct UnheatedSpaceHeatSums {
  float HT = 0, H = 0;    // evaluated: sum (Hiu theta_i + Hue theta_e + Phi), sum (Hiu + Hue)
  float HTR = 0, HR = 0;  // reference: the same with Hiu,R and Phi,R
};
struct UnheatedSpaceSteadyTemperatures {
  float Evaluated = 0;
  float Reference = 0;
};

// Steady-state temperatures of the space for the protocol: `own` holds the sums over the caller's own
// zone; when `records_found` > 1 the records of the other included zones are added with theta_e the
// design external temperature. A sum of H not above 0 gives 0.
[[nodiscard]] UnheatedSpaceSteadyTemperatures UnheatedSpaceHeatTransfer(const RunContext& rc, int zone,
                                                                        std::string_view name, int records_found,
                                                                        const UnheatedSpaceHeatSums& own);

// Temperature behind a ground-contact construction of a space in month 1..12 [degC]: the mean of the
// day-weighted annual mean and the previous month's mean external temperature (December for January).
[[nodiscard]] float GroundTemperatureOfMonth(const common::records::TaskRecord& task, int month);

// Message that stops the run on an exterior construction with U + dU < 0.
[[nodiscard]] std::string GroundCorrectionMessage(int record_number, int zone);

}  // namespace calc
