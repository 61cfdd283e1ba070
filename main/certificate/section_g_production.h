// section_g_production.h: section G's blocks 7 to 9, the building's own production: cogeneration units
// inside and outside the building, the solar thermal system and the photovoltaic system.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionGSolarSystems(DataFile& file, const CertificateSource& source);

}  // namespace certificate
