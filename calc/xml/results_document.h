// results_document.h: the results file as a whole: its name (task base + "exm"), the root Building with
// the task-wide elements and evlBuilding below it, and the end of the file (the elapsed calculation
// time, then the save). Whether the file is saved right after the evaluated building: when the
// reference building is not requested; and also when it is requested but the full calculation cannot
// compute it (SystemsIncomplete), since otherwise no results file would be saved at all. In every other
// case the reference-building and assessment writers complete the same document and save it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "calc/xml/results_root.h"
#include "platform/xml/xml_document.h"

namespace calc {

[[nodiscard]] std::filesystem::path ResultsFilePath(const std::string& task_prefix);

[[nodiscard]] bool SavesAfterEvaluatedBuilding(bool reference_switch, bool systems_incomplete, bool mean_u_only);

// Empties the document, adds Building with the task-wide elements and an empty evlBuilding, and returns
// evlBuilding; nullopt when the document refuses an element.
[[nodiscard]] std::optional<platform::xml::Node> StartResultsDocument(platform::xml::Document& document,
                                                                     const ResultsRootValues& values,
                                                                     char decimal_separator);

// MeanTransmittance below evlBuilding: Ht and A in the general form, Uem = Ht / A in fixed(2) (0.00
// without envelope area).
[[nodiscard]] bool WriteMeanTransmittance(platform::xml::Node evl_building, float ht, float envelope_area,
                                          char decimal_separator);

// Adds ElapsedCalculationTime below Building and saves the document under its working name and
// renames it (false when either fails; the previous results file then stays as it was).
[[nodiscard]] bool FinishResultsDocument(platform::xml::Document& document, const std::string& elapsed_time,
                                         const std::filesystem::path& path);

}  // namespace calc
