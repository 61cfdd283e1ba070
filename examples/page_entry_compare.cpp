// page_entry_compare.cpp: the field-by-field comparison of two task copies (see page_entry_compare.h).
#include "examples/page_entry_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/records/record_kinds.h"
#include "common/records/zone_file_name.h"
#include "examples/record_field_diff.h"
#include "platform/text/fixed_text.h"

namespace examples::entry {
namespace {

namespace fs = std::filesystem;
using common::records::Field;
using common::records::FieldType;

// Copies the bytes out with memcpy because a field may start at an offset that is not aligned for
// T. The caller must make sure that sizeof(T) bytes follow `at`.
template <class T>
T Load(std::span<const char> bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A number element as a double, or nothing for texts and raw bytes.
bool NumberAt(const Field& f, std::span<const char> bytes, std::size_t at, double& out) {
  switch (f.type) {
    // Goes through unsigned char so that a stored 200 reads as 200, not as -56 where char is
    // signed.
    case FieldType::Byte: out = static_cast<unsigned char>(bytes[at]); return true;
    case FieldType::Int16: out = Load<std::int16_t>(bytes, at); return true;
    case FieldType::Int32: out = Load<std::int32_t>(bytes, at); return true;
    case FieldType::Single: out = Load<float>(bytes, at); return true;
    case FieldType::Double: out = Load<double>(bytes, at); return true;
    default: return false;
  }
}

// The first match wins, so in a list that has both, an entry for one suffix must stand before the
// entry with an empty suffix for the same field. The result points into the caller's list, and
// null means that the field must match exactly.
const Tolerance* FindTolerance(std::span<const Tolerance> tolerances, std::string_view suffix, std::string_view field) {
  for (const Tolerance& t : tolerances)
    if ((t.suffix.empty() || t.suffix == suffix) && t.field == field) return &t;
  return nullptr;
}

bool Within(const Tolerance* t, double built, double entered) {
  // Equality is tested before the gap because two equal infinities would give a NaN gap, which
  // fails every limit. Two NaNs count as equal; a NaN on one side only fails both limits below.
  if (built == entered || (std::isnan(built) && std::isnan(entered))) return true;
  if (t == nullptr) return false;
  const double gap = std::fabs(entered - built);
  switch (t->allowance) {
    case Allowance::Ignored: return true;
    case Allowance::Absolute: return gap <= t->amount;
    // The limit scales with the builder's value, but never from less than 1: with amount 0.01, a
    // built 200 allows a gap of 2, while a built 0.2 still allows 0.01 rather than 0.002.
    case Allowance::Relative: return gap <= t->amount * std::max(std::fabs(built), 1.0);
  }
  return false;
}

std::string ElementName(const Field& f, std::size_t element) {
  std::string name(f.name);
  // Element numbers count from 0, unlike record numbers, and a field with a single element keeps
  // its bare name.
  if (f.count > 1) name += "[" + std::to_string(element) + "]";
  return name;
}

// A file that cannot be opened yields an empty vector, not an error, which is how a missing file
// becomes one of no records.
std::vector<char> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string FieldDifference::describe() const {
  return file + ", record " + std::to_string(record) + ", field " + field + ": builder " + built + ", entered " +
         entered;
}

std::vector<FieldDifference> CompareRecord(const common::records::LayoutView& layout, std::string_view suffix,
                                           std::span<const char> built, std::span<const char> entered,
                                           std::span<const Tolerance> tolerances, const std::string& file,
                                           std::size_t record) {
  std::vector<FieldDifference> out;
  for (const Field& f : layout.fields) {
    // Looked up once per field, so one rule covers all elements of an array. For texts and raw
    // bytes only Ignored has an effect, since the amounts are applied to numbers alone.
    const Tolerance* t = FindTolerance(tolerances, suffix, f.name);
    if (t != nullptr && t->allowance == Allowance::Ignored) continue;
    for (std::size_t e = 0; e < f.count; ++e) {
      // Elements lie back to back: with offset 10 and 4-byte elements, element 2 starts at 18.
      // Both spans must hold the whole record, as subspan does not check its range.
      const std::size_t at = f.offset + e * f.element_bytes();
      const auto a = built.subspan(at, f.element_bytes()), b = entered.subspan(at, f.element_bytes());
      const auto differ = [&](std::string x, std::string y) {
        out.push_back({file, record, ElementName(f, e), std::move(x), std::move(y)});
      };
      double x = 0, y = 0;
      if (NumberAt(f, built, at, x) && NumberAt(f, entered, at, y)) {
        // Numbers are compared by value, so 0.0 and -0.0 agree although their bytes differ. The
        // report is made from the stored bytes, not from the widened doubles.
        if (!Within(t, x, y)) differ(ElementText(f, a), ElementText(f, b));
      } else if (f.type == FieldType::Text) {
        // Blank and zero padding are the same empty text to every reader.
        const std::string p(platform::text::trim_blanks(platform::text::read_fixed_text(a)));
        const std::string q(platform::text::trim_blanks(platform::text::read_fixed_text(b)));
        // The quotes keep an empty text visible in the report.
        if (p != q) differ("\"" + p + "\"", "\"" + q + "\"");
      } else if (!std::equal(a.begin(), a.end(), b.begin())) {
        differ(ElementText(f, a), ElementText(f, b));
      }
    }
  }
  return out;
}

std::vector<FieldDifference> CompareRecordFile(const common::records::LayoutView& layout, std::string_view suffix,
                                               const fs::path& built, const fs::path& entered,
                                               std::span<const Tolerance> tolerances) {
  const std::vector<char> a = ReadAll(built), b = ReadAll(entered);
  const std::string file = entered.filename().string();
  const std::size_t n = a.size() / layout.length, m = b.size() / layout.length;
  std::vector<FieldDifference> out;
  // Also catches a trailing partial record when the counts agree: with length 100, sizes 250 and
  // 200 both give 2 records, but 250 leaves 50 bytes over. Record 0 marks a difference of the
  // whole file, since real records count from 1. Two missing files give no difference.
  if (n != m || a.size() % layout.length != 0 || b.size() % layout.length != 0)
    out.push_back({file, 0, "<records>", std::to_string(a.size()) + " bytes", std::to_string(b.size()) + " bytes"});
  // The whole records that both files have are still compared after a size mismatch, so the report
  // shows field differences too.
  for (std::size_t r = 0; r < std::min(n, m); ++r) {
    auto d = CompareRecord(layout, suffix, std::span(a).subspan(r * layout.length, layout.length),
                           std::span(b).subspan(r * layout.length, layout.length), tolerances, file, r + 1);
    out.insert(out.end(), d.begin(), d.end());
  }
  return out;
}

std::vector<FieldDifference> CompareTasks(const std::string& built_base, const std::string& entered_base, int zones,
                                          std::span<const Tolerance> tolerances) {
  namespace rec = common::records;
  std::vector<FieldDifference> out;
  // The full suffix goes along with the layout because the tolerances are matched against it.
  const auto add = [&](const rec::RecordKind& kind, const fs::path& a, const fs::path& b) {
    auto d = CompareRecordFile(kind.layout, kind.suffix, a, b, tolerances);
    out.insert(out.end(), d.begin(), d.end());
  };
  for (const rec::RecordKind& kind : rec::kTaskWideRecordKinds)
    add(kind, rec::task_file_path(built_base, kind.suffix), rec::task_file_path(entered_base, kind.suffix));
  // Zones count from 1, and a count of 0 compares the task-wide files only. The zone path takes
  // just the first character of the suffix, so a zone kind's suffix must not be empty.
  for (int zone = 1; zone <= zones; ++zone)
    for (const rec::RecordKind& kind : rec::kZoneRecordKinds)
      add(kind, rec::zone_file_path(built_base, kind.suffix[0], zone),
          rec::zone_file_path(entered_base, kind.suffix[0], zone));
  return out;
}

}  // namespace examples::entry
