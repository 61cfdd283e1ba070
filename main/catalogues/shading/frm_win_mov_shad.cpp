/*
 * Runs the window in which a user looks through, edits and picks stored movable shading devices,
 * and gives the pages functions to open it and to save to its catalogue. Filling goes from the
 * catalogue through showInputs to the controls; storing goes back from OnScreen through
 * storeShown. Beside the controls, typed_ tells user-changed factors from stored ones, and two
 * texts keep stored wording that the controls cannot show. The pick and save functions share a
 * remembered device name, so a save decides where the window opens next.
 */
#include "main/catalogues/shading/frm_win_mov_shad.h"

#include <memory>

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/shading/form_layouts.h"
#include "main/catalogues/shading/frm_win_fix_shad.h"
#include "main/ui/field_keys.h"
#include "main/ui/limits_marker.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "main/ui/number_pattern.h"
#include "main/pages/windows/movable_shading_controls.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shading {
namespace {

using common::str;
using pages::windows::MovableShadingInputs;
constexpr std::string_view kPositionKey = "frmWinMovShad";
constexpr CatalogueWindowTexts kTexts{20186, 20192, 20184, 20185};
// The two widths must agree with the designed layout: 780 - 645 = 135, which is the width of a
// cmdNumber button, so a shortened box and its marker together fill the place of the full box.
constexpr vbf::Twips kNumberWidth = 780, kMarkedNumberWidth = 645;  // the marker takes the 135 twips freed

}  // namespace

// The base class is built before catalogue_, and the overrides table() and showInputs() are
// reached only once the base constructor has ended. Wiring that may need them therefore belongs in
// this body.
frmWinMovShad::frmWinMovShad(vbf::Runtime& rt, shell::ShellState& state, MovableShadingCatalogue catalogue)
    : ShadingCatalogueWindow(rt, state, "frmWinMovShad", std::string(kPositionKey), kTexts),
      chkPouzitaClona(*this, "chkPouzitaClona", &Frame15), chkDetStineni(*this, "chkDetStineni", &Frame15),
      chkZaluzie45(*this, "chkZaluzie45", &Frame15), Label16(*this, "Label16", {1, 16, 19, 20, 21}, &Frame15),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3}, &Frame15), Frame16(*this, "Frame16", &Frame15),
      optPoloha(*this, "optPoloha", {0, 1, 2}, &Frame16), cmbOvladani(*this, "cmbOvladani", &Frame15),
      Shape5(*this, "Shape5", &Frame15), cmdNumber(*this, "cmdNumber", {0, 1, 2, 3}, &Frame15),
      catalogue_(std::move(catalogue)) {
  vbf::applyLayout(*this, kWinMovShadLayout);
  // Made with the switches first, the blinds' switch came before the four values above it, and the
  // list's buttons before the whole device: Tab and Enter go down the device as it stands, from its
  // switch through the values, the position, the blinds and the control mode, the buttons last.
  pages::PlaceInTabOrder(*this, {&Outline1, &txtNazev, &tNotes, &chkPouzitaClona, &chkDetStineni, &txtNumber[0],
                                 &txtNumber[1], &optPoloha[0], &optPoloha[1], &optPoloha[2], &txtNumber[2],
                                 &txtNumber[3], &chkZaluzie45, &cmbOvladani, &cmdVymazat, &cmdPouzit, &cmdNavrat});
  setControlBox(false);  // closed through its buttons only
  // Replaces the height given by the layout with one computed for the screen's dpi, so it has to
  // come after applyLayout.
  Shape5.setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  Shape5.setVisible(false);
  setTexts();
  wireCatalogue();
  wireNumbers();
  for (vbf::CheckBox* check : {&chkPouzitaClona, &chkDetStineni, &chkZaluzie45})
    check->Click += [this] {
      edited();
      applyEnabling();
    };
  // Once the user picks a position, the stored text must go. Columns prefers an unrecognised
  // stored text to the chosen position, so a text left here would win over the user's choice.
  // Clicks during loading are the program's own and leave it alone.
  for (int i = 0; i < 3; ++i)
    optPoloha[i].Click += [this] {
      if (!loading()) positionText_.clear();
      edited();
    };
  cmbOvladani.Click += [this] {
    if (!loading()) controlText_.clear();
    edited();
  };
}

