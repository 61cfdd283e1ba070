// window_type_quick_change.cpp: the tools menu's quick changes of the window-type page: whole windows
// (frmVyberChange2, then frmChange) and frame and glazing values (frmChangeFrame). Both store the
// current form first, rewrite the type file in place and show the current form again from the file.
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/dialogs/field_help.h"
#include "main/pages/windowtypes/frm_change.h"
#include "main/pages/windowtypes/frm_change_frame.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/pages/windowtypes/frm_vyber_change2.h"
#include "main/pages/windowtypes/window_quick_change.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::WindowTypeRecord;

// Runs two menu commands that change many window types at once. Each reads all records into
// memory, collects the wishes in modal dialogs, alters the copies and hands them to one shared
// routine that writes them back, then to another that reports the count. Until that write only the
// current form has been stored, so leaving a dialog without confirming changes no other type. Form
// numbers and record numbers are both the index in the list plus 1, which holds only while the
// list keeps the order of the file.
constexpr int kGValuesTopic = 41;

// A form number as four digits, "0012" (the scope item's number is read back from its last four).
std::string FourDigits(int number) {
  std::string digits = std::to_string(number);
  // Pads but does not shorten: 12 becomes "0012", while 12345 would stay five digits long. The
  // caller therefore offers numbers up to 9999 only.
  return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

}  // namespace

void frmFilebox23::wireQuickChangeMenu() {
  vbf::Menu& quick = skeleton().addToolsItem(6, text(7105));
  // Both entries hang under the tools item and are held in members, so they outlast this method;
  // their handlers call back into this form.
  mnuZmenaOkna_ = std::make_unique<vbf::Menu>(*this, "mnuZmenaOkna", &quick);
  mnuZmenaOkna_->setCaption(text(10014));
  mnuZmenaOkna_->Click += [this] { QuickChangeWholeWindow(); };
  mnuZmenaRamu_ = std::make_unique<vbf::Menu>(*this, "mnuZmenaRamu", &quick);
  mnuZmenaRamu_->setCaption(text(10015));
  mnuZmenaRamu_->Click += [this] { ChangeFramesAndGlazing(); };
}

void frmFilebox23::wireToolsMenuRest() {
  skeleton().addToolsSeparators({1, 3, 7});
  // The auxiliary calculation (F2) has nothing to calculate on this page: shown, never enabled.
  skeleton().addToolsItem(5, text(681), "{F2}").setEnabled(false);
  skeleton().addToolsItem(4, text(38), "+{F1}").Click += [this] { TakeWindowTypeFromCatalogue(false); };
  skeleton().addToolsItem(8, text(290)).Click += [this] { ShowRestrictedOptions(); };
}

void frmFilebox23::QuickChangeWholeWindow() {
  // Storing comes first because the names and values below are read from the file; edits still on
  // the form would otherwise be missed. If storing fails, the command ends.
  if (!StoreCurrentForm()) return;
  setHourglass(true);
  const std::vector<std::string> names = windowtypes::DirectlyEnteredNames(readAll());
  setHourglass(false);
  if (names.empty()) {
    host().msgBox(
        "Pro žádné okno nebyl zadán přímo součinitel prostupu tepla, není proto možné měnit celkové parametry "
        "žádného okna.",
        vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(1078));
    return;
  }
  windowtypes::WholeWindowChange change;
  {
    // The block ends the life of this dialog before the next one is built, so the choices are
    // copied into change first.
    frmVyberChange2 choice(runtime(), names);
    shell::PlaceForm(choice, services().shell.placement());
    choice.show(true);
    change.text = choice.chosenText();
    change.all = choice.allTypes();
    change.containing = choice.containing();
    if (choice.loaded()) (void)choice.unload();
  }
  // An empty text means that nothing was chosen, and the command ends without a message.
  if (!change.text.empty()) ApplyWholeWindowChange(change);
}

