// The record operations of the page framework on the sample page, as one table of cases (file before,
// command, file after, current form, block, messages), run once as they are and once for each step of
// the rebuild made to fail: a failed rebuild leaves the page file and the page as they were, says so,
// and no run leaves a scratch file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>

#include "common/string_table.h"
#include "common/task_run_lock.h"
#include "main/ui/frm_move_to.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/ui/page_test_fixture.h"

namespace pages::testing {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;
using common::str;

// One row of the table. Fields left out at the end keep their defaults, so a row that stops after
// the file expects form 1 to be current afterwards and the command to rebuild. The block has no
// "after" field because the runner expects its numbers unchanged in every row.
struct Case {
  const char* title;
  std::vector<Form> before;
  int current = 1;
  std::pair<int, int> block{1, 1};
  std::function<void(vbf::ScriptedHost&)> script;  // expectations and dialog answers
  std::function<void(frmSamplePage&)> command;
  std::vector<Form> after;
  int currentAfter = 1;
  // A row that leaves this true makes the failing runs wait for message 306 and expect the file
  // unchanged. Refusals and cancelled dialogs need false, and so does a blank form added after the
  // last one, which is written straight to the page file.
  bool rebuilds = true;  // the command rewrites the file through the scratch file
};

// Queues the answer to the dialog that InsertBlockAsk opens. The flags are captured by value
// because the callback runs later, inside the command, when this function has already returned.
void answerVlozBlok(vbf::ScriptedHost& host, bool before, bool ok = true) {
  host.onModal("frmVlozBlok", [before, ok](vbf::Form& f) {
    auto& d = dynamic_cast<frmVlozBlok&>(f);
    vbf::ui::click(before ? d.optPred : d.optZa);
    vbf::ui::click(ok ? d.cmdOK : d.cmdZrus);
  });
}

// The number is typed even when the dialog is then cancelled, so the Storno row shows that a valid
// "2" left behind by a cancelled dialog moves nothing.
void answerMoveTo(vbf::ScriptedHost& host, const std::string& typed, bool ok = true) {
  host.onModal("frmMoveTo", [typed, ok](vbf::Form& f) {
    auto& d = dynamic_cast<frmMoveTo&>(f);
    vbf::ui::type(d.txtFormular, typed);
    vbf::ui::click(ok ? d.cmdOK : d.cmdZrusit);
  });
}

// Works on its own copy, so the shared constants stay unmarked. The index counts from 0 while
// forms count from 1: withUsed(kFive, 2) marks "C", which is form 3. The index must be below the
// number of forms.
std::vector<Form> withUsed(std::vector<Form> forms, std::size_t index) {
  forms[index].used = 1;
  return forms;
}

const std::vector<Form> kSix = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}};
const std::vector<Form> kFive = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};
const std::vector<Form> kThree = {{"A"}, {"B"}, {"C"}};

