// example_tasks.h: the bundled example tasks, each written into its own folder through the record layouts.
#pragma once

#include <filesystem>

namespace example_tasks {

// "RodinnyDum": a two-storey family house of one heated zone with a gas condensing boiler.
void write_family_house(const std::filesystem::path& dir);
// "DvouzonovyDum": the same house in two zones, the upper floor cooled, photovoltaics on the roof.
void write_two_zone_house(const std::filesystem::path& dir);
// "BytovyDum": an apartment building of ten zones over an unheated cellar (example_apartment_building.cpp).
void write_apartment_building(const std::filesystem::path& dir);
// "BytovyDum99": the apartment building's parts stacked to 50 storeys, 99 zones (not bundled: a large
// task for the speed bench and for trying the desktop run).
void write_large_apartment_building(const std::filesystem::path& dir);

}  // namespace example_tasks
