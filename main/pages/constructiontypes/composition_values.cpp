/*
 * Works out U, R, requirements and flags of a construction type from its record, without changing
 * it. U and R follow one of two paths: a directly entered U (ZadaniU not 0) is the starting point,
 * or else U comes from the layers, the surface resistances and DeltaU. R is normally derived back
 * from U, so that it includes DeltaU. CompositionU rounds a calculated U, and CompositionR its R,
 * as shown numbers are rounded; OverviewU leaves its result unrounded.
 */
#include "main/pages/constructiontypes/composition_values.h"

#include <array>
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "main/ui/envelope_records.h"
#include "platform/text/fixed_text.h"

namespace constructiontypes {
namespace {

using common::records::kUsedLayers;

// How a row yields the sum of both surface resistances: the first three depend on the double-shell
// flag, HeatFlow on the direction of heat flow, and Fixed takes the row's own value.
enum class RsRule { WallLike, RoofLike, FloorExt, HeatFlow, Fixed };
struct RsRow {
  std::string_view code;
  RsRule rule;
  float value;  // Fixed rows
};

constexpr std::array kRsTable{
    RsRow{"WallExtH22", RsRule::WallLike, 0},   RsRow{"WallExtH11", RsRule::WallLike, 0},
    RsRow{"WallExtL22", RsRule::WallLike, 0},   RsRow{"WallExtL11", RsRule::WallLike, 0},
    RsRow{"RoofSlop22", RsRule::WallLike, 0},   RsRow{"RoofSlop11", RsRule::WallLike, 0},
    RsRow{"RoofFlat22", RsRule::RoofLike, 0},   RsRow{"RoofFlat11", RsRule::RoofLike, 0},
    RsRow{"FloorExt22", RsRule::FloorExt, 0},   RsRow{"FloorExt11", RsRule::FloorExt, 0},
    RsRow{"FloorAtt22", RsRule::Fixed, 0.20f},  RsRow{"FloorAtt11", RsRule::Fixed, 0.20f},
    RsRow{"WallAttH22", RsRule::Fixed, 0.26f},  RsRow{"WallAttH11", RsRule::Fixed, 0.26f},
    RsRow{"WallAttL22", RsRule::Fixed, 0.26f},  RsRow{"WallAttL11", RsRule::Fixed, 0.26f},
    RsRow{"FloorGro22", RsRule::Fixed, 0.17f},  RsRow{"FloorGro11", RsRule::Fixed, 0.17f},
    RsRow{"WallGrou22", RsRule::Fixed, 0.13f},  RsRow{"WallGrou11", RsRule::Fixed, 0.13f},
    RsRow{"FloorCrw22", RsRule::Fixed, 0.34f},  RsRow{"Ceil_IUu22", RsRule::HeatFlow, 0},
    RsRow{"Ceil_IUh22", RsRule::HeatFlow, 0},   RsRow{"CeilIntU11", RsRule::HeatFlow, 0},
    RsRow{"Wall_IUu22", RsRule::Fixed, 0.26f},  RsRow{"Wall_IUh22", RsRule::Fixed, 0.26f},
    RsRow{"WallIntU11", RsRule::Fixed, 0.26f},  RsRow{"CeilIntT11", RsRule::HeatFlow, 0},
    RsRow{"WallIntT11", RsRule::Fixed, 0.26f},  RsRow{"CeilTemE11", RsRule::RoofLike, 0},
    RsRow{"WallTemE11", RsRule::WallLike, 0},   RsRow{"FloorTeG11", RsRule::Fixed, 0.17f},
    RsRow{"WallTemG11", RsRule::Fixed, 0.13f},  RsRow{"WallNeig22", RsRule::Fixed, 0.26f},
    RsRow{"WallNeig11", RsRule::Fixed, 0.26f},  RsRow{"Ceil_10C22", RsRule::HeatFlow, 0},
    RsRow{"Ceil_10C11", RsRule::HeatFlow, 0},   RsRow{"Wall_10C22", RsRule::Fixed, 0.26f},
    RsRow{"Wall_10C11", RsRule::Fixed, 0.26f},  RsRow{"Ceil_5C_22", RsRule::HeatFlow, 0},
    RsRow{"Ceil_5C_11", RsRule::HeatFlow, 0},   RsRow{"Wall_5C_22", RsRule::Fixed, 0.26f},
    RsRow{"Wall_5C_11", RsRule::Fixed, 0.26f},
};

// The value a number takes when it is shown by `pattern` and read back: the single-precision value
// rounded as every shown number is (seven significant digits first, a halfway digit away from zero),
// so that 1/0.8 + 0.0005 = 1.2505 gives 1.251 as by hand, not the 1.250 of its binary neighbour.
float Shown(double value, std::string_view pattern) {
  return common::TextToNumber(common::FormatPattern(static_cast<float>(value), pattern, '.'), '.');
}

bool DirectU(const CompositionRecord& r) { return r.i16("ZadaniU") != 0; }

std::string Code(const CompositionRecord& r) { return std::string(platform::text::trim_blanks(r.text("KodTypu"))); }

}  // namespace

// RoofFlat11 gives 0.20 with a double shell and 0.14 without. For a HeatFlow row the direction 0
// gives 0.34, 1 gives 0.20 and any other 0.27. A code missing from the table gets the sum of a
// single-shell wall.
float SurfaceResistanceSum(std::string_view code, int doubleShell, int heatFlow) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  for (const RsRow& row : kRsTable) {
    if (row.code != trimmed) continue;
    switch (row.rule) {
      case RsRule::WallLike: return doubleShell == 1 ? 0.26f : 0.17f;
      case RsRule::RoofLike: return doubleShell == 1 ? 0.20f : 0.14f;
      case RsRule::FloorExt: return doubleShell == 1 ? 0.34f : 0.21f;
      case RsRule::HeatFlow: return heatFlow == 0 ? 0.34f : heatFlow == 1 ? 0.20f : 0.27f;
      case RsRule::Fixed: return row.value;
    }
  }
  return 0.17f;
}

