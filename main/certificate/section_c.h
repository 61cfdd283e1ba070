// section_c.h: section C of the certificate, the non-renewable primary energy: the carrier table with
// average factors, the building's primary energy by purpose and the two pie charts, whose negative
// parts are written as lines that cannot be displayed.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionC(DataFile& file, const CertificateSource& source);

}  // namespace certificate
