// layout_check_forms.cpp: the hourly course editor with a heating set-point week (21 °C by day, 18 °C
// at night), a holiday course and an extraordinary course in weeks 1 to 5.
#include "main/pages/servicedialogs/layout_check_forms.h"

#include <filesystem>
#include <fstream>

#include "main/pages/servicedialogs/frm_akumulace_sk.h"
#include "main/pages/servicedialogs/frm_baterie_fv.h"
#include "main/pages/servicedialogs/frm_hodin_data.h"
#include "main/pages/servicedialogs/frm_hour_chart.h"
#include "main/pages/servicedialogs/frm_krivka_tc.h"
#include "main/pages/servicedialogs/frm_mes_prikon.h"
#include "main/pages/servicedialogs/frm_objem.h"
#include "main/pages/servicedialogs/frm_volba_c.h"
#include "main/pages/servicedialogs/frm_vyber_tzb.h"
#include "main/pages/servicedialogs/frm_vyska_mistnosti.h"
#include "main/pages/servicedialogs/frm_sol_kol.h"
#include "main/pages/servicedialogs/frm_vzt.h"
#include "main/pages/servicedialogs/tank_calculator.h"

namespace servicedialogs {

// Each entry carries the project name, the form name and a factory that builds the dialog on the
// given runtime, fills it with sample data and passes ownership to the caller. The factories
// capture nothing, so the list can outlive this call, and no dialog exists until its factory runs.
// The comma given to the dialogs is the decimal separator, which is why the sample numbers are
// texts such as 2,60 and must keep that form.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmVZT", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmVZT>(rt, zonedialogs::DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             zonedialogs::SourceRequest request;  // a second unit beside one at 100 %
             request.count = 1;
             request.slot = 2;
             request.supplyFlow = 400;
             request.exhaustFlow = 380;
             request.systemNames = {"VZT 1", "", ""};
             dialog->Present(request);
             // Set after Present, so that filling the dialog from the request cannot replace this
             // text.
             dialog->txtNumb[1].setText("40");
             return dialog;
           }},
          {"Kalorin2023", "frmHodinData", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             HourlyCourseRequest request;
             request.title = "Zadání průběhu vnitřní teploty v režimu vytápění po hodinách";
             const char* days[] = {"typický všední den:", "typickou sobotu:", "typickou neděli:", "sváteční provoz:",
                                   "mimořádný provoz:"};
             // The captions follow the order of the day types: index 0 becomes "Hodnoty ve °C pro
             // typický všední den:", index 4 the one for extraordinary operation.
             for (std::size_t i = 0; i < 5; ++i) request.frameCaptions[i] = std::string("Hodnoty ve °C pro ") + days[i];
             request.explanation = "Pro jednotlivé hodiny se zadávají přímo hodnoty návrhových (nejnižších "
                                   "požadovaných) vnitřních teplot pro režim vytápění ve °C.";
             request.limits = {0, 50, false};
             main_hourly::DayTypeProfiles courses;
             // Hours 0 to 24 are filled, 25 points for each day type. The day value of hours 6 to
             // 22 drops by one degree per type, so the courses can be told apart: type 1 gets 20,
             // type 5 gets 16. The remaining hours hold 18, so for types 4 and 5 the day lies
             // below the night.
             for (int t = 1; t <= 5; ++t)
               for (int h = 0; h <= 24; ++h)
                 courses.set(static_cast<main_hourly::DayType>(t), h, h >= 6 && h <= 22 ? 21.0f - t : 18.0f);
             main_hourly::OwnCalendarSettings calendar;
             calendar.atypical1_on = 1;
             calendar.atypical1_in_use = 1;
             calendar.atypical2_on = 1;
             // Indexes 0 to 4 are weeks 1 to 5. The first atypical course takes index 2, which
             // lies inside that span, so both courses are set in week 3.
             for (std::size_t w = 0; w < 5; ++w) calendar.atypical2_weeks[w] = 1;
             calendar.atypical1_weeks[2] = 1;
             calendar.atypical1_weekdays.fill(1);
             auto dialog = std::make_unique<frmHodinData>(rt, request);
             dialog->load();
             dialog->Present(courses, calendar);
             // A typed value as long as a field shows one: three decimals, as leaving the field writes it.
             dialog->txtData[1].setText("20,55555");
             // Setting the text does not leave the field, so the event is raised by hand to run
             // the rewriting.
             dialog->txtData[1].LostFocus();
             return dialog;
           }},
          {"Kalorin2023", "frmHourChart", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // A heating set point of 20 °C by day and 16 °C at night, read from a file as the zone page
             // hands it over.
             const auto file = std::filesystem::temp_directory_path() / "kalorin_layout_hour_chart.csv";
             {
               // The inner block closes the stream, and so writes out the last rows, before the
               // dialog is given the path.
               std::ofstream out(file);
               out << "Hour;Temperature: heating [°C]\n";
               // One row for each hour of a 365-day year, numbered from 1 while h counts from 0.
               // Hours of the day 6 to 21 get 20, the others 16: h = 0 writes "1;16", h = 6 writes
               // "7;20" and h = 22 writes "23;16".
               for (int h = 0; h < 8760; ++h) out << h + 1 << ";" << (h % 24 >= 6 && h % 24 < 22 ? 20 : 16) << "\n";
             }
             auto dialog = std::make_unique<frmHourChart>(rt, ',', 0);
             dialog->setCaption("Denní průběh požadované teploty v režimu vytápění");
             dialog->Label1[2].setCaption("Denní průběh požadované teploty v režimu vytápění [°C]:");
             // The dialog takes its input through label captions, so the path, the column and the
             // colour are all handed over as text.
             dialog->lblFile.setCaption(file.string());
             dialog->lblCol.setCaption("1");
             // The colour is packed into one decimal number with its first component in the lowest
             // byte: 210 + 14336 + 7077888 gives "7092434".
             dialog->lblColor.setCaption(std::to_string(210 + 256 * 56 + 65536 * 108));
             return dialog;
           }},
          {"Kalorin2023", "frmKrivkaTC", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmKrivkaTC>(rt, ',', 2);
             PerformanceCurves curves;
             const char* cop[] = {"2,1", "2,6", "3", "3,4", "4", "4,8", "1,8", "2,1", "2,4", "2,7", "3", "3,4"};
             const char* output[] = {"5,2", "6", "6,6", "7,1", "7,9", "8,8", "5", "5,7", "6,2", "6,6", "7,3", "8"};
             // Both arrays need exactly twelve texts, as cop[i] and output[i] describe the same
             // point. The values rise over the first six and start again lower at index 6, so the
             // sample holds two curves. The comma operator keeps both assignments in the loop
             // body.
             for (std::size_t i = 0; i < 12; ++i) curves.cop[i] = cop[i], curves.output[i] = output[i];
             curves.use = true;
             dialog->Present(curves);
             return dialog;
           }},
          {"Kalorin2023", "frmMesPrikon", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmMesPrikon>(rt, ',', true, "1000");
             MonthlyFanPowers powers;
             // Indexes 0 to 2 and 10 to 11 get the higher power, 3 to 9 the lower one, so the
             // sample shows two different values across the year.
             for (std::size_t m = 0; m < 12; ++m) powers.months[m] = m < 3 || m > 9 ? "1200,0" : "900,0";
             powers.use = true;
             dialog->Present(powers);
             return dialog;
           }},
          {"Kalorin2023", "frmVyskaMIstnosti", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             return std::make_unique<frmVyskaMIstnosti>(rt, ',');
           }},
          {"Kalorin2023", "frmVyberTZB", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // Each row is an array of three texts, here the device, its kind and its energy
             // carrier. A fourth text in a row would not compile, while a left-out one would
             // silently be empty.
             return std::make_unique<frmVyberTZB>(
                 rt, std::vector<std::array<std::string, 3>>{
                         {"Kondenzační plynový kotel", "zdroj tepla", "zemní plyn"},
                         {"Zařízení č. 2", "VZT jednotka/ventilátor", "elektřina ze sítě"}});
           }},
          {"Kalorin2023", "frmVolbaC",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmVolbaC>(rt); }},
          {"Kalorin2023", "frmObjem", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmObjem>(rt, ',');
             for (int i = 0; i < 3; ++i) dialog->txtNumber[i].setText(i == 2 ? "2,60" : "8,00");
             dialog->Calculate();
             return dialog;
           }},
          // Storage of the solar production: batteries then the tank, a separate solar tank, both calculators.
          {"Kalorin2023", "frmBaterieFV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmBaterieFV>(rt, ',');
             // Kind 3 makes both tabs usable, so the battery fields and the tank fields can all be
             // seen filled. The texts are already in the dialog's shown formats (index 3 whole,
             // index 7 with three decimals, the rest with one), because no field is left here and
             // nothing reformats them.
             dialog->cmbTyp.setListIndex(3);
             const char* values[] = {"200,0", "12,0", "80,0", "4", "10,0", "10,0", "10,0", "1,000", "90,0", "0,0"};
             for (int i = 0; i < 10; ++i) dialog->txtNumber[i].setText(values[i]);
             dialog->txtString.setText("Olověný akumulátor 12 V");
             return dialog;
           }},
          {"Kalorin2023", "frmAkumulaceSK", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmAkumulaceSK>(rt, ',');
             // Kind 1, the separate solar tank, enables all three fields. It is chosen before the
             // texts are set because a change of kind can zero fields.
             dialog->cmbTyp.setListIndex(1);
             const char* values[] = {"10,000", "300,0", "8,9"};
             for (int i = 0; i < 3; ++i) dialog->txtNumber[i].setText(values[i]);
             return dialog;
           }},
          {"Kalorin2023", "frmKapacitaNadrze", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmKapacitaNadrze>(rt, ',');
             const char* values[] = {"200", "10", "60"};
             for (int i = 0; i < 3; ++i) dialog->txtNumber[i].setText(values[i]);
             // Calculate must come after the last text, since any change of a field sets the
             // result back to 0. These inputs give 11,611.
             dialog->Calculate();
             return dialog;
           }},
          {"Kalorin2023", "frmSolKol", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmSolKol>(rt, ',');
             // The area must be above 0 for the accept button to be enabled, so 2,4 shows the
             // dialog ready to accept.
             dialog->txtNumber[0].setText("2,4");
             return dialog;
           }},
          {"Kalorin2023", "frmZasobnik", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZasobnik>(rt, ',');
             const char* values[] = {"300", "55", "15"};
             for (int i = 0; i < 3; ++i) dialog->txtNumber[i].setText(values[i]);
             // With 300, 55 and 15 the result is 8,9, the loss entered in the collector storage
             // sample above.
             dialog->Calculate();
             return dialog;
           }}};
}

}  // namespace servicedialogs
