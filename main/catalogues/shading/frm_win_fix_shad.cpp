/*
 * Shows one stored set at a time for editing and hands the set in use back to the caller. The
 * window gives its base, ShadingCatalogueWindow, the parts special to fixed shading: showInputs,
 * storeShown and mayUse. The two switches run ApplyObstacleMode, which decides whether the three
 * factors or the detailed dimensions can be edited. PickFixedShadingSet and SaveFixedShadingSet
 * open the catalogue anew on each call, and the hooks made from them share the name of the current
 * set.
 */
#include "main/catalogues/shading/frm_win_fix_shad.h"

#include <memory>

#include <vector>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/shading/form_layouts.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "main/ui/limits_marker.h"
#include "main/ui/number_pattern.h"
#include "main/shell/window_placement.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace shading {
namespace {

using common::str;
// Given to the base window and used again by PickFixedShadingSet to restore the position, so both
// must keep the same key.
constexpr std::string_view kPositionKey = "frmWinFixShad";
constexpr CatalogueWindowTexts kTexts{31431, 20192, 31430, 20185};
constexpr int kFactors = 3;  // boxes 0..2; the dimensions follow
}  // namespace

// Control arrays whose members sit in different frames are created without a container; the body
// then puts each member into its frame.
frmWinFixShad::frmWinFixShad(vbf::Runtime& rt, shell::ShellState& state, FixedShadingCatalogue catalogue)
    : ShadingCatalogueWindow(rt, state, "frmWinFixShad", std::string(kPositionKey), kTexts),
      chkPevnePrekazky(*this, "chkPevnePrekazky", &Frame15), chkStineni(*this, "chkStineni", &Frame15),
      Frame5(*this, "Frame5", &Frame15), Frame1(*this, "Frame1", &Frame15), Frame2(*this, "Frame2", &Frame15),
      Frame3(*this, "Frame3", &Frame15), Frame4(*this, "Frame4", &Frame15),
      Label2(*this, "Label2", {15, 16, 17}, &Frame5), txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      lblUnit(*this, "lblUnit", {3, 4, 5, 6, 7, 8, 9, 10}), lblSketch(*this, "lblSketch", {0, 1, 2, 3, 4}),
      lblExterior(*this, "lblExterior", {0, 1, 2, 3}), Shape4(*this, "Shape4", {0, 1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 15, 17}),
      Shape5(*this, "Shape5", {0}, &Frame1), Shape7(*this, "Shape7", {0, 1, 2, 3, 4, 5, 6, 7}, &Frame4),
      chkSeg(*this, "chkSeg", {0, 1, 2, 3, 4, 5, 6, 7}, &Frame4), chkHorizont(*this, "chkHorizont"),
      catalogue_(std::move(catalogue)) {
  // The box index is also the index in inputs.numbers, so box 3 ends up in column
  // Markyza_vylozeni. Boxes 0 to 2 share Frame5; after them each frame takes two.
  vbf::Frame* frameOf[11] = {&Frame5, &Frame5, &Frame5, &Frame1, &Frame1, &Frame2, &Frame2, &Frame3, &Frame3,
                             &Frame4, &Frame4};
  for (int i = 0; i < 11; ++i) {
    txtNumber[i].setContainer(frameOf[i]);
    cmdNumber[i].setContainer(frameOf[i]);
    if (i >= kFactors) lblUnit[i].setContainer(frameOf[i]);
  }
  vbf::Frame* sketches[5] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame4};
  for (int i = 0; i < 5; ++i) lblSketch[i].setContainer(sketches[i]);
  for (int i = 0; i < 4; ++i) lblExterior[i].setContainer(sketches[i]);
  const std::pair<int, vbf::Frame*> shapes[] = {{0, &Frame1}, {1, &Frame1}, {2, &Frame2}, {3, &Frame2}, {4, &Frame2},
                                                {6, &Frame3}, {7, &Frame3}, {8, &Frame3}, {11, &Frame4},
                                                {12, &Frame4}, {13, &Frame4}, {15, &Frame4}, {17, &Frame4}};
  for (const auto& [i, frame] : shapes) Shape4[i].setContainer(frame);
  vbf::applyLayout(*this, kWinFixShadLayout);
  setControlBox(false);  // closed through its buttons only
  // Never shown: it only carries the horizontal flag from PickFixedShadingSet to mayUse.
  chkHorizont.setVisible(false);
  tNotes.setMultiLine(true);
  setTexts();
  wireCatalogue();
  wireNumbers();
  wireEnter();
  // Only a switch turned off by the user takes the factors' shading away; turning one on keeps them.
  chkPevnePrekazky.Click += [this] {
    edited();
    // Filling the window can raise Click as well; without the loading() test, a stored set with
    // its switch off would have its factors overwritten with 1.
    ApplyObstacleMode(!loading() && chkPevnePrekazky.value() == 0);
  };
  chkStineni.Click += [this] {
    edited();
    ApplyObstacleMode(!loading() && chkStineni.value() == 0);
  };
  for (int i = 0; i < 8; ++i)
    chkSeg[i].Click += [this, i] {
      edited();
      pages::PaintObstacleShape(Shape7[i], chkSeg[i].value() == 1);
    };
}

