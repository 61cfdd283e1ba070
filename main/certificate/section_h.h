// section_h.h: section H of the certificate, the recommended measures: the texts of the proposed steps
// and the feasibility of alternative supply systems stored in the recommended variant's task record,
// and the comparison of the assessed building with the variant's results.
#pragma once

#include <string>

#include "main/certificate/certificate_sections.h"
#include "platform/host/host.h"

namespace certificate {

// `variant_task` is the variant's task index file; empty when none is chosen, and then the section says
// that no measures are proposed (as it does when the variant cannot be used). Every problem is told to the user; the certificate
// goes on with section I whatever happens here.
void WriteCertificateSectionH(DataFile& file, const CertificateSource& source, const std::string& variant_task,
                              vbf::Host& host);

}  // namespace certificate
