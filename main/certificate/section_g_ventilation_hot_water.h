// section_g_ventilation_hot_water.h: section G's blocks 3 to 6: forced ventilation, humidity control,
// hot-water sources (inside and outside the building) and the lighting of zones and unheated spaces.
#pragma once

#include "main/certificate/certificate_sections.h"

namespace certificate {

void WriteCertificateSectionGVentilationHumidity(DataFile& file, const CertificateSource& source);
void WriteCertificateSectionGHotWaterLighting(DataFile& file, const CertificateSource& source);

}  // namespace certificate
