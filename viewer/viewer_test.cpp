// Tests of the protocol viewer headless: the command line and the protocol files, loading and its
// fatal errors, saving, closing, the clipboard, printing with and without margins, the printer
// setup and the evaluation start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "platform/rtf/rtf_reader.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;
using vbf::MsgResult;
using vbf::Text;
using vbf::Title;

constexpr const char* kProtocol =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
    "\\pard\\b\\fs28 Protokol\\b0\\fs20\\par Klimatick\\'e1 data:\\tab Praha\\par}";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ViewerTest : public testsupport::HeadlessTest {
 protected:
  fs::path File(const std::string& name, std::string_view content = kProtocol) {
    const fs::path path = dir.path() / "ulohy" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string Main() { return (dir.path() / "ulohy" / "dum.out").string(); }
  frmVystup& Open(std::vector<std::string> args) {
    window = std::make_unique<frmVystup>(rt, ViewerContext{store, (dir.path() / "bin").string(), std::move(args)});
    window->start();
    return *window;
  }
  frmVystup& OpenMain(const char* print = "/y") { return Open({Main(), print}); }

  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
  std::unique_ptr<frmVystup> window;
};

TEST(ProtocolFiles, CommandLinePathsAndTaskBase) {
  struct Line {
    std::vector<std::string> args;
    std::optional<CommandLine> expected;
  };
  const Line lines[] = {
      {{}, std::nullopt},
      {{""}, std::nullopt},
      {{"/home/n/dum.out", "/n"}, CommandLine{"/home/n/dum.out", false}},
      {{"/home/n/dum.out", "/y"}, CommandLine{"/home/n/dum.out", true}},
      {{"/n/ulohy/dum.out"}, CommandLine{"/n/ulohy/dum.out", true}},  // "/n" inside the path allows printing
  };
  for (const Line& l : lines) {
    const auto got = ParseCommandLine(l.args);
    ASSERT_EQ(got.has_value(), l.expected.has_value());
    if (got) EXPECT_EQ(std::pair(got->protocol, got->printing), std::pair(l.expected->protocol, l.expected->printing));
  }
  EXPECT_EQ(TaskBase("/u/dum.out"), "/u/dum.");
  EXPECT_EQ(TaskBase("/u.v/dum"), "/u.v/dum.");
  EXPECT_EQ(CaptionFileName("/u/dum_Okna.out"), "DUM_OKNA.OUT");
}

TEST_F(ViewerTest, SiblingsAreFoundWithoutRegardToCase) {
  File("dum.out");
  const fs::path reference = File("DUM_reference.OUT");
  const auto paths = ProtocolPaths(Main());
  EXPECT_EQ(paths[0], Main());
  EXPECT_EQ(paths[1], reference.string());
  EXPECT_EQ(paths[9], (dir.path() / "ulohy" / "dum_PlaceneEnergie.out").string());
}

// A later start on the same protocol: after a new calculation the tabs show the new protocols and
// unsaved changes are dropped only when the user agrees; without one the window keeps its edits.
TEST_F(ViewerTest, ShownAgainItReadsTheNewProtocols) {
  File("dum.out");
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  const std::string again =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\pard Nov\\'fd v\\'fdpo\\'e8et\\par}";
  File("dum.out", again);
  fs::remove(dir.path() / "ulohy" / "dum_REFERENCE.out");
  File("dum_Okna.out");
  w.ShowProtocolsAgain();
  EXPECT_NE(w.Text[1].text().find("Nový výpočet"), std::string::npos);
  EXPECT_FALSE(w.SSTab1.tabVisible(1));
  EXPECT_TRUE(w.SSTab1.tabVisible(3));
  EXPECT_FALSE(w.modified(0));

  w.Text[1].setText("moje úprava");
  ASSERT_TRUE(w.modified(0));
  // Asked for once more without a new calculation: nothing to read, the edit stays, no question.
  w.ShowProtocolsAgain();
  EXPECT_EQ(w.Text[1].text(), "moje úprava");
  EXPECT_TRUE(w.modified(0));

  File("dum.out", std::string(again) + " ");
  host.expectMsgBox(vbf::Contains("Neuložené úpravy"), MsgResult::No);
  w.ShowProtocolsAgain();
  EXPECT_EQ(w.Text[1].text(), "moje úprava");
  EXPECT_TRUE(w.modified(0));
  host.expectMsgBox(vbf::Contains("Neuložené úpravy"), MsgResult::Yes);
  w.ShowProtocolsAgain();
  EXPECT_NE(w.Text[1].text().find("Nový výpočet"), std::string::npos);
  EXPECT_FALSE(w.modified(0));
}

// A tab saved over its own file is no new calculation: a later start on the task asks nothing and the
// other tab's edit stays.
TEST_F(ViewerTest, ShownAgainAfterItsOwnSaveItKeepsTheEdits) {
  File("dum.out");
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  w.Text[2].setText("úprava referenční budovy");
  ASSERT_TRUE(w.modified(1));
  vbf::ui::menu(w.mnuFSave);  // the main protocol, shown, written again
  w.ShowProtocolsAgain();
  EXPECT_EQ(w.Text[2].text(), "úprava referenční budovy");
  EXPECT_TRUE(w.modified(1));
}

// The main protocol saved under another name, then the task computed again: the tabs read the task's
// new protocols, not the copy the user saved.
TEST_F(ViewerTest, ShownAgainAfterSaveAsItReadsTheTasksProtocols) {
  File("dum.out");
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  const std::string copy = (dir.path() / "kopie.rtf").string();
  host.expectFileDialog(copy);
  vbf::ui::menu(w.mnuFSaveAs);
  ASSERT_EQ(w.tabPath(0), copy);
  File("dum.out", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Znovu\\par}");
  w.ShowProtocolsAgain();
  EXPECT_NE(w.Text[1].text().find("Znovu"), std::string::npos);
  EXPECT_TRUE(w.SSTab1.tabVisible(1));  // the task's sibling protocols, found beside its own name
  EXPECT_EQ(w.tabPath(0), Main());
}

TEST_F(ViewerTest, LoadsTheFoundProtocolsAndHidesMissingAndEmptyOnes) {
  File("dum.out");
  File("dum_REFERENCE.out");
  File("dum_PlaceneEnergie.out");
  File("dum_Okna.out", "");
  std::vector<std::string>& fonts = host.screenInfo().fonts;  // the viewer offers the first 26
  fonts.clear();
  for (int k = 1; k <= 30; ++k) fonts.push_back("Font " + std::to_string(k));
  frmVystup& w = OpenMain();
  EXPECT_EQ(w.cmbFontName.listCount(), 27);
  EXPECT_EQ(w.caption(), "Kalorin 2023 OXA - výsledky : DUM.OUT");
  for (int tab = 0; tab < kTabCount; ++tab)
    EXPECT_EQ(w.SSTab1.tabVisible(tab), tab == 0 || tab == 1 || tab == 9) << tab;
  EXPECT_EQ(w.SSTab1.tabCaption(1), "Referenční budova");
  EXPECT_EQ(w.SSTab1.tabCaption(9), "Energie z energ. soustav");
  EXPECT_NE(w.Text[1].text().find("Klimatická data:"), std::string::npos);
  for (int tab = 0; tab < kTabCount; ++tab) EXPECT_FALSE(w.modified(tab));
  EXPECT_EQ(w.Status.panel("CHANGE").text, "");
  EXPECT_EQ(w.Status.panel("SIZE").text, std::to_string(w.Text[1].text().size() - 1) + " znaků");  // one "á"
  EXPECT_TRUE(w.windowActive());
  EXPECT_EQ(w.cmbFontName.list(0), "Arial");
  EXPECT_EQ(w.cmbFontSize.text(), "6");
  // The first start has no stored geometry: the window keeps its smallest size.
  EXPECT_EQ(w.width(), 12000);
  EXPECT_EQ(w.height(), 8000);
}

TEST_F(ViewerTest, FatalLoadErrorsEndTheProgramWithTheirMessage) {
  struct Case {
    const char* name;
    std::string main, reference;
    bool arguments;
    const char* message;
  };
  const Case cases[] = {
      {"no command line", kProtocol, "", false, "Chyba při zpracování úlohy!"},
      {"empty main protocol", "", "", true,
       "Protokol o výpočtu je prázdný. Opravte případné chyby v zadání a proveďte znovu výpočet."},
      {"main protocol that is no RTF", "nic", "", true, "Protokol o výpočtu nelze otevřít!"},
      {"sibling that is no RTF", kProtocol, "nic", true, "Protokol o výpočtu referenční budovy nelze otevřít!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    File("dum.out", c.main);
    if (!c.reference.empty()) File("dum_REFERENCE.out", c.reference);
    else fs::remove(dir.path() / "ulohy" / "dum_REFERENCE.out");
    host.expectMsgBox(Title("Upozornění"), Text(c.message), MsgResult::OK);
    const int beeps = host.beeps();
    EXPECT_THROW(Open(c.arguments ? std::vector<std::string>{Main(), "/y"} : std::vector<std::string>{}),
                 vbf::ProgramEnded);
    EXPECT_EQ(host.beeps(), beeps + 1);
  }
}

TEST_F(ViewerTest, MissingMainProtocolHidesItsTabAndShowsTheFirstFound) {
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  EXPECT_FALSE(w.SSTab1.tabVisible(0));
  EXPECT_TRUE(w.SSTab1.tabVisible(1));
  // The first protocol found is the one shown, with its own name and length; activation keeps it.
  EXPECT_EQ(w.SSTab1.tab(), 1);
  EXPECT_EQ(w.caption(), "Kalorin 2023 OXA - výsledky : DUM_REFERENCE.OUT");
  EXPECT_EQ(w.Status.panel("SIZE").text, std::to_string(w.Text[2].text().size() - 1) + " znaků");
  w.Activate();  // back from the page setup
  EXPECT_EQ(w.SSTab1.tab(), 1);
  EXPECT_EQ(w.activeControl(), &w.Text[2]);
  // The task computed again: its main protocol now exists and its tab comes back.
  File("dum.out");
  w.ShowProtocolsAgain();
  EXPECT_TRUE(w.SSTab1.tabVisible(0));
  EXPECT_NE(w.Text[1].text().find("Protokol"), std::string::npos);
}

TEST_F(ViewerTest, SaveRewritesTheFoundFileAndReloadGivesTheSameDocument) {
  File("dum.out");
  const fs::path reference = File("Dum_Reference.OUT");
  frmVystup& w = OpenMain();
  vbf::ui::chooseTab(w.SSTab1, 1);
  w.Text[2].setSelStart(0);
  vbf::ui::type(w.Text[2], "Nový ");
  EXPECT_TRUE(w.modified(1));
  EXPECT_EQ(w.Status.panel("CHANGE").text, "Změněno");
  vbf::ui::menu(w.mnuFSave);
  EXPECT_FALSE(w.modified(1));
  EXPECT_EQ(w.Status.panel("CHANGE").text, "");
  EXPECT_FALSE(fs::exists(dir.path() / "ulohy" / "dum_REFERENCE.out"));  // no second file
  const std::string saved = ReadFile(reference);
  EXPECT_EQ(saved, w.Text[2].textRTF() + "\r\n");
  EXPECT_EQ(platform::rtf::read_rtf(saved).document, std::optional(w.Text[2].document()));
}

TEST_F(ViewerTest, SaveAsAsksInTheProtocolFolderAndLaterSavesGoToTheNewFile) {
  File("dum.out");
  frmVystup& w = OpenMain();
  vbf::ui::type(w.Text[1], "x");
  const std::string target = (dir.path() / "okna.rtf").string();
  host.expectFileDialog(target);
  vbf::ui::menu(w.mnuFSaveAs);
  ASSERT_FALSE(host.fileDialogs().empty());
  const vbf::FileDialogSpec& spec = host.fileDialogs().back();
  EXPECT_EQ(spec.kind, vbf::FileDialogKind::Save);
  EXPECT_EQ(spec.fileName, "dum.out");
  EXPECT_EQ(fs::path(spec.initDir), fs::path(Main()).parent_path());
  EXPECT_EQ(spec.filterIndex, 2);  // protocols
  EXPECT_EQ(spec.title, "Uložení výstupu pod jménem:");
  EXPECT_NE(spec.flags & 2, 0);  // asks before replacing an existing file
  EXPECT_FALSE(w.modified(0));
  EXPECT_EQ(ReadFile(target), w.Text[1].textRTF() + "\r\n");
  EXPECT_EQ(ReadFile(Main()), kProtocol);  // the old file stays as it was
  EXPECT_EQ(w.caption(), "Kalorin 2023 OXA - výsledky : OKNA.RTF");
  // The next Save writes the new file again, without a question.
  vbf::ui::type(w.Text[1], "y");
  const std::size_t dialogs = host.fileDialogs().size();
  vbf::ui::menu(w.mnuFSave);
  EXPECT_EQ(host.fileDialogs().size(), dialogs);
  EXPECT_EQ(ReadFile(target), w.Text[1].textRTF() + "\r\n");
  EXPECT_EQ(ReadFile(Main()), kProtocol);
  // A cancelled Save As changes nothing.
  vbf::ui::type(w.Text[1], "z");
  host.expectFileDialog(std::nullopt);
  vbf::ui::menu(w.mnuFSaveAs);
  EXPECT_TRUE(w.modified(0));
  EXPECT_EQ(w.tabPath(0), target);
}

TEST_F(ViewerTest, FailedSaveReportsTheFileErrorAndKeepsTheChange) {
  File("dum.out");
  frmVystup& w = OpenMain();
  vbf::ui::type(w.Text[1], "x");
  const std::string target = (dir.path() / "chybi" / "dum.rtf").string();
  host.expectFileDialog(target);
  host.expectMsgBox(Title("Upozornění"), Text("Cesta k souboru neexistuje."), MsgResult::OK);
  vbf::ui::menu(w.mnuFSaveAs);
  EXPECT_TRUE(w.modified(0));
  EXPECT_EQ(w.tabPath(0), target);  // Save As takes the new name all the same
  EXPECT_EQ(w.caption(), "Kalorin 2023 OXA - výsledky : DUM.RTF");
  EXPECT_EQ(ReadFile(Main()), kProtocol);  // the old protocol is whole
}

// The stored place and size against a screen of 28800 x 16200 twips: the width is cut only above the
// screen width, the height already at the screen height; a place off the screen comes back.
TEST_F(ViewerTest, StoredGeometryIsKeptOrBroughtBackOnTheScreen) {
  struct Case {
    const char *width, *height, *left, *top;
    double w, h, l, t;
  };
  const Case cases[] = {
      {"28800", "16200", "100", "200", 28800, 14580, 100, 200},
      {"30000", "9000", "-5", "20000", 25920, 9000, 0, 8100},
      {"-1", "-1", "30000", "-1", 14400, 8100, 14400, 0},
      {"13000", "9000", nullptr, nullptr, 13000, 9000, (28800 - 13000) / 2, (16200 - 9000) / 2},
  };
  File("dum.out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    (void)store.save("Kalorin2023OXA", "ListerWindow Size", "State", "0");
    (void)store.save("Kalorin2023OXA", "ListerWindow Size", "Width", c.width);
    (void)store.save("Kalorin2023OXA", "ListerWindow Size", "Height", c.height);
    (void)store.delete_section("Kalorin2023OXA", "ListerWindow Position");
    if (c.left) (void)store.save("Kalorin2023OXA", "ListerWindow Position", "Left", c.left);
    if (c.top) (void)store.save("Kalorin2023OXA", "ListerWindow Position", "Top", c.top);
    frmVystup& w = OpenMain();
    EXPECT_EQ(w.windowState(), 0);
    EXPECT_EQ(w.width(), c.w);
    EXPECT_EQ(w.height(), c.h);
    EXPECT_EQ(w.left(), c.l);
    EXPECT_EQ(w.top(), c.t);
  }
  (void)store.save("Kalorin2023OXA", "ListerWindow Size", "State", "2");
  EXPECT_EQ(OpenMain().windowState(), 2);
}

TEST_F(ViewerTest, ClosingAsksEveryChangedTabAndAnyCancelKeepsTheWindow) {
  File("dum.out");
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  vbf::ui::type(w.Text[1], "a");
  vbf::ui::chooseTab(w.SSTab1, 1);
  vbf::ui::type(w.Text[2], "b");
  host.expectMsgBox(Title("Dotaz:"), Text("Soubor " + Main() + " byl změněn.\r\nChcete uložit změny?"),
                    MsgResult::Cancel);
  host.expectMsgBox(Title("Dotaz:"), MsgResult::No);
  EXPECT_FALSE(w.unload());
  EXPECT_TRUE(w.modified(0));
  EXPECT_TRUE(w.modified(1));
  // Yes saves, No leaves; then the window goes and stores its place.
  host.expectMsgBox(Title("Dotaz:"), MsgResult::Yes);
  host.expectMsgBox(Title("Dotaz:"), MsgResult::No);
  EXPECT_TRUE(w.unload());
  EXPECT_NE(ReadFile(Main()), kProtocol);
  EXPECT_EQ(store.get("Kalorin2023OXA", "ListerWindow Size", "Width"), "12000");
}

TEST_F(ViewerTest, AFailedSaveWhileClosingKeepsTheWindowAndTheEdit) {
  File("dum.out");
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  vbf::ui::type(w.Text[1], "a");
  vbf::ui::chooseTab(w.SSTab1, 1);
  vbf::ui::type(w.Text[2], "b");
  fs::remove_all(dir.path() / "ulohy");  // the task's folder went away: nothing can be written there
  host.expectMsgBox(Title("Dotaz:"), MsgResult::Yes);
  host.expectMsgBox(Title("Upozornění"), Text("Cesta k souboru neexistuje."), MsgResult::OK);
  host.expectMsgBox(Title("Dotaz:"), MsgResult::No);  // the other changed tab is still asked
  EXPECT_FALSE(w.unload());
  EXPECT_TRUE(w.loaded());
  EXPECT_TRUE(w.modified(0));
  EXPECT_NE(w.Text[1].text().find('a'), std::string::npos);
}

TEST_F(ViewerTest, ClipboardMovesRichTextOnly) {
  File("dum.out");
  frmVystup& w = OpenMain();
  w.Text[1].setSelStart(0);
  w.Text[1].setSelLength(8);
  host.clipboard().setText("stary text");
  vbf::ui::menu(w.mnuECopy);
  EXPECT_EQ(host.clipboard().text(), "");
  ASSERT_TRUE(host.clipboard().rtf());
  EXPECT_NE(host.clipboard().rtf()->find("Protokol"), std::string::npos);
  EXPECT_FALSE(w.modified(0));

  // Only plain text on the clipboard: a paste removes the selection and inserts nothing.
  host.clipboard().clear();
  host.clipboard().setText("prostý text");
  vbf::ui::menu(w.mnuEPaste);
  EXPECT_EQ(w.Text[1].text().find("Protokol"), std::string::npos);
  EXPECT_EQ(w.Text[1].text().find("prostý"), std::string::npos);
  EXPECT_TRUE(w.modified(0));
}

// With nothing selected, a paste that has nothing to insert (only plain text on the clipboard, or the
// empty document a copy of an empty selection leaves) changes nothing and marks no tab.
TEST_F(ViewerTest, APasteOfNothingOverNothingLeavesTheTabUnmodified) {
  File("dum.out");
  frmVystup& w = OpenMain();
  const std::string before = w.Text[1].text();
  w.Text[1].setSelStart(3);
  w.Text[1].setSelLength(0);
  vbf::ui::menu(w.mnuECopy);
  ASSERT_TRUE(host.clipboard().rtf());
  EXPECT_EQ(host.clipboard().text(), "");
  for (bool plainOnly : {false, true}) {
    if (plainOnly) {
      host.clipboard().clear();
      host.clipboard().setText("prostý text");
    }
    vbf::ui::menu(w.mnuEPaste);
    EXPECT_EQ(w.Text[1].text(), before) << plainOnly;
    EXPECT_FALSE(w.modified(0)) << plainOnly;
  }
}

// A cut on the second tab puts its selection on the clipboard as rich text alone, removes it and marks
// that tab only; the paste brings it back with its formatting.
TEST_F(ViewerTest, CutOnTheSecondTabMarksThatTabOnly) {
  File("dum.out");
  File("dum_REFERENCE.out");
  frmVystup& w = OpenMain();
  vbf::ui::chooseTab(w.SSTab1, 1);
  vbf::RichTextBox& box = w.Text[2];
  box.setSelStart(0);
  box.setSelLength(8);
  host.clipboard().setText("stary text");
  vbf::ui::toolButton(w.Toolbar1, "CUT");
  EXPECT_EQ(host.clipboard().text(), "");
  ASSERT_TRUE(host.clipboard().rtf());
  EXPECT_NE(host.clipboard().rtf()->find("Protokol"), std::string::npos);
  EXPECT_EQ(box.text().find("Protokol"), std::string::npos);
  EXPECT_FALSE(w.modified(0));
  EXPECT_TRUE(w.modified(1));
  box.setSelStart(0);
  box.setSelLength(0);
  vbf::ui::menu(w.mnuEPaste);
  EXPECT_EQ(box.text().find("Protokol"), 0u);
  box.setSelStart(0);
  box.setSelLength(8);
  EXPECT_EQ(box.selBold(), std::optional<bool>(true));
}

TEST_F(ViewerTest, PrintingWithMarginsAndInTheStandardMode) {
  File("dum.out");
  frmVystup& w = OpenMain();
  vbf::Printer& printer = host.printer();
  struct Case {
    const char* name;
    bool margins;
    std::size_t jobs;
    int copies;
  };
  const Case cases[] = {{"margins: a job per copy", true, 3, 1}, {"standard: one job, three copies", false, 1, 3}};
  std::size_t before = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.margins) {
      host.onModal("frmPageSetup", [](vbf::Form& d) {
        vbf::ui::click(d.ctl<vbf::OptionButton>("optTisk", 0));
        vbf::ui::click(d.ctl<vbf::CommandButton>("cmdOK"));
      });
      vbf::ui::menu(w.mnuPageSetup);
    }
    host.expectPrintDialog(vbf::PrintSpec{"Tiskarna", 3});
    vbf::ui::menu(w.mnuFPrint);
    ASSERT_EQ(printer.documents().size(), before + c.jobs);
    for (std::size_t j = before; j < printer.documents().size(); ++j) {
      EXPECT_EQ(printer.documents()[j].copies, c.copies);
      EXPECT_EQ(printer.documents()[j].printerName, "Tiskarna");
    }
    before = printer.documents().size();
    EXPECT_EQ(w.Status.panel("PRINT").text, "");
  }
  // The margins of the page setup reach the page: a twentieth of the paper from its left edge.
  const vbf::PrintItem& first = printer.documents()[0].pages[0].items[0];
  EXPECT_EQ(first.rect.left, 595);
  host.expectPrintDialog(std::nullopt);  // Cancel prints nothing
  vbf::ui::menu(w.mnuFPrint);
  EXPECT_EQ(printer.documents().size(), before);
  EXPECT_EQ(host.printDialogTitles(), (std::vector<std::string>{"Tisk", "Tisk", "Tisk"}));
  // Printing into a file is proposed beside the protocol, under its name.
  const std::filesystem::path protocol(w.tabPath(0));
  for (const std::string& file : host.printDialogFiles())
    EXPECT_EQ(file, (protocol.parent_path() / protocol.stem()).string() + ".pdf");
}

