// example_tasks.h: the example tasks written through the record layouts (the apartment buildings; the
// family houses are entered through the pages, examples/make_entered_examples).
#pragma once

#include <filesystem>

namespace example_tasks {

// "BytovyDum": an apartment building of ten zones over an unheated cellar (example_apartment_building.cpp).
void write_apartment_building(const std::filesystem::path& dir);
// "BytovyDum99": the apartment building's parts stacked to 50 storeys, 99 zones (not bundled: a large
// task for the speed bench and for trying the desktop run).
void write_large_apartment_building(const std::filesystem::path& dir);

}  // namespace example_tasks
