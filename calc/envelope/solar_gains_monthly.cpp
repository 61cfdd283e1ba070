// solar_gains_monthly.cpp: monthly solar gains of windows, opaque constructions, curtain walls and
// unheated spaces of a zone.
#include "calc/envelope/solar_gains_monthly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/envelope/ground_transmission.h"
#include "calc/envelope/irradiation_monthly.h"
#include "calc/envelope/shading_monthly.h"
#include "calc/envelope/shading_monthly_tables.h"
#include "calc/model/calendar.h"
#include "calc/model/input_file_checks.h"
#include "calc/run/fatal_error.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

using common::records::CurtainWallRecord;
using common::records::OpaqueRecord;
using common::records::TransparentRecord;
using common::records::UnheatedSpaceRecord;

namespace {

using ShadingOfMonth = std::function<MonthlyShading(int month)>;

// Irradiation of the element's surface in month m [kWh/m2].
double SurfaceIrradiation(const SolarGainsConditions& zone, int m, int code, float tilt) {
  // The irradiation depends on month and orientation code, and the slope enters only through the
  // tilt factor. The cast keeps the product in double.
  return static_cast<double>(MonthlySurfaceIrradiation(zone.horizontal, m, code)) * TiltIrradiationFactor(m, code, tilt);
}

// Reduces the two shading values of a month to the one factor that multiplies the irradiation in
// both gains steps.
double ShadingOf(const ShadingOfMonth& shading, int m, int code) {
  const MonthlyShading s = shading(m);
  return EffectiveShadingFactor(s.beam, s.total, MonthlyBeamFraction(m, code));
}

// The transparent part of a window or a curtain wall.
struct TransparentPart {
  // Filled by the window and curtain wall steps from their own record fields, so that one gains
  // routine serves both. The defaults describe a vertical element without a shading device.
  double area = 0, u = 0, u_ref = 0, shutter_resistance = 0, g = 0, glazed = 0, view = 0, emissivity = 0;
  float tilt = 90;
  int code = 0;
  bool device = false, detailed = false;
  float position = 0, light_transmittance = 0, entered_fc = 1;
  ShadingOfMonth shading;
};

// Results of one element, which the caller stores in its record: slot 0 holds the year, slots 1 to
// 12 the months.
struct TransparentGains {
  Monthly13 evaluated{}, reference_heating{}, reference_cooling{};
};

// U with a shutter closed half of the time, for the sky term.
double SkyTermTransmittance(double u, double shutter_resistance) {
  // The negated test also sends a NaN resistance down this path, leaving U unchanged.
  if (!(shutter_resistance > 0.0)) return u;
  // The 0.17 is taken out of 1/U and added again below, so for a positive U only half the shutter
  // resistance is new. U = 1.25 with a shutter of 0.4 gives 1 / (0.63 + 0.2 + 0.17) = 1.0. A U of
  // zero would divide by zero, so r starts from 0 instead.
  const double r = u > 0.0 ? 1.0 / u - 0.17 : 0.0;
  return 1.0 / (r + shutter_resistance / 2.0 + 0.17);
}

// The reference cooling factor: 0.2 for the sunny orientations and the horizontal, else the device's.
double ReferenceCoolingFactor(const TransparentPart& p, double evaluated_factor) {
  // Codes 0 to 4 run from east through south to west. The northern codes 5 to 7 and code 9 fall
  // through to the device's factor, or to 1 without a device.
  if ((p.code >= 0 && p.code <= 4) || p.code == 8) return 0.2;
  return p.device ? evaluated_factor : 1.0;
}

// Works out the months of one transparent part, adds them to the zone's window sums and returns
// them for the record. Curtain walls pass through here too, so their glazing ends up in the same
// Qs_okna sums as the windows.
TransparentGains TransparentPartGains(const TransparentPart& p, const SolarGainsConditions& zone,
                                      MonthlySolarGains& gains) {
  TransparentGains out;
  // The shutter improves only the evaluated sky term; the reference term below uses u_ref as it
  // stands.
  const double u_sky = SkyTermTransmittance(p.u, p.shutter_resistance);
  const double fcw =
      MovableShadingFactor(p.device, p.detailed, p.position, p.light_transmittance, p.entered_fc, p.code);
  // Effective collecting areas in m2, constant over the year. The reference replaces the element's
  // own g by 0.5. For an area of 2, a glazed factor of 0.7, g = 0.6 and no device they are 0.756,
  // 0.63 and, facing south, 0.5 * 0.9 * 2 * 0.7 * 0.2 = 0.126 for reference cooling.
  const double a_sol = p.g * 0.9 * p.area * p.glazed * fcw;
  const double a_sol_h = 0.5 * 0.9 * p.area * p.glazed * fcw;
  const double a_sol_c = 0.5 * 0.9 * p.area * p.glazed * ReferenceCoolingFactor(p, fcw);
  for (int m = 1; m <= 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    const double sun = SurfaceIrradiation(zone, m, p.code, p.tilt) * ShadingOf(p.shading, m, p.code);
    // Sun gain less the radiation to the sky. The result is not floored at zero, so a month with
    // little sun can be a net loss and lowers the zone sum.
    const float q = static_cast<float>(a_sol * sun - SkyRadiation(m, p.view, p.emissivity, u_sky, p.area,
                                                                 zone.sky_difference));
    gains.Qs_okna_H[i] += q;
    // Evaluated cooling takes the same months as heating, but only when the zone is cooled.
    if (zone.Chlazeni) gains.Qs_okna_C[i] += q;
    out.evaluated[i] = q;
    const double sky_ref = SkyRadiation(m, p.view, p.emissivity, p.u_ref, p.area, zone.sky_difference);
    const float q_h = static_cast<float>(a_sol_h * sun - sky_ref);
    gains.Qs_okna_ref_H[i] += q_h;
    out.reference_heating[i] = q_h;
    // Without reference cooling the element's cooling series repeats the heating values, while the
    // zone's reference cooling sum gets nothing.
    out.reference_cooling[i] = q_h;
    if (zone.Chlazeni_ref) {
      const float q_c = static_cast<float>(a_sol_c * sun - sky_ref);
      gains.Qs_okna_ref_C[i] += q_c;
      out.reference_cooling[i] = q_c;
    }
  }
  for (Monthly13* a : {&out.evaluated, &out.reference_heating, &out.reference_cooling}) {
    // The year is added up from the months already rounded to float, so it agrees with the values
    // stored beside it.
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += (*a)[static_cast<std::size_t>(m)];
    (*a)[0] = sum;
  }
  return out;
}

// The opaque part of a construction or a curtain wall.
struct OpaquePart {
  // Counterpart of TransparentPart for walls, roofs and curtain wall panels. The double skin is
  // off unless the caller sets it, and curtain walls leave it off.
  double area = 0, u = 0, u_ref = 0, absorptance = 0, view = 0, emissivity = 0;
  float tilt = 90;
  int code = 0;
  bool double_skin = false;
  ShadingOfMonth shading;
};

struct OpaqueGains {
  Monthly13 evaluated{}, reference{};
};

// A ventilated double skin passes part of the absorbed heat: 0.5 + 0.5 (3U/(U + 18)) / U1 with
// U1 = 1 / (1/U + 1/3 + 0.17 - 0.13 - 0.04).
double DoubleSkinFactor(double u, double absorptance) {
  // Without a positive U or absorptance the factor stays at 1, which also keeps 1/U from dividing
  // by zero.
  if (!(u > 0.0) || !(absorptance > 0.0)) return 1.0;
  // The last three constants cancel, leaving 1 / (1/U + 1/3). For U = 0.3 that is 0.2727, and the
  // factor becomes 0.5 + 0.5 * 0.04918 / 0.2727 = 0.590.
  const double u1 = 1.0 / (1.0 / u + 1.0 / 3.0 + 0.17 - 0.13 - 0.04);
  return 0.5 + 0.5 * (3.0 * u / (u + 18.0)) / u1;
}

// Same course as TransparentPartGains, but the sun reaches the zone through U and the absorptance
// instead of g. The reference differs only in U and in the double skin factor that follows from
// it; absorptance, shading and orientation are shared.
OpaqueGains OpaquePartGains(const OpaquePart& p, const SolarGainsConditions& zone, MonthlySolarGains& gains) {
  OpaqueGains out;
  const double a_sol = p.area * p.u * 0.04 * p.absorptance;
  const double a_sol_ref = p.area * p.u_ref * 0.04 * p.absorptance;
  const double k = p.double_skin ? DoubleSkinFactor(p.u, p.absorptance) : 1.0;
  const double k_ref = p.double_skin ? DoubleSkinFactor(p.u_ref, p.absorptance) : 1.0;
  for (int m = 1; m <= 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m);
    const double sun = SurfaceIrradiation(zone, m, p.code, p.tilt) * ShadingOf(p.shading, m, p.code);
    double sky = 0, sky_ref = 0;
    // At zero absorptance the sun term vanishes. Skipping the sky term as well makes the gain zero
    // rather than a pure loss.
    if (p.absorptance > 0.0) {
      sky = k * SkyRadiation(m, p.view, p.emissivity, p.u, p.area, zone.sky_difference);
      sky_ref = k_ref * SkyRadiation(m, p.view, p.emissivity, p.u_ref, p.area, zone.sky_difference);
    }
    // The double skin factor weighs both terms, because the sky term already contains k.
    const float q = static_cast<float>(k * a_sol * sun - sky);
    const float q_ref = static_cast<float>(k_ref * a_sol_ref * sun - sky_ref);
    gains.Qs_steny_H[i] += q;
    gains.Qs_steny_ref_H[i] += q_ref;
    if (zone.Chlazeni) gains.Qs_steny_C[i] += q;
    if (zone.Chlazeni_ref) gains.Qs_steny_ref_C[i] += q_ref;
    out.evaluated[i] = q;
    out.reference[i] = q_ref;
  }
  for (Monthly13* a : {&out.evaluated, &out.reference}) {
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += (*a)[static_cast<std::size_t>(m)];
    (*a)[0] = sum;
  }
  return out;
}

