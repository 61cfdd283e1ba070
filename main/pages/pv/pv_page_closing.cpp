// pv_page_closing.cpp: the photovoltaic page's closing: the forms checked, every system run over the
// task's climate data (solar_page_closing.h), and the zone's monthly production handed to the zone page.
#include "common/string_table.h"
#include "main/ui/solar_page_closing.h"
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
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  // The run repaints its chart and progress as it goes, but the user's keys and clicks wait: a click
  // reaching the page now could move, delete or close forms while the run still reads them.
  SolarRunView view{SSPanel4, pctProdukce, ProgressBar1, lblNazev, lblProd,
                    [this] { runtime().host().doEventsWithoutInput(); }};
  const SolarPageClosing closing{
      'F', [this] { return checkFormsOnClose(); },
      [](std::span<const char> bytes) { return common::records::is_form_empty(PvSystemRecord::from_bytes(bytes)); },
      [this](std::span<const char> bytes, const std::vector<SolarClimateRow>& rows, SolarRunView& run_view,
             std::array<float, 12>& monthly) {
        pv::PvProductionRun(PvSystemRecord::from_bytes(bytes), rows, run_view, monthly, services().decimalSeparator());
      },
      [this](int month, const std::string& text) {
        if (context_.zonePage != nullptr) context_.zonePage->setProdFV(month, text);
      }};
  return CloseZoneSolarPage(*this, context_.taskBase, context_.task, context_.zonePage, zone_, SSTab1, view, monthly_,
                            closing);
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

}  // namespace pages