void frmWinMovShad::setTexts() {
  setCaption(str(20176));
  Label23[0].setCaption(str(20178));
  Label23[1].setCaption(str(282));
  Label23[2].setCaption(str(20191));
  Frame15.setCaption(str(20177));
  chkPouzitaClona.setCaption(str(19561));
  chkDetStineni.setCaption(str(19562));
  chkZaluzie45.setCaption(str(19577));
  // Pairs of Label16 index and text number. The indices have gaps, so they are spelled out instead
  // of counted.
  const std::pair<int, int> labels[] = {{20, 19564}, {1, 19563}, {16, 19575}, {19, 19576}, {21, 19565}};
  for (const auto& [i, text] : labels) Label16[i].setCaption(str(text));
  Frame16.setCaption(str(19571));
  // The position captions have consecutive text numbers: 19572, 19573 and 19574 for options 0 to
  // 2.
  for (int i = 0; i < 3; ++i) optPoloha[i].setCaption(str(19572 + i));
  cmbOvladani.setStyle(vbf::ComboStyle::DropDownList);
  for (int id : pages::windows::kControlModeTexts) cmbOvladani.addItem(str(id));
  vbf::SetComboBoxListWidth(cmbOvladani, 1.6);  // the control modes are long texts
  cmdVymazat.setCaption(str(20179));
  cmdPouzit.setCaption(str(20180));
  cmdNavrat.setCaption(str(180));
}

void frmWinMovShad::wireNumbers() {
  for (int i = 0; i < 4; ++i) {
    vbf::TextBox& box = txtNumber[i];
    // The separator is handed over as a function, not as a character, so it can be read from the
    // state when it is needed.
    catalogues::NumberFieldKeys(runtime().host(), box, [this] { return state().decimalSeparator(); });
    // Editing removes the marker at once, since it judged the previous text. The new text is
    // judged in leaveNumber when the box loses focus.
    box.Change += [this, i] {
      if (!loading()) typed_[static_cast<std::size_t>(i)] = true;
      edited();
      pages::HideLimitsMarker({txtNumber[i], cmdNumber[i], kNumberWidth, kMarkedNumberWidth});
    };
    box.LostFocus += [this, i] { leaveNumber(i); };
    cmdNumber[i].setVisible(false);
    cmdNumber[i].setCaption("!");
    cmdNumber[i].Click += [this, i] {
      pages::ExplainLimits(runtime().host(), {txtNumber[i], cmdNumber[i], kNumberWidth, kMarkedNumberWidth},
                           {0, 1, str(20181)}, state().decimalSeparator());
    };
  }
}

// A typed factor is written with two decimals; one outside 0 to 1 is marked and stays as entered.
void frmWinMovShad::leaveNumber(int i) {
  // Only a factor the user changed is rewritten, so tabbing through a stored 0.456 does not
  // shorten it to two decimals. The limits are checked for both kinds, on the text as it stands
  // after rewriting: a typed 1.004 becomes 1.00 and passes, while a stored 1.004 left untouched is
  // marked.
  if (loading()) return;
  vbf::TextBox& box = txtNumber[i];
  const char sep = state().decimalSeparator();
  if (typed_[static_cast<std::size_t>(i)]) {
    typed_[static_cast<std::size_t>(i)] = false;
    const std::string text = pages::PatternText(common::TextToNumber(box.text(), sep), 2, 2, sep);
    // Set only when it differs, so a text already in the pattern, such as 0.50, causes no further
    // change.
    if (text != box.text()) box.setText(text);
  }
  (void)pages::MarkWhenOutsideLimits(runtime().host(), {box, cmdNumber[i], kNumberWidth, kMarkedNumberWidth},
                                     common::TextToNumber(box.text(), sep), {0, 1, {}});
}

// A factor that the device's choices take out of use loses its marker.
void frmWinMovShad::applyEnabling() {
  // The list gives the txtNumber index of each factor. ApplyMovableShadingEnabling,
  // ShowMovableShading and ReadMovableShading must get the same order, or a value would be read
  // from another factor's box.
  pages::windows::ApplyMovableShadingEnabling(*this, {0, 1, 2, 3});
  Shape5.setVisible(chkPouzitaClona.value() == 1);
  // This loop only takes markers away. A factor brought back into use is judged again in
  // leaveNumber, when the focus next leaves its box.
  for (int i = 0; i < 4; ++i)
    if (!txtNumber[i].enabled()) pages::HideLimitsMarker({txtNumber[i], cmdNumber[i], kNumberWidth, kMarkedNumberWidth});
}

MovableShadingDevice frmWinMovShad::OnScreen() const {
  // positionText and controlText stay empty here; storeShown adds them before writing.
  return {StoredName(txtNazev.text()), tNotes.text(),
          pages::windows::ReadMovableShading(*this, {0, 1, 2, 3}, state().decimalSeparator())};
}

