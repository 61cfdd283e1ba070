// construction_u.h: the U-values of the construction catalogue's three kinds of record, as pure
// functions over the values the editor holds (single precision, as entered):
// - an opaque construction from its layers, surface resistances and correction;
// - a window's geometry from its outer size and frame width or share, its U-value for its own size
//   (with the slope term on the whole Uw) and for the standard size of its type;
// - a curtain wall's characteristic section by its components (the slope term on the glazing U only)
//   and the split of a section's U between its transparent and opaque parts.
// The window editor (frm_katalog_kci*) reads its fields into these structs and writes the results back.
#pragma once

#include <array>
#include <optional>

namespace constructions {

// --- opaque construction --------------------------------------------------------------------------

struct OpaqueLayer {
  bool present = false;  // the row holds a layer
  bool counts = true;    // the layer counts in U
  float d = 0, lambda = 0;
};

// 1 / (Rsi + sum d/lambda + Rse) + deltaU; a negative Rsi counts as 0.13, a negative Rse as 0.04; a
// layer adds only when present, counted and with d > 0 and lambda > 0; no resistance at all gives deltaU.
[[nodiscard]] float OpaqueU(const std::array<OpaqueLayer, 15>& layers, float rsi, float rse, float delta_u);

// --- window ---------------------------------------------------------------------------------------

// The standard size of a window type (optTyp 0..3; -1 none: 0 x 0).
struct Size {
  float width = 0, height = 0;
};
[[nodiscard]] Size StandardWindowSize(int type);

struct WindowFrameInput {
  float width = 0, height = 0;
  float frame = 0;            // mean frame width b [m], or the frame share [%] with `share`
  bool share = false;         // chkProcento
  bool standard = false;      // chkStand: the share holds for the standard size of `type`
  int type = 0;               // optTyp, -1 none
  int sashes = 1;             // optWIn + 1 (4 when none is set)
  int horizontal_members = 2; // k: 2 without glazing bars, 3..5 with 1..3 bars
  bool second_type = false;   // chkDruhaVypln
  bool second_is_panel = false;
  float second_area = 0;      // Ag2
};

// The areas and the perimeter as computed: a negative one is shown as "0" (the glazing area left when a
// second type is dropped is shown whatever its sign).
struct WindowGeometry {
  float glazing_area = 0, frame_area = 0, glazing_perimeter = 0;
  float mean_frame_width = 0;
  bool drop_second_type = false;  // the second glazing type does not fit: cleared, Ag2 emptied
  float fg = 0.7f;                // glazing correction factor
  bool fg_fallback = true;        // no usable ratio (no outer area, or it leaves 0..1): fg is 0.7
};

// Glazing area, frame area, glazing perimeter and the effective frame width of a real window.
[[nodiscard]] WindowGeometry ComputeWindowGeometry(const WindowFrameInput& in);

// The glazed share fg of a window of outer area `whole` (above 0) with frame area af; an opaque second
// panel of area ag2 is no glazing, and a share it leaves not above 0 counts as 0.3. nullopt when the
// share lies outside 0..1: the editor then shows 0.7.
[[nodiscard]] std::optional<float> GlazingCorrectionFactor(float whole, float af, bool second_is_panel, float ag2);

// k from the glazing bars: none 2, one 3, two 4, three (or no count chosen) 5.
[[nodiscard]] int HorizontalMembers(bool bars, int bar_list_index);

struct WindowComponents {
  float width = 0, height = 0;
  float ag = 0, ug = 0, ag2 = 0, ug2 = 0, af = 0, uf = 0, lg = 0, psi = 0, lg2 = 0, psi2 = 0;
  float slope = 90;
};

// Uw of the window as entered, plus 0.002 (90 - slope) with the slope held to 0..90; nullopt (the field
// left as it is) when the areas exceed W x H by more than 0.01 m2 or an area or length is negative.
[[nodiscard]] std::optional<float> WindowUForDimensions(const WindowComponents& c);

struct StandardWindowInput {
  int type = 0;                // optTyp, -1 none
  float frame = 0;             // txtNumber(2)
  bool share = false;
  float mean_frame_width = 0;  // the effective b the last geometry gave
  bool second_type = false, varying_psi = false;
  WindowComponents components;  // Ug, Ag, Ag2, Ug2, Uf, lg, psi, lg2, psi2 as entered
};

// Uws of the same window for the standard size of its type (no slope term), 0 without areas.
[[nodiscard]] float StandardSizeWindowU(const StandardWindowInput& in);

// --- curtain wall -----------------------------------------------------------------------------------

enum class Infill { Glazing = 0, Panel = 1, Window = 2 };

struct CurtainWallInput {
  int columns = 1;                  // 1..3 (mullions "2".."4")
  int rows_choice = 0;              // transoms list: 0 row 2; 1 rows 2, 3; 2 rows 1..3; -1 none
  std::array<float, 3> heights{};   // V1..V3
  std::array<float, 3> widths{};    // S1..S3
  std::array<Infill, 9> cells{};    // cmbTyp elements: column c, row r at 3(c-1)+(r-1)
  float bm = 0, bt = 0, bf = 0;
  float um = 0, ut = 0, uf = 0, ug = 0, up = 0;
  float psi_g = 0, psi_gf = 0, psi_f = 0, psi_p = 0;
  float slope = 90;
};

struct ColumnGeometry {
  float a_cw = 0, a_m = 0, a_t = 0, a_g = 0, a_p = 0, a_f = 0;
  float l_g = 0, l_gf = 0, l_f = 0, l_p = 0;
  float a_op = 0, a_ng = 0, a_mo = 0, a_to = 0;
};

// The areas and junction lengths of one column (1..3) of the section.
[[nodiscard]] ColumnGeometry CurtainWallColumn(const CurtainWallInput& in, int column);

struct CurtainWallResult {
  bool failed = false;  // no usable section: the result fields show zeros
  bool fault = false;   // the arithmetic overflowed: the result fields are left as they were
  float u = 0, transparent_area = 0, opaque_area = 0, fg = 0, width = 0;
  std::optional<float> opaque_u;  // only when both parts exist
  int split_choice = -1;          // cmbVolbaU item to select (0 transparent entered, 1 opaque), -1 none
};

[[nodiscard]] CurtainWallResult CurtainWallU(const CurtainWallInput& in);

// The part of a section's U that is not entered: Uo from Ut (choice 0) or Ut from Uo (choice 1), from
// U (At + Ao) = Ut At + Uo Ao. nullopt when the entered part is not positive.
[[nodiscard]] std::optional<float> SplitCurtainWallPart(float u, float at, float ao, float entered, int choice);

}  // namespace constructions
