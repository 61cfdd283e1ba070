// The label run from the task window: its stops, the dialog, the data file and the generator process.
#include "main/certificate/envelope_label_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "main/certificate/generator_run.h"
#include "main/certificate/label_dialog.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"
#include "platform/text/cp1250.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

std::string Results(const std::string& uem_n20, const std::string& type = "CSN 730540", const std::string& area = "300",
                    const std::string& delivered = "12.5", const std::string& uem = "0.4") {
  return "<CalculationType>" + type + "</CalculationType>"
         "<Volume>1000</Volume><EnvelopeArea><A>500</A></EnvelopeArea><EnergyRelevantArea>" + area + "</EnergyRelevantArea>"
         "<FloorArea>300</FloorArea><CSN_730540><UemN20>" + uem_n20 + "</UemN20></CSN_730540>"
         "<evlBuilding><MeanTransmittance><Uem>" + uem + "</Uem></MeanTransmittance>"
         "<EnergyUse><Qfuel_Total><Qfuel_Annual>" + delivered + "</Qfuel_Annual></Qfuel_Total></EnergyUse></evlBuilding>"
         "<Temperatures><Te_design>-15</Te_design><TiM_mean>20</TiM_mean></Temperatures>";
}

class LabelRun : public taskwindow::TaskWindowTest {
 protected:
  LabelRun() {
    state.binFolder = (dir.path() / "program").string();  // never the test binary's own folder
    state.DecimalPointIsDot = false;
  }
  taskwindow::MDIchildHestu& Task(const std::string& uem_n20) {
    auto& window = OpenTask("Dum");
    if (!uem_n20.empty()) taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results(uem_n20));
    return window;
  }
  // A generator in the program folder that keeps a copy of its input and writes the PDF (or fails).
  void FakeGenerator(int exit_code, bool writes_pdf) {
    const fs::path program = fs::path(state.binFolder) / kGeneratorProgram;
    Write(program, "#!/bin/sh\ncp \"$2\" \"" + (dir.path() / "input.copy").string() + "\"\n" +
                       (writes_pdf ? "echo pdf > \"$4\"\n" : "") + "exit " + std::to_string(exit_code) + "\n");
    fs::permissions(program, fs::perms::owner_all);
  }
  // A PDF written is told with its path.
  void ExpectWrittenPdf() {
    host.expectMsgBox(Title("Informace"), Contains("je uložen v souboru"), Contains("_EŠOB_ČSN730540.pdf"), MsgResult::OK);
  }
  void ChooseOther() {
    host.onModal("frmSelReg2PDF", [](vbf::Form& form) {
      auto& dialog = dynamic_cast<frmSelReg2PDF&>(form);
      vbf::ui::click(dialog.optE1[1]);
      dialog.txtNumber[0].setText("-10");
      vbf::ui::click(dialog.cmdOK);
    });
  }
  fs::path pd2() const { return tasks / "Dum.pd2"; }
  fs::path pdf() const { return tasks / "Dum_EŠOB_ČSN730540.pdf"; }
};

TEST_F(LabelRun, StopsBeforeTheDialogWithoutUsableResults) {
  auto& window = Task("");
  host.expectMsgBox(Title("Upozornění"), Contains("Nejsou k dispozici potřebné údaje!"), MsgResult::OK);
  GenerateEnvelopeLabel(window);
  taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results("0.5"), "2022.0");
  host.expectMsgBox(Title("Upozornění"), Contains("nemá aktuální formát"), MsgResult::OK);
  GenerateEnvelopeLabel(window);
  taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results("0.05"));
  host.expectMsgBox(Title("Upozornění"), Contains("Uem,N,20"), MsgResult::OK);
  GenerateEnvelopeLabel(window);
  EXPECT_TRUE(host.modalForms().empty());
  EXPECT_FALSE(fs::exists(pd2()));
}

