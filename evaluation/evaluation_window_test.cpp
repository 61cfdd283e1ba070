// Tests of the evaluation window headless: the refused starts and their messages, the wizard's way
// through its pages with the captions and buttons, the number fields, the clipboard, saving, printing
// in both modes and the page settings; and the requirements table's tabs and Esc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "evaluation/evaluation_window.h"
#include "evaluation/requirements_window.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace evaluation {
namespace {

namespace fs = std::filesystem;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Text;
using vbf::Title;

// Binary mode keeps the CR LF pairs as they are stored, which the check of the saved report's last
// three bytes depends on. A file that can't be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With its defaults the document can be evaluated; each argument changes one thing a start depends
// on. The numbers mix decimal commas and points. The tests below search for "0,38" and
// "<Requirement>0" to spoil them, so a change to either text here makes those replacements throw.
std::string Results(const std::string& calculationType = "VYHLASKA CZ", const std::string& version = "2023.0",
                    bool reference = true) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Building><DataVersion>" + version +
         "</DataVersion><Name>Rodinný dům</Name><CalculationType>" + calculationType +
         "</CalculationType><Requirement>0</Requirement><Volume>1234.56</Volume>"
         "<Temperatures><TiM_mean>20,0</TiM_mean></Temperatures><CSN_730540><UemN20>0,38</UemN20></CSN_730540>"
         "<evlBuilding><MeanTransmittance><Uem>0,2</Uem><A>394,8</A></MeanTransmittance></evlBuilding>" +
         (reference ? "<refBuilding><MeanTransmittance><Uem>0,27</Uem></MeanTransmittance></refBuilding>" : "") +
         "<Assessment><MeanTransmittance><Uem_evlBuilding>0,21</Uem_evlBuilding><Uem_refBuilding_ABC>0,27"
         "</Uem_refBuilding_ABC><Uem_Classif>B</Uem_Classif></MeanTransmittance></Assessment></Building>";
}

class EvaluationWindowTest : public testsupport::HeadlessTest {
 protected:
  // The expected texts, such as "1234,6", have the decimal comma. The variable belongs to the
  // whole process, so TearDown removes it again.
  void SetUp() override { setenv("LC_ALL", "cs_CZ.UTF-8", 1); }
  void TearDown() override {
    unsetenv("LC_ALL");
    testsupport::HeadlessTest::TearDown();
  }
  // The base ends in the dot, so an extension is simply appended: "dum." and "kux" give the path
  // shown on page 1.
  std::string Base() const { return (dir.path() / "ulohy" / "dum.").string(); }
  // The stream is a temporary, closed at the end of its statement, so the bytes are on disk before
  // a window reads them. A second call with the same name overwrites the file.
  void WriteResults(const std::string& xml, const std::string& name = "dum.exm") {
    fs::create_directories(dir.path() / "ulohy");
    std::ofstream(dir.path() / "ulohy" / name, std::ios::binary) << xml;
  }
  // The assertion leaves only this helper when it fails, not the test that called it.
  void Direct(const char* value) { ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "ShowDirectiveEval", value)); }
  // The new window is built first and then replaces the previous one, which is destroyed: a
  // reference from an earlier call must not be used after the next. If start() throws, the window
  // stays in the member until it is replaced or the test ends.
  frmCSN& Open(const std::string& base) {
    window = std::make_unique<frmCSN>(rt, EvaluationContext{store, base});
    window->start();
    return *window;
  }
  // The results and the setting must be stored before the window starts, as the start picks the
  // first page from them.
  frmCSN& OpenOnPage1() {
    WriteResults(Results());
    Direct("0");
    return Open(Base());
  }

  // The order of the members matters: the store is built from the folder's path, and the window,
  // declared last, is destroyed before both.
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
  std::unique_ptr<frmCSN> window;
};

