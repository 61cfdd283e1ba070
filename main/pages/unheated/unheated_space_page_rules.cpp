/*
 * Holds the decisions of the unheated-space page that need no form: plain values and records go
 * in, and texts, limits, formats and row numbers come out. The page code uses the blank texts to
 * clear its controls and the orientation rule to show older records. The overview row is worked
 * out from a record alone, by counting usable entries on the interior and exterior sides. Leaving
 * a field takes two steps, looking up a rule by control name and then applying it to the value. No
 * state is kept between calls, so the caller passes in whatever the answer depends on, such as the
 * separator and the user's options.
 */
#include "main/pages/unheated/unheated_space_page_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/pages/ground/frm_filebox5.h"
#include "main/pages/zoneinterfaces/interface_requirements.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::unheated {
namespace {

namespace rec = common::records;
using rec::UnheatedSpaceRecord;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// What one pass over a side finds: the entries that count, and two flags that can make the form
// incomplete although entries were counted.
struct Side {
  SideCounts counted;
  bool unnamedInUse = false;
  bool orientationMissing = false;
};

// Counted entries of one side: in use and A x U (x count) above 0; an entry in use without a name makes
// the form incomplete.
Side CountSide(const UnheatedSpaceRecord& r, const std::string& side) {
  Side s;
  for (std::size_t i = 0; i < kItems; ++i) {
    const auto num = [&](std::string_view field) { return Slot(std::string(field) + side, i).number(r.bytes()); };
    const auto txt = [&](std::string_view field) { return Trimmed(Slot(std::string(field) + side, i).text(r.bytes())); };
    if (num("OpaqueInUse") == 1) {
      if (txt("OpaqueName").empty()) s.unnamedInUse = true;
      if (num("OpaqueA") * num("OpaqueU") > 0) ++s.counted.opaque;
      // Orientation code 9 matters on an opaque entry only if its absorptance is above 0. A glazed
      // entry is flagged for it in each case.
      if (side == "_e" && num("OpaqueOrientation") == 9 && num("OpaqueAbsorptance") > 0) s.orientationMissing = true;
    }
    if (num("GlazedInUse") == 1) {
      if (txt("GlazedName").empty()) s.unnamedInUse = true;
      if (num("GlazedA") * num("GlazedCount") * num("GlazedU") > 0) ++s.counted.glazed;
      if (side == "_e" && num("GlazedOrientation") == 9) s.orientationMissing = true;
    }
  }
  return s;
}

std::string CountsText(const SideCounts& c) {
  // The dashes stand only for a side with nothing counted. If one kind is present, the other is
  // written out as 0.
  if (c.opaque == 0 && c.glazed == 0) return "---";
  return std::to_string(c.opaque) + " " + common::str(18919) + " + " + std::to_string(c.glazed) + " " + common::str(18920);
}

}  // namespace

// Turns a stored orientation into the list index to show. In the 2020 format an opaque 9 becomes 0
// and 10 becomes 9, while a glazed 9 or 10 becomes 0; lower codes stay as they are.
int ShownOrientation(int stored, bool opaque, bool format2020) {
  if (format2020) {
    if (opaque) return stored == 9 ? 0 : stored == 10 ? 9 : stored;
    return stored == 9 || stored == 10 ? 0 : stored;
  }
  // In the present format an opaque code above 9 is held at 9, so 12 gives 9. Glazed codes pass
  // unchanged.
  return opaque && stored > 9 ? 9 : stored;
}

std::string PlainNumber(float value, char separator) { return common::PlainNumberText(value, separator); }

// The order is both areas, then both UN,20 values, transparent before opaque each time. Areas keep
// one to three decimals, UN,20 two or three.
std::array<std::string, 4> CurtainWallCellTexts(const CurtainWallCells& c, char separator) {
  const auto fmt = [separator](float v, std::string_view mask) { return common::FormatNumberMask(v, mask, separator); };
  return {fmt(c.areaTransparent, "#############0.0##"), fmt(c.areaOpaque, "#############0.0##"),
          fmt(c.un20Transparent, "###0.00#"), fmt(c.un20Opaque, "###0.00#")};
}

