// zone_result_writes.cpp: a zone's result cells gathered and applied (see the header).
#include "calc/energy/zone_result_writes.h"

#include <algorithm>

namespace calc {

void ZoneResultWrites::Text(int row, int column, std::string_view text) {
  texts_.emplace_back(text);
  Add({row, static_cast<int16_t>(column), kText, ',', 0, static_cast<uint32_t>(texts_.size() - 1)});
}

void ZoneResultWrites::Grow() {
  // A zone's day is some 24 x 20 cells: room for it from the first cell on.
  writes_.resize(std::max<std::size_t>(512, 2 * writes_.size()));
  room_ = writes_.size();
}

void ZoneResultWrites::ApplyTo(platform::csv::CsvTable& table) {
  // The writes of an hour follow one another on its row: each run of them is written as one line.
  for (std::size_t first = 0; first < count_;) {
    const int row = writes_[first].row;
    FixedCellLine line(table, row);
    for (; first < count_ && writes_[first].row == row; ++first) {
      const Write& w = writes_[first];
      if (w.decimals == kText)
        line.Text(w.column, texts_[w.text]);
      else if (w.decimals == kWhole)
        line.Whole(w.column, w.text);
      else
        line.Fixed(w.column, w.x, w.decimals, w.decimal_separator);
    }
  }
  count_ = 0;
  texts_.clear();
}

}  // namespace calc
