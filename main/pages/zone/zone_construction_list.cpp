/*
 * Builds the list of a zone's constructions, with one text, nine cells, a colour and an area per
 * line, from up to five record files of the task. ReadZoneConstructions runs ListKind for one kind
 * of file after another; ListKind checks the format, reads the records and hands them to the
 * kind's own function, which turns them into lines through a LineMaker. The LineMakers write into
 * the same ConstructionList, so lines and total area grow across the kinds in reading order. A
 * failed check or read stops the chain, leaves the list marked as not complete and keeps the lines
 * gathered until then.
 */
#include "main/pages/zone/zone_construction_list.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/zone/number_pattern.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

namespace r = common::records;
using platform::text::trim_blanks;

constexpr vbf::Color kExcluded{0xC3C3C3};  // RGB(195, 195, 195)
// RGB(r, g, b) as the platform's colour value (red in the low byte).
constexpr vbf::Color Rgb(unsigned red, unsigned green, unsigned blue) { return vbf::Color{red | green << 8 | blue << 16}; }

// Fills a cell whose column has no meaning for the kind of construction, so that the line still
// carries its nine cells.
const std::string kNone = "---";

std::string Trimmed(const std::string& s) { return std::string(trim_blanks(s)); }

// "Wall" with the comment "north" gives "Wall : north"; a comment of blanks gives "Wall" alone,
// without the separator.
std::string LineText(const std::string& name, const std::string& comment) {
  const std::string c = Trimmed(comment);
  return c.empty() ? Trimmed(name) : Trimmed(name) + " : " + c;
}

std::string YesNo(bool yes) { return common::str(yes ? 15400 : 15448); }

// Halves go to the even neighbour, as the flags stored as reals are read.
long Nearest(float v) { return std::lrint(v); }

// Builds the lines of one kind.
class LineMaker {
 public:
  LineMaker(ConstructionList& list, vbf::Color colour, char separator)
      : list_(list), colour_(colour), separator_(separator) {}

  [[nodiscard]] std::string Area(double a) const { return Format(a, "######0.0") + " m2"; }
  [[nodiscard]] std::string U(double u) const { return Format(u, "######0.000") + " W/(m2K)"; }
  [[nodiscard]] std::string UN20(double u) const { return Format(u, "######0.00") + " W/(m2K)"; }
  [[nodiscard]] std::string Format(double v, std::string_view pattern) const {
    return FormatByPattern(v, pattern, separator_);
  }

  // The nine cells keep one order for all kinds: requirement type, environment, orientation, area,
  // U, required U, number of linked openings, shading by fixed obstacles, changed construction. A
  // new kind has to fill them in this order. An excluded line is still listed, but in grey and
  // without adding to the total.
  void Add(std::string text, std::array<std::string, 9> cells, float area, bool included) {
    ConstructionLine line{std::move(text), std::move(cells), included, included ? colour_ : kExcluded, area};
    if (included) list_.totalArea += area;
    list_.lines.push_back(std::move(line));
  }

 private:
  // A reference, so copies of a LineMaker still add to the one list; that list must outlive them.
  ConstructionList& list_;
  vbf::Color colour_;
  char separator_;
};

void OpeningLines(const std::vector<r::TransparentRecord>& records, LineMaker& m) {
  for (const auto& o : records) {
    // A lone record that is not included gives no line at all, while among two or more it is
    // listed as excluded. The other kinds apply the same rule to their records.
    if (records.size() < 2 && o.i16("IncludeInCalculation") != 1) continue;
    const float count = static_cast<float>(o.i16("WindowCount"));
    // The area covers all the windows of the record: width 1.5, height 1.2 and count 2 give 3.6,
    // shown with a decimal point as "3.6 m2   (2x 1.50x1.20 m)".
    const float area = o.f32("Width") * o.f32("Height") * count;
    const std::string dims = m.Format(area, "######0.0") + " m2   (" + m.Format(count, "###0") + "x " +
                             m.Format(o.f32("Width"), "#####0.00") + "x" + m.Format(o.f32("Height"), "#####0.00") +
                             " m)";
    m.Add(LineText(o.text("WindowTypeName"), o.text("Comment")),
          {RequirementTypeText(o.text("RequirementCode")), "EXT", SolarOrientationName(o.i16("Orientation")), dims,
           m.U(o.f32("UValue")), m.UN20(o.f32("RequiredU20")), kNone, YesNo(Nearest(o.f32("FixedObstacles")) == 1),
           YesNo(o.i16("ChangeKind") == 1)},
          area, o.i16("IncludeInCalculation") == 1);
  }
}

