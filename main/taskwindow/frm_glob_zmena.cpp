/*
 * Builds and runs the dialog that puts one set of movable shading inputs into many openings of a
 * task at once. The constructor places the controls, fills their texts and lists, and only then
 * attaches the handlers and shows default inputs. RunChange reads Scope and Inputs from the
 * controls, passes them to ChangeMovableShading and notes in changed_ whether any record was
 * rewritten. OpenGlobalShadingChange shows the dialog modally and afterwards uses that flag to
 * decide whether the task's calculated outputs must go. Number texts are written and read with the
 * shell state's decimal separator.
 */
#include "main/taskwindow/frm_glob_zmena.h"

#include <algorithm>
#include <cstdlib>

#include "common/records/zone_file_name.h"
#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "common/placement/window_placement.h"
#include "main/ui/number_pattern.h"
#include "main/pages/windows/movable_shading_controls.h"
#include "main/shell/calculation_outputs.h"
#include "main/shell/window_placement.h"
#include "main/taskwindow/form_layouts.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/output_status.h"
#include "main/taskstore/record_length_checks.h"
#include "main/ui/limits_marker.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using common::str;
using pages::windows::MovableShadingInputs;
// One key serves both the saving on Unload and the restoring in OpenGlobalShadingChange; if the
// two differed, the saved position would not be found.
constexpr std::string_view kPositionKey = "frmGlobZmena";
// Both the list index of the tenth entry of cmbOrientace and the value Scope passes on, so it must
// change together with that list.
constexpr int kAnyOrientation = 9;
constexpr float kMostArea = 10000;  // m2 of one opening, beyond which its area is marked

}  // namespace

frmGlobZmena::frmGlobZmena(vbf::Runtime& rt, shell::ShellState& state, std::string task_base, int zone_count,
                           pages::windows::ShadingCatalogueHooks catalogue)
    : vbf::Form(rt, "frmGlobZmena"),
      Label1(*this, "Label1"), Frame15(*this, "Frame15"), Frame16(*this, "Frame16", &Frame15), Frame1(*this, "Frame1"),
      Frame2(*this, "Frame2", &Frame1), chkPouzitaClona(*this, "chkPouzitaClona", &Frame15),
      chkDetStineni(*this, "chkDetStineni", &Frame15), chkZaluzie45(*this, "chkZaluzie45", &Frame15),
      Label16(*this, "Label16", {0, 1, 2, 3, 4, 5, 6, 16, 19, 20, 21}), txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5}),
      optPoloha(*this, "optPoloha", {0, 1, 2}, &Frame16), cmbOvladani(*this, "cmbOvladani", &Frame15),
      cmbOrientace(*this, "cmbOrientace", &Frame1), cmbZona(*this, "cmbZona", &Frame1),
      chkTyp(*this, "chkTyp", {0, 1}, &Frame2), cmdPouzitCloneni(*this, "cmdPouzitCloneni", &Frame15),
      cmdUlozitCloneni(*this, "cmdUlozitCloneni", &Frame15), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 3, 4, 5}), Shape5(*this, "Shape5", {0, 1, 2}), state_(state), taskBase_(std::move(task_base)), zoneCount_(zone_count), catalogue_(std::move(catalogue)) {
  dialogs::WireDialogFieldHelp(*this, &state_);  // F1 anywhere: the focused field's help
  // A control array is created without a container because its elements are split between the two
  // frames: Label16[1] belongs to Frame15, for example, and Label16[0] to Frame1.
  for (int i : {1, 16, 19, 20, 21}) Label16[i].setContainer(&Frame15);
  for (int i : {0, 1, 2, 3}) txtNumber[i].setContainer(&Frame15);
  for (int i : {0, 2, 3, 4, 5, 6}) Label16[i].setContainer(&Frame1);
  for (int i : {4, 5}) txtNumber[i].setContainer(&Frame1);
  for (int i : {0, 1, 2, 3}) cmdNumber[i].setContainer(&Frame15);
  for (int i : {4, 5}) cmdNumber[i].setContainer(&Frame1);
  Shape5[0].setContainer(&Frame15);
  for (int i : {1, 2}) Shape5[i].setContainer(&Frame1);
  vbf::applyLayout(*this, kGlobZmenaLayout);
  // The frames around the lists follow the screen's resolution, as on the pages.
  for (int i = 0; i < 3; ++i) {
    // Comes after applyLayout because it replaces the height of 339 given in the layout table.
    Shape5[i].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
    Shape5[i].borderColor = vbf::Color{0x000000FFu};
  }
  vbf::SetComboBoxListWidth(cmbOvladani, 1.6);
  vbf::SetFlatBorder(cmdPouzitCloneni);
  vbf::SetFlatBorder(cmdUlozitCloneni);
  // Texts and initial values come before wire and wireNumbers, so filling the controls runs none
  // of the handlers attached there. SetInputs comes last because it needs the control mode list
  // already filled.
  setTexts();
  wire();
  wireNumbers();
  SetInputs(MovableShadingInputs{});
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, kPositionKey); };
}

