// section_g_heating_cooling.h: the opening of section G (technical systems) and its heating and cooling
// blocks: every source with its data inside the building, and the sources outside with their
// distribution outside.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionGHeatingCooling(DataFile& file, const CertificateSource& source);

}  // namespace certificate
