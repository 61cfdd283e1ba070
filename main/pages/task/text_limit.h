// text_limit.h: the length rule of the task page's text fields: a text longer than its field gives the
// error box 17637 + limit + 17638 (or the description's own message) and keeps its first characters,
// counted as characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/host/host.h"

namespace pages {

// The first `count` characters of a UTF-8 text.
[[nodiscard]] std::string LeftChars(std::string_view utf8, std::size_t count);

// When the text has more than `limit` characters: the error box (`message`, or 17637 + limit + 17638
// when empty; title 28) and the trimmed text cut to `limit`. nullopt-like empty optional otherwise.
[[nodiscard]] bool EnforceTextLimit(vbf::Host& host, std::string& text, std::size_t limit,
                                    const std::string& message = {});

}  // namespace pages
