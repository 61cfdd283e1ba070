// section_g_ventilation_hot_water.cpp: blocks G 3 to 6.
#include "main/certificate/section_g_ventilation_hot_water.h"

#include "main/certificate/section_g_cells.h"
#include "main/taskwindow/result_summary.h"

namespace certificate {
namespace {

// Writes the ventilation, humidity, hot water and lighting tables through two entry points, one
// for each pair. Small helpers build the path of a list and of its numbered entries, and each kind
// of device has a function that turns an entry into one line. A table appears only when its list
// has entries; humidifiers and dehumidifiers share one title. Hot water takes two passes, first
// every source for the inside block and then those outside.
constexpr const char* kHvac = "//Building/evlBuilding/HVAC/";

// The default suits the device lists; lighting counts its entries under another element name.
int Count(const CertificateSource& s, const char* list, const char* element = "NumberOfDevices") {
  return ResultCount(s, std::string(kHvac) + list + "/" + element);
}

// The prefix must fit the list: lighting entries are numbered zones, not devices.
Device Entry(const CertificateSource& s, const char* list, int n, const char* prefix = "Device_") {
  return ListEntry(s, std::string(kHvac) + list + "/" + prefix, n);
}

std::string VentilationLine(const Device& d) {
  const float nominalIn = d.number("Device_NominalFlow_In"), nominalOut = d.number("Device_NominalFlow_Out");
  const float meanIn = d.number("Device_MeanFlow_In"), meanOut = d.number("Device_MeanFlow_Out");
  const float recovery = d.number("Device_HeatRecovery");
  // The weight comes from the side with the larger mean flow, the same side whose flow is printed;
  // equal flows take the outgoing one.
  const float weight = meanIn > meanOut ? d.number("Device_WeightCoeff_In") : d.number("Device_WeightCoeff_Out");
  // The nominal and the mean flow are chosen separately, so the two cells may come from different
  // sides. The weight is a fraction shown in percent: 0.85 becomes 85.0.
  return Fields({d.text("Device_ID"), d.text("Device_Name"),
                 Number(d.s, nominalIn > nominalOut ? nominalIn : nominalOut, "#####0.0"),
                 Number(d.s, meanIn > meanOut ? meanIn : meanOut, "#####0.0"),
                 d.energy("Device_QF_use", "#####0.000", "#####0.0"), d.format("Device_OperatTime", "#####0.0"),
                 recovery > 0 ? Number(d.s, recovery, "#####0.0") : "-", d.format("Device_SpecInput", "#####0.0"),
                 Number(d.s, 100 * weight, "#####0.0")});
}

// Cells 1 to 7 of a humidity-control line.
std::string HumidityCells(const Device& d, const char* kind) {
  // Three more cells follow from the caller, which makes ten for both kinds of device.
  return Fields({d.text("Device_ID"), d.text("Device_Name"), kind, d.carrier("Device_EnergyCarrier"),
                 d.energy("Device_QH_use", "###0.000", "###0.0"), d.format("Device_Input_Heat", "#####0.0"),
                 d.format("Device_Input_El", "#####0.0")});
}

std::string HotWaterInsideLine(const Device& d, int type, bool inside) {
  // Outside sources, cogeneration and computed sources all show five dashes here, but keep their
  // distribution, share and need.
  const bool source = inside && type != 2 && !ComputedSource(type);
  std::string distribution = d.format("Device_Eff_Distr_In", "#####0.0");
  if (ComputedSource(type)) {
    // A computed source has its distribution efficiency derived from its energies: a need of 900
    // with 1000 distributed gives 90.0. When nothing is distributed it is 100. Unlike heating, no
    // emission efficiency enters, so the order of the sources does not matter.
    const float distributed = d.number("Device_QW_distr");
    distribution = Number(d.s, distributed > 0 ? d.number("Device_QW_need") * 100 / distributed : 100.0f, "###0.0");
  }
  return Fields({d.text("Device_ID"), d.text("Device_Name"), source ? d.sourceCells(type, "Device_QW_use") : kFiveDashes,
                 distribution, d.format("Device_HotWater", "#####0.0"), d.share("Device_QW_need_Share"),
                 d.energy("Device_QW_need", "###0.000", "###0.0")});
}

void WriteHotWater(DataFile& file, const CertificateSource& s) {
  const int count = Count(s, "HotWaterPreparation");
  if (count < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_5a_PripravaTepleVodyNadpis");
  file.line("$$G_TechnickeSystemyBudovy_5b_PripravaTepleVodyUvnitr");
  int outside = 0;
  for (int n = 1; n <= count; ++n) {
    const Device d = Entry(s, "HotWaterPreparation", n);
    const int type = d.code("Device_Type");
    const bool inside = d.code("Device_Location") == 0;
    // As in heating, every code but 0 counts as outside, and only code 1 gets a line in the second
    // pass.
    if (!inside) ++outside;
    file.line(HotWaterInsideLine(d, type, inside));
  }
  if (outside < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_5c_PripravaTepleVodyMimo");
  for (int n = 1; n <= count; ++n) {
    const Device d = Entry(s, "HotWaterPreparation", n);
    if (d.code("Device_Location") == 1) file.line(OutsideSourceLine(d, d.code("Device_Type"), "Device_QW_use"));
  }
}

// The test on the ID is case-sensitive and looks at its start only, so ON1 gets a dash for the
// area even if the results hold one.
std::string LightingLine(const Device& d) {
  // Unheated spaces ("ON" and their number, as read) have no energy-relevant area.
  const bool unheated = taskwindow::NodeText(d.s.results, d.path + "ID").starts_with("ON");
  // A coefficient of 0 or less is shown as a dash, whereas the other coefficients are printed as
  // read.
  const float typeCoefficient = d.number("Coeff_TypeOfSources");
  return Fields({d.text("ID"), d.text("ZoneName"), d.text("PrevailingTypeOfSources"),
                 unheated ? "-" : d.format("EnergyRelArea", "#####0.0"), d.format("Illuminance", "#####0.0"),
                 typeCoefficient > 0 ? Number(d.s, typeCoefficient, "#####0.00") : "-",
                 d.format("Coeff_Control", "#####0.00"), d.format("Coeff_ConstIllumin", "#####0.00"),
                 d.format("Coeff_DayLight", "#####0.00")});
}

}  // namespace

void WriteCertificateSectionGVentilationHumidity(DataFile& file, const CertificateSource& source) {
  const int ventilation = Count(source, "Ventilation");
  if (ventilation >= 1) {
    file.line("$$G_TechnickeSystemyBudovy_3_NuceneVetrani");
    for (int n = 1; n <= ventilation; ++n) file.line(VentilationLine(Entry(source, "Ventilation", n)));
  }
  const int dehumidifiers = Count(source, "Dehumidification");
  const int humidifiers = Count(source, "Humidification");
  // Both counts are needed before the shared title, since either kind alone is enough to open the
  // table.
  if (humidifiers < 1 && dehumidifiers < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_4_UpravaVlhkosti");
  for (int n = 1; n <= humidifiers; ++n) {
    const Device d = Entry(source, "Humidification", n);
    // Humidifiers fill the last two cells and put a dash before them; dehumidifiers fill the first
    // of the three and put dashes after it. This keeps each efficiency in the column of its own
    // process.
    file.line(Fields({HumidityCells(d, "vlhčení"), "-", d.format("Device_HumRecovery", "#####0.0"),
                      d.format("Device_Efficiency", "#####0.0")}));
  }
  for (int n = 1; n <= dehumidifiers; ++n) {
    const Device d = Entry(source, "Dehumidification", n);
    file.line(Fields({HumidityCells(d, "odvlhčení"), d.format("Device_Efficiency", "#####0.0"), "-|-"}));
  }
}

void WriteCertificateSectionGHotWaterLighting(DataFile& file, const CertificateSource& source) {
  // Hot water returns early when it has no sources, and the lighting table is still written.
  WriteHotWater(file, source);
  const int entries = Count(source, "Lighting", "NumberOfZones");
  if (entries < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_6_Osvetleni");
  for (int n = 1; n <= entries; ++n) file.line(LightingLine(Entry(source, "Lighting", n, "Zone_")));
}

}  // namespace certificate
