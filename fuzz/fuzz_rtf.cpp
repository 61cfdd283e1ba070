// Fuzz target: rich text read into the document model, written back and read again; the model's
// texts must be valid UTF-8 after either read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/text/utf8.h"

namespace {

void RequireValidUtf8(const platform::rtf::Document& doc) {
  for (const auto& paragraph : doc.paragraphs)
    for (const auto& run : paragraph.runs)
      for (std::size_t pos = 0; pos < run.text.size();)
        if (!platform::text::next_code_point(run.text, pos)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = platform::rtf::read_rtf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.document) return 0;
  RequireValidUtf8(*read.document);
  const auto again = platform::rtf::read_rtf(platform::rtf::write_rtf(*read.document));
  if (!again.document) std::abort();
  RequireValidUtf8(*again.document);
  return 0;
}
