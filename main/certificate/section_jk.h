// section_jk.h: the certificate's last sections: J, other data (calculation tool and method, project
// documentation, further information) and K, the energy specialist and the validity of the certificate.
#pragma once

#include <ctime>

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionJ(DataFile& file, const CertificateSource& source);
// `today` is the date of issue when the task asks for the current date or has no valid date.
void WriteCertificateSectionK(DataFile& file, const CertificateSource& source, std::time_t today);

}  // namespace certificate
