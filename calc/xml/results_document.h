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

#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "calc/xml/results_heat_transfer.h"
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

// The whole document of the evaluated building, in the file's order: the task-wide elements, then below
// evlBuilding the building temperature, the zones, the unheated spaces, the heat transfer coefficients,
// the constructions (each through write_construction) and the mean transmittance; in the full
// calculation also the energy needs, the energy use, the carriers and the technical systems (HVAC with
// its nine sections). The document is emptied first. An
// element the document refuses stops the run (FatalError).
void ComposeResultsDocument(platform::xml::Document& document, RunContext& rc, const ConstructionLists& lists,
                            char decimal_separator, const ConstructionWriter& write_construction);

// Stops the run (FatalError with the disk message) when a writer reports an element the document
// refused: a fault of the writers, never of the user's data, but no results file can be made.
void RequireWritten(bool ok);

// FinishResultsDocument with the elapsed time of the whole run, to the task's results file; a failed save
// stops the run with the disk message (the previous results file stays as it was).
void SaveResultsFile(platform::xml::Document& document, const RunContext& rc);

// Adds ElapsedCalculationTime below Building and saves the document under its working name and
// renames it (false when either fails; the previous results file then stays as it was).
[[nodiscard]] bool FinishResultsDocument(platform::xml::Document& document, const std::string& elapsed_time,
                                         const std::filesystem::path& path);

}  // namespace calc
