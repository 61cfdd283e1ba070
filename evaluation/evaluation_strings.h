// evaluation_strings.h: the evaluation module's numbered texts (resources/strings/evaluation.tsv).
#pragma once

#include <string>

#include "common/string_table.h"

namespace evaluation {

inline const std::string& es(int id) { return common::strings(common::Program::Evaluation).text(id); }

// The product line both reports end with.
inline constexpr int kProductLine = 399;

}  // namespace evaluation
