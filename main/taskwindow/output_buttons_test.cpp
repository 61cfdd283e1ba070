/*
 * Clicks the output buttons of an open task window and checks what reaches the host: message
 * boxes, beeps and opened files. The PDF buttons are tried with the file missing, present, and
 * present without a viewer. The protocol button is checked through the status text that its menu
 * item refreshes. The certificate and label buttons run commands from the window context, which
 * the test replaces with recorders or leaves empty.
 */
#include "main/taskwindow/output_buttons.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class OutputButtonsTest : public TaskWindowTest {};

TEST_F(OutputButtonsTest, PdfButtonsOpenAnExistingPdfAndReportAMissingOne) {
  MDIchildHestu& window = OpenTask("Dum");
  struct Case {
    vbf::CommandButton& button;
    std::string file;
    std::string missing;
  };
  // The file name is spelled with "PDF" in capitals, as the button looks for it; the test later
  // writes the lower-case form.
  const Case cases[] = {{window.cmdPENB, "Dum_PENB_vyhl264.PDF", "Energetický průkaz neexistuje, nelze ho zobrazit."},
                        {window.cmdESOB, "Dum_EŠOB_ČSN730540.PDF", "Energetický štítek neexistuje, nelze ho zobrazit."}};
  for (const Case& c : cases) {
    EXPECT_TRUE(std::filesystem::is_regular_file(c.button.picture())) << c.file;  // a button of its own picture, not blank
    // Beeps add up over the whole test, so each check compares with the count taken just before
    // the click.
    const int beeps = host.beeps();
    host.expectMsgBox(Title("Upozornění"), vbf::Text(c.missing), vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
    vbf::ui::click(c.button);
    EXPECT_EQ(host.beeps(), beeps + 1);

    // The generator writes "...pdf"; the button finds it all the same.
    const std::string written = c.file.substr(0, c.file.size() - 3) + "pdf";
    // The three bytes cut from the name above are plain ASCII, so the accented letters earlier in
    // it are not split.
    Write(tasks / written, "%PDF");
    std::vector<std::string> opened;
    bool viewer = true;
    // The pattern ends with this case's file name. `viewer` is captured by reference, so changing
    // it later changes the answer without a second registration.
    host.onProcess("*" + written, [&](const std::vector<std::string>& target) {
      opened = target;
      return viewer;
    });
    vbf::ui::click(c.button);
    // The path must carry the spelling found on disk, with "pdf" in lower case.
    EXPECT_EQ(opened, std::vector<std::string>{(tasks / written).string()});

    viewer = false;  // no viewer for PDF files: nothing is said (an unexpected box fails the test)
    const int before = host.beeps();
    vbf::ui::click(c.button);
    EXPECT_EQ(host.beeps(), before);
  }
}

TEST_F(OutputButtonsTest, ProtocolButtonActsAsTheCalculationMenuItem) {
  MDIchildHestu& window = OpenTask("Dum");
  // Emptied first, so that the text found afterwards can come only from the click.
  main.Status.panel("PNLVYPOCET").text = "";
  host.expectMsgBox(Title("Upozornění"), Contains("Protokol o výpočtu pro danou úlohu neexistuje!"), MsgResult::OK);
  vbf::ui::click(window.imgProtokol);
  EXPECT_EQ(main.Status.panel("PNLVYPOCET").text, "Protokol neexistuje.");  // the menu's refresh
}

// The recorders show which command ran, and the certificate one also that it received the clicked
// window, through its task base.
TEST_F(OutputButtonsTest, CertificateAndLabelButtonsRunTheirCommands) {
  MDIchildHestu& window = OpenTask("Dum");
  std::vector<std::string> ran;
  context.commands.createCertificate = [&](MDIchildHestu& w) { ran.push_back("certificate " + w.taskBase()); };
  context.commands.createEnvelopeLabel = [&](MDIchildHestu&) { ran.push_back("label"); };
  vbf::ui::click(window.imgPENB);
  vbf::ui::click(window.imgEC);
  EXPECT_EQ(ran, (std::vector<std::string>{"certificate " + (tasks / "Dum.").string(), "label"}));

  // The label command is still set, so the unchanged count proves that the variant is tested
  // before the command runs.
  state.NationalVariant = "SK";
  host.expectMsgBox(Title("Informace"), vbf::Text("Tato funkce není zatím podporována."),
                    vbf::Icon(vbf::MsgIcon::Information), MsgResult::OK);
  vbf::ui::click(window.imgEC);
  EXPECT_EQ(ran.size(), 2u);

  // An empty command stands for a function the program does not have yet, and the button answers
  // with a notice.
  context.commands.createCertificate = nullptr;
  host.expectMsgBox(Contains("není bohužel zatím k dispozici"), MsgResult::OK);
  vbf::ui::click(window.imgPENB);
}

}  // namespace
}  // namespace taskwindow
