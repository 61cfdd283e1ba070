// pv_page_closing.cpp: the photovoltaic page's closing: the forms checked, every system run over the
// task's climate data (read once), and the zone's monthly production handed to the zone page.
#include <filesystem>

#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/framework/solar_page_fields.h"
#include "main/pages/pv/frm_filebox17.h"
#include "main/pages/pv/pv_production_run.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::records::PvSystemRecord;
using common::str;

constexpr const char* kCrLf = "\r\n";

}  // namespace

bool frmFilebox17::ClosePage() {
  StoreCurrentForm();
  const std::string file = context_.zonePage ? context_.zonePage->txtFN() : std::string();
  if (ZonePageFileUnchanged(context_.taskBase, 'F', zone_, file)) return true;
  monthly_.fill(0);
  if (services().shell.options.CheckFormsOnClose && !checkFormsOnClose()) return false;
  runProduction();
  if (context_.zonePage != nullptr)
    for (int k = 0; k < 12; ++k)
      context_.zonePage->setProdFV(k, PatternText(monthly_[static_cast<std::size_t>(k)], 2, 2,
                                                  services().decimalSeparator()));
  return true;
}

bool frmFilebox17::checkFormsOnClose() {
  vbf::Host& host = runtime().host();
  const auto ask = [&host](const std::string& text, vbf::MsgIcon icon) {
    return host.msgBox(text, vbf::MsgButtons::YesNo, icon, str(28)) == vbf::MsgResult::Yes;
  };
  for (int32_t i = 1; i <= FormCount(); ++i) {
    const auto bytes = ReadForm(i);
    if (!bytes) continue;
    const auto r = PvSystemRecord::from_bytes(*bytes);
    const std::string number = " " + std::to_string(i) + " ";
    if (common::records::is_form_empty(r)) {
      host.beep();
      if (!ask(str(790) + std::to_string(i) + str(791) + kCrLf + str(792) + kCrLf + kCrLf + str(793) + kCrLf + kCrLf +
                   str(794),
               vbf::MsgIcon::Exclamation))
        return false;
      continue;
    }
    if (!(r.f32("InverterMaxEfficiency") > 0 && r.f32("InverterEuroEfficiency") > 0) &&
        !ask(str(15662) + number + str(15663) + kCrLf + kCrLf + str(15664), vbf::MsgIcon::Critical))
      return false;
    if (!(r.f32("PanelSurface") > 0 && r.f32("PanelEfficiency") > 0 && r.f32("AngularLossFactor") > 0 &&
          r.f32("PowerTemperatureCoefficient") != 0) &&
        !ask(str(15669) + number + str(15670) + kCrLf + kCrLf + str(15671), vbf::MsgIcon::Critical))
      return false;
    if (r.f32("NominalOperatingTemperature") == 0 && r.i16("TemperatureMethod") == 0 &&
        !ask(str(15669) + number + str(15838) + kCrLf + str(15839) + kCrLf + kCrLf + str(15671),
             vbf::MsgIcon::Critical))
      return false;
  }
  return true;
}

void frmFilebox17::runProduction() {
  const char separator = services().decimalSeparator();
  const std::filesystem::path climate =
      SolarPageClimateFile(context_.taskBase, context_.task.ownLocalityClimate, services().shell.programFolder);
  if (!common::FileExists(climate)) return;  // no system adds anything, and no message
  const auto rows = ReadSolarClimateYear(climate, separator);
  if (!rows) return;
  setHourglass(true);
  SSTab1.setVisible(false);  // the run's panel takes the tabs' place while the page closes
  SolarRunView view{SSPanel4, pctProdukce, ProgressBar1, lblNazev, lblProd, [this] { runtime().host().doEvents(); }};
  for (int32_t i = 1; i <= FormCount(); ++i) {
    const auto bytes = ReadForm(i);
    if (!bytes) continue;
    const auto r = PvSystemRecord::from_bytes(*bytes);
    if (!common::records::is_form_empty(r)) pv::PvProductionRun(r, *rows, view, monthly_, separator);
  }
  setHourglass(false);
}

}  // namespace pages