void frmFilebox23::ApplyWholeWindowChange(windowtypes::WholeWindowChange change) {
  const char sep = services().decimalSeparator();
  setHourglass(true);
  std::vector<WindowTypeRecord> types = readAll();
  std::size_t first = 0;
  // The first matching type serves as the sample whose values the dialog shows. If none matches,
  // only the search by part of a name reports it; otherwise the method just returns.
  while (first < types.size() && !windowtypes::NameMatches(types[first].text("TypeName"), change.text, change.containing))
    ++first;
  if (first == types.size()) {
    setHourglass(false);
    if (change.containing)
      host().msgBox("Zadaný text nebyl nalezen v žádném názvu konstrukce.", vbf::MsgButtons::OK,
                    vbf::MsgIcon::Critical, text(1078));
    return;
  }
  frmChange dialog(runtime(), sep, context_.pickQuickChangeWindow);
  // A reference into types, so the list must not be resized while the dialog is being filled.
  const WindowTypeRecord& shown = types[first];
  const std::string name(platform::text::trim_blanks(shown.text("TypeName")));
  const int number = static_cast<int>(first + 1);
  dialog.cmbSeznam.addItem("V celém souboru dat");
  // Entry 0 stands for the whole file. The optional second entry limits the change to the sample's
  // form, and its wording matters because the number is later read back from it.
  if (number == CurrentForm())
    dialog.cmbSeznam.addItem("Na aktuálním formuláři");
  else if (number <= 9999)
    dialog.cmbSeznam.addItem("Na formuláři č. " + FourDigits(number));
  dialog.lblNazev.setCaption("  " + name);
  const std::string u = common::FormatPattern(shown.f32("Uw"), "######0.0#", sep);
  const std::string g = common::FormatPattern(shown.f32("SolarTransmittance"), "#0.00#", sep);
  dialog.lblK.setCaption(u);
  dialog.txtNumber[0].setText(u);
  dialog.lblI.setCaption(g);
  dialog.txtNumber[1].setText(g);
  dialog.txtNazev.setText(name);
  dialog.cmbSeznam.setListIndex(0);
  if (change.all) dialog.SSTab1.setTabEnabled(1, false);
  // Checked means that the name stays: newName is filled further down only when the box is not 1.
  dialog.chkJmeno.setValue(1);
  dialog.chkJmeno.setEnabled(false);
  setHourglass(false);
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.show(true);
  // Closing the window or leaving it unconfirmed ends here, before any record is altered.
  if (!dialog.loaded() || !dialog.confirmed()) return;
  if (dialog.chkJmeno.value() != 1)
    change.newName = std::string(platform::text::trim_blanks(dialog.txtNazev.text()));
  change.u = common::TextToNumber(dialog.txtNumber[0].text(), sep);
  change.g = common::TextToNumber(dialog.txtNumber[1].text(), sep);
  if (dialog.cmbSeznam.listIndex() > 0) {
    const std::string item = dialog.cmbSeznam.text();
    // "Na formuláři č. 0012" ends in "0012" and gives 12. The entry for the current form ends in
    // no number, so the result falls below 1 and CurrentForm() steps in.
    const int form = static_cast<int>(common::TextToNumber(item.substr(item.size() >= 4 ? item.size() - 4 : 0), sep));
    change.target = form >= 1 ? form : CurrentForm();
  }
  (void)dialog.unload();
  // A zero in either field counts as a wrong entry and drops the whole change; the file keeps its
  // values.
  if (change.u == 0 || change.g == 0) {
    host().beep();
    host().msgBox("Chyba v zadání!", vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  setHourglass(true);
  // The namespace has to be written out, since the member function of the same name would
  // otherwise be found first.
  const int count = windowtypes::ApplyWholeWindowChange(types, change);
  writeChangedTypes(types, change.target);
  setHourglass(false);
  reportQuickChange(count, kShowAfterEdit);  // back on the current type's name, as after an edit
}

void frmFilebox23::ChangeFramesAndGlazing() {
  if (!StoreCurrentForm()) return;
  const char sep = services().decimalSeparator();
  windowtypes::FrameGlazingRequest request;
  {
    frmChangeFrame dialog(runtime(), sep, services().shell.options.CheckLimits,
                          [this](const std::string& current) -> std::optional<std::string> {
                            // The help window gets the present text, and its answer is passed on
                            // only if the user changed it; nullopt tells the dialog to keep its
                            // value.
                            const auto answer = dialogs::ShowFieldHelpWindow(
                                runtime(), services().shell, {kGValuesTopic, current}, services().helpDatabase);
                            return answer.changed ? std::optional(answer.text) : std::nullopt;
                          });
    shell::PlaceForm(dialog, services().shell.placement());
    setHourglass(true);
    const auto offered = windowtypes::OfferedFrameGlazingValues(readAll(), sep);
    setHourglass(false);
    for (int k = 0; k < frmChangeFrame::kRows; ++k) {
      vbf::ComboBox& list = dialog.list(k);
      // Entry 0 of each list means no change. A row is opened for input only when at least one
      // value from the file follows it.
      list.addItem("beze změny");
      for (const std::string& value : offered[static_cast<std::size_t>(k)]) list.addItem(value);
      if (list.listCount() > 1) dialog.OfferRow(k);
      list.setListIndex(0);
    }
    dialog.show(true);
    if (!dialog.loaded() || !dialog.confirmed()) return;
    for (int k = 0; k < frmChangeFrame::kRows; ++k) {
      const vbf::ComboBox& list = dialog.list(k);
      if (list.listIndex() <= 0) continue;
      const float fresh = common::TextToNumber(dialog.Text1[k].text(), sep);
      // Each pair holds the old value and the new one. The old value is parsed from the list's
      // text, so it needs the same decimal separator the list was made with.
      if (fresh > 0) request.replace[static_cast<std::size_t>(k)] = {common::TextToNumber(list.text(), sep), fresh};
      if (k != windowtypes::kGlazingU) continue;
      const float g = common::TextToNumber(dialog.Text1[6].text(), sep);
      // g is taken only along with a chosen glazing U, and only if its box is both ticked and
      // enabled.
      if (dialog.chkG.value() == 1 && dialog.chkG.enabled() && g > 0) request.g = g;
    }
    (void)dialog.unload();
  }
  bool requested = false;
  // At least one pair with two positive values is required. g is not considered here, so a g alone
  // does not start a change.
  for (const auto& pair : request.replace) requested = requested || (pair && pair->first > 0 && pair->second > 0);
  if (!requested) return;
  if (!StoreCurrentForm()) return;
  if (FormCount() < 1) return;
  setHourglass(true);
  // Read again after the second storing, so the change works on the file's present content and not
  // on the list used to fill the dialog.
  std::vector<WindowTypeRecord> types = readAll();
  const int count = windowtypes::ApplyFrameGlazingChange(types, request);
  writeChangedTypes(types, 0);
  setHourglass(false);
  reportQuickChange(count, kShowAfterEdit);  // the changed values shown again as after an edit
}

void frmFilebox23::writeChangedTypes(const std::vector<WindowTypeRecord>& types, int target) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int32_t n = static_cast<int32_t>(i + 1);
    // Target 0 writes every record, any other number just that one. Changes made in memory to
    // other types are then dropped.
    if (target == 0 || n == target) (void)pageFile()->write(n, types[i].bytes());
  }
}

void frmFilebox23::reportQuickChange(int count, int showFlag) {
  // The form is reloaded before the message, so the new values are already on it while the count
  // is shown; the list of forms follows once the message is closed.
  ShowCurrentForm(showFlag);
  host().msgBox("Celkový počet změn: " + std::to_string(count) + "\r\nVýměna parametrů kce dokončena.",
                vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace");
  RefreshFormList();
}

}  // namespace pages
