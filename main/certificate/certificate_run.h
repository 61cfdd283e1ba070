// certificate_run.h: the energy performance certificate of the task window's task: the results gate,
// the options, the data file "<base>pd5" section by section, and the PDF generator.
#pragma once

namespace taskwindow {
class MDIchildHestu;
}

namespace certificate {

void GenerateCertificate(taskwindow::MDIchildHestu& window);

}  // namespace certificate
