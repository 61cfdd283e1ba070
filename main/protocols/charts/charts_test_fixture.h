// charts_test_fixture.h: small hourly files for the chart tests: zone and building result files whose
// rows outside the evaluated building's hours hold 999, and a climate file of a common or leap year.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace charts::test {

namespace fs = std::filesystem;
using platform::draw::Canvas;

// A ";" file of `rows` lines and `columns` cells; cell(row, column) gives each text.
inline void WriteTable(const fs::path& path, int rows, int columns, const std::function<std::string(int, int)>& cell) {
  std::ofstream out(path, std::ios::binary);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) out << cell(r, c) << (c + 1 < columns ? ";" : "\r\n");
  }
}

inline std::vector<std::string> DrawnTexts(const Canvas& canvas) {
  std::vector<std::string> texts;
  for (const auto& op : canvas.displayList().ops)
    if (const auto* text = std::get_if<platform::draw::TextOp>(&op)) texts.push_back(text->text);
  return texts;
}

inline bool Drew(const Canvas& canvas, const std::string& text) {
  const auto texts = DrawnTexts(canvas);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Zone file: the input block and spacer rows hold 999 (a read off by one row shows), the result
// block's hours hold column values, the rows after it hold 999 again.
inline void WriteZoneFile(const fs::path& dir, int zone, const std::function<std::string(int hour, int column)>& value) {
  char name[32];
  std::snprintf(name, sizeof name, "Dum_HodinovaData_Zona%02d.csv", zone);
  WriteTable(dir / name, 17530, 41, [&](int row, int column) {
    const int hour = row - 8764;
    return hour >= 1 && hour <= 8760 ? value(hour, column) : std::string("999");
  });
}
inline void WriteBuildingFile(const fs::path& dir, const std::function<std::string(int hour, int column)>& value) {
  WriteTable(dir / "Dum_HodinovaData_CelaBudova.csv", 8765, 31, [&](int row, int column) {
    return row >= 1 && row <= 8760 ? value(row, column) : std::string("999");
  });
}


// A climate file of a year of 24 rows a day (the header first), row r the instant r hours after 0:00 on
// 1 January. A leap year adds the 24 rows after 0:00 on 29 February (rows 1,417 to 1,440), which are hot;
// every other row holds what the same instant of the common year holds.
inline void WriteClimate(const fs::path& path, bool leap) {
  static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::ofstream out(path, std::ios::binary);
  out << "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;difuzni_zareni;"
         "prime_zareni;rychlost_vetru\r\n";
  int row = 0;
  for (int month = 1; month <= 12; ++month) {
    const int days = kMonthDays[month - 1] + (leap && month == 2 ? 1 : 0);
    for (int day = 1; day <= days; ++day) {
      for (int hour = 0; hour < 24; ++hour, ++row) {
        const bool leap_day = leap && row >= 1417 && row <= 1440;
        const int common_row = leap && row > 1440 ? row - 24 : row;
        const int t = leap_day ? 40 : (common_row % 37) - 15;
        const int sun = hour > 6 && hour < 18 ? 100 + hour : 0;
        out << day << ';' << month << ';' << hour << ';' << t << ",5;50;1;1;5;" << sun + sun / 2 << ';' << sun << ';' << sun / 2 << ";2\r\n";
      }
    }
  }
}

// A zone file whose uses per hour are heating 100, cooling 0, hot water 50.5 (decimal comma),
// lighting 20 (decimal point), total 200 Wh; other columns carry their column number.
inline std::string ZoneUses(int, int column) {
  switch (column) {
    case 39: return "200";
    case 28: return "100";
    case 29: return "0";
    case 27: return "50,5";
    case 26: return "20.0";
    default: return std::to_string(column);
  }
}

// Zone results with outdoor air -12/33 alternating, indoor air 19.5, humidity 25 (65 in hour 5),
// free-floating 20 and the uses of ZoneUses.
inline std::string ZoneClimate(int hour, int column) {
  if (column == 1) return hour % 2 ? "-12" : "33";
  if (column == 4 || column == 7) return "19,5";
  if (column == 5 || column == 8) return hour == 5 ? "65" : "25";
  if (column == 2) return "20";
  return ZoneUses(hour, column);
}

}  // namespace charts::test
