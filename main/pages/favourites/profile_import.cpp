/*
 * Fetches one usage profile from a file the user picks. ChooseProfileFromTask asks for the file,
 * has ReadUsageProfiles load its records, turns each into five display texts with ProfileRowTexts
 * and shows them in frmVyberProfil. Rows keep the order of the records, so the chosen list index
 * leads straight back to the record. A file that cannot be used ends in Refuse, which picks the
 * message for the error.
 */
#include "main/pages/favourites/profile_import.h"

#include "common/file_error.h"
#include "common/number_format.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/pages/favourites/frm_vyber_profil.h"
#include "main/shell/window_placement.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace favourites {

namespace r = common::records;

namespace {

// Every message of a refused file: the text, whether a beep precedes it and the icon.
void Refuse(vbf::Host& host, ProfileFileError error) {
  switch (error) {
    case ProfileFileError::Missing:
      host.beep();
      host.msgBox(common::str(5138), vbf::MsgButtons::OK,
                  vbf::MsgIcon::Critical, common::str(28));
      return;
    case ProfileFileError::WrongLength:
      // This case shows two messages in turn, and the beep precedes only the first.
      host.beep();
      host.msgBox(common::str(17773), vbf::MsgButtons::OK,
                  vbf::MsgIcon::Exclamation, common::str(28));
      host.msgBox(common::str(17570), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
      return;
    case ProfileFileError::CannotOpen:
      host.beep();
      host.msgBox(common::str(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
      return;
    case ProfileFileError::Empty:
      // The one case without a beep: the file was read properly but holds no record.
      host.msgBox(common::str(18021), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                  common::str(28));
      return;
  }
}

}  // namespace

common::Expected<std::vector<r::UsageProfileRecord>, ProfileFileError> ReadUsageProfiles(
    const std::filesystem::path& file, int* failure_errno) {
  std::error_code ec;
  // The error_code overload does not throw; a path whose status cannot be read counts as missing,
  // and so does a directory.
  if (!std::filesystem::is_regular_file(file, ec)) return common::unexpected(ProfileFileError::Missing);
  auto records = r::read_records<r::UsageProfileRecordLayout>(file);
  if (!records) {
    if (records.error().kind == r::RecordFileError::Kind::LengthMismatch)
      return common::unexpected(ProfileFileError::WrongLength);
    // Set only for CannotOpen; on the other results the caller's value stays untouched. A null
    // pointer is allowed for callers that do not need the number.
    if (failure_errno != nullptr) *failure_errno = records.error().sys_errno;
    return common::unexpected(ProfileFileError::CannotOpen);
  }
  if (records->empty()) return common::unexpected(ProfileFileError::Empty);
  return std::move(*records);
}

std::array<std::string, 5> ProfileRowTexts(const r::UsageProfileRecord& rec, std::size_t record_number, char sep) {
  const auto t = [sep](float v) { return common::FormatPattern(v, "###0.0", sep); };
  const auto g = [sep](float v) { return common::FormatPattern(v, "#####0.0", sep); };
  std::string name(platform::text::trim_blanks(rec.text("Name")));
  // A blank name is replaced by a table text and the record number, which the caller counts from
  // 1.
  if (name.empty()) name = common::str(18020) + " " + std::to_string(record_number);
  const float heating = r::profile_single(rec, "HeatingSetpoint.Monthly");
  const auto cooling_method = static_cast<r::EntryMethod>(r::profile_byte(rec, "CoolingSetpoint.Method"));
  // With the hourly method or none there is no single cooling temperature to show. Set points of
  // 20 and 26 read "20,0 C / 26,0 C" with a decimal comma, and without a cooling value "20,0 C /
  // ---".
  const bool no_cooling_value = cooling_method == r::EntryMethod::Hourly || cooling_method == r::EntryMethod::None;
  std::string temperatures = t(heating) + " C / ";
  temperatures += no_cooling_value ? "---" : t(r::profile_single(rec, "CoolingSetpoint.Monthly")) + " C";
  return {name, temperatures, common::str(r::profile_byte(rec, "VentilationType") == 0 ? 5068 : 5069),
          g(r::profile_single(rec, "PersonGains.Monthly")) + " W/m2 / " +
              g(r::profile_single(rec, "ApplianceGains.Monthly")) + " W/m2",
          common::FormatPattern(r::profile_single(rec, "RequiredIlluminance"), "#####0", sep) + " lx"};
}

ProfileChoice ChooseProfileFromTask(vbf::Runtime& rt, shell::ShellState& state, std::string& fileName) {
  // Serves only as the owner of the file dialog; it is not shown here.
  vbf::Form owner(rt, "frmImportProfilu");
  vbf::CommonDialog dialog(owner, "CMDialog1");
  dialog.filter = common::str(18014);
  dialog.dialogTitle = common::str(18015);
  dialog.flags = 12;
  dialog.fileName = fileName;
  if (!dialog.showOpen() || dialog.fileName.empty()) return {};
  // The path goes back to the caller before the file is read, so the next call starts from it even
  // if the file is refused.
  fileName = dialog.fileName;
  // From here on each return carries true, with or without a profile, whereas leaving the file
  // dialog returned a default value. The caller can thus tell a picked file without a choice from
  // no file at all.
  ProfileChoice choice{true, std::nullopt};
  // A file that is there but cannot be read shows the file-error prompt first and is read again while
  // the user chooses Retry; giving up ends with the message that the file cannot be opened.
  int err = 0;
  auto profiles = ReadUsageProfiles(dialog.fileName, &err);
  // The order of the tests matters: the prompt appears only for CannotOpen. If a retry ends in
  // another error, the loop stops and Refuse reports that one.
  while (!profiles && profiles.error() == ProfileFileError::CannotOpen &&
         common::FileErrorPrompt(rt.host(), common::FileErrorCodeFromErrno(err, dialog.fileName)) ==
             common::FileErrorAction::Retry)
    profiles = ReadUsageProfiles(dialog.fileName, &err);
  if (!profiles) {
    Refuse(rt.host(), profiles.error());
    return choice;
  }
  std::vector<std::array<std::string, 5>> rows;
  for (std::size_t i = 0; i < profiles->size(); ++i)
    rows.push_back(ProfileRowTexts((*profiles)[i], i + 1, state.decimalSeparator()));
  frmVyberProfil picker(rt, std::move(rows));
  picker.load();
  shell::PlaceForm(picker, state.placement());
  picker.setCaption(common::str(18023));
  picker.show(true);
  // The close box unloads the picker: nothing chosen.
  if (!picker.loaded()) return choice;
  // The index must be read before the unload. It is -1 after Storno, and the profile then stays
  // empty.
  const int chosen = picker.Combo1.listIndex();
  picker.unload();
  // The record is copied, since the vector it comes from ends with this function.
  if (chosen >= 0) choice.profile = (*profiles)[static_cast<std::size_t>(chosen)];
  return choice;
}

}  // namespace favourites