TEST_F(ViewerTest, PrintForbiddenLeavesThePageSetup) {
  File("dum.out");
  frmVystup& w = OpenMain("/n");
  EXPECT_FALSE(w.mnuFPrint.enabled());
  EXPECT_FALSE(w.mnuFPrintSetup.enabled());
  EXPECT_FALSE(w.Toolbar1.button("PRINT").enabled);
  EXPECT_TRUE(w.mnuPageSetup.enabled());
  vbf::ui::keyToActiveControl(w, vbf::key::Escape);  // Esc closes the window
  EXPECT_FALSE(w.loaded());
}

TEST_F(ViewerTest, TurningThePrinterResetsTheAreaInMemoryOnly) {
  File("dum.out");
  frmVystup& w = OpenMain();
  vbf::PrintSpec landscape{"Tiskarna", 1};
  landscape.orientation = vbf::Orientation::Landscape;
  host.expectPrintDialog(landscape);
  vbf::ui::menu(w.mnuFPrintSetup);
  EXPECT_EQ(host.printDialogTitles(), std::vector<std::string>{"Nastavení tiskárny"});
  EXPECT_EQ(w.printSettings().orient, vbf::Orientation::Landscape);
  EXPECT_FLOAT_EQ(w.printSettings().area.width, 15154.2f);
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "PrintTWidth", "-"), "-");
}

