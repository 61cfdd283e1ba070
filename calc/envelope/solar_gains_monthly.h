// solar_gains_monthly.h: monthly solar heat gains of a zone's envelope by the monthly method (EN ISO
// 13790 style): windows and doors, opaque constructions, both parts of curtain walls, each net of the
// heat radiated to the sky, and the indirect solar and internal gains that reach the zone from unheated
// spaces given in detail. Each element's monthly values are written into its record.
//
// Units: A [m2], U [W/(m2 K)], irradiation I [kWh/(m2 month)], gains Q [kWh], Delta theta_er [K].
// Monthly13 arrays: [0] the year, [1..12] January .. December.
#pragma once

#include <filesystem>
#include <functional>
#include <span>

#include "calc/model/monthly_values.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"

namespace calc {

struct SolarGainsConditions {
  bool Chlazeni = false;      // zone cooled, evaluated building
  bool Chlazeni_ref = false;  // cooled, reference building
  float latitude = 50.0f;     // task latitude [deg], north positive
  Monthly12 horizontal{};     // monthly irradiation of the horizontal (task) [kWh/m2]
  float sky_difference = 0.0f;  // Delta theta_er: external air minus sky temperature [K]
};

// The zone record's gain arrays of the same names.
struct MonthlySolarGains {
  Monthly13 Qs_okna_H{}, Qs_okna_C{}, Qs_okna_ref_H{}, Qs_okna_ref_C{};
  Monthly13 Qs_steny_H{}, Qs_steny_C{}, Qs_steny_ref_H{}, Qs_steny_ref_C{};
  Monthly13 Qs_ztu_H{}, Qs_ztu_C{}, Qg_ztu_H{}, Qg_ztu_C{};
};

// Share of time with a movable shading device in use by orientation code 0..8 [%]; 0 for other codes.
[[nodiscard]] float ShadingUseShare(int code);

// Heat radiated to the sky in month m: days x F_r x R_se x U x A x h_r x Delta theta_er x 24 / 1000 [kWh]
// with h_r = eps 2.268e-7 273.15^3 and R_se = 1 / (h_r + 20).
[[nodiscard]] double SkyRadiation(int month, double view_factor, double emissivity, double u, double area,
                                  double sky_difference);

// Factor of a movable device over the month: (S F_c + 100 - S) / 100, or 1 without a device.
[[nodiscard]] double MovableShadingFactor(bool device, bool detailed, float position, float light_transmittance,
                                          float entered_fc, int code);

// Effective shading factor of a month: the entered total t when t >= 0, else max(F_b, 0) + 1 - u.
[[nodiscard]] double EffectiveShadingFactor(float beam, float total, float beam_fraction);

void AddWindowSolarGains(std::span<common::records::TransparentRecord> windows, const SolarGainsConditions& zone,
                         MonthlySolarGains& gains);
void AddOpaqueSolarGains(std::span<common::records::OpaqueRecord> constructions, const SolarGainsConditions& zone,
                         MonthlySolarGains& gains);
void AddCurtainWallSolarGains(std::span<common::records::CurtainWallRecord> walls, const SolarGainsConditions& zone,
                              MonthlySolarGains& gains);

// One month of an unheated space: utilisation r, internal gains Q_int and solar gains Q_sol [kWh].
struct UnheatedSpaceMonth {
  double r = 1.0, internal = 0.0, solar = 0.0;
};
// UnheatedSpaceMonthlyData of the air-flow and unheated-space model for the record and month 1..12.
using UnheatedSpaceMonthSource =
    std::function<UnheatedSpaceMonth(const common::records::UnheatedSpaceRecord& space, int month)>;

// Indirect gains of the included spaces given in detail: (1 - b) F_z r Q (heating) and (1 - b) F_z Q
// (cooling) of the solar and the internal gains.
void AddUnheatedSpaceGains(std::span<const common::records::UnheatedSpaceRecord> spaces,
                           const UnheatedSpaceMonthSource& month_data, MonthlySolarGains& gains);

// Element 0 := the sum of the months for the evaluated and unheated-space arrays (the reference arrays
// keep 0 there).
void SumSolarGainYears(MonthlySolarGains& gains);

// ComputeMonthlySolarGains over the zone's O, S, C and Z files (task base + letter + zone number):
// every included element record is written back with its monthly values; the Z records are only read.
// Missing files add nothing; a file that cannot be read or written throws FatalError with the
// input-data message.
[[nodiscard]] MonthlySolarGains ComputeMonthlySolarGains(const std::filesystem::path& task_base, int zone_number,
                                                         const SolarGainsConditions& zone,
                                                         const UnheatedSpaceMonthSource& month_data);

}  // namespace calc
