// Tests of starting the other modules: checks before a start, argument vectors and messages.
#include "main/taskwindow/module_launch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/shell/evaluation_module.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
using Argv = std::vector<std::string>;

// Sets up a temporary program folder and task folder, and records each argument vector the code
// under test hands to the host. The modules themselves do not exist until a test creates them.
class ModuleLaunchTest : public testsupport::HeadlessTest {
 protected:
  // The blank in "moje ulohy" proves that paths reach the programs as single arguments without
  // quotation marks.
  ModuleLaunchTest() {
    state.binFolder = (dir.path() / "bin").string();
    std::filesystem::create_directories(dir.path() / "bin");
    std::filesystem::create_directories(dir.path() / "moje ulohy");
    // The pattern matches every start. The vector is recorded before the answer, so a refused
    // start is listed too; the two editor names answer false, as if not installed.
    host.onProcess("*", [this](const Argv& argv) {
      started.push_back(argv);
      return argv[0] != "wordpad.exe" && argv[0] != "write";
    });
  }
  // The checks look at the presence of a file, so the content does not matter. The temporary
  // stream is closed at the end of the statement, and the file is complete when the call returns.
  void Touch(const std::string& path) { std::ofstream(path) << "x"; }
  std::string Module(const char* name) { return (dir.path() / "bin" / name).string(); }

  // Must stay the first member: the initialisers of state, base and stem below read its path.
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  // The base keeps the final dot and the stem does not, matching what the functions under test
  // expect.
  std::string base = (dir.path() / "moje ulohy" / "Dum.").string();
  std::string stem = (dir.path() / "moje ulohy" / "Dum").string();
  std::vector<Argv> started;
};

// Each step removes one obstacle and meets the next, which proves the order of the checks.
TEST_F(ModuleLaunchTest, GraphicsChecksModuleThenMarkerThenResults) {
  host.expectMsgBox(Title("Upozornění"), Contains("není grafický modul"), MsgResult::OK);
  StartGraphicsModule(host, state, base, 'm');
  Touch(Module("Kalorin2023GR"));
  // The marker is written in lower case here and in upper case in the evaluation test; both must
  // be found.
  Touch(base + "err");
  host.expectMsgBox(Title("Upozornění"), Contains("Grafický výstup nelze otevřít."), MsgResult::OK);
  StartGraphicsModule(host, state, base, 'm');
  std::filesystem::remove(base + "err");
  host.expectMsgBox(Title("Upozornění"), Contains("Výst.data neexistují."), MsgResult::OK);
  StartGraphicsModule(host, state, base, 'm');
  // None of the three refusals may have reached the host.
  EXPECT_TRUE(started.empty());
  Touch(base + "EXM");
  StartGraphicsModule(host, state, base, 'k');
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (Argv{Module("Kalorin2023GR"), base + "EXM", "/k"}));
}

// Walks through the settings one after another; each step builds on the options left by the one
// before.
TEST_F(ModuleLaunchTest, ProtocolFollowsShowInsiderPrintAndEditor) {
  state.options.ShowSetting = false;
  ShowCalculationProtocol(host, state, stem, false);
  EXPECT_TRUE(started.empty());

  // ShowSetting is still off, so reaching the viewer check at all is the work of `force`.
  host.expectMsgBox(Contains("není prohlížecí modul"), MsgResult::OK);  // WordPad is never tried
  ShowCalculationProtocol(host, state, stem, true);
  EXPECT_TRUE(started.empty());

  Touch(Module("Kalorin2023ED"));
  state.options.PrintSetting = false;
  ShowCalculationProtocol(host, state, stem, true);
  EXPECT_EQ(started.back(), (Argv{Module("Kalorin2023ED"), stem + ".OUT", "/n"}));

  state.options.InsiderSetting = false;
  ShowProtocolFile(host, state, base + "REF", true);  // the desktop opener, never a Windows editor
  EXPECT_EQ(started.back(), (Argv{base + "REF"}));
  // Opening through the desktop and starting a program are recorded as different kinds, which the
  // argument vector alone would not show.
  EXPECT_EQ(host.processes().back().kind, vbf::ProcessCall::Kind::ShellOpen);

  // Differs from "WRITE" in case, so it is started as a program, and the fixture's handler refuses
  // it.
  state.options.ViewerChoice = "write";  // an outside editor path in lower case
  host.expectMsgBox(Title("Upozornění"), Contains("Zvolený externí editor"), MsgResult::OK);
  ShowProtocolFile(host, state, base + "REF", true);
  // Two boxes were shown, for the missing viewer and for the missing editor, with one beep each.
  EXPECT_EQ(host.beeps(), 2);
}

// Goes from no protocol to one protocol to an error marker; the marker wins although a protocol
// exists.
TEST_F(ModuleLaunchTest, TaskProtocolsNeedNoMarkerAndAnyProtocol) {
  Touch(Module("Kalorin2023ED"));
  host.expectMsgBox(Contains("Protokol o výpočtu pro danou úlohu neexistuje!"), MsgResult::OK);
  EXPECT_TRUE(OpenTaskProtocols(host, state, base));
  // A single protocol with a lower-case extension satisfies the search, yet the viewer gets stem +
  // ".OUT".
  Touch(stem + "_REFERENCE.out");
  EXPECT_TRUE(OpenTaskProtocols(host, state, base));
  EXPECT_EQ(started.back(), (Argv{Module("Kalorin2023ED"), stem + ".OUT", "/y"}));
  Touch(base + "err");
  host.expectMsgBox(Contains("Protokol o výpočtu nelze zobrazit."), MsgResult::OK);
  EXPECT_FALSE(OpenTaskProtocols(host, state, base));
}

// The results file is present, so the refusal can come from the marker alone.
TEST_F(ModuleLaunchTest, EvaluationRefusesTheResultsOfAFailedRun) {
  Touch(base + "EXM");
  Touch(base + "ERR");
  host.expectMsgBox(Title("Upozornění"), Contains("Výpočet této úlohy nebyl úspěšně dokončen.\r\nVyhodnocení nelze provést."),
                    MsgResult::OK);
  shell::StartEvaluationModule(host, state, base);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(host.beeps(), 1);
}

// The first call finds no results and starts nothing, which is why two vectors are expected after
// three calls.
TEST_F(ModuleLaunchTest, EvaluationGetsTheBaseAndRequirementsTableNothing) {
  host.expectMsgBox(Contains("Nejsou k dispozici potřebné údaje!"), MsgResult::OK);
  shell::StartEvaluationModule(host, state, base);
  Touch(base + "EXM");
  shell::StartEvaluationModule(host, state, base);
  StartRequirementsTable(host, state);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], (Argv{Module("Kalorin2023CP"), base}));
  EXPECT_EQ(started[1], (Argv{Module("Kalorin2023RQ")}));
}

}  // namespace
}  // namespace taskwindow
