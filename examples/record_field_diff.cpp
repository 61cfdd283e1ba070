#include "examples/record_field_diff.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/text/cp1250.h"

namespace examples {
namespace {

namespace rec = common::records;

// An array whose every month differs says so in a few lines.
constexpr std::size_t kElementsShown = 3;

template <class T>
T Read(std::span<const char> bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

std::string Hex(std::span<const char> bytes) {
  std::string out;
  char pair[4];
  for (const char c : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
    out += pair;
  }
  return out;
}

}  // namespace

// One element as a reader sees it: numbers in full precision, texts quoted as stored (the blank
// padding shown, so a text cut or padded differently is told apart), raw bytes in hex.
std::string ElementText(const rec::Field& f, std::span<const char> bytes) {
  char number[64];
  switch (f.type) {
    case rec::FieldType::Byte: return std::to_string(static_cast<unsigned char>(bytes[0]));
    case rec::FieldType::Int16: return std::to_string(Read<int16_t>(bytes));
    case rec::FieldType::Int32: return std::to_string(Read<int32_t>(bytes));
    case rec::FieldType::Single: std::snprintf(number, sizeof number, "%.9g", Read<float>(bytes)); return number;
    case rec::FieldType::Double: std::snprintf(number, sizeof number, "%.17g", Read<double>(bytes)); return number;
    case rec::FieldType::Text:
      return "\"" + platform::text::utf8_from_cp1250(std::string_view(bytes.data(), bytes.size())) + "\"";
    case rec::FieldType::Bytes: return Hex(bytes);
  }
  return {};
}

namespace {

// A reserved block differs somewhere in its hundreds of bytes: only the first differing stretch is
// shown, with its offset inside the block.
FieldDifference BytesDifference(const rec::Field& f, std::span<const char> l, std::span<const char> r) {
  std::size_t at = 0;
  while (l[at] == r[at]) ++at;
  const std::size_t n = std::min<std::size_t>(8, l.size() - at);
  return {std::string(f.name) + "+" + std::to_string(at), Hex(l.subspan(at, n)), Hex(r.subspan(at, n))};
}

}  // namespace

std::vector<FieldDifference> DiffRecords(const rec::LayoutView& layout, std::span<const char> left,
                                         std::span<const char> right, std::span<const std::string_view> ignored) {
  std::vector<FieldDifference> out;
  if (left.size() != layout.length || right.size() != layout.length) {
    out.push_back({"(length)", std::to_string(left.size()), std::to_string(right.size())});
    return out;
  }
  for (const rec::Field& f : layout.fields) {
    if (std::ranges::find(ignored, f.name) != ignored.end()) continue;
    std::size_t shown = 0, more = 0;
    for (std::size_t i = 0; i < f.count; ++i) {
      const std::size_t at = f.offset + i * f.element_bytes();
      const auto l = left.subspan(at, f.element_bytes());
      const auto r = right.subspan(at, f.element_bytes());
      if (std::ranges::equal(l, r)) continue;
      if (shown == kElementsShown) {
        ++more;
        continue;
      }
      ++shown;
      if (f.type == rec::FieldType::Bytes) {
        out.push_back(BytesDifference(f, l, r));
        continue;
      }
      std::string name(f.name);
      if (f.count > 1) name += "[" + std::to_string(i) + "]";
      out.push_back({std::move(name), ElementText(f, l), ElementText(f, r)});
    }
    if (more > 0) out.back().right += " (and " + std::to_string(more) + " more elements of " + std::string(f.name) + ")";
  }
  return out;
}

std::string DescribeDifferences(std::string_view file, std::size_t record,
                                const std::vector<FieldDifference>& differences) {
  std::string out;
  for (const FieldDifference& d : differences)
    out += "file " + std::string(file) + ", record " + std::to_string(record) + ", field " + d.field + ": " + d.left +
           " != " + d.right + "\n";
  return out;
}

}  // namespace examples