// The rows depend on nothing from one another: the runner writes the file and opens the page again
// for each. Within a script the boxes stand in the order in which the command shows them.
std::vector<Case> Cases() {
  // Makes a script for a command that asks one question and is answered Yes. The text number is
  // copied into the inner function, which outlives this call.
  const auto yes = [](int text) {
    return [text](vbf::ScriptedHost& h) { h.expectMsgBox(Contains{str(text)}, MsgResult::Yes); };
  };
  const auto none = [](vbf::ScriptedHost&) {};
  return {
      {"next on the last form, No", kThree, 3, {1, 1},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Title{str(167)}, Contains{str(813) + "\r\n" + str(814)}, MsgResult::No); },
       [](frmSamplePage& p) { p.GoToNextForm(); }, kThree, 3, false},
      {"next on the last form, Yes appends a blank form", kThree, 3, {1, 1},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Contains{str(814)}, MsgResult::Yes); },
       [](frmSamplePage& p) { p.GoToNextForm(); }, {{"A"}, {"B"}, {"C"}, {""}}, 4, false},
      {"previous on form 1", kThree, 1, {1, 1},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Title{str(167)}, Contains{str(812)}); },
       [](frmSamplePage& p) { p.GoToPreviousForm(); }, kThree, 1, false},
      {"block 2..4 after form 5 of 6", kSix, 5, {2, 4}, [](vbf::ScriptedHost& h) { answerVlozBlok(h, false); },
       [](frmSamplePage& p) { (void)p.InsertBlockAsk(); },
       {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"B (kopie)"}, {"C (kopie)"}, {"D (kopie)"}, {"F"}}, 5},
      {"block 2..4 before form 5 of 6", kSix, 5, {2, 4}, [](vbf::ScriptedHost& h) { answerVlozBlok(h, true); },
       [](frmSamplePage& p) { (void)p.InsertBlockAsk(); },
       {{"A"}, {"B"}, {"C"}, {"D"}, {"B (kopie)"}, {"C (kopie)"}, {"D (kopie)"}, {"E"}, {"F"}}, 5},
      {"an unnamed used form copied to position 4 is named and not used", withUsed({{"A"}, {""}, {"C"}}, 1), 3, {2, 2},
       [](vbf::ScriptedHost& h) { answerVlozBlok(h, false); }, [](frmSamplePage& p) { (void)p.InsertBlockAsk(); },
       {{"A"}, {"", 1}, {"C"}, {"4. konstrukce"}}, 3},
      {"a name of 20 characters keeps its length", {{"12345678901234567890"}}, 1, {1, 1},
       [](vbf::ScriptedHost& h) { answerVlozBlok(h, false); }, [](frmSamplePage& p) { (void)p.InsertBlockAsk(); },
       {{"12345678901234567890"}, {"12345678901234567890"}}, 1},
      {"insert block Storno", kThree, 2, {1, 2}, [](vbf::ScriptedHost& h) { answerVlozBlok(h, true, false); },
       [](frmSamplePage& p) { (void)p.InsertBlockAsk(); }, kThree, 2, false},
      {"inverted block refused with 815", kSix, 2, {5, 3},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Title{str(28)}, Contains{str(815)}); },
       [](frmSamplePage& p) { (void)p.InsertBlockAsk(); }, kSix, 2, false},
      {"block beyond the last form refused", kThree, 2, {2, 4},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Contains{str(815)}); },
       [](frmSamplePage& p) { (void)p.InsertBlockAsk(); }, kThree, 2, false},
      {"blank form before form 1 of 3", kThree, 1, {1, 1}, none, [](frmSamplePage& p) { p.InsertEmptyFormBefore(); },
       {{""}, {"A"}, {"B"}, {"C"}}, 1},
      {"blank form after form 2 of 3", kThree, 2, {2, 3}, none, [](frmSamplePage& p) { p.InsertEmptyFormAfter(); },
       {{"A"}, {"B"}, {""}, {"C"}}, 3},
      {"blank form after the only form", {{"A"}}, 1, {1, 1}, none, [](frmSamplePage& p) { p.InsertEmptyFormAfter(); },
       {{"A"}, {""}}, 2},
      {"delete the last of 5", kFive, 5, {1, 1}, yes(788), [](frmSamplePage& p) { p.DeleteCurrentFormAsk(); },
       {{"A"}, {"B"}, {"C"}, {"D"}}, 4},
      {"delete form 2 of 5", kFive, 2, {1, 1}, yes(788), [](frmSamplePage& p) { p.DeleteCurrentFormAsk(); },
       {{"A"}, {"C"}, {"D"}, {"E"}}, 2},
      {"delete the only form clears it", {{"A", 0, 2.5f}}, 1, {1, 1}, yes(788),
       [](frmSamplePage& p) { p.DeleteCurrentFormAsk(); }, {{""}}, 1, false},
      {"delete block 2..4 of 6 on form 6", kSix, 6, {2, 4},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Contains{str(784) + "2-4 ?"}, MsgResult::Yes); },
       [](frmSamplePage& p) { p.DeleteBlockAsk(); }, {{"A"}, {"E"}, {"F"}}, 3},
      {"delete the block of all forms refused", kThree, 1, {1, 3},
       [](vbf::ScriptedHost& h) {
         // Two boxes in this order: DeleteBlockAsk takes 1..3 as a valid block and asks first, and
         // only DeleteBlock, after the Yes, finds that the block holds all the forms and refuses.
         h.expectMsgBox(Contains{str(784)}, MsgResult::Yes);
         h.expectMsgBox(Contains{str(786) + "\r\n" + str(787)});
       },
       [](frmSamplePage& p) { p.DeleteBlockAsk(); }, kThree, 1, false},
      {"delete an invalid block refused with 785", kThree, 1, {3, 2},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Contains{str(785)}); },
       [](frmSamplePage& p) { p.DeleteBlockAsk(); }, kThree, 1, false},
      {"delete a block with a used form refused", withUsed(kFive, 2), 1, {2, 3},
       [](vbf::ScriptedHost& h) { h.expectMsgBox(Contains{str(17299)}); },
       [](frmSamplePage& p) { p.DeleteBlockAsk(); }, withUsed(kFive, 2), 1, false},
      {"move form 2 of 5 to 4", kFive, 2, {2, 3}, [](vbf::ScriptedHost& h) { answerMoveTo(h, "4"); },
       [](frmSamplePage& p) { p.MoveFormToNumber(); }, {{"A"}, {"C"}, {"D"}, {"B"}, {"E"}}, 4},
      {"move form 4 of 5 to 2", kFive, 4, {1, 1}, [](vbf::ScriptedHost& h) { answerMoveTo(h, "2"); },
       [](frmSamplePage& p) { p.MoveFormToNumber(); }, {{"A"}, {"D"}, {"B"}, {"C"}, {"E"}}, 2},
      {"move to a number beyond the forms", kFive, 4, {1, 1}, [](vbf::ScriptedHost& h) { answerMoveTo(h, "9"); },
       [](frmSamplePage& p) { p.MoveFormToNumber(); }, kFive, 4, false},
      {"move dialog Storno", kFive, 4, {1, 1}, [](vbf::ScriptedHost& h) { answerMoveTo(h, "2", false); },
       [](frmSamplePage& p) { p.MoveFormToNumber(); }, kFive, 4, false},
      {"a used form moved to the start stays used", withUsed(kFive, 2), 3, {1, 1}, none,
       [](frmSamplePage& p) { p.MoveFormToStart(); }, {{"C", 1}, {"A"}, {"B"}, {"D"}, {"E"}}, 1},
      {"form 2 moved to the end", kFive, 2, {1, 1}, none, [](frmSamplePage& p) { p.MoveFormToEnd(); },
       {{"A"}, {"C"}, {"D"}, {"E"}, {"B"}}, 5},
      {"copy from the add toolbar", {{"A"}, {"Stěna"}, {"C"}}, 2, {1, 3}, none,
       [](frmSamplePage& p) { p.AddFormFromToolbar("Copy"); }, {{"A"}, {"Stěna"}, {"Stěna (kopie)"}, {"C"}}, 3},
      {"empty form from the add toolbar on the last form", kThree, 3, {1, 1}, none,
       [](frmSamplePage& p) { p.AddFormFromToolbar("Empty"); }, {{"A"}, {"B"}, {"C"}, {""}}, 4, false},
  };
}

