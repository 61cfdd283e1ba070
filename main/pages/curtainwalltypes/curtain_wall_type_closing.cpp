// curtain_wall_type_closing.cpp: the curtain-wall-type page's in-use marks when it opens and its
// closing: unique names, complete types, and the types' sections written into the curtain walls, zone
// interfaces and unheated spaces; the rename of a used type.
#include "common/records/zone_file_name.h"
#include "main/calculators/frm_change_name.h"
#include "main/pages/curtainwalltypes/curtain_wall_type_propagation.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::CurtainWallTypeRecord;

// Any nonzero value counts as in use, though markTypesInUse below writes just 1 or 0.
bool UsedFlag(const CurtainWallTypeRecord& r) { return r.i16("UsedFlag") != 0; }

}  // namespace

// References are matched to types through the same field list that RenameType uses, so a reference
// kind left out of that list would be neither marked here nor renamed there.
void frmFilebox28::markTypesInUse() {
  MarkFormsInUse<CurtainWallTypeRecord>(
      context_.taskBase, curtainwalltypes::CurtainWallTypeReferenceFields(), "TypeName", UsedFlag,
      [](CurtainWallTypeRecord& r, bool on) { r.set_i16("UsedFlag", on ? 1 : 0); });
}

// A false result ends CloseChecks at once, before completeness is judged or a section is
// propagated.
bool frmFilebox28::makeNamesUnique() {
  return MakeFormNamesUnique<CurtainWallTypeRecord>("TypeName", UsedFlag, context_.suffixes, {17355, 17356});
}

// Asks once for each incomplete type, and Yes moves on to the next one, so two incomplete types
// can bring two questions. With the option off nothing is asked here, yet propagate can still
// refuse a type.
bool frmFilebox28::checkCompleteness(const std::vector<CurtainWallTypeRecord>& types) {
  if (!services().shell.options.CheckFormsOnClose) return true;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (curtainwalltypes::IsComplete(types[i])) continue;
    host().beep();
    // Forms are numbered from 1 for the user: index 0 is named as form 1.
    const std::string question =
        text(8347) + std::to_string(i + 1) + " " + text(17357) + "\r\n\r\n" + text(17358) + "\r\n\r\n" + text(794);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
  }
  return true;
}

// Returns false, which fails the closing checks, when the user cancels a question or a type is
// refused. Unreadable files alone are reported but do not make it fail.
bool frmFilebox28::propagate(const std::vector<CurtainWallTypeRecord>& types) {
  // A zone file of another format says so; its zones then have no design temperature.
  (void)taskstore::CheckDT2Format(host(), common::records::task_file_path(context_.taskBase, "DT2").string());
  // The hourglass stays on for the whole run; both callbacks below switch it off around their
  // message box and on again before returning.
  setHourglass(true);
  bool zonesUnreadable = false;
  const auto temperature = ZoneTemperaturesOf(context_.taskBase, zonesUnreadable);
  const curtainwalltypes::SectionCountQuestion askCount = [this](const curtainwalltypes::SectionQuestion& q) {
    using curtainwalltypes::SectionPlace;
    setHourglass(false);
    host().beep();
    // The three places have their own wording but share two titles: a zone side asks with text
    // 17439 and any place other than the curtain wall or zone side with 17440, both under title
    // 17441.
    const int keep = q.place == SectionPlace::CurtainWall ? 17419 : q.place == SectionPlace::ZoneSide ? 17439 : 17440;
    const int title = q.place == SectionPlace::CurtainWall ? 17438 : 17441;
    const auto answer = host().msgBox(text(17407) + " " + q.type + " " + text(17418) + "\r\n\r\n" + text(keep),
                                      vbf::MsgButtons::YesNoCancel, vbf::MsgIcon::Exclamation,
                                      text(title) + "  " + std::to_string(q.zone));
    setHourglass(true);
    // Any answer other than Yes or No counts as Cancel.
    return answer == vbf::MsgResult::Yes  ? curtainwalltypes::SectionAnswer::Yes
           : answer == vbf::MsgResult::No ? curtainwalltypes::SectionAnswer::No
                                          : curtainwalltypes::SectionAnswer::Cancel;
  };
  const curtainwalltypes::NegativeAreaQuestion askArea = [this] {
    setHourglass(false);
    host().beep();
    const bool goOn = host().msgBox(text(17219) + "\r\n\r\n" + text(17089) + "\r\n\r\n" + text(821),
                                    vbf::MsgButtons::YesNo, vbf::MsgIcon::Critical,
                                    text(17218)) == vbf::MsgResult::Yes;
    setHourglass(true);
    return goOn;
  };
  const auto result =
      curtainwalltypes::PropagateCurtainWallTypes(context_.taskBase, types, temperature, askCount, askArea);
  setHourglass(false);
  // Outputs computed from the old values are stale once an envelope record changed.
  if (result.envelopeChanged) services().globals.InputDataChanged = true;
  // Reported ahead of the cancelled and refused exits, so unreadable files are named even when the
  // closing then fails.
  ReportUnreadableFiles(result.unreadableFiles, zonesUnreadable);
  // Cancelling was the user's own answer, so it returns without a further message; a refusal is
  // explained first, naming the type.
  if (result.cancelled) return false;
  if (!result.refused) return true;
  host().beep();
  host().msgBox(text(17407) + " " + result.refusedType + " " + text(17408) + "\r\n\r\n" + text(17409),
                vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  return false;
}

void frmFilebox28::askNewName() {
  if (!StoreCurrentForm()) return;  // nothing renamed while the form cannot be stored
  calculators::ChangeNameRequest request;
  request.caption = text(19054);
  request.prompt = text(19055);
  request.takenMessage = text(17342);
  request.currentName = std::string(platform::text::trim_blanks(txtString.text()));
  request.otherNames = OtherFormNames<CurtainWallTypeRecord>([](const CurtainWallTypeRecord& r) { return r.text("TypeName"); });
  const std::string newName = calculators::AskNewTypeName(runtime(), std::move(request), services().shell.placement());
  // An empty result means no new name was given, and the type keeps its old one.
  if (!newName.empty()) RenameType(newName);
}

// Does not store the form itself; askNewName does that before calling it.
void frmFilebox28::RenameType(const std::string& newName) {
  RenameUsedType(context_.taskBase, curtainwalltypes::CurtainWallTypeReferenceFields(), txtString, newName);
}

bool frmFilebox28::CloseChecks() {
  // The closing has stored the shown form, or the user ended without it, before these checks.
  if (!makeNamesUnique()) return false;
  // Read after the name step, which can rename types in the file; an earlier list would carry the
  // old names into propagate.
  const std::vector<CurtainWallTypeRecord> types = readAll();
  // The order matters: answering No to an incomplete type skips propagate, so no section reaches
  // the envelope records.
  return checkCompleteness(types) && propagate(types);
}

}  // namespace pages
