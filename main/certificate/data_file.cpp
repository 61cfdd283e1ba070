// data_file.cpp: escaping of user texts and the saving of the generator's data file.
#include "main/certificate/data_file.h"

#include <fstream>
#include <system_error>

#include "platform/text/cp1250.h"

namespace certificate {
namespace {

// Fits user text to the "$$" and "|" line syntax and turns gathered lines into file bytes.
// FieldText joins line breaks before it trims, while TextLines trims the whole text and then
// splits it; both pass their result through SafeLine. DataFile holds UTF-8 and converts to code
// page 1250 in bytes(), which save() writes to a ".tmp" neighbour of the target before the rename.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// One line of user text: "|" would split fields and "$$" at the start would open a block.
std::string SafeLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '|') out += "\xC2\xA6";  // broken bar
    else out += c;
  }
  // Tested on the finished line: "$$Konec" becomes "$ $Konec", while a "$$" further along stays as
  // typed.
  if (out.starts_with("$$")) out.insert(1, " ");
  return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the end of the text closes the last part; an
  // empty text therefore gives one empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    parts.push_back(text.substr(start, i - start));
    // Takes CR LF as one break, so "a\r\nb" gives two parts and not three.
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return parts;
}

}  // namespace

std::string FieldText(std::string_view text) {
  std::string joined;
  for (char c : text) joined += (c == '\r' || c == '\n') ? ' ' : c;
  return SafeLine(TrimBlanks(joined));
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> out;
  for (auto part : SplitLines(TrimBlanks(text))) out.push_back(SafeLine(part));
  return out;
}

std::string DataFile::bytes() const {
  std::string out;
  for (const auto& text : lines_) {
    out += platform::text::cp1250_from_utf8(text);
    out += "\r\n";
  }
  return out;
}

bool DataFile::save(const std::filesystem::path& path) const {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string data = bytes();
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so a full disk may show in the stream's state only after this.
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace certificate
