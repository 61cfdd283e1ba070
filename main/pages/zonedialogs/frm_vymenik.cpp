/*
 * Collects twelve monthly temperature differences for the supply air and charts their effect. Any
 * edit of a difference calls RedrawSupplyAirChart, which obtains the hourly outdoor temperatures
 * through loadClimate, adds the month's difference to the hours, reduces both series with
 * DailyMeans and draws them on one scale. The outdoor series is kept after the first successful
 * read, so later redraws do not read the file again. The OK button sets the confirmed flag and
 * hides the form.
 */
#include "main/pages/zonedialogs/frm_vymenik.h"

#include <span>
#include <string>

#include "common/file_paths.h"
#include "common/hourly_climate.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

// The twelve names must be consecutive in the string table, because month m is looked up at this
// number plus m.
constexpr int kFirstMonthText = 702;  // "Leden" .. "Prosinec"

#define KALORIN_MONTHS {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}

// Last hour of each month in a year of 365 days: January ends at 31 * 24 = 744, February 28 * 24 =
// 672 hours later at 1416.
constexpr int kMonthEnds[] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};
const auto kOutdoorColour = platform::draw::rgb(0, 110, 0);
const auto kSupplyColour = platform::draw::rgb(179, 0, 89);

// Maps a one-based day to the chart's width: day 365 lands on the right edge at 950, day 1 at
// about 52.5.
double DayX(int d) { return d / 365.0 * 900 + 50; }

}  // namespace

// The series must hold at least 8760 values, since the last index read is 24 * 364 + 23 = 8759 and
// no length is checked.
std::vector<float> DailyMeans(const std::vector<float>& hourly) {
  std::vector<float> days(365, 0.0f);
  for (int d = 0; d < 365; ++d) {
    float sum = 0;
    for (int h = 0; h < 24; ++h) sum += hourly[static_cast<std::size_t>(24 * d + h)];
    days[static_cast<std::size_t>(d)] = sum / 24.0f;
  }
  return days;
}

frmVymenik::frmVymenik(vbf::Runtime& rt, char separator, std::filesystem::path climate)
    : vbf::Form(rt, "frmVymenik"), Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7}),
      lblMesic(*this, "lblMesic", KALORIN_MONTHS), lblC(*this, "lblC", KALORIN_MONTHS),
      txtTe(*this, "txtTe", KALORIN_MONTHS), chkVymenik(*this, "chkVymenik"), pctTeplota(*this, "pctTeplota"),
      Line1(*this, "Line1", {0, 1}), cmdOK(*this, "cmdOK"), cmdPrenest(*this, "cmdPrenest"), separator_(separator),
      climate_(std::move(climate)) {
  vbf::applyLayout(*this, kSupplyAirLayout);
  setCaption("Zadání teplot vzduchu vstupujícího do větracího systému z exteriéru");
  const char* texts[] = {
      "Na tomto okénku lze zadat průměrné měsíční rozdíly (+/-) mezi teplotou venkovního vzduchu a teplotou vzduchu "
      "vstupujícího do větracího systému zóny.",
      "V běžných případech se teplota vzduchu vstupujícího do větracího systému neliší od teploty venkovního vzduchu. "
      "Je-li ale větrací vzduch nasáván např. ze zemního výměníku, mohou být teploty přiváděného vzduchu odlišné od "
      "teplot venkovního vzduchu (v zimě mírně vyšší, v létě mírně nižší).",
      "Vzduch vstupující do větracího systému má oproti venkovnímu vzduchu v jednotlivých měsících teplotu průměrně "
      "vyšší o:",
      "Kladná hodnota reprezentuje zvýšení teploty, záporná snížení.",
      "Nebude-li tento přepínač zaškrtnutý, bude se ve výpočtu předpokládat, že vzduch vstupující do větracího "
      "systému zóny má stejnou taplotu jako venkovní vzduch.",
      "Pro orientaci: vzduch vystupující ze zemního výměníku jednoho rodinného domu měl podle odborného článku v zimě "
      "2 až 5 °C a v létě 13 až 16 °C. Hodnoty mohou v jiných případech sloužit jen jako hrubé vodítko.",
      "Teplota venkovního vzduchu", "Teplota vzduchu přiváděného do větr. systému"};
  for (int i = 0; i < 8; ++i) Label1[i].setCaption(texts[i]);
  chkVymenik.setCaption(
      "počítat se zadanými rozdíly mezi teplotou venkovního vzduchu a teplotou vzduchu vstupujícího do větracího "
      "systému");
  cmdOK.setCaption("OK");
  cmdPrenest.setCaption("Vynulovat rozdíly");
  for (int m = 0; m < 12; ++m) {
    lblMesic[m].setCaption(common::str(kFirstMonthText + m) + ":");
    lblC[m].setCaption("C");
    calculators::WireNumberField(rt.host(), txtTe[m], separator_,
                                 {false, [this](float v) { return common::FormatNumberMask(v, "###0.0", separator_); }});
    txtTe[m].Change += [this] { RedrawSupplyAirChart(); };
  }
  Line1[0].setCaption("");
  Line1[1].setCaption("");
  cmdOK.Click += [this] {
    // Set before hiding, so that whoever continues after the form is hidden can tell OK from a
    // plain close. The fields stay readable because the form is hidden, not destroyed.
    confirmed_ = true;
    hide();
  };
  cmdPrenest.Click += [this] {
    for (int m = 0; m < 12; ++m) txtTe[m].setText("0");
  };
  // Draws once now, so that the chart does not wait for the first edit.
  RedrawSupplyAirChart();
}

