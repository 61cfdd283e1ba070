// task_window_buttons.cpp: the output buttons of the task window.
#include "main/taskwindow/calculation_launch.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/output_buttons.h"
#include "main/taskwindow/task_window_registry.h"

namespace taskwindow {

void MDIchildHestu::wireOutputButtons() {
  imgVypocet.Click += [this] { CalculateTask(*this); };
  // The graphics module opens on the monthly delivered energy, as the Graphics menu's item of that chart.
  imgGrafika.Click += [this] { StartGraphicsModule(ctx_.host(), ctx_.shell, taskBase(), 'm'); };
  // The protocols open exactly as from the Calculation menu, with its refresh of the status panels.
  imgProtokol.Click += [this] { mnuVypocetItem[5].Click(); };
  imgPENB.Click += [this] { CreateCertificateFromButton(*this); };
  imgEC.Click += [this] { CreateEnvelopeLabelFromButton(*this); };
  cmdPENB.Click += [this] { ShowTaskPdf(ctx_.host(), GetActiveTaskStem(ctx_.main), kCertificatePdfSuffix, 19205); };
  cmdESOB.Click += [this] { ShowTaskPdf(ctx_.host(), GetActiveTaskStem(ctx_.main), kEnvelopeLabelPdfSuffix, 19206); };
}

}  // namespace taskwindow
