// air_flow_zone_pressure.cpp: balance pressures of zones, their leakage heat transfer and the air
// flows taken from sub-zones.
#include "calc/zones/air_flow_zone_pressure.h"

#include <vector>

#include "calc/model/input_file_checks.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "calc/zones/subzone_format_check.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_link_record.h"

namespace calc {

namespace {

// Every record of a task file; none for a missing file; any other failure stops the run with `message`.
template <class L>
std::vector<common::records::Record<L>> ReadRecordsOrStop(const std::filesystem::path& path, const char* message) {
  auto records = common::records::read_records<L>(path);
  if (!records) {
    // A task without this file is a normal case, so the callers' loops simply run over an empty
    // vector.
    if (records.error().kind == common::records::RecordFileError::Kind::NotFound) return {};
    throw FatalError(message);
  }
  return std::move(*records);
}

// The flows that do not depend on the zone's pressure [kg/h]: unheated spaces and other zones.
float UnheatedSpaceMassFlows(const RunContext& rc, int zone, int variant, const AirFlowPeriod& period, float rho_i) {
  if (NoUnheatedSpaceData(rc.options.TaskPrefix, zone)) return 0.0f;
  float m = 0;
  for (const auto& [k, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone)) {
    if (!IsUnheatedSpaceInUse(r)) continue;
    // The record counts flow into the space as positive; the balance needs flow into the zone as
    // positive.
    const float q = -r.f32("ZoneAirFlow");
    const float theta_u = period.month == 0
                              ? UnheatedSpaceTemperatureAnnual(rc, zone, r, variant)
                              : UnheatedSpaceTemperatureMonthly(rc, zone, r, period.month, period.heating_mode, variant);
    // Air from the space is weighed at the space's temperature and air leaving the zone at the
    // zone's own, hence the two densities.
    m += ScaleBySign(q, AirDensity(theta_u), rho_i);
  }
  return m;
}

// Sums the air crossing the interfaces of this zone, positive when it enters. Each link is seen
// from both of its zones with opposite signs, so the balances of the two zones describe the same
// flow.
float InterfaceMassFlows(const RunContext& rc, int zone, const AirFlowPeriod& period, float rho_i) {
  if (rc.zoneModel.IncludedZoneCount <= 1) return 0.0f;  // a single zone has no interfaces to read
  using common::records::ZoneLinkRecordLayout;
  const auto links = ReadRecordsOrStop<ZoneLinkRecordLayout>(
      common::records::task_file_path(rc.options.TaskPrefix, ZoneLinkRecordLayout::kFileSuffix), kInputDataMessage);
  // A zone left out of the calculation sends and takes no air: its interfaces are named as not applied.
  auto calculated = [&](int z) { return z >= 1 && z <= rc.options.ZoneCount && rc.Zones.At(z).Zahrnout; };
  float m = 0;
  for (const auto& link : links) {
    // The file counts zones from 0, while rc.Zones and the zone argument count from 1.
    const int first = link.i16("FirstZoneIndex") + 1;
    const int second = link.i16("SecondZoneIndex") + 1;
    float q = 0, theta_o = 0;
    if (zone == first && calculated(second)) {
      // AirFlow is positive from the first zone to the second: a value of 30 is -30 for the first
      // zone and +30 for the second. A link that does not touch this zone, or whose other zone is
      // not calculated, leaves q at 0 and adds nothing.
      q = -link.f32("AirFlow");
      theta_o = ZoneAirFlowTemperature(rc.Zones.At(second), period);
    } else if (zone == second && calculated(first)) {
      q = link.f32("AirFlow");
      theta_o = ZoneAirFlowTemperature(rc.Zones.At(first), period);
    }
    m += ScaleBySign(q, AirDensity(theta_o), rho_i);
  }
  return m;
}

// Balance of one zone: `flows` are the signed volume flows [m3/h] besides leakage, each converted with
// the densities of the external and the zone air.
float ZoneBalance(const RunContext& rc, int zone, int variant, const ZoneLeakageInputs& leakage,
                  const std::vector<float>& flows, const AirFlowPeriod& period) {
  const float theta_i = ZoneAirFlowTemperature(rc.Zones.At(zone), period);
  const float theta_e = ExternalAirFlowTemperature(rc.task.Record, period);
  const float rho_i = AirDensity(theta_i);
  const float rho_e = AirDensity(theta_e);
  // The residual adds the ventilation flows, the leakage, then the spaces and the other zones, in
  // this order; the ventilation part and the last two do not depend on the trial pressure.
  float ventilation = 0;
  for (const float x : flows) ventilation += ScaleBySign(x, rho_e, rho_i);
  // Both sums read task files, so they are taken once here and captured; inside the lambda the
  // files would be read again for every trial pressure.
  const float spaces = UnheatedSpaceMassFlows(rc, zone, variant, period, rho_i);
  const float zones = InterfaceMassFlows(rc, zone, period, rho_i);
  const LeakageCoefficients c = SplitLeakageCoefficient(leakage.n50, leakage.V, leakage.Afacade, leakage.Aroof);
  // The members are filled by position: cross ventilation, height, shielding class, facade and
  // roof coefficients, roof tilt. Keep this order in step with the same initialiser in
  // ZoneLeakageHeatTransfer, so that pressure and heat transfer describe one room.
  const LeakageRoom room{leakage.cross_ventilation, leakage.height, leakage.shielding_class,
                         c.c_facade, c.c_roof, leakage.roof_tilt};
  return BalancePressure([&](float p) {
    const LeakageFlows f = OpeningAirFlows(room, theta_e, theta_i, leakage.wind, p);
    return ventilation + ScaleBySign(f.inflow, rho_e, rho_i) + ScaleBySign(f.outflow, rho_e, rho_i) + spaces + zones;
  });
}

struct Densities {
  float rho_e, rho_i;
};
// Uses the same period temperatures as ZoneBalance, which multiplies by these densities again;
// different temperatures in the two places would distort the mass flows.
Densities DensitiesOf(const RunContext& rc, int zone, const AirFlowPeriod& period) {
  return {AirDensity(ExternalAirFlowTemperature(rc.task.Record, period)),
          AirDensity(ZoneAirFlowTemperature(rc.Zones.At(zone), period))};
}

}  // namespace

float ZoneBalancePressureNatural(const RunContext& rc, int zone, int variant, const ZoneLeakageInputs& leakage,
                                 const NaturalVentilation& natural, const AirFlowPeriod& period) {
  const Densities d = DensitiesOf(rc, zone, period);
  // The air changes are averaged over time: V = 200, s = 25, n1 = 2 and n2 = 0.5 give q1 = 200 *
  // 0.25 * 2 = 100 and q2 = 200 * 0.75 * 0.5 = 75 m3/h. Each flow enters the list as an inflow and
  // an outflow.
  const float q1 = leakage.V * natural.s / 100.0f * natural.n1;
  std::vector<float> flows{kReferenceAirDensity / d.rho_e * q1, -kReferenceAirDensity / d.rho_i * q1};
  if (natural.s < 100.0f) {
    const float q2 = leakage.V * (1.0f - natural.s / 100.0f) * natural.n2;
    flows.push_back(kReferenceAirDensity / d.rho_e * q2);
    flows.push_back(-kReferenceAirDensity / d.rho_i * q2);
  }
  return ZoneBalance(rc, zone, variant, leakage, flows, period);
}

float ZoneBalancePressureMechanical(const RunContext& rc, int zone, int variant, const ZoneLeakageInputs& leakage,
                                    const MechanicalVentilation& mechanical, const AirFlowPeriod& period) {
  const Densities d = DensitiesOf(rc, zone, period);
  const float q1 = leakage.V * mechanical.s / 100.0f * mechanical.n1;
  float in1 = kReferenceAirDensity / d.rho_e * q1;
  // The extra air joins the inflow without a matching outflow, so it shifts the balance pressure.
  // It counts whatever the share s is.
  if (mechanical.qExtra > 0.0f) in1 += mechanical.qExtra;
  std::vector<float> flows{in1, -kReferenceAirDensity / d.rho_i * q1};
  if (mechanical.s < 100.0f) {
    // Both fans' flows are taken as actual volumes, with no reference-density ratio and no time
    // share applied here. qExhaust is given as a positive amount and negated to mark it as
    // leaving.
    flows.push_back(mechanical.qSupply);
    flows.push_back(-mechanical.qExhaust);
  }
  return ZoneBalance(rc, zone, variant, leakage, flows, period);
}

namespace {
// Blends two separately solved pressures, not the flows behind them. With E = 60, a mechanical
// pressure of -5 and a natural one of -1 the result is 0.6 * -5 + 0.4 * -1 = -3.4.
float MixedPressure(const RunContext& rc, int zone, int variant, const ZoneLeakageInputs& leakage,
                    const VentilationMix& mix, const AirFlowPeriod& period) {
  // From s = 100 upwards the supply, exhaust, extra flow and E are all ignored. The share is
  // passed as exactly 100, so the 0 given for n2 is never used.
  if (mix.s >= 100.0f) return ZoneBalancePressureNatural(rc, zone, variant, leakage, {mix.n1, 100.0f, 0.0f}, period);
  const float pm = ZoneBalancePressureMechanical(rc, zone, variant, leakage,
                                                 {mix.n1, mix.s, mix.qSupply, mix.qExhaust, mix.qExtra}, period);
  // Returning here saves the second pressure search, whose weight would be zero at E = 100.
  if (mix.E >= 100.0f) return pm;
  return mix.E / 100.0f * pm +
         (1.0f - mix.E / 100.0f) * ZoneBalancePressureNatural(rc, zone, variant, leakage, {mix.n1, mix.s, mix.n2}, period);
}
}  // namespace

float ZoneBalancePressure(const RunContext& rc, int zone, int variant, const ZoneLeakageInputs& leakage,
                          const VentilationMix& mix) {
  return MixedPressure(rc, zone, variant, leakage, mix, {0, true});
}

// Month 0 would give the annual result of ZoneBalancePressure whatever the mode, because both zone
// and external temperature then switch to the year.
float ZoneBalancePressureMonthly(const RunContext& rc, int zone, int month, bool heating_mode, int variant,
                                 const ZoneLeakageInputs& leakage, const VentilationMix& mix) {
  return MixedPressure(rc, zone, variant, leakage, mix, {month, heating_mode});
}

// The pressure p should come from a balance solved with the same leakage inputs and temperatures,
// since the inflow is evaluated at p without solving again. An inflow of 100 m3/h gives 33.6 W/K.
float ZoneLeakageHeatTransfer(const ZoneLeakageInputs& leakage, float theta_i, float theta_e, float p) {
  const LeakageCoefficients c = SplitLeakageCoefficient(leakage.n50, leakage.V, leakage.Afacade, leakage.Aroof);
  const LeakageRoom room{leakage.cross_ventilation, leakage.height, leakage.shielding_class,
                         c.c_facade, c.c_roof, leakage.roof_tilt};
  // OpeningAirFlows takes the external temperature first, the reverse of this function's own
  // parameter order. Only the inflow counts, as outgoing air needs no heating.
  return kMonthlyAirHeatCapacity * OpeningAirFlows(room, theta_e, theta_i, leakage.wind, p).inflow;
}

float SubzoneValue(RunContext& rc, int zone, int period) {
  using common::records::SubZoneRecordLayout;
  const auto path = common::records::zone_file_path(rc.options.TaskPrefix, SubZoneRecordLayout::kFileSuffix[0], zone);
  if (!std::filesystem::exists(path)) return 0.0f;
  // The format is checked before any record is read, so an old-format file ends here with 0 and
  // does not reach the reader that can stop the run. The report is written to, which is why rc is
  // not const.
  if (!CheckSubzoneFileFormat(rc.report, rc.options.TaskPrefix, zone, rc.options.ZoneCount)) return 0.0f;
  // A period outside 0..12 falls back to slot 0, the year, which keeps the index within the stored
  // values.
  const auto i = static_cast<std::size_t>(period < 0 || period > 12 ? 0 : period);
  float sum = 0;
  for (const auto& r : ReadRecordsOrStop<SubZoneRecordLayout>(path, kDiskErrorMessage)) {
    if (!common::records::takes_part_in_calculation(r)) continue;
    const float first = r.f32("ForcedVentilation.SupplyValues", i);
    const float second = r.f32("ForcedVentilation.ExhaustValues", i);
    // Profile kind 0 adds the whole exhaust value, and only for ventilation type 2. Other kinds
    // add just the excess of exhaust over supply when the infiltration flag is 1: supply 80 and
    // exhaust 120 add 40, while the reverse adds nothing and never lowers the sum.
    if (r.u8("ProfileKind") == 0) {
      if (r.u8("VentilationType") == 2) sum += second;
    } else if (r.i16("UnderpressureInfiltration") == 1 && second - first > 0.0f) {
      sum += second - first;
    }
  }
  return sum;
}

}  // namespace calc