// Each case names the command line's base, prepares the folder and gives the one message expected,
// with or without a beep.
TEST_F(EvaluationWindowTest, RefusedStartsEndTheProgramAfterTheirMessage) {
  struct Case {
    const char* name;
    std::string base;
    std::function<void()> prepare;
    std::string message;
    bool beep;
  };
  // Shared by three cases: a missing results file, a directory bearing its name and a file that
  // doesn't parse are all reported alike.
  const std::string m2 = "Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy.";
  const Case cases[] = {
      {"empty command line", "", [] {}, "Nejsou k dispozici potřebné údaje!", true},
      {"no results", Base(), [] {}, m2, false},
      {"a directory", Base(), [this] { fs::create_directories(dir.path() / "ulohy" / "dum.EXM"); }, m2, false},
      {"no XML", Base(), [this] { WriteResults("<Building><Name>"); }, m2, false},
      {"another version", Base(), [this] { WriteResults(Results("VYHLASKA CZ", "2022.0")); },
       "Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet.", true},
      {"no Uem,N,20", Base(),
       [this] {
         // The element stays in place with a readable number, 0.05, and the start still refuses it
         // as not calculated.
         std::string xml = Results();
         xml.replace(xml.find("0,38"), 4, "0.05");
         WriteResults(xml);
       },
       "Budovu nelze vyhodnotit z hlediska požadavků ČSN 730540-2 na průměrný součinitel prostupu tepla Uem, protože "
       "nebyla vypočtena výchozí požadovaná hodnota Uem,N,20.\r\n\r\nPříčinou chyby může je pravděpodobně chybějící "
       "zadání požadovaných součinitelů prostupu tepla UN20 pro jednotlivé konstrukce.\r\nV prvním případě stačí "
       "doplnit hodnoty UN20 a opakovat výpočet. V druhém případě bohužel vyhodnocení podle ČSN 730540-2 provést nelze.",
       true},
      {"a requirement beyond 16 bits", Base(),
       [this] {
         // 14 is the length of "<Requirement>0", so only the digit changes in effect; 40000 lies
         // above 32767, the largest signed 16-bit value.
         std::string xml = Results();
         xml.replace(xml.find("<Requirement>0"), 14, "<Requirement>40000");
         WriteResults(xml);
       },
       "Data v souboru *.EXM mají starý formát nebo jsou poškozena.\r\nProveďte prosím výpočet znovu.", true},
      // Results under the failed-run marker may be a mix of two runs, whatever they hold.
      {"a failed run", Base(),
       [this] {
         // The results are complete and the marker is an empty file, so its presence alone must
         // cause the refusal.
         WriteResults(Results());
         WriteResults("", "dum.ERR");
       },
       "Výpočet této úlohy nebyl úspěšně dokončen.\r\nVyhodnocení nelze provést.", true},
      {"no reference building", Base(), [this] { WriteResults(Results("VYHLASKA CZ", "2023.0", false)); },
       "Vyhodnocení nelze provést, protože nejsou k dispozici údaje pro referenční budovu.\r\nProveďte prosím "
       "znovu výpočet této úlohy, a to včetně referenční budovy.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one folder. Without this, the marker or the directory made for one case
    // would still be there for the next.
    fs::remove_all(dir.path() / "ulohy");
    c.prepare();
    // The message appears while start() runs, so the answer to it has to be queued before the
    // window opens.
    host.expectMsgBox(Title("Upozornění"), Text(c.message), MsgResult::OK);
    // The host counts beeps over the whole test, so each case compares the difference: exactly one
    // more, or none.
    const int beeps = host.beeps();
    EXPECT_THROW(Open(c.base), vbf::ProgramEnded);
    EXPECT_EQ(host.beeps(), beeps + (c.beep ? 1 : 0));
  }
}

TEST_F(EvaluationWindowTest, OpensOnTheDecreeReportAndGoesBack) {
  WriteResults(Results(), "dum.EXM");  // found whatever the letter case
  // The empty entry stores nothing and must come first, because the store keeps its value from one
  // pass to the next. It covers the default; "-1" and the non-numeric "ano" count as on too.
  for (const char* setting : {"", "-1", "ano"}) {
    SCOPED_TRACE(setting);
    if (*setting) Direct(setting);
    frmCSN& w = Open(Base());
    EXPECT_EQ(w.border(), vbf::FormBorder::FixedDialog);  // no resizing, no minimise or maximise box
    EXPECT_EQ(w.page(), WizardPage::Report);
    EXPECT_EQ(w.caption(), "Rádce pro vyhodnocení výsledků 2/2");
    EXPECT_EQ(w.Panel3D2[4].caption(), "Vyhodnocení výsledků posouzení podle požadavků vyhlášky MPO ČR č. 264/2020 Sb.");
    EXPECT_NE(w.txtVysledek.text().find("VYHLÁŠKY MPO ČR č. 264/2020 Sb."), std::string::npos);
    EXPECT_TRUE(w.cmdOK.enabled());
    EXPECT_FALSE(w.cmdDalsi.enabled());
    // The decree route has two pages, so going back from the report skips the parameters and lands
    // on the choice.
    vbf::ui::click(w.cmdZpet);
    EXPECT_EQ(w.page(), WizardPage::Choice);
    EXPECT_EQ(w.caption(), "Rádce pro vyhodnocení výsledků 1/2");
    EXPECT_FALSE(w.cmdZpet.enabled());
    EXPECT_FALSE(w.cmdOK.enabled());
    EXPECT_TRUE(w.cmdDalsi.enabled());
  }
  // Off is any whole number 0, as the main program's options dialog reads it.
  for (const char* setting : {"0", " 00 ", "+0"}) {
    SCOPED_TRACE(setting);
    Direct(setting);
    EXPECT_EQ(Open(Base()).page(), WizardPage::Choice);
  }
}

// Walks the longer route forward and back, checking at each page the count in the caption and
// which buttons are enabled.
TEST_F(EvaluationWindowTest, CsnRouteThroughThreePages) {
  frmCSN& w = OpenOnPage1();
  EXPECT_EQ(w.page(), WizardPage::Choice);
  EXPECT_EQ(w.lblUloha.caption(), Base() + "kux");
  // Choosing this option adds the parameters page, so the total in the caption becomes 3 before
  // any page is turned.
  vbf::ui::click(w.optTyp[0]);
  EXPECT_EQ(w.caption(), "Rádce pro vyhodnocení výsledků 1/3");
  vbf::ui::click(w.cmdDalsi);
  EXPECT_EQ(w.page(), WizardPage::Parameters);
  EXPECT_EQ(w.caption(), "Rádce pro vyhodnocení výsledků 2/3");
  // The volume 1234.56 from the results is shown with one decimal, hence 1234,6.
  EXPECT_EQ(w.txtNumber[0].text(), "1234,6");
  EXPECT_FALSE(w.txtNumber[0].enabled());
  EXPECT_EQ(w.txtNumber[1].text(), "394,8");
  EXPECT_EQ(w.txtNumber[5].text(), "20,0");
  // A typed area replaces the offered one; an empty field becomes 0 on leaving.
  (void)w.txtNumber[5].setFocus();
  // Setting the text alone doesn't correct it. The field has the focus, and the click on another
  // field makes it lose it, which turns the empty text into "0".
  w.txtNumber[5].setText("");
  vbf::ui::click(w.txtNumber[1]);
  EXPECT_EQ(w.txtNumber[5].text(), "0");
  // Puts a usable number back, so the report isn't calculated with the 0 just tested.
  w.txtNumber[5].setText("20");
  vbf::ui::click(w.optE1[1]);
  vbf::ui::click(w.cmdDalsi);
  EXPECT_EQ(w.page(), WizardPage::Report);
  EXPECT_EQ(w.caption(), "Rádce pro vyhodnocení výsledků 3/3");
  EXPECT_EQ(w.Panel3D2[4].caption(), "Vyhodnocení výsledků posouzení podle požadavků ČSN 730540-2 (2011)");
  // The area 394.8 divided by the volume 1234.56 is 0.3198, which is the r of 0.32 in the note
  // below.
  const std::string report = w.txtVysledek.text();
  EXPECT_NE(report.find("0,38 W/m2K"), std::string::npos) << report;  // r 0.32: the limit 0.77 leaves 0.38
  EXPECT_NE(report.find("POŽADAVEK JE SPLNĚN."), std::string::npos);
  EXPECT_NE(report.find("Klasifikační třída: \tB"), std::string::npos) << report;
  // On this route Back goes one page at a time, and the total stays 3 on page 1 because the option
  // is still chosen.
  vbf::ui::click(w.cmdZpet);
  EXPECT_EQ(w.page(), WizardPage::Parameters);
  EXPECT_TRUE(w.cmdDalsi.enabled());
  EXPECT_FALSE(w.cmdOK.enabled());
  vbf::ui::click(w.cmdZpet);
  EXPECT_EQ(w.caption(), "Rádce pro vyhodnocení výsledků 1/3");
  EXPECT_EQ(w.page(), WizardPage::Choice);
}

// No setting is stored here, so the report would open directly if the calculation type allowed it;
// both types stop at page 1 instead.
TEST_F(EvaluationWindowTest, CalculationTypesLimitWhatIsOffered) {
  WriteResults(Results("VYHLASKA SK"));
  frmCSN& sk = Open(Base());  // the direct decree option is on, but nothing can be evaluated
  EXPECT_EQ(sk.page(), WizardPage::Choice);
  EXPECT_FALSE(sk.cmdDalsi.enabled());
  // Both options are disabled, yet the second keeps its mark: being chosen doesn't imply that it
  // can be used, and the Next button is off as well.
  EXPECT_FALSE(sk.optTyp[0].enabled() || sk.optTyp[1].enabled());
  EXPECT_FALSE(sk.optTyp[0].value());
  EXPECT_TRUE(sk.optTyp[1].value());
  WriteResults(Results("TNI 730329"));
  // This destroys the first window, so sk is not used from here on.
  frmCSN& tni = Open(Base());
  EXPECT_EQ(tni.page(), WizardPage::Choice);
  // This type leaves only the first option, already chosen, so Next leads to the parameters
  // without a click on it.
  EXPECT_TRUE(tni.optTyp[0].value());
  EXPECT_FALSE(tni.optTyp[1].enabled());
  vbf::ui::click(tni.cmdDalsi);
  EXPECT_EQ(tni.page(), WizardPage::Parameters);
}

TEST_F(EvaluationWindowTest, InformationOnTheOfferedAreas) {
  frmCSN& w = OpenOnPage1();
  vbf::ui::click(w.optTyp[0]);
  vbf::ui::click(w.cmdDalsi);
  // The message is answered inside the click, so it is announced first. Only part of its text is
  // compared.
  host.expectMsgBox(Title("Informace k nabízeným plochám"), Contains("vycházejí ze zadaných vstupních dat."),
                    MsgResult::OK);
  vbf::ui::click(w.cmdInfo);
}

TEST_F(EvaluationWindowTest, ClipboardHoldsTheReportAsRichTextAlone) {
  WriteResults(Results());
  frmCSN& w = Open(Base());
  // Old plain text is put there first, so the empty text checked below proves that it was removed
  // and not merely joined by the rich text.
  host.clipboard().setText("staré");
  vbf::ui::click(w.cmdOK);
  ASSERT_TRUE(host.clipboard().rtf());
  EXPECT_NE(host.clipboard().rtf()->find("\\rtf1"), std::string::npos);
  EXPECT_EQ(host.clipboard().text(), "");
  // The editor's copy takes the selection, its paste inserts rich text.
  w.txtVysledek.setSelStart(0);
  w.txtVysledek.setSelLength(5);
  // CopySelection clears the clipboard before it sets the rich text, so here too no plain text is
  // left.
  vbf::ui::toolButton(w.Toolbar1, "COPY");
  EXPECT_EQ(host.clipboard().text(), "");
  const int length = static_cast<int>(w.txtVysledek.text().size());
  w.txtVysledek.setSelStart(length);
  // With nothing selected the paste replaces nothing, so the text can only grow.
  w.txtVysledek.setSelLength(0);
  vbf::ui::toolButton(w.Toolbar1, "PASTE");
  EXPECT_GT(w.txtVysledek.text().size(), static_cast<std::size_t>(length));
  // Plain text alone on the clipboard: the paste removes the selection and inserts nothing.
  const std::string before = w.txtVysledek.text();
  // Clearing drops the rich text of the copy above. PasteClipboard then finds none and sets the
  // five selected characters to an empty text, which makes the report shorter.
  host.clipboard().clear();
  host.clipboard().setText("prostý text");
  w.txtVysledek.setSelStart(0);
  w.txtVysledek.setSelLength(5);
  vbf::ui::toolButton(w.Toolbar1, "PASTE");
  EXPECT_LT(w.txtVysledek.text().size(), before.size());
  EXPECT_EQ(w.txtVysledek.text().find("prostý"), std::string::npos);
}

TEST_F(EvaluationWindowTest, SavesThroughTheDialogAndReportsFailures) {
  WriteResults(Results());
  frmCSN& w = Open(Base());
  // The name has no extension, and the file is read back under exactly this name: nothing is
  // appended to what the dialog returns.
  const fs::path target = dir.path() / "zprava";
  host.expectFileDialog(target.string());
  vbf::ui::toolButton(w.Toolbar1, "SAVE");
  const std::string saved = ReadFile(target);
  EXPECT_EQ(saved.substr(0, 6), "{\\rtf1");
  EXPECT_EQ(saved.substr(saved.size() - 3), "}\r\n");
  host.expectFileDialog(std::nullopt);  // Cancel writes nothing
  vbf::ui::toolButton(w.Toolbar1, "SAVE");
  // The folder doesn't exist. The save has to report that and must not create the folder, as the
  // last check confirms.
  host.expectFileDialog((dir.path() / "chybi" / "zprava.rtf").string());
  host.expectMsgBox(Title("Upozornění"), Text("Cesta k souboru neexistuje."), MsgResult::OK);
  vbf::ui::toolButton(w.Toolbar1, "SAVE");
  EXPECT_FALSE(fs::exists(dir.path() / "chybi"));
}

TEST_F(EvaluationWindowTest, PrintsWithMarginsPerCopyOrInTheStandardMode) {
  WriteResults(Results());
  frmCSN& w = Open(Base());
  // No stored settings: a twentieth of the A4 paper on each side, printing with margins.
  const printing::PrintArea a4{595.3f, 841.9f, 10715.4f, 15154.2f};
  // A4 is 11906 by 16838 twips. A twentieth is 595.3 and 841.9, and nine tenths remain for the
  // printed area: 10715.4 by 15154.2.
  EXPECT_NEAR(w.printSettings().area.left, a4.left, 0.05);
  EXPECT_NEAR(w.printSettings().area.top, a4.top, 0.05);
  EXPECT_NEAR(w.printSettings().area.width, a4.width, 0.05);
  EXPECT_NEAR(w.printSettings().area.height, a4.height, 0.05);
  EXPECT_TRUE(w.printSettings().margins);
  vbf::PrintSpec three;
  three.printerName = "Tiskarna";
  three.copies = 3;
  host.expectPrintDialog(three);
  // A selection is left standing on purpose, since printing must not be limited to it.
  w.txtVysledek.setSelStart(0);
  w.txtVysledek.setSelLength(3);
  vbf::ui::toolButton(w.Toolbar1, "PRINT");
  EXPECT_EQ(host.printer().documents().size(), 3u);  // three jobs, each the whole report
  EXPECT_EQ(host.printDialogTitles(), std::vector<std::string>{"Tisk"});
  // Printing into a file is proposed in the task's folder, under the task's name.
  EXPECT_EQ(host.printDialogFiles(), std::vector<std::string>{(dir.path() / "ulohy" / "dum.pdf").string()});

  // The page setup runs modally inside the toolbar click, so its handler is registered beforehand.
  // Option 0 turns the margins off, both in the open window and in the store.
  host.onModal("frmPageSetup", [](vbf::Form& d) {
    vbf::ui::click(d.ctl<vbf::OptionButton>("optTisk", 0));
    vbf::ui::click(d.ctl<vbf::CommandButton>("cmdOK"));
  });
  vbf::ui::toolButton(w.Toolbar1, "PROP");
  EXPECT_FALSE(w.printSettings().margins);
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "PrintCMargins"), "0");
  host.expectPrintDialog(std::nullopt);  // Cancel prints nothing
  vbf::ui::toolButton(w.Toolbar1, "PRINT");
  host.expectPrintDialog(three);
  vbf::ui::toolButton(w.Toolbar1, "PRINT");
  // Three jobs from the margin mode, none from the cancelled dialog and one now make four. In the
  // standard mode the copies are left to the printer: one document that asks for 3.
  ASSERT_EQ(host.printer().documents().size(), 4u);
  EXPECT_EQ(host.printer().documents().back().copies, 3);
}

