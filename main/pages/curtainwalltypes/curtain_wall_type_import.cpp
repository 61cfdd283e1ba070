// curtain_wall_type_import.cpp: one curtain-wall type of another task copied into the current form:
// the other task's type file chosen, one of its types with a section U picked in frmVyberLOP, its
// values shown on the form as the user's input. The form keeps its in-use mark, and its name while
// the type is in use; nothing is written until the form is stored.
#include <cmath>
#include <optional>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/number_format.h"
#include "common/records/record_file.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/pages/curtainwalltypes/frm_vyber_lop.h"
#include "main/ui/requirement_values.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {

namespace rec = common::records;
using rec::CurtainWallTypeRecord;

void frmFilebox28::ImportFromOtherTask() {
  CMDialog1.cancelError = false;
  CMDialog1.filter = text(17993);
  CMDialog1.dialogTitle = text(17994);
  CMDialog1.flags = 12;
  if (!CMDialog1.showOpen() || CMDialog1.fileName.empty()) return;
  ImportCurtainWallType(CMDialog1.fileName);
}

void frmFilebox28::ImportCurtainWallType(const std::filesystem::path& path) {
  const auto fail = [this](int message, bool beep) {
    if (beep) host().beep();
    host().msgBox(text(message), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  };
  if (!common::FileExists(path)) return fail(5138, true);
  // A file that is there but cannot be opened gets the file-error prompt (Retry opens it again) first.
  if (!common::OpenInputFile(host(), path)) return fail(6505, true);
  // Every whole record of the file; a tail shorter than one record is not offered.
  const auto types = rec::read_whole_records<rec::CurtainWallTypeRecordLayout>(path);
  if (!types) return fail(6505, true);
  const char sep = services().decimalSeparator();
  std::vector<OfferedCurtainWallType> rows;
  std::vector<std::size_t> numbers;  // the record each row shows (0-based)
  for (std::size_t i = 0; i < types->size(); ++i) {
    const CurtainWallTypeRecord& r = (*types)[i];
    if (!(r.f32("USection") > 0)) continue;
    std::string name(platform::text::trim_blanks(r.text("TypeName")));
    if (name.empty()) name = text(5134) + " " + std::to_string(i + 1);
    const float at = r.f32("AreaTransparent"), ao = r.f32("AreaOpaque");
    rows.push_back({name, "Ucw = " + common::FormatPattern(r.f32("USection"), "###0.00", sep) + " W/(m2K)",
                    "Acw = " + common::FormatPattern(at + ao, "###0.0", sep) + " m2",
                    "Ag = " + common::FormatPattern(at, "###0.0", sep) + " m2",
                    "Ap = " + common::FormatPattern(ao, "###0.0", sep) + " m2"});
    numbers.push_back(i);
  }
  if (rows.empty()) return fail(8986, false);
  int chosen = -1;
  {
    frmVyberLOP picker(runtime(), rows);
    shell::PlaceForm(picker, services().shell.placement());
    picker.setCaption(text(8987));
    picker.show(true);
    chosen = picker.chosen();
    if (picker.loaded()) (void)picker.unload();
  }
  if (chosen < 0 || chosen >= static_cast<int>(rows.size())) return;
  const std::size_t number = numbers[static_cast<std::size_t>(chosen)];
  // The form is cleared first, keeping its in-use mark and name; the chosen type is then read from
  // the file again, which may have changed while the list was open. A file that cannot be read now,
  // or no longer holds the record, leaves the cleared form.
  const int used = chkUsed.value();
  const std::string name = txtString.text();
  ClearFormControls(true);
  chkUsed.setValue(used);
  txtString.setText(name);
  std::optional<CurtainWallTypeRecord> type;
  bool readable = common::OpenInputFile(host(), path).has_value();
  if (readable) {
    const auto again = rec::read_whole_records<rec::CurtainWallTypeRecordLayout>(path);
    readable = again.has_value();
    if (again && number < again->size()) type = (*again)[number];
  }
  if (!readable) fail(6505, true);
  if (!type) {
    refreshCurrentListEntry();
    (void)txtString.setFocus();
    return;
  }
  takeImportedType(*type);
}

void frmFilebox28::takeImportedType(CurtainWallTypeRecord imported) {
  // The form's own in-use mark, and its name while the type is in use.
  const bool used = chkUsed.value() == 1;
  // The form is cleared before the values are taken: it keeps its own reserved areas, not the source's.
  rec::copy_curtain_wall_type_reserves(bufferAs<CurtainWallTypeRecord>(), imported);
  imported.set_i16("UsedFlag", used ? 1 : 0);
  if (used) imported.set_text("TypeName", txtString.text());
  const bool known = FindRequirementCodeIndex(Combo1_KOD, imported.text("RequirementCode")) >= 0;
  if (!known && Combo1_KOD.listCount() > 0) imported.set_text("RequirementCode", Combo1_KOD.list(0));
  const float status = std::nearbyint(imported.f32("ChangeStatus"));
  if (status < 0 || status > 4) imported.set_f32("ChangeStatus", 0);
  setBuffer(imported);
  ShowFormRecord(kShowOnLoad);
  // Shown as if entered: the section recomputed from the imported inputs, the name checked.
  RefreshSectionLayout();
  CheckNameClash(txtString, lblWarn, used);
  refreshCurrentListEntry();
  (void)txtString.setFocus();
}

}  // namespace pages
