// equipment_type_closing.cpp: the equipment-type page's in-use marks, its closing (unique names, the
// performance curves, complete types, the types' values written into the zones and unheated spaces)
// and the rename of a used type.
#include <set>

#include "main/calculators/frm_change_name.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_propagation.h"
#include "main/pages/equipmenttypes/equipment_references.h"
#include "main/pages/equipmenttypes/equipment_rules.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace eq = equipment;
using common::records::EquipmentRecord;

// A cold source whose heat comes from a heat source of the page.
bool DrivesAbsorption(const EquipmentRecord& r) {
  return r.i16("DeviceKind") == 1 && eq::IsAbsorptionColdSource(r.i16("ColdSourceType")) &&
         r.i16("ExternalHeatForAbsorption") == 1;
}

}  // namespace

void frmFilebox31::markTypesInUse() {
  MarkFormsInUse<EquipmentRecord>(
      context_.taskBase, eq::EquipmentReferenceFields(), "Name", [](const EquipmentRecord& r) { return r.i16("InUse") != 0; },
      [](EquipmentRecord& r, bool on) { r.set_i16("InUse", on ? 1 : 0); });
}

void frmFilebox31::markExternalHeatSources() {
  if (pageFile() == nullptr) return;
  // Every record display runs this scan of the whole file: the pointer says so, as at loading.
  setHourglass(true);
  std::vector<EquipmentRecord> types = readAll();
  std::set<std::string> driving;
  for (const auto& r : types)
    if (DrivesAbsorption(r)) driving.insert(TypeNameKey(r.text("ExternalHeatSourceName")));
  for (std::size_t i = 0; i < types.size(); ++i) {
    EquipmentRecord& r = types[i];
    if (r.i16("DeviceKind") != 0) continue;
    const int16_t mark = driving.contains(TypeNameKey(r.text("Name"))) ? 1 : 0;
    if (r.i16("UsedAsExternalHeatSource") == mark) continue;
    r.set_i16("UsedAsExternalHeatSource", mark);
    (void)pageFile()->write(i + 1, r.bytes());
  }
  setHourglass(false);
}

bool frmFilebox31::heatsStoredColdSource(const EquipmentRecord& r) const {
  if (r.i16("DeviceKind") != 0) return false;
  const std::string key = TypeNameKey(r.text("Name"));
  const std::vector<EquipmentRecord> types = readAll();
  for (std::size_t i = 0; i < types.size(); ++i)
    if (static_cast<int32_t>(i + 1) != CurrentForm() && DrivesAbsorption(types[i]) &&
        TypeNameKey(types[i].text("ExternalHeatSourceName")) == key)
      return true;
  return false;
}

void frmFilebox31::updateExternalHeatSourceMarks() {
  if (pageFile() == nullptr) return;
  const std::string chosen(platform::text::trim_blanks(cmbIdentifKVET.text()));
  if (chosen.empty()) return;
  // The source just chosen counts at once; the others follow the stored cold sources, since the shown
  // cold-source form is not stored yet.
  std::vector<EquipmentRecord> types = readAll();
  std::set<std::string> driving{TypeNameKey(chosen)};
  for (const auto& r : types)
    if (DrivesAbsorption(r)) driving.insert(TypeNameKey(r.text("ExternalHeatSourceName")));
  for (std::size_t i = 0; i < types.size(); ++i) {
    EquipmentRecord& r = types[i];
    if (r.i16("DeviceKind") != 0 || platform::text::trim_blanks(r.text("Name")).empty()) continue;
    r.set_i16("UsedAsExternalHeatSource", driving.contains(TypeNameKey(r.text("Name"))) ? 1 : 0);
    (void)pageFile()->write(i + 1, r.bytes());
  }
}

bool frmFilebox31::makeNamesUnique() {
  return MakeFormNamesUnique<EquipmentRecord>("Name", eq::IsEquipmentTypeInUse, context_.suffixes, {17768, 17769},
                                              kEquipmentNameKept, 17767);
}

