/*
 * Charts one day out of a year of hourly values. The file path, column number and colour come in
 * as captions of three hidden labels; activating the window makes ReadDayChartData read them and
 * load the whole year into data_. Choosing a month or day then only redraws from data_, without
 * touching the file.
 */
#include "main/pages/servicedialogs/frm_hour_chart.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "common/hourly_csv_readers.h"
#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace servicedialogs {

namespace {

constexpr int kForcedSupplyColumn = 4, kForcedExhaustColumn = 5, kNaturalInflowColumn = 64;
constexpr int kLightingColumn = 6, kHotWaterColumn = 9;
constexpr const char* kMonths[] = {"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                   "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};

// The vector gets its 8760 elements (365 days of 24 hours) before the fixed-size span is laid over
// it; a shorter buffer would be overrun.
bool ReadColumn(const std::string& path, int column, std::vector<float>& out) {
  out.assign(8760, 0.0f);
  return common::ReadHourlyColumn(path, column, std::span<float, 8760>(out.data(), 8760));
}

// The number holds red in its lowest byte, then green, then blue: 255 gives pure red, 65280 (255 *
// 256) pure green.
platform::draw::Color ColourOf(const std::string& text, char separator) {
  const long v = std::lround(common::TextToNumber(text, separator));
  return platform::draw::rgb(static_cast<int>(v & 255), static_cast<int>((v >> 8) & 255), static_cast<int>((v >> 16) & 255));
}

}  // namespace

frmHourChart::frmHourChart(vbf::Runtime& rt, char separator, int first_weekday_index,
                           platform::settings::SettingsStore* positions)
    : vbf::Form(rt, "frmHourChart"), lblFile(*this, "lblFile"), lblCol(*this, "lblCol"), lblColor(*this, "lblColor"),
      lblDen(*this, "lblDen"), Label1(*this, "Label1", {0, 1, 2, 17}), Shape5(*this, "Shape5", {0, 1}),
      cmbMesic(*this, "cmbMesic"), cmbDen(*this, "cmbDen"), Picture1(*this, "Picture1"), cmdOK(*this, "cmdOK"),
      separator_(separator), firstWeekday_(first_weekday_index) {
  vbf::applyLayout(*this, kHourChartLayout);
  for (vbf::Label* input : {&lblFile, &lblCol, &lblColor}) input->setVisible(false);
  for (int i : {0, 1}) Shape5[i].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  for (vbf::ComboBox* list : {&cmbMesic, &cmbDen}) list->setStyle(vbf::ComboStyle::DropDownList);
  vbf::SetComboDropDownRows(cmbMesic, 30);
  vbf::SetComboDropDownRows(cmbDen, 31);
  Label1[17].setCaption("Zvolte prosím konkrétní měsíc a den pro zobrazení denního průběhu veličiny.");
  Label1[0].setCaption("Měsíc:");
  Label1[1].setCaption("Den:");
  cmdOK.setCaption("OK");
  for (const char* month : kMonths) cmbMesic.addItem(month);
  cmbMesic.Click += [this] {
    fillDays();
    draw();
  };
  cmdOK.Click += [this] { (void)unload(); };
  cmbDen.Click += [this] { draw(); };
  Activate += [this] { (void)ReadDayChartData(); };
  // The handler keeps the raw pointer, so the store must outlive the form; with null the position
  // is not saved.
  if (positions != nullptr) {
    Unload += [this, positions] { (void)placement::SaveFormPosition(*positions, *this, "frmHourChart"); };
  }
  // Comes after the handlers are attached, because the day list is filled only through
  // cmbMesic.Click.
  cmbMesic.setListIndex(0);
}

// A change of month goes back to day 1, so a 31 never carries over into a shorter month.
void frmHourChart::fillDays() {
  cmbDen.clear();
  const int days = DaysInMonth(cmbMesic.listIndex());
  for (int d = 1; d <= days; ++d) cmbDen.addItem(std::to_string(d));
  cmbDen.setListIndex(0);
}

// The month is passed counted from 0 and the day from 1: 1 February is (1, 1).
int frmHourChart::dayOfYear() const { return DayOfYear(cmbMesic.listIndex(), cmbDen.listIndex() + 1); }

bool frmHourChart::ReadDayChartData() {
  const std::string path(platform::text::trim_blanks(lblFile.caption()));
  const int column = static_cast<int>(std::lround(common::TextToNumber(lblCol.caption(), separator_)));
  // The forced supply column brings two companion series along; any other column is shown alone.
  const std::vector<int> columns = column == kForcedSupplyColumn
                                       ? std::vector<int>{kForcedSupplyColumn, kForcedExhaustColumn, kNaturalInflowColumn}
                                       : std::vector<int>{column};
  DayChartData data;
  data.series.resize(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (ReadColumn(path, columns[i], data.series[i])) continue;
    // One unreadable column drops them all and closes the window, so no partial chart is left.
    data_ = {};
    runtime().host().beep();
    runtime().host().msgBox("Soubor s hodinovými provozními údaji neexistuje nebo je poškozen - graf nelze zobrazit.",
                            vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
    (void)unload();
    return false;
  }
  // Scaled before SetYearExtremes so that the extremes share the series' unit: 0.05 m3/h becomes
  // 50 l/h.
  if (column == kHotWaterColumn) {
    for (float& v : data.series[0]) v *= 1000.0f;  // m3/h shown in l/h
  }
  data.lighting = column == kLightingColumn;
  SetYearExtremes(data);
  Present(std::move(data));
  return true;
}

void frmHourChart::Present(DayChartData data) {
  data_ = std::move(data);
  draw();
}

void frmHourChart::draw() {
  // No day is selected while fillDays rebuilds the list. data_ can still be empty below, as the
  // constructor selects January before a file is read.
  if (cmbDen.listIndex() < 0) return;
  const int day = dayOfYear();
  lblDen.setCaption(DayKindName(DayKind(day, firstWeekday_)));
  DrawDayChart(Picture1.canvas(), data_, day, ColourOf(lblColor.caption(), separator_), separator_);
}

}  // namespace servicedialogs