// Lists control name, offset, whether the index counts within the group, and the text. Decimal
// fractions go through the mask so that they carry the user's separator: 0.6 reads 0,6 with a
// comma.
std::vector<BlankText> BlankItemTexts(Group group, const shell::UserSettings& options, char separator) {
  const auto fmt = [separator](float v, std::string_view mask) { return common::FormatNumberMask(v, mask, separator); };
  switch (group) {
    case Group::OpaqueInterior:
      return {{"txtKomentar_NKi", 0, true, ""}, {"txtA", 0, false, "0"},      {"txtHrPlocha_i", 0, true, "0"},
              {"txtSirka_i", 0, true, "0"},     {"txtVyska_i", 0, true, "0"}, {"txtU", 0, false, "0"},
              {"txtUN", 0, false, ""},          {"txtUrqNK", 0, true, ""},    {"txtUrcNK", 0, true, ""}};
    case Group::GlazedInterior:
      // The number of windows starts at 1, not 0, because it multiplies the area and U: a 0 would
      // keep a filled-in window from being counted.
      return {{"txtKomentar_PKi", 0, true, ""}, {"txtA", 0, false, "0"},  {"txtPocet_i", 0, true, "1"},
              {"txtArea", 0, true, "0"},        {"txtU", 0, false, "0"},  {"txtUN", 0, false, ""},
              {"txtUrqPK", 0, true, ""},        {"txtUrcPK", 0, true, ""}};
    case Group::BridgeInterior:
    case Group::BridgeExterior:
      return {{"txtVazba", 0, false, ""}, {"txtA", 0, false, "0"}, {"txtU", 0, false, "0"}};
    case Group::OpaqueExterior:
      return {{"txtKomentar_NKe", 0, true, ""}, {"txtA", 0, false, "0"},      {"txtHrPlocha_e", 0, true, "0"},
              {"txtSirka_e", 0, true, "0"},     {"txtVyska_e", 0, true, "0"}, {"txtU", 0, false, "0"},
              {"txtAlfa", 0, false, fmt(0.6f, "0.0")}, {"txtFo", 0, false, "1"}, {"txtFf", 0, false, "1"},
              {"txtFh", 0, false, options.ImplicitShadingWalls ? fmt(0.75f, "0.00") : "1"},
              {"txtUred", 0, false, "0"},       {"lblEmisNKe", 0, true, fmt(0.9f, "0.00")}};
    case Group::GlazedExterior:
      // The area boxes are one array for both glazed groups. The interior rows take 0 to 9, so the
      // exterior ones start at offset 10.
      return {{"txtKomentar_PKe", 0, true, ""}, {"txtA", 0, false, "0"},   {"txtPocet_e", 0, true, "1"},
              {"txtArea", 10, true, "0"},       {"txtU", 0, false, "0"},   {"txtG", 0, false, "0"},
              {"txtFglaz", 0, false, fmt(0.7f, "0.00")}, {"txtFo", 0, false, "1"}, {"txtFf", 0, false, "1"},
              {"txtFh", 0, false, options.ImplicitShading ? fmt(0.75f, "0.00") : "1"},
              {"lblEmisivita", 0, true, fmt(0.9f, "0.00")}};
  }
  return {};
}

// The record counterpart of a cleared page. Its defaults repeat those in BlankItemTexts, such as
// absorptance 0.6, glazing correction 0.7, emissivity 0.9 and a horizon shading of 0.75 or 1 by
// the user's option, so a default has to be changed in both places.
UnheatedSpaceRecord BlankUnheatedSpaceForm(const shell::UserSettings& options) {
  UnheatedSpaceRecord r = rec::new_unheated_space_record();
  r.set_i16("CalcMethod", rec::unheated_space::kDetailed);
  r.set_f32("SpaceInUse", 1.0f);
  for (std::size_t i = 0; i < kItems; ++i) {
    r.set_i16("OpaqueEntryMode_i", rec::unheated_space::kGrossLessGlazed, i);
    r.set_i16("OpaqueEntryMode_e", rec::unheated_space::kGrossLessGlazed, i);
    r.set_f32("GlazedCount_i", 1.0f, i);
    r.set_f32("GlazedCount_e", 1.0f, i);
    r.set_f32("OpaqueAbsorptance_e", 0.6f, i);
    r.set_f32("OpaqueShadeOverhang_e", 1.0f, i);
    r.set_f32("OpaqueShadeFins_e", 1.0f, i);
    r.set_f32("OpaqueShadeHorizon_e", options.ImplicitShadingWalls ? 0.75f : 1.0f, i);
    r.set_f32("OpaqueEmissivity_e", 0.9f, i);
    r.set_f32("GlazedCorrection_e", 0.7f, i);
    r.set_f32("GlazedShadeOverhang_e", 1.0f, i);
    r.set_f32("GlazedShadeFins_e", 1.0f, i);
    r.set_f32("GlazedShadeHorizon_e", options.ImplicitShading ? 0.75f : 1.0f, i);
    r.set_f32("GlazedEmissivity_e", 0.9f, i);
  }
  return r;
}

