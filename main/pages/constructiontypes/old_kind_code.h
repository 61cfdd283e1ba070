// old_kind_code.h: the requirement-type code of a composition written before the codes were stored,
// from its old kind of construction (and, for ceilings, its surface resistances); the double shell and
// heat flow it implies. Shown records and compositions imported from other tasks use the same rule.
#pragma once

namespace pages {

struct OldKind {
  const char* code;
  int doubleShell = 0;
  int heatFlow = 0;
};

[[nodiscard]] OldKind OldKindCode(int kind, float rsi, float rse);

}  // namespace pages
