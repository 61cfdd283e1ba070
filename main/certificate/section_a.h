// section_a.h: the heading of the certificate's second page and section A, the identification of the
// building: address, protection, description, geometry, calculation zones and unheated spaces.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionA(DataFile& file, const CertificateSource& source);

}  // namespace certificate
