// frm_kat_hod_prof_display.cpp: one profile file shown in the catalogue window: the title fields,
// the constants in the user's notation, the hot-water basis and the ventilation input with the tabs
// they make available, and the fifteen charts.
#include <cmath>

#include "common/number_format.h"
#include "common/string_table.h"
#include "main/catalogues/profiles/day_type_charts.h"
#include "main/catalogues/profiles/frm_kat_hod_prof.h"
#include "main/catalogues/profiles/usage_profile_file.h"

namespace profiles {
namespace {

int Rounded(float v) { return static_cast<int>(std::nearbyint(v)); }

// The charts in the order they are drawn: heating, cooling, ventilation, supply and exhaust air,
// humidity, occupancy, gains, moisture, hot water, illuminance.
constexpr std::array<int, 14> kChartOrder{0, 1, 2, 3, 14, 4, 5, 6, 13, 7, 8, 9, 10, 11};
constexpr int kCalendarPicture = 12;

// Constants shown in a box: row, box and decimals ("##0.0" or "##0.00").
struct ConstantBox {
  int row, box, decimals;
};
constexpr ConstantBox kBoxes[] = {
    {kTimRow, 34, 1},        {kMaxOccupancyRow, 0, 1},   {kFreshAirRow, 3, 2},    {kMaxVapourRow, 2, 2},
    {kMaxHeatRow, 1, 2},     {kMaxIlluminanceRow, 4, 1}, {kRoomIndexRow, 7, 1},   {kAbsenceFactorRow, 5, 2},
    {kAreaFactorRow, 6, 2},
};

void SetPosition(vbf::ComboBox& list, int position) {
  if (position >= 0 && position < list.listCount()) list.setListIndex(position);
}

void SetState(vbf::CheckBox& box, int state) {
  if (state >= 0 && state <= 2) box.setValue(state);
}

}  // namespace

void frmKatHodProf::ShowProfile(const std::filesystem::path& path) {
  // The window takes no input until the last chart is drawn.
  setMousePointer(vbf::kHourglassPointer);
  displaying_ = true;
  const auto file = UsageProfileFile::Load(path);
  if (file) {
    txtNazev.setText(file->titleCell(kNameCell));
    Text1.setText(file->titleCell(kCommentCell));
    lblDatum.setCaption(file->titleCell(kDateCell));
    showConstants(*file);
  }
  showHotWaterUse(file.get());
  if (file) showVentilationInput(Rounded(file->constant(kVentilationInputRow)));
  drawCharts(file.get());
  displaying_ = false;
  recordShownChoices();
  setMousePointer(0);
}

void frmKatHodProf::showConstants(const UsageProfileFile& file) {
  const char sep = context_.decimalSeparator;
  const auto pattern = [](int decimals) { return decimals == 1 ? "##0.0" : "##0.00"; };
  for (const ConstantBox& c : kBoxes)
    Number(c.box).setText(common::FormatPattern(file.constant(c.row), pattern(c.decimals), sep));
  SetPosition(cmbOsvetl, Rounded(file.constant(kLightingControlRow)));
  SetState(chkAbsence, Rounded(file.constant(kAbsenceDerivedRow)));
  SetState(chkPlosVyuziti, Rounded(file.constant(kAreaFactorInIlluminanceRow)));
  SetPosition(cmbVychTV, Rounded(file.constant(kHotWaterInputRow)));
  txtN_min.setText(common::FormatPattern(file.constant(kMinAirChangeRow), "##0.00", sep));
  txtN_max.setText(common::FormatPattern(file.constant(kMaxAirChangeRow), "##0.00", sep));
}

void frmKatHodProf::showHotWaterUse(const UsageProfileFile* file) {
  const int basis = cmbVychTV.listIndex();
  const int target = basis == 0 ? 208 : basis == 1 ? 209 : 8;
  for (int box : {208, 209, 8})
    if (box != target) Number(box).setText("");
  ChartCaption(10).setCaption(common::str(basis == 0 ? 20023 : basis == 1 ? 20147 : 20148));
  if (file != nullptr) {
    const char sep = context_.decimalSeparator;
    Number(target).setText(common::FormatPattern(file->constant(kHotWaterUseRow), "##0.00", sep));
  }
}

// 0: air change rate (natural ventilation tab), 1: flow per person, 2: flow per m2 (air flow tab).
void frmKatHodProf::showVentilationInput(int kind) {
  if (kind < 0 || kind > 2) return;
  constexpr int kNatural = 2, kFlow = 3, kRatesTab = 3;
  const bool rates = kind == 0;
  SSTab1.setTabEnabled(rates ? kNatural : kFlow, true);
  if (SSTab1.tab() == (rates ? kFlow : kNatural)) SSTab1.setTab(rates ? kNatural : kFlow);
  SSTab1.setTabEnabled(rates ? kFlow : kNatural, false);
  if (!rates && SSTab8.tab() == kRatesTab) SSTab8.setTab(0);
  SSTab8.setTabEnabled(kRatesTab, rates);
  Caption(3).setCaption(common::str(kind == 2 ? 20146 : 17787));
  ctl<vbf::Label>("Label81", 3).setCaption(kind == 2 ? std::string("(m3/h)/m2") : common::str(17788));
}

void frmKatHodProf::drawCharts(const UsageProfileFile* file) {
  const char sep = context_.decimalSeparator;
  for (int picture : kChartOrder) {
    const CatalogueChart chart = ChartOfPicture(picture, file, sep);
    if (!chart.caption.empty()) ChartCaption(picture == 14 ? 18 : picture).setCaption(chart.caption);
    DrawDayTypeChart(Chart(picture).canvas(), chart, sep);
  }
  DrawDayTypeCalendar(Chart(kCalendarPicture).canvas(), CalendarDayTypes(file));
}

void frmKatHodProf::clearCharts() {
  for (int picture = 0; picture <= 14; ++picture) Chart(picture).canvas().cls();
}

}  // namespace profiles
