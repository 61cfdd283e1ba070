// section_g_heating_cooling.cpp: blocks G 1 and 2. Heating types 100 (solar thermal) and 101 (waste heat
// from cooling) are added by the calculation after the real sources; cooling type 10 (adiabatic or free
// cooling) has no source data; types 9 and 12 (absorption) may have a heat source of their own.
#include "main/certificate/section_g_heating_cooling.h"

#include "main/certificate/section_g_cells.h"

namespace certificate {
namespace {

// Writes the opening of section G and the heating and cooling tables. Each table first lists every
// device in a block for the inside of the building, then goes through the same list again for the
// devices outside. During the first pass the heating table collects the emission efficiencies that
// its computed sources need, so the order of the devices matters there. A table without devices
// writes nothing, not even its title.
constexpr const char* kHeating = "//Building/evlBuilding/HVAC/Heating/";
constexpr const char* kCooling = "//Building/evlBuilding/HVAC/Cooling/";

Device DeviceOf(const CertificateSource& s, const char* system, int n) {
  return ListEntry(s, std::string(system) + "Device_", n);
}

// One instance lives for the whole first pass over the heating devices and is passed by reference
// from line to line.
struct Emission {
  float sum = 0;  // S: emission efficiencies of the real sources
  int count = 0;  // K
};

// Real sources add to the emission total and computed ones read it, so a computed source sees only
// the real sources listed before it.
std::string HeatingInsideLine(const Device& d, int type, bool inside, Emission& emission) {
  const bool source = inside && type != 2 && !ComputedSource(type);
  std::string distribution;
  if (ComputedSource(type)) {
    // With emission efficiencies of 85 and 95 the mean is 90; with no real source before this one
    // it is 100, which also avoids a division by zero.
    const float em = emission.count >= 1 ? emission.sum / static_cast<float>(emission.count) : 100.0f;
    const float x = em / 100 * d.number("Device_QH_distr");
    // A need of 2500 with 3000 distributed and a mean of 85 gives x = 2550 and so 98.0 %. When
    // nothing is distributed the result is 100.
    const float dis = x > 0 ? d.number("Device_QH_need") * 100 / x : 100.0f;
    distribution = Fields({Number(d.s, dis, "###0.0"), Number(d.s, em, "###0.0")});
  } else {
    // Outside and cogeneration units count here too, although their source cells are dashes in
    // this block.
    emission.sum += d.number("Device_Eff_Emission");
    ++emission.count;
    distribution = Fields({d.format("Device_Eff_Distr_In", "#####0.0"), d.format("Device_Eff_Emission", "#####0.0")});
  }
  return Fields({d.text("Device_ID"), d.text("Device_Name"), source ? d.sourceCells(type, "Device_QH_use") : kFiveDashes,
                 distribution, d.share("Device_QH_need_Share"), d.energy("Device_QH_need", "###0.000", "###0.0")});
}

void WriteHeating(DataFile& file, const CertificateSource& s) {
  const int count = ResultCount(s, std::string(kHeating) + "NumberOfDevices");
  if (count < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_1a_VytapeniNadpis");
  file.line("$$G_TechnickeSystemyBudovy_1b_VytapeniUvnitr");
  Emission emission;
  int outside = 0;
  for (int n = 1; n <= count; ++n) {
    const Device d = DeviceOf(s, kHeating, n);
    const int type = d.code("Device_Type");
    const bool inside = d.code("Device_Location") == 0;
    // Every location code but 0 counts as outside, whereas the second pass writes a line for code
    // 1 alone.
    if (!inside) ++outside;
    file.line(HeatingInsideLine(d, type, inside, emission));
  }
  if (outside == 0) return;
  file.line("$$G_TechnickeSystemyBudovy_1c_VytapeniMimo");
  for (int n = 1; n <= count; ++n) {
    const Device d = DeviceOf(s, kHeating, n);
    if (d.code("Device_Location") == 1) file.line(OutsideSourceLine(d, d.code("Device_Type"), "Device_QH_use"));
  }
}

bool Absorption(int type) { return type == 9 || type == 12; }

// The heat source of an absorption chiller: its first five cells, then the given dashes.
std::string HeatSourceLine(const Device& d, const char* dashes) {
  // The caller picks the dashes that bring this line to the width of the chiller's own: five make
  // ten cells inside, three make eight outside.
  return Fields({d.text("Device_EHS_ID"),
                 "Zdroj tepla pro " + d.text("Device_ID") + ": " + d.text("Device_EHS_Name"), "-",
                 d.text("Device_EHS_EnergyCarrier"), d.energy("Device_EHS_Q_use", "#####0.000", "#####0.0"), dashes});
}

// Cooling has four source cells, with the EER in a single cell where heating has an efficiency
// pair.
std::string CoolingSourceCells(const Device& d) {
  return Fields({d.output("Device_Output_Cold"), d.carrier("Device_EnergyCarrier"),
                 d.energy("Device_QC_use", "#####0.000", "#####0.0"), d.format("Device_EER", "#####0.0")});
}

void WriteCooling(DataFile& file, const CertificateSource& s) {
  const int count = ResultCount(s, std::string(kCooling) + "NumberOfDevices");
  if (count < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_2a_ChlazeniNadpis");
  file.line("$$G_TechnickeSystemyBudovy_2b_ChlazeniUvnitr");
  int outside = 0;
  for (int n = 1; n <= count; ++n) {
    const Device d = DeviceOf(s, kCooling, n);
    const int type = d.code("Device_Type");
    bool inside = false;
    // Type 10 is neither inside nor outside: it gets dashes for its source and cannot open the
    // outside block, whatever its location says.
    if (type != 10) {
      inside = d.code("Device_Location") == 0;
      if (!inside) ++outside;
    }
    file.line(Fields({d.text("Device_ID"), d.text("Device_Name"), inside ? CoolingSourceCells(d) : "-|-|-|-",
                      d.format("Device_Eff_Distr_In", "#####0.0"), d.format("Device_Eff_Emission", "#####0.0"),
                      d.share("Device_QC_need_Share"), d.energy("Device_QC_need", "###0.000", "###0.0")}));
    // An outside chiller has its heat source written in the second pass, next to its source cells,
    // so it appears once in the section.
    if (inside && Absorption(type) && d.code("Device_ExternalHeatSource") == 1) file.line(HeatSourceLine(d, kFiveDashes));
  }
  if (outside == 0) return;
  file.line("$$G_TechnickeSystemyBudovy_2c_ChlazeniMimo");
  for (int n = 1; n <= count; ++n) {
    const Device d = DeviceOf(s, kCooling, n);
    if (d.code("Device_Location") != 1) continue;
    const int type = d.code("Device_Type");
    // This matches the first pass, which leaves type 10 out of the outside count.
    if (type == 10) continue;
    file.line(Fields({d.text("Device_ID"), d.text("Device_Name"), CoolingSourceCells(d),
                      d.format("Device_Eff_Distr_Out", "#####0.0"),
                      d.energy("Device_DistrLoss_Out", "#####0.000", "#####0.0")}));
    if (Absorption(type) && d.code("Device_ExternalHeatSource") == 1) file.line(HeatSourceLine(d, "-|-|-"));
  }
}

}  // namespace

void WriteCertificateSectionGHeatingCooling(DataFile& file, const CertificateSource& source) {
  // The section title is written even when neither table has a device.
  file.line("$$G_TechnickeSystemyBudovy_0_Nadpis");
  WriteHeating(file, source);
  WriteCooling(file, source);
}

}  // namespace certificate