void frmGlobZmena::setTexts() {
  setCaption(str(20197));
  Label1.setCaption(str(31291));
  Frame15.setCaption(str(31292));
  Frame1.setCaption(str(31293));
  Frame2.setCaption(str(31294));
  Frame16.setCaption(str(19571));
  chkPouzitaClona.setCaption(str(19561));
  chkDetStineni.setCaption(str(19562));
  chkZaluzie45.setCaption(str(19577));
  // Pairs of a Label16 index and its text number; the indices have gaps and follow no order on the
  // screen.
  const std::pair<int, int> labels[] = {{20, 19564}, {1, 19563}, {16, 19575}, {19, 19576}, {21, 19565},
                                        {2, 31297},  {3, 31298}, {4, 31299},  {0, 31300}};
  for (const auto& [i, text] : labels) Label16[i].setCaption(str(text));
  for (int i : {5, 6}) Label16[i].setCaption("m2");
  for (int i = 0; i < 3; ++i) optPoloha[i].setCaption(str(19572 + i));
  chkTyp[0].setCaption(str(31295));
  chkTyp[1].setCaption(str(31296));
  for (int i = 0; i < 2; ++i) chkTyp[i].setValue(1);
  for (vbf::ComboBox* list : {&cmbOvladani, &cmbOrientace, &cmbZona}) list->setStyle(vbf::ComboStyle::DropDownList);
  for (int id : pages::windows::kControlModeTexts) cmbOvladani.addItem(str(id));
  // The position in this list is the orientation code itself, since Scope passes the index on
  // unchanged: index 2 matches records whose Orientation is 2. Reordering the entries would select
  // other openings.
  for (int id : {943, 946, 942, 947, 944, 949, 941, 948, 945, 31302}) cmbOrientace.addItem(str(id));
  cmbOrientace.setListIndex(kAnyOrientation);
  if (zoneCount_ < 2) {
    cmbZona.addItem(str(31303));
  } else {
    // Entry 0 stands for every zone, which makes the index of each later entry equal to its zone
    // number; Scope relies on this.
    cmbZona.addItem(str(31304));
    // The extension is appended directly, so taskBase_ must already end with the dot, as in "Dum."
    // for Dum.DT2.
    const auto zones = common::records::read_records<common::records::ZoneRecordLayout>(taskBase_ + "DT2");
    for (int n = 1; n <= zoneCount_; ++n) {
      std::string name;
      // A zone file of an older layout is warned of for every zone it would name.
      if (!taskstore::CheckDT2Format(runtime().host(), common::records::task_file_path(taskBase_, "DT2").string())) {
        // The zone is still listed, by number alone, because skipping it would shift the indices
        // of the zones after it.
        cmbZona.addItem(str(31308) + " " + std::to_string(n));
        continue;
      }
      // The file may be unreadable or hold fewer records than zoneCount_; such zones get no name.
      // Zone 1 reads record 0, so a name "Byt" gives "č. 1 (Byt)", while a blank name leaves just
      // "č. 2".
      if (zones && n <= static_cast<int>(zones->size()))
        name = std::string(platform::text::trim_blanks((*zones)[static_cast<std::size_t>(n - 1)].text("Nazev")));
      cmbZona.addItem(str(31308) + " " + std::to_string(n) + (name.empty() ? "" : " (" + name + ")"));
    }
  }
  cmbZona.setListIndex(0);
  const char sep = state_.decimalSeparator();
  // The area bounds start at 0 and 1000 m2, well below the 10000 at which a field is marked.
  txtNumber[4].setText(pages::PatternText(0, 2, 2, sep));
  txtNumber[5].setText(pages::PatternText(1000, 2, 2, sep));
  cmdPouzitCloneni.setCaption(str(20187));
  cmdPouzitCloneni.setToolTipText(str(20189));
  cmdUlozitCloneni.setCaption(str(20188));
  cmdUlozitCloneni.setToolTipText(str(20190));
  cmdOK.setCaption(str(31301));
  cmdZrusit.setCaption(str(690));
  cmdZrusit.setCancel(true);
  const std::pair<vbf::Control*, int> tags[] = {{&chkPouzitaClona, 825}, {&chkDetStineni, 826}, {&txtNumber[0], 828},
                                                {&txtNumber[1], 176},   {&txtNumber[2], 829},  {&txtNumber[3], 830},
                                                {&chkZaluzie45, 831},   {&cmbOvladani, 832}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  for (int i = 0; i < 3; ++i) optPoloha[i].setTag("827");
}

void frmGlobZmena::wire() {
  chkPouzitaClona.Click += [this] { applyEnabling(); };
  chkDetStineni.Click += [this] { applyEnabling(); };
  // OK is available as long as at least one kind of opening is chosen. Both boxes were ticked in
  // setTexts, so the button needs no initial update here.
  for (int i = 0; i < 2; ++i)
    chkTyp[i].Click += [this] { cmdOK.setEnabled(chkTyp[0].value() != 0 || chkTyp[1].value() != 0); };
  cmdOK.Click += [this] { RunChange(); };
  cmdZrusit.Click += [this] { (void)unload(); };
  // Takes the hook that works without the catalogue file when it is set, otherwise the ordinary
  // one. With neither set the button does nothing, and a pick that returns no device leaves the
  // fields as they are.
  cmdPouzitCloneni.Click += [this] {
    // Unlike the pages, the global change opens the catalogue window even when its file is missing.
    const auto& pick = catalogue_.pickEvenWithoutCatalogue ? catalogue_.pickEvenWithoutCatalogue : catalogue_.pick;
    if (!pick) return;
    // AsStored replaces the TwoDecimals default of SetInputs for values that come from the
    // catalogue.
    if (const auto chosen = pick()) SetInputs(*chosen, pages::windows::ShadingNumberText::AsStored);
  };
  cmdUlozitCloneni.Click += [this] {
    // Nor does it leave storing silently undone when the file is missing: the name is asked and the
    // refused write is reported.
    const auto& save = catalogue_.saveEvenWithoutCatalogue ? catalogue_.saveEvenWithoutCatalogue : catalogue_.save;
    // The device is read from the controls at the moment of the click, not from the last one
    // picked. With no position option chosen, the hook receives position -1.
    if (save) save(pages::windows::MovableShadingToStore(*this, {0, 1, 2, 3}, state_.decimalSeparator()));
  };
}

// The number fields' keys (Enter moves on), their markers, and Enter in the two device switches.
void frmGlobZmena::wireNumbers() {
  const char sep = state_.decimalSeparator();
  // The key code arrives by reference and is zeroed, so Return is used up here before the focus
  // moves.
  const auto enterMovesOn = [this](vbf::Control& c) {
    c.KeyDown += [this](int& code, int) {
      if (code != vbf::key::Return) return;
      code = 0;
      vbf::focusNextControl(*this);
    };
  };
  for (int i = 0; i < 6; ++i) {
    vbf::TextBox& box = txtNumber[i];
    calculators::NumberFieldRules rules;
    rules.swallowEnter = true;
    calculators::WireNumberField(runtime().host(), box, sep, std::move(rules));
    enterMovesOn(box);
    cmdNumber[i].setCaption("!");
    cmdNumber[i].setVisible(false);
    // Any edit hides the marker, as it was set for the previous text; leaveNumber decides anew
    // when the focus leaves.
    box.Change += [this, i] { pages::HideLimitsMarker(marked(i)); };
    box.LostFocus += [this, i] { leaveNumber(i); };
    cmdNumber[i].Click += [this, i] {
      pages::ExplainLimits(runtime().host(), marked(i), {0, kMostArea, str(31307)}, state_.decimalSeparator());
    };
  }
  enterMovesOn(chkPouzitaClona);
  enterMovesOn(chkDetStineni);
  // The tab order (and Enter's) follows the device's rows, then the selection's.
  vbf::Control* order[] = {&chkPouzitaClona, &chkDetStineni, &txtNumber[0], &txtNumber[1], &optPoloha[0],
                                 &optPoloha[1],    &optPoloha[2],  &txtNumber[2], &txtNumber[3], &chkZaluzie45,
                                 &cmbOvladani,     &cmdPouzitCloneni, &cmdUlozitCloneni, &chkTyp[0], &chkTyp[1],
                                 &cmbOrientace,    &txtNumber[4],  &txtNumber[5], &cmbZona,      &cmdOK,
                                 &cmdZrusit};
  // Numbers run from 1 in the order of the array. The marker buttons are left out of it, so a new
  // input control has to be added there to get its place in the sequence.
  int k = 0;
  for (vbf::Control* c : order) c->setTabIndex(++k);
}

// 780 is the field's width without the marker and 648 its width with it. Both depend on the layout
// table: a field at 8280 narrowed to 648 ends at 8928, exactly where its cmdNumber begins.
pages::MarkedField frmGlobZmena::marked(int i) { return {txtNumber[i], cmdNumber[i], 780, 648}; }

// A parameter is held to 0..1, an area to 0 and above; both shown with two to four decimals. An area
// above the usual largest one is marked (not while the help window is up).
void frmGlobZmena::leaveNumber(int i) {
  const char sep = state_.decimalSeparator();
  // With a comma as separator, "0,5" in a parameter field becomes "0,50", and 1,7 is cut to
  // "1,00"; 20000 in an area field stays and is shown as "20000,00".
  double v = common::TextToNumber(txtNumber[i].text(), sep);
  v = i < 4 ? std::clamp(v, 0.0, 1.0) : std::max(v, 0.0);
  const std::string text = pages::PatternText(v, 2, 4, sep);
  // Written only when different, so an unchanged text does not set off the Change handler. It also
  // has to precede the marking below, because that handler would hide a marker just shown.
  if (text != txtNumber[i].text()) txtNumber[i].setText(text);
  if (i < 4 || !state_.options.CheckLimits) return;
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == "frmHELP" && f->loaded()) return;
  // Read back from the field so that the limit is tested on the value as displayed. Exactly 10000
  // is not marked, 20000 is.
  const float area = common::TextToNumber(txtNumber[i].text(), sep);
  if (area > kMostArea) (void)pages::MarkWhenOutsideLimits(runtime().host(), marked(i), area, {0, kMostArea, {}});
}

