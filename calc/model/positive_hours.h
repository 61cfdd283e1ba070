// positive_hours.h: which hours of a column of an hourly table hold a positive number, remembered per
// (table, column, row of hour 0) for as long as the column is unchanged. The nearby-need searches look
// at up to 49 hours around every zone hour; parsing those cells anew on every search took a large share
// of a run, while the columns they read are written in one pass and then only read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/csv/csv_table.h"

namespace calc {

class HourNumbers;

class PositiveHours {
 public:
  enum class Cell : uint8_t { NotPositive, Positive, NotANumber };

  struct Hours {
    // The cells of hours 0..8760 (index = hour); index 0 is unused. A cell that is not a number is
    // marked so that the reader can report it where it meets it.
    std::vector<Cell> cells;
    bool all_numbers = true;  // no cell is marked NotANumber
    // What a reader derives from the cells (one entry per hour, its own meaning), kept with them and
    // emptied whenever they are read anew, so it never outlives the cells it came from.
    std::vector<uint8_t> derived;
  };

  // The hours of the column, hour n in row `row_of_hour_0 + n`. Valid until the next call.
  // `numbers`: the table's hour numbers, which a column of the hour rows (row_of_hour_0 -1) is read from.
  Hours& Of(const platform::csv::CsvTable& table, int column, int row_of_hour_0, HourNumbers* numbers = nullptr);

 private:
  struct Column {
    std::uint64_t stamp = 0;
    Hours hours;
  };
  struct Key {
    const platform::csv::CsvTable* table = nullptr;
    int column = 0;
    int row_of_hour_0 = 0;
    bool operator==(const Key&) const = default;
  };
  // Hashed: every zone-hour asks for a few columns, so the look-up is on the hour's path.
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.table) ^ (static_cast<std::size_t>(k.column) * 0x9E3779B97F4A7C15ull) ^
             (static_cast<std::size_t>(static_cast<unsigned>(k.row_of_hour_0)) << 20);
    }
  };
  std::unordered_map<Key, Column, KeyHash> columns_;
  // The columns asked for last, by a slot of their key, in front of the map: a zone-hour asks for the
  // same few columns several times. The map's entries never move, so a held pointer stays good.
  struct Recent {
    Key key;
    Column* column = nullptr;
  };
  std::array<Recent, 64> recent_{};
};

}  // namespace calc
