// section_b.h: section B of the certificate, the delivered energy: the carrier table by category, the
// environmental energy and waste heat, the building's totals by purpose and the two pie charts.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionB(DataFile& file, const CertificateSource& source);

}  // namespace certificate
