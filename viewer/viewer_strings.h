// viewer_strings.h: the viewer's numbered texts (resources/strings/viewer.tsv).
#pragma once

#include <string>

#include "common/string_table.h"

namespace viewer {

inline const std::string& vs(int id) { return common::strings(common::Program::Viewer).text(id); }

// Texts of our own beside the numbered ones of the tables.
inline constexpr int kTextSaveFailed = 9001;     // a save failed for a reason without a file-error text
inline constexpr int kTextNoRoomForText = 9002;  // the margins leave no room for one line
inline constexpr int kTextEvaluationNotStarted = 9003;  // the system refused to start the evaluation module

}  // namespace viewer
