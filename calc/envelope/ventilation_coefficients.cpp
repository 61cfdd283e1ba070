// ventilation_coefficients.cpp: natural, mechanical and combined ventilation of a zone.
#include "calc/envelope/ventilation_coefficients.h"

#include <cmath>

#include "calc/envelope/ground_transmission.h"
#include "calc/run/fatal_error.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/model/zone_record_preparation.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"

namespace calc {

namespace {

// Terrain class 1 lowers the wind speed by 10 %, class 2 by 20 %.
float scaled_wind_speed(float terrain_class, float speed) {
  // The class arrives as a float, so it is matched within a small tolerance. Any value other than
  // 1 or 2 leaves the speed unscaled; 4 m/s in class 2 becomes 3.2 m/s.
  if (std::fabs(terrain_class - 2.0f) < 0.00001f) return speed * 0.8f;
  if (std::fabs(terrain_class - 1.0f) < 0.00001f) return speed * 0.9f;
  return speed;
}

// theta_in - theta_s over theta_in - theta_ex, 1 when the temperatures are equal.
double supply_factor(double theta_in, double theta_s, double theta_ex) {
  // Equal temperatures would make the quotient below divide by zero. With 20 inside, 0 outside and
  // air supplied at 16, the result is 4 / 20 = 0.2, so a fifth of the full ventilation loss
  // remains.
  if (theta_in == theta_ex) return 1.0;
  return (theta_in - theta_s) / (theta_in - theta_ex);
}

enum class Sense { Heating, Cooling };

// One period of the supply part: the year, a heating month or a cooling month.
struct Period {
  int index;           // 0 year, 1..12 month
  double theta_in, theta_ex;
  double outdoor;      // M: outdoor air after pre-heating
  Sense sense;
};

// The same quantity in W/K for the evaluated and the reference building, computed side by side
// from the same flows.
struct Pair {
  double evaluated = 0, reference = 0;
};

// Works directly on the caller's zone: the constructor gathers what stays fixed, then either
// Natural() or Mechanical() fills the parts and finishes with totals(). It keeps references to all
// its arguments except the flag, so they must outlive the object.
class Ventilation {
 public:
  // The zone's volume, areas, n50 and set points must already be filled in, because they are read
  // here once and not refreshed later.
  Ventilation(Zone& z, const VentilationInputs& in, const VentilationTaskValues& task, bool without_source,
              VentilationAirFlow& air)
      : z_(z), in_(in), task_(task), without_source_(without_source), air_(air) {
    geometry_.cross_ventilation = in.cross_ventilation;
    geometry_.wind_speed = scaled_wind_speed(task.terrain_class, task.wind_speed_10m);
    geometry_.roof_pitch = in.roof_pitch;
    geometry_.shielding_class = task.shielding_class;
    geometry_.n50 = z.n50;
    geometry_.height = stack_height(z.V, z.ProcentoVzduchu, z.EnVztPlocha);
    geometry_.roof_area = z.SumaAStrecha;
    geometry_.facade_area = z.SumaAPlast;
    geometry_.volume = z.V;
    // Element 0 of the set-point arrays serves as the annual indoor temperature; an unheated zone
    // takes it from the cooling set points.
    theta_i_ = z.Vytapeni ? z.vyt_Ti[0] : z.chlaz_Ti[0];
    theta_ea_ = AnnualMeanExternalTemperature(task.external);
    // A zone with TypRefZony 0 gets no reference recovery. The factor phi is then 1, and the
    // reference natural part equals the evaluated one.
    eta_ref_ = z.TypRefZony != 0 ? 30.0 : 0.0;
  }

  void Natural();
  void Mechanical(bool combined);