// Solar absorptance outside 0..1 is a missing input: 0.6, stored back.
template <class R>
double RepairedAbsorptance(R& r, typename R::F32 field) {
  // The limits 0 and 1 are valid inputs. NaN needs its own test since both comparisons are false
  // for it. The value is read again afterwards, so the calculation uses exactly what the record
  // now holds.
  const float alpha = r.f32(field);
  if (alpha < 0.0f || alpha > 1.0f || std::isnan(alpha)) r.set_f32(field, 0.6f);
  return r.f32(field);
}

// Writes all 13 slots, so the year in slot 0 must have been summed before the call.
template <class R>
void StoreMonths(R& r, typename R::F32 field, const Monthly13& values) {
  for (std::size_t i = 0; i < 13; ++i) r.set_f32(field, values[i], i);
}

// Flags are stored as floats; values from 0.5 up to just under 1.5 round to 1 and count as set.
bool Flag(float value) { return std::lround(value) == 1; }

// A failed read ends the calculation with FatalError, so callers need no check of their own.
template <class L>
std::vector<common::records::Record<L>> ReadAll(const std::filesystem::path& path) {
  auto records = common::records::read_records<L>(path);
  if (!records) throw FatalError(kInputFileMessage);
  return std::move(*records);
}

template <class L>
void WriteBack(const std::filesystem::path& path, const std::vector<common::records::Record<L>>& records,
               const std::vector<bool>& changed) {
  using common::records::RecordFile;
  // A missing file stays missing: nothing to write.
  if (std::find(changed.begin(), changed.end(), true) == changed.end()) return;
  // Opened for update, so that records which are not flagged keep their bytes.
  auto out = RecordFile::open(path, L::kLength, RecordFile::Mode::ReadWrite);
  if (!out) throw FatalError(kInputFileMessage);
  // The vector counts from 0 and the file's records from 1. `changed` must be as long as
  // `records`.
  for (std::size_t i = 0; i < records.size(); ++i)
    if (changed[i] && !out->write_record(i + 1, records[i])) throw FatalError(kInputFileMessage);
}

