// run_results_xml.cpp: the driver's XML writers over the run's results document and register export.
#include "calc/xml/run_results_xml.h"

#include "calc/protocol/decimal_separator.h"
#include "calc/xml/results_document.h"
#include "calc/xml/results_sections.h"

namespace calc {

void RunResultsXml::WriteResultsXml() {
  separator_ = fixed_separator_.value_or(UserDecimalSeparator());
  saved_ = false;
  const auto write_construction = [this](platform::xml::Node constructions, int number, std::size_t position,
                                         std::string_view group_code) {
    RequireWritten(
        results_sections::WriteConstructionXml(constructions, rc_, lists_, number, position, group_code, separator_));
  };
  ComposeResultsDocument(results_, rc_, lists_, separator_, write_construction);
  const CommandLine& o = rc_.options;
  if (SavesAfterEvaluatedBuilding(o.ReferenceBuilding, rc_.zoneModel.SystemsIncomplete, o.AverageTransmittanceOnly))
    SaveOnce();
}

void RunResultsXml::WriteEnexXml() { RequireWritten(results_sections::WriteRegisterExport(register_, rc_, lists_)); }

void RunResultsXml::WriteReferenceBuildingXml() {
  RequireWritten(
      results_sections::WriteReferenceBuildingSection(results_.document_element(), rc_, lists_, separator_));
}

void RunResultsXml::WriteAssessmentXml() {
  RequireWritten(results_sections::WriteAssessmentSection(results_.document_element(), rc_, lists_, separator_));
  SaveOnce();
}

void RunResultsXml::WriteEnexAssessmentXml() {
  RequireWritten(results_sections::WriteRegisterAssessment(register_, rc_));
}

// The file is saved once per run; a second call (which the driver never makes) would add a second
// elapsed time to a file already written.
void RunResultsXml::SaveOnce() {
  if (saved_) return;
  SaveResultsFile(results_, rc_);
  saved_ = true;
}

}  // namespace calc
