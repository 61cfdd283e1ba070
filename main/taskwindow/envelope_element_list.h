// envelope_element_list.h: the list of the building envelope's elements that the envelope energy label
// takes from a task's XML results: the thermal bridges first, then every construction with its area,
// U-values and heat transfer. Ground-contact constructions are split into walls and floors, and
// constructions towards unheated spaces that are window types of the task are counted as windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace taskwindow {

inline constexpr int kMaxEnvelopeElements = 1000;
inline constexpr std::size_t kEnvelopeNameLength = 200;
inline constexpr std::size_t kEnvelopeGroupLength = 20;

// One entry; texts are kept cut to their field width, without the blank padding of a fixed field.
struct EnvelopeElement {
  std::string Name;
  std::string GroupCode;
  float Ht = 0;    // W/K
  float Area = 0;  // m2
  float U = 0;     // W/(m2K)
  float UN20 = 0;
  float Urc = 10000;  // recommended U; 10000 = not read
  float Urq = 10000;  // required U; 10000 = not read
  std::uint8_t Modified = 100;
  float Ti = 0;  // the interior temperature on its inner side, °C; 0 = not read
};

// Entry 1 is the thermal bridges, entry k (2..ElementCount) the construction numbered k - 1.
struct EnvelopeElements {
  std::int16_t ElementCount = 0;
  std::vector<EnvelopeElement> entries = std::vector<EnvelopeElement>(kMaxEnvelopeElements);

  // Entry k, counted from 1 as the list counts.
  [[nodiscard]] EnvelopeElement& entry(int k) { return entries.at(static_cast<std::size_t>(k - 1)); }
  [[nodiscard]] const EnvelopeElement& entry(int k) const { return entries.at(static_cast<std::size_t>(k - 1)); }
};

// Resets every entry and fills the list from base + "EXM". False when the list was built or the task
// has no results (the count then stays as it was); true when a message was shown and the list must not
// be used. Entries read before a failure stay in the list.
[[nodiscard]] bool LoadEnvelopeElements(vbf::Host& host, const std::string& task_base, EnvelopeElements& list);

// True when base + "DT7" holds a window type with Uw above 0 whose name, trimmed of blanks, equals the
// trimmed name (letter case counts). A missing, empty or damaged file answers false.
[[nodiscard]] bool IsWindowTypeName(const std::string& task_base, const std::string& name);

}  // namespace taskwindow
