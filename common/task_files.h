// task_files.h: the files of a task as the programs write them, and how a reader finds one. Every file
// is the task base ("…/Dum.") followed by its suffix in the letters its writer uses: the pages write the
// task record "DT1", the calculation module its results "exm", its protocol "out" and, when a run
// failed, the marker "err"; the certificate run hands "pd5" to the PDF generator and the label run
// "pd2". A task copied from a system that ignores letter case may bring any of these in other letters
// ("Dum.EXM", "DUM.dt1"): a reader takes the written name first and else the same name in other letters.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

enum class TaskFile {
  kRecord,           // the task as a whole
  kResults,          // the calculation's results
  kProtocol,         // the calculation's protocol
  kFailedRunMarker,  // stands while the results on the disk are not one whole run's
  kCertificateData,  // the certificate's data for the PDF generator
  kLabelData,        // the label's data for the PDF generator
};

// The suffix as its writer writes it ("DT1", "exm", ...).
[[nodiscard]] std::string_view TaskFileSuffix(TaskFile kind);

// base + the suffix as written: the name a writer writes.
[[nodiscard]] std::filesystem::path TaskFilePath(const std::string& task_base, TaskFile kind);

// The file as it stands beside the task: the written name when it exists, else the same name in other
// letters; nullopt when there is neither (a directory is no file).
[[nodiscard]] std::optional<std::filesystem::path> FindTaskFile(const std::string& task_base, TaskFile kind);

// Removes the file of the kind under every spelling standing beside the task (a marker "Dum.ERR" brought
// by a copy counts for every reader as much as the "Dum.err" of a run). False when one of them stays.
[[nodiscard]] bool RemoveTaskFileInAnyCase(const std::string& task_base, TaskFile kind);

// A folder entry holds at most 255 bytes on the file systems the system runs on. The longest name a
// task's files take is its zone's hourly file as a run leaves its own version beside one the user
// changed meanwhile ("<name>_HodinovaData_Zona01.csv.~vypocet"): a longer task name would make a task
// whose record files can be written but whose hourly files cannot, so that it never calculates.
inline constexpr std::size_t kLongestFileNameBytes = 255;
inline constexpr std::string_view kLongestTaskFileSuffix = "_HodinovaData_Zona01.csv.~vypocet";

// True when every file of a task of this name (UTF-8, as typed) fits in a folder entry.
[[nodiscard]] bool TaskNameFitsFileNames(std::string_view name);

}  // namespace common
