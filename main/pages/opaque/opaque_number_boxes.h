// opaque_number_boxes.h: the number boxes of the opaque page as a table: each box with its limit
// marker, the decimals it is written with, the range a value is pulled into when the box is left, and
// the usual physical limits the value as written is then checked against (a value outside is only
// marked, never refused).
#pragma once

#include <optional>
#include <span>

#include "main/ui/limits_marker.h"
#include "main/pages/opaque/frm_filebox3.h"

namespace pages::opaque {

struct OpaqueNumberBox {
  vbf::TextBox frmFilebox3::*box;
  vbf::CommandButton frmFilebox3::*marker;
  int minDecimals, maxDecimals;
  std::optional<float> lower, upper;  // no limits: the box is written back only
  const char* quantity;               // the quantity as the limits warning names it (genitive)
  std::optional<float> floor = {}, ceiling = {};  // what leaving the box pulls the value into
  const char* calculator = nullptr;  // the calculator whose window, while loaded, keeps the check off
  const char* calculator2 = nullptr;
  bool auxiliary = false;  // the Tools menu's auxiliary calculation serves this box
};

[[nodiscard]] std::span<const OpaqueNumberBox> OpaqueNumberBoxes();

}  // namespace pages::opaque
