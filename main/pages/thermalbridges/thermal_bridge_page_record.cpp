// thermal_bridge_page_record.cpp: the thermal-bridge page between its controls and the record: showing
// (a box still showing what showing put there keeps its bytes when the form is gathered), gathering,
// the blank form, the overview list and its current line, and the closing's checks.
#include "common/number_text.h"
#include "main/pages/thermalbridges/frm_filebox30.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::ThermalBridgeRecord;

// Carries a form's data between the record buffer and the boxes and keeps the overview list in
// step. ShowFormRecord fills the boxes through showRecord, which notes the shown texts in shown_;
// GatherFormControls later writes back the boxes whose text has changed, and FormStored renews the
// notes after a store. The list is built from the stored forms, while its current line is
// recounted from the boxes as the user types. CloseChecks first has the form stored and then goes
// through the file's forms.
std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

void SetListLine(vbf::ListItem& item, const std::string& name, int linear, int point) {
  item.text = name + " ";
  item.setSubItem(1, std::to_string(linear));
  item.setSubItem(2, std::to_string(point));
  item.smallIcon = "4";
}

}  // namespace

// The buffer is left alone. Old markers and notes go first, and rowClicked is called directly so
// that the colours follow the flag. The overview line may meanwhile be counted from a half-filled
// row; the Change handlers of the boxes filled next recount it.
void frmFilebox30::showRecord(const ThermalBridgeRecord& r) {
  ResetRowCells();
  shown_.clear();
  const auto setNumber = [this](vbf::TextBox& box, float v, std::string_view pattern) {
    box.setText(number(v, pattern));
    remember(box);
  };
  for (int i = 0; i < kRows; ++i) {
    const auto e = static_cast<std::size_t>(i);
    chkVrstva[i].setValue(r.i16("LinearInUse", e) == 1 ? 1 : 0);
    rowClicked(i);
    txtJmeno[i].setText(Trimmed(r.text("LinearName", e)));
    remember(txtJmeno[i]);
    // Three fixed decimals here, two to four in RuleOf: 20 shows as 20,000 and turns into 20,00
    // once the cell is left, so it is then gathered as changed, with the same value.
    setNumber(txtL[i], r.f32("LinearLength", e), "#####0.000");
    setNumber(txtU[i], r.f32("LinearPsi", e), "###0.000#");
    setNumber(txtB2[i], r.f32("LinearFactorB", e), "#####0.00##");
    setNumber(txtB3[i], r.f32("PointFactorB", e), "#####0.00##");
    chkVrstva[kRows + i].setValue(r.i16("PointInUse", e) == 1 ? 1 : 0);
    rowClicked(kRows + i);
    txtJmeno[kRows + i].setText(Trimmed(r.text("PointName", e)));
    remember(txtJmeno[kRows + i]);
    setNumber(txtU[kRows + i], r.f32("PointChi", e), "#####0.000#");
  }
  txtSada.setText(Trimmed(r.text("SetName")));
  remember(txtSada);
}

void frmFilebox30::ShowFormRecord(int) {
  setHourglass(true);
  auto r = bufferAs<ThermalBridgeRecord>();
  showRecord(r);
  // A nameless set gets the default name in box and buffer and is stored at once. Its entry leaves
  // shown_, so gathering writes the name without comparing.
  if (txtSada.text().empty()) {
    txtSada.setText(text(1190));
    r.set_text("SetName", text(1190));
    setBuffer(r);
    shown_.erase({txtSada.name(), txtSada.index()});
    StoreCurrentForm();
  }
  GatherFormControls();
  setHourglass(false);
}

// The rows of the linear bridges are elements 0.. of their boxes, those of the point bridges follow.
std::vector<FieldBox> frmFilebox30::DomainBoxes() const {
  return {{"LinearLength", "txtL", 0},   {"LinearPsi", "txtU", 0},  {"LinearFactorB", "txtB2", 0},
          {"PointChi", "txtU", kRows}, {"PointFactorB", "txtB3", 0}};
}