 private:
  // Months are 1..12 throughout the class. External temperatures hold twelve values, hence the
  // shift by one, while the set points in heating_ti() keep the year at 0 and are indexed by the
  // month itself.
  double external(int m) const { return task_.external[static_cast<std::size_t>(m - 1)]; }
  double heating_ti(int m) const { return z_.vyt_Ti[static_cast<std::size_t>(m)]; }
  double phi_year() const { return reference_recovery_factor(theta_i_, theta_ea_, eta_ref_); }
  // An unheated zone has no usable heating set point, so its months are weighed at the cooling
  // one.
  double phi_month(int m) const {
    return reference_recovery_factor(z_.Vytapeni ? heating_ti(m) : z_.chlaz_Ti_poz, external(m), eta_ref_);
  }
  double phi(int index) const { return index == 0 ? phi_year() : phi_month(index); }
  float infiltration(float pressure, double theta_e, double theta_i) {
    return air_.InfiltrationCoefficient(geometry_, pressure, static_cast<float>(theta_e), static_cast<float>(theta_i));
  }
  Pair supply_part(const Period& period, bool fallback_reference);
  Pair natural_part(int index, double share);
  double preheating_mean() const;
  void mean_recovery();
  // These coefficients have no monthly variant: totals() adds the same two values to the year and
  // to each month.
  void unheated_space_air() {
    z_.Hv_ztu = air_.UnheatedSpaceAir(1);
    z_.Hv_ztu_ref = air_.UnheatedSpaceAir(2);
  }
  void totals();

