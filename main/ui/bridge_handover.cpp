// bridge_handover.cpp
#include "main/ui/bridge_handover.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "common/file_paths.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/ui/data_page.h"
#include "main/shell/outside_programs.h"
#include "main/shell/path_to_tbc.h"
#include "main/shell/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/text/cp1250.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {


std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// A line of the result file as a number; the outside program may write either decimal sign.
std::optional<float> LineNumber(std::string_view line) {
  std::string text = Trimmed(line);
  // With the point as the one decimal sign, "0,05" and "0.05" parse to the same number.
  common::FixDecimalSeparator(text, '.');
  const auto v = platform::text::parse_decimal(text);
  // Infinity and NaN are refused along with text that is no number, so neither can get into a row.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return static_cast<float>(*v);
}

// The catalogue window's answer: "-100" unless it was left with its use button.
std::string CatalogueAnswer(vbf::Form& catalogue) {
  if (!catalogue.loaded()) return "-100";  // closed by its frame: unloaded, nothing taken
  return Trimmed(catalogue.ctl<vbf::TextBox>("txtLambda").text());
}

}  // namespace

std::string ReplaceCommasInDescription(std::string text) {
  // The search resumes behind the two characters just inserted. In "a,,b" the first comma is at 1,
  // the text becomes "a -,b", and the search from 3 finds the second comma at once.
  for (auto pos = text.find(','); pos != std::string::npos; pos = text.find(',', pos + 2))
    text.replace(pos, 1, " -");
  return text;
}

