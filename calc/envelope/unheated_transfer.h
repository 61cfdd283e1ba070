// unheated_transfer.h: heat transfer of a zone through its adjoining unheated spaces (EN ISO 13789 H_U)
// and through constructions that face a constant temperature all year. The b-factors of a space given
// in detail were solved before this step and stand in its record; this step applies them row by row,
// sums the zone's coefficients and writes the per-construction results back into each record.
//
// Units: A [m2], U [W/(m2 K)], psi [W/(m K)], l [m], H [W/K], temperatures [degC]. Monthly arrays hold
// January .. December at elements 0 .. 11.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "calc/envelope/ground_quantities.h"
#include "common/records/unheated_space_record.h"

namespace calc {

// Zone record fields of the same names. HtConstTemp_ABC is the increment of this pass: the zone field is
// never cleared by the step, only added to. SumaA_UN_b is this zone's requirement share; the caller adds
// the same amount to the building's BudovaSumaA_UN_b.
struct UnheatedSpaceCoefficients {
  float Hu = 0.0f, Hu_ref = 0.0f, Hu_ABC = 0.0f, HuTJ = 0.0f;
  float HtConstTemp = 0.0f, HtConstTemp_ref = 0.0f, HtConstTemp_ABC = 0.0f;
  Months HtConstTemp_H{}, HtConstTemp_C{}, HtConstTemp_ref_H{}, HtConstTemp_ref_C{};
  float SumaA_UN_b = 0.0f;
};

// Factor of a construction facing the constant temperature theta_u, relative to the design conditions:
// (theta_i - theta_u) / (theta_i - theta_e,d), unclamped. theta_i is the heating design temperature of a
// heated zone, else the cooling one.
[[nodiscard]] double constant_temperature_factor(const GroundZoneConditions& zone, double theta_u);

// One month's term A U (theta_in - theta_u) / (theta_in - theta_e,m), or 0 when the denominator is 0.
[[nodiscard]] double constant_temperature_month_term(double au, double theta_in, double theta_u, double theta_e);

// The detailed method: the interior-side opaque, glazed and (with bridges given in detail) bridge rows
// with the space's four b-factors.
void AddDetailedUnheatedSpace(common::records::UnheatedSpaceRecord& r, const GroundZoneConditions& zone,
                              UnheatedSpaceCoefficients& sums);

// The simplified method: one construction with a b-factor (to Hu) or with a constant outer temperature
// (to HtConstTemp only). Its row results of the detailed lists are cleared.
void AddSimplifiedUnheatedSpace(common::records::UnheatedSpaceRecord& r, const GroundZoneConditions& zone,
                                UnheatedSpaceCoefficients& sums);

// All records in file order, starting from zero; records whose inclusion value does not round to 1 are
// neither used nor changed. `processed[i]` tells whether record i must be written back.
[[nodiscard]] UnheatedSpaceCoefficients unheated_space_coefficients(
    std::span<common::records::UnheatedSpaceRecord> records, const GroundZoneConditions& zone,
    std::vector<bool>& processed);

// ComputeUnheatedSpaceCoefficients: the same over the zone's file (task base + "Z" + zone number). A
// missing file or one without usable data leaves everything at zero. A file that cannot be read or
// written throws FatalError with the input-data message.
[[nodiscard]] UnheatedSpaceCoefficients ComputeUnheatedSpaceCoefficients(const std::filesystem::path& task_base,
                                                                         const GroundZoneConditions& zone);

}  // namespace calc
