// The certificate run and its options: the stops before the dialog, the dialog's hand-over, the data
// file's registration number and the generator's switches.
#include "main/certificate/certificate_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/certificate/certificate_options.h"
#include "main/certificate/generator_run.h"
#include "main/certificate/options_dialog.h"
#include "main/shell/user_settings.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"
#include "platform/text/cp1250.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;
using common::records::TaskRecord;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

// The optional reference part is what the gate looks at: with it the results pass to the options
// dialog, without it GenerateCertificate stops with the box about the missing reference building.
// The part common to both carries a floor area of 300 and an annual fuel use of 9000.
std::string Results(bool with_reference) {
  return std::string(with_reference ? "<Assessment><PrimaryEnergyUse><Qprim_refBuilding_ABC_EnergyRelArea>50"
                                      "</Qprim_refBuilding_ABC_EnergyRelArea></PrimaryEnergyUse></Assessment>"
                                    : "") +
         "<CalculationType>VYHLASKA CZ</CalculationType><EnergyRelevantArea>300</EnergyRelevantArea>"
         "<evlBuilding><EnergyUse><Qfuel_Total><Qfuel_Annual>9000</Qfuel_Annual></Qfuel_Total></EnergyUse></evlBuilding>";
}

// The task is always "Dum", and its results, record, data file and PDF lie next to each other in
// the tasks folder, so a test sets up a case by writing or removing files there and then looks at
// which files the run left.
class CertificateRun : public taskwindow::TaskWindowTest {
 protected:
  // The program folder lies inside the test's own directory and holds no generator until
  // FakeGenerator puts one there; a test that leaves that call out runs as if the generator were
  // missing.
  CertificateRun() { state.binFolder = (dir.path() / "program").string(); }

  // No task record file is written here. RefuseDamagedTaskRecord lets an absent file pass, so the
  // run reaches the dialog without one.
  taskwindow::MDIchildHestu& Task(bool results = true, bool reference = true) {
    auto& window = OpenTask("Dum");
    if (results) taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results(reference));
    return window;
  }
  // The record is stored as its raw bytes, in full, because GenerateCertificate refuses a file
  // that is shorter than one record or fails the length check.
  void StoreTaskRecord(const std::string& number) {
    TaskRecord record;
    record.blank_all_texts();
    record.set_text("EvidCisloPENB", number);
    const auto bytes = record.bytes();
    Write(tasks / "Dum.DT1", std::string(bytes.begin(), bytes.end()));
  }
  // A generator that keeps its input and its arguments and writes the PDF.
  void FakeGenerator() {
    // The script has to sit under the name and folder from which the run builds the generator's
    // path, that is the program folder plus kGeneratorProgram.
    const fs::path program = fs::path(state.binFolder) / kGeneratorProgram;
    // The second argument is the data file and the fourth the PDF to make. The data file must be
    // copied while the script runs, since GenerateCertificate deletes it as soon as the generator
    // call returns.
    Write(program, "#!/bin/sh\ncp \"$2\" \"" + (dir.path() / "input.copy").string() + "\"\necho \"$@\" > \"" +
                       (dir.path() / "args").string() + "\"\necho pdf > \"$4\"\n");
    // Without the execute permission the script could not be started as a program.
    fs::permissions(program, fs::perms::owner_all);
  }
  // The handler runs while the dialog is shown modally, inside GenerateCertificate or
  // ChooseCertificateOptions. What a test's lambda captures by reference must therefore still
  // exist at that call; the cast to a reference throws if another kind of form is opened.
  void OnDialog(std::function<void(frmSelRegPDF&)> act) {
    host.onModal("frmSelRegPDF", [act](vbf::Form& form) { act(dynamic_cast<frmSelRegPDF&>(form)); });
  }
  // The data file is in code page 1250; turning it into UTF-8 lets it be compared with the
  // literals in these tests.
  std::string DataCopy() { return platform::text::utf8_from_cp1250(Read(dir.path() / "input.copy")); }
  fs::path pd5() const { return tasks / "Dum.pd5"; }
  fs::path pdf() const { return tasks / "Dum_PENB_vyhl264.pdf"; }
};

