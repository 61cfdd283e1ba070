#include "calc/energy/daily_loop_cells.h"

#include <cmath>

#include "calc/frame/need_nearby.h"
#include "calc/frame/protocol_texts.h"

namespace calc {

int ResultBlockStart(int variant) { return ResultBlockStartOfVariant(static_cast<uint8_t>(variant)); }

std::string ResultCellText(float value, char decimal_separator) {
  return FixedText(std::isfinite(value) ? value : 0.0f, 3, decimal_separator);
}

void WriteZoneResultText(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column, const char* caption,
                         const std::string& text) {
  auto& slot = run.files.ZoneCsv.at(static_cast<std::size_t>(at.zone - 1));
  if (!slot) return;  // only included zones have a table; nothing to write for the others
  auto& table = *slot;
  const int block = ResultBlockStart(at.variant);
  if (at.day == 1 && at.hour == 1 && caption != nullptr) table.set_cell(block, column, caption);
  table.set_cell(block + HourOfYear(at.day, at.hour), column, text);
}

void WriteZoneResultCell(DeliveredEnergyRun& run, const DeliveredZoneHour& at, int column, const char* caption, float value) {
  WriteZoneResultText(run, at, column, caption, ResultCellText(value, run.decimal_separator));
}

}  // namespace calc
