#include "main/taskwindow/calculation_launch.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "common/hourly_zone_columns.h"
#include "common/records/composition_record.h"
#include "common/records/equipment_record.h"
#include "common/records/opaque_record.h"
#include "common/records/zone_record.h"
#include "main/hourly/direct_production.h"
#include "main/taskwindow/calc_options_dialog.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"
#include "testsupport/task_builder.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;
using common::records::CompositionRecordLayout;
using common::records::EquipmentRecordLayout;
using common::records::OpaqueRecordLayout;
using common::records::ZoneRecordLayout;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Text;
using vbf::Title;

TEST(CalculationCommandLineTest, ArgumentsByPosition) {
  CalculationOptions options;
  EXPECT_EQ(CalculationCommandLine("/bin/Kalorin2023CM", "/u/Dum dva.", 2, options, false, false),
            (platform::process::Arguments{"/bin/Kalorin2023CM", "/u/Dum dva.", "02", "1", "c", "0", "0", "0", "1",
                                          "1", "0", "1"}));
  options.basic_protocol = true;
  options.nominal_outputs = 1;
  options.free_float = 2;  // a greyed box is not on
  options.export_limit = 0;
  const auto args = CalculationCommandLine("m", "b.", 12, options, true, true);
  EXPECT_EQ(std::vector<std::string>(args.begin() + 2, args.end()),
            (std::vector<std::string>{"12", "2", "g", "1", "0", "1", "0", "1", "0", "1"}));
}

TEST(CalculationCommandLineTest, TheAshraeTestClimateByChoiceAndNameInAnyCase) {
  struct Case {
    int16_t choice;
    const char* name;
    bool expected;
  };
  for (const Case& c : {Case{1, "ASHRAE 140-2017 Class I climate data   ", true},
                        Case{0, "ASHRAE 140-2017 Class I climate data", false},
                        Case{1, "ashrae 140-2017 class i climate data", true},
                        Case{1, "ASHRAE 140-2017 Class I climate", false}}) {
    common::records::TaskRecord task;
    task.set_i16("KlimaData", c.choice);
    task.set_text("NazevLokality", c.name);
    EXPECT_EQ(IsAshraeTestClimate(task), c.expected) << c.choice << " " << c.name;
  }
}

