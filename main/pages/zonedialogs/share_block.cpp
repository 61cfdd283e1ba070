/*
 * Keeps up to three percentage shares adding up to 100 and draws them as a pie with colour
 * swatches. Typing in a share row can rewrite the first share, then runs the caller's callback and
 * redraws; leaving a field clamps and reformats it and may trim the second and third shares. The
 * pie is computed as plain data first and painted separately, so the arithmetic needs no controls.
 */
#include "main/pages/zonedialogs/share_block.h"

#include <cmath>

#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/ui/number_pattern.h"

namespace zonedialogs {

using platform::draw::Color;
using platform::draw::rgb;

// Source numbers start at 1; those below 1 take the first colour and those above 3 the third.
Color SourceColour(int k, bool current) {
  static const Color dark[] = {rgb(51, 102, 153), rgb(45, 134, 45), rgb(153, 51, 102)};
  static const Color light[] = {rgb(235, 242, 249), rgb(236, 249, 236), rgb(249, 236, 242)};
  const int i = k < 1 ? 0 : k > 3 ? 2 : k - 1;
  return current ? dark[i] : light[i];
}

namespace {

// Written as a negated range test so that NaN also counts as outside.
bool OutsidePercent(float v) { return !(v >= 0.0f && v <= 100.0f); }

// One later source: a sector from `from` to the end of its share, the whole disc at 100, only its swatch at 0.
void AddLaterSource(SharePie& pie, int k, bool current, float share, double from, double to) {
  const Color colour = SourceColour(k, current);
  // The sum may exceed 100 by the tolerance, hence the cap on the end.
  if (share > 0 && share < 100) pie.sectors.push_back({colour, from, std::min(to, 100.0)});
  else if (share == 100) pie.sectors.push_back({colour, 0, 100});
  pie.swatches[static_cast<std::size_t>(k - 1)] = colour;
}

}  // namespace

// Hidden rows count as 0 whatever their fields hold. Shares out of range or not adding up to 100
// give an empty pie.
SharePie ComputeSharePie(float a, float b, float c, bool secondShown, bool thirdShown, int current) {
  SharePie pie;
  if (!secondShown) b = 0;
  if (!thirdShown) c = 0;
  const int m = 1 + (secondShown ? 1 : 0) + (thirdShown ? 1 : 0);
  if (OutsidePercent(a) || OutsidePercent(b) || OutsidePercent(c)) return pie;
  if (static_cast<float>(std::fabs(b + a + c - 100.0f)) > 0.001f) return pie;
  if (m == 1) {
    pie.sectors.push_back({SourceColour(1, true), 0, 100});
    pie.swatches[0] = pie.sectors.back().colour;
    return pie;
  }
  const Color first = SourceColour(1, current == 1);
  // The first source fills the whole disc and later sectors cover it, so its share is what stays
  // visible. With 50, 30 and 20 the second covers 50 to 80 and the third 80 to 100.
  pie.sectors.push_back({first, 0, 100});
  pie.swatches[0] = first;
  AddLaterSource(pie, 2, current == 2, b, static_cast<double>(a), static_cast<double>(a) + b);
  if (b == 100 && m == 2) return pie;
  if (m == 3) AddLaterSource(pie, 3, current == 3, c, static_cast<double>(a) + b, 100);
  return pie;
}

void PaintSharePie(const SharePie& pie, vbf::PictureBox& chart, vbf::ControlArray<vbf::Shape>& swatches, int first) {
  auto& canvas = chart.canvas();
  canvas.cls();
  canvas.scale(0, 0, 1000, 1000);
  canvas.setFillStyle(platform::draw::FillStyle::Solid);
  const Color black = rgb(0, 0, 0);
  constexpr double kTurn = 6.28318530718;
  for (const SharePie::Sector& s : pie.sectors) {
    canvas.setFillColor(s.colour);
    if (s.start <= 0 && s.end >= 100) canvas.circle(500, 500, 400, black);
    else canvas.sector(500, 500, 400, black, s.start * kTurn / 100, s.end * kTurn / 100);
  }
  chart.refresh();
  for (int k = 0; k < 3; ++k) {
    const auto& colour = pie.swatches[static_cast<std::size_t>(k)];
    // A source without a colour leaves its swatch as it was, so an empty pie clears the chart but
    // not the swatches.
    if (!colour || !swatches.exists(first + k)) continue;
    swatches[first + k].fillColor = vbf::Color{colour->v};
    swatches[first + k].fillStyle = 0;
    swatches[first + k].refresh();
  }
}

// Here s1 and s2 are the second and third shares, and `field` is the edited row counted from 0.
// Editing row 0 returns nothing, so the first share is not overwritten while being typed. With
// three rows, 30 and 20 give 50.
std::optional<std::string> ComplementedFirstShare(int rows, int field, float s1, float s2, char separator,
                                                  int maxDecimals) {
  if (rows == 2 && field == 1) return pages::PatternText(100.0f - s1, 1, maxDecimals, separator);
  if (rows == 3 && (field == 1 || field == 2)) return pages::PatternText(100.0f - s1 - s2, 1, maxDecimals, separator);
  return std::nullopt;
}

// The larger share is kept and the other gets the rest: 70 and 50 become 70 and 30. On a tie the
// third is kept, so 60 and 60 become 40 and 60.
std::pair<float, float> TrimmedSecondAndThird(float s1, float s2) {
  if (s1 > s2) return {s1, 100.0f - s1};
  return {100.0f - s2, s2};
}

// Fewer than two rows pass unchecked. Three shares of 33.3 add up to 99.9 and fail; 33.3, 33.3 and
// 33.4 pass.
bool SharesAreValid(const std::array<float, 3>& shares, int rows) {
  if (rows < 2) return true;
  double sum = 0;
  for (int i = 0; i < rows && i < 3; ++i) {
    const float v = shares[static_cast<std::size_t>(i)];
    if (OutsidePercent(v)) return false;
    sum += v;
  }
  return std::fabs(sum - 100.0) <= 0.001;
}

int ShareRows(int presentCount, bool adding) { return adding ? presentCount + 1 : presentCount; }

void ShareBlock::Draw() const {
  auto value = [&](int i) { return common::TextToNumber(fields[first + i].text(), separator); };
  PaintSharePie(ComputeSharePie(value(0), value(1), value(2), fields[first + 1].visible(), fields[first + 2].visible(),
                                current()),
                chart, swatches, first);
}

// `members` are indexes into the field array and may lie outside the three share rows; such fields
// get formatting and the callback, but no complement or redraw. The handlers capture `this`, so
// the block must stay at its address while they can run.
void ShareBlock::Wire(vbf::Host& host, std::initializer_list<int> members, const std::function<void(int)>& afterChange,
                      const std::function<bool(int)>& clamps) {
  for (int i : members) {
    vbf::TextBox& box = fields[i];
    const int row = i - first;  // 0..2 the share rows of this block
    calculators::WireNumberField(host, box, separator, {});
    box.Change += [this, i, row, afterChange] {
      auto value = [&](int r) { return common::TextToNumber(fields[first + r].text(), separator); };
      // Runs before the callback and the redraw, so both see the completed first share.
      if (row >= 0 && row <= 2 && complements())
        if (auto lead = ComplementedFirstShare(rows(), row, value(1), value(2), separator, maxDecimals))
          fields[first].setText(*lead);
      if (afterChange) afterChange(i);
      if (row >= 0 && row <= 2) Draw();
    };
    box.LostFocus += [this, i, row, clamps] {
      float v = common::TextToNumber(fields[i].text(), separator);
      // Without a `clamps` function every member is limited to 0 to 100, and NaN becomes 0.
      if (!clamps || clamps(i)) v = std::isnan(v) || v < 0 ? 0.0f : v > 100 ? 100.0f : v;
      fields[i].setText(pages::PatternText(v, 1, maxDecimals, separator));
      auto value = [&](int r) { return common::TextToNumber(fields[first + r].text(), separator); };
      // A first share of 0 or less means the other two use up the whole 100. Both new values are
      // computed before either is written, since setting a text can run the change handler.
      if ((row == 1 || row == 2) && fields[first + 2].visible() && value(0) <= 0) {
        const auto [s1, s2] = TrimmedSecondAndThird(value(1), value(2));
        fields[first + 1].setText(pages::PatternText(s1, 1, maxDecimals, separator));
        fields[first + 2].setText(pages::PatternText(s2, 1, maxDecimals, separator));
      }
    };
  }
}

}  // namespace zonedialogs
