// equipment_type_record.cpp: the equipment-type page between its controls and the record: showing
// (older records brought to the current layout in memory), gathering, the blank form, the overview
// list, and the guards of the types in use.
#include <cmath>

#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_fields.h"
#include "main/pages/equipmenttypes/equipment_rules.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/ui/record_controls.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace eq = equipment;
namespace rec = common::records;
using rec::EquipmentRecord;

}  // namespace

void frmFilebox31::display(const EquipmentRecord& r) {
  showing_ = true;
  txtString.setForeColor(vbf::Color{0x80000008});
  lblWarn.setVisible(false);
  for (int i = 0; i < kNumbers; ++i) {
    cmdNumber[i].setVisible(false);
    txtNumber[i].setWidth(eq::NumberBoxWidth(i));
  }
  // The two switches that come after the boxes they govern start cleared, as on the blank form: a
  // record that sets them then runs their handling whichever form was shown before, and one that
  // clears them does not, so a fan power that is not known keeps its stored value instead of the
  // preset that the previous form's tick would put in.
  chkKVET.setValue(0);
  if (cmbIdentifKVET.listCount() == 0) cmbIdentifKVET.addItem("");  // the blank form's one entry
  chkPrikonVent.setValue(0);
  shown_ = ShowRecordControls(*this, rec::EquipmentRecordLayout::kFields, eq::EquipmentFieldTable(), r.bytes(),
                              services().decimalSeparator());
  // A change status outside its list shows as "not relevant".
  if (Combo9.listIndex() < 0) Combo9.setListIndex(0);
  cmbIdentifKVET.setEnabled(chkKVET.value() == 1);
  showing_ = false;
  ExternalHeatUsedClicked();
  showFanPowerInputs();
  ShowListFrames();
  DrawWeightingFactorChart(cmbTypSystemuVent.listIndex());
}

void frmFilebox31::ShowFormRecord(int flag) {
  setHourglass(true);
  markExternalHeatSources();
  auto r = bufferAs<EquipmentRecord>();
  if (const auto bytes = ReadForm(CurrentForm())) {
    const auto stored = EquipmentRecord::from_bytes(*bytes);
    r.set_i16("UsedAsExternalHeatSource", stored.i16("UsedAsExternalHeatSource"));
  }
  rec::upgrade_equipment_record(r);
  setBuffer(r);
  display(r);
  CheckNameClash(txtString, lblWarn, chkUsed.value() != 0 || chkKVETused.value() != 0);
  GatherFormControls();
  if (flag != kShowOnLoad) (void)txtString.setFocus();
  setHourglass(false);
}

EquipmentRecord frmFilebox31::ShownRecord(bool asTyped) const {
  auto r = bufferAs<EquipmentRecord>();
  r.set_text("VersionTag", rec::kEquipmentVersionTag);
  GatherRecordControls(*this, rec::EquipmentRecordLayout::kFields, eq::EquipmentFieldTable(), r.mutable_bytes(),
                       services().decimalSeparator(), asTyped ? std::vector<std::string>{} : shown_);
  return r;
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox31::FormStored() { shown_ = ShownRecordControls(*this, eq::EquipmentFieldTable()); }

std::vector<FieldBox> frmFilebox31::DomainBoxes() const { return RecordControlBoxes(eq::EquipmentFieldTable()); }

void frmFilebox31::GatherFormControls() {
  setHourglass(true);
  const auto r = ShownRecord();
  setBuffer(r);
  setHourglass(false);
}

void frmFilebox31::ClearFormControls(bool) {
  const auto blank = eq::BlankEquipmentForm();
  setBuffer(blank);
  cmbIdentifKVET.clear();
  cmbIdentifKVET.addItem("");
  display(blank);
}

void frmFilebox31::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char sep = services().decimalSeparator();
  const auto types = readAll();
  for (const auto& r : types) {
    vbf::ListItem& item = list.addItem(" " + std::string(platform::text::trim_blanks(r.text("Name"))));
    if (const auto texts = eq::EquipmentRowTexts(r, sep)) {
      item.setSubItem(1, texts->type);
      static const int kColumn[] = {2, 3, 5, 4, 6};
      item.setSubItem(kColumn[r.i16("DeviceKind")], texts->figure);
    }
  }
  for (std::size_t i = 0; i < types.size(); ++i) {
    const int form = static_cast<int>(i + 1);
    list.item(form).smallIcon = rowNeedsAttention(types[i], form) ? "7" : types[i].i16("InUse") == 1 ? "9" : "4";
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

bool frmFilebox31::IsFormEmpty() const {
  return platform::text::trim_blanks(bufferAs<EquipmentRecord>().text("Name")).empty();
}

bool frmFilebox31::IsBlockInUse(int32_t first, int32_t last) {
  return AnyFormUsed<EquipmentRecord>(first, last, eq::IsEquipmentTypeInUse);
}

void frmFilebox31::RenameCopy(int32_t position) {
  auto r = bufferAs<EquipmentRecord>();
  r.set_text("Name", CopyName(r.text("Name"), position, 75));
  r.set_i16("InUse", 0);
  r.set_i16("UsedAsExternalHeatSource", 0);
  setBuffer(r);
}

void frmFilebox31::ClearSingleForm() {
  if (chkUsed.value() != 0 || chkKVETused.value() != 0) return;
  ClearFormControls(false);
  StoreCurrentForm();
  ShowCurrentForm(kShowAfterEdit);
  RefreshFormList();
}

void frmFilebox31::ClearFormAsk() {
  if (chkUsed.value() != 0 || chkKVETused.value() != 0) {
    host().beep();
    host().msgBox(text(17749) + " " + std::to_string(CurrentForm()) + " " + text(17750) + "\r\n" + text(17751),
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  if (host().msgBox(text(2006) + "\r\n" + text(2007), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, text(28)) !=
      vbf::MsgResult::Yes)
    return;
  ClearFormControls(false);
  StoreCurrentForm();
  ShowCurrentForm(kShowAfterEdit);
}

std::vector<EquipmentRecord> frmFilebox31::readAll() const { return ReadAllForms<EquipmentRecord>(); }

}  // namespace pages
