// section_e.h: section E of the certificate, the annual heat-flow balance of the heating and the
// cooling mode with the data of their charts.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionE(DataFile& file, const CertificateSource& source);

}  // namespace certificate