// The label goes through the same results check as the certificate: Slovak calculations, no delivered
// energy and no energy-relevant area are refused before the dialog, each with its own message.
TEST_F(LabelRun, RefusesResultsTheResultsCheckRejects) {
  struct Case { const char* type; const char* area; const char* delivered; const char* message; };
  const Case cases[] = {
      {"STN 730540", "300", "12.5", "nebyla posouzena v souladu s citovanou normou"},
      {"VYHLASKA SK", "300", "12.5", "nebyla posouzena v souladu s citovanou normou"},
      {"VYHLASKA CZ", "300", "0", "Celková dodaná energie je nulová"},
      {"VYHLASKA CZ", "0", "12.5", "Není zadána celková energeticky vztažná plocha"},
  };
  auto& window = Task("");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results("0.5", c.type, c.area, c.delivered));
    host.expectMsgBox(Title("Upozornění"), Contains(c.message), MsgResult::OK);
    GenerateEnvelopeLabel(window);
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_FALSE(fs::exists(pd2()));
  }
}

// A recommended variant calculated the Slovak way is refused with the variant's message; the label is
// still written, without the variant's class.
TEST_F(LabelRun, AVariantOfTheWrongTypeIsLeftOutWithAMessage) {
  auto& window = Task("0.5");
  FakeGenerator(0, true);
  const fs::path variant = tasks / "Varianta.kux";
  Write(variant, "");
  for (const char* type : {"VYHLASKA SK", "VYHLASKA CZ"}) {
    SCOPED_TRACE(type);
    taskwindow::WriteResultsXml(tasks / "Varianta.EXM", Results("0.5", type, "300", "12.5", "0.2"));
    host.onModal("frmSelReg2PDF", [&](vbf::Form& form) {
      auto& dialog = dynamic_cast<frmSelReg2PDF&>(form);
      vbf::ui::click(dialog.optE1[0]);
      dialog.Text1.setEnabled(true);
      dialog.Text1.setText(" " + variant.string() + "  ");  // typed by hand: the blanks around it do not count
      vbf::ui::click(dialog.cmdOK);
    });
    const bool refused = std::string(type) == "VYHLASKA SK";
    if (refused) host.expectMsgBox(Title("Upozornění"), Contains("Vybraná doporučená varianta nebyla posouzena"), MsgResult::OK);
    ExpectWrittenPdf();
    GenerateEnvelopeLabel(window);
    const std::string data = platform::text::utf8_from_cp1250(Read(dir.path() / "input.copy"));
    const auto konec = data.find("$$Konec");
    ASSERT_NE(konec, std::string::npos);
    // The class line: the building's letter and ratio, then the variant's pair or nothing.
    EXPECT_EQ(data.find("\r\nC|0,80||\r\n", konec) != std::string::npos, refused) << data.substr(konec);
    EXPECT_EQ(data.find("\r\nC|0,80|A|0,40\r\n", konec) != std::string::npos, !refused) << data.substr(konec);
  }
}

TEST_F(LabelRun, TheTemperatureTableFillsTheOutdoorTemperatureUnlessCancelled) {
  auto& window = Task("0.5");
  FakeGenerator(0, true);
  int tables = 0;
  std::string chosen;
  host.onModal("frmCSNTe", [&](vbf::Form& form) {
    vbf::ui::click(form.ctl<vbf::CommandButton>(++tables == 1 ? "cmdZrusit" : "cmdOK"));
    chosen = form.ctl<vbf::TextBox>("txtTe").text();
  });
  host.onModal("frmSelReg2PDF", [&](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmSelReg2PDF&>(form);
    vbf::ui::click(dialog.imgHelpTTe);
    EXPECT_EQ(dialog.txtNumber[0].text(), "-15,0");
    vbf::ui::click(dialog.imgHelpTTe);
    EXPECT_NE(chosen, "-100");
    EXPECT_EQ(dialog.txtNumber[0].text(), chosen);
    vbf::ui::click(dialog.cmdOK);
  });
  ExpectWrittenPdf();
  GenerateEnvelopeLabel(window);
  EXPECT_EQ(tables, 2);
}