// The parameter is the rebuild step made to fail; an empty one is the ordinary run.
class PageFileOperationsTest : public PageTest, public ::testing::WithParamInterface<std::optional<RebuildStep>> {};

// With a failing step, a rebuilding case must end where it began. Deleting block 2..4 of six forms
// while on form 6 ordinarily leaves three forms with form 3 current; with a failure it leaves six
// forms with form 6 current. Cases that do not rebuild must end the same way in all runs.
TEST_P(PageFileOperationsTest, EveryCaseEndsWithTheFileAndPageAsStated) {
  const std::optional<RebuildStep> failing = GetParam();
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.title);
    WriteForms(c.before);
    OpenPage();
    if (c.current != 1) page->SelectFormFromList(c.current);
    page->SetBlock(c.block.first, c.block.second);
    // Set after the page is open and on its form, so that the failure meets the command under test
    // and not the preparation.
    page->pageFile()->failStep(failing);
    c.script(host);
    const bool fails = failing && c.rebuilds;
    // Queued after the case's own script, because the questions and dialogs come before the
    // rebuild and the error box follows it.
    if (fails) host.expectMsgBox(Title{str(28)}, Contains{str(306)});
    c.command(*page);
    EXPECT_EQ(ReadForms(), fails ? c.before : c.after);
    EXPECT_EQ(page->CurrentForm(), fails ? c.current : c.currentAfter);
    EXPECT_EQ(page->FormCount(), static_cast<int>((fails ? c.before : c.after).size()));
    // The block keeps its numbers even where they no longer fit: after forms 2..4 of six are
    // deleted it is still 2..4 with three forms left. The toolbar copy sets the block to the
    // current form for a moment and has to put 1..3 back.
    EXPECT_EQ(page->BlockStart(), c.block.first);
    EXPECT_EQ(page->BlockEnd(), c.block.second);
    EXPECT_FALSE(ScratchLeft());
    // Inserting passes copies and blank forms through the page's own buffer and controls, so the
    // current form has to be shown again afterwards, also when the rebuild failed. The index is
    // one less than the form number.
    EXPECT_EQ(page->txtString.text(), ReadForms()[static_cast<std::size_t>(page->CurrentForm()) - 1].name);
    host.verifyDone();
    // Cleared before the unload so that closing the page does not run with the failure still set.
    page->pageFile()->failStep(std::nullopt);
    page->unload();
  }
}

