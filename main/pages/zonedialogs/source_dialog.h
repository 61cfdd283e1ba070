// source_dialog.h: what the zone page hands to a source dialog of one of its systems (heating,
// cooling, hot water) and what it gets back. The dialog never reads the zone page's controls: the
// system, the present sources' names and shares and the edited source come in the request.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace shell {
struct ShellState;
}

namespace zonedialogs {

// The task around a dialog.
struct DialogEnvironment {
  std::string taskBase;        // the task index path without "kux", ending with "."
  char separator = ',';
  shell::ShellState* shell = nullptr;  // window positions and help; none in tests
  // Opens the equipment-type page on the type of this number (0: its first type) through the page
  // opening protocol; false when the page could not be shown.
  std::function<bool(int32_t typeNumber)> openEquipmentTypes;
};

struct SourceRequest {
  int system = 1;                          // 1..3
  bool adding = true;
  int count = 0;                           // sources the system has now
  int slot = 1;                            // the position (1..3) of the source added or edited
  std::string editedName;                  // trimmed; "" when adding
  std::array<std::string, 3> systemNames;  // the names in the system's three rows (duplicate check)
  int shareMode = 0;                       // the system's stored share mode (0 while it has no source)
  std::array<float, 3> shares{100, 0, 0};  // the stored shares of the present sources
  int location = 0;                        // 0 in the building, 1 outside
  float outsideEfficiency = 0;             // [%], shown only when outside
  int changed = 0;                         // changed-source flag of the edited source
  // Ventilation units: the extract-air shares beside the supply-air ones, and the zone's mean flows.
  std::array<float, 3> exhaustShares{100, 0, 0};
  float supplyFlow = 0, exhaustFlow = 0;  // [m3/h]
  // Hot-water sources: the zone's cold-water and hot-water temperatures and the stored upper
  // temperatures of the present sources' ranges [°C]; the zone's two boxes as the user typed them,
  // shown so in the ranges they bound (empty: the numbers shown with one decimal).
  float coldWater = 10, hotWater = 55;
  std::string coldWaterText, hotWaterText;
  std::array<float, 3> upperTemperatures{};
};

struct SourceChoice {
  std::string name;                 // trimmed
  int location = 0;
  float outsideEfficiency = 0;      // 0 when the box is empty
  int changed = 0;
  int shareMode = 0;
  std::array<float, 3> shares{};    // the share fields (mode 0); ventilation: supply air
  std::array<float, 3> exhaustShares{};  // ventilation: extract air
  std::array<float, 3> upperTemperatures{};  // hot water by temperature ranges [°C]
};

// The name is in the system already: equal (trimmed, any case) to one of the system's names and not
// to the edited source's own name.
[[nodiscard]] bool IsDuplicateSource(const std::string& chosen, const std::array<std::string, 3>& systemNames,
                                     const std::string& editedName);

}  // namespace zonedialogs
