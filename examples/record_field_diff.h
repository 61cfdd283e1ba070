// record_field_diff.h: two records of one layout compared field by field, each difference named by its
// field (and element) with both values as text, for tests that must say what a page or a writer
// changed rather than that some byte did.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/layout.h"

namespace examples {

struct FieldDifference {
  std::string field;  // "Tim", or "Tim[3]" for an element of an array
  std::string left;
  std::string right;
};

// One element of field `f` as the differences show it: numbers in full precision, texts quoted as stored,
// raw bytes in hex.
[[nodiscard]] std::string ElementText(const common::records::Field& f, std::span<const char> bytes);

// The fields of `layout` whose bytes differ between `left` and `right` (both of the layout's length),
// in layout order; fields named in `ignored` are left out.
[[nodiscard]] std::vector<FieldDifference> DiffRecords(const common::records::LayoutView& layout,
                                                       std::span<const char> left, std::span<const char> right,
                                                       std::span<const std::string_view> ignored = {});

// "file DT6, record 2, field Tim: 20 != 21" lines, one per difference.
[[nodiscard]] std::string DescribeDifferences(std::string_view file, std::size_t record,
                                              const std::vector<FieldDifference>& differences);

}  // namespace examples
