// collector_page_closing.cpp: the collector page's closing: the forms checked, every system run over the
// task's climate data (solar_page_closing.h), and the zone's monthly heat handed to the zone page.
#include "common/string_table.h"
#include "main/pages/collectors/collector_production_run.h"
#include "main/pages/collectors/frm_filebox24.h"
#include "main/ui/solar_page_closing.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::records::CollectorSystemRecord;
using common::str;

constexpr const char* kCrLf = "\r\n";

}  // namespace

bool frmFilebox24::ClosePage() {
  if (!StoreBeforeClosing()) return false;  // the page stays open on the form, unless the user ends anyway
  // The run repaints its chart and progress as it goes, but the user's keys and clicks wait: a click
  // reaching the page now could move, delete or close forms while the run still reads them.
  SolarRunView view{SSPanel4, pctProdukce, ProgressBar1, lblNazev, lblProd,
                    [this] { runtime().host().doEventsWithoutInput(); }};
  const SolarPageClosing closing{
      'K', [this] { return checkFormsOnClose(); },
      [](std::span<const char> bytes) {
        return common::records::is_form_empty(CollectorSystemRecord::from_bytes(bytes));
      },
      [this](std::span<const char> bytes, const std::vector<SolarClimateRow>& rows, SolarRunView& run_view,
             std::array<float, 12>& monthly) {
        collectors::CollectorProductionRun(CollectorSystemRecord::from_bytes(bytes), rows, run_view, monthly,
                                           services().decimalSeparator());
      },
      [this](int month, const std::string& text) {
        if (context_.zonePage != nullptr) context_.zonePage->setKolektProd(month, text);
      }};
  return CloseZoneSolarPage(*this, context_.taskBase, context_.task, context_.zonePage, zone_, SSTab1, view, monthly_,
                            closing);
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

}  // namespace pages
