// old_kind_code.h: the requirement-type code of a composition written before the codes were stored,
// from its old kind of construction (and, for ceilings, its surface resistances); the double shell and
// heat flow it implies. Shown records and compositions imported from other tasks use the same rule.
#pragma once

#include <string_view>

#include "common/requirement_types.h"

namespace pages {

struct OldKind {
  const char* code;
  int doubleShell = 0;
  int heatFlow = 0;
};

// The codes of the build's edition: the 2011 set for "2011", the 2022 set for any other edition.
[[nodiscard]] OldKind OldKindCode(int kind, float rsi, float rse,
                                  std::string_view edition = common::kStandardEdition);

}  // namespace pages
