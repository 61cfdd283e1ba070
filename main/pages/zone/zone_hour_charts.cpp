// zone_hour_charts.cpp: the chart buttons hand the dialog the file, the column, the colour and the texts.
#include "main/pages/zone/zone_hour_charts.h"

#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/pages/servicedialogs/frm_hour_chart.h"
#include "main/shell/window_placement.h"
#include "platform/host/host.h"

namespace pages::zone {

// Hands a chart button's table row to a modal dialog through captions: path, column and colour all
// travel as text, so the labels have to be filled before show. Only the file's existence is
// checked here, not its content.
void ShowZoneHourChart(vbf::Runtime& rt, PageServices& services, const std::string& task_stem, int zone,
                       int first_weekday_index, const HourChartButton& button) {
  const std::string file = main_hourly::HourlyZoneFileName(task_stem, zone);
  if (!common::FileExists(file)) {
    rt.host().beep();
    rt.host().msgBox(common::str(19672), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  servicedialogs::frmHourChart dialog(rt, services.decimalSeparator(), first_weekday_index, &services.shell.store);
  shell::RestoreFormPosition(dialog, "frmHourChart", services.shell.placement());
  dialog.lblFile.setCaption(file);
  const std::string caption = common::str(button.caption);
  dialog.setCaption(caption);
  dialog.Label1[2].setCaption(caption + std::string(button.unit));
  dialog.lblCol.setCaption(std::to_string(button.column));
  // Red sits in the low byte: 210, 56, 108 gives 210 + 256 * 56 + 65536 * 108 = 7092434.
  dialog.lblColor.setCaption(std::to_string(button.colour()));
  dialog.show(true);
  // A dialog that was merely hidden is still loaded when show returns, so it is unloaded before
  // the local object ends.
  if (dialog.loaded()) (void)dialog.unload();
}

}  // namespace pages::zone
