// results_assessment.h: the end of the results file when the reference building is calculated: the
// assessment of the evaluated building against the reference building and the reference building by
// the requirements of 2022 (Assessment below Building: totals, values per m2 of energy reference area,
// classes A..G, the tests of the task's requirements and the overall evaluation), for the assessment of
// changed elements the list of those elements, then the elapsed calculation time and the save.
//
// Values per area are rounded to whole kWh/m2, Uem to two decimals, by writing the number text and
// reading it back; the classes and the requirement tests compare these rounded values.
#pragma once

#include "calc/model/building_records.h"
#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "calc/xml/results_modified_elements.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_node.h"

namespace calc {

struct AssessmentInputs {
  const Building& evaluated;
  const Building& reference;      // at the task's reference level
  const Building& reference2022;  // by the requirements of 2022: the scale of the classes
  float energy_reference_area = 0;  // m2, the included zones' sum
  int requirement = 0;              // 0 "§ 6 odst. 1" .. 3 changed elements, 4 none
  bool mean_u_only = false;
  bool no_reference_cooling_in_type1_zones = true;
};

// Appends Assessment to root (Building) and, for the assessment of changed elements, ModifiedElements
// after it. False when an element cannot be added.
[[nodiscard]] bool WriteAssessmentSection(platform::xml::Node root, const AssessmentInputs& in,
                                          const ModifiedElementsInputs& modified, char decimal_separator);

// Assessment (and ModifiedElements) of the run below root, from its building records, zones, task
// record and construction lists, without the save.
[[nodiscard]] bool WriteAssessmentOfRun(platform::xml::Node root, RunContext& rc, const ConstructionLists& lists,
                                        char decimal_separator);

// The whole end of the run's results document: Assessment (and ModifiedElements), ElapsedCalculationTime,
// and the save as the task base + "exm". False when the document refuses an element or the file cannot
// be saved; the previous results file then stays as it was.
[[nodiscard]] bool WriteAssessmentResults(platform::xml::Document& document, RunContext& rc,
                                          const ConstructionLists& lists, char decimal_separator);

}  // namespace calc