// Typed as the user types: the temperatures take no letters and leave as plain numbers, the variant's
// path takes no comma, and the variant browser starts in the data folder when the implicit folder is on.
TEST_F(LabelRun, TheFieldsFilterWhatIsTypedAndTheBrowserStartsInTheDataFolder) {
  auto& window = Task("0.5");
  FakeGenerator(0, true);
  state.options.UseImplicitDirectory = true;
  state.dirs.DataDirectory = (dir.path() / "data").string();
  host.expectFileDialog(std::nullopt);
  host.onModal("frmSelReg2PDF", [&](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmSelReg2PDF&>(form);
    vbf::ui::type(dialog.txtNumber[1], "1x8,,5");
    vbf::ui::type(dialog.Text1, "a,b");
    EXPECT_EQ(dialog.txtNumber[1].text(), "18,5");
    EXPECT_EQ(dialog.Text1.text(), "ab");
    vbf::ui::click(dialog.cmdCesta);
    EXPECT_EQ(dialog.Text1.text(), "ab");  // the browser was cancelled
    vbf::ui::click(dialog.cmdOK);
  });
  ExpectWrittenPdf();
  GenerateEnvelopeLabel(window);
  ASSERT_EQ(host.fileDialogs().size(), 1u);
  EXPECT_EQ(host.fileDialogs()[0].initDir, state.dirs.DataDirectory);
  const std::string data = platform::text::utf8_from_cp1250(Read(dir.path() / "input.copy"));
  EXPECT_NE(data.find("\r\nnová obytná\r\n18,5\r\n-15,0\r\n"), std::string::npos) << data;
}

// "Storno" and the dialog's close box alike leave the label unmade.
TEST_F(LabelRun, CancelledDialogWritesNothing) {
  auto& window = Task("0.5");
  FakeGenerator(0, true);
  for (const bool close_box : {false, true}) {
    host.onModal("frmSelReg2PDF", [close_box](vbf::Form& form) {
      if (close_box) vbf::ui::closeBox(form);
      else vbf::ui::click(dynamic_cast<frmSelReg2PDF&>(form).cmdZrus);
    });
    GenerateEnvelopeLabel(window);
    EXPECT_FALSE(fs::exists(pd2())) << close_box;
    EXPECT_FALSE(fs::exists(pdf())) << close_box;
  }
}

TEST_F(LabelRun, WritesTheDataFileAndRunsTheGeneratorFromTheProgramFolder) {
  auto& window = Task("0.5");
  FakeGenerator(0, true);
  ChooseOther();
  ExpectWrittenPdf();
  GenerateEnvelopeLabel(window);
  EXPECT_TRUE(fs::exists(pdf()));
  EXPECT_FALSE(fs::exists(pd2()));  // the run removes what the generator left
  const std::string data = platform::text::utf8_from_cp1250(Read(dir.path() / "input.copy"));
  EXPECT_TRUE(data.starts_with("$$IdentifikacniUdaje\r\n"));
  EXPECT_NE(data.find("\r\nostatní\r\n20,0\r\n-12,0\r\n"), std::string::npos) << data;
  EXPECT_EQ(data.find("(Kvalifikace)"), std::string::npos);
}

TEST_F(LabelRun, TellsWhenTheGeneratorIsMissingOrMakesNoPdf) {
  auto& window = Task("0.5");
  ChooseOther();
  host.expectMsgBox(Title("Upozornění"), Contains("chybí modul Orvanex"), MsgResult::OK);
  GenerateEnvelopeLabel(window);
  FakeGenerator(2, false);
  ChooseOther();
  host.expectMsgBox(Title("Upozornění"), Contains("nepodařilo vytvořit"), MsgResult::OK);
  GenerateEnvelopeLabel(window);
  EXPECT_FALSE(fs::exists(pdf()));
  // Written with a picture left out: the PDF stays and the user learns which kind of file was skipped.
  FakeGenerator(4, true);
  ChooseOther();
  host.expectMsgBox(Title("Informace"), Contains("bez obrázku"), MsgResult::OK);
  GenerateEnvelopeLabel(window);
  EXPECT_TRUE(fs::exists(pdf()));
}

TEST(GeneratorArguments, PathsStaySingleArgumentsAndFlagsFollowInOrder) {
  const std::vector<std::string> plain = {"/opt/k/orvanex", "--input", "/a b/\"x\".pd5", "--output", "/a b/x_PENB_vyhl264.pdf",
                                          "--deleteInput", "--openOutput"};
  EXPECT_EQ(GeneratorArguments("/opt/k/orvanex", {"/a b/\"x\".pd5", "/a b/x_PENB_vyhl264.pdf"}), plain);
  auto both = plain;
  both.push_back("--readonly");
  both.push_back("--withoutBG");
  EXPECT_EQ(GeneratorArguments("/opt/k/orvanex", {"/a b/\"x\".pd5", "/a b/x_PENB_vyhl264.pdf", true, true}), both);
}

}  // namespace
}  // namespace certificate
