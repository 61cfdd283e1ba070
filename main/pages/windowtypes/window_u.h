// window_u.h: the thermal transmittance of a window or door type by EN ISO 10077-1 or from the value
// the maker declares for the standard size, with the layout model of the frame (2n side profiles of the
// full height, k + 2 rows across the clear width, all of one width b). The page computes from its
// fields and the recalculation of stored types from the record through the same functions, so a type
// gets the same Uw either way.
#pragma once

#include <optional>

#include "common/records/window_type_record.h"

namespace windowtypes {

// n sashes side by side (1..4) and k horizontal glazing bars (0..3).
struct WindowLayout {
  int sashes = 1;
  int bars = 0;
};

struct FrameGeometry {
  double af = 0;  // frame area [m2]
  double ag = 0;  // glazing area w h - af [m2]
  double lg = 0;  // visible glazing perimeter [m]
};

// The areas and the perimeter of a w x h window with frame width b.
[[nodiscard]] FrameGeometry LayoutGeometry(double w, double h, double b, WindowLayout layout);

// The frame width that gives frame area `af`: the smaller root of the layout model, as an absolute
// value; the vertex width when the area is larger than the layout allows.
[[nodiscard]] double FrameWidthFromArea(double w, double h, double af, WindowLayout layout);

// Standard size of element type 0..3 [m]; 0 x 0 for any other (no element type chosen).
struct StandardSize {
  double w = 0, h = 0;
};
[[nodiscard]] StandardSize StandardSizeOf(int kind);

// The arrangement the standard element is drawn with: two sashes for the lift-and-slide door, one bar
// with a second glazing, else a plain single sash.
[[nodiscard]] WindowLayout StandardLayout(int kind, bool secondGlazing);

// The frame share in % as the calculation counts it: limited to 0..100.
[[nodiscard]] double LimitedFrameShare(double percent);

// What the window's own geometry needs: its size and layout and the frame datum.
struct FrameInputs {
  double w = 0, h = 0;
  double datum = 0;             // frame width [m], or frame share [%] when `percent`
  bool percent = false;
  bool shareOfStandard = false;  // the share applies to the standard size of `standardKind`
  int standardKind = 0;
  bool secondGlazing = false;
  WindowLayout layout;
};

// The frame width of the window itself: a width entered directly is limited by the window's width and
// height (never negative); one derived from a share is not.
[[nodiscard]] double WindowFrameWidth(const FrameInputs& in);

// Every input of Uw and of the standard-size U, as the page's fields or a record hold them.
struct WindowUInputs {
  int method = 0;          // 0 EN ISO 10077-1, 1 from the declared value; other: none
  int standardKind = 0;    // 0..3, other: none chosen
  double w = 0, h = 0, slope = 90;
  double ag = 0, ug = 0, af = 0, uf = 0, lg = 0, psi = 0;
  bool second = false;     // Ag2, Ug2 count
  double ag2 = 0, ug2 = 0;
  bool variablePsi = false;  // lg2, Psi,g2 count
  double lg2 = 0, psi2 = 0;
  double convAg = 0, convUg = 0, declaredU = 0;
  // The standard element's frame: the datum of the type and the current frame width [m] (0: none yet).
  bool percent = false;
  double frameDatum = 0;
  double frameWidth = 0;
};

struct WindowUResult {
  std::optional<float> uw;                // nullopt: inconsistent inputs, nothing is written
  std::optional<bool> smallGlazingShare;  // declared method with a positive area: share below 0.69
  bool overflow = false;                  // an intermediate value beyond single precision
};

// Uw with the inclination term 0.002 (90 - slope), slope limited to 0..90.
[[nodiscard]] WindowUResult WindowU(const WindowUInputs& in);

// The standard element's glazing area, frame area and perimeter.
[[nodiscard]] FrameGeometry StandardGeometry(const WindowUInputs& in);

// U at the standard size of the element type, without inclination term; nullopt on overflow.
[[nodiscard]] std::optional<float> StandardSizeU(const WindowUInputs& in);

// The inputs a stored type holds (its frame width is stored in mm).
[[nodiscard]] WindowUInputs WindowUInputsOf(const common::records::WindowTypeRecord& r);

// Recalculation of a stored type: Uw, rounded to two decimals, unless the inputs are inconsistent or
// a declared-value type glazes less than 0.69 of its area (the record then keeps its Uw); returns
// whether Uw was stored.
bool RecalculateRecordWindowU(common::records::WindowTypeRecord& r);
// The standard-size U of a stored type, rounded to two decimals.
void RecalculateRecordStandardSizeU(common::records::WindowTypeRecord& r);

}  // namespace windowtypes
