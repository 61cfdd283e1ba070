// data_number.h: numbers of the generator's data files, written through the masks of the document
// writers. A mask with a blank or no-break space among its digits ("# ##0.0") groups the thousands
// with a no-break space; every other mask is the common number mask.
#pragma once

#include <string>
#include <string_view>

namespace certificate {

[[nodiscard]] std::string FormatDataNumber(float value, std::string_view mask, char decimal_separator);

// The value rounded as the mask writes it, read back (the documents compare rounded values).
[[nodiscard]] float RoundAsWritten(float value, std::string_view mask);

}  // namespace certificate
