/*
 * Turns a climate file into exactly 8760 hourly rows and steps a system's hour model over them,
 * drawing and summing on the way. ReadSolarClimateYear passes each kept line to ParseClimateRow
 * together with the row before it, so gaps are filled from the past. RunSolarPageYear only reads
 * the finished rows, so one reading can serve several systems. The chart's dividers and the
 * monthly sums both follow kSolarMonthEnds.
 */
#include "main/ui/solar_page_year.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "common/hourly_climate.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "platform/draw/color.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace draw = platform::draw;

// Plot edges on the 1000 x 600 scale; y grows downwards, so a bar rises by subtracting from kBase.
constexpr double kLeft = 50, kRight = 950, kTop = 50, kBase = 540;
constexpr int kYearHours = 8760;

// The double factor comes first, so nothing is lost to whole-number division: hour 744 gives 50 +
// 900 * 744 / 8760, about 126.4.
double HourX(int hour) { return kLeft + (kRight - kLeft) * hour / kYearHours; }

float FieldNumber(std::string field, char separator) {
  common::FixDecimalSeparator(field, separator);
  return common::TextToNumber(field, separator);
}

void ShowTotal(vbf::Label& total, const std::array<float, 12>& monthly, char separator) {
  float sum = 0;
  for (float m : monthly) sum += m;
  total.setCaption(common::FormatNumberMask(sum, "#####0.0", separator) + " kWh");
}

}  // namespace

SolarClimateRow ParseClimateRow(std::string_view row, const SolarClimateRow& previous, char separator) {
  // A field is the text up to its ";": what follows the last ";" of the row is not one.
  std::vector<std::string_view> fields;
  // Two neighbouring ";" give an empty field, which keeps the later column numbers right.
  for (std::size_t start = 0;;) {
    const std::size_t end = row.find(';', start);
    if (end == std::string_view::npos) break;
    fields.push_back(row.substr(start, end - start));
    start = end + 1;
  }
  SolarClimateRow r = previous;
  // Counts from 1 and checks no bounds, so a size test must come before every use.
  const auto field = [&](std::size_t n) { return std::string(fields[n - 1]); };
  // Day and month are 16-bit whole numbers: one that does not fit keeps the previous hour's value.
  const auto whole = [&](std::size_t n, int kept) {
    // The range is tested before the cast, since converting a float that does not fit an int is
    // undefined; NaN fails the test too and keeps the old value.
    const float value = std::nearbyint(FieldNumber(field(n), separator));
    return value >= -32768.0f && value <= 32767.0f ? static_cast<int>(value) : kept;
  };
  // Fields in file order; the first one the row lacks ends the reading.
  if (fields.size() < 1) return r;
  r.day = whole(1, r.day);
  if (fields.size() < 2) return r;
  r.month = whole(2, r.month);
  if (fields.size() < 3) return r;
  r.hour = FieldNumber(field(3), separator);
  if (fields.size() < 4) return r;
  r.temperature = FieldNumber(field(4), separator);
  // A row with 4 to 9 fields ends here with its own temperature but the previous hour's
  // irradiances and wind.
  if (fields.size() < 10) return r;
  r.diffuse = FieldNumber(field(10), separator);
  if (fields.size() < 11) return r;
  r.direct = FieldNumber(field(11), separator);
  if (fields.size() < 12) return r;
  r.wind = FieldNumber(field(12), separator);
  return r;
}

std::optional<std::vector<SolarClimateRow>> ReadSolarClimateYear(const std::filesystem::path& file, char separator) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);  // the header
  std::vector<SolarClimateRow> rows;
  rows.reserve(kYearHours);
  SolarClimateRow previous;
  // An empty line still counts as an hour and repeats the previous row; lines beyond hour 8760 are
  // left unread.
  while (rows.size() < static_cast<std::size_t>(kYearHours) && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped before `previous` changes; counted in, the day would shift all later hours by 24
    // against the month ends.
    if (line.starts_with("29;2;")) continue;  // 29 February of a leap year
    previous = ParseClimateRow(line, previous, separator);
    rows.push_back(previous);
  }
  // The hours after the end of a short file keep the last row read (an empty row's zeros without any).
  rows.resize(kYearHours, previous);
  return rows;
}

