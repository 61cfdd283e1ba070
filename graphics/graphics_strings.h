// graphics_strings.h: the graphics module's numbered user texts (resources/strings/graphics.tsv).
#pragma once

#include <string>

#include "common/string_table.h"

namespace graphics {

inline const std::string& gs(int id) { return common::strings(common::Program::Graphics).text(id); }

// Texts the module uses more than once.
inline constexpr int kTitleWarning = 51;      // "Upozornění"
inline constexpr int kTaskFailed = 84;        // "Chyba při zpracování úlohy!"

}  // namespace graphics
