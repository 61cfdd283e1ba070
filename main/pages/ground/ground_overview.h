// ground_overview.h: a ground-contact form as its row of the overview list: the construction name, its
// kind, area, U without the ground, U,N,20, U,ref, U,rq, b, the changed-construction status and the
// comment, the completeness icon and the grey of an excluded construction. The same row is built from
// a stored record (the whole list) and from the page's controls (the current row while editing).
#pragma once

#include <array>
#include <string>

#include "common/records/floor_record.h"
#include "main/pages/ground/ground_fields.h"

namespace pages::ground {

// What the row reads of a form; v[i] is the number of txtNumber(i).
struct GroundFormValues {
  int calcMethod = 0, floorType = 0, basementScope = 0, edgeInsulation = 0;
  bool edgePsiKnown = false, included = true;
  int changed = 0, changedWall = 0;  // -1: no choice
  std::string name, wallName, comment;
  std::array<float, kNumberFields> v{};
};

[[nodiscard]] GroundFormValues FormValuesOf(const common::records::FloorRecord& r);

// Icons of the page's image list.
inline constexpr int kIconComplete = 4, kIconExcluded = 12, kIconIncomplete = 13;

struct GroundOverviewRow {
  std::string text;
  std::array<std::string, 9> cells;  // columns 2 to 10
  // A cell the form cannot tell (no floor case, no changed-construction choice) keeps what it shows.
  std::array<bool, 9> kept{};
  int icon = kIconComplete;
  bool grey = false;
};

[[nodiscard]] bool IsGroundFormComplete(const GroundFormValues& f);

// True when the form holds no input quantity (the closing's test over all cases): 1, 10, 19 and 36
// not 0, or 3 to 9, 11 to 17, 20 to 28, 30 to 35 above 0, count as input.
[[nodiscard]] bool HoldsNoInput(const GroundFormValues& f);

// `firstLevel`: the task's requirement level is its first entry (completed building); else 0.7.
[[nodiscard]] GroundOverviewRow BuildGroundOverviewRow(const GroundFormValues& f, float theta, bool firstLevel,
                                                       char separator);

}  // namespace pages::ground
