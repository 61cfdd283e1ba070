// rtf_writer.h: writes the document model as RTF in the protocols' own style: the header and the
// font and colour tables on lines of their own, each paragraph break on a new line starting "\par ",
// formats written only where they change, text in 7 bits (\'xx for code page 1250 characters, \u
// for the others), pictures as "{\pict...<hex>}". Reading the output gives the same model again.
#pragma once

#include <string>

#include "platform/rtf/rtf_document.h"

namespace platform::rtf {

std::string write_rtf(const Document& doc);

}  // namespace platform::rtf
