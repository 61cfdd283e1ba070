// rtf_reader.h: reads RTF into the document model (rtf_document.h). Understood: the font and colour
// tables, \par \pard \plain \f \fs \b \i \ul \ulnone \strike \ql \qc \qr \qj \tab \line \tx
// (with \tqr \tqc \tqdec) \highlight \cf, 8-bit text and \'xx escapes in code page 1250, \u with
// its fallback characters, and pictures (\pict with \wmetafileN, \dibitmapN, \pngblip, \jpegblip,
// \emfblip). Other control words are ignored and other destinations skipped. A document cut short
// (no closing brace, as a protocol whose writer stopped) is read as far as it goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rtf/rtf_document.h"

namespace platform::rtf {

struct ReadError {
  std::string reason;
};

struct ReadResult {
  std::optional<Document> document;  // set on success
  std::optional<ReadError> error;    // set when the text is not RTF
};

[[nodiscard]] ReadResult read_rtf(std::string_view rtf);

}  // namespace platform::rtf
