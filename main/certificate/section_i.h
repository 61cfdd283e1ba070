// section_i.h: section I of the certificate, the overview of the fulfilment of the requirements: the
// overall result, the reference building, and the binding requirements one by one. The one place where
// the certificate can be refused: a building assessed by its changed elements with none marked changed.
#pragma once

#include "main/certificate/certificate_sections.h"
#include "platform/host/host.h"

namespace certificate {

// True when the certificate cannot be completed (the user has been told; nothing after block 3b is
// written).
[[nodiscard]] bool WriteCertificateSectionI(DataFile& file, const CertificateSource& source, vbf::Host& host);

}  // namespace certificate
