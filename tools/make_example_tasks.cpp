// make_example_tasks: writes the bundled example tasks into <folder>/<task>/ through the record
// layouts: "RodinnyDum", a two-storey family house of one heated zone with a gas condensing boiler,
// "DvouzonovyDum", the same house as two zones with a cooled upper floor and photovoltaics, and
// "BytovyDum", an apartment building of ten zones. The files in examples/ are its output; a test keeps
// them in step with this program.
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
    } tasks[] = {{"RodinnyDum", example_tasks::write_family_house},
                 {"DvouzonovyDum", example_tasks::write_two_zone_house},
                 {"BytovyDum", example_tasks::write_apartment_building}};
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
