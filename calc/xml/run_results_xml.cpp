// run_results_xml.cpp: the driver's XML writers over the run's results document and register export.
#include "calc/xml/run_results_xml.h"

#include "calc/protocol/decimal_separator.h"
#include "calc/xml/results_document.h"
#include "calc/xml/register_export.h"
#include "calc/xml/results_assessment.h"
#include "calc/xml/results_construction_element.h"
#include "calc/xml/results_modified_elements.h"
#include "calc/xml/results_reference_building.h"

namespace calc {

void RunResultsXml::WriteResultsXml() {
  separator_ = fixed_separator_.value_or(UserDecimalSeparator());
  saved_ = false;
  const auto write_construction = [this](platform::xml::Node constructions, int number, std::size_t position,
                                         std::string_view group_code) {
    RequireWritten(WriteConstructionXml(constructions, lists_, number, position, group_code, separator_));
  };
  ComposeResultsDocument(results_, rc_, lists_, separator_, write_construction);
  const CommandLine& o = rc_.options;
  if (SavesAfterEvaluatedBuilding(o.ReferenceBuilding, rc_.zoneModel.SystemsIncomplete, o.AverageTransmittanceOnly))
    SaveOnce();
}

void RunResultsXml::WriteEnexXml() { RequireWritten(WriteRegisterExport(register_, rc_, lists_)); }

void RunResultsXml::WriteReferenceBuildingXml() {
  RequireWritten(WriteReferenceBuildingResults(results_.document_element(), rc_, lists_, separator_));
}

void RunResultsXml::WriteAssessmentXml() {
  RequireWritten(WriteAssessmentOfRun(results_.document_element(), rc_, lists_, separator_));
  SaveOnce();
}

void RunResultsXml::WriteEnexAssessmentXml() {
  // The changed constructions are tested only for the requirement that asks for it.
  RequireWritten(WriteRegisterAssessment(register_, rc_, [this] {
    return ModifiedElementsFulfilRequirements(ModifiedElementsInputsOf(rc_, lists_), true);
  }));
}

// The file is saved once per run; a second call (which the driver never makes) would add a second
// elapsed time to a file already written.
void RunResultsXml::SaveOnce() {
  if (saved_) return;
  SaveResultsFile(results_, rc_);
  saved_ = true;
}

}  // namespace calc