// Method 0 is judged by its single type, area and U; other methods by the counted entries of both
// sides. With stored false, a zero area or U is still shown as a number, while a stored record
// shows dashes.
OverviewRow OverviewOf(const UnheatedSpaceRecord& r, char separator, bool stored) {
  OverviewRow row;
  const int method = r.i16("CalcMethod");
  // The flag is a float and is rounded first, so a stray 0.2 still means not included.
  row.included = std::nearbyint(r.f32("SpaceInUse")) != 0;
  bool complete = true;
  if (method == 0) {
    std::string name = Trimmed(r.text("ApproxTypeName"));
    // Tested before the kind marker is cut off, so completeness depends on the name as stored.
    complete = !name.empty() && r.f32("ApproxA") > 0 && r.f32("ApproxU") > 0;
    // A window or curtain-wall type's kind marker is its first two characters (the sign and a blank).
    if (name.starts_with("¨") || name.starts_with("°")) name = Trimmed(platform::text::after_first_characters(name, 2));
    row.name = " " + name;
    row.method = common::str(18917);
    row.interior = row.exterior = "---";
    const float a = r.f32("ApproxA"), u = r.f32("ApproxU");
    row.area = a > 0 || !stored ? common::FormatNumberMask(a, "########0.00", separator) + " m2" : "---";
    row.u = u > 0 || !stored ? common::FormatNumberMask(u, "########0.000", separator) : "---";
    const auto boundary = rec::unheated_space::decode_approx_factor_b(r.f32("ApproxFactorB"));
    row.b = boundary.constant_temperature ? "---" : common::FormatNumberMask(boundary.value, "########0.00", separator);
  } else {
    const Side in = CountSide(r, "_i"), ex = CountSide(r, "_e");
    // Both sides need at least one counted entry and no unnamed entry in use. A missing
    // orientation counts against the form only for a stored record with method 1.
    complete = !in.unnamedInUse && !ex.unnamedInUse && (in.counted.opaque + in.counted.glazed) > 0 &&
               (ex.counted.opaque + ex.counted.glazed) > 0 && !(stored && method == 1 && ex.orientationMissing);
    row.name = " " + Trimmed(r.text("SpaceName"));
    row.method = common::str(18918);
    row.interior = CountsText(in.counted);
    row.exterior = CountsText(ex.counted);
    row.area = row.u = row.b = "---";
    // A stored, incomplete record without counted exterior entries gets an icon of its own, which
    // the general incomplete icon below must not replace.
    if (stored && !complete && ex.counted.opaque + ex.counted.glazed == 0) {
      row.icon = "18";
    }
  }
  // The order sets the priority: a space left out gets icon 19 even if it is complete or already
  // has icon 18.
  if (!row.included) row.icon = "19";
  else if (complete) row.icon = "4";
  else if (row.icon.empty()) row.icon = "16";
  return row;
}

// Finds the tab by adding up equal widths in a single row; -1 means no tab. With tabs 1200 wide, x
// 2500 lies below the third sum, 3600, and gives index 2. An x of exactly 1200 already belongs to
// index 1.
int TabUnderPointer(vbf::Twips x, vbf::Twips y, vbf::Twips tabHeight, vbf::Twips tabMaxWidth, vbf::Twips width,
                    int tabsPerRow, int tabs) {
  if (y >= tabHeight || tabs <= 0) return -1;
  // A tab's width in whole twips: the maximum tab width, else the row's width shared by its tabs.
  const vbf::Twips w = std::round(tabMaxWidth) != 0 ? std::round(tabMaxWidth) : std::round(width / std::max(tabsPerRow, 1));
  if (w <= 0) return -1;
  vbf::Twips sum = 0;
  for (int i = 0; i < tabs; ++i) {
    sum += w;
    if (sum > x) return i;
  }
  return -1;
}

