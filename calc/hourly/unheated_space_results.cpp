// unheated_space_results.cpp: energy use of the unheated spaces by variant, their carrier, and the
// monthly gains of a space for the monthly method.
#include "common/carrier_factors.h"
#include "calc/hourly/unheated_space_results.h"

#include <algorithm>
#include <cmath>

#include "calc/envelope/irradiation_monthly.h"
#include "calc/model/calendar.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_file_checks.h"
#include "calc/envelope/lighting_factors.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/zones/unheated_space_files.h"
#include "calc/zones/unheated_space_setup.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

namespace rec = common::records;
using rec::UnheatedSpaceRecord;
using rec::UnheatedSpaceUseRecord;

// Only the space character is stripped, tabs and line ends stay. A text of nothing but spaces
// gives an empty string, which also keeps substr from being called with npos.
std::string TrimmedOfSpaces(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Lighting power [W] and yearly hours of use of the variant: the entered power with the daylight and
// occupancy control, or for the reference buildings the power from the maintained illuminance.
void LightingOf(const UnheatedSpaceUseRecord& r, int variant, UnheatedSpaceUse& use) {
  // Both branches turn the absence factor into an occupancy factor that scales day and night hours
  // alike. The daylight factor shortens only the daylight hours, and only in variant 1.
  const float absence = r.f32("AbsenceFactor");
  if (variant == 1) {
    const float f_o = OccupancyDependencyFactor2(absence, r.f32("ControlFactor"));
    use.lightingHours = r.f32("DaylightHours") * r.f32("DaylightFactor") * f_o + r.f32("NightHours") * f_o;
    use.lightingPower = r.f32("LightingPower");
  } else {
    // A reference building gets a control factor of 1 and no daylight reduction, so entered
    // controls don't lower its hours.
    const float f_o = OccupancyDependencyFactor2(absence, 1.0f);
    use.lightingHours = r.f32("DaylightHours") * f_o + r.f32("NightHours") * f_o;
    // The entered power is ignored here. 50 m2 at 200 lx give 50 * 0.032 * 200 * 1.1 * 0.8 = 281.6
    // W.
    use.lightingPower = r.f32("FloorSurface") * 0.032f * r.f32("RequiredIlluminance") * 1.1f * 0.8f;
  }
  // A yearly amount per m2 times the floor area, the same in all variants. Without the flag the
  // field keeps its initial 0.
  if (r.i16("EmergencyLighting") == 1) use.emergencyEnergy = r.f32("EmergencySpecificElectricity") * r.f32("FloorSurface");
}

// A multiplier on the mean hourly energy of the year, not a fraction of the yearly sum: 1 in every
// month means even use. Modes other than 1 and 2 count as even.
float MonthShareOfLighting(int mode, int month) {
  if (mode == 1) return MonthlyLightingFactor(month);
  if (mode == 2) return MonthDaysFactor(month);
  return 1.0f;
}

// Needs lightingPower, lightingHours and emergencyEnergy already set by LightingOf. The yearly
// energy w becomes a mean hourly value, is weighted by month and then multiplied by the hours of
// that month.
void FillLighting(const UnheatedSpaceUseRecord& r, UnheatedSpaceUse& use, UnheatedZone& z) {
  const float p = use.lightingPower;
  // Hours times watts over 1000 give kWh, to which the emergency energy is added. A lighting power
  // of 0 makes the whole sum 0, the emergency part included.
  const float w = p == 0.0f ? 0.0f : use.emergencyEnergy + use.lightingHours * p / 1000.0f;
  // The zone entry outlives a variant, and the year in [0] is built with +=, so old values have to
  // be cleared first.
  z.QfuelL = {};
  for (int m = 1; m <= 12; ++m) {
    const float fi = w * MonthShareOfLighting(r.i16("ConsumptionDistribution"), m) / 8760.0f;
    // FiLight counts the months from 0, while QfuelL holds the year in [0] and January in [1]. The
    // value is in kWh per hour, that is kW.
    z.FiLight[static_cast<std::size_t>(m - 1)] = fi;
    z.QfuelL[static_cast<std::size_t>(m)] = fi * static_cast<float>(DaysInMonth(m)) * 24.0f;
    // The year is the sum of the weighted months, so it equals w only if the monthly factors
    // balance out over the year.
    z.QfuelL[0] += z.QfuelL[static_cast<std::size_t>(m)];
  }
  use.lightingEnergy = z.QfuelL[0];
}

bool BothPositive(float a, float b) { return a > 0.0f && b > 0.0f; }
// Written as negated comparisons, so zero, negative and NaN flows all pass as "not given".
bool NoneAbove(float a, float b) { return !(a > 0.0f) && !(b > 0.0f); }

// Specific fan powers [W s/m3] of the supply and the exhaust side, after the weighting.
struct FanPowers {
  // A side without a fan stays at 0 and so adds nothing to the power, whatever its flow.
  float supply = 0, exhaust = 0;
};

// The flows are checked against the device type before any weighting. Types 0 and 2 need both
// exhaust flows and no supply flow, type 1 the reverse. Type 3 is not checked, and any other type
// leaves both powers at 0.
FanPowers FanPowersOf(const UnheatedSpaceUseRecord& r, int variant, int record_number) {
  const float sup_nominal = r.f32("NominalSupplyFlow"), sup_average = r.f32("AverageSupplyFlow");
  const float exh_nominal = r.f32("NominalExhaustFlow"), exh_average = r.f32("AverageExhaustFlow");
  const int type = r.u8("DeviceKind");
  // The reference buildings take a fixed 1500 W s/m3 whatever was entered, but still use the
  // entered device type and flows.
  const float sfp = variant == 1 ? r.f32("SpecificFanPower") : 1500.0f;
  FanPowers f;
  if (type == 0 || type == 2) {
    if (!BothPositive(exh_nominal, exh_average) || !NoneAbove(sup_nominal, sup_average))
      throw FatalError(UnheatedSpaceDeviceMessage(record_number, type));
    f.exhaust = sfp;
  } else if (type == 1) {
    if (!BothPositive(sup_nominal, sup_average) || !NoneAbove(exh_nominal, exh_average))
      throw FatalError(UnheatedSpaceDeviceMessage(record_number, type));
    f.supply = sfp;
  } else if (type == 3) {
    // In variant 1 the entered value covers the two fans together and is split: 2000 gives 1000
    // per side. In a reference building each side gets the full 1500.
    f.supply = f.exhaust = variant == 1 ? sfp / 2.0f : sfp;
  }
  // Exactly one weighting applies: 0.7 for a reference building, otherwise the entered factor if
  // it is marked as fixed, otherwise the part-load curve.
  if (variant != 1) {
    f.supply *= 0.7f;
    f.exhaust *= 0.7f;
  } else if (r.u8("FixedWeightingFactor") == 1) {
    f.supply *= r.f32("ControlWeightingFactor");
    f.exhaust *= r.f32("ControlWeightingFactor");
  } else {
    // Both sides share the control type and the eight coefficients, but each is rated by its own
    // nominal and average flow.
    std::array<float, 8> points{};
    for (std::size_t i = 0; i < 8; ++i) points[i] = r.f32("PartLoadCoefficients", i);
    const int control = r.u8("ControlSystemKind");
    f.supply *= FanPowerPartLoadFactor(control, sup_nominal, sup_average, points);
    f.exhaust *= FanPowerPartLoadFactor(control, exh_nominal, exh_average, points);
  }
  return f;
}

// record_number is the position in the file and serves only the error message. Throws FatalError
// through FanPowersOf when flows and device type disagree.
void FillVentilation(const UnheatedSpaceUseRecord& r, int variant, int record_number, UnheatedSpaceUse& use,
                     UnheatedZone& z) {
  // Cleared before the early return below, so a space without ventilation doesn't keep the energy
  // of an earlier variant.
  z.QfuelF = {};
  use.timeShare = std::min(r.f32("VentilationTimeShare"), 100.0f);
  use.deviceName = r.text("DeviceTypeName");
  // Without a device name the space counts as not ventilated, even if flows are entered. The
  // device fields then keep their defaults and no flow check takes place.
  use.ventilated = rec::contributes_ventilation(r) && !use.deviceName.empty();
  if (!use.ventilated) return;
  use.deviceType = r.u8("DeviceKind");
  // Kept as entered for display. In a reference building the energy below rests on the fixed value
  // from FanPowersOf instead.
  use.specificFanPower = r.f32("SpecificFanPower");
  use.fixedWeighting = r.u8("FixedWeightingFactor") == 1;
  use.weightingFactor = r.f32("ControlWeightingFactor");
  use.controlType = r.u8("ControlSystemKind");
  use.averageSupply = r.f32("AverageSupplyFlow");
  use.averageExhaust = r.f32("AverageExhaustFlow");
  const FanPowers f = FanPowersOf(r, variant, record_number);
  // m3/h over 3600 is m3/s, and times W s/m3 gives W. A supply of 180 m3/h at 800 W s/m3 takes 40
  // W; running 50 % of the time it uses 40 * 0.5 * 31 * 24 / 1000 = 14.88 kWh in January.
  const float power = use.averageSupply / 3600.0f * f.supply + use.averageExhaust / 3600.0f * f.exhaust;
  for (int m = 1; m <= 12; ++m) {
    z.QfuelF[static_cast<std::size_t>(m)] = power * use.timeShare / 100.0f * static_cast<float>(DaysInMonth(m)) * 24.0f / 1000.0f;
    z.QfuelF[0] += z.QfuelF[static_cast<std::size_t>(m)];
  }
  use.ventilationEnergy = z.QfuelF[0];
}

void FillOther(const UnheatedSpaceUseRecord& r, UnheatedSpaceUse& use, UnheatedZone& z) {
  z.QfuelOther = {};
  const float e = r.f32("OtherElectricity");  // [MJ/year]
  // Zero, negative and NaN entries all end here, with the months cleared and otherEnergy left at
  // 0.
  if (!(e > 0.0f)) return;
  // Here the year comes first and the months are its shares by days, the reverse of lighting and
  // ventilation.
  z.QfuelOther[0] = e / 3.6f;
  for (int m = 1; m <= 12; ++m)
    z.QfuelOther[static_cast<std::size_t>(m)] = z.QfuelOther[0] * static_cast<float>(DaysInMonth(m)) / 365.0f;
  use.otherEnergy = z.QfuelOther[0];
}

// Takes over the monthly energies, so it has to run after LoadUnheatedSpaceUses has filled the
// zone.
void SetElectricityCarrier(UnheatedZone& z, int variant, common::FactorEdition edition) {
  EN_standard& c = z.EnNos;
  // A full reset, since ApplyGenerator adds to gen_Qfuel and would otherwise build on the sums of
  // an earlier call.
  c = EN_standard{};
  c.Nazev = variant == 1 ? "elektřina (nevytáp. prostory)"
                         : common::ReferenceCarrierHeading(common::kGridElectricityCarrierCode, edition);
  c.KodEN = common::kGridElectricityCarrierCode;
  c.fNPE = common::GridElectricityPrimaryFactor(edition);
  c.fCO2 = common::kGridElectricityCo2Factor;
  c.vt_Qfuel = z.QfuelF;
  c.vt_NPrimE = c.vt_Qfuel[0] * c.fNPE;
  c.vt_CO2 = c.vt_Qfuel[0] * c.fCO2;
  c.lt_Qfuel = z.QfuelL;
  c.lt_NPrimE = c.lt_Qfuel[0] * c.fNPE;
  c.lt_CO2 = c.lt_Qfuel[0] * c.fCO2;
  c.ax_Qfuel = z.QfuelOther;
  c.ax_NPrimE = c.ax_Qfuel[0] * c.fNPE;
  c.ax_CO2 = c.ax_Qfuel[0] * c.fCO2;
}

// The space's electricity made by the generator of the zone: its losses E (1/eta - 1) join the other
// energy and the generator's fuel, and the carrier takes the generator's factors and name.
void ApplyGenerator(UnheatedZone& z, const GeneratorElektriny& g, const CarrierNameOf& carrier_name,
                    common::FactorEdition edition) {
  // The efficiency is entered in percent.
  const float eta = g.Ucinnost * 0.01f;
  if (!(eta > 0.0f)) return;  // no efficiency, no generator to put the electricity on
  EN_standard& c = z.EnNos;
  for (std::size_t m = 1; m <= 12; ++m) {
    const float e = c.ax_Qfuel[m] + c.cl_Qfuel[m] + c.ht_Qfuel[m] + c.lt_Qfuel[m] + c.rh_Qfuel[m] + c.vt_Qfuel[m] +
                    c.wt_Qfuel[m];
    // Fuel input less the electricity made from it: 50 kWh at 40 % need 125 kWh, so 75 kWh are
    // losses.
    const float losses = e / eta - e;
    // This changes the zone's own QfuelOther for good. Preparing the carrier again without
    // reloading the uses would treat these losses as electricity demand and add losses on top of
    // them.
    z.QfuelOther[m] += losses;
    z.QfuelOther[0] += losses;
    c.gen_Qfuel[m] = losses;
    c.gen_Qfuel[0] += losses;
  }
  // The primary energies already contain the grid factor, so a ratio exchanges it for the
  // generator's. The ratio has to be formed before c.fNPE is overwritten below; the same holds for
  // CO2 and c.fCO2.
  const float r_npe = g.fNPE / (c.fNPE > 0.0f ? c.fNPE : common::GridElectricityPrimaryFactor(edition));
  c.ax_NPrimE *= r_npe;
  c.lt_NPrimE *= r_npe;
  c.vt_NPrimE *= r_npe;
  const float r_co2 = g.fCO2 / (c.fCO2 > 0.0f ? c.fCO2 : common::kGridElectricityCo2Factor);
  c.ax_CO2 *= r_co2;
  c.lt_CO2 *= r_co2;
  c.vt_CO2 *= r_co2;
  c.gen_NPrimE = c.gen_Qfuel[0] * g.fNPE;
  c.gen_CO2 = c.gen_Qfuel[0] * g.fCO2;
  c.KodEN = 100;
  c.fCO2 = g.fCO2;
  c.fNPE = g.fNPE;
  // Carrier 13 is named by the text held in the generator itself, the others through the callback.
  // An empty callback is allowed and leaves only the bracketed part of the name.
  const std::string fuel = g.Energonositel == 13 ? g.VlastniEN : (carrier_name ? carrier_name(g.Energonositel) : "");
  c.Nazev = TrimmedOfSpaces(fuel) + " " + "(nevyt. prostory)";
}

// The lowest-numbered included zone, or nullptr if none is included; callers have to test for
// that.
const Zone* FirstIncludedZone(const RunContext& rc) {
  for (int z = 1; z <= rc.options.ZoneCount; ++z)
    if (rc.Zones.At(z).Zahrnout) return &rc.Zones.At(z);
  return nullptr;
}

// Product of three shading factors, limited to 0..1.
float ShadingProduct(float a, float b, float c) { return std::clamp(a * b * c, 0.0f, 1.0f); }

// Orientation 8 is horizontal and sees the whole sky, every other orientation half of it.
float SkyViewOf(int orientation) { return orientation == 8 ? 1.0f : 0.5f; }

// Irradiation on an effective collecting area, less the heat radiated to the sky. The result is
// negative when the radiated heat is larger.
double ExteriorConstructionGain(const UnheatedSpaceRecord& s, std::size_t i, int month, const Monthly12& horizontal,
                                float sky_difference) {
  const float f_sh = ShadingProduct(s.f32("OpaqueShadeHorizon_e", i), s.f32("OpaqueShadeOverhang_e", i),
                                    s.f32("OpaqueShadeFins_e", i));
  float alpha = s.f32("OpaqueAbsorptance_e", i);
  // An absorptance outside 0..1 is replaced by 0.6. Exactly 0 is kept and turns off both the gain
  // and the sky term.
  if (alpha < 0.0f || alpha > 1.0f) alpha = 0.6f;
  // The ground correction enters the gain and the sky term through u_total, while the double-skin
  // factor below works with the plain U.
  const double u = s.f32("OpaqueU_e", i), u_total = u + s.f32("GroundCorrectionU_e", i), a = s.f32("OpaqueA_e", i);
  const int orientation = s.i16("OpaqueOrientation_e", i);
  // In m2: 10 m2 unshaded with U 0.5 and absorptance 0.6 act like 10 * 0.5 * 0.04 * 0.6 = 0.12 m2.
  const double gain = a * f_sh * u_total * 0.04 * alpha;
  const double c = MonthlySurfaceIrradiation(horizontal, month, orientation);
  double f = 1.0;
  // u and alpha must be above 0 because the block divides by u and by outer, which is proportional
  // to alpha.
  if (s.i16("OpaqueDoubleSkin_e", i) == 1 && u > 0.0 && alpha > 0.0f) {
    // A ventilated outer shell: the absorbed share as behind a ventilated air layer (EN ISO 13790 style).
    const double u_shell = 1.0 / (1.0 / u + 1.0 / 3.0 + 0.17 - 0.13 - 0.04);
    const double outer = alpha * u_shell / 25.0;
    const double inner = (alpha / 25.0) * 3.0 * u / (u + 3.0 + 15.0);
    // The mean of both shares relative to the outer one; alpha cancels out. For U 0.5, u_shell is
    // 0.4286, inner / outer is 0.189 and f is 0.595.
    f = (0.5 * outer + 0.5 * inner) / outer;
  }
  const double sky = alpha > 0.0f ? SkyRadiation(month, SkyViewOf(orientation), s.f32("OpaqueEmissivity_e", i), u_total,
                                                 a, sky_difference) * f
                                  : 0.0;
  return f * gain * c - sky;
}

// Can be negative like the gain of a construction. Shading reduces the sun but not the radiation
// to the sky.
double ExteriorWindowGain(const UnheatedSpaceRecord& s, std::size_t i, int month, const Monthly12& horizontal,
                          float sky_difference) {
  const float f_sh = ShadingProduct(s.f32("GlazedShadeHorizon_e", i), s.f32("GlazedShadeOverhang_e", i),
                                    s.f32("GlazedShadeFins_e", i));
  const double a = s.f32("GlazedA_e", i), n = s.f32("GlazedCount_e", i);
  const int orientation = s.i16("GlazedOrientation_e", i);
  // Two windows of 1.5 m2 with correction 0.7, g 0.6 and no shading collect like 3 * 0.7 * 0.6 *
  // 0.9 = 1.134 m2.
  const double gain = a * n * s.f32("GlazedCorrection_e", i) * f_sh * s.f32("GlazedSolarG_e", i) * 0.9;
  const double sky = SkyRadiation(month, SkyViewOf(orientation), s.f32("GlazedEmissivity_e", i), s.f32("GlazedU_e", i),
                                  a * n, sky_difference);
  return gain * MonthlySurfaceIrradiation(horizontal, month, orientation) - sky;
}

// Adds one record to the running sums of UnheatedSpaceMonthlyData. `zone` must be the zone whose
// file holds the record, because its indoor temperature and its thermal bridge setting are used.
void AddRecordMonth(const RunContext& rc, int zone, int number, const UnheatedSpaceRecord& r, int month,
                    double& h_sum, UnheatedSpaceMonth& out) {
  const Zone& z = rc.Zones.At(zone);
  const float h_iu = UnheatedSpaceRecordHeatTransfer(r, z.VazbyPriblizne, zone, number).Hiu;
  // The outdoor temperatures are indexed from 0, the zone's vyt_Ti from 1.
  const float theta_e = rc.task.Record.f32("Te", static_cast<std::size_t>(month - 1));
  // A zone at 20 degC with -2 degC outdoors and H_iu 10 W/K adds 220 W. A month warmer outdoors
  // than in the zone lowers the sum.
  h_sum += (static_cast<double>(z.vyt_Ti[static_cast<std::size_t>(month)]) - theta_e) * h_iu;
  out.solar += UnheatedSpaceMonthlySolar(rc, r, month);
  out.internal += DaysInMonth(month) * static_cast<double>(r.f32("InternalGain")) * 24.0 / 1000.0;
}

}  // namespace