void frmGlobZmena::applyEnabling() {
  // The numbers are the txtNumber indices of the device's four parameters; the area fields 4 and 5
  // are not touched.
  pages::windows::ApplyMovableShadingEnabling(*this, {0, 1, 2, 3});
  Shape5[0].setVisible(chkPouzitaClona.value() == 1);
}

MovableShadingInputs frmGlobZmena::Inputs() const {
  return pages::windows::ReadMovableShading(*this, {0, 1, 2, 3}, state_.decimalSeparator());
}

void frmGlobZmena::SetInputs(const MovableShadingInputs& in, pages::windows::ShadingNumberText text) {
  pages::windows::ShowMovableShading(*this, {0, 1, 2, 3}, in, state_.decimalSeparator(), text);
  // Follows the values because the enabling depends on the switches that were just set.
  applyEnabling();
}

ShadingChangeScope frmGlobZmena::Scope() const {
  const char sep = state_.decimalSeparator();
  ShadingChangeScope scope;
  // Zone 0 means every zone. It is also the result for a task with fewer than two zones and for a
  // list without a selection, whose index of -1 is raised to 0.
  scope.zone = zoneCount_ < 2 ? 0 : std::max(cmbZona.listIndex(), 0);
  scope.windows = chkTyp[0].value() == 1;
  scope.curtainWalls = chkTyp[1].value() == 1;
  scope.orientation = cmbOrientace.listIndex() < 0 ? kAnyOrientation : cmbOrientace.listIndex();
  scope.areaFrom = common::TextToNumber(txtNumber[4].text(), sep);
  scope.areaTo = common::TextToNumber(txtNumber[5].text(), sep);
  return scope;
}

