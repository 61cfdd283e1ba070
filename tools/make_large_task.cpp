// make_large_task: writes "BytovyDum99", an apartment building of 99 zones, into <folder>/BytovyDum99/
// by entering it through the pages of the headless program as make_entered_examples enters the
// bundled examples: the shop, the staircase, the first and the top flats page by page, the flats
// between them as the zone page's copies of the first ones (the bench and trials of long runs use it).
#include <iostream>

#include "examples/page_entry_driver.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "použití: make_large_task <složka>\n";
    return 2;
  }
  try {
    if (!examples::entry::WriteEntered(examples::entry::BytovyDum99Entry(), argv[1], std::cerr)) {
      std::cerr << "Velkou úlohu nelze zadat přes formuláře.\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "Velkou úlohu nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
