/*
 * Cuts a text that exceeds its field's length limit, after telling the user in a message box.
 */
#include "main/pages/task/text_limit.h"

#include "common/string_table.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {

// Steps over whole code points, so a cut never splits a multi-byte letter: "dům" with count 2
// gives the three bytes of "dů".
std::string LeftChars(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) (void)platform::text::next_code_point(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

bool EnforceTextLimit(vbf::Host& host, std::string& text, std::size_t limit, const std::string& message) {
  if (platform::text::utf8_length(text) <= limit) return false;
  const std::string shown =
      message.empty() ? common::str(17637) + std::to_string(limit) + common::str(17638) : message;
  host.msgBox(shown, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
  // Blanks are trimmed before the cut, so leading ones don't use up the limit.
  text = LeftChars(platform::text::trim_blanks(text), limit);
  return true;
}

}  // namespace pages
