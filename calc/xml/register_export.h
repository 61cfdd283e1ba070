// register_export.h: the results file for the national register of energy performance certificates,
// the task stem followed by "_DataProENEX.xml", root penb. It is built in two steps of a run with the
// reference building: during the pass of the evaluated building the general data and one zona per
// included zone (WriteRegisterExport), and during the pass of the reference building the national
// evaluation, after which the file is saved (WriteRegisterAssessment). The file has the declaration,
// layout and line ends of the results file, and its numbers always take a decimal point. It is saved
// under a working name and renamed, so a failed save leaves the previous file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "calc/model/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "calc/xml/register_export_general.h"
#include "platform/xml/xml_document.h"

namespace calc {

// The task prefix (ending with a dot) without its final dot, followed by "_DataProENEX.xml".
[[nodiscard]] std::filesystem::path RegisterExportFilePath(const std::string& task_prefix);

// Empties the document and builds penb with the general data and the zones of the evaluated building,
// their envelope constructions (the register rows of `lists`, the task's compositions) and their
// systems. A composition file that exists but cannot be read throws FatalError with the input-data
// message. False when the document refused an element.
[[nodiscard]] bool WriteRegisterExport(platform::xml::Document& document, const RunContext& rc,
                                       const ConstructionLists& lists, const RegisterExportSettings& settings = {});

// Appends the national evaluation to penb and saves the document. `changed_elements_fulfil` is the
// requirement test of the changed elements (read for the requirement "§ 6 odst. 2 c) a/nebo d)" only;
// an empty function passes); the warnings of the assessment go to the run's warning box. False when an
// element could not be added or the file could not be saved.
[[nodiscard]] bool WriteRegisterAssessment(platform::xml::Document& document, RunContext& rc,
                                           const std::function<bool()>& changed_elements_fulfil);

}  // namespace calc
