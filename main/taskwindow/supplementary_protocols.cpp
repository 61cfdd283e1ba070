/*
 * Runs the chosen writers one after another under a progress window and gathers the text ids of
 * those that failed. The input protocols come first, then the two solar ones, then the charts
 * through the caller's callback. One ProtocolRun serves the input and solar writers, and the
 * failed list passes through both stages, so the notice at the end covers them together. The first
 * bar counts steps over the whole run, while the second shows the hours of a solar system's year.
 */
#include "main/taskwindow/supplementary_protocols.h"

#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/dialogs/frm_info_chart.h"
#include "main/protocols/input/input_protocols.h"
#include "main/protocols/solar/collector_protocol.h"
#include "main/protocols/solar/pv_protocol.h"
#include "main/shell/window_placement.h"
#include "main/protocols/charts/charted_protocol_picture.h"
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {
namespace {

// These ids serve twice: as the caption shown while the protocol is written and as the entry in
// the failed list from which the notice is made.
constexpr int kCollectorProtocolText = 19874;
constexpr int kPvProtocolText = 19900;
// Sizes the writer table and is also the number of steps on the bar, so both follow when a solar
// protocol is added.
constexpr std::size_t kSolarProtocols = 2;

// The solar protocols in their order; the ids of those that failed are added to `failed`.
void WriteSolarProtocols(TaskWindowContext& ctx, const protocols::ProtocolRun& run, dialogs::frmInfoChart& progress,
                         bool skip, std::vector<int>& failed) {
  // The bar still moves by two, because the caller counted these steps in its maximum.
  if (skip) {
    progress.ProgressBar1.setValue(progress.ProgressBar1.value() + static_cast<double>(kSolarProtocols));
    progress.ProgressBar2.setVisible(false);
    progress.refresh();
    return;
  }
  const solar::SolarProtocolRun solar_run{
      run, common::program_folder(),
      [&rasterizer = ctx.rt.rasterizer()](const platform::draw::Canvas& canvas) {
        return EmbeddedChartPicture(canvas, rasterizer);
      },
      [&progress](int hour) {
        // The second bar shows the year of the system being computed.
        if (hour == 0) {
          // Hour 0 marks the start of a system, so the range is set anew for each one. The bar
          // starts at 1, which is why hour 0 is shown as 1 below.
          progress.ProgressBar2.setMin(1);
          progress.ProgressBar2.setMax(8760);
          progress.ProgressBar2.setVisible(true);
        }
        progress.ProgressBar2.setValue(hour < 1 ? 1 : hour);
        // Drawn once a day of the year: a repaint every hour would cost more than the hour's sums.
        if (hour < 1 || hour % 24 == 0) progress.refresh();
      }};
  const std::pair<int, solar::SolarProtocolOutcome (*)(const solar::SolarProtocolRun&)> writers[kSolarProtocols] = {
      {kCollectorProtocolText, solar::WriteCollectorHourlyProtocol}, {kPvProtocolText, solar::WritePvHourlyProtocol}};
  for (const auto& [text, write] : writers) {
    progress.Label2.setCaption(common::str(text));
    ctx.host().doEvents();
    // A failure is only noted, so the next writer still runs and the bar advances either way.
    if (write(solar_run) == solar::SolarProtocolOutcome::Failed) failed.push_back(text);
    progress.ProgressBar1.setValue(progress.ProgressBar1.value() + 1);
  }
  progress.ProgressBar2.setVisible(false);
  progress.refresh();
}

}  // namespace

void WriteSupplementaryProtocols(TaskWindowContext& ctx, const std::string& task_base,
                                 const SupplementaryProtocols& which) {
  if (!which.input && !which.solar && !which.charts) return;
  vbf::Host& host = ctx.host();
  dialogs::frmInfoChart progress(ctx.rt);
  progress.load();
  shell::PlaceForm(progress, ctx.shell.placement());
  progress.show(false);
  progress.setTopMost(true);  // stays in view above the windows while the protocols are written
  progress.refresh();
  progress.Label1.setCaption(common::str(19855));
  const auto& writers = protocols::InputProtocols();
  // The bar begins at 1 and ends at 1 + steps. Solar and charts without input make 3 steps and a
  // maximum of 4; after the solar part the value is 3, and the charts run on that last step.
  const std::size_t steps =
      (which.input ? writers.size() : 0) + (which.solar ? kSolarProtocols : 0) + (which.charts ? 1 : 0);
  progress.ProgressBar1.setMin(0);
  progress.ProgressBar1.setMax(1.0 + static_cast<double>(steps));
  progress.ProgressBar1.setValue(1);
  host.doEvents();

  const protocols::ProtocolRun run{host, task_base, ctx.shell.options.GreyScale, ctx.shell.decimalSeparator(),
                                   ctx.rt.hourglassSwitch()};
  std::vector<int> failed;
  if (which.input) {
    failed = protocols::WriteInputProtocols(
        run,
        [&](int text) {
          progress.Label2.setCaption(common::str(text));
          host.doEvents();
        },
        [&] { progress.ProgressBar1.setValue(progress.ProgressBar1.value() + 1); });
  }
  if (which.solar) WriteSolarProtocols(ctx, run, progress, which.transmittanceOnly, failed);
  // An empty callback must not be called, as std::function would throw; its step is counted all
  // the same.
  if (which.charts && !which.transmittanceOnly && which.embedCharts) {
    progress.Label1.setCaption(common::str(19961));
    progress.Label2.setCaption(common::str(16090));
    progress.refresh();
    host.doEvents();
    which.embedCharts();
  }
  // The window may already be unloaded, since events are handled during the run. It goes before
  // the notice, which would otherwise compete with a topmost window.
  if (progress.loaded()) (void)progress.unload();
  if (const std::string notice = protocols::ProtocolsNotWrittenNotice(failed); !notice.empty())
    (void)host.msgBox(notice, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
}

}  // namespace taskwindow