// Gives the display format for a header number when the user leaves it. Box 5 switches format with
// the constant-temperature choice exactly as showRecord does, so leaving the field and showing the
// record give the same text.
HeaderLeaving HeaderFieldLeaving(int index, bool constantTemperature) {
  switch (index) {
    case 0:
    case 2:
    case 3: return {"#####0.0##", true};
    case 1: return {"#####0.0##", false};
    case 4: return {"#####0.00#", false};
    case 5: return {constantTemperature ? "#####0.0" : "#####0.0##", false};
    case 7:
    case 8: return {"#########0", false};
    default: return {"#####0.00#", true};  // 6, 9, 10: the requirement values
  }
}

// Each entry holds a number followed by the lower and upper limit; no result means the box has no
// limits here, as for index 4. Box 5 accepts -100 to 100 as a temperature but 0.01 to 10 as a
// factor, so the caller must pass the current state of the choice.
std::optional<HeaderLimits> HeaderFieldLimits(int index, bool constantTemperature) {
  switch (index) {
    case 0: return HeaderLimits{1303, 0.1f, 100000};
    case 1: return HeaderLimits{1242, -1000000, 1000000};
    case 2: return HeaderLimits{915, 0, 100};
    case 3: return HeaderLimits{3033, 0.1f, 100000};
    case 5: return constantTemperature ? HeaderLimits{16082, -100, 100} : HeaderLimits{3035, 0.01f, 10};
    case 6:
    case 9:
    case 10: return HeaderLimits{8342, 0.01f, 5};
    case 7:
    case 8: return HeaderLimits{9890, -100000, 100000};
    default: return std::nullopt;
  }
}

// Looks the rule up by control name. The row kind matters because bridges share txtA and txtU with
// the other rows but may hold negative values. For txtU outside a bridge row there is no rule
// here, and the caller gets an empty result.
std::optional<LeavingFieldRule> LeavingRule(std::string_view control, bool bridgeRow) {
  if (control == "txtA") {
    if (bridgeRow) return LeavingFieldRule{0, std::nullopt, false, "#########0.000#"};  // lengths as typed
    return LeavingFieldRule{0, std::nullopt, true, "#########0.00##"};
  }
  // These are fractions, held between 0 and 1: an entry of 1.3 becomes 1.
  for (std::string_view factor : {"txtAlfa", "txtFglaz", "txtFh", "txtFo", "txtFf"})
    if (control == factor) return LeavingFieldRule{0, 1.0f, true, "#########0.00##"};
  for (std::string_view size : {"txtSirka_i", "txtSirka_e", "txtVyska_i", "txtVyska_e"})
    if (control == size) return LeavingFieldRule{0, std::nullopt, true, "#####0.00##"};
  if (control == "txtPocet_i" || control == "txtPocet_e") return LeavingFieldRule{0, std::nullopt, true, "#####0.0###"};
  for (std::string_view required : {"txtUN", "txtUrqNK", "txtUrcNK", "txtUrqPK", "txtUrcPK"})
    if (control == required) return LeavingFieldRule{0, std::nullopt, true, "#####0.00#"};
  // A ground reduction and a bridge's psi may be negative.
  if (control == "txtUred") return LeavingFieldRule{0, std::nullopt, false, "#########0.000"};
  if (control == "txtU" && bridgeRow) return LeavingFieldRule{0, std::nullopt, false, "###0.000#"};
  return std::nullopt;
}

// The lower test is negated because a comparison with NaN is false: with clampLower set, NaN
// becomes the lower limit, and without it NaN passes through. With limits 0 and 1, -0.2 gives 0.
float ApplyLeavingRule(const LeavingFieldRule& rule, float value) {
  if (rule.clampLower && !(value >= rule.lower)) value = rule.lower;  // NaN too
  if (rule.upper && value > *rule.upper) value = *rule.upper;
  return value;
}