std::string UnheatedSpaceDeviceMessage(int record_number, int device_type) {
  static constexpr const char* kFaults[] = {
      "je zadán odtahový ventilátor, přičemž buď není definován průtok vzduchu odváděného z prostoru, nebo je "
      "zadán nenulový průtok přiváděného vzduchu.",
      "je zadána přívodní VZT jednotka s 1 ventilátorem, přičemž buď není definován průtok vzduchu přiváděného do "
      "prostoru, nebo je zadán nenulový průtok odváděného vzduchu.",
      "je zadána odvodní VZT jednotka s 1 ventilátorem, přičemž buď není definován průtok vzduchu odváděného z "
      "prostoru, nebo je zadán nenulový průtok přiváděného vzduchu."};
  // A type outside 0..2 gets the message without a reason instead of reading past the table.
  const std::string fault = device_type >= 0 && device_type <= 2 ? kFaults[device_type] : "";
  return "V nevytápěném prostoru č." + std::string(" ") + std::to_string(record_number) + " " + fault + "\r\n\r\n" +
         "Výpočet nelze provést, opravte prosím zadání.";
}

std::vector<UnheatedSpaceUse> LoadUnheatedSpaceUses(RunContext& rc, int variant) {
  std::vector<UnheatedSpaceUse> uses;
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoVentilationDeviceData(prefix)) return uses;
  auto records = rec::read_records<rec::UnheatedSpaceUseRecordLayout>(rec::task_file_path(prefix, "DT4"));
  // A file that can't be read stops the run, unlike missing device data, which just returns an
  // empty list.
  if (!records) throw FatalError(kDiskErrorMessage);
  int record_number = 0;
  for (const UnheatedSpaceUseRecord& r : *records) {
    // Counts skipped records too, so an error message points to the position in the file, while
    // use.number counts only the used ones. If the first of two records is not used, the second is
    // space 1 but record 2.
    ++record_number;
    if (!rec::is_included_in_calculation(r)) continue;
    UnheatedSpaceUse use;
    use.number = static_cast<int>(uses.size()) + 1;
    use.name = r.text("SpaceName");  // fixed texts read trimmed
    auto& zones = rc.buildings.UnheatedZones;
    // The list only grows. Entries beyond the used records stay as they were, so the size of the
    // returned list tells how many spaces are valid.
    if (zones.size() < static_cast<std::size_t>(use.number)) zones.resize(static_cast<std::size_t>(use.number));
    // Taken after the resize, which may move the entries and would leave an earlier reference
    // dangling.
    UnheatedZone& z = zones[static_cast<std::size_t>(use.number - 1)];
    z.Nazev = r.text("SpaceName");
    // Has to come before FillLighting, which reads the power, hours and emergency energy set here.
    LightingOf(r, variant, use);
    FillLighting(r, use, z);
    FillVentilation(r, variant, record_number, use, z);
    FillOther(r, use, z);
    uses.push_back(std::move(use));
  }
  return uses;
}

