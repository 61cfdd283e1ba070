#include "main/taskwindow/supplementary_protocols.h"

#include "common/string_table.h"
#include "main/dialogs/frm_info_chart.h"
#include "main/protocols/input/input_protocols.h"
#include "main/shell/window_placement.h"
#include "main/taskwindow/mdichild_hestu.h"

namespace taskwindow {

void WriteSupplementaryProtocols(TaskWindowContext& ctx, const std::string& task_base) {
  constexpr int kHourglass = 11;
  vbf::Host& host = ctx.host();
  dialogs::frmInfoChart progress(ctx.rt);
  progress.load();
  shell::PlaceForm(progress, ctx.shell.placement());
  progress.show(false);
  progress.Label1.setCaption(common::str(19855));
  const auto& writers = protocols::InputProtocols();
  progress.ProgressBar1.setMin(0);
  progress.ProgressBar1.setMax(1.0 + static_cast<double>(writers.size()));
  progress.ProgressBar1.setValue(1);
  host.doEvents();

  const protocols::ProtocolRun run{host, task_base, ctx.shell.options.GreyScale, ctx.shell.decimalSeparator(),
                                   [&rt = ctx.rt](bool on) { rt.setMousePointer(on ? kHourglass : 0); }};
  const std::vector<int> failed = protocols::WriteInputProtocols(
      run,
      [&](int text) {
        progress.Label2.setCaption(common::str(text));
        host.doEvents();
      },
      [&] { progress.ProgressBar1.setValue(progress.ProgressBar1.value() + 1); });
  if (progress.loaded()) (void)progress.unload();
  if (const std::string notice = protocols::ProtocolsNotWrittenNotice(failed); !notice.empty())
    (void)host.msgBox(notice, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
}

}  // namespace taskwindow
