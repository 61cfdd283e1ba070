// kalorin2023_desktop_scenarios_test.cpp: scenarios of the example task on a real X display with a
// window manager, each a run of the main program's scripted check (kalorin2023_desktop_check) with the
// calculation module beside it, under a Czech locale: the task is calculated as it is, changed on its pages as a user
// would, calculated again. Each scenario keeps its screenshots in <build>/main/desktop_test/scenarios/.
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/desktop_test/desktop_run.h"
#include "main/pages/subzones/subzone_page_fixture.h"
#include "platform/text/cp1250.h"
#include "tools/example_system_extensions.h"

namespace {

using namespace desktop_run;

class Kalorin2023DesktopScenario : public Kalorin2023DesktopFlow {
 protected:
  void SetUp() override {
    Kalorin2023DesktopFlow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The user has switched the start dialog off: the check opens the task as from the recent files.
    platform::settings::SettingsStore store(config_);
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "1"));
  }

  std::map<std::string, std::string> Run(const std::string& scenario, const std::string& task_name = "RodinnyDum") {
    const fs::path task = tasks_ / (task_name + ".kux");
    const std::optional<int> code =
        RunCheck(bin_, {task.string(), scenario}, {"LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"});
    auto report = ReadReport(out_ / "check.txt");
    // The screenshots stay for a look: the next scenario starts from a fresh run folder.
    const fs::path kept = run_.parent_path() / "scenarios" / scenario;
    fs::remove_all(kept);
    fs::create_directories(kept.parent_path());
    fs::copy(out_, kept, fs::copy_options::recursive);
    EXPECT_TRUE(code.has_value()) << "the program crashed or did not end within the time limit\n" << CrashStack();
    if (code) EXPECT_EQ(*code, 0);
    return report;
  }

  // The calculation ran before and after the change and its results changed.
  static void ExpectResultsChanged(const std::map<std::string, std::string>& report) {
    ASSERT_EQ(report.count("before_results"), 1u);
    ASSERT_EQ(report.count("after_results"), 1u);
    for (const char* run : {"before_results", "after_results"})
      EXPECT_NE(report.at(run).find("Qfuel"), std::string::npos) << run << ": " << report.at(run);
    EXPECT_NE(report.at("before_delivered"), "<none>");
    EXPECT_NE(report.at("before_delivered"), report.at("after_delivered"));
    EXPECT_NE(report.at("before_results"), report.at("after_results"));
  }
};