// Call once after each LoadUnheatedSpaceUses for the same variant, with count the number of uses
// it returned.
void PrepareUnheatedZones(RunContext& rc, int variant, int count, const CarrierNameOf& carrier_name) {
  const Zone* first = FirstIncludedZone(rc);
  // A count larger than the list is cut to its size.
  for (int k = 1; k <= count && k <= static_cast<int>(rc.buildings.UnheatedZones.size()); ++k) {
    UnheatedZone& z = rc.buildings.UnheatedZones[static_cast<std::size_t>(k - 1)];
    SetElectricityCarrier(z, variant, rc.task.Factors);
    // The generator of the first included zone serves all the spaces, whichever zone they adjoin.
    // Reference buildings stay on grid electricity.
    if (variant == 1 && first != nullptr && first->ZdrojElektriny == 1)
      ApplyGenerator(z, first->Elektrocentrala, carrier_name, rc.task.Factors);
  }
}

float UnheatedSpaceMonthlySolar(const RunContext& rc, const UnheatedSpaceRecord& space, int month) {
  Monthly12 horizontal{};
  // The whole year is passed on, because MonthlySurfaceIrradiation takes the horizontal series
  // together with the month.
  for (std::size_t m = 0; m < 12; ++m) horizontal[m] = rc.task.Record.f32("Sol", m);
  const float sky_difference = rc.task.Record.f32("RozdilOblohy");
  double total = 0;
  for (std::size_t i = 0; i < rec::unheated_space::kItems; ++i) {
    // Each item slot can hold a construction and a window, and the two flags are tested
    // independently. Only a flag of exactly 1 counts.
    if (space.i16("OpaqueInUse_e", i) == 1) total += ExteriorConstructionGain(space, i, month, horizontal, sky_difference);
    if (space.i16("GlazedInUse_e", i) == 1) total += ExteriorWindowGain(space, i, month, horizontal, sky_difference);
  }
  return static_cast<float>(total);
}