TEST_F(CertificateRun, StopsBeforeTheDialogWithoutResultsOrReferenceBuilding) {
  // The first run has no results file at all and ends at the first existence check. The second has
  // one without the reference building and ends in LoadCertificateResults, so two different gates
  // are covered.
  auto& window = Task(false);
  host.expectMsgBox(Title("Upozornění"), Contains("Nejsou k dispozici potřebné údaje!"), MsgResult::OK);
  GenerateCertificate(window);
  taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results(false));
  host.expectMsgBox(Title("Upozornění"), Contains("nejsou k dispozici údaje pro referenční budovu"), MsgResult::OK);
  GenerateCertificate(window);
  // An empty list of modal forms shows that neither run got as far as the options.
  EXPECT_TRUE(host.modalForms().empty());
  EXPECT_FALSE(fs::exists(pd5()));
}

// A failed run's results are not certified; the run's unusual input values are shown before the PDF
// is made, and the user may stop there.
TEST_F(CertificateRun, FailedRunIsRefusedAndUnusualInputIsShownBeforeThePdf) {
  auto& window = Task();
  // The results themselves are complete, so the empty Dum.err beside them is the one reason for
  // the refusal. It must be removed before the second half, which has to reach the dialog.
  Write(tasks / "Dum.err", "");
  host.expectMsgBox(Title("Upozornění"),
                    Contains("Výpočet této úlohy nebyl úspěšně dokončen.\r\nDokument z výsledků výpočtu nelze vytvořit."),
                    MsgResult::OK);
  GenerateCertificate(window);
  EXPECT_TRUE(host.modalForms().empty());
  fs::remove(tasks / "Dum.err");
  taskwindow::WriteResultsXml(tasks / "Dum.EXM",
                              Results(true) + "<evlBuilding><InputWarnings><Warning>Zóna č. 1: zóna nemá žádné výplně "
                                              "otvorů.</Warning></InputWarnings></evlBuilding>");
  FakeGenerator();
  OnDialog([](frmSelRegPDF& d) { vbf::ui::click(d.cmdOK); });
  // The variant box was left blank, so OK first asks whether to make an incomplete certificate.
  // Yes confirms the options, and the run goes on to the input warnings.
  host.expectMsgBox(Contains("Chcete skutečně vygenerovat neúplný energetický průkaz?"), MsgResult::Yes);
  // No makes ConfirmInputWarnings return false, and the run ends before any section is written;
  // hence neither a data file nor a PDF is expected.
  host.expectMsgBox(Title("Upozornění"), Contains("upozornil na neobvyklé vstupní údaje:\r\n- Zóna č. 1: zóna nemá žádné výplně otvorů."),
                    MsgResult::No);
  GenerateCertificate(window);
  EXPECT_FALSE(fs::exists(pd5()));
  EXPECT_FALSE(fs::exists(pdf()));
}