// Protocols under the failed-run marker may be a mix of two runs: neither shown nor evaluated.
TEST_F(ViewerTest, FailedRunShowsNoProtocolAndStartsNoEvaluation) {
  File("dum.out");
  File("dum.EXM", "<x/>");
  fs::create_directories(dir.path() / "bin");
  std::ofstream(dir.path() / "bin" / "Kalorin2023CP") << "x";
  File("dum.err", "");
  host.expectMsgBox(Title("Upozornění"), Text("Výpočet této úlohy nebyl úspěšně dokončen.\r\nProtokol o výpočtu nelze zobrazit."),
                    MsgResult::OK);
  EXPECT_THROW(OpenMain(), vbf::ProgramEnded);
  fs::remove(dir.path() / "ulohy" / "dum.err");
  frmVystup& w = OpenMain();
  File("DUM.ERR", "");  // a run that failed while the protocol was open
  host.expectMsgBox(Title("Upozornění"), Text("Výpočet této úlohy nebyl úspěšně dokončen.\r\nVyhodnocení nelze provést."),
                    MsgResult::OK);
  vbf::ui::menu(w.mnuVyhodnoceni);
  EXPECT_TRUE(host.processes().empty());
}

TEST_F(ViewerTest, EvaluationStartsOnTheTaskBaseOrWarns) {
  File("dum.out");
  fs::create_directories(dir.path() / "bin");
  std::ofstream(dir.path() / "bin" / "Kalorin2023CP") << "x";
  frmVystup& w = OpenMain();
  EXPECT_TRUE(w.mnuVyhodnoceni.enabled());
  host.expectMsgBox(Title("Upozornění"), Text("Nejsou k dispozici potřebné údaje!\r\nProveďte znovu výpočet této úlohy."),
                    MsgResult::OK);
  vbf::ui::toolButton(w.Toolbar1, "CSN");
  File("dum.EXM", "<x/>");
  bool starts = true;
  host.onProcess("*", [&starts](const std::vector<std::string>&) { return starts; });
  vbf::ui::menu(w.mnuVyhodnoceni);
  ASSERT_EQ(host.processes().size(), 1u);
  EXPECT_EQ(host.processes()[0].argv,
            (std::vector<std::string>{(dir.path() / "bin" / "Kalorin2023CP").string(),
                                      (dir.path() / "ulohy" / "dum.").string()}));
  // The module removed after the viewer's start: the system refuses it and the user is told.
  starts = false;
  host.expectMsgBox(Title("Upozornění"), Text("Modul vyhodnocení výsledků se nepodařilo spustit."), MsgResult::OK);
  vbf::ui::toolButton(w.Toolbar1, "CSN");
  // Saved under another name, the main protocol names another task: its results are looked for there.
  host.expectFileDialog((dir.path() / "ulohy" / "novy dum.out").string());
  vbf::ui::menu(w.mnuFSaveAs);
  host.expectMsgBox(Title("Upozornění"), Text("Nejsou k dispozici potřebné údaje!\r\nProveďte znovu výpočet této úlohy."),
                    MsgResult::OK);
  vbf::ui::menu(w.mnuVyhodnoceni);
  File("novy dum.EXM", "<x/>");
  starts = true;
  vbf::ui::menu(w.mnuVyhodnoceni);
  ASSERT_EQ(host.processes().size(), 3u);
  EXPECT_EQ(host.processes()[2].argv[1], (dir.path() / "ulohy" / "novy dum.").string());  // blanks as they stand
}

