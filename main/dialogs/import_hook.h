// import_hook.h: ImportHook, the entry of the import from Zorodor TV that the new-task command and
// the start dialog call. The transfer file's contents cannot be mapped onto a task here, so the entry
// says at once that the import is not available: it shows no dialog (whose OK would already delete an
// existing task of the chosen name) and touches no file.
#pragma once

#include <functional>
#include <string_view>

namespace vbf {
class Runtime;
}

namespace dialogs {

inline constexpr std::string_view kZorodorImportUnavailable =
    "Import dat z programu Zorodor TV není v této verzi programu k dispozici.";

// The hook for NewTaskServices::import_hook.
[[nodiscard]] std::function<void()> ImportHook(vbf::Runtime& rt);

}  // namespace dialogs