TEST_F(EvaluationWindowTest, FontBoxesAndButtonsFollowAndFormatTheSelection) {
  WriteResults(Results());
  // Every font of the screen is offered after "Arial", in the screen's order.
  std::vector<std::string>& fonts = host.screenInfo().fonts;
  // The screen's fonts are replaced before the window opens. "Arial" at index 0 and the 30 names
  // make 31 entries, the last at index 30.
  fonts.clear();
  for (int k = 1; k <= 30; ++k) fonts.push_back("Font " + std::to_string(k));
  frmCSN& w = Open(Base());
  ASSERT_EQ(w.cmbFontName.listCount(), 31);
  EXPECT_EQ(w.cmbFontName.list(0), "Arial");
  EXPECT_EQ(w.cmbFontName.list(30), "Font 30");
  const int at = static_cast<int>(w.txtVysledek.text().find("Druh budovy"));
  w.txtVysledek.setSelStart(at);
  w.txtVysledek.setSelLength(4);
  EXPECT_FALSE(w.Toolbar1.button("BOLD").value);
  vbf::ui::toolButton(w.Toolbar1, "BOLD");
  // Changing the selection makes the toolbar read the style again. The three characters lie within
  // the four just made bold, so the button shows as pressed.
  w.txtVysledek.setSelLength(3);
  EXPECT_TRUE(w.Toolbar1.button("BOLD").value);
  // The font boxes act only in an activated window, so this also shows that start() leaves it
  // activated.
  vbf::ui::choose(w.cmbFontSize, 7);  // "12", applied at once
  EXPECT_EQ(w.txtVysledek.selFontSize(), 12.0);
  vbf::ui::toolButton(w.Toolbar1, "CENTER");
  EXPECT_EQ(w.txtVysledek.selAlignment(), vbf::RtfAlign::Center);
}

