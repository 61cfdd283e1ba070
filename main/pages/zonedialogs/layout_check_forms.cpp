// layout_check_forms.cpp: the heat-source dialog adding a second source to heating system 1 at 70/30
// (no task files: the choice list stays empty), and once more with a heat pump for heating and hot
// water chosen (its panel with both seasonal factors); a third cooling source as a supplementary one; a
// second hot-water source by temperature range; the first of two
// dehumidifiers edited;
// a heating tank covered by three sources; the monthly averages of a zone with three sub-zones.
#include "main/pages/zonedialogs/layout_check_forms.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "main/pages/zonedialogs/equipment_fixture.h"
#include "main/pages/zonedialogs/frm_c.h"
#include "main/pages/zonedialogs/frm_direct_pv.h"
#include "main/pages/zonedialogs/frm_filebox19.h"
#include "main/pages/zonedialogs/frm_kapacita.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "main/pages/zonedialogs/frm_rozvod_tv.h"
#include "main/pages/zonedialogs/frm_rozvody.h"
#include "main/pages/zonedialogs/frm_vymenik.h"
#include "main/pages/zonedialogs/frm_info_mes_hodnoty.h"
#include "main/pages/zonedialogs/frm_nadrze.h"
#include "main/pages/zonedialogs/frm_plocha_fv.h"
#include "main/pages/zonedialogs/frm_zdroj_chlaz.h"
#include "main/pages/zonedialogs/frm_zdroj_tv.h"
#include "main/pages/zonedialogs/frm_zdroj_vlhkost.h"
#include "main/pages/zonedialogs/frm_zdroj_vytap.h"
#include "main/pages/zonedialogs/frm_zmena_t.h"

