// section_d.h: section D of the certificate, the annual course of delivered energy: monthly balances
// and charts by energy carrier category and by purpose.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionD(DataFile& file, const CertificateSource& source);

}  // namespace certificate