// ReopenPage is left out because after that failure the page file is closed, which the table's
// common checks do not allow for; it has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Rebuilds, PageFileOperationsTest,
                         ::testing::Values(std::nullopt, RebuildStep::OpenScratch, RebuildStep::WriteScratch,
                                           RebuildStep::ReplacePage));

// Kept apart from the parameterized fixture, as TEST_F cannot use one, and so that these tests run
// once.
class PageFileTest : public PageTest {};

// A full or read-only disk: the store says so with the file and the reason, the record file keeps what
// it held, the typed form stays shown, and closing asks before the changes are given up.
TEST_F(PageFileTest, AFormThatCannotBeWrittenIsReportedAndNotLost) {
  struct Failure {
    int sys_errno;
    const char* reason;  // part of the message naming the cause, when the system has a text for it
  };
  // For the read-only case the reason is empty, so the check covers the message and the path but
  // not the system's wording.
  for (const Failure& f : {Failure{ENOSPC, "\r\nDisk je plný."}, Failure{EROFS, ""}}) {
    SCOPED_TRACE(f.sys_errno);
    WriteForms(kThree);
    OpenPage();
    vbf::ui::type(page->txtString, "Změněno");
    page->pageFile()->failWrites(f.sys_errno);
    host.expectMsgBox(Title{str(28)}, Contains{str(306) + "\r\n" + pageFile.string() + f.reason});
    page->GoToNextForm();
    host.verifyDone();
    EXPECT_EQ(ReadForms(), kThree);
    EXPECT_EQ(page->CurrentForm(), 1);
    // The file still holds "A" at this point, so the text box is the one place where the typed
    // name survives.
    EXPECT_EQ(page->txtString.text(), "Změněno");

    // Closing tries the store again, so the write error comes first and the question after it. No
    // keeps the page open.
    host.expectMsgBox(Contains{str(306)});
    host.expectMsgBox(Contains{str(15664)}, MsgResult::No);
    EXPECT_FALSE(page->unload());
    host.verifyDone();
    EXPECT_TRUE(page->loaded());

    // The same pair of boxes must come again, since the No before settled nothing for later
    // closings.
    host.expectMsgBox(Contains{str(306)});
    host.expectMsgBox(Contains{str(15664)}, MsgResult::Yes);
    EXPECT_TRUE(page->unload());  // no second message from the unload itself
    host.verifyDone();
    EXPECT_EQ(ReadForms(), kThree);
  }
}