TEST_F(ViewerTest, TheStripFollowsTheSelectionAndAppliesOnlyTheUsersChoices) {
  File("dum.out");
  frmVystup& w = OpenMain();
  vbf::RichTextBox& box = w.Text[1];
  box.setSelStart(0);
  box.setSelLength(14);  // "Protokol" bold and part of the plain line: mixed
  EXPECT_FALSE(w.Toolbar1.button("BOLD").value);
  EXPECT_TRUE(w.mnuFont.enabled());
  EXPECT_EQ(w.cmbFontName.text(), "Arial");
  vbf::ui::toolButton(w.Toolbar1, "BOLD");
  EXPECT_EQ(box.selBold(), std::optional(true));
  w.cmbFontSize.setText("12");  // typing alone applies nothing
  EXPECT_EQ(box.selFontSize(), std::nullopt);
  vbf::ui::choose(w.cmbFontSize, 9);
  EXPECT_EQ(box.selFontSize(), std::optional(14.0));
  box.setSelLength(0);
  EXPECT_FALSE(w.mnuFont.enabled());

  // The font dialog: Cancel changes nothing, OK sets every value on the whole selection.
  box.setSelLength(8);
  host.expectFontDialog(std::nullopt);
  vbf::ui::menu(w.mnuFont);
  EXPECT_EQ(box.selItalic(), std::optional(false));
  vbf::FontSpec chosen{"Courier New", 10, false, true, false, true, vbf::Color{0x0000FF}};
  host.expectFontDialog(chosen);
  vbf::ui::menu(w.mnuFont);
  EXPECT_EQ(box.selFontName(), std::optional<std::string>("Courier New"));
  EXPECT_EQ(box.selItalic(), std::optional(true));
  EXPECT_EQ(box.selStrikethru(), std::optional(true));
  EXPECT_EQ(box.selColor(), std::optional(vbf::Color{0x0000FF}));
  EXPECT_EQ(host.fontDialogTitles(), (std::vector<std::string>{"Výběr písma", "Výběr písma"}));

  // A selection with two colours and mixed italics: the dialog keeps those of its previous use and
  // offers the colour and the effects; OK gives the whole selection the dialog's values.
  box.setSelLength(14);
  ASSERT_EQ(box.selColor(), std::nullopt);
  host.expectFontDialog(std::nullopt);
  vbf::ui::menu(w.mnuFont);
  const auto& [preset, effects] = host.fontDialogPresets().back();
  EXPECT_TRUE(effects);
  EXPECT_EQ(preset.color, vbf::Color{0x0000FF});
  EXPECT_TRUE(preset.italic);
  chosen.color = vbf::Color{0x00FF00};
  host.expectFontDialog(chosen);
  vbf::ui::menu(w.mnuFont);
  EXPECT_EQ(box.selColor(), std::optional(vbf::Color{0x00FF00}));
  EXPECT_EQ(box.selItalic(), std::optional(true));
}