void frmGlobZmena::RunChange() {
  vbf::Host& host = runtime().host();
  const int count = ChangeMovableShading(host, taskBase_, zoneCount_, Scope(), Inputs());
  // Set but never cleared, so a later run that matches nothing does not hide an earlier one that
  // rewrote records while the dialog stayed open.
  if (count > 0) changed_ = true;
  host.msgBox(count < 1 ? str(31305) : str(31306) + std::to_string(count), vbf::MsgButtons::OK,
              vbf::MsgIcon::Information, str(167));
}

void OpenGlobalShadingChange(MDIchildHestu& window, const pages::windows::ShadingCatalogueHooks& catalogue) {
  TaskWindowContext& ctx = window.context();
  const std::string base = window.taskBase();
  // The zone count is taken from the window's PZ caption; a caption that does not begin with a
  // number gives 0, which the dialog treats like a single zone.
  const int zones = std::atoi(window.PZ.caption().c_str());
  frmGlobZmena dialog(ctx.rt, ctx.shell, base, zones, catalogue);
  shell::RestoreFormPosition(dialog, kPositionKey, ctx.shell.placement());
  // Modal, so the lines below run only after the dialog has been closed and changed_ has its final
  // value.
  dialog.show(true);
  const bool changed = dialog.Changed();
  if (dialog.loaded()) (void)dialog.unload();
  if (!changed) return;
  // The openings changed: results computed from the old inputs are dropped.
  (void)shell::DeleteCalculationOutputs(ctx.host(), base, zones);
  // The tree and the status are refreshed after the deletion, so that they are built from the task
  // without its old outputs.
  window.BuildTaskTree();
  ShowOutputStatus(ctx.main.Status, base);
}

}  // namespace taskwindow
