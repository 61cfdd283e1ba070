// page_entry_compare.h: two copies of a task compared file by file and field by field through the record
// layouts: the builder's copy of an example and the copy a user entered through the pages. A difference
// names the file, the record, the field (with its element) and both values; only the fields of a
// tolerance list may differ, each by its own rule.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/layout.h"

namespace examples::entry {

// How a listed field may differ from the builder's value.
enum class Allowance {
  Ignored,     // not compared at all (version tags, values the pages recompute from other files)
  Absolute,    // |entered - built| <= amount
  Relative,    // |entered - built| <= amount * max(|built|, 1)
};

struct Tolerance {
  std::string_view suffix;  // the file kind ("DT1", "S", ...), "" for every kind
  std::string_view field;   // the layout's field name
  Allowance allowance;
  double amount;
  std::string_view reason;  // one line: why the pages may store the value differently
};

struct FieldDifference {
  std::string file;     // file name of the entered copy
  std::size_t record;   // 1-based
  std::string field;    // name, with "[element]" for arrays
  std::string built;    // the builder's value
  std::string entered;  // the entered value

  [[nodiscard]] std::string describe() const;
};

// Every element of `built` and `entered` (records of `layout`) that differs beyond the tolerances.
std::vector<FieldDifference> CompareRecord(const common::records::LayoutView& layout, std::string_view suffix,
                                           std::span<const char> built, std::span<const char> entered,
                                           std::span<const Tolerance> tolerances, const std::string& file,
                                           std::size_t record);

// The two files of one kind compared record by record; a missing or extra record is one difference
// (field "<records>") and a file that one side lacks counts as a file of no records.
std::vector<FieldDifference> CompareRecordFile(const common::records::LayoutView& layout, std::string_view suffix,
                                               const std::filesystem::path& built,
                                               const std::filesystem::path& entered,
                                               std::span<const Tolerance> tolerances);

// Every task-wide file (DT1..DT9) and every per-zone file of zones 1..zones of the two task bases.
std::vector<FieldDifference> CompareTasks(const std::string& built_base, const std::string& entered_base, int zones,
                                          std::span<const Tolerance> tolerances);

}  // namespace examples::entry
