// run_results_xml.h: the XML results of a run as the driver sees them (ResultsXml), bound to the run's
// context and construction lists. It holds the results document and the register export for the whole
// run: WriteResultsXml writes the document of the evaluated building and saves it when no later writer
// will (see SavesAfterEvaluatedBuilding); the reference-building writer adds refBuilding and the
// assessment writer adds its sections, the elapsed time and saves. The register export is built by
// WriteEnexXml and completed and saved by WriteEnexAssessmentXml.
//
// The decimal separator is the user's, taken when WriteResultsXml starts the document and kept for the
// later writers of the same document; a test may fix it instead.
#pragma once

#include <optional>

#include "calc/driver/run_calculation.h"
#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "platform/xml/xml_document.h"

namespace calc {

class RunResultsXml final : public ResultsXml {
 public:
  // The lists are those the protocol of the evaluated building collects (CollectConstructionList) and
  // that of the reference building completes (CollectConstructionListRef); they must outlive this.
  RunResultsXml(RunContext& rc, const ConstructionLists& lists, std::optional<char> decimal_separator = std::nullopt)
      : rc_(rc), lists_(lists), fixed_separator_(decimal_separator) {}

  void WriteResultsXml() override;
  void WriteEnexXml() override;
  void WriteReferenceBuildingXml() override;
  void WriteAssessmentXml() override;
  void WriteEnexAssessmentXml() override;

  [[nodiscard]] const platform::xml::Document& ResultsDocument() const { return results_; }
  [[nodiscard]] bool ResultsFileSaved() const { return saved_; }

 private:
  void SaveOnce();

  RunContext& rc_;
  const ConstructionLists& lists_;
  std::optional<char> fixed_separator_;
  char separator_ = '.';
  platform::xml::Document results_;
  platform::xml::Document register_;
  bool saved_ = false;
};

}  // namespace calc