// An "end anyway" whose closing something else then cancels is forgotten: the next closing stores what
// was typed since.
TEST_F(PageFileTest, AnEndAnywayOfACancelledClosingIsNotCarriedIntoTheNextOne) {
  WriteForms(kThree);
  OpenPage();
  bool cancelOnce = true;
  // Cancels the first closing and lets the next one through. A cancel already set by another
  // handler is kept.
  page->QueryUnload += [&cancelOnce](bool& cancel) {
    cancel = cancel || cancelOnce;
    cancelOnce = false;
  };
  page->pageFile()->failWrites(ENOSPC);
  host.expectMsgBox(Contains{str(306)});
  host.expectMsgBox(Contains{str(15664)}, MsgResult::Yes);
  // The closing fails although the user answered Yes, because the handler above cancels it.
  EXPECT_FALSE(page->unload());
  host.verifyDone();
  page->pageFile()->failWrites(0);
  vbf::ui::type(page->txtString, "Znovu");
  // No box is scripted here: the writes work again, so the store has to succeed without a
  // question.
  EXPECT_TRUE(page->unload());
  EXPECT_EQ(ReadForms()[0].name, "Znovu");
}

// A failed store must leave nothing behind that blocks the next one. The failure is expected even
// though nothing was typed before the first call.
TEST_F(PageFileTest, AWriteThatWorksAgainStoresAsBefore) {
  WriteForms(kThree);
  OpenPage();
  page->pageFile()->failWrites(ENOSPC);
  host.expectMsgBox(Contains{str(306)});
  EXPECT_FALSE(page->StoreCurrentForm());
  host.verifyDone();
  page->pageFile()->failWrites(0);
  vbf::ui::type(page->txtString, "Znovu");
  EXPECT_TRUE(page->StoreCurrentForm());
  EXPECT_EQ(ReadForms()[0].name, "Znovu");
}

// A page opened and closed without an edit leaves its file and the file's date alone (the task
// window's "Vstup.data"); a rebuild keeps the file's mode whatever the umask.
TEST_F(PageFileTest, AnUneditedPageLeavesItsFileAndARebuildKeepsTheMode) {
  WriteForms(kThree);
  // An hour back, so that a write during the test shows as a changed date even where file times
  // are coarse.
  const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(pageFile, earlier);
  OpenPage();
  EXPECT_TRUE(page->StoreCurrentForm());
  EXPECT_TRUE(page->unload());
  EXPECT_EQ(fs::last_write_time(pageFile), earlier);
  EXPECT_EQ(ReadForms(), kThree);

  // This is mode 0644. Under the umask 077 set below, a newly created file would get at most 0600,
  // so an equal mode at the end shows that the rebuild carried it over.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(pageFile, mode);
  OpenPage();
  // The umask belongs to the whole process, so the old value is kept and put back right after the
  // command.
  const mode_t kept = ::umask(077);
  page->InsertEmptyFormAfter();
  ::umask(kept);
  EXPECT_EQ(ReadForms(), (std::vector<Form>{{"A"}, {""}, {"B"}, {"C"}}));
  EXPECT_EQ(fs::status(pageFile).permissions(), mode);
  EXPECT_TRUE(page->unload());
}

