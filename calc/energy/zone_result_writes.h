// zone_result_writes.h: the result cells the delivered-energy pass writes into a zone's table, gathered
// as plain values in the order written and applied to the table later in one go (ZoneResultWrites), and
// ZoneCellWriter, through which the pass's routines write a zone's cell: into its gathered writes when
// the pass gathers them, else straight into the table.
//
// Applied in the order written, the cells end in the table as if each had been written at once. The
// pass gathers a zone's writes for a day and applies them on a worker thread, beside the other zones'
// (each zone's table on one thread only); that is only right while nothing reads a cell of the day
// before it is applied, which the pass sees to (daily_loop.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/model/fixed_cell.h"
#include "platform/csv/csv_table.h"

namespace calc {

class ZoneResultWrites {
 public:
  ZoneResultWrites() = default;
  ZoneResultWrites(const ZoneResultWrites&) = default;
  ZoneResultWrites& operator=(const ZoneResultWrites&) = default;
  // A list moved from holds nothing (its room went with the rest).
  ZoneResultWrites(ZoneResultWrites&& other) noexcept
      : writes_(std::move(other.writes_)),
        count_(std::exchange(other.count_, 0)),
        room_(std::exchange(other.room_, 0)),
        texts_(std::move(other.texts_)) {}
  ZoneResultWrites& operator=(ZoneResultWrites&& other) noexcept {
    if (this == &other) return *this;
    writes_ = std::move(other.writes_);
    count_ = std::exchange(other.count_, 0);
    room_ = std::exchange(other.room_, 0);
    texts_ = std::move(other.texts_);
    return *this;
  }

  // As SetFixedCell(table, row, column, x, decimals, decimal_separator). Inline (always: the compiler
  // kept it a call): the pass gathers every result cell of its zones here, on the thread that runs the
  // hours one after another.
  [[gnu::always_inline]] void Fixed(int row, int column, float x, int decimals, char decimal_separator) {
    Add({row, static_cast<int16_t>(column), static_cast<int8_t>(decimals), decimal_separator, x, 0});
  }
  // As SetWholeCell(table, row, column, number).
  void Whole(int row, int column, std::uint32_t number) {
    Add({row, static_cast<int16_t>(column), kWhole, ',', 0, number});
  }
  // As table.set_cell(row, column, text), whose result the pass does not look at.
  void Text(int row, int column, std::string_view text);
  // Writes everything gathered into the table in the order gathered, and forgets it.
  void ApplyTo(platform::csv::CsvTable& table);
  [[nodiscard]] bool empty() const { return count_ == 0; }

 private:
  static constexpr int8_t kText = -1;   // the text texts_[text]
  static constexpr int8_t kWhole = -2;  // the whole number `text`
  struct Write {
    int row = 0;
    int16_t column = 0;
    int8_t decimals = 0;  // or kText, kWhole
    char decimal_separator = ',';
    float x = 0;
    uint32_t text = 0;
  };
  // Into the room the list has, which grows out of line when full: a vector's push_back stayed a call
  // for every cell.
  [[gnu::always_inline]] void Add(const Write& w) {
    if (count_ == room_) [[unlikely]]
      Grow();
    writes_[count_++] = w;
  }
  void Grow();

  std::vector<Write> writes_;  // the first count_ of them gathered, the rest room
  std::size_t count_ = 0;
  std::size_t room_ = 0;  // writes_.size(), held: asked for every cell
  std::vector<std::string> texts_;  // the few texts (captions, "0"), by index
};

// Where a routine writes a zone's result cells: the gathered writes when given, else the table; neither
// (a zone without a table) takes nothing. Inline (Fixed always: the compiler kept it a call): every
// result cell of the pass goes through it.
class ZoneCellWriter {
 public:
  ZoneCellWriter(platform::csv::CsvTable* table, ZoneResultWrites* gathered) : table_(table), gathered_(gathered) {}

  [[nodiscard]] bool writes() const { return table_ != nullptr || gathered_ != nullptr; }
  [[gnu::always_inline]] void Fixed(int row, int column, float x, int decimals, char decimal_separator) const {
    if (gathered_ != nullptr)
      gathered_->Fixed(row, column, x, decimals, decimal_separator);
    else if (table_ != nullptr)
      SetFixedCell(*table_, row, column, x, decimals, decimal_separator);
  }
  void Whole(int row, int column, std::uint32_t number) const {
    if (gathered_ != nullptr)
      gathered_->Whole(row, column, number);
    else if (table_ != nullptr)
      SetWholeCell(*table_, row, column, number);
  }
  void Text(int row, int column, std::string_view text) const {
    if (gathered_ != nullptr)
      gathered_->Text(row, column, text);
    else if (table_ != nullptr)
      (void)table_->set_cell(row, column, text);
  }

 private:
  platform::csv::CsvTable* table_;
  ZoneResultWrites* gathered_;
};

}  // namespace calc
