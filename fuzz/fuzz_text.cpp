// Fuzz target: code page 1250 bytes to UTF-8 and back, and UTF-8 decoding of any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/cp1250.h"
#include "platform/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = platform::text::utf8_from_cp1250(bytes);
  if (platform::text::cp1250_from_utf8(utf8).size() != size) std::abort();  // one byte per character
  std::string rebuilt;
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (const auto c = platform::text::next_code_point(bytes, pos)) platform::text::append_utf8(rebuilt, *c);
  }
  (void)platform::text::to_upper(bytes);
  (void)platform::text::utf8_from_cp1250_strict(bytes);
  return 0;
}
