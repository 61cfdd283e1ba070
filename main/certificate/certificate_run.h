// certificate_run.h: the energy performance certificate of the task window's task: the results gate,
// the options, the data file "<base>pd5" section by section, and the PDF generator.
#pragma once

#include <ctime>

#include "main/certificate/certificate_sections.h"
#include "platform/host/host.h"

namespace taskwindow {
class MDIchildHestu;
}

namespace certificate {

// Every section of the certificate in its order into `file`, dated `today`; false when a section
// stopped the certificate (its message shown).
[[nodiscard]] bool WriteCertificateData(DataFile& file, const CertificateSource& source, vbf::Host& host,
                                        std::time_t today);

void GenerateCertificate(taskwindow::MDIchildHestu& window);

}  // namespace certificate
