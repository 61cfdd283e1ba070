// example_run_support.h: what the tests that compute the bundled example tasks share: a prepared copy
// of a task, the module's arguments, and the task's file names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/task_record.h"
#include "common/records/zone_record.h"

namespace examples {

// Copies the bundled task into `folder`, applies `change` to the copy's input files (given the task
// base) and prepares its hourly zone files from them; returns the task base.
std::string CopyPreparedTask(const std::filesystem::path& folder, const std::string& task,
                             const std::function<void(const std::string& base)>& change = {});

// The module's eleven arguments as the task window passes them without its dialog (argv[0] is the
// module): the task window's own command line, the five-node model included.
std::vector<std::string> ModuleArguments(const std::string& base, const std::string& zones, bool reference,
                                         bool mean_u_only);

// The process put under C.UTF-8 for the programs it runs: the task files carry the user's decimal
// separator, so the outputs compared or read are those of one fixed locale.
void UseFixedLocale();

// The task stem: the base without its dot.
std::string TaskStem(const std::string& base);

std::string ReadFile(const std::filesystem::path& path);

// An output file's bytes with the run time and the processing date blanked out (both change from run to
// run and day to day; the date keeps its length).
std::string WithoutRunTimes(const std::string& bytes);

// The number of the first <tag> after <parent> inside the evaluated building's block of the XML results.
std::optional<double> EvaluatedBuildingValue(const std::string& xml, const std::string& parent, const std::string& tag);

// The task record, and the record of zone 1..n, changed through their layouts.
void EditTaskRecord(const std::string& base,
                    const std::function<void(common::records::Record<common::records::TaskRecordLayout>&)>& edit);
void EditZoneRecord(const std::string& base, int zone,
                    const std::function<void(common::records::Record<common::records::ZoneRecordLayout>&)>& edit);

}  // namespace examples