// While the calculation module runs on the task, a form is not stored (the run would compute the task
// without it); the user is told why, may try again from the same box and stores once the run has ended.
TEST_F(PageFileTest, NoFormIsStoredWhileTheTaskIsComputed) {
  WriteForms(kThree);
  OpenPage();
  vbf::ui::type(page->txtString, "Změněno");
  {
    // The lock is held to the end of this block; the store after the block relies on its release
    // there.
    auto lock = common::TaskRunLock::Take((tasks / "Dum.").string());
    ASSERT_TRUE(lock.has_value());
    host.expectMsgBox(Contains{"Pro tuto úlohu právě probíhá výpočet. Změny nelze uložit, dokud výpočet neskončí"},
                      MsgResult::Cancel);
    EXPECT_FALSE(page->StoreCurrentForm());
    host.verifyDone();
    EXPECT_EQ(ReadForms(), kThree);
    // "Opakovat" asks again while the run goes on.
    host.expectMsgBox(Contains{"„Opakovat“"}, MsgResult::Retry);
    host.expectMsgBox(Contains{"„Opakovat“"}, MsgResult::Cancel);
    EXPECT_FALSE(page->StoreCurrentForm());
    host.verifyDone();
  }
  // The typed name was still in the text box after the refused stores, so it is stored now without
  // being typed again.
  EXPECT_TRUE(page->StoreCurrentForm());
  EXPECT_EQ(ReadForms()[0].name, "Změněno");
}

TEST_F(PageFileTest, AStaleScratchFileAddsNothing) {
  // The stale file is 96 bytes, the size of three 32-byte records. A rebuild that added to it
  // rather than starting afresh would bring extra forms into the page file. The temporary stream
  // closes at the end of the statement, so the bytes are written before the page opens.
  std::ofstream(data / "~~TMP~~.tmp", std::ios::binary) << std::string(96, 'x');
  WriteForms(kThree);
  OpenPage();
  page->InsertEmptyFormAfter();
  EXPECT_EQ(ReadForms(), (std::vector<Form>{{"A"}, {""}, {"B"}, {"C"}}));
  EXPECT_FALSE(ScratchLeft());
}

// The blank form is in the file as soon as the page is open, not just on the screen, and both the
// form number and the block start at 1.
TEST_F(PageFileTest, AnEmptyFileOpensWithOneBlankForm) {
  WriteForms({});
  OpenPage();
  EXPECT_EQ(ReadForms(), (std::vector<Form>{{""}}));
  EXPECT_EQ(page->skeleton().lblFormular.caption(), str(801) + " 1");
  EXPECT_EQ(page->skeleton().lblBlok.caption(), str(836) + " 1-  1");
}

// Looking at an empty page adds no form: the blank it was given goes when it closes untouched, and
// stays once it holds something or has company.
TEST_F(PageFileTest, AnUntouchedBlankFormOfAnEmptyFileLeavesWithThePage) {
  struct Case {
    const char* what;
    std::vector<Form> before;
    std::function<void(frmSamplePage&)> edit;
    // The file size is checked as this number times 32 bytes per record: 0 for a page only looked
    // at, 64 after a second form is added. The last case keeps its 32 bytes because its blank form
    // was in the file before the page opened.
    std::uintmax_t formsAfter;
  };
  const std::vector<Case> cases = {
      {"only looked at", {}, [](frmSamplePage&) {}, 0},
      {"a name typed", {}, [](frmSamplePage& p) { p.txtString.setText("Nova"); }, 1},
      {"a second form added", {}, [](frmSamplePage& p) { p.AppendEmptyForm(0); }, 2},
      {"a blank form already stored", {{""}}, [](frmSamplePage&) {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteForms(c.before);
    OpenPage();
    c.edit(*page);
    page->unload();
    EXPECT_EQ(fs::file_size(pageFile), c.formsAfter * 32);
    EXPECT_FALSE(ScratchLeft());
  }
}

// The rebuild counts as failed, so the page's form count stays at 3, as it grows only after a
// successful one.
TEST_F(PageFileTest, APageFileThatCannotBeReopenedStopsTheFileWork) {
  WriteForms(kThree);
  OpenPage();
  page->pageFile()->failStep(RebuildStep::ReopenPage);
  host.expectMsgBox(Contains{str(306)});
  page->InsertEmptyFormAfter();
  // Stops the test if the file is still open, since the second insert below is meant to meet a
  // closed one.
  ASSERT_FALSE(page->pageFile()->isOpen());
  page->InsertEmptyFormAfter();  // nothing happens on a closed file
  EXPECT_EQ(page->FormCount(), 3);
  EXPECT_FALSE(ScratchLeft());
}

}  // namespace
}  // namespace pages::testing