// Returns nothing for the user's own requirement code or one the lookup does not know, so the
// caller can tell that from real values. The steps build on each other: lookup, curtain-wall
// UN,20, window type, and last the correction for theta.
std::optional<RequirementValues> RequirementsOfCode(const std::filesystem::path& taskBase, std::string_view code,
                                                   float theta, const std::optional<CurtainWallCells>& curtainWall,
                                                   std::optional<std::string_view> windowType) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  if (zoneinterfaces::IsOwnRequirementCode(trimmed)) return std::nullopt;
  double glazed = 0;
  float curtainUN20 = 0;
  if (curtainWall) {
    const CurtainWallCells& c = *curtainWall;
    const float area = c.areaTransparent + c.areaOpaque;
    // With 6 m2 transparent at 1.5 and 4 m2 opaque at 0.5, the glazed share is 0.6 and UN,20 is (9
    // + 2) / 10 = 1.1. Without an area the wall is taken as fully glazed, which avoids dividing by
    // 0.
    glazed = area > 0 ? c.areaTransparent / area : 1.0;
    curtainUN20 = area > 0 ? (c.areaTransparent * c.un20Transparent + c.areaOpaque * c.un20Opaque) / area
                           : c.un20Transparent;
  }
  common::RequiredU v;
  if (!common::GetRequiredU2011(trimmed, glazed, v)) return std::nullopt;
  if (curtainWall) v.un20 = curtainUN20;
  if (windowType) (void)common::ApplyWindowTypeRequirement(taskBase, *windowType, v);
  // Only un and urec are corrected for theta; un20 is returned as the earlier steps left it.
  common::CorrectRequiredU2011(theta, v.un, v.urec);
  return RequirementValues{v.un20, v.un, v.urec};
}

// Searches the layout table for the control's name together with its index and returns the row as
// g.base + k. The first match wins, and -1 means the control is in no item row.
int ItemOfControl(std::string_view control, int index) {
  for (const ItemGroup& g : ItemGroups())
    for (int k = 0; k < kItems; ++k)
      for (const ItemLine& line : g.lines)
        for (const ItemControl* c : {&line.first, &line.second})
          if (c->name == control && c->index(g.base, k) == index) return g.base + k;
  return -1;
}

// Row numbers are one above the index of the row's area field: txtU at 203 gives 204, and
// txtPocet_e at 4 gives 210 + 4 + 1 = 215. Controls in neither table give no number.
std::optional<int> FocusRowNumber(std::string_view control, int index) {
  // Controls one per row, carrying their row's control index.
  static constexpr std::string_view kRowIndexed[] = {"txtA",   "txtU",    "txtUN",   "txtFo",    "txtFf",
                                                     "txtFh",  "txtAlfa", "txtUred", "txtG",     "txtFglaz",
                                                     "txtVazba", "chkVrstva", "txtJmeno", "cmbOrient"};
  // Controls of one group, carrying the item's position 0..9: the offset of their row's area field.
  static constexpr std::pair<std::string_view, int> kPositioned[] = {
      {"txtSirka_i", 0},   {"txtVyska_i", 0},   {"WList_i", 0},    {"txtUrqNK", 0}, {"txtUrcNK", 0},
      {"cmbTypNK", 0},
      {"txtPocet_i", 30},  {"txtSirka_e", 200}, {"txtVyska_e", 200}, {"WList_e", 200}, {"txtPocet_e", 210},
      {"cmbTypZadaniPlochy_i", 0}, {"cmbTypZadaniPlochy_e", 200}};
  // The ranges leave gaps, such as 20 to 29, where a listed control does not belong to an item
  // row.
  const bool itemRow = (index >= 0 && index < 20) || (index >= 30 && index < 40) || (index >= 200 && index < 230);
  if (itemRow && std::find(std::begin(kRowIndexed), std::end(kRowIndexed), control) != std::end(kRowIndexed))
    return index + 1;
  for (const auto& [name, offset] : kPositioned)
    if (name == control && index >= 0 && index < kItems) return offset + index + 1;
  return std::nullopt;
}

}  // namespace pages::unheated
