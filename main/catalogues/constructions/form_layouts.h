// form_layouts.h: the designed geometry of the construction catalogue's windows.
#pragma once

#include <span>
#include <string_view>

#include "platform/forms/form_layout.h"

namespace constructions {

// The outline Shape5(index) of an editor list of the construction catalogue window.
struct KciListFrame {
  int index;
  std::string_view list;
};
[[nodiscard]] std::span<const KciListFrame> KciListFrames();
// How far an outline stands out of its list on every side.
inline constexpr vbf::Twips kKciListFrameMargin = 15;

// The unit label `array`(index) shown beside the number field of the same index, and its text.
struct KciFieldUnit {
  std::string_view array;
  int index;
  std::string_view text;
};
[[nodiscard]] std::span<const KciFieldUnit> KciFieldUnits();

[[nodiscard]] const vbf::FormLayout& FrmKatalogKciLayout();
extern const vbf::FormLayout kFrmFindList2Layout;

}  // namespace constructions
