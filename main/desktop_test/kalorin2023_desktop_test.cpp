// kalorin2023_desktop_test.cpp: the main program on a real X display with a window manager. The test
// starts its scripted check (kalorin2023_desktop_check) on a private desktop with fresh settings, then
// judges what the check left: the options change survives
// OK and a reopening, the settings file holds it, and the screenshots of the main window and the
// options dialog have a plausible size and show something.
#include "main/desktop_test/desktop_run.h"

namespace {

using namespace desktop_run;

TEST_F(Kalorin2023Desktop, OptionsChangeIsKeptAndWindowsShowTheirContent) {
  const std::optional<int> code = RunCheck(fs::path(KALORIN2023_CHECK_PROGRAM).parent_path(), {});
  const auto report = ReadReport(out_ / "check.txt");
  ASSERT_TRUE(code.has_value()) << "the program crashed or did not end within the time limit\n" << CrashStack();
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  EXPECT_EQ(report.at("result"), "ok");
  EXPECT_EQ(*code, 0);
  ASSERT_EQ(report.at("result"), "ok");

  // The box starts ticked (the default), the click clears it, OK stores it, the reopened dialog reads it.
  EXPECT_EQ(report.at("before"), "1");
  EXPECT_EQ(report.at("after_click"), "0");
  EXPECT_EQ(report.at("reopened"), "0");
  const platform::settings::SettingsStore store(config_);
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "Control"), "0");

  ExpectScreenshot(report, "main.png", {640, 400}, {1280, 1024}, 0.95);
  ExpectScreenshot(report, "options.png", {300, 200}, {1280, 1024});
  ExpectScreenshot(report, "options-reopened.png", {300, 200}, {1280, 1024});
  ExpectScreenshot(report, "catalogue.png", {500, 400}, {1280, 1024});
  EXPECT_EQ(report.count("catalogue_items") ? report.at("catalogue_items") : "", "242 položek");
}

}  // namespace

using desktop_run::Kalorin2023DesktopFlow;

TEST_F(Kalorin2023DesktopFlow, NewTaskExampleTaskCalculationAndResultsUnderACzechLocale) {
  const fs::path task = tasks_ / "RodinnyDum.kux";
  const std::optional<int> code = RunCheck(bin_, {task.string()}, {"LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"});
  const auto report = ReadReport(out_ / "check.txt");
  ASSERT_TRUE(code.has_value()) << "the program crashed or did not end within the time limit\n" << CrashStack();
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(*code, 0);

  // The start dialog: all three tabs reachable, the typed name visible in its field.
  EXPECT_EQ(report.at("start_tabs"), "Nová úloha|Existující úlohy|Naposledy zpracovávané úlohy");
  EXPECT_EQ(report.at("start_typed"), "NovaUloha");
  EXPECT_NE(report.at("new_task").find("NovaUloha.kux"), std::string::npos);

  // The task window: designed size, its tree, results panel and buttons on the screen with their texts.
  int width = 0, height = 0;
  ASSERT_EQ(std::sscanf(report.at("task_window").c_str(), "%dx%d", &width, &height), 2);
  EXPECT_GE(width, 700);
  EXPECT_GE(height, 450);
  EXPECT_GT(std::stoi(report.at("tree_nodes")), 3);
  for (const char* name : {"TreeView1", "SSPanel1", "Label7", "imgData", "imgVypocet", "imgProtokol", "txtKomentar"})
    EXPECT_EQ(report.at(std::string(name) + "_seen"), "1") << name;
  EXPECT_EQ(report.at("imgVypocet_text"), "Výpočet");
  EXPECT_EQ(report.at("imgData_text"), "Vstupní data");
  EXPECT_NE(report.at("Label7_text"), "");

  // The task page from the data command: the uniform climate data charted (January's mean shown).
  EXPECT_NE(report.at("task_page_climate"), "");

  // The calculation ran and the results panel shows its values.
  EXPECT_EQ(report.at("protocol"), "1");
  // The zone page from the tree, at zone 1 of the example.
  EXPECT_EQ(report.at("zone_page"), "Popis jednotlivých zón v budově:    ZÓNA č. 1");
  EXPECT_EQ(report.at("zone_lines"), "1");
  EXPECT_EQ(report.at("zone_restored_in_place"), "1") << "maximised and restored, the zone page came back elsewhere: "
                                                  << report.at("zone_restored_at");
  // Its heating tab's "add source" opens the source dialog over it, painted on the screen.
  EXPECT_EQ(report.at("source_dialog"), "Přidání zdroje tepla na vytápění do otopné soustavy č. 1");
  ExpectScreenshot(report, "4c1-source-dialog.png", {500, 400}, {1280, 1024});
  EXPECT_EQ(report.at("source_dialog_Frame2"), "1");  // the fixed shares
  EXPECT_EQ(report.at("source_dialog_Frame3"), "0");  // the main/supplementary roles at the same place
  // Its sub-zone opened for editing: the dwelling with the family house's contractual profile.
  EXPECT_EQ(report.at("subzone_page"), "ZÓNA č. 1 : Úprava podzóny (dílčí části zóny)");
  EXPECT_EQ(report.at("subzone_profile"), "Smluvní profil: Obytné zóny - rodinný dům - prostor bytu");
  // Zone 1 again after the run: a month of further gains goes to column 12 of its hourly file, and the
  // day chart of the heating set points opens on 15 January.
  EXPECT_EQ(report.at("hourly_file_after_closing"), "1");  // the run then computed from it
  EXPECT_EQ(report.at("further_gains_hour_1"), "250");
  EXPECT_EQ(report.at("day_chart").rfind("Denní průběh požadované teploty v režimu vytápění | ", 0), 0u)
      << report.at("day_chart");
  EXPECT_NE(report.at("day_chart").find(" | 15"), std::string::npos) << report.at("day_chart");
  // The unheated-space page from the tree's garage node: the garage entered there reaches the results.
  EXPECT_EQ(report.at("unheated_page"), "OBÁLKA ZÓNY č. 1 : Nevytápěné prostory a zimní zahrady");
  EXPECT_EQ(report.at("unheated_volume"), "60,0");
  EXPECT_EQ(report.at("unheated_overview"), " Garáž");
  EXPECT_NE(report.at("unheated_floor_reduction"), "");
  std::ifstream results(tasks_ / "RodinnyDum.exm");
  const std::string xml((std::istreambuf_iterator<char>(results)), std::istreambuf_iterator<char>());
  EXPECT_NE(xml.find("<Name>Garáž</Name>"), std::string::npos);
  const std::size_t hu = xml.find("<Hu>");  // the zone's heat transfer through the garage
  ASSERT_NE(hu, std::string::npos);
  EXPECT_NE(xml.substr(hu, 14), "<Hu>0,000</Hu>");
  for (const auto& [key, value] : report) EXPECT_EQ(value.find("výpočetní moduly"), std::string::npos) << key;
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(report.at("result" + std::to_string(i) + "_picture"), "") << i;
  }
  for (const char* shot : {"1-start-dialog.png", "2-name-typed.png", "3-new-task.png", "4-task-window.png",
                           "4b-task-page.png", "4c2-subzone-page.png", "4d-unheated-page.png", "5-calculation-options.png",
                           "6-results.png", "7-zone-charts-1.png", "7-zone-charts-8.png", "8-day-chart.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}