float LayerResistance(const CompositionRecord& r) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < kUsedLayers; ++i) {
    const float d = r.f32("D", i), la = r.f32("La", i);
    // The tests for d and la keep out half-filled layers and a division by zero; 0.2 / 0.04 adds
    // 5.
    if (r.i16("Pouzit", i) == 1 && r.i16("Nezapocitat", i) == 0 && d > 0 && la > 0) sum += d / la;
  }
  return sum;
}

float TotalResistance(const CompositionRecord& r) { return r.f32("Rsi") + LayerResistance(r) + r.f32("Rse"); }

namespace {
double UnroundedU(const CompositionRecord& r) {
  const float rt = TotalResistance(r);
  return rt > 0 ? 1.0 / rt + r.f32("DeltaU") : 0.0;
}
}  // namespace

float CompositionU(const CompositionRecord& r) {
  if (DirectU(r)) return r.f32("Uprimo") > 0 ? r.f32("Uprimo") : 0.0f;
  return TotalResistance(r) > 0 ? Shown(UnroundedU(r), "#0.000") : 0.0f;
}

namespace {
// A conductivity as the list reads it: shown with four decimals and read back, so it rounds as every
// shown number does (seven significant digits first: a stored 0.03945 reads 0.0395).
float ShownConductivity(float la) { return common::TextToNumber(common::FormatPattern(la, "####0.0000", '.'), '.'); }
}  // namespace