  // Both input and output: totals() and mean_recovery() read back fields that earlier steps stored
  // here.
  Zone& z_;
  const VentilationInputs& in_;
  const VentilationTaskValues& task_;
  bool without_source_;
  VentilationAirFlow& air_;
  AirFlowGeometry geometry_;
  double theta_i_ = 0, theta_ea_ = 0, eta_ref_ = 0;
};

// Plain mean of the twelve monthly rises, not weighted by flow or month length. Without the
// exchanger flag the stored rises are ignored, as in the monthly calculation.
double Ventilation::preheating_mean() const {
  if (!z_.VymenikOn) return 0.0;
  double sum = 0;
  for (float d : in_.preheating) sum += d;
  return sum / 12.0;
}

// Sums flow x heat capacity x supply factor over the named devices, then applies the fallback for
// systems without a source, and last the share of operating time. The fallback must come before
// the scaling so that it is reduced by the operating time too: 100.8 W/K at 50 % operation gives
// 50.4.
Pair Ventilation::supply_part(const Period& p, bool fallback_reference) {
  const std::size_t i = static_cast<std::size_t>(p.index);
  const double q_sup = in_.supply[i], q_exh = in_.exhaust[i];
  Pair sum;
  for (const VentilationDevice& d : in_.devices) {
    if (!d.named) continue;
    const double q_l = q_sup * d.supply_share[i] / 100.0;
    // Recovery is limited by how much exhaust air passes the device per unit of supply. With 300
    // m3/h supplied, 150 extracted, 80 % recovery, 20 inside and 0 outside, the ratio is 0.5, the
    // supply temperature 8 and the factor 0.6. A device without supply flow gets ratio 0 instead
    // of a division by zero.
    const double ratio = q_l > 0.0 ? (q_exh * d.exhaust_share[i] / 100.0) / q_l : 0.0;
    double theta_s = p.outdoor + (p.theta_in - p.outdoor) * d.recovery / 100.0 * ratio;
    // Recovery works against the need when heating with outdoor air at least as warm as the room,
    // or when cooling with outdoor air at most as warm.
    const bool against_need = p.sense == Sense::Heating ? p.theta_in <= p.outdoor : p.theta_in >= p.outdoor;
    if (d.bypass && against_need) theta_s = p.outdoor;
    sum.evaluated += q_l * kAirHeatCapacity * supply_factor(p.theta_in, theta_s, p.theta_ex);
    // The reference building uses its own efficiency for each device and ignores the bypass, but
    // shares the flow ratio.
    const double theta_s_ref = p.outdoor + (p.theta_in - p.outdoor) * eta_ref_ / 100.0 * ratio;
    sum.reference += q_l * kAirHeatCapacity * supply_factor(p.theta_in, theta_s_ref, p.theta_ex);
  }
  // A system whose sources are not named supplies plain outdoor air.
  const double plain = q_sup * kAirHeatCapacity * supply_factor(p.theta_in, p.outdoor, p.theta_ex);
  if (without_source_ && std::fabs(sum.evaluated) < 0.00001) sum.evaluated = plain;
  // The annual call passes false here, so its reference value stays zero for a system without a
  // source, while the monthly calls replace both values.
  if (without_source_ && fallback_reference && std::fabs(sum.reference) < 0.00001) sum.reference = plain;
  const double operation = in_.operation[i];
  // Shares of 100 % or more leave the sums as they are.
  if (operation < 100.0) {
    sum.evaluated = sum.evaluated * operation / 100.0;
    sum.reference = sum.reference * operation / 100.0;
  }
  return sum;
}

// Natural part of the mechanical branch: unbalanced exhaust, off-time air change and, in the combined
// branch, the naturally ventilated share `share` [%].
Pair Ventilation::natural_part(int index, double share) {
  const std::size_t i = static_cast<std::size_t>(index);
  // The sub-zones are asked for their outdoor air only when exhaust exceeds supply; a balanced or
  // over-supplied zone draws none through this term.
  const double k = in_.exhaust[i] > in_.supply[i] ? air_.SubzoneOutdoorAir(index) : 0.0;
  const double p = in_.operation[i], factor = phi(index);
  Pair part;
  if (k > 0.0) {
    part.evaluated = kAirHeatCapacity * k * p / 100.0;
    part.reference = part.evaluated * factor;
  }
  if (p < 100.0) {
    // Air change while the fans stand still, for the mechanically ventilated part of the volume.
    // For 200 m3, 0.2 1/h and 60 % operation it is 5.376 W/K, and with a natural share of 40 % it
    // drops to 3.2256.
    const double off = kAirHeatCapacity * z_.V * in_.off_air_change * (1.0 - p / 100.0) * (1.0 - share / 100.0);
    part.evaluated += off;
    part.reference += off * factor;
  }
  if (share > 0.0) {
    // The naturally ventilated share runs all the time, so it is not scaled by the operating
    // share.
    const double natural = share / 100.0 * z_.V * in_.air_change[i] * kAirHeatCapacity;
    part.evaluated += natural;
    part.reference += natural * factor;
  }
  return part;
}

// Mean efficiency weighted by each device's annual supply flow. With 300 m3/h split 40 % at
// efficiency 80 and 60 % at efficiency 50, it is (120 x 80 + 180 x 50) / 300 = 62 %. Without flow
// both means are 0. PrutokIN must be stored in the zone before this runs.
void Ventilation::mean_recovery() {
  double flow = 0, weighted = 0, weighted_ref = 0;
  for (const VentilationDevice& d : in_.devices) {
    if (!d.named) continue;
    const double q = static_cast<double>(z_.PrutokIN) * d.supply_share[0] / 100.0;
    flow += q;
    weighted += d.recovery * q;
    weighted_ref += eta_ref_ * q;
  }
  z_.PrumUcinnostZZT_vetrani = flow > 0.0 ? static_cast<float>(weighted / flow) : 0.0f;
  z_.PrumUcinnostZZT_vetrani_ref = flow > 0.0 ? static_cast<float>(weighted_ref / flow) : 0.0f;
}

// Must run last, since it adds up the parts stored in the zone. The natural part is the same for
// the heating and cooling columns of a month; supply and infiltration differ.
void Ventilation::totals() {
  z_.Hv = z_.Hv_arg + z_.Hv_sup + z_.Hv_ztu + z_.Hv_lea;
  z_.Hv_ref = z_.Hv_arg_ref + z_.Hv_sup_ref + z_.Hv_ztu_ref + z_.HV_lea_ref;
  for (std::size_t m = 0; m < 12; ++m) {
    z_.Hv_H[m] = z_.Hv_arg_m[m] + z_.Hv_sup_H[m] + z_.Hv_ztu + z_.Hv_lea_H[m];
    z_.Hv_C[m] = z_.Hv_arg_m[m] + z_.Hv_sup_C[m] + z_.Hv_ztu + z_.Hv_lea_C[m];
    z_.Hv_ref_H[m] = z_.Hv_arg_ref_m[m] + z_.Hv_sup_ref_H[m] + z_.Hv_ztu_ref + z_.Hv_lea_ref_H[m];
    z_.Hv_ref_C[m] = z_.Hv_arg_ref_m[m] + z_.Hv_sup_ref_C[m] + z_.Hv_ztu_ref + z_.Hv_lea_ref_C[m];
  }
}

// Besides computing the natural part, this clears the mechanical flows and supply coefficients, so
// values left in the zone from before cannot enter totals().
void Ventilation::Natural() {
  z_.NucVetrani = false;
  z_.KombinaceVetrani = false;
  z_.PodilPrirozVetrani = 100.0f;
  z_.PrutokIN = z_.PrutokOUT = 0.0f;
  z_.PrutokIN_m.fill(0.0f);
  z_.PrutokOUT_m.fill(0.0f);
  z_.Hv_sup = z_.Hv_sup_ref = 0.0f;
  for (Monthly12* a : {&z_.Hv_sup_H, &z_.Hv_sup_C, &z_.Hv_sup_ref_H, &z_.Hv_sup_ref_C}) a->fill(0.0f);
  unheated_space_air();
  z_.Hv_arg = static_cast<float>(kAirHeatCapacity * z_.V * in_.air_change[0]);
  z_.Hv_arg_ref = static_cast<float>(z_.Hv_arg * phi_year());
  for (int m = 1; m <= 12; ++m) {
    const std::size_t k = static_cast<std::size_t>(m - 1);
    z_.Hv_arg_m[k] = static_cast<float>(kAirHeatCapacity * z_.V * in_.air_change[static_cast<std::size_t>(m)]);
    z_.Hv_arg_ref_m[k] = static_cast<float>(z_.Hv_arg_m[k] * phi_month(m));
  }
  // The flows not set here stay at zero, so the balance sees a zone without fans. The months copy
  // this record and replace just the air change.
  PressureFlows annual;
  annual.natural_share = 100.0f;
  annual.air_change = in_.air_change[0];
  z_.p_ref = air_.ReferencePressure(1, geometry_, annual);
  z_.p_ref_ref = air_.ReferencePressure(2, geometry_, annual);
  z_.Hv_lea = infiltration(z_.p_ref, theta_ea_, theta_i_);
  z_.HV_lea_ref = infiltration(z_.p_ref_ref, theta_ea_, theta_i_);
  for (int m = 1; m <= 12; ++m) {
    const std::size_t k = static_cast<std::size_t>(m - 1);
    PressureFlows month = annual;
    month.air_change = in_.air_change[static_cast<std::size_t>(m)];
    float e = air_.ReferencePressureMonthly(m, true, geometry_, month);
    // The monthly pressure has no evaluated or reference variant, so one infiltration value serves
    // both buildings.
    z_.Hv_lea_H[k] = z_.Hv_lea_ref_H[k] = infiltration(e, external(m), heating_ti(m));
    // Without cooling, e keeps the heating pressure, and the next line combines it with the
    // cooling set point.
    if (z_.Chlazeni) e = air_.ReferencePressureMonthly(m, false, geometry_, month);
    z_.Hv_lea_C[k] = z_.Hv_lea_ref_C[k] = infiltration(e, external(m), z_.chlaz_Ti_poz);
  }
  totals();
}

// Serves both the purely mechanical zone, where share is 0 and the natural term drops out, and the
// combined one. The zone's flows are stored first because mean_recovery() reads them.
void Ventilation::Mechanical(bool combined) {
  const double share = combined ? in_.natural_share : 0.0;
  z_.NucVetrani = true;
  z_.KombinaceVetrani = combined;
  z_.PodilPrirozVetrani = static_cast<float>(share);
  z_.PrutokIN = in_.supply[0];
  z_.PrutokOUT = in_.exhaust[0];
  for (std::size_t m = 0; m < 12; ++m) {
    z_.PrutokIN_m[m] = in_.supply[m + 1];
    z_.PrutokOUT_m[m] = in_.exhaust[m + 1];
  }
  mean_recovery();
  unheated_space_air();

  const Pair natural_year = natural_part(0, share);
  z_.Hv_arg = static_cast<float>(natural_year.evaluated);
  z_.Hv_arg_ref = static_cast<float>(natural_year.reference);
  for (int m = 1; m <= 12; ++m) {
    const Pair natural = natural_part(m, share);
    z_.Hv_arg_m[static_cast<std::size_t>(m - 1)] = static_cast<float>(natural.evaluated);
    z_.Hv_arg_ref_m[static_cast<std::size_t>(m - 1)] = static_cast<float>(natural.reference);
  }

  const double mean_preheat = preheating_mean();
  // The outdoor temperature after pre-heating is passed beside the untouched external one, which
  // stays the denominator of the supply factor.
  const Pair year = supply_part({0, theta_i_, theta_ea_, theta_ea_ + mean_preheat,
                                 z_.Vytapeni ? Sense::Heating : Sense::Cooling},
                                false);
  z_.Hv_sup = static_cast<float>(year.evaluated);
  z_.Hv_sup_ref = static_cast<float>(year.reference);

  // Collects the flows of one balance, index 0 for the year and 1..12 for months. In purely
  // mechanical ventilation the natural air change is passed as 0 even if the inputs hold one.
  auto flows_of = [&](int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    PressureFlows f;
    f.excess_exhaust = in_.exhaust[i] > in_.supply[i] ? air_.SubzoneOutdoorAir(index) : 0.0f;
    f.operation = in_.operation[i];
    f.off_air_change = in_.off_air_change;
    f.exhaust = in_.exhaust[i];
    f.supply = in_.supply[i];
    f.natural_share = static_cast<float>(share);
    f.air_change = combined ? in_.air_change[i] : 0.0f;
    return f;
  };
  const PressureFlows annual = flows_of(0);
  z_.p_ref = air_.ReferencePressure(1, geometry_, annual);
  z_.p_ref_ref = air_.ReferencePressure(2, geometry_, annual);
  z_.Hv_lea = infiltration(z_.p_ref, theta_ea_, theta_i_);
  z_.HV_lea_ref = infiltration(z_.p_ref_ref, theta_ea_, theta_i_);

  for (int m = 1; m <= 12; ++m) {
    const std::size_t k = static_cast<std::size_t>(m - 1);
    const double te = external(m);
    // Pre-heating lowers the loss by warming the supply air while te remains the reference
    // temperature. With 20 inside, 5 outside and a rise of 3 K, the factor without recovery is 12
    // / 15 = 0.8.
    const double outdoor = te + (z_.VymenikOn ? in_.preheating[k] : 0.0f);
    const Pair heating = supply_part({m, heating_ti(m), te, outdoor, Sense::Heating}, true);
    z_.Hv_sup_H[k] = static_cast<float>(heating.evaluated);
    z_.Hv_sup_ref_H[k] = static_cast<float>(heating.reference);
    const PressureFlows month = flows_of(m);
    float e = air_.ReferencePressureMonthly(m, true, geometry_, month);
    z_.Hv_lea_H[k] = z_.Hv_lea_ref_H[k] = infiltration(e, te, heating_ti(m));
    // Computed for every month because either of the two cooling flags below may need its half of
    // the pair.
    const Pair cooling = supply_part({m, z_.chlaz_Ti_poz, te, outdoor, Sense::Cooling}, true);

    // An uncooled zone repeats its heating-column values: same supply coefficient, same pressure
    // and same indoor temperature.
    double theta_c = heating_ti(m);
    if (z_.Chlazeni) {
      z_.Hv_sup_C[k] = static_cast<float>(cooling.evaluated);
      e = air_.ReferencePressureMonthly(m, false, geometry_, month);
      theta_c = z_.chlaz_Ti_poz;
    } else {
      z_.Hv_sup_C[k] = z_.Hv_sup_H[k];
    }
    z_.Hv_lea_C[k] = infiltration(e, te, theta_c);

    theta_c = heating_ti(m);
    // The reference building has its own cooling flag, so it may take the cooling values when the
    // evaluated building does not.
    if (z_.Chlazeni_ref) {
      z_.Hv_sup_ref_C[k] = static_cast<float>(cooling.reference);
      e = air_.ReferencePressureMonthly(m, false, geometry_, month);
      theta_c = z_.chlaz_Ti_poz;
    } else {
      z_.Hv_sup_ref_C[k] = z_.Hv_sup_ref_H[k];  // e: the pressure computed last for this month
    }
    z_.Hv_lea_ref_C[k] = infiltration(e, te, theta_c);
  }
  totals();
}

}  // namespace

// For unequal temperatures this reduces to 1 - eta_ref / 100, whatever the temperatures are: 20, 0
// and 30 % give a supply temperature of 6 and 14 / 20 = 0.7.
double reference_recovery_factor(double theta_in, double theta_ex, double eta_ref) {
  if (theta_in == theta_ex) return 1.0;
  const double theta_s = theta_ex + (theta_in - theta_ex) * eta_ref / 100.0;
  return (theta_in - theta_s) / (theta_in - theta_ex);
}

float stack_height(float air_volume, float air_share, float reference_area) {
  const double gross = air_share > 0.0f ? static_cast<double>(air_volume) * 100.0 / air_share : air_volume;
  // Written as a negated comparison, so a NaN area also yields the default height.
  if (!(reference_area > 0.0f)) return 3.0f;
  return static_cast<float>(gross / reference_area);
}

void ComputeVentilationCoefficients(Zone& zone, const VentilationInputs& in, const VentilationTaskValues& task,
                                    bool systems_without_source, VentilationAirFlow& air) {
  Ventilation v(zone, in, task, systems_without_source, air);
  const float s = in.natural_share;
  const bool natural = in.type == 0 || (in.type == 2 && s == 100.0f);
  // A type 2 share just above 0 but below 0.0001 meets both this condition and the mechanical one;
  // the order of the branches below makes it combined.
  const bool combined = in.type == 2 && s > 0.0f && s < 100.0f;
  const bool mechanical = in.type == 1 || (in.type == 2 && std::fabs(s) < 0.0001f);
  if (natural)
    v.Natural();
  else if (combined)
    v.Mechanical(true);
  else if (mechanical)
    v.Mechanical(false);
}

VentilationInputs ReadVentilationInputs(const std::filesystem::path& task_base, int zone_number) {
  using common::records::RecordFile;
  auto file = RecordFile::open(common::records::task_file_path(task_base, "DT2"),
                               common::records::ZoneRecord::kLength, RecordFile::Mode::ReadOnly);
  if (!file) throw FatalError(kInputFileMessage);
  // Records are counted from 1: number 2 reads the second record of the file.
  auto rec = file->read_record<common::records::ZoneRecordLayout>(static_cast<std::size_t>(zone_number));
  if (!rec) throw FatalError(kInputFileMessage);
  // The device shares below are read device by device: the record holds them month by month.
  PrepareZoneRecord(*rec);
  const common::records::ZoneRecord& r = *rec;
  VentilationInputs in;
  in.type = r.i16("TypVetrani");
  in.natural_share = r.f32("ProcentoPrirozVetrani");
  for (std::size_t i = 0; i < 13; ++i) {
    in.air_change[i] = r.f32("IntPrirozVetrani", i);
    in.supply[i] = r.f32("PrumPrutokIN", i);
    in.exhaust[i] = r.f32("PrumPrutokOUT", i);
    in.operation[i] = r.f32("PodilProvozuNucVetrani", i);
  }
  in.off_air_change = r.f32("IntPrirozVetraniMimoProvoz");
  // The twelve Singles after the exchanger flag hold the monthly temperature rise of the outdoor air.
  for (std::size_t m = 0; m < 12; ++m) in.preheating[m] = r.f32("IntPrirozVetraniMimoProvoz_m", m);
  in.roof_pitch = r.f32("SklonStrechy");
  in.cross_ventilation = r.u8("PricneProvetravani") != 0;
  for (std::size_t d = 0; d < 3; ++d) {
    VentilationDevice& device = in.devices[d];
    device.named = !r.text("vent_Zarizeni.Nazev", d).empty();
    for (std::size_t i = 0; i < 13; ++i) {
      // The shares are stored as one flat run of 13 values per device, the year first, so March of
      // the second device is element 1 x 13 + 3 = 16. This order holds only after
      // PrepareZoneRecord() has run.
      device.supply_share[i] = r.f32("vent_Zarizeni.Podil_IN", d * 13 + i);
      device.exhaust_share[i] = r.f32("vent_Zarizeni.Podil_OUT", d * 13 + i);
    }
    device.recovery = r.f32("vent_Zarizeni.ZZT", d);
    // Only the value 1 switches the bypass on, unlike the cross-ventilation flag, where any
    // nonzero value counts.
    device.bypass = r.u8("vent_ObtokZZT", d) == 1;
  }
  return in;
}

}  // namespace calc
