/*
 * Turns a ground-contact form into its overview row and judges whether the form is complete or
 * empty. FormValuesOf copies a stored record into a GroundFormValues, the plain input of the other
 * functions, which therefore need neither the record nor the page's controls.
 * BuildGroundOverviewRow first settles the RowKind, which decides the fields behind the cells and
 * whether a cell shows the floor, the wall or both. The functions keep no state, so the order of
 * calls is free.
 */
#include "main/pages/ground/ground_overview.h"

#include <cmath>
#include <optional>

#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"

namespace pages::ground {
namespace {

using common::str;

// Returns an owned string, so the texts in GroundFormValues do not depend on the record's buffer.
std::string Trim(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

enum class RowKind { ReductionFactor, Floor, Walls, WholeBasement };

// The method is tested first, so a leftover basement scope does not matter outside the detailed
// method. Floor type 2 with scope 2 gives Walls, with scope 1 Floor, and with another scope, even
// -1, WholeBasement.
RowKind KindOf(const GroundFormValues& f) {
  if (f.calcMethod != 0) return RowKind::ReductionFactor;
  if (f.floorType != 2 || f.basementScope == 1) return RowKind::Floor;
  return f.basementScope == 2 ? RowKind::Walls : RowKind::WholeBasement;
}

// "kind (EN ISO 13370)" of the detailed method; none without a floor case or basement scope.
std::optional<std::string> CaseText(const GroundFormValues& f) {
  int id = 0;
  switch (f.floorType) {
    case 0: id = 9836; break;
    case 1: id = 9864; break;
    case 2:
      switch (f.basementScope) {
        case 0: id = 18904; break;
        case 1: id = 18905; break;
        case 2: id = 18906; break;
        default: return std::nullopt;
      }
      break;
    case 3: id = 18907; break;
    default: return std::nullopt;
  }
  return str(id) + " (EN ISO 13370)";
}

// A code outside 0 to 3, such as -1 for no choice, gives no text, and put() then marks the cell as
// kept.
std::optional<std::string> ChangeText(int code) {
  switch (code) {
    case 0: return str(15448);
    case 1: return str(15400);
    case 2: return str(19767);
    case 3: return str(19768);
    default: return std::nullopt;
  }
}

}  // namespace

GroundFormValues FormValuesOf(const common::records::FloorRecord& r) {
  GroundFormValues f;
  f.calcMethod = r.i16("CalcMethod");
  f.floorType = r.i16("FloorType");
  f.basementScope = r.i16("BasementScope");
  f.edgeInsulation = r.i16("EdgeInsulation");
  f.edgePsiKnown = r.i16("EdgePsiKnown") != 0;
  f.included = r.i16("Included") != 0;
  f.changed = r.i16("ChangedConstruction");
  f.changedWall = r.i16("ChangedWall");
  f.name = Trim(r.text("CompositionName"));
  f.wallName = Trim(r.text("WallCompositionName"));
  f.comment = Trim(r.text("Comment"));
  // GroundField ties each position to its record field, so v[i] has the same numbering as
  // txtNumber(i).
  for (int i = 0; i < kNumberFields; ++i) f.v[static_cast<std::size_t>(i)] = r.f32(GroundField(i).field);
  return f;
}

// The floor name is required even when only the walls are calculated; the wall name only for floor
// type 2 with scope 0 or 2. The other method then needs just fields 34 and 35.
bool IsGroundFormComplete(const GroundFormValues& f) {
  const auto v = [&f](int i) { return f.v[static_cast<std::size_t>(i)]; };
  if (f.name.empty()) return false;
  if (f.floorType == 2 && (f.basementScope == 0 || f.basementScope == 2) && f.wallName.empty()) return false;
  if (f.calcMethod != 0) return v(34) > 0 && v(35) > 0;
  switch (f.floorType) {
    case 0:
      // Field 8 counts only with edge insulation whose psi is not known.
      if (v(5) <= 0 || (f.edgeInsulation != 0 && !f.edgePsiKnown && v(8) <= 0)) return false;
      break;
    case 1:
      if (v(11) <= 0) return false;
      break;
    case 2:
      if (v(21) <= 0 || v(24) <= 0) return false;
      break;
    case 3:
      if (v(25) <= 0 || v(33) <= 0) return false;
      break;
    default: break;
  }
  return v(4) > 0 && v(0) > 0 && v(3) > 0;
}

bool HoldsNoInput(const GroundFormValues& f) {
  for (int i = 0; i < kNumberFields; ++i) {
    const float v = f.v[static_cast<std::size_t>(i)];
    // These four count when negative too: -0.05 in field 10 is input, while -1 in field 5 is not.
    if (i == 1 || i == 10 || i == 19 || i == 36) {
      if (v != 0) return false;
    } else if (((i >= 3 && i <= 9) || (i >= 11 && i <= 17) || (i >= 20 && i <= 28) || (i >= 30 && i <= 35)) && v > 0) {
      return false;
    }
  }
  return true;
}

GroundOverviewRow BuildGroundOverviewRow(const GroundFormValues& f, float theta, bool firstLevel, char separator) {
  const auto v = [&f](int i) { return f.v[static_cast<std::size_t>(i)]; };
  const auto area = [separator](float x) { return PatternText(x, 2, 2, separator); };
  const auto u = [separator](float x) { return PatternText(x, 3, 3, separator); };
  const auto two = [separator](float x) { return PatternText(x, 2, 2, separator); };
  const std::string none = "---";
  const RowKind kind = KindOf(f);
  // ChooseComposition puts the wall's R in field 23. An R of 3.20 gives 3.33 and a U of 0.300; the
  // test below avoids dividing by zero.
  const float wallR = v(23) + 0.13f;
  const float uw = wallR > 0 ? 1.0f / wallR : 0.0f;
  const float level = firstLevel ? 1.0f : 0.7f, e1 = static_cast<float>(common::ReferenceTemperatureFactor(theta));
  // One value, or the floor's joined with the wall's; the floor value alone decides "---".
  const auto cell = [&](float floor, float wall, const auto& format, std::string_view unit = {}) -> std::string {
    // A whole basement with 125.5 and 46 shows both numbers joined by " + " and the unit once, at
    // the end.
    if (kind == RowKind::Walls) return wall > 0 ? format(wall) + std::string(unit) : none;
    if (floor <= 0) return none;
    if (kind == RowKind::WholeBasement) return format(floor) + " + " + format(wall) + std::string(unit);
    return format(floor) + std::string(unit);
  };
  GroundOverviewRow row;
  switch (kind) {
    case RowKind::Walls: row.text = " " + f.wallName; break;
    case RowKind::WholeBasement: row.text = " " + f.name + " + " + f.wallName; break;
    default: row.text = " " + f.name; break;
  }
  auto& c = row.cells;
  const auto put = [&row](std::size_t k, const std::optional<std::string>& text) {
    if (text) row.cells[k] = *text;
    else row.kept[k] = true;
  };
  put(0, kind == RowKind::ReductionFactor ? str(18908) : CaseText(f));
  c[1] = cell(kind == RowKind::ReductionFactor ? v(34) : v(3), v(40), area, " m2");
  c[2] = cell(v(35), uw, u);
  c[3] = cell(v(37), v(49), two);
  // U,N,20 · level · e1, multiplied in that order in single precision.
  c[4] = cell(v(37) * level * e1, v(49) * level * e1, two);
  c[5] = cell(v(42), v(46), two);
  c[6] = kind == RowKind::ReductionFactor ? two(v(36)) : str(18909);
  if (kind == RowKind::Walls) put(7, ChangeText(f.changedWall));
  else if (kind == RowKind::WholeBasement)
    c[7] = f.changed == f.changedWall ? ChangeText(f.changed).value_or("???") : "???";
  else put(7, ChangeText(f.changed));
  c[8] = f.comment;
  row.grey = !f.included;
  // Exclusion wins over completeness, so an excluded form is not tested.
  row.icon = !f.included ? kIconExcluded : IsGroundFormComplete(f) ? kIconComplete : kIconIncomplete;
  return row;
}

}  // namespace pages::ground