// The family house's dwelling edited with its contractual profile kept, and an office added with the
// task's own profile: the zone's sub-zones, its hourly file as the task window regenerates it, and
// the calculation's results follow; so they do when the own profile changes on its page.
TEST_F(Kalorin2023DesktopScenario, SubZonesWithContractualAndOwnProfilesReachTheCalculation) {
  const std::string base = (tasks_ / "RodinnyDum.").string();
  ASSERT_TRUE(common::records::write_records<common::records::UsageProfileRecordLayout>(
      common::records::task_file_path(base, "DT9"),
      std::vector<common::records::UsageProfileRecord>{pages::subzones::OfficeProfile()}));
  const auto report = Run("subzones");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("dwelling_profile"), "Smluvní profil: Obytné zóny - rodinný dům - prostor bytu");
  EXPECT_EQ(report.at("dwelling_room_index"), "1,20");  // from the tools menu's calculator
  EXPECT_EQ(report.at("office_profile"), "Kancelář");
  EXPECT_EQ(report.at("subzones"), "2");
  EXPECT_EQ(report.at("subzone2_profile"), "Kancelář");
  EXPECT_EQ(report.at("hourly_equals_regeneration"), "1");
  ExpectResultsChanged(report);
  // The profile's 5 m2 a person instead of 10: the office's 100 m2 hold 20 persons.
  EXPECT_EQ(report.at("profile_floor_per_person"), "10,0");
  EXPECT_EQ(report.at("office_persons_after_profile"), "20");
  EXPECT_EQ(report.at("hourly_equals_regeneration_after_profile"), "1");
  EXPECT_NE(report.at("profile_delivered"), report.at("after_delivered"));
  // The zone's values derived from its sub-zones say so; the contractual profile heats the dwelling,
  // the own profile gives the office's room index.
  EXPECT_EQ(report.at("zone_derived_tip"), "Hodnota se vyplní po zadání podzón");
  EXPECT_EQ(report.at("dwelling_heated_open"), "0");
  EXPECT_EQ(report.at("office_room_index_open"), "0");
  for (const char* shot : {"s38-dwelling.png", "s38-office.png", "s38-zone-page.png", "s38-profile.png",
                           "s38-zone-derived-tip.png", "s38-dwelling-moved.png", "s38-office-moved.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// A second heating system with monthly shares of the two, further hot-water needs entered in their
// dialog and the zone's heat capacity taken from its auxiliary calculation: the zone's hourly file as
// the task window regenerates it, and the calculation's results follow.
TEST_F(Kalorin2023DesktopScenario, MonthlySystemSharesHotWaterNeedsAndHeatCapacityReachTheCalculation) {
  const auto report = Run("systems");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  // The second heating system takes July to December: the first's annual share is its days' share.
  EXPECT_NE(report.at("second_system_source_name"), "");
  EXPECT_EQ(report.at("monthly_shares"), "49,6");
  EXPECT_EQ(report.at("further_hot_water_january"), "500");
  EXPECT_NE(report.at("capacity_calculated"), "0");
  EXPECT_NE(report.at("capacity_before"), report.at("capacity_after"));
  EXPECT_EQ(report.at("help_has_text"), "1");
  EXPECT_EQ(report.at("help_size_kept"), "1");  // its fixed border: the manager cannot shrink it
  EXPECT_EQ(report.at("hourly_equals_regeneration"), "1");
  ExpectResultsChanged(report);
  for (const char* shot : {"s35-second-source.png", "s35-monthly-shares.png", "s35-heating-systems.png",
                           "s35-further-hot-water.png", "s35-heat-capacity.png", "s35-help.png", "s35-zone-page.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// Forced ventilation with a heat-recovery unit, warm-air heating with its own fan, a cogeneration unit
// beside the boiler with the use of its electricity, a local generator as the electricity source,
// supply-air differences and a pool, on a copy of the example given those equipment types: the zone
// record stores what was entered, column 11 of the hourly file follows the differences, and the
// calculation's results follow.
TEST_F(Kalorin2023DesktopScenario, AirSystemsGeneratorAndPoolReachTheCalculation) {
  const std::string base = (tasks_ / "RodinnyDum.").string();
  ASSERT_TRUE(example_tasks::add_air_and_generator_types(base + "DT5"));
  const auto report = Run("air");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("ventilation_unit"), example_tasks::kVentilationUnit);
  EXPECT_EQ(report.at("supply_air_follows_differences"), "1");
  EXPECT_NE(report.at("supply_air_january_before"), report.at("supply_air_january_after"));
  EXPECT_NE(report.at("pool_january"), "0");
  EXPECT_EQ(report.at("hourly_equals_regeneration"), "1");
  ExpectResultsChanged(report);

  const auto zones = common::records::read_records<common::records::ZoneRecordLayout>(base + "DT2");
  ASSERT_TRUE(zones);
  ASSERT_EQ(zones->size(), 1u);
  const auto& r = zones->front();
  EXPECT_EQ(r.i16("TypVetrani"), 1);
  EXPECT_EQ(r.text("vent_Zarizeni.Nazev", 0), example_tasks::kVentilationUnit);
  EXPECT_FLOAT_EQ(r.f32("PrumPrutokIN", 0), 160);
  EXPECT_EQ(r.u8("vyt_TypSoustavy"), 1);
  EXPECT_EQ(r.text("vyt_TypVZT"), example_tasks::kWarmAirFan);
  EXPECT_FLOAT_EQ(r.f32("vyt_TPrivodu"), 45);
  EXPECT_EQ(r.text("vyt_Zdroj.Nazev", 3), example_tasks::kCogenerationUnit);
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilZdroje", 3), 30);
  EXPECT_EQ(r.u8("kvet_ZpusobVyuziti"), 0);
  EXPECT_EQ(r.text("kvet_Ucel", 0), "osvětlení");
  EXPECT_EQ(r.i16("ZdrojElektriny"), 1);
  EXPECT_EQ(r.text("gen_Nazev"), example_tasks::kGenerator);
  EXPECT_EQ(r.u8("Vymenik"), 1);
  EXPECT_FLOAT_EQ(r.f32("IntPrirozVetraniMimoProvoz_m", 0), 6);
  EXPECT_FLOAT_EQ(r.f32("IntPrirozVetraniMimoProvoz_m", 11), 5.5f);
  EXPECT_FLOAT_EQ(r.f32("tv_BazenPlocha"), 20);
  EXPECT_GT(r.f32("tv_AtypPotreba", 0), 0);
  // The calculation's protocol describes the zone as it is now: forced ventilation.
  std::ifstream protocol(tasks_ / "RodinnyDum.out", std::ios::binary);
  const std::string text = platform::text::utf8_from_cp1250(
      std::string(std::istreambuf_iterator<char>(protocol), std::istreambuf_iterator<char>()));
  EXPECT_NE(text.find("Nucené větrání: \\tab ano"), std::string::npos);
  for (const char* shot : {"a1-ventilation.png", "a2-ventilation-unit.png", "a3-warm-air.png", "a3b-cogeneration-source.png",
                           "a4-cogeneration-use.png", "a5-generator.png", "a6-supply-air.png", "a7-pool.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// The envelope of zone 1 as a user works on it: a new window placed in the south wall through the
// opening selection and the new-opening page (the wall's net area drops by its area), a blind stored in
// the catalogue from the windows page and taken onto a second window, and the global change putting
// blinds on every south window; the calculation before and after sees the changes.
TEST_F(Kalorin2023DesktopScenario, OpeningsAndShadingOfTheEnvelopeReachTheCalculation) {
  // The catalogue of devices starts empty in the test's data folder, whatever an earlier run stored.
  if (const char* data = std::getenv("KALORIN_DATA_DIR")) fs::remove(fs::path(data) / "WinMovShad.mdb");
  const auto report = Run("envelope");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  // The south wall, given 14.5 x 4 m: the new window of 1.2 x 1.5 m from the example's first window
  // type, placed through the selection with the task's next id, takes its area off the net area.
  EXPECT_EQ(report.at("wall_orientation"), "Jih");
  EXPECT_EQ(report.at("wall_area_before"), "58,00");
  EXPECT_EQ(report.at("new_opening_page"), "OBÁLKA ZÓNY č. 1 : Zadání nové výplně otvoru");
  EXPECT_EQ(report.at("new_opening_area"), "1,80");
  EXPECT_EQ(report.at("selection_ticks_before"), "0");
  // The selection opens taller than designed on this screen and its two lists share what the window
  // manager's resize adds (24 px, 360 twips).
  EXPECT_EQ(report.at("selection_taller_than_designed"), "2700");
  EXPECT_EQ(report.at("selection_lists_grown"), "180,180");
  EXPECT_EQ(report.at("selection_ticks_after"), "1");
  EXPECT_EQ(report.at("wall_openings_after"), "1");
  EXPECT_EQ(report.at("wall_area_after"), "56,20");
  // The blind stored from the first window and taken from the catalogue onto the second.
  EXPECT_EQ(report.at("catalogue_entries"), "1");
  EXPECT_EQ(report.at("second_window_blind"), "1 0,25");
  // The global change: every south window of the task has a blind afterwards.
  const std::string blinds = report.at("south_blinds_after");
  EXPECT_EQ(blinds.substr(0, blinds.find('/')), blinds.substr(blinds.find('/') + 1)) << blinds;
  EXPECT_EQ(report.at("outputs_after_change"), "0");  // the results of the old inputs deleted at once
  for (const auto& [key, value] : report) EXPECT_EQ(value.find("záporná"), std::string::npos) << key;
  // The calculation module computes with the new inputs: the wall's size and the blinds.
  EXPECT_NE(report.at("envelope_area_before"), "");
  EXPECT_NE(report.at("envelope_area_after"), report.at("envelope_area_before"));
  ExpectResultsChanged(report);
  for (const char* shot : {"e1-opaque-page.png", "e2-selection.png", "e2b-selection-resized.png", "e3-new-opening.png", "e3b-new-opening-shading.png",
                           "e4-opaque-page-after.png", "e5-windows-page-blind.png", "e6-blind-catalogue.png",
                           "e7-global-change.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// The type pages over the task page, and the windows and ground pages of zone 1, each moved, resized
// and closed through the window manager; the construction-type page without its layer table for a
// directly entered U, and the requirement buttons of it and of the curtain-wall-type page opening the
// required-U window.
TEST_F(Kalorin2023DesktopScenario, TypePagesAndEnvelopePagesOpenMoveAndClose) {
  const auto report = Run("typepages");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("construction_types.direct_table_shown"), "0");
  EXPECT_NE(report.at("construction_types.uref"), "---");
  for (const char* form : {"frmFilebox22", "frmFilebox23", "frmFilebox28", "frmFilebox1", "frmFilebox4", "frmFilebox5"})
    EXPECT_EQ(report.at(std::string(form) + ".closebox.left_behind"), "0") << form;
  for (const char* shot : {"t1-construction-types.png", "t1-construction-types-tip.png",
                           "t2-construction-types-direct-u.png", "t3-required-u.png",
                           "t4-curtain-wall-requirement.png", "t5-curtain-wall-required-u.png",
                           "lc-frmFilebox22-closebox.png", "lc-frmFilebox23-closebox.png", "lc-frmFilebox28-closebox.png",
                           "lc-frmFilebox4-closebox.png", "lc-frmFilebox5-closebox.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// The zone-interface page of a task of two zones over its task page, a copy of its form added, moved,
// resized and closed through the window manager.
TEST_F(Kalorin2023DesktopScenario, ZoneInterfacePageOpensMovesAndCloses) {
  for (const auto& file : fs::directory_iterator(TWO_ZONE_TASK_FOLDER))
    fs::copy_file(file.path(), tasks_ / file.path().filename(), fs::copy_options::overwrite_existing);
  const auto report = Run("interfaces", "DvouzonovyDum");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  for (const char* form : {"frmFilebox11", "frmFilebox1"})
    EXPECT_EQ(report.at(std::string(form) + ".closebox.left_behind"), "0") << form;
  EXPECT_EQ(report.at("zone_interfaces.forms_after_copy"), "2");
  for (const char* shot : {"i1-zone-interfaces-copy.png", "lc-frmFilebox11-closebox.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// What the user reads on the screen: the wrapped comment of the task window, the sky view factor that
// follows a 35° slope on the walls page, and the close box asking as "Zavřít".
TEST_F(Kalorin2023DesktopScenario, UnitsTheSkyViewFactorAndTheCloseQuestionOnTheScreen) {
  const auto report = Run("units");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("sky_view_35"), "0,91");
  EXPECT_EQ(report.at("frmFilebox3.closebox.left_behind"), "0");
  bool asked = false;
  for (const auto& [key, value] : report) asked |= key.starts_with("box") && value == "Chcete opravdu zavřít aktuální okno?";
  EXPECT_TRUE(asked);
  for (const char* shot : {"u1-task-window.png", "lc-frmFilebox3-closebox.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// Every menu of the main window, the construction-type page and the zone page dropped on the screen
// without an item shown as "-"; the layer-conductivity dialog on each of its tabs from the Tools menu,
// the unheated spaces' energy-use page and the zone page's grids and solar tabs, each moved, resized
// and closed; the month grids hold their values' whole texts.
TEST_F(Kalorin2023DesktopScenario, MenusDialogsAndGridsLookRight) {
  const auto report = Run("views");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  for (const char* menus : {"main", "types", "zone"}) {
    EXPECT_EQ(report.at(std::string(menus) + ".stray_dashes"), "none") << menus;
    EXPECT_NE(report.at(std::string(menus) + ".menus"), "0") << menus;
  }
  EXPECT_EQ(report.at("vzduch.2.air_switched.Shape7"), "1") << "the air inside the profiles is drawn";
  for (const char* form : {"frmFilebox22", "frmFilebox13", "frmFilebox1", "frmFilebox2"})
    EXPECT_EQ(report.at(std::string(form) + ".closebox.left_behind"), "0") << form;
  EXPECT_EQ(report.at("frmVzduch.cmdZrusit.left_behind"), "0");
  // The maximised zone page's list takes the height the screen has beyond the page's (about 200 px).
  EXPECT_GT(std::stoi(report.at("zone.maximised_list_grown")), 1500);
  EXPECT_EQ(report.at("zone.restored_list_grown"), "0");
  for (const char* shot : {"v-zone-maximised.png", "v-vzduch-0-0.png", "v-vzduch-1.png", "v-vzduch-2.png", "v-vzduch-3-0.png", "v-vzduch-3-1.png",
                           "v-vzduch-3-2.png", "v-vzduch-5.png", "v-unheated-use.png", "v-zone-0-6.png", "v-zone-solar.png",
                           "v-zone-use-collectors.png"})
    ExpectScreenshot(report, shot, {300, 200}, {1280, 1024});
}

// The zone page and, over it, the heating source dialog opened and closed round after round: every
// modal window comes on the screen (the window manager maps it); none is left shown by the program and
// never exposed, with the program blocked behind it.
TEST_F(Kalorin2023DesktopScenario, ModalWindowsOpenedAgainAndAgainAlwaysComeOnTheScreen) {
  const auto report = Run("modalpages");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("modal_rounds"), "20");
  EXPECT_EQ(report.at("modal_misses"), "0");
}

// A computed task changed through its pages: the window answers within a second each time its results
// are dropped (the task page closed with "Ano", the zone page by its close box), as it does while the
// first calculation writes the hourly file, which it names in the status bar under the hourglass. The
// event loop's longest wait is measured, not the whole step.
TEST_F(Kalorin2023DesktopScenario, TheWindowAnswersWhenTheResultsOfAComputedTaskAreDropped) {
  const auto report = Run("responsive");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  const auto wait_ms = [&report](const char* key) { return std::stol(report.at(key)); };
  EXPECT_EQ(report.at("computed"), "1");
  EXPECT_EQ(report.at("prepare_word"), "Generování a ukládání hodinových provozních údajů TZB... Zóna č. 1 / 1");
  EXPECT_EQ(report.at("prepare_hourglass"), "1");
  EXPECT_LT(wait_ms("prepare_longest_wait_ms"), 1000);
  EXPECT_EQ(report.at("change_results_dropped"), "1");
  EXPECT_LT(wait_ms("change_longest_wait_ms"), 1000);
  // The input block stays: the results appended after it went.
  EXPECT_LT(std::stoull(report.at("change_zone_file_bytes")), std::stoull(report.at("computed_zone_file_bytes")));
  EXPECT_GT(std::stoull(report.at("change_zone_file_bytes")), 900000u);
  EXPECT_EQ(report.at("recomputed"), "1");
  EXPECT_EQ(report.at("zone_change_results_dropped"), "1");
  EXPECT_LT(wait_ms("zone_change_longest_wait_ms"), 1000);
}

// A small screen (1024 x 768) and a start dialog stored at a place of a larger screen: every window
// comes onto the screen whole, a box clicked into takes the typed value in place of its own (stored
// and read back), the walls page's ► and + answer where they are seen, and the zone page, larger than
// the screen, fits it and reaches its bottom buttons by scrolling.
class Kalorin2023SmallScreen : public Kalorin2023DesktopScenario {
 protected:
  std::string Screen() const override { return "1024x768x24"; }
  void SetUp() override {
    Kalorin2023DesktopScenario::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    platform::settings::SettingsStore store(config_);
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialog", "0"));  // the start dialog shows
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialogLeft", "21000"));  // 1400 px
    ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FirstDialogTop", "13500"));   // 900 px
  }
};

TEST_F(Kalorin2023SmallScreen, WindowsFitBoxesTakeTypedValuesAndEveryButtonAnswers) {
  const auto report = Run("fit");
  ASSERT_EQ(report.count("result"), 1u) << "the check left no report";
  ASSERT_EQ(report.at("result"), "ok");
  EXPECT_EQ(report.at("start.screen"), "0,0 1024x768");
  EXPECT_EQ(report.at("start.on_screen"), "1") << report.at("start.frame");
  EXPECT_EQ(report.at("start.storno_reachable"), "1");
  EXPECT_EQ(report.at("walls.slope_typed"), "45") << "typed over " << report.at("walls.slope_before");
  EXPECT_EQ(report.at("walls.slope_left").substr(0, 2), "45") << report.at("walls.slope_left");  // formatted on leaving
  EXPECT_EQ(report.at("walls.slope_stored"), report.at("walls.slope_left"));
  EXPECT_EQ(report.at("walls.next_under_pointer"), "ToolNext");
  EXPECT_EQ(report.at("walls.plus_under_pointer"), "ToolPaste");
  EXPECT_EQ(report.at("walls.form_after_next"), std::to_string(std::stoi(report.at("walls.form_before")) + 1));
  EXPECT_EQ(report.at("walls.form_after_back"), report.at("walls.form_before"));
  EXPECT_GT(std::stoi(report.at("walls.count_after_plus")), std::stoi(report.at("walls.count_before_plus")));
  EXPECT_EQ(report.at("zone.on_screen"), "1") << report.at("zone.frame");
  EXPECT_EQ(report.at("zone.reduce_reachable_before"), "0") << "the page is larger than the screen";
  EXPECT_EQ(report.at("zone.reduce_reachable"), "1");
  EXPECT_EQ(report.at("zone.enlarge_reachable"), "1");
  // A sub-zone edited from the scrolled page: the page stays where it was when the edit disables the
  // focused button.
  EXPECT_EQ(report.at("zone.stays_after_subzone"), "1")
      << report.at("zone.scroll_before_subzone") << " -> " << report.at("zone.scroll_after_subzone");
  for (const char* shot : {"f1-start-dialog.png", "f2-walls.png", "f3-insert-block.png", "f3-walls-after.png", "f4-zone-top.png",
                           "f5-zone-scrolled.png", "f6-zone-maximised.png"})
    ExpectScreenshot(report, shot, {1024, 768}, {1024, 768});
}

}  // namespace
