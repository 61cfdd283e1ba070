// results_systems.cpp: the HVAC section of the results file and the order of its system sections.
#include "calc/xml/results_systems.h"

#include <array>

namespace calc {

bool WriteTechnicalSystemsResults(platform::xml::Node evl_building, RunContext& rc, char decimal_separator,
                                  const SystemSectionWriters& writers) {
  if (!evl_building) return false;
  const auto hvac = evl_building.append_element("HVAC");
  if (!hvac) return false;
  const std::array<const SystemSectionWriter*, 9> in_order{
      &writers.heating,  &writers.cooling,      &writers.ventilation,     &writers.humidityTreatment,
      &writers.hotWater, &writers.lighting,     &writers.cogeneration,    &writers.solarCollectors,
      &writers.photovoltaics};
  bool ok = true;
  for (const SystemSectionWriter* writer : in_order)
    if (*writer && !(*writer)(*hvac, rc, decimal_separator)) ok = false;
  return ok;
}

}  // namespace calc