// One element file of the zone: its records read, their gains added, and the records that take part in
// the calculation (the include flag `included` at 1) written back with what the gains step set in them.
template <class L, class AddGains>
void AddElementFileGains(const std::filesystem::path& path, typename common::records::Record<L>::I16 included,
                         AddGains add) {
  auto records = ReadAll<L>(path);
  // Works on the records in place, so it has to run before they are written back.
  add(records);
  std::vector<bool> flags;
  // The gains steps skip records by the same include flag, so a record left out of the calculation
  // is not rewritten either.
  for (const auto& r : records) flags.push_back(r.i16(included) == 1);
  WriteBack(path, records, flags);
}

}  // namespace

// Percentage by orientation code that MovableShadingFactor uses as the weight of the device. North
// (6) and codes outside the table give 0, which leaves a device there without effect.
float ShadingUseShare(int code) {
  constexpr std::array<float, 9> kShare = {47.5f, 56.9f, 57.3f, 58.1f, 49.2f, 21.2f, 0.0f, 21.2f, 75.2f};
  return code >= 0 && code <= 8 ? kShare[static_cast<std::size_t>(code)] : 0.0f;
}

double SkyRadiation(int month, double view_factor, double emissivity, double u, double area, double sky_difference) {
  // Radiative coefficient 4 * 5.67e-8 * T^3 at 273.15 K, scaled by the emissivity: about 4.16
  // W/(m2 K) for an emissivity of 0.9.
  const double h_r = emissivity * 2.268e-7 * 273.15 * 273.15 * 273.15;
  const double r_se = 1.0 / (h_r + 20.0);
  // Days * 24 / 1000 turns watts into kWh for the month. With 31 days, a view factor of 0.5,
  // emissivity 0.9, U = 1, 10 m2 and a sky difference of 11 K the loss is about 7.05 kWh.
  return DaysInMonth(month) * view_factor * r_se * u * area * h_r * sky_difference * 24.0 / 1000.0;
}

