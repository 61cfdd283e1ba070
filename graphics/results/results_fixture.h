// results_fixture.h: small results of a calculated task for the graphics module's tests and layout
// check: an XML results file with the nodes the module reads (values chosen by the caller) and a
// whole-building hourly file whose cells follow a rule. Not used by the program itself.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace graphics::fixture {

struct Carrier {
  std::string name;
  double delivered = 0, primary = 0, co2 = 0;
};

// The defaults agree with each other: 10.5 + 4.2 + 1.1 + 0.8 = 16.6, which is both the total and
// the sum of the two carriers, 8.0 + 8.6. Nothing recomputes the total, so a test that changes one
// use has to set it as well if it needs them to match.
struct Results {
  std::string version = "2023.0";
  std::string name = "Rodinný dům";
  std::string calculationType = "VYHLASKA CZ";
  std::string uemOnly = "NO";
  // Set to false, this leaves the Hv node out, which the reader reports as a missing node.
  bool withHv = true;
  bool reference = true;
  double area = 160;
  std::vector<std::pair<std::string, double>> constructions{{"SO1", 40.5}, {"OK1", 25.2}, {"ST1", 12.0}};
  double heating = 10.5, hotWater = 4.2, lighting = 1.1, cooling = 0, ventilation = 0.8, humidity = 0;
  double chp = 0, exportElectricity = 0, total = 16.6;
  std::vector<Carrier> carriers{{"Elektřina", 8.0, 20.0, 6.5}, {"Zemní plyn", 8.6, 9.5, 1.7}};
  std::vector<std::string> zones{"Obytná zóna"};
  char separator = ',';
};

