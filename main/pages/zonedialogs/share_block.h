// share_block.h: the share block every source dialog of the zone carries: up to three share fields
// (txtNumb(0..2), field 0 derived from the others), a colour swatch per source (Shape3) and a pie of
// the shares (Picture1) in which the source being added or edited is dark. One set of rules for the
// heating, hot-water, cooling, humidification and dehumidification dialogs.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/color.h"
#include "platform/forms/control_array.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace vbf {
class Host;
}

namespace zonedialogs {

// The dark colour of source k (1..3) while it is the one being entered, the light one otherwise.
[[nodiscard]] platform::draw::Color SourceColour(int k, bool current);

// What the pie shows: sectors painted in order (a whole disc is 0..100), and the swatch colours.
struct SharePie {
  struct Sector {
    platform::draw::Color colour;
    double start = 0, end = 100;  // per cent along the circle
  };
  std::vector<Sector> sectors;                                  // empty: the chart stays empty
  std::array<std::optional<platform::draw::Color>, 3> swatches;  // none: the swatch keeps its colour
};

// The pie of the shares a, b, c (b and c count only when their rows are shown) with source `current`
// dark. Shares outside 0..100 or not adding up to 100 (within 0.001) draw nothing. A sector ends at 100
// at the most, so shares whose single-precision sum lies a little above 100 still show every source.
[[nodiscard]] SharePie ComputeSharePie(float a, float b, float c, bool secondShown, bool thirdShown, int current);

// Draws the pie into the chart box (disc of radius 400 about (500, 500) on a 1000-unit square) and
// paints the swatches first .. first + 2.
void PaintSharePie(const SharePie& pie, vbf::PictureBox& chart, vbf::ControlArray<vbf::Shape>& swatches, int first = 0);

// The first share following the others while the user types: with two rows field 1 gives
// 100 − s1, with three rows fields 1 and 2 give 100 − s1 − s2 (one to `maxDecimals` decimals); none in
// every other case.
[[nodiscard]] std::optional<std::string> ComplementedFirstShare(int rows, int field, float s1, float s2, char separator,
                                                                int maxDecimals = 1);

// After field 1 or 2 of three rows was left with the first share at 0 or below: the larger of the two
// keeps its value and the other takes the rest to 100 (a tie lowers the first of them).
[[nodiscard]] std::pair<float, float> TrimmedSecondAndThird(float s1, float s2);

// The OK test of `rows` shares (none with fewer than two): each in 0..100, the sum 100 within 0.001.
[[nodiscard]] bool SharesAreValid(const std::array<float, 3>& shares, int rows);

// The share rows a dialog has after the caller's set-up: adding counts the new source too.
[[nodiscard]] int ShareRows(int presentCount, bool adding);

// The behaviour of the share fields of one dialog.
struct ShareBlock {
  vbf::ControlArray<vbf::TextBox>& fields;     // txtNumb: 0..2 the shares (more members may follow)
  vbf::ControlArray<vbf::Shape>& swatches;     // Shape3(0..2)
  vbf::PictureBox& chart;                      // Picture1
  std::function<int()> rows;                   // share rows in use
  std::function<int()> current;                // the source being entered (1..3)
  std::function<bool()> complements;           // the first share follows the others now
  char separator = ',';
  int first = 0;                               // fields first .. first + 2 (and their swatches)
  int maxDecimals = 1;                         // of the texts the block writes

  void Draw() const;
  // Wires the shares' Change (complement, redraw) and LostFocus (clamp to 0..100, "###0.0", trim of
  // three rows) and the number-field keys of every member of `members`.
  void Wire(vbf::Host& host, std::initializer_list<int> members, const std::function<void(int)>& afterChange = {},
            const std::function<bool(int)>& clamps = {});
};

}  // namespace zonedialogs