double MovableShadingFactor(bool device, bool detailed, float position, float light_transmittance, float entered_fc,
                            int code) {
  if (!device) return 1.0;
  double fc = entered_fc;
  // Detailed device data replace the entered factor: the light transmittance plus 0.05 when the
  // position rounds to 0, else plus 0.2.
  if (detailed) fc = light_transmittance + (std::lround(position) == 0 ? 0.05 : 0.2);
  const double share = ShadingUseShare(code);
  // Weighted mean of the device's factor and 1. For south (57.3) and a factor of 0.3 it is (17.19
  // + 42.7) / 100 = 0.599.
  return (share * fc + (100.0 - share)) / 100.0;
}

double EffectiveShadingFactor(float beam, float total, float beam_fraction) {
  // A total of zero or more is used as it stands; a negative one selects the sum below. Beam 0.4,
  // total -1 and beam fraction 0.6 give 0.4 + 0.4 = 0.8. A negative beam counts as 0.
  if (total >= 0.0f) return total;
  return std::max(beam, 0.0f) + (1.0 - beam_fraction);
}

void AddWindowSolarGains(std::span<TransparentRecord> windows, const SolarGainsConditions& zone,
                         MonthlySolarGains& gains) {
  for (TransparentRecord& w : windows) {
    // A window left out adds nothing and keeps the series it already holds.
    if (w.i16("IncludeInCalculation") != 1) continue;
    TransparentPart p;
    // Area of all identical windows of the record together, so the stored series cover the whole
    // group and not one window.
    p.area = static_cast<double>(w.f32("Width")) * w.f32("Height") * w.i16("WindowCount");
    p.u = w.f32("UValue");
    p.u_ref = w.f32("UReference");
    p.shutter_resistance = w.f32("ShutterResistance");
    p.g = w.f32("SolarTransmittance");
    p.glazed = w.f32("GlazingCorrectionFactor");
    p.view = common::records::effective_sky_view_factor(w);
    p.emissivity = w.f32("Emissivity");
    p.tilt = w.f32("Slope");
    p.code = w.i16("Orientation");
    // An older record holds only the shading factor; the device is read as the page derives it, and
    // the record itself keeps its bytes.
    TransparentRecord shown = w;
    common::records::derive_movable_shading_of_older_record(shown);
    p.device = Flag(shown.f32("MovableShading"));
    p.detailed = shown.f32("ShadingDetailsKnown") != 0.0f;
    p.position = shown.f32("DevicePosition");
    p.light_transmittance = shown.f32("DeviceLightTransmittance");
    p.entered_fc = shown.f32("DeviceShadingFactor");
    // Captures by reference, which holds because the function is used up before this loop pass
    // ends.
    p.shading = [&w, &zone](int m) { return MonthlyWindowShading(w, m, zone.latitude); };
    const TransparentGains g = TransparentPartGains(p, zone, gains);
    StoreMonths(w, "MonthlySeries1", g.evaluated);
    StoreMonths(w, "MonthlySeries2", g.reference_heating);
    // Evaluated heating and cooling share one series, so this repeats MonthlySeries1 even when the
    // zone is not cooled.
    StoreMonths(w, "MonthlySeries3", g.evaluated);
    StoreMonths(w, "MonthlySeries4", g.reference_cooling);
  }
}

