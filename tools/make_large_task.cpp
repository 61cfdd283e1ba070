// make_large_task: writes "BytovyDum99", an apartment building of 99 zones built from the parts of the
// bundled apartment building, into <folder>/BytovyDum99/ (the bench and trials of long runs use it).
#include <filesystem>
#include <iostream>

#include "tools/example_tasks.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "použití: make_large_task <složka>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "BytovyDum99";
    std::filesystem::create_directories(folder);
    example_tasks::write_large_apartment_building(folder);
  } catch (const std::exception& e) {
    std::cerr << "Velkou úlohu nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