void frmWinFixShad::setTexts() {
  setCaption(str(31420));
  Label23[0].setCaption(str(20221));
  Label23[1].setCaption(str(282));
  Label23[2].setCaption(str(31421));
  Frame15.setCaption(str(31422));
  chkPevnePrekazky.setCaption(str(16893));
  chkStineni.setCaption(str(9976));
  Frame5.setCaption(str(31423));
  const std::pair<vbf::Frame*, int> frames[] = {{&Frame1, 31424}, {&Frame2, 31425}, {&Frame3, 31426}, {&Frame4, 31427}};
  for (const auto& [frame, text] : frames) frame->setCaption(str(text));
  for (int i = 0; i < kFactors; ++i) Label2[15 + i].setCaption(str(1214 + i));
  for (int i : lblUnit.indexes()) lblUnit[i].setCaption("m");
  const int sketchTitles[5] = {16894, 16895, 16895, 16894, 16895};
  for (int i = 0; i < 5; ++i) lblSketch[i].setCaption(str(sketchTitles[i]));
  for (int i = 0; i < 4; ++i) {
    lblExterior[i].setCaption("e");
    lblExterior[i].setForeColor(vbf::Color{0x0000FFu});
  }
  for (int i = 0; i < 8; ++i) chkSeg[i].setCaption("");
  for (int i = 0; i < 11; ++i) {
    cmdNumber[i].setVisible(false);
    cmdNumber[i].setCaption("!");
  }
  cmdVymazat.setCaption(str(31428));
  cmdPouzit.setCaption(str(31429));
  cmdNavrat.setCaption(str(180));
}

// Typing only flags the box, removes its marker and repaints the sketch. Limits wait until the box
// is left, so a half-typed value is not corrected under the user's hands.
void frmWinFixShad::wireNumbers() {
  for (int i = 0; i < 11; ++i) {
    vbf::TextBox& box = txtNumber[i];
    catalogues::NumberFieldKeys(runtime().host(), box, [this] { return state().decimalSeparator(); });
    box.Change += [this, i] {
      if (!loading()) typed_[static_cast<std::size_t>(i)] = true;
      edited();
      pages::HideLimitsMarker({txtNumber[i], cmdNumber[i], 780, 645});
      paintSketch();
    };
    box.LostFocus += [this, i] { leaveNumber(i); };
    cmdNumber[i].Click += [this, i] {
      // The same limits as in leaveNumber; change both together, or the explanation will differ
      // from what is enforced.
      const float upper = i < kFactors ? 1.f : 50.f;
      pages::ExplainLimits(runtime().host(), {txtNumber[i], cmdNumber[i], 780, 645}, {0, upper, str(20181)},
                           state().decimalSeparator());
    };
  }
}

// Enter moves on through the set's fields in their order (the sectors from the left end of the sketch),
// passing over what the obstacle mode hides or disables.
void frmWinFixShad::wireEnter() {
  std::vector<vbf::Control*> order{&txtNazev, &chkPevnePrekazky, &chkStineni};
  for (int i = 0; i < 11; ++i) order.push_back(&txtNumber[i]);
  // The sectors run from 7 down to 0, which is left to right in the sketch.
  for (int i = 7; i >= 0; --i) order.push_back(&chkSeg[i]);
  order.push_back(&tNotes);
  for (int k = 0; k < static_cast<int>(order.size()); ++k)
    order[static_cast<std::size_t>(k)]->setTabIndex(k + 1);
  // Each handler keeps its own copy of the list, as the local one is gone when the events arrive.
  // The last control, tNotes, gets no handler, so Enter is left to the multi-line box.
  for (std::size_t k = 0; k + 1 < order.size(); ++k)
    order[k]->KeyDown += [order, k](int& code, int) {
      if (code != vbf::key::Return) return;
      // The key is used up here, even if no later control can take the focus.
      code = 0;
      // With a detailed set, Enter in chkStineni skips the hidden boxes 0 to 2 and lands in box 3.
      for (std::size_t next = k + 1; next < order.size(); ++next)
        if (order[next]->usable() && order[next]->setFocus()) return;
    };
}

