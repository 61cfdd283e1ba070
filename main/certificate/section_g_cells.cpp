// section_g_cells.cpp: the cell rules of section G.
#include "main/certificate/section_g_cells.h"

#include "main/certificate/carrier_category.h"
#include "main/taskwindow/result_summary.h"

namespace certificate {

// Turns single values of one device into certificate cells and joins them into the source cells
// shared by heating and hot water. Each cell is read from the results at the device's path plus
// the element name, and the section's writers combine the cells into lines.
std::string Device::format(const char* element, const char* mask) const { return Number(s, number(element), mask); }

std::string Device::output(const char* element) const {
  const float v = number(element);
  return v == 0 ? "-" : Number(s, v, "#####0.0");
}

std::string Device::energy(const char* element, const char* small, const char* usual) const {
  const float v = number(element);
  // The limit applies after the division: 60 kWh gives 0.060 with the finer mask, 100 kWh already
  // gives 0.1, and zero or a negative value takes the usual mask.
  const float w = v / 1000;
  return Number(s, w, w < 0.1f && v > 0 ? small : usual);
}

std::string Device::share(const char* element) const { return format(element, "###0.0") + " %"; }

std::string Device::carrier(const char* element) const {
  return FieldText(CertificateCarrierText(taskwindow::NodeText(s.results, path + element)));
}

std::string Device::sourceCells(int type, const char* delivered) const {
  const std::string efficiency = format("Device_Eff_Heat", "#####0.0");
  return Fields({output("Device_Output_Heat"), carrier("Device_EnergyCarrier"), energy(delivered, "#####0.000", "#####0.0"),
                 type == 1 ? "-" : efficiency, type == 1 ? efficiency : "-"});
}

std::string OutsideSourceLine(const Device& d, int type, const char* delivered) {
  // Cogeneration loses only its source cells and keeps its distribution outside, while computed
  // sources get dashes for both.
  const bool dashed = type == 2 || ComputedSource(type);
  return Fields({d.text("Device_ID"), d.text("Device_Name"), dashed ? kFiveDashes : d.sourceCells(type, delivered),
                 ComputedSource(type) ? "-|-"
                                      : Fields({d.format("Device_Eff_Distr_Out", "#####0.0"),
                                                d.energy("Device_DistrLoss_Out", "#####0.000", "#####0.0")})});
}

Device ListEntry(const CertificateSource& s, const std::string& list, int n) {
  return {s, list + std::to_string(n) + "/"};
}

}  // namespace certificate
