/*
 * Carries a set of shading inputs between a page's controls and the catalogue hooks. The page
 * supplies a map of pointers to its controls; reading and showing go through that map, and the
 * save and pick commands join them to the hooks. No state is kept here, so each pointer in the map
 * must be set and its control alive whenever the map is used.
 */
#include "main/ui/fixed_shading.h"

#include "common/number_text.h"
#include "common/string_table.h"

namespace pages {

FixedShadingInputs ReadFixedShading(const FixedShadingControls& c, char separator) {
  FixedShadingInputs in;
  // Only the value 1 counts as on; any other value of the box is read as 0.
  in.obstacles = c.obstacles->value() == 1 ? 1 : 0;
  in.detailed = c.detailed->value() == 1 ? 1 : 0;
  for (std::size_t i = 0; i < in.numbers.size(); ++i) in.numbers[i] = common::TextToNumber(c.numbers[i]->text(), separator);
  for (std::size_t i = 0; i < in.sectors.size(); ++i) in.sectors[i] = c.sectors[i]->value() == 1 ? 1 : 0;
  return in;
}

void ShowFixedShading(const FixedShadingControls& c, const FixedShadingInputs& in, char separator) {
  c.obstacles->setValue(in.obstacles == 1 ? 1 : 0);
  c.detailed->setValue(in.detailed == 1 ? 1 : 0);
  for (std::size_t i = 0; i < in.numbers.size(); ++i)
    c.numbers[i]->setText(common::PlainNumberText(in.numbers[i], separator));
  for (std::size_t i = 0; i < in.sectors.size(); ++i) c.sectors[i]->setValue(in.sectors[i] == 1 ? 1 : 0);
}

FixedShadingControls NumberedFixedShadingControls(vbf::CheckBox& obstacles, vbf::CheckBox& detailed,
                                                  const vbf::ControlArray<vbf::TextBox>& numbers,
                                                  const vbf::ControlArray<vbf::CheckBox>& sectors) {
  // Listed in the order of FixedShadingNumber, not by rising index: kOverhangProjection is
  // position 3 and takes field 23, kOverhangDistance at position 4 takes field 22.
  constexpr int kIndexes[kFixedShadingNumbers] = {9, 10, 11, 23, 22, 26, 25, 28, 29, 31, 32};
  FixedShadingControls c{&obstacles, &detailed, {}, {}};
  for (std::size_t i = 0; i < c.numbers.size(); ++i) c.numbers[i] = &numbers[kIndexes[i]];
  for (std::size_t i = 0; i < c.sectors.size(); ++i) c.sectors[i] = &sectors[static_cast<int>(i)];
  return c;
}

void PaintObstacleShape(vbf::Shape& part, bool active, vbf::Color fill) {
  part.fillStyle = 0;
  part.fillColor = active ? fill : vbf::Color{0x8000000Fu};
  part.borderColor = active ? vbf::Color{0x80000008u} : vbf::Color{0x80000010u};
  part.refresh();
}

void ShowFinWarningButtons(vbf::Control& left, vbf::Control& right, int orientation) {
  // An orientation outside these four, such as 2, hides both buttons.
  left.setVisible(orientation == 0 || orientation == 7);
  right.setVisible(orientation == 4 || orientation == 5);
}

void ShowFinWarning(vbf::Host& host) {
  host.msgBox(common::str(10006) + "\r\n" + common::str(10007), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
              common::str(10008));
}

void SaveFixedShadingOnScreen(const FixedShadingHooks& hooks, const FixedShadingControls& controls, char separator) {
  // Calling an empty std::function would throw, so the hook is tested first.
  if (hooks.save) hooks.save(ReadFixedShading(controls, separator));
}

void TakeFixedShadingSet(const FixedShadingHooks& hooks, const FixedShadingControls& controls, bool horizontal,
                         char separator) {
  if (!hooks.pick) return;
  // An empty result leaves the controls as they are.
  if (const auto set = hooks.pick(horizontal)) ShowFixedShading(controls, *set, separator);
}

}  // namespace pages
