// The scripted host: expectations matched in order, unexpected and leftover ones reported,
// modal handlers by name, faked programs, posted work.
#include "platform/host/scripted_host.h"

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace vbf {
namespace {

// Drives the scripted host directly and checks its answers, its records and the failures it
// reports. Tests that provoke several failures collect them through the sink of this struct, so
// the host carries on after each one and the texts can be compared in order. Tests without a sink
// rely on the throw instead: an unforeseen failure leaves the test body as an exception.
struct Failures {
    std::vector<std::string> messages;
    // The sink holds a pointer to this object, so Failures is declared before the host and must
    // stay in place while the host can still report.
    ScriptedHost::FailureSink sink() {
        return [this](const std::string& m) { messages.push_back(m); };
    }
};

TEST(ScriptedHost, AnswersExpectedMessageBoxesInOrderAndRecordsThem) {
    Failures failures;
    ScriptedHost h(failures.sink());
    h.expectMsgBox(Title("Upozornění"), Contains("odstranit blok"), MsgResult::Yes);
    // No Title is given here, so the title of the second box is left unchecked.
    h.expectMsgBox(Text("Hotovo."), Icon{MsgIcon::Information}, MsgResult::OK);
    EXPECT_EQ(h.msgBox("Chcete opravdu odstranit blok 3?", MsgButtons::YesNo, MsgIcon::Question, "Upozornění"),
              MsgResult::Yes);
    EXPECT_EQ(h.msgBox("Hotovo.", MsgButtons::OK, MsgIcon::Information, "Kalorin"), MsgResult::OK);
    h.verifyDone();
    EXPECT_TRUE(failures.messages.empty());
    ASSERT_EQ(h.messages().size(), 2u);
    EXPECT_EQ(h.messages()[0].title, "Upozornění");
    // Pins the number behind MsgResult::Yes as well as the recorded answer.
    EXPECT_EQ(static_cast<int>(h.messages()[0].answer), 6);
}

TEST(ScriptedHost, UnexpectedMismatchedAndLeftoverExpectationsFail) {
    Failures failures;
    ScriptedHost h(failures.sink());
    // Unexpected: reported, and answered as Esc would.
    EXPECT_EQ(h.msgBox("Neočekávané", MsgButtons::YesNo, MsgIcon::None, "T"), MsgResult::No);
    // Mismatched text.
    h.expectMsgBox(Contains("jiný text"), MsgResult::Yes);
    // The scripted Yes is not given when the text does not fit; the box answers as if Esc had been
    // pressed.
    EXPECT_EQ(h.msgBox("tento text", MsgButtons::YesNoCancel, MsgIcon::None, "T"), MsgResult::Cancel);
    // Two parts to contain: the first must hold as well as the second.
    h.expectMsgBox(Contains("chybí"), Contains("text"), MsgResult::OK);
    (void)h.msgBox("tento text", MsgButtons::OK, MsgIcon::None, "T");
    // Wrong kind: an input box where a message box was expected.
    h.expectMsgBox(MsgResult::OK);
    // The message box expectation stays in the queue after this mismatch, and verifyDone reports
    // it below.
    EXPECT_EQ(h.inputBox("Název:", "T", ""), std::nullopt);
    // Leftover: the message box that never came and a file dialog.
    h.expectFileDialog("a.txt");
    h.verifyDone();
    // One unexpected box, two with the wrong text, one wrong kind and two leftovers make six.
    ASSERT_EQ(failures.messages.size(), 6u);
    EXPECT_NE(failures.messages[0].find("Neočekávané"), std::string::npos);
    EXPECT_NE(failures.messages[1].find("jiný text"), std::string::npos);
    EXPECT_NE(failures.messages[2].find("chybí"), std::string::npos);
    EXPECT_NE(failures.messages[3].find("input box"), std::string::npos);
    // This expectation had no matchers, so its report consists of the kind alone.
    EXPECT_NE(failures.messages[4].find("message box was not shown"), std::string::npos);
    EXPECT_NE(failures.messages[5].find("file dialog"), std::string::npos);
}

TEST(ScriptedHost, WithoutASinkAFailureThrows) {
    ScriptedHost h;
    EXPECT_THROW(h.msgBox("x", MsgButtons::OK, MsgIcon::None, "t"), ScriptFailure);
}

// The calls below follow the order of the expectations across all kinds, since they share one
// queue.
TEST(ScriptedHost, DialogsAndInputBoxesTellCancelApart) {
    ScriptedHost h;
    h.expectInputBox("Název", std::nullopt);
    h.expectInputBox("Název", "Dům");
    h.expectFileDialog(std::nullopt);
    h.expectColorDialog(Color{0xFF});
    h.expectFolderDialog("/home/uzivatel/Ulohy");
    h.expectFolderDialog(std::nullopt);
    EXPECT_EQ(h.inputBox("Název bloku:", "T", "x"), std::nullopt);
    // The prompt needs to contain only the scripted part, and the default text "x" plays no role
    // in the answer.
    EXPECT_EQ(h.inputBox("Název bloku:", "T", "x"), "Dům");
    EXPECT_EQ(h.fileDialog({}), std::nullopt);
    EXPECT_EQ(h.colorDialog(Color{0}), Color{0xFF});
    EXPECT_EQ(h.folderDialog("Adresář úloh", "/"), "/home/uzivatel/Ulohy");
    EXPECT_EQ(h.folderDialog("Adresář úloh", "/"), std::nullopt);
    h.verifyDone();
}

TEST(ScriptedHost, ProgramsGoToHandlersByWildcardAndUnknownOnesFail) {
    Failures failures;
    ScriptedHost h(failures.sink());
    std::vector<std::string> seen;
    h.onProcess("Kalorin2023CM*", [&](const std::vector<std::string>& argv) {
        seen = argv;
        return true;
    });
    // The full line begins with a folder and does not fit the pattern; the match comes from the
    // line with the folder left out.
    h.runAndWait({"/opt/kalorin/Kalorin2023CM", "úloha 1", "2"});
    EXPECT_EQ(seen, (std::vector<std::string>{"/opt/kalorin/Kalorin2023CM", "úloha 1", "2"}));
    EXPECT_FALSE(h.startProcess({"wordpad", "x.rtf"}));
    ASSERT_EQ(failures.messages.size(), 1u);
    // The start that no handler took is recorded too.
    EXPECT_EQ(h.processes().size(), 2u);
}

TEST(ScriptedHost, WildcardMatch) {
    struct Case { const char* pattern; const char* text; bool match; };
    // The first case has no text to walk, so only the trailing star is skipped. In the last one
    // the pattern ends before the "d", with no star to go back to.
    for (const Case& c : {Case{"*", "", true}, Case{"a*c", "abbc", true}, Case{"a?c", "abc", true},
                          Case{"a?c", "ac", false}, Case{"*.exe*", "x.exe -a", true}, Case{"abc", "abcd", false}})
        EXPECT_EQ(wildcardMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
}

TEST(ScriptedHost, IdleRunsPostedWorkIncludingWorkPostedMeanwhile) {
    ScriptedHost h;
    std::vector<int> order;
    // While this piece runs, the second one is already waiting, so the work it posts lands behind
    // it and 3 comes after 2.
    h.post([&] {
        order.push_back(1);
        h.post([&] { order.push_back(3); });
    });
    h.post([&] { order.push_back(2); });
    // Posting alone runs nothing.
    EXPECT_TRUE(order.empty());
    h.idle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(ScriptedHost, ModalFormWithoutHandlerOrLeftOpenFails) {
    Failures failures;
    ScriptedHost h(failures.sink());
    Runtime rt(h);
    Form dialog(rt, "frmDialog");
    dialog.show(true);  // no handler: reported, and the form is hidden so the run ends
    EXPECT_FALSE(dialog.shown());
    // Handlers are looked up at each showing, so one registered after the first failure serves the
    // second. This one returns without closing the form, which brings the other report.
    h.onModal("frmDialog", [](Form&) {});
    dialog.show(true);  // the handler leaves it open
    ASSERT_EQ(failures.messages.size(), 2u);
    EXPECT_NE(failures.messages[0].find("unexpected modal form frmDialog"), std::string::npos);
    EXPECT_NE(failures.messages[1].find("still open"), std::string::npos);
}

TEST(ScriptedHost, ExitProcessRecordsTheCodeAndStopsTheCaller) {
    ScriptedHost h;
    Runtime rt(h);
    // The exception passes through the runtime to the caller, and the code can still be read
    // afterwards.
    EXPECT_THROW(rt.end(3), ProgramEnded);
    EXPECT_EQ(h.exitCode(), 3);
}

}  // namespace
}  // namespace vbf
