// ventilation_coefficients.h: the ventilation heat transfer coefficients of a zone (EN ISO 13789 H_V)
// for the evaluated and the reference building, annual and monthly for the heating and the cooling
// calculation, in four parts: natural ventilation (Hv_arg), mechanical supply (Hv_sup), air from
// unheated spaces (Hv_ztu) and infiltration through envelope leakages (Hv_lea). The air-flow balance
// that gives the zone's reference pressure and infiltration belongs to the air-flow model; this step
// decides which flows enter it and how each part is weighted.
//
// Units: V [m3], air flows [m3/h], air change [1/h], shares and efficiencies [%], temperatures [degC],
// pressures [Pa], H [W/K]; volumetric heat capacity of air 0.336 Wh/(m3 K). Monthly inputs of 13
// values hold the year at [0] and January .. December at [1..12].
#pragma once

#include <array>
#include <filesystem>

#include "calc/model/monthly_values.h"
#include "calc/model/zone_data.h"

namespace calc {

inline constexpr double kAirHeatCapacity = 0.336;  // Wh/(m3 K)

// One air-transport device of the zone record.
struct VentilationDevice {
  bool named = false;      // a device type is chosen (name not blank)
  Monthly13 supply_share{};   // share of the zone's supply flow [%]
  Monthly13 exhaust_share{};  // share of the zone's exhaust flow [%]
  float recovery = 0.0f;   // heat-recovery efficiency eta [%]
  bool bypass = false;     // recovery bypassed when it would work against the need
};

// The ventilation inputs of the zone record (task file DT2).
struct VentilationInputs {
  int type = 0;               // 0 natural, 1 mechanical, 2 combined
  float natural_share = 0;    // s: combined ventilation, naturally ventilated share of the volume [%]
  Monthly13 air_change{};     // n: natural air change [1/h]
  Monthly13 supply{};         // q_sup [m3/h]
  Monthly13 exhaust{};        // q_exh [m3/h]
  Monthly13 operation{};      // p: share of time with the mechanical ventilation running [%]
  float off_air_change = 0;   // n_off: air change outside operation [1/h]
  Monthly12 preheating{};     // outdoor-air temperature rise by a ground exchanger, months [K]
  float roof_pitch = 0;       // [deg]
  bool cross_ventilation = false;
  std::array<VentilationDevice, 3> devices{};
};

// Task values: monthly external temperatures, mean wind speed at 10 m [m/s], terrain and shielding class.
struct VentilationTaskValues {
  Monthly12 external{};
  float wind_speed_10m = 0;
  float terrain_class = 0;
  float shielding_class = 0;
};

// What the air-flow balance needs of the zone besides the flows; fixed for the zone.
struct AirFlowGeometry {
  bool cross_ventilation = false;
  float wind_speed = 0;  // scaled by the terrain class
  float roof_pitch = 0, shielding_class = 0, n50 = 0;
  float height = 3;      // stack height [m]
  float roof_area = 0, facade_area = 0, volume = 0;
};

// The flows of one balance: excess exhaust K, operation share p, n_off, exhaust, supply, natural share
// s and natural air change n.
struct PressureFlows {
  float excess_exhaust = 0, operation = 0, off_air_change = 0, exhaust = 0, supply = 0;
  float natural_share = 0, air_change = 0;
};

// The services of the air-flow model and of the zone's other files this step uses.
class VentilationAirFlow {
 public:
  virtual ~VentilationAirFlow() = default;
  // Annual reference pressure of the zone, variant 1 evaluated, 2 reference [Pa].
  virtual float ReferencePressure(int variant, const AirFlowGeometry& zone, const PressureFlows& flows) = 0;
  // Month 1..12 at the heating (true) or the cooling set point [Pa].
  virtual float ReferencePressureMonthly(int month, bool heating, const AirFlowGeometry& zone,
                                         const PressureFlows& flows) = 0;
  // 0.336 x the air entering through the leakages at that pressure [W/K].
  virtual float InfiltrationCoefficient(const AirFlowGeometry& zone, float reference_pressure, float external,
                                        float internal) = 0;
  // Outdoor air let in by the sub-zones through openings when exhaust exceeds supply, index 0 year,
  // 1..12 months [m3/h].
  virtual float SubzoneOutdoorAir(int index) = 0;
  // 0.336 x air from the unheated spaces x their b-factor, kind 1 evaluated, 2 reference [W/K].
  virtual float UnheatedSpaceAir(int kind) = 0;
};

// Reference factor of the heat recovery the reference building applies: (theta_in - theta_s) /
// (theta_in - theta_ex) with theta_s = theta_ex + (theta_in - theta_ex) eta_ref / 100; 1 when the two
// temperatures are equal.
[[nodiscard]] double reference_recovery_factor(double theta_in, double theta_ex, double eta_ref);

// The stack height: the gross volume (air volume x 100 / air share) over the energy reference area,
// 3 m without a positive area.
[[nodiscard]] float stack_height(float air_volume, float air_share, float reference_area);

// ComputeVentilationCoefficients on the zone record. A type or natural share outside the three branches
// leaves the ventilation fields as they were.
void ComputeVentilationCoefficients(Zone& zone, const VentilationInputs& inputs, const VentilationTaskValues& task,
                                    bool systems_without_source, VentilationAirFlow& air);

// The zone's ventilation inputs from record `zone_number` of task base + "DT2"; a file or record that
// cannot be read throws FatalError with the input-data message.
[[nodiscard]] VentilationInputs ReadVentilationInputs(const std::filesystem::path& task_base, int zone_number);

}  // namespace calc
