// csv_field.cpp: quoting and unquoting of one cell.
#include "platform/csv/csv_field.h"

#include <array>

namespace platform::csv {

std::string decode_field(std::string_view raw) {
  if (raw.empty() || raw.front() != '"') return std::string(raw);
  std::string text;
  text.reserve(raw.size());
  std::size_t i = 1;
  while (i < raw.size()) {
    if (raw[i] != '"') {
      text.push_back(raw[i++]);
    } else if (i + 1 < raw.size() && raw[i + 1] == '"') {
      text.push_back('"');
      i += 2;
    } else {
      // Closing quote; anything after it up to the delimiter is kept as it stands.
      text.append(raw.substr(i + 1));
      break;
    }
  }
  return text;
}

namespace {

// The bytes that make a cell need quotes in a line of this delimiter, one look-up a byte: every cell
// written passes through here (tens of millions in a calculation run), nearly always with ";".
struct QuotedBytes {
  char delimiter = '\0';
  std::array<bool, 256> quoted{};
};

const std::array<bool, 256>& QuotedBytesOf(char delimiter) {
  thread_local QuotedBytes bytes = [] {
    QuotedBytes b;
    b.quoted['\0'] = true;  // the delimiter
    b.quoted['\n'] = true;
    b.quoted['\r'] = true;
    return b;
  }();
  if (bytes.delimiter != delimiter) {
    bytes.quoted[static_cast<unsigned char>(bytes.delimiter)] = false;
    bytes.quoted['\n'] = true;
    bytes.quoted['\r'] = true;
    bytes.quoted[static_cast<unsigned char>(delimiter)] = true;
    bytes.delimiter = delimiter;
  }
  return bytes.quoted;
}

}  // namespace

bool field_needs_quotes(std::string_view text, char delimiter) {
  if (!text.empty() && text.front() == '"') return true;
  const std::array<bool, 256>& quoted = QuotedBytesOf(delimiter);
  for (char c : text) {
    if (quoted[static_cast<unsigned char>(c)]) return true;
  }
  return false;
}

std::string encode_field(std::string_view text, char delimiter) {
  if (!field_needs_quotes(text, delimiter)) return std::string(text);
  std::string raw;
  raw.reserve(text.size() + 2);
  raw.push_back('"');
  for (char c : text) {
    if (c == '"') raw.push_back('"');
    raw.push_back(c);
  }
  raw.push_back('"');
  return raw;
}

std::size_t skip_quoted_part(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || text[pos] != '"') return pos;
  std::size_t i = pos + 1;
  while (i < text.size()) {
    if (text[i] != '"') {
      ++i;
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      i += 2;
    } else {
      return i + 1;
    }
  }
  return text.size();
}

}  // namespace platform::csv
