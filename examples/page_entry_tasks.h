// page_entry_tasks.h: the bundled examples whose committed files are the entry of their data through
// the pages (RodinnyDum, DvouzonovyDum and BytovyDum), and the task files an entry leaves: every file of the task
// ("<task>.*"), without the hourly zone files the closing writes beside them.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "tools/example_entry_tables.h"

namespace examples::entry {

// The examples entered through the pages, in the order they are written.
std::span<const ExampleEntry* const> EnteredExamples();

// The task's own files in `folder` ("<task>." followed by the suffix), by name.
std::vector<std::filesystem::path> TaskFiles(const std::filesystem::path& folder, std::string_view task);

}  // namespace examples::entry