void OpaqueLines(const std::vector<r::OpaqueRecord>& records, LineMaker& m) {
  for (const auto& s : records) {
    if (records.size() < 2 && s.i16("IncludeInCalculation") != 1) continue;
    std::string linked = kNone;
    // With input method 0 the cell shows "---". Otherwise it counts those of the 100 slots that
    // hold a number of at least 1, so a surface without openings shows 0 there.
    if (s.i16("SurfaceInputMethod") != 0) {
      int n = 0;
      for (std::size_t k = 0; k < 100; ++k) n += s.f32("OpeningNumbers", k) >= 1 ? 1 : 0;
      linked = m.Format(n, "########0");
    }
    m.Add(LineText(s.text("TypeName"), s.text("Comment")),
          {RequirementTypeText(s.text("RequirementCode")), "EXT", SolarOrientationName(s.i16("Orientation")),
           m.Area(s.f32("NetSurface")), m.U(s.f32("UValue")), m.UN20(s.f32("RequiredUN20")), linked,
           YesNo(s.i16("ShadedByFixedObstacles") == 1), YesNo(s.i16("ChangeCategory") == 1)},
          s.f32("NetSurface"), s.i16("IncludeInCalculation") == 1);
  }
}

// U of the floor by the kind of floor of the detailed method.
double FloorU(const r::FloorRecord& p, bool walls_only) {
  // U is the reciprocal of the stored resistance plus fixed additions: a slab with 1.83 gives 1 /
  // (1.83 + 0.17) = 0.5. The additions also keep the divisor above zero when the stored resistance
  // is 0. Any type other than 0, 1 and 2 is computed as the unheated one.
  switch (p.i16("FloorType")) {
    case 0: return 1.0 / (static_cast<double>(p.f32("SlabFloorResistance")) + 0.17);
    case 1: return 1.0 / (static_cast<double>(p.f32("CrawlFloorResistance")) + 0.17 + 0.17);
    case 2:
      return walls_only ? 1.0 / (static_cast<double>(p.f32("HeatedBasementWallResistance")) + 0.13)
                        : 1.0 / (static_cast<double>(p.f32("HeatedBasementFloorResistance")) + 0.17);
    default: return 1.0 / (static_cast<double>(p.f32("UnheatedFloorResistance")) + 0.17 + 0.17);
  }
}

void GroundLines(const std::vector<r::FloorRecord>& records, LineMaker& m) {
  for (const auto& p : records) {
    const bool included = p.i16("Included") == 1;
    if (records.size() < 2 && !included) continue;
    const bool detailed = p.i16("CalcMethod") == 0;
    const bool basement = detailed && p.i16("FloorType") == 2;
    // Requires the detailed method and floor type 2, so a scope of 2 left in a record of another
    // type or method does not switch the line to the wall fields.
    const bool walls_only = basement && p.i16("BasementScope") == 2;
    const std::string name = walls_only ? p.text("WallCompositionName") : p.text("CompositionName");
    const std::string code = walls_only ? p.text("WallTypeCode") : p.text("TypeCode");
    const std::string environment = detailed && p.i16("FloorType") == 3 ? "SUT" : "ZEM";
    // The simple method takes area and U as stored in the record; the detailed one takes the wall
    // or floor area and has FloorU compute U.
    const float area = !detailed ? p.f32("ReducedArea") : walls_only ? p.f32("HeatedBasementWallArea") : p.f32("FloorArea");
    const double u = !detailed ? p.f32("ReducedU") : FloorU(p, walls_only);
    const float un20 = walls_only ? p.f32("WallUN20") : p.f32("UN20");
    const int16_t changed = walls_only ? p.i16("ChangedWall") : p.i16("ChangedConstruction");
    m.Add(LineText(name, p.text("Comment")),
          {RequirementTypeText(code), environment, kNone, m.Area(area), m.U(u), m.UN20(un20), kNone, kNone,
           YesNo(changed == 1)},
          area, included);
    // Scope 0 gives two lines for one record, the floor above and the walls here, and both areas
    // enter the total when the record is included. Scope 2 has already given its walls as the
    // single line above, so it must not come here again.
    if (basement && p.i16("BasementScope") == 0) {
      const float wall_area = p.f32("HeatedBasementWallArea");
      m.Add(LineText(p.text("WallCompositionName"), p.text("Comment")),
            {RequirementTypeText(p.text("WallTypeCode")), "ZEM", kNone, m.Area(wall_area), m.U(FloorU(p, true)),
             m.UN20(p.f32("WallUN20")), kNone, kNone, YesNo(p.i16("ChangedWall") == 1)},
            wall_area, included);
    }
  }
}

