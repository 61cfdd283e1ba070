/*
 * Converts the dialog's head texts and layer table to the line-based bytes of the data file and
 * back, and moves such bytes to and from disk. Writer and parser must keep the same order: head
 * lines, tag, then four lines per layer, section after section. The parser tells the two layouts
 * apart by the line after the head. Text is converted between UTF-8 and code page 1250 line by
 * line on both sides.
 */
#include "main/calculators/ucorrection/section_data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/number_text.h"
#include "platform/settings/atomic_file.h"
#include "platform/text/cp1250.h"

namespace calculators {
namespace {

constexpr const char* kEol = "\r\n";

float ReadNumber(std::string text, char separator) {
  common::FixDecimalSeparator(text, separator);
  return common::TextToNumber(text, separator);
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Empty lines are kept, because an empty layer name takes up a line and the parser counts by
  // position. A line end at the very end of the bytes adds no further line.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(platform::text::utf8_from_cp1250(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string SectionDataFileText(const std::array<std::string, kSectionDataHeadLines>& head,
                                const SectionLayerTable& table, char separator) {
  std::string out;
  const auto line = [&out](std::string_view text) {
    out += platform::text::cp1250_from_utf8(text);
    out += kEol;
  };
  for (const std::string& text : head) line(text);
  line(kSectionDataTag);
  for (const SectionComposition& section : table) {
    // Unused rows are written too, which fixes the length at 7 + 1 + 4 * 15 * 4 = 248 lines.
    for (const SectionLayer& layer : section) {
      line(std::to_string(layer.inUse));
      line(layer.name);
      line(common::PlainNumberText(layer.thickness, separator));
      line(common::PlainNumberText(layer.lambda, separator));
    }
  }
  return out;
}

std::optional<SectionDataFileContent> ParseSectionDataFile(std::string_view bytes, char separator) {
  const std::vector<std::string> lines = SplitLines(bytes);
  SectionDataFileContent content;
  // The extra line makes sure that the line after the head exists before it is compared with the
  // tag.
  if (lines.size() < kSectionDataHeadLines + 1) return std::nullopt;
  for (int i = 0; i < kSectionDataHeadLines; ++i)
    content.head[i] = common::PlainNumberText(ReadNumber(lines[i], separator), separator);
  const bool tagged = lines[kSectionDataHeadLines] == kSectionDataTag;
  content.layersPerSection = tagged ? kSectionLayers : 10;
  std::size_t at = tagged ? kSectionDataHeadLines + 1 : kSectionDataHeadLines;
  // That is 8 + 240 = 248 lines with the tag and 7 + 160 = 167 without. Checking once here keeps
  // every index in the loop below in range.
  const std::size_t needed = at + static_cast<std::size_t>(kSectionCount * content.layersPerSection * 4);
  if (lines.size() < needed) return std::nullopt;
  for (SectionComposition& section : content.table) {
    // In the older layout rows 11 to 15 of each section keep their initial values.
    for (int i = 0; i < content.layersPerSection; ++i) {
      SectionLayer& layer = section[i];
      // A flag beyond the 16-bit range (a damaged line) is held at its nearest end, not cast blindly.
      const float flag = std::nearbyint(ReadNumber(lines[at], separator));
      layer.inUse = static_cast<int16_t>(std::clamp(flag, float{INT16_MIN}, float{INT16_MAX}));
      layer.name = lines[at + 1];
      layer.thickness = ReadNumber(lines[at + 2], separator);
      layer.lambda = ReadNumber(lines[at + 3], separator);
      at += 4;
    }
  }
  return content;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes) {
  return platform::settings::replace_file_atomically(path, bytes);
}

std::optional<std::string> LoadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // A read error yields nothing rather than partial bytes. An empty file sets a failure state on
  // `buffer` only and comes back as an empty string.
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

}  // namespace calculators