void AddOpaqueSolarGains(std::span<OpaqueRecord> constructions, const SolarGainsConditions& zone,
                         MonthlySolarGains& gains) {
  for (OpaqueRecord& s : constructions) {
    if (s.i16("IncludeInCalculation") != 1) continue;
    OpaquePart p;
    // May change the record; the repaired value reaches the file when the included records are
    // written back.
    p.absorptance = RepairedAbsorptance(s, "SolarAbsorptance");
    p.area = s.f32("NetSurface");
    p.u = s.f32("UValue");
    p.u_ref = s.f32("UReference");
    p.view = common::records::effective_sky_view_factor(s);
    p.emissivity = s.f32("Emissivity");
    p.tilt = s.f32("Slope");
    p.code = s.i16("Orientation");
    p.double_skin = Flag(s.f32("DoubleSkin"));
    p.shading = [&s, &zone](int m) { return MonthlyOpaqueShading(s, m, zone.latitude); };
    const OpaqueGains g = OpaquePartGains(p, zone, gains);
    StoreMonths(s, "SolarGains", g.evaluated);
    StoreMonths(s, "SolarGainsReference", g.reference);
  }
}

// Each wall is split into a transparent and an opaque part, which run through the same routines as
// windows and constructions and add to the same zone sums. Only the record fields and the shading
// functions differ.
void AddCurtainWallSolarGains(std::span<CurtainWallRecord> walls, const SolarGainsConditions& zone,
                              MonthlySolarGains& gains) {
  for (CurtainWallRecord& c : walls) {
    if (c.i16("Included") != 1) continue;
    TransparentPart t;
    t.area = c.f32("TotalTransparentArea");
    t.u = c.f32("TransparentU");
    t.u_ref = c.f32("UrefTransparent");
    t.shutter_resistance = c.f32("ShutterResistance");
    t.g = c.f32("GlazingG");
    t.glazed = c.f32("GlazingCorrectionFactor");
    t.view = common::records::effective_sky_view_factor(c);
    t.emissivity = c.f32("GlazingEmissivity");
    t.tilt = c.f32("Slope");
    t.code = c.i16("Orientation");
    // Derived on a copy for the same reason as with windows: `c` itself is written back later.
    CurtainWallRecord shown = c;
    common::records::derive_movable_shading_of_older_record(shown);
    t.device = Flag(shown.f32("HasShadingDevice"));
    t.detailed = shown.f32("DeviceDetailed") != 0.0f;
    t.position = shown.f32("DevicePosition");
    t.light_transmittance = shown.f32("DeviceLightTransmittance");
    t.entered_fc = shown.f32("DeviceReductionFactor");
    t.shading = [&c, &zone](int m) { return MonthlyCurtainWallUpperShading(c, m, zone.latitude); };
    const TransparentGains tg = TransparentPartGains(t, zone, gains);
    StoreMonths(c, "QsTransparentH", tg.evaluated);
    StoreMonths(c, "QsTransparentRefH", tg.reference_heating);
    StoreMonths(c, "QsTransparentC", tg.evaluated);
    StoreMonths(c, "QsTransparentRefC", tg.reference_cooling);

    OpaquePart o;
    o.absorptance = RepairedAbsorptance(c, "PanelAbsorptance");
    o.area = c.f32("TotalOpaqueArea");
    o.u = c.f32("OpaqueU");
    o.u_ref = c.f32("UrefOpaque");
    // The panels do not use the record's sky view factor as the glazing does: a horizontal wall
    // sees the whole sky, any other half of it.
    o.view = t.code == 8 ? 1.0 : 0.5;
    o.emissivity = c.f32("PanelEmissivity");
    o.tilt = t.tilt;
    o.code = t.code;
    // The panels take the lower shading, whereas the glazing above takes the upper one.
    o.shading = [&c, &zone](int m) { return MonthlyCurtainWallLowerShading(c, m, zone.latitude); };
    const OpaqueGains og = OpaquePartGains(o, zone, gains);
    StoreMonths(c, "QsOpaque", og.evaluated);
    StoreMonths(c, "QsOpaqueRef", og.reference);
  }
}