// A type name from the window or curtain-wall types carries a two-character prefix.
std::string WithoutTypePrefix(const std::string& name) {
  // The prefix length is taken in bytes, which can exceed its two characters, so the cut must use
  // the size of the matched prefix and not the number 2. At most one prefix is removed.
  for (std::string_view prefix : {std::string_view("¨ "), std::string_view("° ")})
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  return name;
}

void UnheatedLines(const std::vector<r::UnheatedSpaceRecord>& records, LineMaker& m) {
  for (const auto& z : records) {
    const bool space = Nearest(z.f32("SpaceInUse")) == 1;
    if (records.size() < 2 && !space) continue;
    // Method 0 describes the space by one approximate construction and gives one line; the glazed
    // and opaque slots of such a record are not read.
    if (z.i16("CalcMethod") == 0) {
      m.Add(LineText(WithoutTypePrefix(Trimmed(z.text("ApproxTypeName"))), z.text("Comment")),
            {RequirementTypeText(z.text("ApproxTypeCode")), "NEV", kNone, m.Area(z.f32("ApproxA")),
             m.U(z.f32("ApproxU")), m.UN20(z.f32("ApproxUN20")), kNone, kNone, YesNo(z.i16("ApproxChangeCode") == 1)},
            z.f32("ApproxA"), space);
      continue;
    }
    for (std::size_t i = 0; i < 10; ++i) {
      const std::string name = Trimmed(z.text("GlazedName_i", i));
      // Empty slots may lie between filled ones, so the loop goes on instead of ending at the
      // first blank name.
      if (name.empty()) continue;
      const float area = z.f32("GlazedCount_i", i) * z.f32("GlazedA_i", i);
      // A slot counts when both the space and the slot itself are in use; a space out of use
      // therefore turns all its lines grey, whatever the slots say.
      m.Add(LineText(WithoutTypePrefix(name), z.text("GlazedLabel_i", i)),
            {RequirementTypeText(z.text("GlazedTypeCode_i", i)), "NEV", kNone, m.Area(area), m.U(z.f32("GlazedU_i", i)),
             m.UN20(z.f32("GlazedUN20_i", i)), kNone, kNone, YesNo(z.i16("GlazedChangeCode_i", i) == 1)},
            area, space && z.i16("GlazedInUse_i", i) == 1);
    }
    for (std::size_t i = 0; i < 10; ++i) {
      const std::string name = Trimmed(z.text("OpaqueName_i", i));
      if (name.empty()) continue;
      int links = 0;
      // Here 0 is already a link and a negative value marks a free slot, unlike the opening
      // numbers of the opaque surfaces, which count from 1.
      for (std::size_t k = 0; k < 10; ++k) links += z.i16("OpaqueWindows_i", r::unheated_space::window_slot(i, k)) >= 0 ? 1 : 0;
      m.Add(LineText(name, z.text("OpaqueLabel_i", i)),
            {RequirementTypeText(z.text("OpaqueTypeCode_i", i)), "NEV", kNone, m.Area(z.f32("OpaqueA_i", i)),
             m.U(z.f32("OpaqueU_i", i)), m.UN20(z.f32("OpaqueUN20_i", i)), m.Format(links, "########0"), kNone,
             YesNo(z.i16("OpaqueChangeCode_i", i) == 1)},
            z.f32("OpaqueA_i", i), space && z.i16("OpaqueInUse_i", i) == 1);
    }
  }
}