// A task record file cut short, emptied or of another length would give a certificate of blank task
// data announced as written: it is refused before the dialog and nothing is written.
TEST_F(CertificateRun, DamagedTaskRecordFileIsRefusedBeforeTheDialog) {
  // The sizes test both halves of the refusal. An empty file brings no length warning and is told
  // by the general box alone, while a record plus 100 bytes is long enough for the size
  // comparison, so there CheckDT1Format has to refuse it.
  struct Case {
    const char* how;
    std::size_t size;
    bool length_warning;
  } cases[] = {{"cut short", 1000, true}, {"emptied", 0, false}, {"a record and a piece", TaskRecord::kLength + 100, true}};
  auto& window = Task();
  FakeGenerator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Write(tasks / "Dum.DT1", std::string(c.size, ' '));
    // The handler would press OK if the dialog did open, so a missed refusal would carry on
    // towards the generator and show up in the checks below.
    OnDialog([](frmSelRegPDF& d) { vbf::ui::click(d.cmdOK); });
    // The record file check gives its own warning first, and RefuseDamagedTaskRecord adds the
    // general box after it, so a wrong length brings two boxes.
    if (c.length_warning)
      host.expectMsgBox(Title("Upozornění"), Contains("Data popisující okrajové podmínky (DT1) nemají formát verze 2023"),
                        MsgResult::OK);
    host.expectMsgBox(Title("Upozornění"),
                      Contains("(*.DT1) má chybný formát nebo je prázdný.\r\nData nelze otevřít."), MsgResult::OK);
    GenerateCertificate(window);
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_FALSE(fs::exists(pd5()));
    EXPECT_FALSE(fs::exists(dir.path() / "args"));
    EXPECT_EQ(fs::file_size(tasks / "Dum.DT1"), c.size) << "the damaged file is left as it is";
  }
}

TEST_F(CertificateRun, CancelledDialogWritesNothingAndStartsNoGenerator) {
  auto& window = Task();
  FakeGenerator();
  // Cancel leaves Confirmed false, and GenerateCertificate returns before it reads the results
  // again or starts the generator installed above.
  OnDialog([](frmSelRegPDF& d) { vbf::ui::click(d.cmdZrus); });
  GenerateCertificate(window);
  EXPECT_FALSE(fs::exists(pd5()));
  EXPECT_FALSE(fs::exists(dir.path() / "args"));
}

// Results that change while the options are open are read again: gone, or written in an older
// format, each stops the run with its own reason and nothing is written.
TEST_F(CertificateRun, ResultsChangedUnderTheDialogStopTheRunWithTheirReason) {
  auto& window = Task();
  FakeGenerator();
  struct Case {
    std::string version;  // empty: the results file removed
    const char* message;
  };
  const Case cases[] = {{"", "Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy."},
                        {"2022.0", "Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet."}};
  for (const Case& c : cases) {
    // The results are good when the run checks them before the dialog and are changed from inside
    // the handler, so the stop has to come from the second look after OK.
    OnDialog([this, &c](frmSelRegPDF& d) {
      // With the file gone the run does not open the reader at all and takes the state as absent,
      // which is why a single box is expected.
      if (c.version.empty())
        fs::remove(tasks / "Dum.EXM");
      else
        taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results(true), c.version);
      d.Text1.setText("abc");  // not blank: no question
      vbf::ui::click(d.cmdOK);
    });
    host.expectMsgBox(Title("Upozornění"), Contains(c.message), MsgResult::OK);
    GenerateCertificate(window);
    EXPECT_FALSE(fs::exists(pd5())) << c.version;
    EXPECT_FALSE(fs::exists(dir.path() / "args")) << c.version;
    // The good results are put back for the next pass, which would otherwise end at the checks
    // before the dialog and not reach its handler.
    taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results(true));
  }
}

