// window_type_closing.cpp: the window-type page's in-use marks when it opens and its closing: unique
// names, complete types, and the types' values written into the openings, unheated spaces and zone
// interfaces; the rename of a used type.
#include <cmath>

#include "main/calculators/frm_change_name.h"
#include "main/ui/type_references.h"
#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/pages/windowtypes/window_type_propagation.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::WindowTypeRecord;

bool Used(const WindowTypeRecord& r) { return std::nearbyint(r.f32("Used")) == 1; }

// A type the calculation cannot take: no positive U, no size where the size counts, or parts that do
// not add up to the window.
bool IsFaulty(const WindowTypeRecord& r) {
  const float uw = r.f32("Uw");
  const float area = r.f32("Width") * r.f32("Height");
  switch (r.i16("UInputMode")) {
    case 1: return !(uw > 0) || !(area > 0);
    case 2: return !(uw > 0);
    default: {
      const float rest = area - r.f32("Ag") - r.f32("Ag2") - r.f32("Af");
      return !(uw > 0) || !(area > 0) || std::fabs(rest) > 0.001f;
    }
  }
}

}  // namespace

void frmFilebox23::markTypesInUse() {
  MarkFormsInUse<WindowTypeRecord>(
      context_.taskBase, windowtypes::WindowTypeReferenceFields(), "TypeName",
      [](const WindowTypeRecord& r) { return r.f32("Used") != 0.0f; },
      [](WindowTypeRecord& r, bool on) { r.set_f32("Used", on ? 1.0f : 0.0f); });
}

bool frmFilebox23::makeNamesUnique() {
  return MakeFormNamesUnique<WindowTypeRecord>("TypeName", Used, context_.suffixes, {16729, 16730});
}

bool frmFilebox23::checkCompleteness(const std::vector<WindowTypeRecord>& types) {
  if (!services().shell.options.CheckFormsOnClose) return true;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!IsFaulty(types[i])) continue;
    const std::string number = std::to_string(i + 1);
    host().beep();
    if (Used(types[i])) {
      host().msgBox(text(19698) + " " + number + " " + text(19699) + "\r\n" + text(19700) + "\r\n\r\n" + text(19701),
                    vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(19697));
      return false;
    }
    const std::string question =
        text(8347) + number + " " + text(16040) + "\r\n\r\n" + text(15239) + "\r\n\r\n" + text(794);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
  }
  return true;
}

bool frmFilebox23::propagate(const std::vector<WindowTypeRecord>& types) {
  setHourglass(true);
  bool zonesUnreadable = false;
  const auto temperature = ZoneTemperaturesOf(context_.taskBase, zonesUnreadable);
  const windowtypes::NegativeAreaQuestion ask = [this](windowtypes::NegativeAreaHost where) {
    setHourglass(false);
    host().beep();
    const int first = where == windowtypes::NegativeAreaHost::Exterior ? 17220 : 17219;
    const bool goOn = host().msgBox(text(first) + "\r\n\r\n" + text(17089) + "\r\n\r\n" + text(821),
                                    vbf::MsgButtons::YesNo, vbf::MsgIcon::Critical,
                                    text(17218)) == vbf::MsgResult::Yes;
    setHourglass(true);
    return goOn;
  };
  const auto result = windowtypes::PropagateWindowTypes(context_.taskBase, types, temperature, ask);
  setHourglass(false);
  // Outputs computed from the old values are stale once an envelope record changed.
  if (result.envelopeChanged) services().globals.InputDataChanged = true;
  ReportUnreadableFiles(result.unreadableFiles, zonesUnreadable);
  if (result.cancelled) return false;
  if (!result.refused) return true;
  host().beep();
  host().msgBox(text(17412) + " " + result.refusedType + " " + text(17413) + "\r\n\r\n" + text(17409),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  return false;
}

void frmFilebox23::askNewName() {
  // The rename stores the form with its new name: one the store refuses renames nothing elsewhere.
  if (!StoreCurrentForm()) return;
  calculators::ChangeNameRequest request;
  request.caption = text(19051);
  request.prompt = text(19052);
  request.takenMessage = text(17256);
  request.currentName = std::string(platform::text::trim_blanks(txtString.text()));
  request.otherNames = OtherFormNames<WindowTypeRecord>([](const WindowTypeRecord& r) { return r.text("TypeName"); });
  const std::string newName = calculators::AskNewTypeName(runtime(), std::move(request), services().shell.placement());
  if (!newName.empty()) RenameType(newName);
}

void frmFilebox23::RenameType(const std::string& newName) {
  RenameUsedType(context_.taskBase, windowtypes::WindowTypeReferenceFields(), txtString, newName);
}

// Run after the closing's store (TypePage): the stored forms are what is checked.
bool frmFilebox23::CloseChecks() {
  if (HoldsOnlyUntouchedBlank()) return true;  // the blank only looked at goes with the page
  if (!makeNamesUnique()) return false;
  const std::vector<WindowTypeRecord> types = readAll();
  return checkCompleteness(types) && propagate(types);
}

}  // namespace pages
