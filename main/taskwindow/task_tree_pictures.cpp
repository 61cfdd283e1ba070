// task_tree_pictures.cpp: which bitmap each picture index of the task tree shows.
#include "main/taskwindow/task_tree_pictures.h"

#include <array>
#include <filesystem>
#include <string>

#include "common/program_folder.h"

namespace taskwindow {
namespace {

// Index i is element i - 1; the indices 1, 4, 5, 30, 31 and 38 are shown by no node.
constexpr std::array<std::string_view, kTreePictureCount> kFiles{
    "",              "BUILDING.bmp",  "VOLUME.bmp",    "",              "",              // 1-5
    "ZONEPLAN.bmp",  "NOTICE.bmp",    "PROBLEM.bmp",   "RESULTS.bmp",   "TI.bmp",        // 6-10
    "VENT.bmp",      "OPENINGS.bmp",  "WALLS.bmp",     "FLOORS.bmp",    "UNHEATED.bmp",  // 11-15
    "COOL.bmp",      "CALCTYPE.bmp",  "UEM.bmp",       "HEATNEED.bmp",  "DELIVERED.bmp", // 16-20
    "HOTWATER.bmp",  "LIGHTING.bmp",  "FAN.bmp",       "HUMIDITY.bmp",  "PRIMARY.bmp",   // 21-25
    "EMISSIONS.bmp", "PVPLUG.bmp",    "CHPPLUG.bmp",   "AREA.bmp",      "",              // 26-30
    "",              "CURTWALL.bmp",  "BRIDGE.bmp",    "CONSTYPES.bmp", "WINTYPES.bmp",  // 31-35
    "CURTTYPES.bmp", "ELECTRIC.bmp",  "",              "EQUIPMENT.bmp", "PROFILES.bmp",  // 36-40
    "ZONEPLANOFF.bmp", "ELAPSED.bmp"};                                                   // 41-42

}  // namespace

// Picture indices start at 1 and the array at 0, so index 2 reads element 1. The range is tested
// before the access, and the view returned points to a literal, so it stays valid for the whole
// run.
std::string_view TreePictureFile(int index) {
  return index >= 1 && index <= kTreePictureCount ? kFiles[static_cast<std::size_t>(index - 1)] : std::string_view{};
}

void LoadTreePictures(vbf::ImageList& list) {
  const std::filesystem::path folder = common::ToolbarPictureFolder();
  // Positions are given by the order of adding, so a refill has to start from an empty list.
  list.clear();
  for (int index = 1; index <= kTreePictureCount; ++index) {
    const std::string_view name = TreePictureFile(index);
    // With an error code, a failed file query gives false instead of throwing, and the picture is
    // simply left out.
    std::error_code error;
    const std::filesystem::path file = folder / name;
    const bool present = !name.empty() && std::filesystem::is_regular_file(file, error);
    // The entry is added in either case: leaving out 1, 4 and 5 would move ZONEPLAN.bmp from
    // position 6 to 3.
    list.add("", present ? file.string() : std::string());
  }
}

}  // namespace taskwindow
