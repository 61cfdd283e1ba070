// transmission_envelope.cpp: direct transmission of a zone through its opaque constructions, openings,
// curtain walls and thermal bridges.
#include "calc/envelope/transmission_envelope.h"

namespace calc {

using common::records::CurtainWallRecord;
using common::records::OpaqueRecord;
using common::records::ThermalBridgeRecord;
using common::records::TransparentRecord;

// With a positive u the 0.17 taken off in r0 returns in the last sum, so the result equals 1 /
// (1/u + shutter_resistance / 2): the shutter counts half the time. For u 1.2 and resistance 0.3,
// r0 is 0.66333 and the result 1 / (0.66333 + 0.15 + 0.17) = 1.01695.
double shuttered_transmittance(double u, double shutter_resistance) {
  // The negated test also sends a NaN resistance here, and u goes back unchanged even when it is
  // zero or negative.
  if (!(shutter_resistance > 0.0)) return u;
  // A u of zero or below gives r0 = 0 instead of a division by zero; with resistance 0.3 the
  // result is then 1 / 0.32 = 3.125.
  const double r0 = u > 0.0 ? 1.0 / u - 0.17 : 0.0;
  return 1.0 / ((50.0 * (r0 + shutter_resistance) + 50.0 * r0) / 100.0 + 0.17);
}

namespace {

// U_N of a contributing construction: its default when not positive, stored back.
template <class R>
float required_u(R& r, typename R::F32 field, float fallback) {
  // This looks like a read but may change the record: once the fallback is stored, a later run
  // finds it as if it had been entered. NaN takes the fallback too.
  if (!(r.f32(field) > 0.0f)) r.set_f32(field, fallback);
  return r.f32(field);
}

// Only the opaque, window and curtain wall passes add to this sum; thermal bridges never do.
void add_requirement(double share, EnvelopeCoefficients& sums) { sums.SumaA_UN_b += static_cast<float>(share); }

// The opening file holds data: an included opening with a size, a U-value or a glazing g above 0.
bool window_data(std::span<const TransparentRecord> windows) {
  // One positive value is enough, so an included opening with just a width already counts as data.
  for (const TransparentRecord& r : windows)
    if (r.i16("IncludeInCalculation") == 1 && (r.f32("Width") > 0.0f || r.f32("Height") > 0.0f ||
                                                 r.f32("UValue") > 0.0f || r.f32("SolarTransmittance") > 0.0f))
      return true;
  return false;
}

// The bridge file is not looked at while bridges are taken approximately, nor the junctions of an
// opening file without data.
bool linear_bridges_given(std::span<const ThermalBridgeRecord> bridges,
                          std::span<const TransparentRecord> windows, bool approximate) {
  // The unbraced if governs both loops. Psi is compared with zero rather than tested for being
  // positive, so a negative value in a used slot counts as given.
  if (!approximate)
    for (const ThermalBridgeRecord& r : bridges)
      for (std::size_t i = 0; i < 10; ++i)
        if (r.i16("LinearInUse", i) == 1 && r.f32("LinearPsi", i) != 0.0f) return true;
  // The junction values of the openings are looked at in the approximate mode as well, so the
  // result can be true there.
  if (!window_data(windows)) return false;
  for (const TransparentRecord& r : windows)
    if (r.f32("PsiJamb") != 0.0f || r.f32("PsiHead") != 0.0f || r.f32("PsiSill") != 0.0f) return true;
  return false;
}

bool point_bridges_given(std::span<const ThermalBridgeRecord> bridges, bool approximate) {
  if (approximate) return false;
  for (const ThermalBridgeRecord& r : bridges)
    for (std::size_t i = 0; i < 10; ++i)
      if (r.i16("PointInUse", i) == 1 && r.f32("PointChi", i) != 0.0f) return true;
  return false;
}

}  // namespace

// Each included record gives A x U x b to Hd. The UReference stored along the way is the reference
// U-value that the monthly solar gains work with, so this pass has to run before them.
void AddOpaqueTransmission(std::span<OpaqueRecord> records, const EnvelopeZoneConditions& zone,
                           EnvelopeCoefficients& sums) {
  for (OpaqueRecord& r : records) {
    // A record left out keeps whatever results it held before; only an included one has them
    // refreshed or zeroed.
    if (r.i16("IncludeInCalculation") != 1) continue;
    const double a = r.f32("NetSurface"), u = r.f32("UValue"), b = r.f32("TemperatureReductionFactor");
    const double h = a * u * b;
    // Zero, negative and NaN products end here. The four H results are cleared so that no stale
    // value remains, while the U-values in the record stay as they were.
    if (!(h > 0.0)) {
      for (OpaqueRecord::F32 f : {OpaqueRecord::F32("HeatTransferCoefficient"), OpaqueRecord::F32("HeatTransferN20"),
                                  OpaqueRecord::F32("HeatTransferReference"),
                                  OpaqueRecord::F32("HeatTransferReferenceSecond")})
        r.set_f32(f, 0.0f);
      continue;
    }
    sums.Hd += static_cast<float>(h);
    r.set_f32("HeatTransferCoefficient", static_cast<float>(h));
    // U_N must be settled first, because the requirement sum and both reference U-values start
    // from it. A 10 m2 wall with b 1 and no U_N entered gets 0.3 and adds 3.0 to SumaA_UN_b.
    const float u_n = required_u(r, "RequiredUN20", 0.3f);
    add_requirement(a * u_n * b, sums);
    r.set_f32("HeatTransferN20", static_cast<float>(a * u_n * b));
    const ReferenceUPair ref = reference_u_values(r.text("RequirementCode"), u_n, zone.Tim, zone.reference);
    r.set_f32("UReference", static_cast<float>(ref.ref));
    r.set_f32("UReferenceSecond", static_cast<float>(ref.ref2));
    sums.Hd_ref += static_cast<float>(a * ref.ref * b);
    sums.Hd_ABC += static_cast<float>(a * ref.ref2 * b);
    r.set_f32("HeatTransferReference", static_cast<float>(a * ref.ref * b));
    r.set_f32("HeatTransferReferenceSecond", static_cast<float>(a * ref.ref2 * b));
  }
}

void AddWindowTransmission(std::span<TransparentRecord> records, const EnvelopeZoneConditions& zone,
                           EnvelopeCoefficients& sums) {
  for (TransparentRecord& r : records) {
    if (r.i16("IncludeInCalculation") != 1) continue;
    // The area covers all pieces: 1.5 x 1.2 m with a count of 2 gives 3.6 m2.
    const float area = r.f32("Width") * r.f32("Height") * static_cast<float>(r.i16("WindowCount"));
    const double u = r.f32("UValue"), b = r.f32("TemperatureReductionFactor");
    // The test uses the U-value without the shutter, so an opening with U 0 is cleared here and
    // never reaches the zero branch of shuttered_transmittance.
    if (!(area * u * b > 0.0)) {
      for (TransparentRecord::F32 f :
           {TransparentRecord::F32("HeatTransferCoefficient"), TransparentRecord::F32("HeatTransferRequired"),
            TransparentRecord::F32("HeatTransferReference"), TransparentRecord::F32("HeatTransferReference2")})
        r.set_f32(f, 0.0f);
      continue;
    }
    // The shutter lowers only the actual transmission; the requirement and reference values below
    // ignore it. For 3.6 m2, U 1.2, resistance 0.3 and b 1, Hd gains 3.661 instead of 4.32.
    const double u_eff = shuttered_transmittance(u, r.f32("ShutterResistance"));
    sums.Hd += static_cast<float>(area * u_eff * b);
    r.set_f32("HeatTransferCoefficient", static_cast<float>(area * u_eff * b));
    const float u_n = required_u(r, "RequiredU20", 1.5f);
    add_requirement(area * u_n * b, sums);
    r.set_f32("HeatTransferRequired", static_cast<float>(area * u_n * b));
    const ReferenceUPair ref = reference_u_values(r.text("RequirementCode"), u_n, zone.Tim, zone.reference);
    r.set_f32("UReference", static_cast<float>(ref.ref));
    r.set_f32("UReference2", static_cast<float>(ref.ref2));
    sums.Hd_ref += static_cast<float>(area * ref.ref * b);
    sums.Hd_ABC += static_cast<float>(area * ref.ref2 * b);
    r.set_f32("HeatTransferReference", static_cast<float>(area * ref.ref * b));
    r.set_f32("HeatTransferReference2", static_cast<float>(area * ref.ref2 * b));
  }
}

void AddCurtainWallTransmission(std::span<CurtainWallRecord> records, const EnvelopeZoneConditions& zone,
                                EnvelopeCoefficients& sums) {
  for (CurtainWallRecord& r : records) {
    if (r.i16("Included") != 1) continue;
    const double area = r.f32("TotalArea"), b = r.f32("ReductionFactor");
    // Passing this test also guarantees that area is not zero, which the division for u_eff below
    // relies on.
    if (!(area * r.f32("SectionU") * b > 0.0)) {
      for (CurtainWallRecord::F32 f :
           {CurtainWallRecord::F32("HdTransparent"), CurtainWallRecord::F32("HdOpaque"),
            CurtainWallRecord::F32("HN20Opaque"), CurtainWallRecord::F32("HN20Transparent"),
            CurtainWallRecord::F32("HdTransparentRef"), CurtainWallRecord::F32("HdTransparentABC"),
            CurtainWallRecord::F32("HdOpaqueRef"), CurtainWallRecord::F32("HdOpaqueABC")})
        r.set_f32(f, 0.0f);
      continue;
    }
    const double u_t = r.f32("TransparentU"), u_o = r.f32("OpaqueU"), dr = r.f32("ShutterResistance");
    const double a_t = r.f32("TotalTransparentArea"), a_o = r.f32("TotalOpaqueArea");
    // Without an effective shutter the wall keeps its entered SectionU, and the transparent part
    // its own U-value.
    double u_t_corr = u_t, u_eff = r.f32("SectionU");
    // The parts' areas weighted over the wall's own total: the section's areas over the total would
    // count one section of a wall of several.
    if (dr > 0.0 && u_t > 0.0) {
      u_t_corr = shuttered_transmittance(u_t, dr);
      // With 3.6 m2 at a corrected 1.01695 and 1 m2 at 0.5 in a total of 4.6 m2, u_eff is 4.161 /
      // 4.6 = 0.9046.
      u_eff = (u_t_corr * a_t + u_o * a_o) / area;
    }
    // The zone total comes from the whole wall, the two record values below from its parts.
    // Without a shutter they add up to it only if SectionU is the area-weighted mean of the parts
    // over TotalArea.
    sums.Hd += static_cast<float>(area * u_eff * b);
    r.set_f32("HdOpaque", static_cast<float>(a_o * u_o * b));
    r.set_f32("HdTransparent", static_cast<float>(a_t * u_t_corr * b));
    const float un_o = required_u(r, "RequiredUN20Opaque", 0.3f);
    const float un_t = required_u(r, "RequiredUN20Transparent", 1.5f);
    add_requirement((a_o * un_o + a_t * un_t) * b, sums);
    r.set_f32("HN20Opaque", static_cast<float>(a_o * un_o * b));
    r.set_f32("HN20Transparent", static_cast<float>(a_t * un_t * b));
    // Both parts share one requirement code; their reference values differ only through their own
    // U_N.
    const std::string code = r.text("RequirementCode");
    const ReferenceUPair ro = reference_u_values(code, un_o, zone.Tim, zone.reference);
    const ReferenceUPair rt = reference_u_values(code, un_t, zone.Tim, zone.reference);
    r.set_f32("UrefOpaque", static_cast<float>(ro.ref));
    r.set_f32("UrefOpaqueABC", static_cast<float>(ro.ref2));
    r.set_f32("UrefTransparent", static_cast<float>(rt.ref));
    r.set_f32("UrefTransparentABC", static_cast<float>(rt.ref2));
    const float o_ref = static_cast<float>(a_o * ro.ref * b), o_abc = static_cast<float>(a_o * ro.ref2 * b);
    const float t_ref = static_cast<float>(a_t * rt.ref * b), t_abc = static_cast<float>(a_t * rt.ref2 * b);
    r.set_f32("HdOpaqueRef", o_ref);
    r.set_f32("HdOpaqueABC", o_abc);
    r.set_f32("HdTransparentRef", t_ref);
    r.set_f32("HdTransparentABC", t_abc);
    sums.Hd_ref += o_ref + t_ref;
    sums.Hd_ABC += o_abc + t_abc;
  }
}

// HdTJ is the bridges' portion already contained in Hd, so the two must not be added together. A
// length of 10 with psi 0.05 and factor 1 adds 0.5 to both; a negative psi lowers both.
void AddLinearBridges(std::span<const ThermalBridgeRecord> records, const EnvelopeZoneConditions& zone,
                      EnvelopeCoefficients& sums) {
  if (zone.VazbyPriblizne) return;
  for (const ThermalBridgeRecord& r : records)
    for (std::size_t i = 0; i < 10; ++i) {
      if (r.i16("LinearInUse", i) != 1 || r.f32("LinearPsi", i) == 0.0f) continue;
      const float h = r.f32("LinearLength", i) * r.f32("LinearPsi", i) * r.f32("LinearFactorB", i);
      sums.Hd += h;
      sums.HdTJ += h;
    }
}

void AddWindowJunctionBridges(std::span<TransparentRecord> records, const EnvelopeZoneConditions& zone,
                              EnvelopeCoefficients& sums) {
  for (TransparentRecord& r : records) {
    if (r.i16("IncludeInCalculation") != 1) continue;
    const float b = r.f32("TemperatureReductionFactor");
    const float w = r.f32("Width"), h = r.f32("Height"), n = static_cast<float>(r.i16("WindowCount"));
    if (!(b > 0.0f)) {
      r.set_f32("JunctionHeatTransfer", 0.0f);
    } else if (zone.VazbyPriblizne) {
      // Only the record receives this approximate value, 3.6 m2 x 0.02 = 0.072 for example; Hd and
      // HdTJ are not changed by this branch.
      r.set_f32("JunctionHeatTransfer", w * h * n * zone.DeltaU);
    } else {
      float junction = 0.0f;
      // Jambs count twice the height, head and sill the width once each. For two pieces of 1.5 x
      // 1.2 m with every psi 0.03 and b 1, the terms are 0.144, 0.09 and 0.09, together 0.324.
      const float terms[] = {2.0f * h * r.f32("PsiJamb") * n * b, w * r.f32("PsiHead") * n * b,
                             w * r.f32("PsiSill") * n * b};
      for (float t : terms) {
        if (t == 0.0f) continue;
        sums.Hd += t;
        sums.HdTJ += t;
        junction += t;
      }
      r.set_f32("JunctionHeatTransfer", junction);
    }
  }
}

void AddPointBridges(std::span<const ThermalBridgeRecord> records, const EnvelopeZoneConditions& zone,
                     EnvelopeCoefficients& sums) {
  if (zone.VazbyPriblizne) return;
  for (const ThermalBridgeRecord& r : records)
    for (std::size_t i = 0; i < 10; ++i) {
      if (r.i16("PointInUse", i) != 1 || r.f32("PointChi", i) == 0.0f) continue;
      // No length or count enters, so a used slot contributes its chi exactly once, reduced by its
      // own factor.
      const float h = r.f32("PointChi", i) * r.f32("PointFactorB", i);
      sums.Hd += h;
      sums.HdTJ += h;
    }
}

// The passes share nothing but sums and each only adds to it. Opaque, window and curtain wall
// records are rewritten in place, so the caller has to save them to keep the results; bridge
// records are only read.
EnvelopeCoefficients ComputeEnvelopeTransmission(std::span<OpaqueRecord> opaque, std::span<TransparentRecord> windows,
                                                 std::span<CurtainWallRecord> curtain_walls,
                                                 std::span<const ThermalBridgeRecord> bridges,
                                                 const EnvelopeZoneConditions& zone) {
  EnvelopeCoefficients sums;
  // The flag depends on entered data alone, none of which the passes below overwrite. It can be
  // true although the given bridges end up adding nothing, for example when their length or factor
  // is zero.
  sums.VazbyZadany = linear_bridges_given(bridges, windows, zone.VazbyPriblizne) ||
                     point_bridges_given(bridges, zone.VazbyPriblizne);
  AddOpaqueTransmission(opaque, zone, sums);
  AddWindowTransmission(windows, zone, sums);
  AddCurtainWallTransmission(curtain_walls, zone, sums);
  AddLinearBridges(bridges, zone, sums);
  AddWindowJunctionBridges(windows, zone, sums);
  AddPointBridges(bridges, zone, sums);
  return sums;
}

}  // namespace calc