std::optional<OutsideCatalogueBridge> ReadBridgeCatalogueResult(const std::filesystem::path& file) {
  if (!common::FileExists(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  // The count is tested before the read, so reading stops after four lines and whatever follows in
  // the file is ignored.
  for (std::string line; lines.size() < 4 && std::getline(in, line);) {
    // The file is opened in binary mode, so a Windows line end leaves its carriage return on the
    // line; it would otherwise end up in the description.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::text::utf8_from_cp1250(line));
  }
  if (lines.size() < 4) return std::nullopt;
  const auto psi = LineNumber(lines[0]);
  if (!psi || !LineNumber(lines[1])) return std::nullopt;
  // A comma at either end leaves a blank there after the replacement: trim again.
  return OutsideCatalogueBridge{*psi, Trimmed(ReplaceCommasInDescription(Trimmed(lines[3])))};
}

std::filesystem::path UserTempFolder() {
  // The overload with an error code does not throw, so an unusable temporary folder setting leads
  // to the fallback instead of ending the operation.
  std::error_code ec;
  auto folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : folder;
}

BridgeHandOver::BridgeHandOver(DataPage& page, BridgeRowFinder rows, std::filesystem::path temp_folder)
    : page_(page), rows_(std::move(rows)), tempFolder_(std::move(temp_folder)) {}

void BridgeHandOver::error(const std::string& message) {
  vbf::Host& host = page_.runtime().host();
  host.beep();
  host.msgBox(message, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

void BridgeHandOver::TakeBridgeFromCatalogue() {
  PageServices& services = page_.services();
  // This is a reference to the shared row number, not a copy, so whatever changes the number while
  // the catalogue is open shows here too.
  int16_t& row = services.globals.CurrentRowNumber;
  const auto target = rows_(row);
  if (!target || target->value == nullptr) return;
  // When the page refuses to store its form, the operation ends before the catalogue opens and the
  // row is untouched.
  if (!page_.StoreCurrentForm()) return;
  shell::ShellState& shell = services.shell;
  shell::WindowHook& hook = shell.catalogues.frmKatMosty;
  vbf::Host& host = page_.runtime().host();
  // The hook is tested here because it is dereferenced further down to get the catalogue window.
  if (!common::DirectoryExists(shell.dirs.ThermalBridgeCatalogueDir) || !hook) {
    host.beep();
    host.msgBox(common::str(962) + "\r\n" + common::str(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                common::str(28));
    return;
  }
  page_.setMousePointer(vbf::kHourglassPointer);
  vbf::Form& catalogue = hook.get();
  shell::RestoreFormPosition(catalogue, "frmKatMosty", shell.placement());
  catalogue.ctl<vbf::CommandButton>("cmdPouzit").setEnabled(true);
  catalogue.ctl<vbf::OptionButton>("optPouzit").setValue(true);
  catalogue.ctl<vbf::TextBox>("txtLambda").setText("-100");  // what a close by the frame leaves
  const int16_t saved = row;
  // The key has to be queued before the window is shown, since the modal show returns only when
  // the user is done with the catalogue.
  if (!catalogueUsed_) page_.runtime().queueKeysForNextWindow("{HOME}");
  catalogueUsed_ = true;
  catalogue.show(true);
  // The target was found for the row number at the start, so that number is put back before the
  // page goes on.
  row = saved;
  page_.setMousePointer(0);
  const std::string answer = CatalogueAnswer(catalogue);
  bool taken = false;
  if (answer != "-100") {
    const char sep = services.decimalSeparator();
    // The kind of the chosen bridge is read from which of the two labels the catalogue shows, so
    // it must be read before the value is accepted.
    const bool linear = catalogue.ctl<vbf::Label>("Label3", 0).visible();
    const bool point = catalogue.ctl<vbf::Label>("Label3", 1).visible();
    if (target->expected == BridgeKind::Linear && !linear) {
      error(common::str(1193) + "\r\n" + common::str(1194));
      // Returning here skips the focus steps at the end; otherwise a refusal runs on to them with
      // taken still false.
      if (!target->focusAfterRefusal) return;
    } else if (target->expected == BridgeKind::Point && !point) {
      error(common::str(1195) + "\r\n" + common::str(1196));
      if (!target->focusAfterRefusal) return;
    } else {
      // The answer goes through a number and back, so the box receives a plain number with the
      // program's decimal sign, however the catalogue wrote it.
      std::string value = common::PlainNumberText(common::TextToNumber(answer, sep), sep);
      common::FixDecimalSeparator(value, sep);
      target->value->setText(value);
      if (target->name != nullptr) target->name->setText(Trimmed(catalogue.ctl<vbf::TextBox>("txtNazev").text()));
      taken = true;
    }
  }
  if (target->focusNameOnlyAfterTaking) {
    if (taken && target->name != nullptr && target->name->enabled()) (void)target->name->setFocus();
    return;
  }
  if (target->value->enabled()) (void)target->value->setFocus();
  // The name comes last, so it ends up with the focus when the row has an enabled one; otherwise
  // the focus stays on the value.
  if (target->name != nullptr && target->name->enabled()) (void)target->name->setFocus();
}

void BridgeHandOver::TakeBridgeFromOutsideCatalogue() {
  PageServices& services = page_.services();
  int16_t& row = services.globals.CurrentRowNumber;
  const auto target = rows_(row);
  if (!target || target->value == nullptr) return;
  const int16_t saved = row;
  shell::frmPathToTBC dialog(page_.runtime(), services.shell.store);
  shell::PlaceForm(dialog, services.shell.placement());
  dialog.show(true);
  // The answer is read before the dialog is unloaded. A dialog closed by its frame may be unloaded
  // already, hence the test before the next step.
  const std::string chosen = Trimmed(dialog.txtJmeno.text());
  if (dialog.loaded()) (void)dialog.unload();
  row = saved;
  // An empty answer means that the user gave up, so the operation ends without a message.
  if (chosen.empty()) return;
  // The dialog's answer only decides whether to go on; the path that is run comes from the
  // settings store.
  const std::string program = Trimmed(shell::ReadText(services.shell.store, shell::kPathToTBCKey));
  if (!common::FileExists(program)) return error(common::str(9364));
  // A file of an earlier run would be taken again when the program writes none.
  common::DeleteFileIfExists(resultFile());
  page_.setMousePointer(vbf::kHourglassPointer);
  // A program that cannot be started is waited for as one that ended at once: the result file decides.
  (void)shell::RunAndWait({program, std::string(kOutsideCatalogueArgument)});
  page_.setMousePointer(0);
  const auto bridge = ReadBridgeCatalogueResult(resultFile());
  // A missing or unusable result gives a message and leaves both boxes of the row as they were.
  if (!bridge) return error(common::str(9365));
  if (target->name != nullptr) target->name->setText(bridge->description);
  // Three decimals are written with the program's decimal sign: 0.05 becomes "0.050", or "0,050"
  // with a comma. The expected kind plays no part here, unlike with the catalogue window.
  target->value->setText(common::FormatNumberMask(bridge->psi, "#0.000", services.decimalSeparator()));
}

}  // namespace pages