// A task of one included zone and a stand-in calculation module that writes its arguments to
// args.txt beside itself and leaves in the task directory the files named in outcome.txt (a copy of
// the file of that name beside it when there is one).
class CalculationLaunchTest : public TaskWindowTest {
 protected:
  CalculationLaunchTest() {
    state.binFolder = (dir.path() / "bin").string();
    state.options.ShowSetting = false;
    state.options.ShowMessages = false;
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "ShowReportOptions", "0"));
  }

  MDIchildHestu& OpenBuiltTask(bool included = true) {
    testsupport::TaskBuilder builder(tasks, "Dum");
    builder.add<ZoneRecordLayout>().set_u8("Zahrnout", included ? 1 : 0);
    return OpenBuilt(builder);
  }
  // The window over the builder's files (the window's own task files are replaced by them).
  MDIchildHestu& OpenBuilt(const testsupport::TaskBuilder& builder) {
    MDIchildHestu& w = OpenTask("Dum");
    builder.write();
    base = w.taskBase();
    return w;
  }

  // `ending`: the stand-in's last command (how it ends after leaving its files).
  void InstallModule(const std::string& outcome, const std::string& ending = "") {
    const fs::path module = dir.path() / "bin" / kCalculationModule;
    Write(module,
          "#!/bin/sh\n"
          "dir=$(dirname \"$0\")\n"
          "printf '%s\\n' \"$@\" > \"$dir/args.txt\"\n"
          "for suffix in $(cat \"$dir/outcome.txt\"); do\n"
          "  if [ -f \"$dir/$suffix\" ]; then cp \"$dir/$suffix\" \"$1$suffix\"; else printf 'x' > \"$1$suffix\"; fi\n"
          "done\n" + ending + "\n");
    fs::permissions(module, fs::perms::owner_all);
    Write(dir.path() / "bin" / "outcome.txt", outcome);
  }

  std::vector<std::string> Arguments() {
    std::istringstream in(Read(dir.path() / "bin" / "args.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  bool Exists(const std::string& suffix) const { return fs::exists(base + suffix); }

  std::string base;
};

TEST_F(CalculationLaunchTest, ASuccessfulRunWithTheDefaultsHandsTheElevenArgumentsAndReportsTheRunTime) {
  MDIchildHestu& w = OpenBuiltTask();
  InstallModule("out exm");
  WriteResultsXml(dir.path() / "bin" / "exm", "<ElapsedCalculationTime> 0:00:07 </ElapsedCalculationTime>");
  state.options.ShowMessages = true;
  host.expectMsgBox(Text("Výpočet byl ukončen.\r\n\r\nDoba trvání výpočtu: 0:00:07 (h:m:s)"),
                    Title("Kalorin 2023 OXA"), vbf::Icon(vbf::MsgIcon::Information), MsgResult::OK);
  vbf::ui::click(w.imgVypocet);
  EXPECT_EQ(Arguments(), (std::vector<std::string>{base, "01", "1", "c", "0", "0", "0", "1", "1", "0", "1"}));
  EXPECT_TRUE(fs::exists(tasks / "Dum_HodinovaData_Zona01.csv"));  // the missing hourly file was made
}

// While the hourly files are written the main window names the zone in its status bar under the
// hourglass; after the launch its panels and the pointer are as before.
TEST_F(CalculationLaunchTest, TheHourlyFilesAreWrittenUnderAWordThatGoesWithThem) {
  EXPECT_EQ(HourlyFilesProgressText(12, 99),
            "Generování a ukládání hodinových provozních údajů TZB... Zóna č. 12 / 99");
  MDIchildHestu& w = OpenBuiltTask();
  InstallModule("out exm");
  WriteResultsXml(dir.path() / "bin" / "exm", "<ElapsedCalculationTime/>");
  vbf::ui::click(w.imgVypocet);
  EXPECT_TRUE(fs::exists(tasks / "Dum_HodinovaData_Zona01.csv"));
  EXPECT_EQ(main.Status.style, 0);
  EXPECT_EQ(main.Status.simpleText, "");
  EXPECT_EQ(rt.mousePointer(), 0);
}

// The module writes no run time for a run shorter than a second; its process may live on well after
// the run (its window waits for the user's OK), which says nothing of how long the run took.
TEST_F(CalculationLaunchTest, ARunUnderASecondIsReportedSoHoweverLongTheModuleStaysOpen) {
  MDIchildHestu& w = OpenBuiltTask();
  InstallModule("out exm", "sleep 1.2");
  WriteResultsXml(dir.path() / "bin" / "exm", "<ElapsedCalculationTime/>");
  state.options.ShowMessages = true;
  host.expectMsgBox(Text("Výpočet byl ukončen.\r\n\r\nDoba trvání výpočtu: < 00:00:01 (h:m:s)"), MsgResult::OK);
  vbf::ui::click(w.imgVypocet);
}

TEST_F(CalculationLaunchTest, AfterTheRunTheInputProtocolsAreWrittenAndOneThatFailedIsNamed) {
  testsupport::TaskBuilder builder(tasks, "Dum");
  auto& zone = builder.add<ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  builder.add<EquipmentRecordLayout>().set_text("Name", "Kotel");
  // A composition whose directly entered U is no number: its protocol cannot be written.
  auto& wall = builder.add<CompositionRecordLayout>(common::records::new_composition_record());
  wall.set_text("Nazev", "Stěna");
  wall.set_i16("ZadaniU", 1);
  wall.set_f32("Uprimo", std::numeric_limits<float>::quiet_NaN());
  builder.add_to_zone<OpaqueRecordLayout>(1).set_text("TypeName", "Stěna");
  MDIchildHestu& w = OpenBuilt(builder);
  InstallModule("out");
  host.expectMsgBox(Text("Tyto doplňkové protokoly se nepodařilo vytvořit:\r\n- Protokol zadaných neprůsvitných konstrukcí"),
                    Title("Upozornění"), MsgResult::OK);
  StartCalculation(w, base);
  EXPECT_TRUE(fs::exists(tasks / "Dum_TZB.out"));
  EXPECT_FALSE(fs::exists(tasks / "Dum_Konstrukce.out"));
  EXPECT_FALSE(fs::exists(tasks / "Dum_Konstrukce.out.part"));
}

TEST_F(CalculationLaunchTest, AnErrorMarkerRemovesTheProtocolResultsAndCertificateInputsOnly) {
  MDIchildHestu& w = OpenBuiltTask();
  InstallModule("err out exm pd1 pd6 CHA");
  Write(tasks / "Dum_Konstrukce.out", "x");
  StartCalculation(w, base);
  for (const char* gone : {"out", "exm", "pd1", "pd6"}) EXPECT_FALSE(Exists(gone)) << gone;
  EXPECT_TRUE(Exists("err"));
  EXPECT_TRUE(Exists("CHA"));
  EXPECT_TRUE(fs::exists(tasks / "Dum_Konstrukce.out"));
}

TEST_F(CalculationLaunchTest, NoProtocolAfterTheRunEndsWithoutAMessage) {
  MDIchildHestu& w = OpenBuiltTask();
  state.options.ShowMessages = true;
  InstallModule("");
  StartCalculation(w, base);
  EXPECT_EQ(Arguments().size(), 11u);
}

// "Storno" leaves the earlier run's results as they were: the launch takes them for no news, writes no
// protocol and shows no end of a calculation.
TEST_F(CalculationLaunchTest, AStoppedRunLeavesTheEarlierResultsAndAddsNothingToThem) {
  MDIchildHestu& w = OpenBuiltTask();
  Write(base + "out", "the earlier protocol");
  Write(base + "exm", "the earlier results");
  state.options.ShowMessages = true;
  InstallModule("");
  StartCalculation(w, base);
  EXPECT_EQ(Arguments().size(), 11u);
  EXPECT_EQ(Read(base + "out"), "the earlier protocol");
  EXPECT_EQ(Read(base + "exm"), "the earlier results");
  EXPECT_FALSE(fs::exists(tasks / "Dum_TZB.out")) << "no supplementary protocol for the earlier results";
  EXPECT_FALSE(CalculationLaunchedFor(base));
}

// A module that is killed or crashes leaves the earlier results as "Storno" would, but has told nothing:
// the launch says so and removes those results as after a failed run, so that none pass for this run's.
// Its own told ends (fatal error, a changed task file: exit code 1) and "Storno" stay without a word here.
TEST_F(CalculationLaunchTest, AModuleThatDiesUntoldIsReportedAndTheEarlierResultsGo) {
  struct Case {
    const char* ending;
    const char* how;  // empty: the launch says nothing
  };
  for (const Case& c : {Case{"kill -9 $$", "Výpočetní modul byl ukončen signálem 9."},
                        Case{"kill -SEGV $$", "Výpočetní modul byl ukončen signálem 11."},
                        Case{"exit 3", "Výpočetní modul skončil s chybovým kódem 3."}, Case{"exit 1", ""},
                        Case{"exit 0", ""}}) {
    MDIchildHestu& w = OpenBuiltTask();
    Write(base + "out", "the earlier protocol");
    Write(base + "exm", "the earlier results");
    Write(base + "pd1", "the earlier certificate inputs");
    state.options.ShowMessages = true;
    InstallModule("", c.ending);
    const bool told = *c.how != '\0';
    if (told)
      host.expectMsgBox(Text(std::string("Výpočet byl neočekávaně přerušen. ") + c.how +
                             "\r\nVýsledky předchozího výpočtu byly odstraněny. Proveďte prosím výpočet znovu."),
                        Title("Upozornění"), vbf::Icon(vbf::MsgIcon::Exclamation), MsgResult::OK);
    StartCalculation(w, base);
    EXPECT_EQ(Arguments().size(), 11u) << c.ending;
    for (const char* suffix : {"out", "exm", "pd1"}) EXPECT_EQ(Exists(suffix), !told) << c.ending << " " << suffix;
    EXPECT_FALSE(fs::exists(tasks / "Dum_TZB.out")) << c.ending;
    EXPECT_FALSE(CalculationLaunchedFor(base)) << c.ending;
    EXPECT_TRUE(w.unload());
  }
}

// The launch holds its window across the dialog, the module's run and the protocols after it: the
// window does not close before the launch has ended, and closes as usual afterwards.
TEST_F(CalculationLaunchTest, TheTaskWindowRefusesToCloseWhileItsCalculationIsLaunched) {
  MDIchildHestu& w = OpenBuiltTask();
  InstallModule("out");
  EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "ShowReportOptions", "-1"));
  host.onModal("frmTypVyp", [&w](vbf::Form& f) {
    EXPECT_FALSE(w.unload()) << "closed during its launch";
    vbf::ui::click(dynamic_cast<frmTypVyp&>(f).cmdZrusit);
  });
  StartCalculation(w, base);
  EXPECT_TRUE(w.loaded());
  EXPECT_FALSE(CalculationLaunchedFor(base));
  EXPECT_TRUE(w.unload());
}

