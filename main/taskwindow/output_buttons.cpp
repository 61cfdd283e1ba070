// output_buttons.cpp: the certificate and envelope label buttons of the task window and their PDFs.
#include "main/taskwindow/output_buttons.h"

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_menus.h"

namespace taskwindow {
namespace {

// The command as the menus run it; a command the program does not have yet says so.
void RunButtonCommand(MDIchildHestu& window, const TaskMenuCommand& command, const vbf::CommandButton& button) {
  if (command) command(window);
  else ShowCommandNotAvailable(window.context().host(), button.caption());
}

}  // namespace

void ShowTaskPdf(vbf::Host& host, const std::string& task_stem, const char* suffix, int missing_text) {
  // The generator writes "...pdf" where the button looks for "...PDF": letter case does not count.
  if (const auto path = common::FindFileIgnoringCase(task_stem + suffix)) {
    // Without a viewer for PDF files the desktop does nothing, and neither does the button.
    (void)host.shellOpen(path->string());
    return;
  }
  host.beep();
  (void)host.msgBox(common::str(missing_text), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
}

void CreateCertificateFromButton(MDIchildHestu& window) {
  RunButtonCommand(window, window.context().commands.createCertificate, window.imgPENB);
}

void CreateEnvelopeLabelFromButton(MDIchildHestu& window) {
  TaskWindowContext& ctx = window.context();
  if (ctx.shell.NationalVariant != "CZ") {
    (void)ctx.host().msgBox("Tato funkce není zatím podporována.", vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                            common::str(167));
    return;
  }
  RunButtonCommand(window, ctx.commands.createEnvelopeLabel, window.imgEC);
}

}  // namespace taskwindow
