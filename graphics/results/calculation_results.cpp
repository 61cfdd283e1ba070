// calculation_results.cpp: the one read of the XML results, node by node with absolute paths.
#include "graphics/results/calculation_results.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/hourly_cell.h"
#include "common/results_whole.h"
#include "common/xml_file_read.h"
#include "graphics/graphics_strings.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace graphics {
namespace {

// Thrown for a failure found after the file loaded.
struct Failure {
  ResultsFailure kind;
};

std::string Trimmed(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

// Puts the node reads behind short calls. Only the text overload with the flag and exists() tell
// whether a node is there; number() and count() pass on whatever text came back, so a node that
// must exist has to be checked separately.
class Reader {
 public:
  explicit Reader(common::CXMLFileRead& xml) : xml_(xml) {}

  std::string text(const std::string& path, bool& found) { return xml_.GetNodeValue(path, false, found); }
  std::string text(const std::string& path) {
    bool found = false;
    return xml_.GetNodeValue(path, false, found);
  }
  bool exists(const std::string& path) {
    bool found = false;
    (void)xml_.GetNodeValue(path, false, found);
    return found;
  }
  float number(const std::string& path) { return common::HourlyCellNumber(text(path)); }
  // The nearest integer, halves to even; a count too large for the lists' arithmetic is failure A.
  long count(const std::string& path) {
    const double value = std::nearbyint(static_cast<double>(number(path)));
    // The test comes before the cast because converting a NaN or a value outside the range of long
    // is undefined. The bound itself is allowed: 32767 passes, 32768 throws.
    if (!std::isfinite(value) || std::abs(value) > 32767) throw Failure{ResultsFailure::LoadFailed};
    return static_cast<long>(value);
  }

 private:
  common::CXMLFileRead& xml_;
};

// The electricity from cogeneration is left out here because the two callers differ: ReadEnergy
// reads it for the evaluated building and sets it to 0 for the reference one.
void ReadAnnual(Reader& r, const std::string& building, AnnualDeliveredEnergy& e) {
  const std::string use = "//Building/" + building + "/EnergyUse/";
  e.heating = r.number(use + "Heating_Total/QfuelH_Annual");
  e.cooling = r.number(use + "Cooling_Total/QfuelC_Annual");
  e.humidity = r.number(use + "Humidity_Total/QfuelRH_Annual");
  e.ventilation = r.number(use + "Ventilation_Total/QfuelF_Annual");
  e.hotWater = r.number(use + "HotWater_Total/QfuelW_Annual");
  e.lighting = r.number(use + "Lighting_Total/QfuelL_Annual");
  e.total = r.number(use + "Qfuel_Total/Qfuel_Annual");
}

void ReadZones(Reader& r, CalculationResults& out) {
  const long count = r.count("//Building/NumberOfZones");
  for (long n = 1; n <= count; ++n) {
    // The limit is tested inside the loop, so a count of 100 throws only after 99 zones were
    // stored. A count of zero or below gives no zones and no failure.
    if (n > kMaxZones) throw Failure{ResultsFailure::LoadFailed};
    const std::string prefix = "//Building/evlBuilding/Zones/Zone" + std::to_string(n);
    out.zones.push_back({platform::text::first_characters(Trimmed(r.text(prefix + "/Name")), 100),
                         platform::text::first_characters(Trimmed(r.text(prefix + "/CSVfile")), 10)});
  }
}

void ReadConstructions(Reader& r, CalculationResults& out) {
  const std::string prefix = "//Building/evlBuilding/Constructions/";
  const long count = r.count(prefix + "TotNumber");
  for (long n = 1; n <= count; ++n) {
    const std::string item = prefix + "Constr" + std::to_string(n);
    const std::string id = r.text(item + "/ID");
    // An entry with a blank identifier is skipped and does not count towards the limit, so an
    // index in the list can be lower than the node number suggests.
    if (Trimmed(id).empty()) continue;
    if (out.constructions.size() >= kMaxConstructions) throw Failure{ResultsFailure::LoadFailed};
    out.constructions.push_back({id + "  " + r.text(item + "/Name"), r.number(item + "/Ht")});
  }
}

// Carriers 1..TotNumber (at most 101) of one building, with its node names.
std::vector<EnergyCarrier> ReadCarriers(Reader& r, const std::string& building, const char* delivered,
                                        const char* primary, bool co2) {
  const std::string prefix = "//Building/" + building + "/EnergyCarriers/";
  // The last index counts from zero: a total of 150 gives 149, cut to 100, so 101 carriers are
  // read; a total of 0 gives -1 and the loop does not run. Surplus carriers are dropped silently,
  // whereas surplus zones are a failure.
  long last = r.count(prefix + "TotNumber") - 1;
  if (last > kMaxCarrierIndex) last = kMaxCarrierIndex;
  std::vector<EnergyCarrier> carriers;
  for (long i = 0; i <= last; ++i) {
    const std::string item = prefix + "EnergyCarrier" + std::to_string(i + 1);
    EnergyCarrier c{r.text(item + "/Name"), r.number(item + delivered), r.number(item + primary), 0};
    if (co2) c.co2 = r.number(item + "/CO2");
    carriers.push_back(std::move(c));
  }
  return carriers;
}

// The electricity the building's own panels and cogeneration units deliver to its uses: no carrier of
// the results brings it (the grid electricity is net of it), yet the protocol's carrier table lists it
// under these names and counts it in the delivered energy, without primary energy or CO2.
void AddOwnElectricityUsed(Reader& r, std::vector<EnergyCarrier>& carriers) {
  const std::string production = "//Building/evlBuilding/EnergyProduction/";
  const std::pair<const char*, const char*> kOwn[] = {{"PV_UsedIn/PV_Use_Annual", "elektřina z FV užitá v budově"},
                                                      {"CHP_ElectrUsedIn/CHP_ElUse_Annual", "elektřina z KVET užitá v budově"}};
  for (const auto& [node, name] : kOwn) {
    const float used = r.number(production + node);
    // Results that list the own electricity among their carriers already hold it.
    const bool listed = std::any_of(carriers.begin(), carriers.end(), [&](const EnergyCarrier& c) { return c.name == name; });
    // A zero amount adds no row. The size test keeps the list within the same 101 entries as
    // ReadCarriers: with 100 carriers one more fits, with 101 none does.
    if (used != 0 && !listed && carriers.size() <= kMaxCarrierIndex) carriers.push_back({name, used, 0, 0});
  }
}

void ReadEnergy(Reader& r, CalculationResults& out) {
  ReadAnnual(r, "evlBuilding", out.evaluated);
  out.evaluated.chpElectricity = r.number("//Building/evlBuilding/EnergyUse/ExportElectr_Total/QfuelK_Annual");
  out.electricityExport = r.number("//Building/evlBuilding/EnergyProduction/TotalElectrExport/ElExp_Annual");
  out.carriers = ReadCarriers(r, "evlBuilding", "/EnergyUse/Qfuel_Total", "/PrimaryEnergy/Qprim_Total", true);
  AddOwnElectricityUsed(r, out.carriers);
  // The sum is taken after the own electricity was added, so that electricity counts too and can
  // by itself make the carriers chart available.
  for (const EnergyCarrier& c : out.carriers) out.carrierDeliveredSum += c.delivered;
  // Only the presence of this node decides; its value is not looked at.
  out.referencePresent = r.exists("//Building/refBuilding/Zones/TotNumber");
  if (!out.referencePresent) return;
  ReadAnnual(r, "refBuilding", out.reference);
  out.reference.chpElectricity = 0;
  // The reference building keeps its amounts directly under the carrier node, hence the shorter
  // paths, and its CO2 stays 0.
  out.referenceCarriers = ReadCarriers(r, "refBuilding", "/Qfuel", "/Qprim", false);
}

// Fills the results step by step and leaves by throwing Failure. The version is checked before
// anything else, so the other nodes are read only from a file of the expected version.
void ReadAll(Reader& r, CalculationResults& out) {
  bool found = false;
  const std::string version = r.text("//Building/DataVersion", found);
  if (!found || Trimmed(version) != "2023.0") throw Failure{ResultsFailure::OtherVersion};
  out.buildingName = r.text("//Building/Name", found);
  if (!found) throw Failure{ResultsFailure::MissingNode};
  out.uemCalculationOnly = Trimmed(r.text("//Building/UemCalculationOnly")) == "YES";
  // Another type, such as "VYHLASKA SK", is no failure: the variant stays empty and the energy
  // part is skipped.
  const std::string type = Trimmed(r.text("//Building/CalculationType"));
  if (type == "VYHLASKA CZ") {
    out.nationalVariant = "CZ";
    out.czechDecree = true;
  } else if (type == "STN 730540") {
    out.nationalVariant = "SK";
  }
  ReadZones(r, out);
  const std::string hv = r.text("//Building/evlBuilding/HeatTransferCoeffs/Hv", found);
  // Hv must be present, though its text is not checked here; a missing Htj raises no failure.
  if (!found) throw Failure{ResultsFailure::MissingNode};
  out.heatTransferHv = common::HourlyCellNumber(hv);
  out.heatTransferHtj = r.number("//Building/evlBuilding/HeatTransferCoeffs/Ht/Htj");
  ReadConstructions(r, out);
  // Without this step the carrier list stays empty and referencePresent stays false, so no
  // reference data is offered for other calculation types or for a Uem-only run.
  if (out.czechDecree && !out.uemCalculationOnly) ReadEnergy(r, out);
  out.energyRelevantArea = r.number("//Building/EnergyRelevantArea");
}

}  // namespace

ResultsReading ReadCalculationResults(vbf::Host& host, const std::string& path) {
  ResultsReading reading;
  reading.results.resultsPath = path;
  // Tested before the XML is opened, so a failed run is reported as such even when its file would
  // parse; the results then hold nothing but the path.
  if (!common::ResultsFileIsWhole(path)) {
    reading.failure = ResultsFailure::FailedRun;
    return reading;
  }
  common::CXMLFileRead xml(host);
  int32_t error = 0;
  // A non-empty return text means that loading failed.
  if (!xml.LoadXMLFile(path, error).empty()) {
    reading.failure = ResultsFailure::LoadFailed;
    return reading;
  }
  (void)xml.Root();
  Reader reader(xml);
  try {
    // The results are filled in place, so after a failure they keep what was read up to that
    // point. A caller has to look at the failure before using them.
    ReadAll(reader, reading.results);
  } catch (const Failure& failure) {
    reading.failure = failure.kind;
  }
  return reading;
}

void ReportResultsFailure(vbf::Host& host, ResultsFailure failure) {
  if (failure == ResultsFailure::None) return;
  host.beep();
  if (failure == ResultsFailure::FailedRun) {
    host.msgBox(common::FailedRunMessage("Grafický výstup nelze otevřít."), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                gs(kTitleWarning));
  } else if (failure == ResultsFailure::OtherVersion) {
    host.msgBox(gs(333) + "\r\n" + gs(334), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, gs(kTitleWarning));
  } else {
    // A failed load and a missing node share the same text and differ only in the icon.
    host.msgBox(gs(kTaskFailed), vbf::MsgButtons::OK,
                failure == ResultsFailure::LoadFailed ? vbf::MsgIcon::Exclamation : vbf::MsgIcon::Critical,
                gs(kTitleWarning));
  }
}

}  // namespace graphics
