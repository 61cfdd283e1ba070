// unheated_transfer.cpp: adjoining unheated spaces and constant-temperature constructions of a zone.
#include "calc/envelope/unheated_transfer.h"

#include <cmath>

#include "calc/envelope/ground_transmission.h"
#include "calc/model/input_file_checks.h"
#include "calc/run/fatal_error.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"

namespace calc {

using common::records::UnheatedSpaceRecord;
namespace us = common::records::unheated_space;

namespace {

// Replaces a required U that is not positive, in the detailed rows and in the simplified
// construction alike. With A 10 m2 and b_N 0.9 it gives 10 x 0.6 x 0.9 = 5.4 W/K.
constexpr float kDefaultRequiredU = 0.6f;

// The row's four results; the row drops out (all zero) unless A U b > 0.
struct RowSums {
  // Sums of A U over the rows of one space, still without a b-factor; the caller applies the
  // factor once at the end. The bridge share s_tj is also contained in s_u, so it must not be
  // added to Hu a second time.
  double s_u = 0, s_ref = 0, s_abc = 0, s_n = 0, s_tj = 0;
};

// Factors of one space for the evaluated building, the requirement and the two reference
// buildings. Only b decides whether a row counts at all.
struct SpaceFactors {
  double b, b_n, b_ref, b_abc;
};

// Shared by the opaque and the glazed list: f names the fields to use, and the area comes from the
// caller because a glazed row has to multiply it by the number of pieces first.
template <class Fields>
void add_row(UnheatedSpaceRecord& r, std::size_t i, double area, const Fields& f, const SpaceFactors& k,
             RowSums& sums) {
  const double u = r.f32(f.u, i);
  // Written as a negated comparison so that a NaN product drops the row too. A row without U in
  // the evaluated building also adds nothing to the references and the requirement, even if its
  // reference U is positive. Its U_N is left as stored.
  if (!(area * u * k.b > 0.0)) {
    for (auto field : {f.h, f.h_ref, f.h_abc, f.h_n}) r.set_f32(field, 0.0f, i);
    return;
  }
  const double u_ref = r.f32(f.u_ref, i), u_abc = r.f32(f.u_abc, i);
  // The sums stay in double and without b, while the record gets each product with b, rounded to
  // float. The zone's total is therefore not built from the rounded row results.
  sums.s_u += area * u;
  r.set_f32(f.h, static_cast<float>(area * u * k.b), i);
  sums.s_ref += area * u_ref;
  r.set_f32(f.h_ref, static_cast<float>(area * u_ref * k.b_ref), i);
  sums.s_abc += area * u_abc;
  r.set_f32(f.h_abc, static_cast<float>(area * u_abc * k.b_abc), i);
  // The default goes into the record before U_N is read back, so the stored requirement and the
  // sum rest on the same value.
  if (!(r.f32(f.u_n, i) > 0.0f)) r.set_f32(f.u_n, kDefaultRequiredU, i);
  const double u_n = r.f32(f.u_n, i);
  sums.s_n += area * u_n;
  r.set_f32(f.h_n, static_cast<float>(area * u_n * k.b_n), i);
}

// Field names of one list. The initialisers below are positional and all of one type, so two
// swapped names would still compile and send results to the wrong field.
struct RowFields {
  UnheatedSpaceRecord::F32 u, u_ref, u_abc, u_n, h, h_ref, h_abc, h_n;
};

constexpr RowFields kOpaque{"OpaqueU_i",  "OpaqueURef_i",   "OpaqueURef07_i", "OpaqueUN20_i",
                            "OpaqueH_i",  "OpaqueHRef_i",   "OpaqueHRef07_i", "OpaqueHN20_i"};
constexpr RowFields kGlazed{"GlazedU_i",  "GlazedURef_i",   "GlazedURef07_i", "GlazedUN20_i",
                            "GlazedH_i",  "GlazedHRef_i",   "GlazedHRef07_i", "GlazedHN20_i"};

void clear_simplified_results(UnheatedSpaceRecord& r) {
  for (UnheatedSpaceRecord::F32 f : {UnheatedSpaceRecord::F32("ApproxH"), UnheatedSpaceRecord::F32("ApproxHRef"),
                                     UnheatedSpaceRecord::F32("ApproxHRef07"), UnheatedSpaceRecord::F32("ApproxHN20")})
    r.set_f32(f, 0.0f);
}

// Runs over all rows whatever their in-use flag, because an earlier detailed run may have left a
// value in a row that is now switched off.
void clear_detailed_results(UnheatedSpaceRecord& r) {
  for (std::size_t i = 0; i < us::kItems; ++i) {
    r.set_f32("OpaqueH_i", 0.0f, i);
    r.set_f32("GlazedH_i", 0.0f, i);
  }
  r.set_f32("BridgesH_i", 0.0f);
}

// Reference and second reference U of the simplified construction from its stored U_N (before the
// 0.6 default), written to the record.
ReferenceUPair simplified_reference_u(UnheatedSpaceRecord& r, const GroundZoneConditions& zone) {
  const ReferenceUPair ref = reference_u_values(r.text("ApproxTypeCode"), r.f32("ApproxUN20"), zone);
  r.set_f32("ApproxURef", static_cast<float>(ref.ref));
  r.set_f32("ApproxURef07", static_cast<float>(ref.ref2));
  return ref;
}

double simplified_required_u(UnheatedSpaceRecord& r) {
  if (!(r.f32("ApproxUN20") > 0.0f)) r.set_f32("ApproxUN20", kDefaultRequiredU);
  return r.f32("ApproxUN20");
}

// The design coefficients are held at zero or above, but the monthly terms keep their sign.
// Nothing here reaches Hu.
void add_constant_temperature(UnheatedSpaceRecord& r, const GroundZoneConditions& zone, double theta_u,
                              UnheatedSpaceCoefficients& sums) {
  const double a = r.f32("ApproxA"), u = r.f32("ApproxU");
  if (!(a * u > 0.0)) {
    clear_simplified_results(r);
    return;
  }
  const double f = constant_temperature_factor(zone, theta_u);
  // A construction warmer than the room has a negative factor: theta_i 20, theta_u 25 and
  // theta_e,d -12 give -5/32, and A U 8 would give -1.25 W/K, stored as 0. ComputedFactorB still
  // receives the unclamped factor.
  const double h = std::max(0.0, a * u * f);
  sums.HtConstTemp += static_cast<float>(h);
  r.set_f32("ComputedFactorB", static_cast<float>(f));
  r.set_f32("ApproxH", static_cast<float>(h));
  // Must come before simplified_required_u, which may overwrite ApproxUN20; afterwards the
  // reference U would be derived from the default instead of the stored value.
  const ReferenceUPair ref = simplified_reference_u(r, zone);
  const double h_ref = std::max(0.0, a * ref.ref * f), h_abc = std::max(0.0, a * ref.ref2 * f);
  // The factor depends on temperatures only, so the evaluated and both reference buildings share
  // it.
  r.set_f32("ComputedFactorBRef", static_cast<float>(f));
  sums.HtConstTemp_ref += static_cast<float>(h_ref);
  r.set_f32("ApproxHRef", static_cast<float>(h_ref));
  r.set_f32("ComputedFactorBRef07", static_cast<float>(f));
  sums.HtConstTemp_ABC += static_cast<float>(h_abc);
  r.set_f32("ApproxHRef07", static_cast<float>(h_abc));
  for (std::size_t m = 0; m < 12; ++m) {
    // Element 0 of vyt_Ti is the design temperature, so month m stands at m + 1, while external
    // starts with January at 0. Cooling uses one temperature for all twelve months.
    const double te = zone.external[m], ti = zone.vyt_Ti[m + 1], tc = zone.chlaz_Ti_poz;
    sums.HtConstTemp_H[m] += static_cast<float>(constant_temperature_month_term(a * u, ti, theta_u, te));
    sums.HtConstTemp_C[m] += static_cast<float>(constant_temperature_month_term(a * u, tc, theta_u, te));
    sums.HtConstTemp_ref_H[m] += static_cast<float>(constant_temperature_month_term(a * ref.ref, ti, theta_u, te));
    sums.HtConstTemp_ref_C[m] += static_cast<float>(constant_temperature_month_term(a * ref.ref, tc, theta_u, te));
  }
  // Called outside the test on h, so the default U_N is stored even when the loss was clamped to
  // zero.
  const double u_n = simplified_required_u(r);
  // Without this test a negative factor would lower the zone's requirement sum: 10 m2 x 0.5 x
  // -5/32 = -0.78 W/K.
  if (h > 0.0) {
    const float n = static_cast<float>(a * u_n * f);
    sums.SumaA_UN_b += n;
    r.set_f32("ApproxHN20", n);
  } else {
    r.set_f32("ApproxHN20", 0.0f);
  }
}

void add_b_factor(UnheatedSpaceRecord& r, const GroundZoneConditions& zone, double b, UnheatedSpaceCoefficients& sums) {
  const double a = r.f32("ApproxA"), u = r.f32("ApproxU");
  // A zero or negative b drops the construction as well; its stored U_N and reference U then stay
  // as they are.
  if (!(a * u * b > 0.0)) {
    clear_simplified_results(r);
    return;
  }
  // Rounded once, so the record and the zone sum receive the identical float.
  const float h = static_cast<float>(a * u * b);
  sums.Hu += h;
  r.set_f32("ComputedFactorB", static_cast<float>(b));
  r.set_f32("ApproxH", h);
  const ReferenceUPair ref = simplified_reference_u(r, zone);
  const float h_ref = static_cast<float>(a * ref.ref * b), h_abc = static_cast<float>(a * ref.ref2 * b);
  sums.Hu_ref += h_ref;
  sums.Hu_ABC += h_abc;
  r.set_f32("ApproxHRef", h_ref);
  r.set_f32("ApproxHRef07", h_abc);
  // The simplified method knows a single b, which is therefore stored for the references and,
  // below, for the requirement too.
  r.set_f32("ComputedFactorBRef", static_cast<float>(b));
  r.set_f32("ComputedFactorBRef07", static_cast<float>(b));
  const double u_n = simplified_required_u(r);
  const float n = static_cast<float>(a * u_n * b);
  sums.SumaA_UN_b += n;
  r.set_f32("ApproxHN20", n);
  r.set_f32("ComputedFactorBN20", static_cast<float>(b));
}

}  // namespace

double constant_temperature_factor(const GroundZoneConditions& zone, double theta_u) {
  // Element 0 is the design value in both arrays. For 20 inside, 12 beyond the construction and
  // -12 outside the factor is 8/32 = 0.25.
  const double theta_i = zone.Vytapeni ? zone.vyt_Ti[0] : zone.chlaz_Ti[0];
  const double denominator = theta_i - zone.design_external;
  // The design temperature is at most -5 degC, so only an internal temperature at or below it can
  // make the denominator vanish; such a construction transmits nothing rather than a division by zero.
  if (denominator == 0.0) return 0.0;
  return (theta_i - theta_u) / denominator;
}

// Rescales the real flow to the indoor-outdoor difference, so that multiplying the term by
// theta_in - theta_e gives au (theta_in - theta_u) again: 8 x 8/20 = 3.2 W/K, and 3.2 x 20 = 64 W
// = 8 x 8.
double constant_temperature_month_term(double au, double theta_in, double theta_u, double theta_e) {
  const double denominator = theta_in - theta_e;
  if (denominator == 0.0) return 0.0;
  return au * (theta_in - theta_u) / denominator;
}

void AddDetailedUnheatedSpace(UnheatedSpaceRecord& r, const GroundZoneConditions& zone,
                              UnheatedSpaceCoefficients& sums) {
  const SpaceFactors k{r.f32("ComputedFactorB"), r.f32("ComputedFactorBN20"), r.f32("ComputedFactorBRef"),
                       r.f32("ComputedFactorBRef07")};
  RowSums rows;
  // The opaque, glazed and bridge lists share the index only; each has its own in-use flag, so row
  // i may count in one list and not in another.
  for (std::size_t i = 0; i < us::kItems; ++i) {
    if (r.i16("OpaqueInUse_i", i) == 1) {
      add_row(r, i, r.f32("OpaqueA_i", i), kOpaque, k, rows);
    } else {
      // Clears what an earlier run may have stored while the row was still in use.
      for (auto field : {kOpaque.h, kOpaque.h_ref, kOpaque.h_abc, kOpaque.h_n}) r.set_f32(field, 0.0f, i);
    }
    if (r.i16("GlazedInUse_i", i) == 1) {
      add_row(r, i, static_cast<double>(r.f32("GlazedA_i", i)) * r.f32("GlazedCount_i", i), kGlazed, k, rows);
    } else {
      for (auto field : {kGlazed.h, kGlazed.h_ref, kGlazed.h_abc, kGlazed.h_n}) r.set_f32(field, 0.0f, i);
    }
    // Bridges skip the positive-product test of add_row, so a negative psi lowers the sum: 4 m x
    // -0.1 = -0.4 W/K.
    if (!zone.VazbyPriblizne && r.i16("BridgeInUse_i", i) == 1) {
      const double h = static_cast<double>(r.f32("BridgeL_i", i)) * r.f32("BridgePsi_i", i);
      rows.s_u += h;
      rows.s_tj += h;
    }
  }
  // Written even when no bridge row counted, which resets the field to 0 once bridges are taken
  // approximately.
  r.set_f32("BridgesH_i", static_cast<float>(rows.s_tj * k.b));
  r.set_f32("ApproxH", 0.0f);
  r.set_f32("ApproxHRef", 0.0f);
  r.set_f32("ApproxHRef07", 0.0f);
  sums.Hu += static_cast<float>(k.b * rows.s_u);
  sums.HuTJ += static_cast<float>(k.b * rows.s_tj);
  sums.Hu_ref += static_cast<float>(k.b_ref * rows.s_ref);
  sums.Hu_ABC += static_cast<float>(k.b_abc * rows.s_abc);
  sums.SumaA_UN_b += static_cast<float>(rows.s_n * k.b_n);
}

void AddSimplifiedUnheatedSpace(UnheatedSpaceRecord& r, const GroundZoneConditions& zone,
                                UnheatedSpaceCoefficients& sums) {
  // One stored number carries either meaning: 0.5 is a b-factor, 100012 a constant temperature of
  // 12 degC.
  const us::ApproxBoundary boundary = us::decode_approx_factor_b(r.f32("ApproxFactorB"));
  if (boundary.constant_temperature)
    add_constant_temperature(r, zone, boundary.value, sums);
  else
    add_b_factor(r, zone, boundary.value, sums);
  // Runs after both branches, also when the construction itself dropped out.
  clear_detailed_results(r);
}

UnheatedSpaceCoefficients unheated_space_coefficients(std::span<UnheatedSpaceRecord> records,
                                                      const GroundZoneConditions& zone, std::vector<bool>& processed) {
  UnheatedSpaceCoefficients sums;
  processed.assign(records.size(), false);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!common::records::is_space_in_use(records[i])) continue;
    // Any method value other than kDetailed is treated as simplified.
    if (records[i].i16("CalcMethod") == us::kDetailed)
      AddDetailedUnheatedSpace(records[i], zone, sums);
    else
      AddSimplifiedUnheatedSpace(records[i], zone, sums);
    // Set even if the space added nothing, because its old results have been cleared and that must
    // reach the file.
    processed[i] = true;
  }
  return sums;
}

