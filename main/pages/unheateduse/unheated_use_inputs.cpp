// unheated_use_inputs.cpp: the energy-use page's inputs: the ventilation types offered, the copy of
// the chosen type, the equipment-type page opened on it, the number boxes with their limits and hard
// bounds, and the closing's checks and corrections.
#include <cmath>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "main/pages/equipmenttypes/equipment_propagation.h"
#include "main/shell/window_placement.h"
#include "main/ui/type_references.h"
#include "main/pages/unheateduse/frm_filebox13.h"
#include "main/pages/unheateduse/unheated_use_fields.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::EquipmentRecord;
using rec::UnheatedSpaceUseRecord;

constexpr vbf::Twips kFieldWidth = 876, kMarkedWidth = 740;

// A ventilation type the list offers: an air-handling unit or fan of a ventilation kind (not a fan of
// warm-air heating or cooling) with a fan power and a control factor.
bool OffersVentilation(const EquipmentRecord& r) {
  const int kind = r.i16("AirDeviceType");
  return r.i16("DeviceKind") == 3 && kind >= 0 && kind <= 3 && r.f32("SpecificFanPower") > 0 &&
         r.f32("ConstantControlFactor") > 0;
}

// A file cut off inside its last record still offers, and finds, its whole types.
std::vector<EquipmentRecord> ReadTypes(const std::filesystem::path& taskBase) {
  auto types = rec::read_whole_records<rec::EquipmentRecordLayout>(rec::task_file_path(taskBase, "DT5"));
  return types ? *types : std::vector<EquipmentRecord>{};
}

}  // namespace

void frmFilebox13::LoadDeviceTypeChoices() {
  cmbTypVZT.clear();
  const auto types = ReadTypes(context_.taskBase);
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!OffersVentilation(types[i])) continue;
    const std::string name(platform::text::trim_blanks(types[i].text("Name")));
    cmbTypVZT.addItem(name.empty() ? text(18008) + " " + std::to_string(i + 1) : name);
  }
}