TEST_F(CertificateRun, TypedNumberReplacesTheStoredOneAndSwitchesReachTheGenerator) {
  auto& window = Task();
  // The number in the task record is what the dialog offers first; typing over it shows that the
  // certificate takes the typed one.
  StoreTaskRecord("EC-stored");
  FakeGenerator();
  OnDialog([](frmSelRegPDF& d) {
    EXPECT_EQ(d.Text3.text(), "EC-stored");
    // The blanks at both ends are trimmed and the bar, which separates fields in the data file, is
    // replaced, so " EC|typed " is written as "EC¦typed".
    d.Text3.setText(" EC|typed ");
    vbf::ui::click(d.chkLock);
    vbf::ui::click(d.chkNoGrey);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("Chcete skutečně vygenerovat neúplný energetický průkaz?"), MsgResult::Yes);
  host.expectMsgBox(Title("Informace"), Contains("_PENB_vyhl264.pdf"), MsgResult::OK);  // where the PDF is
  GenerateCertificate(window);
  // The registration number block must be the very first in the data file, its mark and its value
  // each on a line ended by CR LF.
  EXPECT_TRUE(DataCopy().starts_with("$$EvidencniCislo\r\nEC¦typed\r\n")) << DataCopy();
  // The two ticked boxes arrive as the last two switches, --readonly for the lock and --withoutBG
  // for the missing grey background.
  EXPECT_NE(Read(dir.path() / "args").find("--deleteInput --openOutput --readonly --withoutBG"), std::string::npos);
  EXPECT_TRUE(fs::exists(pdf()));
  EXPECT_FALSE(fs::exists(pd5()));
  // The switches are remembered for the next certificate.
  EXPECT_EQ(shell::ReadText(state.store, {"Orvanex", "Lock", "0"}), "1");
  EXPECT_EQ(shell::ReadText(state.store, {"Orvanex", "NoGreyPattern", "0"}), "1");
}

// Without the generator the user is told so, and the certificate's data file is not left behind.
TEST_F(CertificateRun, AMissingGeneratorIsToldAndLeavesNoDataFile) {
  auto& window = Task();
  // No generator was installed, so the data file is already saved when the run finds the module
  // missing. It must still be gone afterwards, because it is deleted whatever the generator call
  // returns.
  OnDialog([](frmSelRegPDF& d) { vbf::ui::click(d.cmdOK); });
  host.expectMsgBox(Contains("Chcete skutečně vygenerovat neúplný energetický průkaz?"), MsgResult::Yes);
  host.expectMsgBox(Title("Upozornění"), Contains("chybí modul Orvanex"), Contains("Přeinstalujte prosím program."),
                    MsgResult::OK);
  GenerateCertificate(window);
  EXPECT_FALSE(fs::exists(pd5()));
  EXPECT_FALSE(fs::exists(pdf()));
}

TEST_F(CertificateRun, AStopInSectionILeavesNoDataFileAndNoPdf) {
  auto& window = Task();
  taskwindow::WriteResultsXml(tasks / "Dum.EXM", Results(true) + "<Requirement>3</Requirement>");
  FakeGenerator();
  { std::ofstream(pd5()) << "$$EvidencniCislo\n"; }  // left by an earlier run that broke off
  OnDialog([](frmSelRegPDF& d) {
    d.Text1.setText("abc");  // not blank: no question
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(Title("Upozornění"), Contains("PENB nelze vygenerovat"), MsgResult::OK);
  GenerateCertificate(window);
  // This run saves nothing, so the file looked for is the one placed there beforehand: the stop
  // has to delete it too.
  EXPECT_FALSE(fs::exists(pd5()));
  EXPECT_FALSE(fs::exists(pdf()));
  EXPECT_FALSE(fs::exists(dir.path() / "args"));
  EXPECT_EQ(window.lblDopVar.caption(), "");  // three characters name no variant
}

// A count the program never writes (a damaged results file) is reported as damaged results at once.
TEST_F(CertificateRun, ADamagedCountIsReportedAndLeavesNoDataFile) {
  auto& window = Task();
  // A count of 1e9 lies far above 32767, so ResultCount throws instead of letting a section loop
  // that many times. GenerateCertificate catches the exception, shows the box about damaged
  // results and does not reach the save.
  taskwindow::WriteResultsXml(tasks / "Dum.EXM",
                              Results(true) + "<evlBuilding><Constructions><TotNumber>1e9</TotNumber></Constructions>"
                                              "</evlBuilding>");
  FakeGenerator();
  OnDialog([](frmSelRegPDF& d) {
    d.Text1.setText("abc");
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(Title("Upozornění"), Contains("Data v souboru *.EXM mají starý formát nebo jsou poškozena."),
                    MsgResult::OK);
  GenerateCertificate(window);
  EXPECT_FALSE(fs::exists(pd5()));
  EXPECT_FALSE(fs::exists(dir.path() / "args"));
}

TEST_F(CertificateRun, NoAnswerKeepsTheDialogOpenAndStoresNothing) {
  auto& window = Task();
  OnDialog([](frmSelRegPDF& d) {
    vbf::ui::click(d.chkLock);
    vbf::ui::click(d.cmdOK);
    EXPECT_TRUE(d.visible());
    vbf::ui::click(d.cmdZrus);
  });
  // Answering No returns to the open dialog, so the handler can still see it and has to leave it
  // through Cancel.
  host.expectMsgBox(Title("Upozornění"), Contains("Není vybrána úloha"), MsgResult::No);
  GenerateCertificate(window);
  // The "0" passed in is the default, returned when nothing is stored; had OK stored the ticked
  // lock, "1" would come back.
  EXPECT_EQ(shell::ReadText(state.store, {"Orvanex", "Lock", "0"}), "0");
  EXPECT_FALSE(fs::exists(pd5()));
}

TEST_F(CertificateRun, PrefillsSignaturesByTheirSwitchesAndOffersOnlyAVariantWithResults) {
  auto& window = Task();
  (void)shell::WriteText(state.store, shell::keys::SpecSignature, "/podpis1.jpg");
  (void)shell::WriteText(state.store, shell::keys::UseSpecSignatureLastPage, "1");
  (void)shell::WriteText(state.store, shell::keys::SpecSignatureLastPage, "/podpis2.jpg");
  Write(tasks / "Var.kux", "x");
  const std::string variant = (tasks / "Var.kux").string();
  // The pass without results must come first, since the results file written in the second pass
  // stays on disk.
  for (const bool with_results : {false, true}) {
    SCOPED_TRACE(with_results);
    if (with_results) taskwindow::WriteResultsXml(tasks / "Var.exm", Results(true));
    window.lblDopVar.setCaption(variant);
    CertificateOptions chosen;
    OnDialog([&](frmSelRegPDF& d) {
      // The first signature is stored but its switch is not, so its box stays empty; the last page
      // has both its path and its switch and is prefilled.
      EXPECT_EQ(d.Text4[0].text(), "");
      EXPECT_EQ(d.Text4[1].text(), "/podpis2.jpg");
      EXPECT_EQ(d.Text1.text(), with_results ? variant : "");
      EXPECT_EQ(d.cmdDoporuceni.enabled(), with_results);
      vbf::ui::click(d.cmdZrus);
    });
    TaskRecord record;
    // The options are called directly, past the gates of the run, so that the returned values can
    // be looked at. Even after Cancel they hold the prefilled last page signature, with Confirmed
    // false.
    chosen = ChooseCertificateOptions(window, record);
    EXPECT_FALSE(chosen.Confirmed);
    EXPECT_EQ(chosen.LastPageSignature, "/podpis2.jpg");
  }
}

// What OK confirmed (the registration number, both signatures, a photograph typed into its box) is
// offered again at the next run, also after the task was closed and opened again: the task index
// file keeps it.
TEST_F(CertificateRun, ConfirmedNumberSignaturesAndTypedPhotoAreOfferedAtTheNextRun) {
  auto& window = Task();
  StoreTaskRecord("z úlohy");
  (void)shell::WriteText(state.store, shell::keys::UseSpecSignature, "1");
  (void)shell::WriteText(state.store, shell::keys::SpecSignature, "/nastaveni.jpg");
  Write(tasks / "foto.jpg", "jpg");
  OnDialog([&](frmSelRegPDF& d) {
    // At the first run nothing has been kept yet, so the number comes from the task record and the
    // first signature from the settings, whose switch is on.
    EXPECT_EQ(d.Text3.text(), "z úlohy");
    EXPECT_EQ(d.Text4[0].text(), "/nastaveni.jpg");
    d.Text2.setText((tasks / "foto.jpg").string());
    d.Text3.setText("  4711.1  ");
    d.Text4[0].setText("/podpis1.jpg");
    d.Text4[1].setText("/podpis2.jpg");
    d.Text1.setText("");
    // The variant was just blanked, so the question is certain to come; it has to be expected
    // before OK is clicked.
    host.expectMsgBox(Contains("neúplný"), MsgResult::Yes);
    vbf::ui::click(d.cmdOK);
  });
  TaskRecord record;
  ASSERT_TRUE(ChooseCertificateOptions(window, record).Confirmed);
  EXPECT_EQ(Read(tasks / "Dum.JPG"), "jpg") << "the typed photograph is the task's picture";
  taskstore::TaskFileContents kept;
  // The choices are read back from the task's index file, which shows that OK saved them beyond
  // the window. The number has lost its blanks: "  4711.1  " is kept as "4711.1".
  ASSERT_FALSE(taskstore::ReadTaskFile(host, window.wrkTaskName.caption(), kept, false).failed);
  EXPECT_EQ(kept.certificate, (taskstore::CertificateChoices{"4711.1", "/podpis1.jpg", "/podpis2.jpg"}));
  // The window's own copy is emptied first, so what the next dialog offers must have come through
  // the index file's fields.
  window.KeptCertificate = {};
  taskstore::TaskWindowFields fields;  // as opening the task fills its window from the index file
  fields.slot = window.slotNumber();
  fields.caption = window.caption();
  fields.certificate = kept.certificate;
  registry.ShowTaskWindow(fields);
  OnDialog([&](frmSelRegPDF& d) {
    EXPECT_EQ(d.Text2.text(), (tasks / "Dum.JPG").string());
    // The kept choices now win over the earlier sources: "4711.1" over the record's number and
    // "/podpis1.jpg" over the signature in the settings.
    EXPECT_EQ(d.Text3.text(), "4711.1");
    EXPECT_EQ(d.Text4[0].text(), "/podpis1.jpg");
    EXPECT_EQ(d.Text4[1].text(), "/podpis2.jpg");
    vbf::ui::click(d.cmdZrus);
  });
  EXPECT_FALSE(ChooseCertificateOptions(window, record).Confirmed);
}

// A comma is refused while typing in every field; pasted in, it is cut from the variant and the
// number when they are left (the paths of the pictures keep it). A variant of three characters is
// not blank, so OK asks nothing, but no variant is handed over or kept in the task window.
TEST_F(CertificateRun, FieldsRefuseACommaAndAShortVariantIsNoVariant) {
  auto& window = Task();
  // An older variant stands in the task window beforehand, so the empty caption checked at the end
  // proves that OK cleared it.
  window.lblDopVar.setCaption("/ulohy/stara.kux");
  OnDialog([&](frmSelRegPDF& d) {
    for (vbf::TextBox* box : {&d.Text1, &d.Text2, &d.Text3, &d.Text4[0]}) {
      vbf::ui::click(*box);
      box->setText("");
      vbf::ui::type(*box, "a,b");
      EXPECT_EQ(box->text(), "ab");
    }
    struct Left {
      vbf::TextBox* box;
      const char* pasted;
      const char* kept;
    };
    for (const Left& c : {Left{&d.Text1, "ab,c", "ab"}, Left{&d.Text3, "EC,1", "EC"},
                          Left{&d.Text2, "/a,b.jpg", "/a,b.jpg"}, Left{&d.Text4[0], "/p,q.jpg", "/p,q.jpg"}}) {
      SCOPED_TRACE(c.pasted);
      vbf::ui::click(*c.box);
      c.box->setText(c.pasted);
      // The text is cut at the comma with all that follows, so "ab,c" becomes "ab" and "EC,1"
      // becomes "EC". The message is expected just for the boxes whose text changes.
      const bool cut = std::string(c.pasted) != c.kept;
      if (cut) host.expectMsgBox(vbf::Text("Jméno nesmí obsahovat čárku!"), Title("Informace"), MsgResult::OK);
      // The check runs when the box is left, and clicking another box leaves it; the variant box
      // itself needs a different target, the number's.
      vbf::ui::click(c.box == &d.Text1 ? d.Text3 : d.Text1);
      EXPECT_EQ(c.box->text(), c.kept);
    }
    d.Text1.setText("abc");
    vbf::ui::click(d.cmdOK);  // no question: the variant is not blank
  });
  TaskRecord record;
  const CertificateOptions chosen = ChooseCertificateOptions(window, record);
  EXPECT_TRUE(chosen.Confirmed);
  // Three characters pass the blank test but name no task, so both the handed-over variant and the
  // window's caption end up empty.
  EXPECT_EQ(chosen.RecommendedVariantTask, "");
  EXPECT_EQ(window.lblDopVar.caption(), "");
  EXPECT_EQ(chosen.RegistrationNumber, "EC");
  EXPECT_EQ(chosen.PhotoPath, "/a,b.jpg");
}

TEST_F(CertificateRun, BrowsedVariantIsRefusedWithTheReasonOfTheFirstFailingTest) {
  auto& window = Task();
  const fs::path var = tasks / "Var.kux";
  Write(var, "x");
  struct Step {
    const char* box;
    std::function<void()> prepare;
  };
  // Each step adds to the files of the steps before it: no results, an empty results file, an old
  // format, current results without a record file, an empty record file, and at last a record of
  // full length. The first fault left decides the message, and a null box means the variant is
  // accepted.
  const Step steps[] = {
      {"neobsahuje výsledky výpočtu", [] {}},
      {"neobsahuje výsledky výpočtu", [&] { Write(tasks / "Var.exm", ""); }},
      {"nemá aktuální formát", [&] { taskwindow::WriteResultsXml(tasks / "Var.exm", "", "2022.0"); }},
      {"(*.DT1)", [&] { taskwindow::WriteResultsXml(tasks / "Var.exm", ""); }},
      {"(*.DT1)", [&] { Write(tasks / "Var.DT1", ""); }},
      {nullptr, [&] { Write(tasks / "Var.DT1", std::string(TaskRecord::kLength, ' ')); }},
  };
  for (const Step& step : steps) {
    step.prepare();
    OnDialog([&](frmSelRegPDF& d) {
      host.expectFileDialog(var.string());
      if (step.box) host.expectMsgBox(Title("Upozornění"), Contains(step.box), MsgResult::OK);
      vbf::ui::click(d.cmdCesta);
      // A refused variant leaves the box empty and the recommendation button disabled; the
      // accepted one fills in its path and enables the button.
      EXPECT_EQ(d.Text1.text(), step.box ? "" : var.string());
      EXPECT_EQ(d.cmdDoporuceni.enabled(), step.box == nullptr);
      vbf::ui::click(d.cmdZrus);
    });
    TaskRecord record;
    (void)ChooseCertificateOptions(window, record);
  }
}

TEST(ClearCertificateFields, BlanksTheCertificateDataAndMarksAlternativesUndecided) {
  TaskRecord record;
  record.blank_all_texts();
  record.set_text("NazevBudovy", "Dům");
  record.set_text("Obec", "Brno");
  record.set_text("SpecJmeno", "Novák");
  record.set_i16("Specialista", 3);
  ClearCertificateFields(record);
  // The building's name survives, while the town and the specialist's details, also texts of the
  // same record, are blanked.
  EXPECT_EQ(record.text("NazevBudovy"), "Dům");
  EXPECT_EQ(record.text("Obec"), "");
  EXPECT_EQ(record.text("SpecJmeno"), "");
  EXPECT_EQ(record.i16("Specialista"), 0);
  // With 1 here IssueDate takes today's date and ignores a typed one, so a cleared record still
  // gives a dated certificate.
  EXPECT_EQ(record.i16("AktualniDatum"), 1);
  // Each of the four alternatives is set to 2, the value for undecided, and not to 0 like the
  // specialist's number.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(record.i16("Eko", i), 2);
}

}  // namespace
}  // namespace certificate
