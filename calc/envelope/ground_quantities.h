// ground_quantities.h: what every ground-contact case of EN ISO 13370 shares: the zone conditions the
// cases read, the zone coefficients they add to, the recurring quantities of the standard (characteristic
// dimension, equivalent thickness, slab transmittance, periodic coefficients), the reference U-values,
// the spreading of an annual coefficient into months, the equivalent monthly ground temperatures, the
// resistance of the virtual ground layer and the input checks with their messages.
//
// Units: lengths [m], areas [m2], lambda [W/(m K)], R [m2 K/W], U [W/(m2 K)], H [W/K], temperatures
// [degC]. Monthly arrays hold January .. December at elements 0 .. 11. pi is 3.1415 throughout, as the
// system has always computed it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/floor_record.h"

namespace calc {

inline constexpr double kGroundPi = 3.1415;

using Months = std::array<float, 12>;

// What the reference-U routine needs of the zone and the building (LimitedReferenceU).
struct ReferenceUBasis {
  float fR = 1.0f;                      // zone's reduction factor of the reference building
  float e1 = 1.0f;                      // zone's factor e1
  float vertical_envelope_area = 0.0f;  // building's vertical external envelope [m2]
  float vertical_glazing_area = 0.0f;   // its glazed part [m2]
};

// The zone record fields and task values that the ground cases read.
struct GroundZoneConditions {
  int zone = 1;                        // zone number 1..99, used in the messages
  std::array<float, 13> vyt_Ti{};      // heating temperature: [0] annual, [1..12] months
  std::array<float, 13> chlaz_Ti{};    // cooling temperature, same layout
  float chlaz_Ti_poz = 0.0f;           // cooling set point
  bool Vytapeni = true;                // zone heated
  bool Chlazeni = false;               // zone cooled (evaluated building)
  bool Chlazeni_ref = false;           // zone cooled in the reference building
  float Tim = 20.0f;                   // design internal temperature
  bool VazbyPriblizne = false;         // thermal bridges taken approximately
  Months external{};                   // monthly mean external temperatures theta_e,m (task record)
  float design_external = -15.0f;      // design external temperature theta_e,d
  ReferenceUBasis reference;
};

// The zone's ground coefficients that the cases add to (zone record fields of the same names).
// `SumaA_UN_b` is this zone's requirement share A U_N b from the ground; the caller adds the same
// amount to the building's BudovaSumaA_UN_b.
struct GroundCoefficients {
  float Hg = 0.0f;
  Months HgM_H{}, HgM_C{};
  float Hg_ref = 0.0f;
  Months HgM_ref_H{}, HgM_ref_C{};
  float Hg_ABC = 0.0f;
  float HgTJ = 0.0f;
  float SumaA_UN_b = 0.0f;
};

// Steady and periodic coefficients of one construction (or one element of it) [W/K].
struct GroundPeriodic {
  double H = 0.0;     // steady
  double H_pi = 0.0;  // internal periodic
  double H_pe = 0.0;  // external periodic
};

// --- EN ISO 13370 quantities ---

// Characteristic dimension B' = A / (0.5 P) [m]; EN ISO 13370 eq. (2).
[[nodiscard]] double characteristic_dimension(double area, double exposed_perimeter);

// Total equivalent thickness d_t = w + lambda (R + Rsi 0.17 + Rse 0.04) [m]; EN ISO 13370 eq. (3).
[[nodiscard]] double equivalent_thickness(double wall_thickness, double lambda, double resistance);

// Thermal transmittance of a slab on ground U_0 [W/(m2 K)] for the equivalent thickness d [m];
// EN ISO 13370 eqs. (4) and (5): lambda / (0.457 B' + d) when d >= B', else
// 2 lambda / (pi B' + d) ln(pi B' / d + 1).
[[nodiscard]] double slab_transmittance(double lambda, double b_dash, double d);

// Internal periodic coefficient of a ground layer of area A [m2] and equivalent thickness d [m] with
// penetration depth delta [m]: A lambda / d sqrt(2 / ((1 + delta/d)^2 + 1)) [W/K]; EN ISO 13370 Annex F.
[[nodiscard]] double periodic_internal_coefficient(double area, double lambda, double d, double delta);

// External periodic coefficient of a slab: 0.37 P lambda ln(delta/d + 1) [W/K]; EN ISO 13370 Annex F.
[[nodiscard]] double slab_periodic_external_coefficient(double exposed_perimeter, double lambda, double d,
                                                        double delta);

// Resistance of the virtual ground layer [m2 K/W]: (1/U' - R_s) - R_c - 0.5/lambda, at least 0.1
// (0.1 also for a U' that is not positive). R_s is 0.17 for a floor, 0.13 for a wall.
[[nodiscard]] double virtual_layer_resistance(double u_dash, double surface_resistance,
                                              double construction_resistance, double lambda);

// 1/U' - R_s [m2 K/W], or 0 when U' is not positive (a construction that transmits nothing).
[[nodiscard]] double resistance_without_surface(double u_dash, double surface_resistance);

// --- Reference U-values (evaluated from the stored U_N) ---

struct ReferenceUPair {
  double ref = 0.0;   // reference building
  double ref2 = 0.0;  // second reference building
};

// Both reference U-values from the required U_N: U_N itself for the code "CoolCham11" or a zone whose
// Tim is below 0, else the capped reference U with the zone's fR (ref) and with 0.7 (ref2).
[[nodiscard]] ReferenceUPair reference_u_values(std::string_view type_code, float u_required,
                                                const GroundZoneConditions& zone);
// The same for any construction, from the zone's Tim and reference basis.
[[nodiscard]] ReferenceUPair reference_u_values(std::string_view type_code, float u_required, float zone_Tim,
                                                const ReferenceUBasis& basis);

// --- Monthly spreading and equivalent temperatures ---

// Heat flow of month m (0..11) per EN ISO 13370 Annex A with the heating temperatures:
// (Ti - Te) H + (Ti,m - Te,m) H_psi - (Ti - Ti,m) H_pi + (Te - Te,m) H_pe [W].
[[nodiscard]] double monthly_heat_flow(const GroundZoneConditions& zone, int m, const GroundPeriodic& p,
                                       double h_psi);

// The month's heating coefficient: flow / (Ti - Te), or H + H_psi when Ti equals Te [W/K].
[[nodiscard]] double monthly_heating_coefficient(const GroundZoneConditions& zone, int m, const GroundPeriodic& p,
                                                 double h_psi);

// The twelve monthly heating coefficients without linear bridges, as a floor record stores them [W/K].
[[nodiscard]] Months monthly_heating_coefficients(const GroundZoneConditions& zone, const GroundPeriodic& p);

// The month's cooling coefficient at the cooling set point (the H_pi term vanishes) [W/K].
[[nodiscard]] double monthly_cooling_coefficient(const GroundZoneConditions& zone, int m, const GroundPeriodic& p,
                                                 double h_psi);

// Adds one construction to the zone's monthly heating and cooling coefficients. `extra_heating[m]` is
// added to the heating coefficient after the month's heating step (the floor-heating increment); a zone
// that is not cooled gets the cooling coefficient equal to the heating one just updated.
void add_monthly_coefficients(const GroundZoneConditions& zone, const GroundPeriodic& p, double h_psi, bool cooled,
                              const std::array<double, 12>& extra_heating, Months& heating, Months& cooling);

// Equivalent ground temperature of each month: Ti,m - flow / H, with the heating temperatures when the
// zone is heated, else the cooling ones [degC]. A construction with H not > 0 has none: all 0.
// The flow leaves out the floor-wall junction: the hourly model carries the junction (HgTJ) among the
// zone's thermal bridges to the outdoor air, so a junction in this flow would be lost twice.
[[nodiscard]] Months equivalent_ground_temperatures(const GroundZoneConditions& zone, const GroundPeriodic& p);

// --- Input checks ---

// The messages of the shared checks, each followed by the zone number and ".". A value that is not a
// number fails its check.
inline constexpr std::string_view kPerimeterMessage = "Chyba v exponovaném obvodu podlahy zóny č. ";
inline constexpr std::string_view kWallThicknessMessage = "Chyba v tloušťce stěny zóny č. ";
inline constexpr std::string_view kGroundConductivityMessage = "Chyba v tepelné vodivosti zeminy pod zónou č. ";
inline constexpr std::string_view kFloorAreaMessage = "Chyba v ploše podlahy zóny č. ";
inline constexpr std::string_view kBasementDepthMessage = "Chyba v hloubce suterénu pod terénem u zóny č. ";
inline constexpr std::string_view kEdgeConductivityMessage =
    "Chyba v tepelné vodivosti přídavné okrajové izolace podlahy zóny č. ";

// message + zone number + "."
[[nodiscard]] std::string zone_message(std::string_view message, int zone);

// Appends the message when the value is not > 0 (NaN included).
void require_positive(float value, std::string_view message, int zone, std::vector<std::string>& messages);

// The shared checks in their order: perimeter, the case's wall thickness, lambda, floor area.
[[nodiscard]] std::vector<std::string> shared_ground_checks(const common::records::FloorRecord& r,
                                                            float wall_thickness, int zone);

// --- Result block ---

// Writes a month array into a 12-element field of the record.
void store_months(common::records::FloorRecord& r, common::records::FloorRecord::F32 field, const Months& values);

// Sets every wall row of the result block (718..726, 762..790, wall months and coefficients, 1306) to 0.
void clear_wall_results(common::records::FloorRecord& r);

// Requirement share: adds to the zone and stores at 1302 (1306 := 0).
void add_requirement_share(common::records::FloorRecord& r, double share, GroundCoefficients& zone);

}  // namespace calc
