// db_value.cpp: text and number forms of field values.
#include "platform/db/db_value.h"

#include <charconv>

namespace platform::db {

// The alternatives are tried in turn, and null falls through to the empty text at the end; bytes
// are copied unchanged, with no check that they are UTF-8.
std::string to_text(const Value& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) {
    // The shortest round-trip form of a double takes at most 24 characters, so 32 leave room.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
    return ec == std::errc() ? std::string(buf, end) : std::string();
  }
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* b = std::get_if<Blob>(&v)) return std::string(b->bytes.begin(), b->bytes.end());
  return {};
}

std::optional<double> to_number(const Value& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* s = std::get_if<std::string>(&v)) {
    double out = 0;
    auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
    // The whole text must be consumed: "12.5" gives 12.5, while "12a" stops after two characters
    // and gives nullopt.
    if (ec == std::errc() && end == s->data() + s->size() && !s->empty()) return out;
  }
  return std::nullopt;
}

}  // namespace platform::db
