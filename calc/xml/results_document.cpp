// results_document.cpp: the file name, the start and the end of the results document.
#include "calc/xml/results_document.h"

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/protocol_texts.h"
#include "calc/run/run_timing.h"
#include "calc/zones/zone_file_totals.h"
#include "common/results_whole.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/result_number_check.h"
#include "calc/xml/results_needs.h"
#include "calc/xml/results_carriers.h"
#include "calc/xml/results_chp.h"
#include "calc/xml/results_cooling.h"
#include "calc/xml/results_energy_use.h"
#include "calc/xml/results_heating.h"
#include "calc/xml/results_hot_water.h"
#include "calc/xml/results_humidity.h"
#include "calc/xml/results_lighting.h"
#include "calc/xml/results_solar.h"
#include "calc/xml/results_systems.h"
#include "calc/xml/results_ventilation.h"
#include "calc/xml/results_zones.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "calc/xml/results_serializer.h"

namespace calc {
namespace {

using platform::xml::Node;

// Builds the results document from an empty tree to the saved file. ComposeResultsDocument starts
// the tree and lets one section writer after another append to evlBuilding, so the order of the
// calls is the order of the elements in the file. The writers report failure as false or an empty
// optional, and RequireWritten and RequireNode turn that into a FatalError that ends the run.
// SaveResultsFile comes last: it checks the finished tree, has the elapsed time added and writes
// the file. Between composing and saving, other writers may still extend the same document.
bool AppendValue(Node parent, const char* name, const std::string& value) {
  auto child = parent.append_element(name);
  return child && (value.empty() || child->set_text(value));
}

// The check has to precede the dereference, since reading an empty optional is undefined
// behaviour.
Node RequireNode(std::optional<Node> node) {
  RequireWritten(node.has_value());
  return *node;
}

// The sections of the technical systems below HVAC in their fixed order. Each writes the identifiers it
// gives to sources and devices back into the zone records, where the later ones find them.
SystemSectionWriters TechnicalSystemWriters() {
  SystemSectionWriters writers;
  // Each writer is bound to its section by the field name, so the order of these assignments has
  // no effect on the file.
  writers.heating = WriteHeatingXml;
  writers.cooling = WriteCoolingXml;
  writers.ventilation = WriteVentilationXml;
  writers.humidityTreatment = WriteHumidityTreatmentXml;
  writers.hotWater = WriteHotWaterSection;
  writers.lighting = WriteLightingSection;
  writers.cogeneration = WriteCogenerationXml;
  writers.solarCollectors = WriteSolarCollectorSection;
  writers.photovoltaics = WritePhotovoltaicSection;
  return writers;
}

}  // namespace

void ComposeResultsDocument(platform::xml::Document& document, RunContext& rc, const ConstructionLists& lists,
                            char separator, const ConstructionWriter& write_construction) {
  const Node evl = RequireNode(StartResultsDocument(document, GatherResultsRootValues(rc), separator));
  const BuildingZones b{rc.Zones, rc.options.ZoneCount};
  RequireWritten(WriteBuildingHeatingTemperature(evl, rc, separator));
  RequireWritten(WriteZonesSection(evl, rc, separator));
  RequireWritten(WriteUnheatedSpacesSection(evl, CollectUnheatedSpaces(rc.options.TaskPrefix, rc.Zones, rc.options.ZoneCount)));
  RequireWritten(WriteHeatTransferCoefficients(evl, b, separator));
  bool constructions_ok = false;
  // This call has two results: the success comes back through constructions_ok, and the returned
  // losses are kept because the energy need sections further down use them.
  const ConstructionGroupLosses losses = WriteConstructionsSection(evl, lists, write_construction, constructions_ok);
  RequireWritten(constructions_ok);
  RequireWritten(WriteMeanTransmittance(evl, BuildingHT(b, 1), TotalEnvelopeSurface(b), separator));
  // The unusual input values, for the certificate to show before it is made.
  if (!rc.inputWarnings.empty()) {
    // The container exists only when there are warnings; a run without them leaves no empty
    // element behind.
    ElementWriter warnings = ElementWriter(evl, separator).Child(common::kInputWarningsElement);
    for (const std::string& warning : rc.inputWarnings) warnings.Text("Warning", ResultText(warning));
  }
  // A run for the average transmittance alone ends here with a valid but shorter document.
  // Anything that both kinds of run must contain has to be written above this line.
  if (rc.options.AverageTransmittanceOnly) return;
  const NeedAreas areas{TotalEnergyReferenceFloor(b), TotalNetFloorSurface(b)};
  RequireWritten(WriteEnergyNeedSections(evl, rc.buildings.EvaluatedBuilding, losses, areas, separator));
  RequireWritten(WriteEnergyUseResults(evl, rc, separator));
  RequireWritten(WriteCarrierResults(evl, rc, separator));
  // This step takes rc as writable, because the system sections store identifiers in the zone
  // records.
  RequireWritten(WriteTechnicalSystemsResults(evl, rc, separator, TechnicalSystemWriters()));
}

void RequireWritten(bool ok) {
  if (!ok) throw FatalError(kDiskErrorMessage);
}

void SaveResultsFile(platform::xml::Document& document, const RunContext& rc) {
  // The check runs on the tree before the elapsed time is added and before anything is written to
  // disk, so a run stopped by it does not touch the results file.
  RequireNumbersOnly(document.document_element(), ResultsFilePath(rc.options.TaskPrefix).filename().string());
  if (!FinishResultsDocument(document, FormatElapsedTime(rc.timing, true), ResultsFilePath(rc.options.TaskPrefix)))
    throw FatalError(DiskErrorMessage(ResultsFilePath(rc.options.TaskPrefix)));
}

// Plain concatenation that inserts no dot: the prefix must end with its own, as in "/t/Dum."
// giving "/t/Dum.exm".
std::filesystem::path ResultsFilePath(const std::string& task_prefix) { return task_prefix + "exm"; }

// Without a reference building the answer is true whatever the other two flags say. With one, only
// incomplete systems in a full calculation give true; incomplete systems in a run for the mean
// transmittance alone give false.
bool SavesAfterEvaluatedBuilding(bool reference_switch, bool systems_incomplete, bool mean_u_only) {
  return !reference_switch || (systems_incomplete && !mean_u_only);
}

std::optional<Node> StartResultsDocument(platform::xml::Document& document, const ResultsRootValues& values,
                                         char decimal_separator) {
  // Assigning a new document drops the old tree, so nodes obtained from it earlier must not be
  // used any more.
  document = platform::xml::Document();
  auto root = document.create_document_element("Building");
  if (!root || !WriteResultsRootElements(*root, values, decimal_separator)) return std::nullopt;
  return root->append_element("evlBuilding");
}

bool WriteMeanTransmittance(Node evl_building, float ht, float envelope_area, char decimal_separator) {
  const auto mean = evl_building.append_element("MeanTransmittance");
  if (!mean) return false;
  // A zero or negative area gives 0 instead of a division by zero. Otherwise the quotient is
  // formed in double and narrowed only for printing: 30 / 100 becomes "0.30".
  const double uem = envelope_area > 0.0f ? static_cast<double>(ht) / envelope_area : 0.0;
  // The && chain keeps the elements in the order Ht, A, Uem and stops at the first one refused.
  return AppendValue(*mean, "Ht", GeneralText(ht, decimal_separator)) &&
         AppendValue(*mean, "A", GeneralText(envelope_area, decimal_separator)) &&
         AppendValue(*mean, "Uem", FixedText(static_cast<float>(uem), 2, decimal_separator));
}

// To be called once, after all sections are in: the elapsed time is appended behind what Building
// already holds, and a second call would append it again. A document without a root gives false
// and no file.
bool FinishResultsDocument(platform::xml::Document& document, const std::string& elapsed_time,
                           const std::filesystem::path& path) {
  const Node root = document.document_element();
  if (!root || !AppendValue(root, "ElapsedCalculationTime", elapsed_time)) return false;
  return SaveResultsDocument(document, path);
}

}  // namespace calc
