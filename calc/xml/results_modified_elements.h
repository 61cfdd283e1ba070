// results_modified_elements.h: the changed constructions and technical elements of an existing building
// that the decree's assessment of changed elements (requirement setting 3) tests: each one's value
// against the value required of a changed element, the list of them in the results file
// (ModifiedElements below Building) and the test whether all of them meet their requirement.
//
// The devices are the changed heat sources of heating and hot water (heat pump: nominal heating factor
// at least 3; cogeneration unit: heat plus electric efficiency at least 80 %; boiler: efficiency at least
// 80 %), the changed cooling sources (absorption: nominal cooling factor at least 0.5; compressor: at
// least 2.7; free cooling always meets it) and the changed supply-and-exhaust units (heat recovery at
// least 60 %). A missing nominal factor is replaced by the source's seasonal or mean factor, with a
// warning when the device is listed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "platform/xml/xml_node.h"

namespace calc {

// What the list and the test read. The look-ups give the nominal factor of an equipment type by its
// trimmed name (0 when unknown); the warning is the module's immediate warning box.
struct ModifiedElementsInputs {
  const std::vector<ConstructionRow>& rows;
  const ZoneArray& zones;
  int zone_count = 0;
  std::function<float(const std::string&)> nominal_heating_factor;
  std::function<float(const std::string&)> nominal_cooling_factor;
  std::function<void(const std::string&)> warning;
};

// The inputs of a run: its construction rows and zones, the task's equipment file and its warning box.
[[nodiscard]] ModifiedElementsInputs ModifiedElementsInputsOf(RunContext& rc, const ConstructionLists& lists);

// Appends ModifiedElements to root (Building). False when an element cannot be added.
[[nodiscard]] bool WriteModifiedElements(platform::xml::Node root, const ModifiedElementsInputs& in,
                                         char decimal_separator);

// True unless a changed element fails its requirement (also when nothing is marked as changed; with
// show_warning, that case shows the warning about unmarked elements).
[[nodiscard]] bool ModifiedElementsFulfilRequirements(const ModifiedElementsInputs& in, bool show_warning);

// The warnings' texts.
[[nodiscard]] std::string HeatPumpWithoutNominalFactorText(const std::string& source_name);
[[nodiscard]] std::string CoolingWithoutNominalFactorText(const std::string& source_name);
[[nodiscard]] std::string NothingMarkedAsChangedText();

}  // namespace calc