void AddUnheatedSpaceGains(std::span<const UnheatedSpaceRecord> spaces, const UnheatedSpaceMonthSource& month_data,
                           MonthlySolarGains& gains) {
  for (const UnheatedSpaceRecord& r : spaces) {
    // Only spaces in use with calculation method 1 contribute; the others are passed over.
    if (!common::records::is_space_in_use(r) || r.i16("CalcMethod") != 1) continue;
    // Part of the space's gains that counts for this zone. With a factor b of 0.6 and a zone share
    // of 0.5 it is 0.4 * 0.5 = 0.2, so 100 kWh of solar gain add 20 to the cooling sum. The
    // heating sums are multiplied by d.r as well.
    const double share = (1.0 - r.f32("ComputedFactorB")) * r.f32("ZoneShare");
    for (int m = 1; m <= 12; ++m) {
      const UnheatedSpaceMonth d = month_data(r, m);
      const std::size_t i = static_cast<std::size_t>(m);
      gains.Qs_ztu_H[i] += static_cast<float>(share * d.r * d.solar);
      gains.Qs_ztu_C[i] += static_cast<float>(share * d.solar);
      gains.Qg_ztu_H[i] += static_cast<float>(share * d.r * d.internal);
      gains.Qg_ztu_C[i] += static_cast<float>(share * d.internal);
    }
  }
}

// Overwrites slot 0 of the listed arrays from their months, so it belongs after the last step that
// adds to them; calling it again does no harm.
void SumSolarGainYears(MonthlySolarGains& g) {
  for (Monthly13* a : {&g.Qs_steny_H, &g.Qs_okna_H, &g.Qs_steny_C, &g.Qs_okna_C, &g.Qs_ztu_H, &g.Qs_ztu_C,
                       &g.Qg_ztu_H, &g.Qg_ztu_C}) {
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += (*a)[static_cast<std::size_t>(m)];
    (*a)[0] = sum;
  }
}

// Runs the element files one after another into one set of sums, then forms the years. Windows,
// constructions and curtain walls are read, calculated and written back; unheated spaces are only
// read.
MonthlySolarGains ComputeMonthlySolarGains(const std::filesystem::path& task_base, int zone_number,
                                           const SolarGainsConditions& zone,
                                           const UnheatedSpaceMonthSource& month_data) {
  using common::records::zone_file_path;
  MonthlySolarGains gains;
  // A file without usable data is not read at all, and its records keep what they hold.
  const std::string prefix = task_base.string();
  if (!NoWindowData(prefix, zone_number))
    AddElementFileGains<common::records::TransparentRecordLayout>(
        zone_file_path(task_base, 'O', zone_number), "IncludeInCalculation",
        [&](auto& windows) { AddWindowSolarGains(windows, zone, gains); });
  if (!NoOpaqueConstructionData(prefix, zone_number))
    AddElementFileGains<common::records::OpaqueRecordLayout>(
        zone_file_path(task_base, 'S', zone_number), "IncludeInCalculation",
        [&](auto& opaque) { AddOpaqueSolarGains(opaque, zone, gains); });
  if (!NoCurtainWallData(prefix, zone_number))
    AddElementFileGains<common::records::CurtainWallRecordLayout>(
        zone_file_path(task_base, 'C', zone_number), "Included",
        [&](auto& walls) { AddCurtainWallSolarGains(walls, zone, gains); });
  if (!NoUnheatedSpaceData(prefix, zone_number)) {
    // Read even when there is no month source, so a file that cannot be read stops the calculation
    // either way.
    const auto spaces = ReadAll<common::records::UnheatedSpaceRecordLayout>(zone_file_path(task_base, 'Z', zone_number));
    if (month_data) AddUnheatedSpaceGains(spaces, month_data, gains);
  }

  SumSolarGainYears(gains);
  return gains;
}

}  // namespace calc
