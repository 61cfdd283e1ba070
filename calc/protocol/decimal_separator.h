// decimal_separator.h: the user's decimal separator for the protocols and the results file; the rule
// is shared with the other programs (common/decimal_separator.h).
#pragma once

#include "common/decimal_separator.h"

namespace calc {

using common::DecimalSeparatorOfLocale;
using common::UserDecimalSeparator;

}  // namespace calc
