// results_whole.h: the one rule for "are the task's results whole". A run that failed, or was killed in
// the middle of moving its results over the task's files, leaves the failed-run marker (the task base
// + "err", in any letter case) beside the task; while it stands the results on the disk may be a mix of
// two runs or of none, and no reader shows or uses them.
#pragma once

#include <filesystem>
#include <string>

namespace common {

// The first line of every reader's refusal; the reader adds what it cannot do.
inline constexpr const char* kFailedRunMessage = "Výpočet této úlohy nebyl úspěšně dokončen.";

// The calculation module's exit code after an end it has told the user of itself: a fatal error (under
// the failed-run marker), a task file changed under the run, a refused command line or second run.
// Any other failing exit code, and an end by a signal, is an end nobody has told.
inline constexpr int kFailedRunExitCode = 1;

// True unless the failed-run marker of the task base ("…/Ukol.") stands.
[[nodiscard]] bool TaskResultsAreWhole(const std::string& task_base);

// The same for a results file or protocol of a task ("…/Ukol.EXM", "…/Ukol_TZB.OUT"): the task is
// the file's name up to any of its "." or "_", as task files are named.
[[nodiscard]] bool ResultsFileIsWhole(const std::filesystem::path& file);

// The results' list of input values the run found only unusual (and of zones without openings or
// ground constructions): one "Warning" child each, absent when there is none.
inline constexpr const char* kInputWarningsElement = "InputWarnings";
inline constexpr const char* kInputWarningsPath = "//Building/evlBuilding/InputWarnings";

// kFailedRunMessage + CR LF + `what` (e.g. "Grafický výstup nelze otevřít.").
[[nodiscard]] std::string FailedRunMessage(const std::string& what);

}  // namespace common
