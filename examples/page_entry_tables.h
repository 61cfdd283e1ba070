// page_entry_tables.h: the entry table of each bundled example, page by page.
#pragma once

#include <span>
#include <string_view>

#include "examples/page_entry_script.h"

namespace examples::entry {

struct ExampleEntry {
  std::string_view task;  // the example's folder and task name
  int zones;
  std::span<const Entry> task_page;
  std::span<const Entry> equipment;  // every form of the equipment page, in order
  std::span<const Entry> window_types;
  std::span<const Entry> construction_types;
};

const ExampleEntry& RodinnyDumEntry();

}  // namespace examples::entry