namespace zonedialogs {
namespace {

// A year of outdoor temperatures of a mild climate (a seasonal wave and a day's swing) for the chart
// of the supply-air dialog.
std::filesystem::path LayoutClimateFile() {
  // The name is fixed, so a later run overwrites the file instead of leaving another one behind.
  // Binary mode keeps the written "\r\n" as it is; text mode on Windows would turn it into
  // "\r\r\n".
  const auto path = std::filesystem::temp_directory_path() / "kalorin_layout_check_climate.csv";
  std::ofstream out(path, std::ios::binary);
  out << "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;difuzni_zareni;"
         "prime_zareni;rychlost_vetru;smer_vetru;tlak_vzduchu;\r\n";
  // 365 days of 24 hours make 8760 rows, without a leap day.
  for (int r = 0; r < 8760; ++r) {
    // The day is fractional, so the seasonal wave moves on smoothly from hour to hour, while the
    // hour starts again at 0 every 24 rows.
    const double day = r / 24.0, hour = r % 24;
    // Both cosines peak at the coldest moment and are subtracted. Near day 15 at hour 3 the result
    // is about 8.5 - 10.5 - 3 = -5, and half a year later at hour 15 about 8.5 + 10.5 + 3 = 22.
    const double t = 8.5 - 10.5 * std::cos(2 * 3.14159265 * (day - 15) / 365) - 3 * std::cos(2 * 3.14159265 * (hour - 3) / 24);
    // The first three columns are the same in every row, so only a row's position tells its time.
    // The temperature is the fourth column and the humidity of 70 the fifth; the columns after
    // them stay out.
    out << "1;1;0;" << t << ";70;\r\n";
  }
  // The stream closes as the function returns, so all rows are written out before the caller can
  // open the file.
  return path;
}

// A task whose equipment file holds one heat pump for heating and hot water, for the source dialogs.
std::string LayoutHeatPumpTask() {
  // The base ends in a dot because file suffixes are appended directly: with "DT5" it names
  // "kalorin_layout_check_heat_pump.DT5".
  const std::string base = (std::filesystem::temp_directory_path() / "kalorin_layout_check_heat_pump.").string();
  testing::EquipmentRecord pump = testing::HeatSource("Tepelné čerpadlo země/voda", 1, 2, 138);
  pump.set_i16("HeatCarrier", 5);
  testing::WriteEquipmentFile(base + "DT5", {pump});
  return base;
}

}  // namespace

// Each entry pairs a program name and an entry name with a factory. Building the list creates no
// dialog and writes no file; that happens when a factory is called with a runtime. The factories
// capture nothing, so they can be kept and called at any time, and each call makes a new dialog
// that the caller owns through the base class pointer.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmZmenaT",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<frmZmenaT>(rt, 20.0f, ','); }},
          {"Kalorin2023", "frmInfoMesHodnoty", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmInfoMesHodnoty>(rt);
             const char* tabs[] = {"Teplá voda", "Vytápění", "Chlazení"};
             for (int t = 0; t < 3; ++t) dialog->SSTab1.setTabCaption(t, tabs[t]);
             // The twelve values go to boxes 12 to 23. Positions 0 to 3 and 9 to 11 get 20,4, the
             // five between them 19,8.
             for (int i = 0; i < 12; ++i) dialog->txtTe[12 + i].setText(i < 4 || i > 8 ? "20,4" : "19,8");
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojVytap", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             // One source exists and slot 2 is the one being added. The request's adding flag
             // keeps its default here; the dehumidifier entry below clears it to edit instead.
             request.count = 1;
             request.slot = 2;
             request.systemNames = {"Kotel", "", ""};
             dialog->Present(request);
             // Slots count from 1 but the share boxes from 0, so the share of slot 2 is
             // txtNumb[1].
             dialog->txtNumb[1].setText("30");
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojVytap-TC", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The suffix in the entry name keeps this second picture of the same form class apart
             // from the first. The equipment file is written while the environment is being built,
             // so it exists before the dialog does.
             auto dialog = std::make_unique<frmZdrojVytap>(rt, DialogEnvironment{LayoutHeatPumpTask(), ',', nullptr, {}});
             SourceRequest request;
             request.count = 1;
             request.slot = 2;
             request.systemNames = {"Kotel", "", ""};
             dialog->Present(request);
             // Picks the only device of the file. It has to follow Present, since a row can be
             // chosen only once the list is filled. With the pump chosen, the heat pump panel
             // replaces the boiler panel that an empty choice shows.
             dialog->cmbZdroj.setListIndex(0);
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojChlaz", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojChlaz>(rt, DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             // Two sources exist already, so slot 3 is the last of the three places in
             // systemNames, and its name stays empty.
             request.count = 2;
             request.slot = 3;
             // Mode 1 makes the new source a supplementary one here. The hot-water entry below
             // sets the same field to 1 for a split by temperature range, so the number has to be
             // read together with the dialog.
             request.shareMode = 1;
             request.systemNames = {"Chladič", "Split", ""};
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojTV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojTV>(rt, DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;  // a second source by temperature range beside one up to 35 °C
             request.count = 1;
             request.slot = 2;
             request.shareMode = 1;
             // Only the first place is in use; the zeros belong to slots without an entered limit.
             request.upperTemperatures = {35, 0, 0};
             request.systemNames = {"Tepelné čerpadlo", "", ""};
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmZdrojOdvlhc", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmZdrojVlhkost>(rt, HumidityPurpose::Dehumidification,
                                                             DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             // Editing, not adding: count includes the edited device, slot 1 points to it, and its
             // name travels in editedName instead of systemNames.
             request.adding = false;
             request.count = 2;
             request.slot = 1;
             // Shares are percentages by slot and add up to 100, with 0 for the unused third
             // place.
             request.shares = {60, 40, 0};
             request.editedName = "Odvlhčovač";
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmNadrzeVyt", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmNadrze>(rt, TankKind::Heating, DialogEnvironment{"", ',', nullptr, {}});
             TankRequest request;
             request.sources = {"Kotel", "Tepelné čerpadlo", "Kotel soustavy 2"};
             // A share belongs to the source at the same position, so both lists need the same
             // length and order: here 50, 30 and 20 for three sources, 100 in total.
             request.shares = {50, 30, 20};
             dialog->Present(request);
             return dialog;
           }},
          // The twins of the two dialogs above: their own texts on the same layouts.
          {"Kalorin2023", "frmZdrojZvlhc", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The same class as the dehumidifier entry. The purpose passed here selects the texts
             // and the panel, and this time a second device is added.
             auto dialog = std::make_unique<frmZdrojVlhkost>(rt, HumidityPurpose::Humidification,
                                                             DialogEnvironment{"/nonexistent/task.", ',', nullptr, {}});
             SourceRequest request;
             request.count = 1;
             request.slot = 2;
             request.systemNames = {"Parní zvlhčovač", "", ""};
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmNadrzeTV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmNadrze>(rt, TankKind::HotWater, DialogEnvironment{"", ',', nullptr, {}});
             TankRequest request;
             request.sources = {"Kotel", "Solární kolektory"};
             // Two sources and two shares: the lists are as long as the number of sources and are
             // not padded to three.
             request.shares = {70, 30};
             dialog->Present(request);
             return dialog;
           }},
          {"Kalorin2023", "frmNadrzeChladu", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmNadrze>(rt, TankKind::Cold, DialogEnvironment{"", ',', nullptr, {}});
             TankRequest request;
             request.sources = {"Kompresorový chladič"};
             // A single source carries the whole 100.
             request.shares = {100};
             request.allSystems = true;
             dialog->Present(request);
             return dialog;
           }},
          // Renewables: a directly entered photovoltaic year (a summer day shape), the area helper.
          {"Kalorin2023", "frmDirectPV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmDirectPV>(rt, ',');
             dialog->setCaption(kDirectPvTitle);
             dialog->Label3[0].setCaption("Výsledné hodinové produkce fotovoltaického systému ve Wh pro všech 8760 h v "
                                          "roce můžete do tabulky níže vložit buď přímo ze schránky Windows, nebo je "
                                          "načíst ze souboru formátu CSV, který obsahuje jen 1 sloupec dat.");
             dialog->Label3[1].setCaption("Přenášíte-li data ze schránky, musí mít charakter sloupce s 8760 položkami. V "
                                          "ideální případě jde o data zkopírovaná z 1 sloupce v tabulce MS Excelu a obdoby.");
             dialog->Label3[2].setCaption("První vložený údaj musí shrnovat produkci od 0 do 1 h ráno 1. ledna.");
             dialog->Label3[3].setCaption("Hodinové produkce FV systému:");
             dialog->Label3[4].setCaption("Produkce FV systému během roku ve Wh:");
             // Cells count from 1, so the hour of the day and the day of the year come from h - 1:
             // h = 1 is hour 0 of day 0, h = 25 is hour 0 of day 1.
             for (int h = 1; h <= kYearHours; ++h) {
               const int hour = (h - 1) % 24, day = (h - 1) / 24;
               // A triangle over the year: 0.4 on day 0, rising to 1.0 on day 182 and back to 0.4
               // on day 364.
               const float season = 0.4f + 0.6f * static_cast<float>(1 - std::abs(day - 182) / 182.0);
               // Within a day the value rises in a straight line from 0 at hour 6 to its peak at
               // hour 12 and falls to 0 at hour 18; the other hours are 0. Noon gives 3000 on day
               // 182 but 1200 on day 0, and hour 9 gives half of the noon value.
               dialog->SetCell(h, hour >= 6 && hour <= 18 ? season * 3000.0f * static_cast<float>(6 - std::abs(hour - 12)) / 6.0f
                                                          : 0.0f);
             }
             // Drawn once, after the last cell is set, so the chart covers the whole year and is
             // not redrawn for every hour.
             dialog->DrawAnnualProductionChart();
             return dialog;
           }},
          {"Kalorin2023", "frmPlochaFV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmPlochaFV>(rt, ',');
             const char* values[] = {"1", "1,7", "300", "10"};
             for (int i = 0; i < 4; ++i) dialog->txtNumber[i].setText(values[i]);
             return dialog;
           }},
          // The zone page's calculators, each after a calculation.
          {"Kalorin2023", "frmKapacita", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmKapacita>(rt, ',');
             dialog->txtNumber[0].setText("500,00");
             dialog->txtNumber[1].setText("150,00");
             dialog->Label1[4].setCaption(
                 "Tepelná kapacita C je stanovena přibližně ze vztahu: C = w * Suma A, kde Suma A je plocha všech "
                 "konstrukcí v hodnocené zóně (vnitřních i vnějších) a w lze uvažovat 0,2 pro velmi hmotné konstrukce "
                 "(kámen, žb); 0,075 pro středně hmotné konstrukce (keramika); 0,05 pro méně hmotné konstrukce "
                 "(plynosilikát) a 0,03 pro velmi lehké konstrukce (dřevostavby).");
             // Comes last, because the calculation is to work on the two inputs entered above.
             dialog->Calculate();
             return dialog;
           }},
          {"Kalorin2023", "frmC", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmC>(rt, ',', nullptr);
             dialog->txtA[0].setText("100");
             // The columns go to txtJmeno, txtD, txtLa, txtC and txtRo in this order, one row for
             // each layer. The numbers are texts with a decimal comma, matching the separator
             // given to the dialog.
             const char* layers[3][5] = {{"omítka", "0,015", "0,7", "840", "1600"},
                                         {"zdivo", "0,3", "0,8", "900", "1800"},
                                         {"izolace", "0,1", "0,04", "1270", "30"}};
             for (int k = 0; k < 3; ++k) {
               // The layer is ticked as well as filled in; three rows are used and any further
               // ones stay as the dialog made them.
               dialog->chkVrstva[k].setValue(1);
               dialog->txtJmeno[k].setText(layers[k][0]);
               dialog->txtD[k].setText(layers[k][1]);
               dialog->txtLa[k].setText(layers[k][2]);
               dialog->txtC[k].setText(layers[k][3]);
               dialog->txtRo[k].setText(layers[k][4]);
             }
             dialog->Calculate();
             return dialog;
           }},
          {"Kalorin2023", "frmRozvody", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmRozvody>(rt, ',');
             // Nothing is entered first, so the picture shows the result for the values the dialog
             // starts with.
             dialog->Calculate();
             return dialog;
           }},
          {"Kalorin2023", "frmRozvodTV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmRozvodTV>(rt, ',');
             const char* inputs[] = {"20", "10", "3", "3"};
             for (int i = 0; i < 4; ++i) dialog->txtNumber[i].setText(inputs[i]);
             // Ticked before Calculate, so the result shown belongs to this setting and the four
             // inputs together.
             dialog->chkCirk.setValue(1);
             dialog->Calculate();
             return dialog;
           }},
          // The monthly editors: two heating systems with shares by month, supply-air differences of a
          // ground heat exchanger, a pool.
          {"Kalorin2023", "frmFilebox19", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The number of systems is passed as a function and not as a value, so the dialog can
             // ask for it again; here the answer is always 2. The three starting shares add up to
             // 100, the third being 0 for the system that does not exist.
             auto dialog = std::make_unique<frmFilebox19>(rt, ',', MonthlySharesSource{ShareKind::Heating, [] { return 2; },
                                                                                          {"80,0", "20,0", "0,0"}});
             // Activate is called directly, and the monthly texts are written after it so that
             // they are the last to be set.
             dialog->Activate();
             // Positions 0 to 2, 10 and 11 get 100,0 and the seven between them 40,0, so the
             // picture shows shares that change during the year.
             for (int m = 0; m < 12; ++m) dialog->txtZdroj1[m].setText(m < 3 || m > 9 ? "100,0" : "40,0");
             dialog->chkVymenik.setValue(1);
             return dialog;
           }},
          {"Kalorin2023", "frmVymenik", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             // The climate file is written when this factory runs, and the dialog receives its
             // path.
             auto dialog = std::make_unique<frmVymenik>(rt, ',', LayoutClimateFile());
             const char* differences[] = {"4,0", "3,5", "2,0", "0,5", "-1,0", "-2,5", "-3,0", "-3,0", "-1,5", "0,5", "2,0", "3,5"};
             for (int m = 0; m < 12; ++m) dialog->txtTe[m].setText(differences[m]);
             dialog->chkVymenik.setValue(1);
             return dialog;
           }},
          {"Kalorin2023", "frmMesCirk", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto dialog = std::make_unique<frmMesCirk>(rt, ',');
             const char* pool[] = {"50", "60", "2", "2", "10", "10", "28", "26", "30", "28", "12", "", "", "", "10", "60", "80"};
             // An empty text means the box is left alone and keeps what the dialog put there; this
             // holds for positions 11 to 13. The bound 17 must match the number of entries in
             // pool.
             for (int i = 0; i < 17; ++i)
               if (*pool[i] != 0) dialog->txtNumber[i].setText(pool[i]);
             return dialog;
           }}};
}

}  // namespace zonedialogs