// Differs from CompositionU: nothing is rounded at the end, a direct U is returned even if
// negative, and negative surface resistances are replaced by 0.13 and 0.04. DeltaU is added even
// when the total is 0.
float OverviewU(const CompositionRecord& r, bool listed) {
  if (DirectU(r)) return r.f32("Uprimo");
  float layers = 0.0f;
  for (std::size_t i = 0; i < kUsedLayers; ++i) {
    const float d = r.f32("D", i);
    // With `listed`, a conductivity below half of the last shown decimal, such as 0.00004, reads
    // as 0 and its layer drops out.
    const float la = listed ? ShownConductivity(r.f32("La", i)) : r.f32("La", i);
    if (r.i16("Pouzit", i) == 1 && r.i16("Nezapocitat", i) == 0 && d > 0 && la > 0) layers += d / la;
  }
  const float rsi = r.f32("Rsi") < 0 ? 0.13f : r.f32("Rsi"), rse = r.f32("Rse") < 0 ? 0.04f : r.f32("Rse");
  const float total = rsi + layers + rse;
  return (total > 0 ? 1.0f / total : 0.0f) + r.f32("DeltaU");
}

float CompositionR(const CompositionRecord& r, bool basementWall) {
  if (DirectU(r)) {
    const float u = r.f32("Uprimo");
    if (u <= 0) return 0.0f;
    // Rsi and Rse are not used for a direct U: at U = 0.25 a single-shell WallExtH11 gives 4 -
    // 0.17 = 3.83 and a basement wall 4 - 0.13 = 3.87.
    const float rs = basementWall ? 0.13f : SurfaceResistanceSum(Code(r), r.i16("Dvouplastova"), r.i16("SmerToku"));
    return Shown(1.0 / u - rs, "#0.00#");
  }
  const double u = UnroundedU(r);
  // Starts from the unrounded U. Layers of 5 with 0.13 and 0.04 and a DeltaU of 0.02 give U =
  // 0.21342 and R = 4.516, less than the layers alone.
  if (TotalResistance(r) > 0 && u > 0) return Shown(1.0 / u - r.f32("Rsi") - r.f32("Rse"), "#0.00#");
  // Reached when the total is not positive or a negative DeltaU takes U to 0 or below.
  return Shown(LayerResistance(r), "#0.00#");
}

int EqualResistanceFlag(const CompositionRecord& r) {
  // 1 when the two surface resistances are equal within 0.001, say 0.13 and 0.13; a direct U gives
  // 0.
  return !DirectU(r) && std::fabs(r.f32("Rsi") - r.f32("Rse")) < 0.001f ? 1 : 0;
}

std::optional<short> RenovationStatus(const CompositionRecord& r) { return pages::EnvelopeChangeCode(r.i16("ZmenaNZU")); }

bool NeedsZoneTemperature(const CompositionRecord& r) {
  const std::string code = Code(r);
  return code != "IndivInput" && code != "CoolCham11";
}

ZoneRequirement RequirementForZone(const CompositionRecord& r, float theta) {
  ZoneRequirement z;
  z.un = r.f32("UN20");
  // Returns the stored UN20 alone for the two exempt codes and for a temperature of -90 or less.
  if (!NeedsZoneTemperature(r) || theta <= -90) return z;
  common::RequiredU v{z.un, z.urq, z.urc};
  if (common::GetRequiredU2011(Code(r), 0.0, v)) {
    z.un = v.un20;
    z.urq = v.un;
    z.urc = v.urec;
  }
  // Comes after the table lookup so that the looked-up values are corrected; un stays uncorrected.
  common::CorrectRequiredU2011(theta, z.urq, z.urc);
  return z;
}

// Surface resistances do not count here: a type with Rsi 0.13 and Rse 0.04 but no layer has a U
// from 1 / 0.17 in CompositionU, yet this returns true.
bool HasNoThermalValue(const CompositionRecord& r) {
  if (DirectU(r)) return !(r.f32("Uprimo") > 0);
  float sum = 0.0f;
  for (std::size_t i = 0; i < kUsedLayers; ++i) {
    const float la = r.f32("La", i);
    if (r.i16("Pouzit", i) == 1 && r.i16("Nezapocitat", i) == 0 && la > 0) sum += r.f32("D", i) / la;
  }
  return !(sum > 0);
}

}  // namespace constructiontypes
