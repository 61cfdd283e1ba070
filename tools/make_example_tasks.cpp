// make_example_tasks: writes the bundled apartment building "BytovyDum" (ten zones) into
// <folder>/BytovyDum/ through the record layouts and the sub-zone page's functions. The family houses
// are entered through the pages instead (examples/make_entered_examples). The files in examples/ are
// its output; a test keeps them in step with this program.
#include <filesystem>
#include <iostream>

#include "tools/example_tasks.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "použití: make_example_tasks <složka>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    const struct {
      const char* name;
      void (*write)(const std::filesystem::path&);
    } tasks[] = {{"BytovyDum", example_tasks::write_apartment_building}};
    for (const auto& task : tasks) {
      std::filesystem::create_directories(folder / task.name);
      task.write(folder / task.name);
    }
  } catch (const std::exception& e) {
    std::cerr << "Vzorové úlohy nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