// The value written with two decimals, marked when outside its limits, and a negative value or a
// factor above 1 put back within them (the dimensions keep a value above 50, marked).
void frmWinFixShad::leaveNumber(int i) {
  if (loading()) return;
  vbf::TextBox& box = txtNumber[i];
  const char sep = state().decimalSeparator();
  if (typed_[static_cast<std::size_t>(i)]) {  // a box only passed through keeps its text (and the set its state)
    typed_[static_cast<std::size_t>(i)] = false;
    const std::string text = pages::PatternText(common::TextToNumber(box.text(), sep), 2, 2, sep);
    // Done before the marking below, because the Change this raises hides the marker.
    if (text != box.text()) box.setText(text);
  }
  // Read again from the rewritten text, so the limits apply to the two decimals shown: 1,004
  // becomes 1,00 and passes as a factor.
  const float value = common::TextToNumber(box.text(), sep);
  const float upper = i < kFactors ? 1.f : 50.f;
  (void)pages::MarkWhenOutsideLimits(runtime().host(), {box, cmdNumber[i], 780, 645}, value, {0, upper, {}});
  // The correction follows the marking on purpose. A factor of 1,5 is marked, then replaced by
  // "1", and the resulting Change removes the marker; the other way round, the marker would stay
  // beside a valid value. A dimension of 60 is not replaced and keeps its marker.
  if (value < 0) box.setText("0");
  else if (i < kFactors && value > 1) box.setText("1");
}

// Brings the frames in line with the switches. Without obstacles, Frame5 is visible but disabled;
// with obstacles alone, its factors can be edited; with details too, the four dimension frames
// take its place. The argument is true only when the user has just turned a switch off, and only
// then are the factors reset.
void frmWinFixShad::ApplyObstacleMode(bool switched_off) {
  const bool obstacles = chkPevnePrekazky.value() == 1;
  // Details cannot stay on without obstacles. Clearing chkStineni raises its Click, whose handler
  // calls this method with both switches off, so the outer call has nothing left to do.
  if (!obstacles && chkStineni.value() != 0) {
    chkStineni.setValue(0);  // runs this step again, which does the rest
    return;
  }
  const bool detailed = obstacles && chkStineni.value() == 1;
  chkStineni.setEnabled(obstacles);
  for (vbf::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4}) {
    f->setVisible(detailed);
    f->setEnabled(detailed);
  }
  Frame5.setVisible(!detailed);
  Frame5.setEnabled(obstacles && !detailed);
  for (int i = 0; i < kFactors; ++i) {
    txtNumber[i].setEnabled(obstacles && !detailed);
    Label2[15 + i].setEnabled(obstacles && !detailed);
    // A disabled box can no longer be corrected, so its marker goes too.
    if (!obstacles) cmdNumber[i].setVisible(false);
  }
  if (!switched_off || detailed) return;
  // Switching the obstacles or their details off leaves no shading by the factors.
  for (int i = 0; i < kFactors; ++i)
    if (common::TextToNumber(txtNumber[i].text(), state().decimalSeparator()) != 1) txtNumber[i].setText("1");
}

// A wall is painted by its projection, box 6 or 7; the distances in boxes 4, 5 and 8 do not affect
// the sketch.
void frmWinFixShad::paintSketch() {
  const char sep = state().decimalSeparator();
  const auto positive = [&](int i) { return common::TextToNumber(txtNumber[i].text(), sep) > 0; };
  pages::PaintObstacleShape(Shape5[0], positive(3));
  for (int i : {3, 4}) pages::PaintObstacleShape(Shape4[i], positive(6));
  for (int i : {7, 8}) pages::PaintObstacleShape(Shape4[i], positive(7));
  // The surroundings need both dimensions: with 2,5 in box 9 and 0 in box 10 nothing of them is
  // painted as an obstacle.
  const bool buildings = positive(9) && positive(10);
  pages::PaintObstacleShape(Shape4[12], buildings);
  for (int i : {13, 15, 17}) pages::PaintObstacleShape(Shape4[i], buildings, pages::kObstacleTeal);
}

// Serves both directions, reading in OnScreen and filling in showInputs, which is why a const
// method hands out writable controls. The pointers are valid only as long as the window.
pages::FixedShadingControls frmWinFixShad::controls() const {
  pages::FixedShadingControls c{const_cast<vbf::CheckBox*>(&chkPevnePrekazky), const_cast<vbf::CheckBox*>(&chkStineni),
                                {}, {}};
  for (int i = 0; i < 11; ++i) c.numbers[static_cast<std::size_t>(i)] = &txtNumber[i];
  for (int i = 0; i < 8; ++i) c.sectors[static_cast<std::size_t>(i)] = &chkSeg[i];
  return c;
}

FixedShadingSet frmWinFixShad::OnScreen() const {
  return {StoredName(txtNazev.text()), tNotes.text(), pages::ReadFixedShading(controls(), state().decimalSeparator())};
}