// Adds nothing to the headless fixture; it gives these tests their own suite name.
class RequirementsWindowTest : public testsupport::HeadlessTest {};

// The window's caption depends on the outer tabs alone: choosing a tab of the inner SSTab2 leaves
// it as it was.
TEST_F(RequirementsWindowTest, CaptionFollowsTheTabAndEscEnds) {
  frmCharakt w(rt);
  w.show();
  EXPECT_EQ(w.border(), vbf::FormBorder::FixedDialog);
  EXPECT_EQ(w.caption(), "Požadavky ČSN 730540-2 'Tepelná ochrana budov' (2011)");
  EXPECT_EQ(w.SSTab1.tabCaption(1), "Požadavky vyhlášky č. 264/2020 Sb.");
  EXPECT_EQ(w.Label1[2].caption(), "Uem < Uem,N ");
  vbf::ui::chooseTab(w.SSTab1, 1);
  EXPECT_EQ(w.caption(), "Požadavky vyhlášky č. 264/2020 Sb., o energetické náročnosti budov");
  EXPECT_NE(w.Label16.caption().find("požadavky vyhlášky"), std::string::npos);
  vbf::ui::chooseTab(w.SSTab2, 2);
  EXPECT_EQ(w.caption(), "Požadavky vyhlášky č. 264/2020 Sb., o energetické náročnosti budov");
  vbf::ui::chooseTab(w.SSTab1, 0);
  EXPECT_EQ(w.caption(), "Požadavky ČSN 730540-2 'Tepelná ochrana budov' (2011)");
  // The window is a local object, so after Escape it still exists and can be asked whether it is
  // loaded.
  vbf::ui::key(w, vbf::key::Escape);
  EXPECT_FALSE(w.loaded());
}

}  // namespace
}  // namespace evaluation
