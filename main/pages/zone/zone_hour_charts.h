// zone_hour_charts.h: the eleven chart buttons of the zone page, each opening the daily course of one
// column of the zone's hourly file as it lies on disk (nothing is stored or rebuilt first).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "main/ui/page_services.h"
#include "platform/forms/runtime.h"

namespace pages::zone {

struct HourChartButton {
  std::string_view button;  // the zone page's button
  int column;               // of the hourly file, 0 = "Hour"
  int red, green, blue;     // of the bars
  int caption;              // string: the dialog's title and the start of its quantity label
  std::string_view unit;    // appended to the caption for the quantity label
  [[nodiscard]] long colour() const { return red + 256L * green + 65536L * blue; }
};

inline constexpr std::array<HourChartButton, 11> kHourChartButtons{{
    {"cmdMesTi_Vyt", 1, 210, 56, 108, 19668, " [°C]:"},
    {"cmdMesTi_Chlaz", 2, 146, 211, 154, 19673, " [°C]:"},
    {"cmdMesPrirozVetr", 3, 0, 114, 181, 19680, " [1/h]:"},
    {"cmdMesNucVetr", 4, 0, 114, 181, 19681, " [m3/h]:"},
    {"cmdMesOsv", 6, 245, 223, 77, 19686, " [lx]:"},
    {"cmdMesZiskyOsoby", 7, 233, 137, 126, 19689, " [W/m2]:"},
    {"cmdMesZiskySpotr", 8, 146, 106, 166, 19690, " [W/m2]:"},
    {"cmdMesTV", 9, 155, 183, 212, 19691, " [l/h]:"},
    {"cmdMesVP", 10, 0, 161, 112, 19692, " [(g/h)/m2]:"},
    {"cmdMesRHMinus", 14, 191, 214, 65, 19752, " [%]:"},
    {"cmdMesRHPlus", 15, 141, 148, 64, 19751, " [%]:"},
}};

// The button's chart for zone `zone` of the task with stem `task_stem`, modally. Without the zone's
// hourly file: a beep and text 19672, and no dialog. `first_weekday_index` is the weekday of 1 January
// (0 = Monday).
void ShowZoneHourChart(vbf::Runtime& rt, PageServices& services, const std::string& task_stem, int zone,
                       int first_weekday_index, const HourChartButton& button);

}  // namespace pages::zone
