// construction_type_closing.cpp: the construction-type page's in-use marks when it opens and its
// closing: unique names, thermal values, and the types' values written into the envelope records.
#include "common/records/composition_record.h"
#include "main/calculators/frm_change_name.h"
#include "main/pages/constructiontypes/composition_propagation.h"
#include "main/pages/constructiontypes/composition_references.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/ui/type_references.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::CompositionRecord;

bool Used(const CompositionRecord& r) { return r.i16("Pouzito") != 0; }

}  // namespace

// The field list from CompositionReferenceFields is the one RenameType uses too, so the records
// searched for a type's name here are the ones a rename rewrites. The setter stores 1 or 0 only.
void frmFilebox22::markTypesInUse() {
  MarkFormsInUse<CompositionRecord>(
      context_.taskBase, constructiontypes::CompositionReferenceFields(), "Nazev", Used,
      [](CompositionRecord& r, bool on) { r.set_i16("Pouzito", on ? 1 : 0); });
}

bool frmFilebox22::makeNamesUnique() {
  return MakeFormNamesUnique<CompositionRecord>("Nazev", Used, context_.suffixes, {16727, 16728});
}

// Walks the types in stored order and stops at the first one that keeps the page open. A type
// marked in use ends the closing outright; for an unused one the user may answer Yes, and the loop
// goes on to the next type, so several questions can follow each other.
bool frmFilebox22::checkThermalValues(const std::vector<CompositionRecord>& types) {
  if (!services().shell.options.CheckFormsOnClose) return true;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!constructiontypes::HasNoThermalValue(types[i])) continue;
    // The message counts types from 1: a type at index 2 whose only layer has D = 0 sums to 0 and
    // is reported as number 3.
    const std::string number = std::to_string(i + 1);
    host().beep();
    if (types[i].i16("Pouzito") == 1) {
      host().msgBox(text(19693) + " " + number + " " + text(19694) + "\r\n" + text(19695) + "\r\n\r\n" + text(19696),
                    vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(19697));
      return false;
    }
    const std::string question = text(790) + number + text(791) + "\r\n" + text(792) + "\r\n\r\n" + text(793) +
                                 "\r\n\r\n" + text(794);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
  }
  return true;
}

bool frmFilebox22::propagate(const std::vector<CompositionRecord>& types) {
  setHourglass(true);
  bool zonesUnreadable = false;
  const auto temperature = constructiontypes::ZoneTemperaturesOf(context_.taskBase, zonesUnreadable);
  const auto result = constructiontypes::PropagateCompositions(context_.taskBase, types, temperature);
  // The pointer goes back to normal before the message boxes below, which wait for the user.
  setHourglass(false);
  // Outputs computed from the old values are stale once an envelope record changed.
  if (result.envelopeChanged) services().globals.InputDataChanged = true;
  // Unreadable zones or files are only reported, after the values have been written; a refused
  // type is what makes this return false and keeps the page open.
  if (zonesUnreadable) {
    host().beep();
    host().msgBox(text(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  }
  ReportUnreadableFiles(result.unreadableFiles);
  if (!result.refused) return true;
  host().beep();
  host().msgBox(text(17410) + " " + result.refusedType + " " + text(17411) + "\r\n\r\n" + text(17409),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  return false;
}

void frmFilebox22::askNewName() {
  // Storing first also brings the shown form's own edits into the records before the other names
  // are collected for comparison.
  if (!StoreCurrentForm()) return;  // nothing renamed while the form cannot be stored
  auto request = calculators::ConstructionTypeRenameRequest();
  request.currentName = txtString.text();
  request.otherNames = OtherFormNames<CompositionRecord>([](const CompositionRecord& r) { return r.text("Nazev"); });
  const std::string newName = calculators::AskNewTypeName(runtime(), std::move(request), services().shell.placement());
  // An empty answer means no new name was given, and nothing is renamed.
  if (!newName.empty()) RenameType(newName);
}

void frmFilebox22::RenameType(const std::string& newName) {
  RenameUsedType(context_.taskBase, constructiontypes::CompositionReferenceFields(), txtString, newName);
}

bool frmFilebox22::CloseChecks() {
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  if (!makeNamesUnique()) return false;
  // Read only after the form is stored and the names are unique, so the envelope records receive
  // the final names and values. The thermal check runs before propagate: when it fails, no
  // envelope record has been touched.
  const std::vector<CompositionRecord> types = readAll();
  return checkThermalValues(types) && propagate(types);
}

}  // namespace pages
