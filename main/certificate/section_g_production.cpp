// section_g_production.cpp: blocks G 7 to 9; a block whose count is below 1 writes nothing.
#include "main/certificate/section_g_production.h"

#include "main/certificate/section_g_cells.h"

namespace certificate {
namespace {

// Writes the tables of the building's own production: cogeneration units, then the solar thermal
// system, then the photovoltaic system. Cogeneration is a numbered list split into two blocks by
// location, while the two solar systems are single entries whose elements sit directly under their
// system's path. Most energies are read in kWh and written in MWh by the shared cell rules, but
// the annual photovoltaic figures are in MWh already.
constexpr const char* kHvac = "//Building/evlBuilding/HVAC/";

// Zero and negative values give the caller's replacement, a dash in some cells and an empty text
// in others.
std::string Positive(const Device& d, const char* element, const char* mask, const char* otherwise) {
  const float v = d.number(element);
  return v > 0 ? Number(d.s, v, mask) : otherwise;
}

std::string Percent(const CertificateSource& s, float v) { return Number(s, v, "#####0.0") + " %"; }

std::string Energy(const Device& d, const char* element) { return d.energy(element, "#####0.000", "#####0.0"); }

std::string UnitLine(const Device& d) {
  // The two efficiencies are also added up for a cell of their own: 33 and 52 give 85.0.
  const float electric = d.number("Device_Eff_El"), heat = d.number("Device_Eff_Heat");
  return Fields({d.text("Device_ID"), d.text("Device_Name"), d.carrier("Device_EnergyCarrier"), Energy(d, "Device_Q_use"),
                 Positive(d, "Device_Output_El", "#####0.0", "-"), Percent(d.s, electric),
                 Positive(d, "Device_Output_Heat", "#####0.0", "-"), Percent(d.s, heat),
                 Number(d.s, electric + heat, "#####0.0"), Energy(d, "Device_ElectrProduction"),
                 Energy(d, "Device_ElectrUsage"), Energy(d, "Device_HeatProduction"),
                 Number(d.s, d.number("Device_HeatUsage") / 1000, "#####0.0")});
}

void WriteCogeneration(DataFile& file, const CertificateSource& s) {
  const std::string list = std::string(kHvac) + "CombinedHeatPower/";
  const int count = ResultCount(s, list + "NumberOfDevices");
  int inside = 0, outside = 0;
  // The conditional picks which counter to increment. Every location but 0 goes to the outside
  // count.
  for (int n = 1; n <= count; ++n) ++(ListEntry(s, list + "Device_", n).code("Device_Location") == 0 ? inside : outside);
  // Goes through the list again for each block, so units keep their order in the results. A unit
  // needs the exact location code to get a line: one with code 2 adds to the outside count but is
  // not listed.
  auto block = [&](const char* line, int units, int location) {
    if (units < 1) return;
    file.line(line);
    for (int n = 1; n <= count; ++n) {
      const Device d = ListEntry(s, list + "Device_", n);
      if (d.code("Device_Location") == location) file.line(UnitLine(d));
    }
  };
  block("$$G_TechnickeSystemyBudovy_7a_KombinovanaVyrobaElektrinyATepla", inside, 0);
  block("$$G_TechnickeSystemyBudovy_7b_KombinovanaVyrobaElektrinyATepla", outside, 1);
}

void WriteSolarThermal(DataFile& file, const CertificateSource& s) {
  // The path ends at the system itself, so the cell rules for numbered devices work here
  // unchanged.
  const Device d{s, std::string(kHvac) + "SolarCollectors/"};
  if (d.code("NumberOfSystems") < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_8_SolarniTermickySystem");
  // The area also divides the heat used: 1200 kWh from an area of 4 would give 300.0. An area of 0
  // is written as 0,00 and turns that quotient into a dash.
  const float area = d.number("SC_TotalArea");
  file.line(Fields({d.text("ID"), d.text("SC_Name"), d.text("SC_Usage"), "", Number(s, area, "#####0.00"),
                    Positive(d, "SC_TotalNumber", "#####0", ""), Positive(d, "SC_TotalTankVolume", "#####0.0", "-"),
                    Energy(d, "SC_HeatProduction"), Energy(d, "SC_HeatUsage"),
                    area > 0 ? Number(s, d.number("SC_HeatUsage") / area, "#####0.0") : "-"}));
}

// The used electricity of the results' PV summary is the building's use and the export together:
// the line gives each on its own, from the annual figures of the energy production [MWh].
std::string ProductionEnergy(const CertificateSource& s, const char* element) {
  // No division by 1000 belongs here. The limit for three decimals is the same 0.1 MWh as for
  // device energies, so 0.0855 is written as 0,086.
  const float v = ResultNumber(s, std::string("//Building/evlBuilding/EnergyProduction/") + element);
  return Number(s, v, v < 0.1f && v > 0 ? "#####0.000" : "#####0.0");
}

void WritePhotovoltaics(DataFile& file, const CertificateSource& s) {
  const Device d{s, std::string(kHvac) + "PhotovoltaicPanels/"};
  if (d.code("NumberOfSystems") < 1) return;
  file.line("$$G_TechnickeSystemyBudovy_9_FotovoltaickySystem");
  // The panels' nominal efficiency, weighted by their area.
  const float efficiency = d.number("PV_MeanEfficiency");
  // A mean efficiency of 1 or less leaves its cell empty. The empty texts hold the places of
  // columns without a value, so dropping one would shift the cells after it.
  file.line(Fields({d.text("ID"), d.text("PV_Name"), d.text("PV_Usage"), Positive(d, "PV_TotalArea", "#####0.00", ""),
                    Positive(d, "PV_TotalNumber", "#####0", ""), "", efficiency > 1 ? Percent(s, efficiency) : "",
                    Positive(d, "PV_TotalTankVolume", "#####0.0", "-"), "",
                    Positive(d, "PV_TotalCapacityOfBatteries", "#####0.0", ""), Energy(d, "PV_ElectricityProduction"),
                    ProductionEnergy(s, "PV_UsedIn/PV_Use_Annual"), ProductionEnergy(s, "PV_Export/PV_Exp_Annual")}));
}

}  // namespace

void WriteCertificateSectionGSolarSystems(DataFile& file, const CertificateSource& source) {
  WriteCogeneration(file, source);
  WriteSolarThermal(file, source);
  WritePhotovoltaics(file, source);
}

}  // namespace certificate
