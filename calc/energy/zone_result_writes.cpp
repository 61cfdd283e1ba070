// zone_result_writes.cpp: a zone's result cells gathered and applied (see the header).
#include "calc/energy/zone_result_writes.h"

namespace calc {

void ZoneResultWrites::Fixed(int row, int column, float x, int decimals, char decimal_separator) {
  writes_.push_back({row, static_cast<int16_t>(column), static_cast<int8_t>(decimals), decimal_separator, x, 0});
}

void ZoneResultWrites::Text(int row, int column, std::string_view text) {
  texts_.emplace_back(text);
  writes_.push_back({row, static_cast<int16_t>(column), -1, ',', 0, static_cast<uint32_t>(texts_.size() - 1)});
}

void ZoneResultWrites::ApplyTo(platform::csv::CsvTable& table) {
  for (const Write& w : writes_) {
    if (w.decimals < 0)
      (void)table.set_cell(w.row, w.column, texts_[w.text]);
    else
      SetFixedCell(table, w.row, w.column, w.x, w.decimals, w.decimal_separator);
  }
  writes_.clear();
  texts_.clear();
}

}  // namespace calc
