// result_number_check.h: the last guard of a results document before it is saved. A value that is no
// number (the "NAN", "INF" and "-INF" of the general form, or "nan"/"inf" of another form) means that
// something no calculation can take reached the results; such a document is never presented as a
// result. The input gate (calc/model/input_value_gate.h) names the input; this names the element.
#pragma once

#include <optional>
#include <string>

#include "platform/xml/xml_node.h"

namespace calc {

// The path ("evlBuilding/EnergyNeed/...") of the first element whose own text is no number, or nullopt.
[[nodiscard]] std::optional<std::string> FirstElementThatIsNoNumber(const platform::xml::Node& root);

// Throws FatalError naming the element and the file when the document holds such a value.
void RequireNumbersOnly(const platform::xml::Node& root, const std::string& file_name);

}  // namespace calc