UnheatedSpaceCoefficients ComputeUnheatedSpaceCoefficients(const std::filesystem::path& task_base,
                                                           const GroundZoneConditions& zone) {
  using common::records::RecordFile;
  using common::records::RecordFileError;
  // The same test as every other reader of the Z file: a zone whose records in use describe nothing
  // is left alone, so its stored results are not rewritten either.
  if (NoUnheatedSpaceData(task_base.string(), zone.zone)) return {};
  const std::filesystem::path path = common::records::zone_file_path(task_base, 'Z', zone.zone);
  auto file = RecordFile::open(path, UnheatedSpaceRecord::kLength, RecordFile::Mode::ReadOnly);
  if (!file) {
    // Only a missing file counts as a zone without such spaces; every other failure to open stops
    // the run.
    if (file.error().kind == RecordFileError::Kind::NotFound) return {};
    throw FatalError(kInputFileMessage);
  }
  std::vector<UnheatedSpaceRecord> records;
  // Record numbers in the file start at 1, the vector at 0; the write loop adds the 1 back.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto rec = file->read_record<common::records::UnheatedSpaceRecordLayout>(n);
    if (!rec) throw FatalError(kInputFileMessage);
    records.push_back(std::move(*rec));
  }
  std::vector<bool> processed;
  const UnheatedSpaceCoefficients sums = unheated_space_coefficients(records, zone, processed);
  // Opened for writing only after all records were read and calculated, so a failed read leaves
  // the file unchanged.
  auto out = RecordFile::open(path, UnheatedSpaceRecord::kLength, RecordFile::Mode::ReadWrite);
  if (!out) throw FatalError(kInputFileMessage);
  for (std::size_t i = 0; i < records.size(); ++i)
    if (processed[i] && !out->write_record(i + 1, records[i])) throw FatalError(kInputFileMessage);
  return sums;
}

}  // namespace calc