bool frmFilebox31::checkCurves() {
  std::vector<EquipmentRecord> types = readAll();
  bool changed = false;
  for (std::size_t i = 0; i < types.size(); ++i) {
    EquipmentRecord& r = types[i];
    if (!eq::UsesPerformanceCurves(r) || eq::CurvesComplete(r)) continue;
    host().beep();
    const std::string question = text(8347) + std::to_string(i + 1) + " (" +
                                 std::string(platform::text::trim_blanks(r.text("Name"))) + ") " + text(19806) +
                                 "\r\n\r\n" + text(19807) + "\r\n\r\n" + text(794);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
    r.set_f32("UsePerformanceCurves", 0.0f);
    (void)pageFile()->write(i + 1, r.bytes());
    changed = true;
  }
  if (changed) ShowCurrentFormAfterClosingStep(kShowOnLoad);
  return true;
}

bool frmFilebox31::checkCompleteness() {
  if (!services().shell.options.CheckFormsOnClose) return true;
  const std::vector<EquipmentRecord> types = readAll();
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!eq::IsEquipmentTypeIncomplete(types[i])) continue;
    host().beep();
    const std::string question = text(8347) + std::to_string(i + 1) + " (" +
                                 std::string(platform::text::trim_blanks(types[i].text("Name"))) + ") " +
                                 text(17770) + "\r\n\r\n" + text(17771) + "\r\n\r\n" + text(794);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
  }
  return true;
}

bool frmFilebox31::propagate() {
  setHourglass(true);
  const auto result = eq::PropagateEquipmentTypes(context_.taskBase, readAll());
  setHourglass(false);
  // Outputs computed from the old copies are stale once a zone or unheated space changed.
  if (result.changed) services().globals.InputDataChanged = true;
  ReportUnreadableFiles(result.unreadableFiles);
  if (!result.refused) return true;
  host().beep();
  host().msgBox(text(result.generator ? 19455 : 18446) + " '" + result.refusedType + "' " + text(result.errorText) +
                    "\r\n\r\n" + text(result.generator ? 19457 : 18448),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  return false;
}

bool frmFilebox31::CloseChecks() {
  // The closing has stored the shown form, or the user ended without it, before these checks.
  if (HoldsOnlyUntouchedBlank()) return true;  // the blank only looked at goes with the page
  return makeNamesUnique() && checkCurves() && checkCompleteness() && propagate();
}

void frmFilebox31::askNewName() {
  if (!StoreCurrentForm()) return;  // nothing renamed while the form cannot be stored
  calculators::ChangeNameRequest request;
  request.caption = "Změna názvu použitého technického zařízení";
  request.prompt = "Zadejte prosím nové jedinečné jméno pro aktuální technické zařízení:";
  request.takenMessage = text(17694);
  request.currentName = std::string(platform::text::trim_blanks(txtString.text()));
  request.otherNames = OtherFormNames<EquipmentRecord>([](const EquipmentRecord& r) { return r.text("Name"); });
  const std::string newName = calculators::AskNewTypeName(runtime(), std::move(request), services().shell.placement());
  if (!newName.empty()) RenameType(newName);
}

void frmFilebox31::RenameType(const std::string& newName) {
  // The absorption cold sources of the page that take their heat from this type follow it; a stale
  // name in a cold source that takes no outside heat stays as stored.
  const std::string oldKey = TypeNameKey(txtString.text());
  setHourglass(true);  // the page's own types are scanned first, then the task's files
  std::vector<EquipmentRecord> types = readAll();
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (static_cast<int32_t>(i + 1) == CurrentForm() || !DrivesAbsorption(types[i]) ||
        TypeNameKey(types[i].text("ExternalHeatSourceName")) != oldKey)
      continue;
    types[i].set_text("ExternalHeatSourceName", newName);
    (void)pageFile()->write(i + 1, types[i].bytes());
  }
  setHourglass(false);
  RenameUsedType(context_.taskBase, eq::EquipmentRenameFields(), txtString, newName);
}

}  // namespace pages