std::filesystem::path SolarPageClimateFile(const std::string& task_base, bool own_locality,
                                           const std::string& program_folder) {
  return common::TaskClimateFile(task_base.substr(0, task_base.empty() ? 0 : task_base.size() - 1), own_locality ? 1 : 0,
                                 program_folder);
}

void DrawSolarRunFrame(draw::Canvas& canvas) {
  const draw::Color black = draw::rgb(0, 0, 0), grey = draw::rgb(192, 192, 192);
  canvas.setBackColor(draw::rgb(255, 255, 255));
  canvas.cls();
  canvas.scale(0, 0, 1000, 600);
  canvas.setDrawWidth(1);
  canvas.setFontSize(6);
  canvas.box(kLeft, kTop, kRight, kBase, black);
  // Stops before the last month end, which falls on the frame's right edge.
  for (std::size_t m = 0; m + 1 < kSolarMonthEnds.size(); ++m) {
    const double x = HourX(kSolarMonthEnds[m]);
    canvas.line(x, kTop, x, kBase, grey);
  }
  for (int k = 1; k <= 8; ++k) {
    const double y = kBase - k * (kBase - kTop) / 9;
    canvas.line(kLeft, y, kRight, y, grey);
  }
  // The axes come last, so they cover the ends of the grey lines that touch them.
  canvas.line(kLeft, kBase, kRight, kBase, black);
  canvas.line(kLeft, kTop, kLeft, kBase, black);
}

// `monthly` is added to, not cleared, so values already in it count in the total shown.
void RunSolarPageYear(const std::vector<SolarClimateRow>& rows, SolarRunView& view, SolarRunChart chart,
                      std::string_view system_name, const SolarHourModel& model, std::array<float, 12>& monthly,
                      char separator) {
  view.panel.setVisible(true);
  draw::Canvas& canvas = view.chart.canvas();
  DrawSolarRunFrame(canvas);
  view.total.setCaption("");
  view.name.setCaption(std::string(platform::text::trim_blanks(system_name)));
  view.progress.setMax(kYearHours);
  view.progress.setMin(0);
  view.progress.setValue(0);
  view.progress.barColor = vbf::Color{draw::rgb(70, 110, 160).v};
  if (view.repaint) view.repaint();
  const draw::Color bar_colour = draw::rgb(0, 50, 120);
  float month_sum = 0;  // Wh, single precision as the monthly values
  std::size_t month = 0;
  for (int i = 1; i <= kYearHours; ++i) {
    const std::size_t row = static_cast<std::size_t>(i - 1);
    if (row < rows.size()) {
      const SolarRunHour hour = model(rows[row]);
      if (hour.productive) {
        // With 1.96 units per watt a bar of 100 reaches y = 344, while 300 would give -48 and is
        // cut at kTop.
        if (hour.bar && std::isfinite(*hour.bar))
          canvas.box(HourX(i), kBase, HourX(i + 1), std::max(kTop, kBase - *hour.bar * chart.unitsPerWatt), bar_colour);
        // Tested apart from the bar: one NaN or infinity would spoil the month's sum and every
        // total after it.
        if (std::isfinite(hour.output)) month_sum += static_cast<float>(hour.output);
      }
    }
    if (month < monthly.size() && i == kSolarMonthEnds[month]) {
      monthly[month] += month_sum / 1000;
      month_sum = 0;
      ++month;
    }
    // Must follow the month's closing: at hour 8760 the sum has just been reset, which brings
    // December into the total.
    if (month_sum == 0) ShowTotal(view.total, monthly, separator);
    view.progress.setValue(i);
    if (i % 24 == 0 && view.repaint) view.repaint();
  }
}

}  // namespace pages
