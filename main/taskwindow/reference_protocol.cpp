// reference_protocol.cpp: the reference building protocol command: the results read, the dialog, the
// file written and shown.
#include "main/taskwindow/reference_protocol.h"

#include <cmath>
#include <optional>

#include "common/file_error.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "common/xml_file_read.h"
#include "main/shell/window_placement.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/reference_protocol_dialog.h"
#include "main/taskwindow/result_summary.h"
#include "main/taskwindow/task_tree_results.h"
#include "main/taskwindow/task_window_registry.h"
#include "platform/rtf/rtf_code_page.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using common::str;

// The table of the results holds this many rows; the two rows of replaced openings follow the
// constructions.
constexpr int kMaxConstructions = 998;

// Takes two string table numbers, joined as two lines of one critical box. It does not beep;
// callers that want the sound call beep() first.
void ShowError(vbf::Host& host, int message, int detail) {
  (void)host.msgBox(str(message) + "\r\n" + str(detail), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

// The values are given by position, so their order must stay that of the fields of
// ReferenceEnvelopeRow.
ReferenceEnvelopeRow ReadRow(common::CXMLFileRead& reader, const std::string& path) {
  return {NodeText(reader, path + "/Name"), NodeText(reader, path + "/GroupCode"), NodeNumber(reader, path + "/Area"),
          NodeNumber(reader, path + "/UN20"), NodeNumber(reader, path + "/HtN20")};
}

// Expects results whose version ReadResults has already accepted. Nodes are read by fixed paths,
// and the values go into the data unrounded.
ReferenceBuildingData ReadReferenceData(common::CXMLFileRead& reader) {
  ReferenceBuildingData data;
  data.building_name = std::string(platform::text::trim_blanks(NodeText(reader, "//Building/Name")));
  data.te_design = NodeNumber(reader, "//Building/Temperatures/Te_design");
  data.tim_mean = NodeNumber(reader, "//Building/Temperatures/TiM_mean");
  // The count arrives as a floating-point number, hence the rounding. The nodes are numbered from
  // Constr1, so 3 reads Constr1 to Constr3, a count of 0 or less reads none, and anything above
  // 998 stops at Constr998.
  const auto count = static_cast<int>(std::lround(NodeNumber(reader, "//Building/evlBuilding/Constructions/TotNumber")));
  for (int k = 1; k <= std::min(count, kMaxConstructions); ++k)
    data.constructions.push_back(ReadRow(reader, "//Building/evlBuilding/Constructions/Constr" + std::to_string(k)));
  data.uem_n20 = NodeNumber(reader, "//Building/CSN_730540/UemN20");
  data.envelope_area = NodeNumber(reader, "//Building/EnvelopeArea/A");
  data.volume = NodeNumber(reader, "//Building/Volume");
  const std::string csn = "//Building/CSN_730540/";
  const float replaced_area = NodeNumber(reader, csn + "Area_WindowsToBeReplaced");
  // The two rows belong together: openings first, then the walls replacing them, or neither. Their
  // names come from the string table and their group code stays empty.
  if (replaced_area != 0) {
    data.replaced_openings.push_back({str(17545), "", replaced_area, NodeNumber(reader, csn + "UN20_WindowsToBeReplaced"),
                                      NodeNumber(reader, csn + "Ht_WindowsToBeReplaced")});
    data.replaced_openings.push_back({str(17546), "", NodeNumber(reader, csn + "Area_ReplacingWalls"),
                                      NodeNumber(reader, csn + "UN20_ReplacingWalls"),
                                      NodeNumber(reader, csn + "Ht_ReplacingWalls")});
  }
  return data;
}

// The results of the task, or nullopt after the message that says why they cannot be used.
std::optional<ReferenceBuildingData> ReadResults(vbf::Host& host, const std::string& base) {
  const std::string path = ResultsFilePath(base);
  // The checks run from the plainest cause to the most specific: no file, a file that does not
  // load, a file of another version. Values are read only after all three have passed.
  if (!common::FileExists(path)) {
    common::ShowWarning(host, str(321), str(322));
    return std::nullopt;
  }
  common::CXMLFileRead reader(host);
  int32_t error = 0;
  if (!reader.LoadXMLFile(path, error).empty()) {
    ShowError(host, 321, 322);
    return std::nullopt;
  }
  (void)reader.Root();
  bool found = false;
  const std::string version = reader.GetNodeValue("//Building/DataVersion", false, found);
  // The version is compared as text after trimming: " 2023.0 " passes, "2023" does not. A missing
  // node is refused the same way.
  if (!found || platform::text::trim_blanks(version) != "2023.0") {
    host.beep();
    ShowError(host, 18974, 18975);
    return std::nullopt;
  }
  return ReadReferenceData(reader);
}

// The user's choice in frmSelRef; nullopt when the dialog was cancelled.
std::optional<ReferenceBuildingChoice> AskBuildingType(TaskWindowContext& ctx, const ReferenceBuildingData& data) {
  // The same separator writes the proposed temperatures and reads them back, so that an untouched
  // box returns the number it shows.
  const char sep = ctx.shell.decimalSeparator();
  frmSelRef dialog(ctx.rt, sep, &ctx.shell);
  shell::PlaceForm(dialog, ctx.shell.placement());
  dialog.txtNumber[0].setText(PatternNumber(data.te_design, 1, sep));
  dialog.txtNumber[1].setText(PatternNumber(data.tim_mean, 1, sep));
  dialog.show(true);
  std::optional<ReferenceBuildingChoice> choice;
  // Storno and the close box clear both options, so a selected one is the sign of OK. The controls
  // can still be read here because the dialog's buttons only hide it.
  if (dialog.optE1[0].value() || dialog.optE1[1].value()) {
    choice.emplace();
    // The lower of the two counts: -10 becomes -12, while -15 stays.
    choice->te = std::min(common::TextToNumber(dialog.txtNumber[0].text(), sep), -12.0f);
    const float tim = common::TextToNumber(dialog.txtNumber[1].text(), sep);
    // 8 becomes 10, while 10.5 stays as typed.
    choice->tim = tim <= 10 ? 10.0f : tim;
    choice->new_residential = dialog.optE1[0].value();
  }
  if (dialog.loaded()) (void)dialog.unload();
  return choice;
}

// Writes the lines in code page 1250; false, with nothing left behind, when the file cannot be written.
bool WriteProtocolFile(vbf::Host& host, const std::string& path, const std::vector<std::string>& lines) {
  // When the file cannot be opened, the function returns before the deletion below, so whatever
  // stands at the path is left alone.
  std::optional<common::TextOutputFile> out = common::OpenOutputFile(host, path);
  if (!out) return false;
  for (const std::string& line : lines) out->WriteLine(platform::rtf::rtf_bytes_from_utf8(line));
  // Success is known only once the file has closed without an error.
  if (out->Close()) return true;
  // The file object goes first, so that the file is no longer held when it is deleted.
  out.reset();
  common::DeleteFileIfExists(path);
  return false;
}

}  // namespace

// Everything that can refuse the results comes before the dialog, so the user is not asked for
// input that could not be used. The file is opened only after the choice, which is why cancelling
// leaves an earlier protocol untouched.
void WriteReferenceBuildingProtocol(MDIchildHestu& window) {
  TaskWindowContext& ctx = window.context();
  vbf::Host& host = ctx.host();
  const std::string base = GetActiveTaskBase(ctx.main);
  const std::optional<ReferenceBuildingData> data = ReadResults(host, base);
  // ReadResults has already shown the reason.
  if (!data) return;
  // The limit itself is refused: 0.05 stops here.
  if (data->uem_n20 <= 0.05f) {
    host.beep();
    ShowError(host, 9042, 9041);
    return;
  }
  const std::optional<ReferenceBuildingChoice> choice = AskBuildingType(ctx, *data);
  if (!choice) return;
  // The base already ends in a dot, so "Dum." gives "Dum.REF".
  const std::string path = base + "REF";
  if (!WriteProtocolFile(host, path, ReferenceProtocolLines(*data, *choice, ctx.shell.decimalSeparator()))) {
    common::ShowWarning(host, str(306), "");
    return;
  }
  if (common::FileExists(path)) ShowProtocolFile(host, ctx.shell, path, true);
  else common::ShowWarning(host, str(319), str(320));
}

}  // namespace taskwindow