// The alignment buttons mirror the selection (mixed releases all three) and a click sets one alignment
// on every paragraph of the selection and releases the other buttons of the group.
TEST_F(ViewerTest, TheAlignmentButtonsFollowTheSelectionAndAlignEveryParagraph) {
  File("dum.out");
  frmVystup& w = OpenMain();
  vbf::RichTextBox& box = w.Text[1];
  auto pressed = [&w] {
    return std::vector<bool>{w.Toolbar1.button("LEFT").value, w.Toolbar1.button("CENTER").value,
                             w.Toolbar1.button("RIGHT").value};
  };
  EXPECT_EQ(pressed(), (std::vector<bool>{true, false, false}));
  box.setSelStart(0);
  box.setSelLength(3);
  box.setSelAlignment(vbf::RtfAlign::Right);
  box.setSelLength(0);
  box.setSelLength(14);  // the right-aligned title and the left-aligned line
  EXPECT_EQ(pressed(), (std::vector<bool>{false, false, false}));
  vbf::ui::toolButton(w.Toolbar1, "CENTER");
  EXPECT_EQ(box.selAlignment(), std::optional(vbf::RtfAlign::Center));
  EXPECT_EQ(pressed(), (std::vector<bool>{false, true, false}));
  box.setSelLength(2);
  EXPECT_EQ(pressed(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace viewer
