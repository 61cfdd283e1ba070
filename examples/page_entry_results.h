// page_entry_results.h: the XML results of two runs compared: element by element the texts exactly and
// the numbers within a tolerance, a named list of elements left out (run time, dates, paths).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace examples::entry {

// Numbers agree when |a - b| <= kResultsAbsolute + kResultsRelative * max(|a|, |b|): the entered files
// may hold values rounded to the digits the pages show (U to three decimals), which moves the results
// in their last printed digits only.
inline constexpr double kResultsAbsolute = 0.011;
inline constexpr double kResultsRelative = 0.001;

// Elements whose content differs from run to run or from folder to folder.
inline constexpr std::string_view kResultsExceptions[] = {"ElapsedCalculationTime", "datumZprac"};

// The differences of two XML texts ("element #n: a | b"), empty when they agree; `built_folder` and
// `entered_folder` are the task folders, replaced in texts before comparing.
std::vector<std::string> CompareResultsXml(const std::string& built, const std::string& entered,
                                           const std::string& built_folder, const std::string& entered_folder);

}  // namespace examples::entry
