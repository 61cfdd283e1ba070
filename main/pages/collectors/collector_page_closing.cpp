// collector_page_closing.cpp: the collector page's closing: the forms checked, every system run over the
// task's climate data (read once), and the zone's monthly heat handed to the zone page.
#include <filesystem>

#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/pages/collectors/collector_production_run.h"
#include "main/pages/collectors/frm_filebox24.h"
#include "main/pages/framework/number_pattern.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::records::CollectorSystemRecord;
using common::str;

constexpr const char* kCrLf = "\r\n";

}  // namespace

bool frmFilebox24::ClosePage() {
  StoreCurrentForm();
  const std::string file = context_.zonePage ? context_.zonePage->txtFN() : std::string();
  if (ZonePageFileUnchanged(context_.taskBase, 'K', zone_, file)) return true;
  monthly_.fill(0);
  if (services().shell.options.CheckFormsOnClose && !checkFormsOnClose()) return false;
  runProduction();
  if (context_.zonePage != nullptr)
    for (int k = 0; k < 12; ++k)
      context_.zonePage->setKolektProd(k, PatternText(monthly_[static_cast<std::size_t>(k)], 2, 2,
                                                      services().decimalSeparator()));
  return true;
}

bool frmFilebox24::checkFormsOnClose() {
  vbf::Host& host = runtime().host();
  for (int32_t i = 1; i <= FormCount(); ++i) {
    setHourglass(true);
    const auto bytes = ReadForm(i);
    setHourglass(false);
    if (!bytes) continue;
    const auto r = CollectorSystemRecord::from_bytes(*bytes);
    std::string question;
    vbf::MsgIcon icon = vbf::MsgIcon::Critical;
    if (common::records::is_form_empty(r)) {
      host.beep();
      question = str(790) + std::to_string(i) + str(791) + kCrLf + str(792) + kCrLf + kCrLf + str(793) + kCrLf +
                 kCrLf + str(794);
      icon = vbf::MsgIcon::Exclamation;
    } else if (!common::records::has_all_parameters(r)) {
      question = str(16655) + " " + std::to_string(i) + " " + str(16656) + kCrLf + kCrLf + str(15671);
    } else {
      continue;
    }
    if (host.msgBox(question, vbf::MsgButtons::YesNo, icon, str(28)) != vbf::MsgResult::Yes) return false;
  }
  return true;
}

void frmFilebox24::runProduction() {
  const char separator = services().decimalSeparator();
  const std::filesystem::path climate =
      SolarPageClimateFile(context_.taskBase, context_.task.ownLocalityClimate, services().shell.programFolder);
  if (!common::FileExists(climate)) return;  // no system adds anything, and no message
  const auto rows = ReadSolarClimateYear(climate, separator);
  if (!rows) return;
  setHourglass(true);
  SSTab1.setVisible(false);  // the run's panel takes the place of the curves while the page closes
  SolarRunView view{SSPanel4, pctProdukce, ProgressBar1, lblNazev, lblProd, [this] { runtime().host().doEvents(); }};
  for (int32_t i = 1; i <= FormCount(); ++i) {
    const auto bytes = ReadForm(i);
    if (!bytes) continue;
    const auto r = CollectorSystemRecord::from_bytes(*bytes);
    if (!common::records::is_form_empty(r)) collectors::CollectorProductionRun(r, *rows, view, monthly_, separator);
  }
  setHourglass(false);
}

}  // namespace pages