TEST_F(CalculationLaunchTest, AMissingModuleIsReportedAndNothingIsLost) {
  MDIchildHestu& w = OpenBuiltTask();
  const std::string zones = Read(base + "DT2");
  host.expectMsgBox(Text("V adresáři programu nejsou výpočetní moduly!\r\nPřeinstalujte prosím program."),
                    MsgResult::OK);
  StartCalculation(w, base);
  EXPECT_EQ(Read(base + "DT2"), zones);
  EXPECT_TRUE(fs::exists(tasks / "Dum_HodinovaData_Zona01.csv"));
}

TEST_F(CalculationLaunchTest, ABuildingWithoutAnIncludedZoneIsRefused) {
  MDIchildHestu& w = OpenBuiltTask(false);
  InstallModule("out");
  host.expectMsgBox(Text("Budova neobsahuje ani jednu aktivní zónu, výpočet nelze provést."), Title("Upozornění"),
                    vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
  StartCalculation(w, base);
  EXPECT_FALSE(fs::exists(dir.path() / "bin" / "args.txt"));
}

TEST_F(CalculationLaunchTest, ADamagedZoneFileIsRefusedAfterItsOwnWarning) {
  MDIchildHestu& w = OpenBuiltTask();
  InstallModule("out");
  Write(base + "DT2", std::string(100, 'x'));
  host.expectMsgBox(MsgResult::OK);  // the length check's own warning
  host.expectMsgBox(Text("Výpočet nelze provést."), Title("Upozornění"), MsgResult::OK);
  StartCalculation(w, base);
  EXPECT_FALSE(fs::exists(dir.path() / "bin" / "args.txt"));
}

TEST_F(CalculationLaunchTest, AZoneWithoutItsHeatSourceOffersTheLimitedCalculationWhichTheDialogShows) {
  testsupport::TaskBuilder builder(tasks, "Dum");
  auto& zone = builder.add<ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_u8("Vytapeni", 1);
  MDIchildHestu& w = OpenBuilt(builder);
  InstallModule("out");
  EXPECT_FALSE(ZonesHaveRequiredSystems(host, base));

  host.expectMsgBox(Contains("Chcete takto omezený výpočet provést?"), Title("Nedostatečné zadání"), MsgResult::No);
  StartCalculation(w, base);
  EXPECT_FALSE(fs::exists(dir.path() / "bin" / "args.txt"));

  // With the dialog: the limited calculation's boxes are cleared and disabled; Storno starts nothing.
  EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "ShowReportOptions", "-1"));
  host.expectMsgBox(Contains("Chcete takto omezený výpočet provést?"), MsgResult::Yes);
  host.onModal("frmTypVyp", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmTypVyp&>(f);
    EXPECT_EQ(d.chkProtokolSol.value(), 0);
    EXPECT_FALSE(d.chkProtokolSol.enabled());
    EXPECT_FALSE(d.chkJmenVykony.enabled());
    EXPECT_EQ(d.chkLimit.value(), 0);
    EXPECT_EQ(d.chkTZB.value(), 0);
    vbf::ui::click(d.cmdZrusit);
  });
  StartCalculation(w, base);
  EXPECT_FALSE(fs::exists(dir.path() / "bin" / "args.txt"));
  EXPECT_TRUE(fs::exists(tasks / "Dum_HodinovaData_Zona01.csv"));  // rebuilt before the dialog
}

