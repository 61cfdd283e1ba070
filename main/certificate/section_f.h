// section_f.h: section F of the certificate, the building envelope: constructions by group with their
// transmittance against the required and the reference value, and the influence of thermal bridges.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionF(DataFile& file, const CertificateSource& source);

}  // namespace certificate
