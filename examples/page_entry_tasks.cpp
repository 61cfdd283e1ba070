// page_entry_tasks.cpp: the examples entered through the pages and their task files (see
// page_entry_tasks.h).
#include "examples/page_entry_tasks.h"

#include <algorithm>
#include <string>

namespace examples::entry {

// Lists the examples entered through the pages and finds a task's files on disk; the array is
// static, so the returned span stays valid.
std::span<const ExampleEntry* const> EnteredExamples() {
  static const ExampleEntry* const examples[] = {&RodinnyDumEntry(), &DvouzonovyDumEntry(), &BytovyDumEntry()};
  return examples;
}

std::vector<std::filesystem::path> TaskFiles(const std::filesystem::path& folder, std::string_view task) {
  // The dot keeps out names that merely begin with the task's name.
  const std::string stem = std::string(task) + ".";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string().rfind(stem, 0) == 0) files.push_back(entry.path());
  // Directory order is unspecified; sorting lets two folders be compared name by name.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace examples::entry
