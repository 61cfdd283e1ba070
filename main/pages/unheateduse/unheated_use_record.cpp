// unheated_use_record.cpp: the energy-use page between its controls and the record: showing (a
// record of the older layout shown as included), gathering with the device copy, the blank form,
// the overview list and the entry of the shown space.
#include <cmath>

#include "common/number_text.h"
#include "main/ui/record_controls.h"
#include "main/ui/type_references.h"
#include "main/pages/unheateduse/frm_filebox13.h"
#include "main/pages/unheateduse/unheated_use_fields.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::UnheatedSpaceUseRecord;

// Ventilated without a device, or a nominal flow below its average.
bool VentilationIncomplete(const UnheatedSpaceUseRecord& r) {
  return r.f32("VentilationTimeShare") > 0 &&
         (platform::text::trim_blanks(r.text("DeviceTypeName")).empty() ||
          r.f32("AverageSupplyFlow") > r.f32("NominalSupplyFlow") ||
          r.f32("AverageExhaustFlow") > r.f32("NominalExhaustFlow"));
}

void SetEntry(vbf::ListItem& item, const UnheatedSpaceUseRecord& r) {
  const bool included = std::nearbyint(r.f32("IncludeInCalculation")) != 0;
  item.text = " " + std::string(platform::text::trim_blanks(r.text("SpaceName")));
  item.smallIcon = !included ? "8" : VentilationIncomplete(r) ? "6" : "4";
  item.foreColor = vbf::Color{included ? 0x80000008u : 0xAAAAAAu};
}

}  // namespace

bool IsUnheatedUseEmpty(const UnheatedSpaceUseRecord& r) {
  const bool known = r.i16("LightingPowerKnown") == 1;
  const float power = known ? r.f32("LightingPower") : r.f32("SpecificLightingElectricity");
  const float area = known ? r.f32("FloorSurface") : r.f32("FloorSurfaceOverall");
  return !(power > 0) && !(area > 0) && !(r.f32("VentilationTimeShare") > 0) && !(r.f32("OtherElectricity") > 0);
}

void frmFilebox13::ShowFormRecord(int flag) {
  setHourglass(true);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18}) {
    cmdNumber[i].setVisible(false);
    txtNumber[i].setWidth(876);
  }
  const auto r = bufferAs<UnheatedSpaceUseRecord>();
  shown_ = ShowRecordControls(*this, rec::UnheatedSpaceUseRecordLayout::kFields, unheateduse::UnheatedUseFieldTable(),
                              r.bytes(), services().decimalSeparator());
  const std::string device = TypeNameKey(r.text("DeviceTypeName"));
  int found = -1;
  for (int i = 0; i < cmbTypVZT.listCount() && !device.empty(); ++i)
    if (TypeNameKey(cmbTypVZT.list(i)) == device) found = i;
  if (found != cmbTypVZT.listIndex()) cmbTypVZT.setListIndex(found);
  else DeviceChosen();
  // The stored copies are shown, not the type's present values (the closing of the type page renews them).
  unheateduse::CopyDeviceFields(device_, r);
  if (rec::has_older_layout(r)) chkZahrnout.setValue(1);
  // The states the check boxes give, also where the value did not change.
  chkCountWp.Click();
  chkZahrnout.Click();
  switchVentilation();
  GatherFormControls();
  if (flag != kShowOnLoad) (void)txtString.setFocus();
  setHourglass(false);
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox13::FormStored() { shown_ = ShownRecordControls(*this, unheateduse::UnheatedUseFieldTable()); }

std::vector<FieldBox> frmFilebox13::DomainBoxes() const {
  return RecordControlBoxes(unheateduse::UnheatedUseFieldTable());
}

void frmFilebox13::GatherFormControls() {
  auto r = bufferAs<UnheatedSpaceUseRecord>();
  r.set_text("VersionTag", rec::kUnheatedSpaceUseVersionTag);
  r.set_i16("Reserved160", 0);
  r.set_i16("Reserved168", 9);
  GatherRecordControls(*this, rec::UnheatedSpaceUseRecordLayout::kFields, unheateduse::UnheatedUseFieldTable(),
                       r.mutable_bytes(), services().decimalSeparator(), shown_);
  r.set_text("DeviceTypeName", cmbTypVZT.listIndex() >= 0 ? platform::text::trim_blanks(cmbTypVZT.text()) : "");
  unheateduse::CopyDeviceFields(r, device_);
  setBuffer(r);
}

void frmFilebox13::ClearFormControls(bool) {
  const auto blank = rec::new_unheated_space_use_record();
  setBuffer(blank);
  ShowFormRecord(kShowOnLoad);
}

void frmFilebox13::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    if (!bytes) break;
    SetEntry(list.addItem(""), UnheatedSpaceUseRecord::from_bytes(*bytes));
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

bool frmFilebox13::IsFormEmpty() const { return IsUnheatedUseEmpty(bufferAs<UnheatedSpaceUseRecord>()); }

void frmFilebox13::UpdateSelectedEntry() {
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  auto r = bufferAs<UnheatedSpaceUseRecord>();
  const char sep = services().decimalSeparator();
  r.set_text("SpaceName", platform::text::trim_blanks(txtString.text()));
  r.set_f32("IncludeInCalculation", chkZahrnout.value() == 1 ? 1.0f : 0.0f);
  r.set_text("DeviceTypeName", cmbTypVZT.listIndex() >= 0 ? platform::text::trim_blanks(cmbTypVZT.text()) : "");
  const auto number = [this, sep](int i) { return common::TextToNumber(txtNumber[i].text(), sep); };
  r.set_f32("VentilationTimeShare", number(7));
  r.set_f32("NominalSupplyFlow", number(14));
  r.set_f32("NominalExhaustFlow", number(16));
  r.set_f32("AverageSupplyFlow", number(17));
  r.set_f32("AverageExhaustFlow", number(18));
  SetEntry(list.item(CurrentForm()), r);
}

}  // namespace pages