TEST_F(CalculationLaunchTest, ANamedSourceWithoutNominalOutputCountsAnUnnamedOneDoesNot) {
  testsupport::TaskBuilder builder(tasks, "Dum");
  auto& zone = builder.add<ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_u8("Vytapeni", 1);
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  zone.set_f32("vyt_Zdroj.TepVykon", 10, 0);
  builder.write();
  base = builder.base().string();
  EXPECT_TRUE(ZonesHaveRequiredSystems(host, base));
  EXPECT_TRUE(SourcesHaveNominalOutputs(host, base));
  zone.set_f32("vyt_Zdroj.TepVykon", 0, 0);
  builder.write();
  EXPECT_FALSE(SourcesHaveNominalOutputs(host, base));
}

// A zone that takes its photovoltaic and collector production as entered hour by hour. Its hourly file
// cut short (a crash, a full disk) or lost is rebuilt with every computed column, but the entered hours
// it lost come back blank and the module would read them as 0: the launch says so and asks.
TEST_F(CalculationLaunchTest, EnteredProductionMissingFromTheHourlyFileIsToldAndAskedAbout) {
  testsupport::TaskBuilder builder(tasks, "Dum");
  auto& zone = builder.add<ZoneRecordLayout>();
  zone.set_u8("Zahrnout", 1);
  zone.set_u8("fv_Vypocet", 1);
  zone.set_f32("fv_Produkce", 40, 6);
  zone.set_u8("sk_Vypocet", 1);
  zone.set_f32("sk_Produkce", 30, 7);
  MDIchildHestu& w = OpenBuilt(builder);
  InstallModule("out exm");
  WriteResultsXml(dir.path() / "bin" / "exm", "<ElapsedCalculationTime/>");
  const fs::path hourly = tasks / "Dum_HodinovaData_Zona01.csv";
  const fs::path args = dir.path() / "bin" / "args.txt";

  // No file at all: it is made, and nothing entered is in it.
  host.expectMsgBox(Contains("zóna č. 1, fotovoltaický systém: chybí v 8760 h z 8760 h, poprvé v hodině 1\r\n"
                             "- zóna č. 1, solární kolektory: chybí v 8760 h z 8760 h, poprvé v hodině 1"),
                    Title("Upozornění"), vbf::Icon(vbf::MsgIcon::Exclamation), MsgResult::No);
  StartCalculation(w, base);
  EXPECT_FALSE(fs::exists(args));
  ASSERT_TRUE(fs::exists(hourly));

  // Both columns entered: no question.
  const main_hourly::HourlyZoneTask task{host, base, {}, ','};
  std::array<float, 8760> values{};
  values.fill(1.5f);
  main_hourly::WriteDirectProductionColumn(task, 1, common::kPhotovoltaicsEntered, values);
  main_hourly::WriteDirectProductionColumn(task, 1, common::kSolarCollectorsEntered, values);
  StartCalculation(w, base);
  EXPECT_TRUE(fs::exists(args));
  fs::remove(args);

  // Cut inside the line of hour 1161: the rebuild puts the computed columns back, the entered hours
  // from 1161 on stay blank. Yes computes all the same.
  const std::string complete = Read(hourly);
  Write(hourly, complete.substr(0, complete.find("\r\n1161;") + 5));
  host.expectMsgBox(Contains("zóna č. 1, fotovoltaický systém: chybí v 7600 h z 8760 h, poprvé v hodině 1161\r\n"),
                    MsgResult::Yes);
  StartCalculation(w, base);
  EXPECT_TRUE(fs::exists(args));
  EXPECT_EQ(Read(hourly).substr(0, 40), complete.substr(0, 40));
}

}  // namespace
}  // namespace taskwindow
