// make_entered_examples: writes the bundled examples into <folder>/<task>/ by entering their data
// through the pages of the headless program, as a user types it (the entry tables of
// tools/example_house_entries.cpp and tools/example_apartment_entries.cpp): every value a page derives
// on entry (the photovoltaic production, the factors, the sums and the defaults) is what the program
// itself writes. The files in examples/ are its output; examples_page_entry_test keeps them equal to a
// fresh entry.
#include <iostream>

#include "examples/page_entry_driver.h"
#include "examples/page_entry_tasks.h"

namespace entry = examples::entry;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "použití: make_entered_examples <složka>\n";
    return 2;
  }
  try {
    for (const entry::ExampleEntry* example : entry::EnteredExamples())
      if (!entry::WriteEntered(*example, argv[1], std::cerr)) {
        std::cerr << "Vzorovou úlohu " << example->task << " nelze zadat přes formuláře.\n";
        return 1;
      }
  } catch (const std::exception& e) {
    std::cerr << "Vzorové úlohy nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
