// first_page.h: the certificate's first page: the header with address and photograph, the class of
// non-renewable primary energy with its boundaries and the verdict on the requirements, the shares of
// delivered energy by carrier, the indicators with their classes, and the signature.
#pragma once

#include <ctime>

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateFirstPage(DataFile& file, const CertificateSource& source, std::time_t today);

}  // namespace certificate
