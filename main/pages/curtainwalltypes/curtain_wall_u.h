// curtain_wall_u.h: the thermal transmittance of a curtain-wall type's characteristic section by the
// component method (EN ISO 12631): the areas and joint lengths of its columns from the field kinds,
// the section U with its transparent and opaque parts, and the split of an entered section U onto the
// two parts. The page computes from its fields through these functions.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace curtainwalltypes {

// The kind of one field of the section grid.
enum class FieldKind { Glazing = 0, Panel = 1, Window = 2 };

// The grid: rows top to bottom, columns left to right; field k lies in column k / 3, row k % 3.
struct SectionGrid {
  int mullionIndex = 0;  // 0..2: 2, 3 or 4 mullions (1..3 columns)
  int transomIndex = 1;  // 0..2: 2, 3 or 4 transoms; other: no rows
  std::array<double, 3> rowHeight{};
  std::array<double, 3> columnWidth{};
  std::array<int, 9> kind{};  // FieldKind positions
  double mullionWidth = 0, transomWidth = 0, frameWidth = 0;
};

// The fourteen quantities of one column (or, summed, of the section).
struct SectionAreas {
  double acw = 0, am = 0, at = 0, ag = 0, ap = 0, af = 0;
  double lGT = 0, lGF = 0, lFT = 0, lPT = 0;
  double aOpaque = 0, aFrameTransparent = 0, amOpaque = 0, atOpaque = 0;
  SectionAreas& operator+=(const SectionAreas& o);
};

// The active rows of a transom count, top to bottom.
[[nodiscard]] std::vector<int> ActiveRows(int transomIndex);
// The number of columns in use.
[[nodiscard]] int ActiveColumns(int mullionIndex);

[[nodiscard]] SectionAreas ColumnAreas(const SectionGrid& grid, int column);

struct ComponentValues {
  double um = 0, ut = 0, uf = 0, ug = 0, up = 0;
  double psiGT = 0, psiGF = 0, psiFT = 0, psiPT = 0;
  double tilt = 90;
};

// What the component method gives the page; `valid` false: an incomplete section, every result 0.
struct SectionU {
  bool valid = false;
  bool overflow = false;   // an intermediate value beyond single precision; nothing is written
  double ucw = 0;          // U of the section
  double atr = 0, aop = 0;  // transparent and opaque area
  double fg = 0;           // glazing share of the transparent part
  std::optional<double> uop;  // U of the opaque part when both parts have area
  int option = 0;          // 0: U of the transparent part given, 1: of the opaque part
  double width = 0;        // section width
};
[[nodiscard]] SectionU ComputeSectionU(const SectionGrid& grid, const ComponentValues& values);

// The split of the section U onto its parts: with both areas and U positive the given part's U
// derives the other; otherwise the part with area takes the section U.
struct Distribution {
  double utr = 0, uop = 0;
  bool copiesSectionU = false;  // the part with area takes the section U's text as it stands
  bool derivedNotPositive = false;  // shown on red
};
[[nodiscard]] Distribution DistributeSectionU(double ucw, double atr, double aop, int option, double given);

}  // namespace curtainwalltypes