void CurtainWallLines(const std::vector<r::CurtainWallRecord>& records, LineMaker& m) {
  for (const auto& c : records) {
    if (records.size() < 2 && c.i16("Included") != 1) continue;
    // The wall has separate requirements for its transparent and opaque parts, joined in one cell:
    // 1.5 and 0.3 show as "1.50 + 0.30 W/(m2K)".
    const std::string required = m.Format(c.f32("RequiredUN20Transparent"), "######0.00") + " + " +
                                 m.Format(c.f32("RequiredUN20Opaque"), "######0.00") + " W/(m2K)";
    m.Add(LineText(c.text("TypeName"), c.text("Comment")),
          {common::str(16762), "EXT", SolarOrientationName(c.i16("Orientation")), m.Area(c.f32("TotalArea")),
           m.U(c.f32("SectionU")), required, kNone, YesNo(c.i16("FixedObstacles") == 1),
           YesNo(c.i16("ChangedConstruction") == 1)},
          c.f32("TotalArea"), c.i16("Included") == 1);
  }
}

using FormatCheck = bool (*)(vbf::Host&, const std::string&, int16_t, int16_t);

// One kind: its check, its file, its lines. False when the list stops here.
template <class L, class Lines>
bool ListKind(vbf::Host& host, const std::string& base, int16_t zone, char letter, FormatCheck check, Lines lines,
              LineMaker maker) {
  // The check comes before the reading, which relies on the record layout L, and it also runs when
  // the zone has no file of this kind.
  if (!check(host, base, zone, zone)) {
    host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return false;
  }
  const std::string file = taskstore::ZoneFilePath(base, letter, zone);
  // A missing file means the zone has no constructions of this kind, so the list goes on with the
  // next one.
  if (!common::FileExists(file)) return true;
  const auto records = r::read_records<L>(file);
  if (!records) {
    host.beep();
    host.msgBox(common::str(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return false;
  }
  lines(*records, maker);
  return true;
}

}  // namespace

ConstructionList ReadZoneConstructions(vbf::Host& host, const std::string& task_base, int16_t zone, char separator) {
  using namespace taskstore;
  ConstructionList list;
  const auto maker = [&](vbf::Color c) { return LineMaker(list, c, separator); };
  // The && chain sets the order of the lines and ends at the first kind that returns false, so the
  // user gets one message at most from ListKind and the later files are not touched.
  list.complete =
      ListKind<r::TransparentRecordLayout>(host, task_base, zone, 'O', CheckOxxFormat, OpeningLines, maker(Rgb(0, 64, 128))) &&
      ListKind<r::OpaqueRecordLayout>(host, task_base, zone, 'S', CheckSxxFormat, OpaqueLines, maker(Rgb(115, 38, 38))) &&
      ListKind<r::FloorRecordLayout>(host, task_base, zone, 'P', CheckPxxFormat, GroundLines, maker(Rgb(68, 68, 34))) &&
      ListKind<r::UnheatedSpaceRecordLayout>(host, task_base, zone, 'Z', CheckZxxFormat, UnheatedLines, maker(Rgb(77, 0, 77))) &&
      ListKind<r::CurtainWallRecordLayout>(host, task_base, zone, 'C', CheckCxxFormat, CurtainWallLines,
                                           maker(Rgb(0, 102, 102)));
  return list;
}

std::string ConstructionAreaCaption(float total, char separator) {
  return common::str(18395) + " " + FormatByPattern(total, "#########0.0", separator) + " m2";
}

// Codes of all kinds come through here, so the tables for constructions, openings and curtain
// walls of both 2011 and 2022 are offered together.
std::string RequirementTypeText(const std::string& code) {
  using namespace common;
  return RequirementCodeText(code, {kConstructionCodeTexts2011, kOpeningCodeTexts2011, kCurtainWallCodeTexts2011,
                                    kConstructionCodeTexts2022, kOpeningCodeTexts2022, kCurtainWallCodeTexts2022});
}

}  // namespace pages::zone