// An empty name, or one the catalogue does not find, shows the default inputs, so nothing of the
// previous set remains on screen.
void frmWinFixShad::showInputs(std::string_view name) {
  const auto set = name.empty() ? std::nullopt : catalogue_.Find(name);
  pages::ShowFixedShading(controls(), set ? set->inputs : pages::FixedShadingInputs{}, state().decimalSeparator());
  for (int i = 0; i < 11; ++i) pages::HideLimitsMarker({txtNumber[i], cmdNumber[i], 780, 645});
  // Cleared after the boxes are filled, so that merely passing through them does not reformat
  // their text.
  typed_.fill(false);
  // False keeps the factors just loaded, even when the set has its switches off.
  ApplyObstacleMode(false);
  for (int i = 0; i < 8; ++i) pages::PaintObstacleShape(Shape7[i], chkSeg[i].value() == 1);
  paintSketch();
}

// The row is looked up under the old name while the set carries the new one, so this also renames.
// The name and comment passed in replace those on the screen.
CatalogueWrite frmWinFixShad::storeShown(std::string_view old_name, const std::string& name,
                                         const std::string& comment) {
  FixedShadingSet set = OnScreen();
  set.name = name;
  set.comment = comment;
  return catalogue_.Replace(old_name, set);
}

// Refuses only when all three boxes are ticked: a flat construction, obstacles and details. A set
// with factors alone is accepted for a flat construction too.
bool frmWinFixShad::mayUse() {
  if (chkHorizont.value() != 1 || chkPevnePrekazky.value() != 1 || chkStineni.value() != 1) return true;
  vbf::Host& host = runtime().host();
  host.beep();
  host.msgBox(str(20234) + "\r\n" + str(20235), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(20236));
  return false;
}

// The result is read from the controls after the modal show returns, so the window must still be
// loaded then and is unloaded last. Leaving without using a set gives nullopt, as does an absent
// catalogue.
std::optional<pages::FixedShadingInputs> PickFixedShadingSet(vbf::Runtime& rt, shell::ShellState& state,
                                                             bool horizontal, std::string* current) {
  FixedShadingCatalogue catalogue(state.userFolder);
  if (!catalogue.Exists()) return std::nullopt;
  frmWinFixShad window(rt, state, std::move(catalogue));
  // Has to come before load, so that the window opens on this set.
  if (current != nullptr) window.StartOn(*current);
  shell::RestoreFormPosition(window, kPositionKey, state.placement());
  window.load();
  window.chkHorizont.setValue(horizontal ? 1 : 0);
  window.show(true);
  std::optional<pages::FixedShadingInputs> chosen;
  if (window.loaded() && window.Used()) chosen = window.OnScreen().inputs;
  // The window keeps the set it shows for next time.
  if (current != nullptr) *current = window.loaded() ? window.ShownName() : std::string();
  if (window.loaded()) (void)window.unload();
  return chosen;
}

void SaveFixedShadingSet(vbf::Runtime& rt, shell::ShellState& state, const pages::FixedShadingInputs& inputs,
                         std::string* current) {
  FixedShadingCatalogue catalogue(state.userFolder);
  if (!catalogue.Exists()) return;
  const auto named = dialogs::AskShadingSetName(rt, state);
  if (!named) return;
  // A taken name gets "_kopie" until it is free. The result may have at most 250 characters: 244
  // typed plus 6 still fit, while 245 would make 251, and nothing is stored.
  const auto name =
      FreeShadingName([&catalogue](std::string_view n) { return catalogue.IsNameTaken(n); }, named->name);
  if (!name) return;
  if (catalogue.Add({*name, named->comment, inputs}) == CatalogueWrite::Refused) {
    rt.host().beep();
    rt.host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  // Reached only after a successful write, and holds the name as stored, with any "_kopie". A
  // cancelled or refused save leaves the previous place alone.
  if (current != nullptr) *current = *name;
}

pages::FixedShadingHooks FixedShadingCatalogueHooks(vbf::Runtime& rt, shell::ShellState& state) {
  // The set the catalogue window opens on: the one saved last, or the one it showed when last left.
  auto current = std::make_shared<std::string>();
  // Both hooks own the shared string, which lives as long as either of them, but they hold rt and
  // state by reference, so those must outlive the hooks. Saving "C markýza" makes the next pick
  // open on it; leaving the window on "B činitele" moves the place there.
  return {[&rt, &state, current](const pages::FixedShadingInputs& in) {
            SaveFixedShadingSet(rt, state, in, current.get());
          },
          [&rt, &state, current](bool horizontal) {
            return PickFixedShadingSet(rt, state, horizontal, current.get());
          }};
}

}  // namespace shading