bool frmVymenik::loadClimate() {
  if (outdoor_) return true;
  std::array<float, 8760> values{};
  // Anything but a full year counts as failure. outdoor_ then stays empty, and the next redraw
  // tries the file again.
  if (common::ReadHourlyClimateColumn(climate_, common::kClimateTemperature, values) != 8760) return false;
  outdoor_ = std::vector<float>(values.begin(), values.end());
  return true;
}

void frmVymenik::RedrawSupplyAirChart() {
  namespace draw = platform::draw;
  // Leaves before anything is cleared, so an earlier chart and its range_ survive if the file
  // disappears while the dialog is open.
  if (!common::FileExists(climate_.string())) return;  // no chart, no message
  draw::Canvas& c = pctTeplota.canvas();
  c.setBackColor(draw::Color{0x80000005});  // the window colour
  c.cls();
  // Stays empty on the early returns below, so chartRange reports a range only for a scale that
  // was really set.
  range_.reset();
  if (!loadClimate()) {
    if (!reported_) {  // said once while the dialog is open, not at every keystroke
      reported_ = true;
      runtime().host().beep();
      runtime().host().msgBox("Soubor " + climate_.string() + " s klimatickými daty nemá předepsaný formát nebo je poškozen.",
                              vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
    }
    Line1[0].setBackColor(vbf::Color{kOutdoorColour.v});
    Line1[1].setBackColor(vbf::Color{kSupplyColour.v});
    return;
  }
  std::array<float, 12> difference{};
  for (int m = 0; m < 12; ++m) difference[static_cast<std::size_t>(m)] = common::TextToNumber(txtTe[m].text(), separator_);
  std::vector<float> supply(8760);
  // Hours count from 1 for MonthOfHour, whose month is one-based too; hence the minus 1 on both
  // indices.
  for (int h = 1; h <= 8760; ++h)
    supply[static_cast<std::size_t>(h - 1)] = (*outdoor_)[static_cast<std::size_t>(h - 1)] + difference[static_cast<std::size_t>(common::MonthOfHour(h) - 1)];
  const auto outdoor_days = DailyMeans(*outdoor_), supply_days = DailyMeans(supply);
  runtime().setMousePointer(vbf::kHourglassPointer);
  // Logical units with y growing downwards; the plot area runs from 50 to 950 across and from 50
  // to 550 down.
  c.scale(0, 0, 1000, 600);
  c.setDrawWidth(1);
  const auto black = draw::rgb(0, 0, 0), grey = draw::rgb(192, 192, 192);
  c.box(50, 50, 950, 550, black);
  // Eleven borders suffice, as the end of December is the frame itself. January's lies at 744 /
  // 8760 * 900 + 50, about 126.4.
  for (int m = 0; m < 11; ++m) {
    const double x = kMonthEnds[m] / 8760.0 * 900 + 50;
    c.line(x, 50, x, 550, grey);
  }
  for (int m = 1; m <= 8; ++m) c.line(50, 550 - m * 490.0 / 9, 950, 550 - m * 490.0 / 9, grey);
  c.line(50, 550, 950, 550, black);
  c.line(50, 50, 50, 550, black);
  // Start values outside any plausible temperature; both curves share one range so that they can
  // be compared.
  float highest = -10000, lowest = 10000;
  for (const auto* days : {&outdoor_days, &supply_days})
    for (float v : *days) {
      if (v > highest) highest = v;
      if (v < lowest) lowest = v;
    }
  // A bound still at its start value means there is nothing usable to scale. The pointer has to be
  // reset here too, or the hourglass would stay.
  if (highest == -10000.0f || lowest == 10000.0f) {
    runtime().setMousePointer(0);
    return;
  }
  // A flat series would make the divisor below zero. Constant 10 degrees is therefore shown on a
  // range from 8 to 12.
  if (highest == lowest) {
    highest += 2;
    lowest -= 2;
  }
  range_ = std::make_pair(lowest, highest);
  // Uses 470 of the 500 units, which leaves 30 free at the top. For a range from -10 to 30 the
  // factor is 11.75, and 10 degrees lands at 550 - 235 = 315.
  const float factor = 470.0f / (highest - lowest);
  auto y = [&](float t) { return 550.0 - (t - lowest) * factor; };
  // 364 segments join 365 points; DayX takes the day from 1, the vectors from 0.
  for (const auto& [days, colour] : {std::pair{&outdoor_days, kOutdoorColour}, std::pair{&supply_days, kSupplyColour}})
    for (int d = 1; d <= 364; ++d)
      c.line(DayX(d), y((*days)[static_cast<std::size_t>(d - 1)]), DayX(d + 1), y((*days)[static_cast<std::size_t>(d)]), colour);
  // Drawn again because the curves touch the bottom edge at the lowest value and would cover the
  // frame there.
  c.box(50, 50, 950, 550, black);
  runtime().setMousePointer(0);
  Line1[0].setBackColor(vbf::Color{kOutdoorColour.v});
  Line1[1].setBackColor(vbf::Color{kSupplyColour.v});
}

}  // namespace zonedialogs