void frmFilebox13::DeviceChosen() {
  const auto empty = [this] {
    lblTypVZT.setCaption("");
    unheateduse::CopyDeviceFields(device_, rec::new_unheated_space_use_record());
  };
  if (cmbTypVZT.listIndex() < 0) {
    empty();
    UpdateSelectedEntry();
    return;
  }
  const std::string chosen(platform::text::trim_blanks(cmbTypVZT.text()));
  for (const EquipmentRecord& t : ReadTypes(context_.taskBase)) {
    if (std::string(platform::text::trim_blanks(t.text("Name"))) != chosen) continue;
    equipment::CopyDeviceIntoUnheatedUse(device_, t);
    const int kind = t.i16("AirDeviceType");
    lblTypVZT.setCaption(kind >= 0 && kind <= 3 ? text(15153 + kind) : "");
    UpdateSelectedEntry();
    return;
  }
  empty();
  UpdateSelectedEntry();  // the choice stays in the list
  host().beep();
  host().msgBox(text(18445), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
}

void frmFilebox13::openEquipmentPage() {
  if (!context_.openEquipmentPage) return;
  if (!StoreCurrentForm()) return;
  const std::string remembered(platform::text::trim_blanks(cmbTypVZT.text()));
  setHourglass(true);  // the page waits for the type page
  const bool shown = context_.openEquipmentPage(remembered);
  setHourglass(false);
  // A type file that cannot be opened or created has been reported: the form and its device copy stay
  // as they are (taking the device again would put the type's present values over the stored copy).
  if (!shown) return;
  LoadDeviceTypeChoices();
  ShowCurrentForm(kShowOnLoad);  // the type page may have renamed the type in this record
  int found = -1;
  for (const std::string& name : {remembered, std::string(platform::text::trim_blanks(cmbTypVZT.text()))})
    for (int i = 0; i < cmbTypVZT.listCount() && found < 0 && !name.empty(); ++i)
      if (TypeNameKey(cmbTypVZT.list(i)) == TypeNameKey(name)) found = i;
  if (found != cmbTypVZT.listIndex()) cmbTypVZT.setListIndex(found);
  else DeviceChosen();
}

void frmFilebox13::switchVentilation() {
  const bool ventilated = common::TextToNumber(txtNumber[7].text(), services().decimalSeparator()) > 0;
  SSPanel1.setVisible(!ventilated);
  for (int i : {14, 16, 17, 18}) txtNumber[i].setEnabled(ventilated);
  cmbTypVZT.setEnabled(ventilated);
  tlbTypVZT.setEnabled(ventilated);
  Shape5[0].setVisible(ventilated);
}

void frmFilebox13::NumberChanged(int i) {
  cmdNumber[i].setVisible(false);
  txtNumber[i].setWidth(kFieldWidth);
  if (i == 7) switchVentilation();
  if (i == 7 || i == 14 || i == 16 || i == 17 || i == 18) UpdateSelectedEntry();
}

void frmFilebox13::NumberLeft(int i) {
  const char sep = services().decimalSeparator();
  const float v = common::TextToNumber(txtNumber[i].text(), sep);
  txtNumber[i].setText(common::FormatNumberMask(v, i == 13 ? "#########0" : "#########0.0##", sep));
  const auto* f = unheateduse::UseNumberFieldOf(i);
  if (f == nullptr) return;
  // The field help and the lighting estimate take the focus from the field while they are open.
  const bool helpOpen = shell::IsFormLoaded(runtime(), "frmHELP");
  if (services().shell.options.CheckLimits && !estimating_ && !helpOpen && (v < f->lower || v > f->upper)) {
    host().beep();
    txtNumber[i].setWidth(kMarkedWidth);
    cmdNumber[i].setVisible(true);
  }
  if (v < f->floor) txtNumber[i].setText("0");
  else if (f->ceiling >= 0 && v > f->ceiling) txtNumber[i].setText(common::FormatNumberMask(f->ceiling, "#0", sep));
}

void frmFilebox13::MarkerClicked(int i) {
  const char sep = services().decimalSeparator();
  if (const auto* f = unheateduse::UseNumberFieldOf(i))
    common::CheckValueLimits(host(), text(f->subject), common::TextToNumber(txtNumber[i].text(), sep), f->lower,
                             f->upper, sep);
  cmdNumber[i].setVisible(false);
  txtNumber[i].setWidth(kFieldWidth);
  if (txtNumber[i].visible() && txtNumber[i].enabled()) (void)txtNumber[i].setFocus();
}

bool frmFilebox13::ask(const std::string& message, int title) {
  if (!services().shell.options.CheckFormsOnClose) return true;
  setHourglass(false);  // the question comes with the normal pointer
  host().beep();
  return host().msgBox(message, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(title)) ==
         vbf::MsgResult::Yes;
}

// One included record through the rules; each accepted correction is written at once.
bool frmFilebox13::checkRecord(int32_t n, UnheatedSpaceUseRecord& r) {
  const std::string number = std::to_string(n);
  const auto write = [this, n, &r] {
    (void)pageFile()->write(static_cast<std::size_t>(n), r.bytes());
    ShowCurrentFormAfterClosingStep(kShowOnLoad);
  };
  if (IsUnheatedUseEmpty(r)) {
    if (!ask(text(790) + number + text(791) + "\r\n" + text(792) + "\r\n\r\n" + text(793) + "\r\n\r\n" + text(794), 28))
      return false;
    r.set_f32("IncludeInCalculation", 0.0f);
    write();
    return true;
  }
  if (!(r.f32("VentilationTimeShare") > 0)) return true;
  if (platform::text::trim_blanks(r.text("DeviceTypeName")).empty()) {
    if (!ask(text(18813) + " " + number + " " + text(18814) + "\r\n" + text(18815) + "\r\n\r\n" + text(794), 28))
      return false;
    r.set_f32("VentilationTimeShare", 0.0f);
    write();
    return true;
  }
  if (r.f32("NominalSupplyFlow") < r.f32("AverageSupplyFlow") ||
      r.f32("NominalExhaustFlow") < r.f32("AverageExhaustFlow")) {
    if (!ask(text(18813) + " " + number + " " + text(18816) + "\r\n" + text(18817) + "\r\n\r\n" + text(794), 28))
      return false;
    r.set_f32("NominalSupplyFlow", std::max(r.f32("NominalSupplyFlow"), r.f32("AverageSupplyFlow")));
    r.set_f32("NominalExhaustFlow", std::max(r.f32("NominalExhaustFlow"), r.f32("AverageExhaustFlow")));
    write();
  }
  const int kind = r.u8("DeviceKind");
  const bool noExhaust = r.f32("NominalExhaustFlow") == 0 || r.f32("AverageExhaustFlow") == 0;
  const bool noSupply = r.f32("NominalSupplyFlow") == 0 || r.f32("AverageSupplyFlow") == 0;
  const bool someSupply = r.f32("NominalSupplyFlow") > 0 || r.f32("AverageSupplyFlow") > 0;
  const bool someExhaust = r.f32("NominalExhaustFlow") > 0 || r.f32("AverageExhaustFlow") > 0;
  const bool wrong = ((kind == 0 || kind == 2) && (noExhaust || someSupply)) || (kind == 1 && (someExhaust || noSupply));
  if (!wrong) return true;
  const int kindText = kind == 0 ? 18955 : kind == 1 ? 18958 : 18959;
  if (!ask(text(18954) + " " + number + " " + text(kindText) + "\r\n" + text(18956) + "\r\n\r\n" + text(794), 18957))
    return false;
  r.set_f32("VentilationTimeShare", 0.0f);
  write();
  return true;
}

bool frmFilebox13::CloseChecks() {
  for (int32_t n = 1; n <= FormCount(); ++n) {
    setHourglass(true);  // while the stored forms are read
    const auto bytes = ReadForm(n);
    if (!bytes) continue;
    auto r = UnheatedSpaceUseRecord::from_bytes(*bytes);
    if (!rec::is_included_in_calculation(r)) continue;
    if (!checkRecord(n, r)) return false;
  }
  setHourglass(false);
  return true;
}

}  // namespace pages
