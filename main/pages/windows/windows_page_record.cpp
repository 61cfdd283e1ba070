// windows_page_record.cpp: the windows page's record hooks: showing a form, gathering it, the blank
// form, new opening ids, and the overview list.

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/ui/record_field_slot.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/pages/windows/opening_placement.h"
#include "common/records/zone_file_name.h"
#include "platform/forms/list_view.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

namespace rec = common::records;
using common::str;

}  // namespace

void frmFilebox4::ShowFormRecord(int flag) {
  showing_ = true;
  setHourglass(true);
  placementReleased_ = false;
  auto r = bufferAs<rec::TransparentRecord>();
  ShowOpening(r);
  setBuffer(r);
  lastOrientation_ = Combo1.listIndex();
  showing_ = false;
  // After navigation the name list takes the focus, by way of the inclusion box before it.
  if (flag != 0) {
    if (chkZahrnout.enabled()) (void)chkZahrnout.setFocus();
    (void)txtString.setFocus();
  }
  RefreshCurrentListRow();
  setHourglass(false);
}

std::vector<FieldBox> frmFilebox4::DomainBoxes() const { return windows::OpeningBoxes(); }

void frmFilebox4::GatherFormControls() {
  setHourglass(true);
  auto r = bufferAs<rec::TransparentRecord>();
  GatherOpening(r);
  setBuffer(r);
  setHourglass(false);
}

void frmFilebox4::FormStored() { OpeningStored(); }

void frmFilebox4::ClearFormControls(bool) {
  const bool was_showing = showing_;
  showing_ = true;
  // A new form may start with the inputs last used: read them before this form's controls change them.
  lastShading_ = windows::LastMovableShading(services().shell.store, services().decimalSeparator());
  rec::TransparentRecord r;
  ClearOpening(r, services().shell.options.ImplicitShading);
  setBuffer(r);
  showing_ = was_showing;
}

void frmFilebox4::BlankFormMade() {
  // A new form: the movable shading last used when the user chose so, and the next opening id.
  if (windows::UseLastMovableShading(services().shell.store)) {
    SetMovableShading(lastShading_);
    GatherFormControls();
  }
  auto r = bufferAs<rec::TransparentRecord>();
  r.set_f32("OpeningId", nextOpeningId());
  setBuffer(r);
}

void frmFilebox4::RenameCopy(int32_t) {
  // A copy is a new group of openings: its own id (the copied id would be placed twice).
  auto r = bufferAs<rec::TransparentRecord>();
  r.set_f32("OpeningId", nextOpeningId());
  setBuffer(r);
}

float frmFilebox4::nextOpeningId() {
  const float id = windows::NextOpeningId(lastOpeningId_, runtime().host());
  if (context_.zonePage != nullptr) context_.zonePage->setLastOpeningId(lastOpeningId_);
  return id;
}

bool frmFilebox4::IsFormEmpty() const { return rec::is_form_empty(bufferAs<rec::TransparentRecord>()); }

windows::ReferenceUFactor frmFilebox4::referenceFactor() const {
  // The zone page's box, or the zone record as stored when the zone page does not give it.
  const std::string t = context_.zonePage != nullptr ? context_.zonePage->txtNum(0) : std::string();
  return {requirementLevel_, t.empty() ? storedDesignTemperature_ : common::TextToNumber(t, services().decimalSeparator())};
}

std::filesystem::path frmFilebox4::opaqueFile() const {
  return rec::zone_file_path(context_.taskBase, 'S', zone_ >= 1 && zone_ <= 99 ? zone_ : 1);
}

void frmFilebox4::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const auto placed = windows::PlacedOpenings(opaqueFile());
  const auto reference = referenceFactor();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    if (!bytes) break;
    const auto r = rec::TransparentRecord::from_bytes(*bytes);
    windows::OpeningRow row = windows::OpeningRowOf(r);
    row.placed = windows::IsPlaced(placed, r.f32("OpeningId"), r.i16("Orientation"));
    windows::FillOpeningRow(list.addItem(""), row, reference, services().decimalSeparator());
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

void frmFilebox4::RefreshCurrentListRow() {
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* item = list.selectedItem();
  if (showing_ || list.itemCount() == 0 || item == nullptr) return;
  windows::OpeningRow row;
  row.typeName = txtString.text();
  row.comment = txtKomentar.text();
  row.orientation = Combo1.listIndex() < 0 ? 9 : Combo1.listIndex();
  row.width = number(0), row.height = number(1), row.count = number(12), row.u = number(2);
  row.un20 = number(14), row.urq = number(24), row.b = number(13);
  row.included = chkZahrnout.value() == 1;
  row.shaded = chkPevnePrekazky.value() == 1;
  row.changeKind = cmbMenenaKce.listIndex();
  const auto placed = windows::PlacedOrientation(opaqueFile(), common::TextToNumber(lblID.caption(), services().decimalSeparator()));
  row.placed = placed && *placed == row.orientation;
  windows::FillOpeningRow(*item, row, referenceFactor(), services().decimalSeparator());
}

}  // namespace pages