UnheatedSpaceMonth UnheatedSpaceMonthlyData(const RunContext& rc, int zone, const UnheatedSpaceRecord& space,
                                            int month) {
  UnheatedSpaceMonth out;  // r 1, no gains
  const std::string name = space.text("SpaceName");
  double h_sum = 0;
  int count = 0;
  for (const auto& [number, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, zone)) {
    // Records are matched by space name, so several records in one zone's file add up to one
    // space.
    if (!IsDetailedUnheatedSpaceRecord(r) || !SameUnheatedSpaceName(r.text("SpaceName"), name)) continue;
    ++count;
    AddRecordMonth(rc, zone, number, r, month, h_sum, out);
  }
  std::string zones_text;
  // The files of the other zones are read only if the space has more than one record in all.
  if (count + FindUnheatedSpaceByName(rc, zone, name, zones_text) > 1) {
    for (int other = 1; other <= rc.options.ZoneCount; ++other) {
      // The zone's own records are already in the sums and would count twice.
      if (other == zone || !rc.Zones.At(other).Zahrnout) continue;
      for (const auto& [number, r] : ReadUnheatedSpaceFile(rc.options.TaskPrefix, other)) {
        if (IsDetailedUnheatedSpaceRecord(r) && SameUnheatedSpaceName(r.text("SpaceName"), name))
          AddRecordMonth(rc, other, number, r, month, h_sum, out);
      }
    }
  }
  const double gains = out.solar + out.internal;
  // Also keeps the division below from a zero or negative divisor.
  if (gains > 0.0) {
    const double b = space.f32("ComputedFactorB");
    // b is taken from the record passed in, for the sum over all records. With b 0.5 and H_sum 100
    // W, January gives 31 * 0.5 * 100 * 24 / 1000 = 37.2 kWh: gains of 50 kWh make r 0.744, gains
    // of 30 kWh would make 1.24 and are limited to 1.
    out.r = std::min(1.0, DaysInMonth(month) * b * h_sum * 24.0 / 1000.0 / gains);
  }
  return out;
}

}  // namespace calc