void frmFilebox30::GatherFormControls() {
  setHourglass(true);
  // Starting from the buffer's record keeps the fields that have no box, such as ReservedValues.
  auto r = bufferAs<ThermalBridgeRecord>();
  const char sep = services().decimalSeparator();
  const auto num = [&](const vbf::TextBox& box, ThermalBridgeRecord::F32 field, std::size_t e) {
    if (!unchanged(box)) r.set_f32(field, common::TextToNumber(box.text(), sep), e);
  };
  const auto txt = [&](const vbf::TextBox& box, ThermalBridgeRecord::Txt field, std::size_t e) {
    if (!unchanged(box)) r.set_text(field, box.text(), e);
  };
  r.set_text("VersionTag", "2020");
  txt(txtSada, "SetName", 0);
  for (int i = 0; i < kRows; ++i) {
    const auto e = static_cast<std::size_t>(i);
    r.set_i16("LinearInUse", static_cast<int16_t>(chkVrstva[i].value() == 1 ? 1 : 0), e);
    txt(txtJmeno[i], "LinearName", e);
    num(txtL[i], "LinearLength", e);
    num(txtU[i], "LinearPsi", e);
    num(txtB2[i], "LinearFactorB", e);
    r.set_i16("PointInUse", static_cast<int16_t>(chkVrstva[kRows + i].value() == 1 ? 1 : 0), e);
    txt(txtJmeno[kRows + i], "PointName", e);
    num(txtU[kRows + i], "PointChi", e);
    num(txtB3[i], "PointFactorB", e);
  }
  setBuffer(r);
  setHourglass(false);
}

// The file now holds what the boxes show: a box typed back to the text it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox30::FormStored() {
  // A psi shown as 0,100 and stored as 0,5 is now noted as 0,5, so typing 0,100 again counts as a
  // change. Entries missing from the map stay missing.
  for (auto& [key, text] : shown_)
    if (const auto* box = dynamic_cast<const vbf::TextBox*>(findControl(key.first, key.second))) text = box->text();
}

void frmFilebox30::ClearFormControls(bool) {
  showRecord(rec::new_thermal_bridge_record());
  shown_.clear();  // the blank values are gathered, the reserved bytes stay
  UpdateOverviewLine();
}

bool frmFilebox30::IsFormEmpty() const { return rec::is_form_empty(bufferAs<ThermalBridgeRecord>()); }

void frmFilebox30::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Stopping keeps item n equal to form n, which the selection below and UpdateOverviewLine
    // depend on; skipping would shift the later lines.
    if (!bytes) break;
    const auto r = ThermalBridgeRecord::from_bytes(*bytes);
    const auto counted = rec::counted_bridges(r);
    SetListLine(list.addItem(""), Trimmed(r.text("SetName")), counted.linear, counted.point);
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

void frmFilebox30::UpdateOverviewLine() {
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  const char sep = services().decimalSeparator();
  int linear = 0, point = 0;
  for (int i = 0; i < kRows; ++i) {
    // A length of 0 still counts, a negative one does not: -2 drops the row from the count until
    // leaving the cell turns it into 0.
    if (chkVrstva[i].value() == 1 && common::TextToNumber(txtL[i].text(), sep) >= 0 &&
        common::TextToNumber(txtU[i].text(), sep) != 0)
      ++linear;
    if (chkVrstva[kRows + i].value() == 1 && common::TextToNumber(txtU[kRows + i].text(), sep) != 0) ++point;
  }
  SetListLine(list.item(CurrentForm()), Trimmed(txtSada.text()), linear, point);
}

bool frmFilebox30::CloseChecks() {
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  // With the option off nothing is asked here, yet used rows of zero length are cleared all the
  // same.
  const bool ask = services().shell.options.CheckFormsOnClose;
  const auto question = [this](const std::string& message) {
    host().beep();
    return host().msgBox(message, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) == vbf::MsgResult::Yes;
  };
  const int32_t count = FormCount();
  for (int32_t k = 1; k <= count; ++k) {
    const auto bytes = ReadForm(k);
    if (!bytes) continue;
    auto r = ThermalBridgeRecord::from_bytes(*bytes);
    const std::string form = std::to_string(k);
    // An empty form is done with after its question, so a row marked used with length 0 and psi 0
    // keeps its flag.
    if (rec::is_form_empty(r)) {
      if (ask && !question(text(790) + form + text(791) + "\r\n" + text(792) + "\r\n\r\n" + text(793) + "\r\n\r\n" +
                           text(794)))
        return false;
      continue;
    }
    for (std::size_t i = 0; i < kRows; ++i) {
      if (r.i16("LinearInUse", i) != 1 || r.f32("LinearLength", i) != 0) continue;
      if (ask && !question(text(17480) + form + " " + text(17488) + std::to_string(i + 1) + ".\r\n\r\n" +
                           text(17489) + "\r\n\r\n" + text(794)))
        return false;
      // Just the flag is cleared; name and psi stay. The write happens at once, so if the user
      // agrees for row 2 and declines for row 5, row 2 remains cleared in the file although the
      // page stays open.
      r.set_i16("LinearInUse", 0, i);
      (void)pageFile()->write(static_cast<std::size_t>(k), r.bytes());
      ShowCurrentFormAfterClosingStep(kShowOnLoad);
    }
  }
  return true;
}

}  // namespace pages
