// certificate_sections.cpp: the registration number block, written first.
#include "main/certificate/certificate_sections.h"

#include "platform/text/fixed_text.h"

namespace certificate {

std::string RegistrationNumber(const CertificateSource& source) {
  const std::string typed = std::string(platform::text::trim_blanks(source.options.RegistrationNumber));
  return typed.empty() ? FieldText(source.task.text("EvidCisloPENB")) : FieldText(typed);
}

void WriteRegistrationNumber(DataFile& file, const CertificateSource& source) {
  file.line("$$EvidencniCislo");
  file.line(RegistrationNumber(source));
}

}  // namespace certificate