// The text has six decimals, so 10.5 with a comma becomes "10,500000".
inline std::string Number(double value, char separator) {
  std::string text = std::to_string(value);
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

// Builds the whole document as one string. Texts are inserted as they are, without escaping, so a
// name holding "&" or "<" would break the XML. The node names and their nesting must stay in step
// with the paths in calculation_results.cpp.
inline std::string ResultsXml(const Results& r) {
  auto n = [&r](double v) { return Number(v, r.separator); };
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Building>\n";
  // An empty version drops the element altogether instead of writing an empty one.
  if (!r.version.empty()) x += "<DataVersion>" + r.version + "</DataVersion>\n";
  x += "<Name>" + r.name + "</Name>\n<CalculationType>" + r.calculationType + "</CalculationType>\n";
  x += "<UemCalculationOnly>" + r.uemOnly + "</UemCalculationOnly>\n";
  x += "<NumberOfZones>" + std::to_string(r.zones.size()) + "</NumberOfZones>\n";
  x += "<EnergyRelevantArea>" + n(r.area) + "</EnergyRelevantArea>\n<evlBuilding>\n<Zones>\n";
  for (std::size_t i = 0; i < r.zones.size(); ++i) {
    const std::string z = "Zone" + std::to_string(i + 1);
    char csv[32];
    // At least two digits: the first zone gets "01.csv", the hundredth "100.csv".
    std::snprintf(csv, sizeof csv, "%02zu.csv", i + 1);
    x += "<" + z + "><Name>" + r.zones[i] + "</Name><CSVfile>" + csv + "</CSVfile></" + z + ">\n";
  }
  x += "</Zones>\n<HeatTransferCoeffs>";
  if (r.withHv) x += "<Hv>" + n(55.3) + "</Hv>";
  x += "<Ht><Htj>" + n(9.7) + "</Htj></Ht></HeatTransferCoeffs>\n<Constructions><TotNumber>" +
       std::to_string(r.constructions.size()) + "</TotNumber>";
  for (std::size_t i = 0; i < r.constructions.size(); ++i) {
    // The number follows the position in the list, entries with a blank identifier included, so
    // the nodes run on without gaps up to the total written above.
    const std::string c = "Constr" + std::to_string(i + 1);
    x += "<" + c + "><ID>" + r.constructions[i].first + "</ID><Name>Konstrukce " + std::to_string(i + 1) +
         "</Name><Ht>" + n(r.constructions[i].second) + "</Ht></" + c + ">";
  }
  x += "</Constructions>\n<EnergyUse>";
  x += "<Heating_Total><QfuelH_Annual>" + n(r.heating) + "</QfuelH_Annual></Heating_Total>";
  x += "<Cooling_Total><QfuelC_Annual>" + n(r.cooling) + "</QfuelC_Annual></Cooling_Total>";
  x += "<Humidity_Total><QfuelRH_Annual>" + n(r.humidity) + "</QfuelRH_Annual></Humidity_Total>";
  x += "<Ventilation_Total><QfuelF_Annual>" + n(r.ventilation) + "</QfuelF_Annual></Ventilation_Total>";
  x += "<HotWater_Total><QfuelW_Annual>" + n(r.hotWater) + "</QfuelW_Annual></HotWater_Total>";
  x += "<Lighting_Total><QfuelL_Annual>" + n(r.lighting) + "</QfuelL_Annual></Lighting_Total>";
  x += "<ExportElectr_Total><QfuelK_Annual>" + n(r.chp) + "</QfuelK_Annual></ExportElectr_Total>";
  x += "<Qfuel_Total><Qfuel_Annual>" + n(r.total) + "</Qfuel_Annual></Qfuel_Total></EnergyUse>\n";
  x += "<EnergyProduction><TotalElectrExport><ElExp_Annual>" + n(r.exportElectricity) +
       "</ElExp_Annual></TotalElectrExport></EnergyProduction>\n";
  x += "<EnergyCarriers><TotNumber>" + std::to_string(r.carriers.size()) + "</TotNumber>";
  for (std::size_t i = 0; i < r.carriers.size(); ++i) {
    const std::string c = "EnergyCarrier" + std::to_string(i + 1);
    // The evaluated building nests its carrier amounts under EnergyUse and PrimaryEnergy, while
    // the reference building below has them directly under the carrier; the reader uses separate
    // paths for the two.
    x += "<" + c + "><Name>" + r.carriers[i].name + "</Name><EnergyUse><Qfuel_Total>" + n(r.carriers[i].delivered) +
         "</Qfuel_Total></EnergyUse><PrimaryEnergy><Qprim_Total>" + n(r.carriers[i].primary) +
         "</Qprim_Total></PrimaryEnergy><CO2>" + n(r.carriers[i].co2) + "</CO2></" + c + ">";
  }
  x += "</EnergyCarriers>\n</evlBuilding>\n";
  if (r.reference) {
    // The total of zones in this block is the node by which the reader recognises a reference
    // building, so it has to be written even though its value is not used.
    x += "<refBuilding><Zones><TotNumber>1</TotNumber></Zones><EnergyUse>";
    x += "<Heating_Total><QfuelH_Annual>" + n(r.heating * 1.5) + "</QfuelH_Annual></Heating_Total>";
    x += "<HotWater_Total><QfuelW_Annual>" + n(r.hotWater) + "</QfuelW_Annual></HotWater_Total>";
    x += "<Lighting_Total><QfuelL_Annual>" + n(r.lighting) + "</QfuelL_Annual></Lighting_Total>";
    // The reference total is computed from the three uses written here; with the defaults it is
    // 15.75 + 4.2 + 1.1 = 21.05. Ventilation, cooling and humidity are left out of both the block
    // and the sum.
    x += "<Qfuel_Total><Qfuel_Annual>" + n(r.heating * 1.5 + r.hotWater + r.lighting) +
         "</Qfuel_Annual></Qfuel_Total></EnergyUse>";
    x += "<EnergyCarriers><TotNumber>1</TotNumber><EnergyCarrier1><Name>Elektřina</Name><Qfuel>" +
         n(r.heating * 1.5 + r.hotWater + r.lighting) + "</Qfuel><Qprim>" + n(30) +
         "</Qprim></EnergyCarrier1></EnergyCarriers></refBuilding>\n";
  }
  x += "</Building>\n";
  return x;
}

inline void WriteResults(const std::filesystem::path& path, const Results& r) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << ResultsXml(r);
}

// A whole-building hourly file: the header of block 1, 8760 hours, the header of block 2 and, when
// `reference`, 8760 more hours; the cell of column c in hour h (of block b, 1 or 2) is value(b, h, c).
using HourlyValue = std::function<double(int block, int hour, int column)>;
// The column count includes the hour column, so the default of 32 gives the hour and S1 to S31.
// The rule is therefore called for columns from 1 up to columns - 1, never for column 0.
inline void WriteBuildingHourlyFile(const std::filesystem::path& path, const HourlyValue& value, bool reference = true,
                                    int columns = 32) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int block = 1; block <= (reference ? 2 : 1); ++block) {
    out << "Hodina";
    for (int c = 1; c < columns; ++c) out << ";S" << c;
    out << "\n";
    // Hours count from 1 to 8760, that is 365 days of 24 hours, and start again at 1 in the second
    // block.
    for (int h = 1; h <= 8760; ++h) {
      out << h;
      // Block 1 is written with a decimal comma and block 2 with a point, so a file with both
      // blocks holds both separators.
      for (int c = 1; c < columns; ++c) out << ';' << Number(value(block, h, c), block == 1 ? ',' : '.');
      out << "\n";
    }
    if (block == 1 && !reference) break;
    if (block == 1) out << "-;0\n-;0\n";  // lines 8761 and 8762; line 8763 heads block 2
  }
}

}  // namespace graphics::fixture