void frmWinMovShad::showInputs(std::string_view name) {
  // An empty name, or one the catalogue does not find, shows the default inputs instead of leaving
  // the previous device's values on screen.
  const auto device = name.empty() ? std::nullopt : catalogue_.Find(name);
  pages::windows::ShowMovableShading(*this, {0, 1, 2, 3}, device ? device->inputs : MovableShadingInputs{},
                                     state().decimalSeparator(), pages::windows::ShadingNumberText::AsStored);
  for (int i = 0; i < 4; ++i) pages::HideLimitsMarker({txtNumber[i], cmdNumber[i], kNumberWidth, kMarkedNumberWidth});
  // The marks and the two texts are set after the controls are filled, so Change or Click events
  // raised by the filling cannot leave a box marked as typed or wipe a stored text.
  typed_.fill(false);
  positionText_ = device ? device->positionText : std::string();
  controlText_ = device ? device->controlText : std::string();
  applyEnabling();
}

CatalogueWrite frmWinMovShad::storeShown(std::string_view old_name, const std::string& name,
                                         const std::string& comment) {
  // The name and comment come from the caller and replace those read from the controls, while
  // old_name still finds the row. That is how a rename is stored.
  MovableShadingDevice d = OnScreen();
  d.name = name;
  d.comment = comment;
  d.positionText = positionText_;
  d.controlText = controlText_;
  return catalogue_.Replace(old_name, d);
}

std::optional<MovableShadingInputs> PickMovableShadingDevice(vbf::Runtime& rt, shell::ShellState& state,
                                                             std::string* current, bool even_without_catalogue) {
  MovableShadingCatalogue catalogue(state.userFolder);
  if (!catalogue.Exists() && !even_without_catalogue) return std::nullopt;
  frmWinMovShad window(rt, state, std::move(catalogue));
  // The starting device has to be set before show(true), which returns only when the user is done.
  if (current != nullptr) window.StartOn(*current);
  shell::RestoreFormPosition(window, kPositionKey, state.placement());
  window.show(true);
  std::optional<MovableShadingInputs> chosen;
  // The controls are read only while the window is loaded; a window already unloaded counts as no
  // choice.
  if (window.loaded() && window.Used()) {
    chosen = window.OnScreen().inputs;
    // A device stored without a position the window knows shows none chosen: the page keeps its own.
    if (!window.optPoloha[0].value() && !window.optPoloha[1].value() && !window.optPoloha[2].value())
      chosen->position = -1;
  }
  // The window keeps the device it shows for next time.
  if (current != nullptr) *current = window.loaded() ? window.ShownName() : std::string();
  // Unloading comes last, because the inputs and the shown name are both taken from the window
  // above.
  if (window.loaded()) (void)window.unload();
  return chosen;
}

void SaveMovableShadingDevice(vbf::Runtime& rt, shell::ShellState& state, const MovableShadingInputs& inputs,
                              std::string* current, bool even_without_catalogue) {
  MovableShadingCatalogue catalogue(state.userFolder);
  if (!catalogue.Exists() && !even_without_catalogue) return;
  // Leaving the name dialog without an answer, or getting no free name, ends here with nothing
  // written. `current` changes only after a successful write, so a refused one keeps the earlier
  // starting device.
  const auto named = dialogs::AskShadingDeviceName(rt, state);
  if (!named) return;
  const auto name = FreeDeviceName(catalogue, named->name);
  if (!name) return;
  if (catalogue.Add({*name, named->comment, inputs}) == CatalogueWrite::Refused) {
    rt.host().beep();
    rt.host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  if (current != nullptr) *current = *name;
}

pages::windows::ShadingCatalogueHooks PageShadingCatalogues(vbf::Runtime& rt, shell::ShellState& state) {
  // The device the catalogue window opens on: the one saved last, or the one it showed when last left.
  auto current = std::make_shared<std::string>();
  // The four movable-shading functions hold the same shared name, which lives as long as one of
  // them does. `rt` and `state` are held by reference and must outlive the hooks. The last two
  // differ from the first two only in going on without a catalogue file.
  return {[&rt, &state, current](const MovableShadingInputs& in) { SaveMovableShadingDevice(rt, state, in, current.get()); },
          [&rt, &state, current] { return PickMovableShadingDevice(rt, state, current.get()); },
          FixedShadingCatalogueHooks(rt, state),
          [&rt, &state, current] { return PickMovableShadingDevice(rt, state, current.get(), true); },
          [&rt, &state, current](const MovableShadingInputs& in) {
            SaveMovableShadingDevice(rt, state, in, current.get(), true);
          }};
}

}  // namespace shading
