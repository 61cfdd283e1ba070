// register_export_evaluation.h: the national evaluation in the register export, written once the
// reference buildings are calculated: the total delivered energy, the non-renewable primary energy and
// the mean thermal transmittance with their classes and reference values, the delivered energy by use
// with its classes, the specific heating need, the shares of the carriers and whether the building
// meets the decree under the task's requirement. The class scales take the reference building by the
// requirements of 2022; the reference values and the fulfilment test take the reference building.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/model/building_records.h"
#include "calc/xml/results_chp.h"
#include "platform/xml/xml_node.h"

namespace calc {

struct RegisterEvaluationInputs {
  const Building& evaluated;
  const Building& reference;     // ReferenceBuilding
  const Building& scale;         // ReferenceBuildingABC, the base of the class scales
  float reference_area = 0;      // TotalEnergyReferenceFloor [m2]; 1 is taken when not positive
  bool cooling_class = false;    // an included zone of reference type 1 is cooled in the reference
  int requirement = 0;           // the task's requirement 0..4
  // The test of the changed elements (requirement 3), run with its warning allowed.
  std::function<bool()> changed_elements_fulfil;
  // The immediate warning box.
  std::function<void(const std::string&)> warning;
  // The evaluated building's cogeneration units, whose fuel for the electricity not used in the
  // building counts in the carrier shares.
  std::vector<CogenerationFuelUse> cogeneration;
};

// The texts of the two warnings of requirements 1 and 2.
[[nodiscard]] std::string RequirementWarningA();
[[nodiscard]] std::string RequirementWarningB();

// splneniVyhlasky: "Ano", "Ne" or "Nehodnotí se"; nothing for an unknown requirement. Shows warning A
// or B when the chosen way of assessment fails although the other one would pass.
[[nodiscard]] std::optional<std::string> DecreeFulfilment(const RegisterEvaluationInputs& in);

// Appends celkovaDodanaEnergie .. splneniVyhlasky to penb. False when the document refused an element.
[[nodiscard]] bool WriteRegisterEvaluation(platform::xml::Node penb, const RegisterEvaluationInputs& in);

}  // namespace calc
