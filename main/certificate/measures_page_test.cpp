// The page of the recommended measures: the variant's lock and its refusals, an edit that changes
// only the measures bytes of the variant's task record, and the page's text and list rules.
#include "main/certificate/measures_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/string_table.h"
#include "main/certificate/measures_record.h"
#include "main/shell/user_settings.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;
using common::records::TaskRecord;
using vbf::Contains;
using vbf::Title;

// Exercises the measures page from the outside: each test prepares a variant on disk, queues the
// expected message boxes and page actions, and then calls EditRecommendedMeasures. That call
// returns after the modal page has closed, so whatever must happen while the page is open is
// registered beforehand through OnPage. Results are judged by the files left behind, the
// remembered settings and the state of the controls. Files are read here in binary, so that
// comparisons are exact to the byte.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own folder with a variant that can be opened: a task file, a task record of
// one record and no lock. Tests then spoil one part of it to provoke a refusal.
class MeasuresPage : public testsupport::HeadlessTest {
 protected:
  // The task file needs no real content here, since taking the lock merely copies it. The stream
  // is a temporary, so the file is closed and complete at the end of the statement.
  MeasuresPage() {
    std::ofstream(task) << "task index";
    // Every byte differs from its neighbour, so a stray write anywhere shows.
    std::string bytes(TaskRecord::kLength, '\0');
    // The letters run from A to W and start again: byte 22 is W and byte 23 is A. Number fields
    // that are not set below therefore hold large values that no list offers.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('A' + i % 23);
    TaskRecord record = TaskRecord::from_bytes(std::span<const char>(bytes.data(), bytes.size()));
    // Kind 1 opens the page with all its saving steps available, which the tests that write into
    // tab 0 rely on.
    record.set_i16("TypDat", 1);
    record.set_text("PopisSnizeni1", "Zateplení fasády");
    // The value comes before the element: this stores 1 in element 2, which the page shows as
    // index 1 of cmbTP[2].
    record.set_i16("TP", 1, 2);
    const auto stored = record.bytes();
    std::ofstream(dt1, std::ios::binary) << std::string(stored.begin(), stored.end());
  }
  // Registers what to do once the page is up, so it has to be called before
  // EditRecommendedMeasures. The action is copied into the handler and may refer to locals of the
  // test, as these outlive the modal call.
  void OnPage(std::function<void(frmFilebox34&)> act) {
    host.onModal("frmFilebox34", [act](vbf::Form& form) {
      // A cast to a reference throws if another form appears under this name, so a mix-up cannot
      // pass unnoticed.
      auto& page = dynamic_cast<frmFilebox34&>(form);
      act(page);
      // The page has to be unloaded for the modal call to return; an action may also have closed
      // it already.
      if (page.loaded()) (void)page.unload();
    });
  }
  // Declared first because the paths and the settings store below are built from it; it is also
  // destroyed last, after everything that uses the folder.
  testsupport::TempDir dir;
  fs::path task = dir.path() / "var.kux";
  fs::path dt1 = dir.path() / "var.DT1";
  fs::path lock = dir.path() / "var.opn";
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), (dir.path() / "program").string()};
};

// Covers a lock held by somebody else and a missing *.DT1. No page action is registered, as
// neither case may get as far as showing the page.
TEST_F(MeasuresPage, RefusesALockedVariantAndOneWithoutTaskRecord) {
  std::ofstream(lock) << "held by a task window";
  host.expectMsgBox(Title("Upozornění"), Contains("je právě otevřená"));
  EditRecommendedMeasures(rt, &state, task.string());
  EXPECT_EQ(Read(lock), "held by a task window") << "someone else's lock stays";

  // The foreign lock has to go first, or the second call would be refused for the lock again.
  fs::remove(lock);
  fs::remove(dt1);
  host.expectMsgBox(Title("Upozornění"), Contains("nemá soubor s daty popisujícími úlohu"));
  EditRecommendedMeasures(rt, &state, task.string());
  EXPECT_TRUE(host.modalForms().empty());
  EXPECT_FALSE(fs::exists(dt1)) << "nothing is created";
  EXPECT_FALSE(fs::exists(lock));
}

// A task record of the wrong size is reported by the format check and then by the page; an empty
// one by the page alone. Neither is opened nor locked.
TEST_F(MeasuresPage, RefusesATaskRecordOfTheWrongSizeOrAnEmptyOne) {
  // Size 100 stands for a file that is not a whole record, size 0 for one that has none.
  for (const std::size_t size : {std::size_t{100}, std::size_t{0}}) {
    std::ofstream(dt1, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    if (size != 0) host.expectMsgBox(Title(common::str(28)), Contains(common::str(17550)));
    host.expectMsgBox(Title("Upozornění"), vbf::Icon{vbf::MsgIcon::Critical},
                      Contains("(*.DT1) má chybný formát nebo je prázdný.\r\nData nelze otevřít."));
    EditRecommendedMeasures(rt, &state, task.string());
    // Checked in each pass, so that a message missing for the first size is not made up for by the
    // second.
    host.verifyDone();
    EXPECT_TRUE(host.modalForms().empty()) << size;
    EXPECT_FALSE(fs::exists(lock)) << size;
  }
}

// Makes one change in a list and one in a text box, then compares the file in three parts: before
// the measures, the measures themselves and after them.
TEST_F(MeasuresPage, AnEditChangesOnlyTheMeasuresBytesUnderTheLock) {
  const std::string before = Read(dt1);
  OnPage([&](frmFilebox34& page) {
    EXPECT_TRUE(fs::exists(lock)) << "the lock is held while the page is open";
    EXPECT_EQ(page.cmbTypDat.listIndex(), 1);
    EXPECT_EQ(page.txtPopisSnizeni[0].text(), "Zateplení fasády");
    EXPECT_EQ(page.cmbTP[2].listIndex(), 1);
    // EP was never set by the fixture, so element 0 holds two filler letters; the page shows these
    // as index 2.
    EXPECT_EQ(page.cmbEP[0].listIndex(), 2) << "a value outside the list shows blank";
    // The cmbEko boxes are on tab 1, so the tab is turned first, as a user would have to.
    vbf::ui::chooseTab(page.SSTab4, 1);
    vbf::ui::choose(page.cmbEko[3], 0);
    page.txtPopisSouboru.setText("Soubor opatření | krok 1–3");
  });
  EditRecommendedMeasures(rt, &state, task.string());
  EXPECT_FALSE(fs::exists(lock)) << "released when the page closes";
  const std::string after = Read(dt1);
  // An assertion, because the substr calls below throw when the file is shorter than the offset
  // they start from.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, kMeasuresBegin), before.substr(0, kMeasuresBegin));
  EXPECT_EQ(after.substr(kMeasuresEnd), before.substr(kMeasuresEnd));
  const TaskRecord stored = TaskRecord::from_bytes(std::span<const char>(after.data(), after.size()));
  EXPECT_EQ(stored.text("PopisSouboru"), "Soubor opatření | krok 1–3");
  EXPECT_EQ(stored.i16("Eko", 3), 0);
  // The page stores what it shows: the filler value in this untouched box has become 2, the blank
  // entry.
  EXPECT_EQ(stored.i16("EP", 0), 2);
  EXPECT_EQ(state.store.get(shell::kAppKey, "PENB", "PopisSouboruOpatreni"), "Soubor opatření | krok 1–3");
}

// The main window waits while the page is open, and only then: a refused variant leaves it alone.
TEST_F(MeasuresPage, TheMainWindowShowsTheHourglassWhileThePageIsOpen) {
  vbf::Form main_window(rt, "MDIKalorin");
  // Starts at a value the checks do not expect, so the test fails if the page action never runs.
  int while_open = -1;
  OnPage([&](frmFilebox34&) { while_open = main_window.mousePointer(); });
  EditRecommendedMeasures(rt, &state, task.string(), &main_window);
  EXPECT_EQ(while_open, vbf::kHourglassPointer);
  EXPECT_EQ(main_window.mousePointer(), 0);

  std::ofstream(lock) << "held by a task window";
  host.expectMsgBox(Title("Upozornění"), Contains("je právě otevřená"));
  EditRecommendedMeasures(rt, &state, task.string(), &main_window);
  host.verifyDone();
  EXPECT_EQ(main_window.mousePointer(), 0);
}

TEST_F(MeasuresPage, TheFrameAroundTheDataKindFollowsTheScreenDpi) {
  // The resolution is set before each call because every call builds a new page. At 72 dpi the
  // frame is expected to be 339 high, at 144 dpi 315.
  for (const auto [dpi, height] : {std::pair{72, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    // The height is captured by an initialiser because a structured binding could not be captured
    // directly before C++20.
    OnPage([height = height](frmFilebox34& page) { EXPECT_EQ(page.Shape5[11].height(), height); });
    EditRecommendedMeasures(rt, &state, task.string());
  }
}

TEST_F(MeasuresPage, TextAndKindRules) {
  (void)state.store.save(shell::kAppKey, "PENB", "PopisKVET", "Kogenerační jednotka");
  (void)state.store.save(shell::kAppKey, "PENB", "PopisTC", "Tepelné čerpadlo vzduch-voda");
  OnPage([&](frmFilebox34& page) {
    // Kind 0 hides the whole tab control; kind 2 shows it on tab 1 with the saving steps disabled;
    // kind 1 gives the steps back and returns to them.
    vbf::ui::choose(page.cmbTypDat, 0);
    EXPECT_FALSE(page.SSTab4.visible());
    vbf::ui::choose(page.cmbTypDat, 2);
    EXPECT_TRUE(page.SSTab4.visible());
    EXPECT_EQ(page.SSTab4.tab(), 1);
    EXPECT_FALSE(page.SSTab4.tabEnabled(0));
    vbf::ui::choose(page.cmbTypDat, 1);
    EXPECT_EQ(page.SSTab4.tab(), 0);
    EXPECT_TRUE(page.SSTab4.tabEnabled(0));

    page.txtPopisSnizeni[1].setText("");
    // Five keys are typed and two of them, < and &, are swallowed with a beep each, which leaves
    // abc and a count of 2.
    vbf::ui::type(page.txtPopisSnizeni[1], "a<b&c");
    EXPECT_EQ(page.txtPopisSnizeni[1].text(), "abc");
    EXPECT_EQ(host.beeps(), 2);

    host.expectMsgBox(Title("Upozornění"), Contains("1000 znaků"));
    // Text set in one go does not pass through the keys, so the length limit has to act on the
    // change: 1200 characters are cut to 1000, with one message.
    page.txtPopisAlt[0].setText(std::string(1200, 'x'));
    EXPECT_EQ(page.txtPopisAlt[0].text(), std::string(1000, 'x'));

    vbf::ui::chooseTab(page.SSTab4, 1);
    // Buttons 5 to 8 belong to the alternative boxes 0 to 3, so button 6 fills box 1 from the
    // remembered text.
    vbf::ui::click(page.cmdInText[6]);
    EXPECT_EQ(page.txtPopisAlt[1].text(), "Kogenerační jednotka");
    page.txtPopisAlt[3].setText("");  // an empty box leaves its remembered text alone
  });
  EditRecommendedMeasures(rt, &state, task.string());
  EXPECT_EQ(state.store.get(shell::kAppKey, "PENB", "PopisTC"), "Tepelné čerpadlo vzduch-voda");
  // Box 0 is remembered as it stood after the cut, not with the 1200 characters that were set.
  EXPECT_EQ(state.store.get(shell::kAppKey, "PENB", "PopisOZE").size(), 1000u);
}

// The field help stores the page before it looks for a topic, so a control without one stores too;
// the options window stores nothing.
TEST_F(MeasuresPage, FieldHelpStoresThePageFirst) {
  // Reads the file anew on each call, so it can be used while the page is still open.
  auto stored_text = [&] {
    const std::string bytes = Read(dt1);
    return TaskRecord::from_bytes(std::span<const char>(bytes.data(), bytes.size())).text("PopisSnizeni1");
  };
  OnPage([&](frmFilebox34& page) {
    page.txtPopisSnizeni[0].setText("Výměna oken");
    vbf::ui::menu(page.mnuPomuckyItem[2]);
    host.verifyDone();
    EXPECT_EQ(stored_text(), "Zateplení fasády") << "the options window stores nothing";
    // Tab 0 is in front with kind 1, so the button there can take the focus that the field help
    // goes by.
    ASSERT_TRUE(page.cmdInText[2].setFocus());  // an insert button has no help topic
    vbf::ui::menu(page.mnuPomuckyItem[0]);
    EXPECT_EQ(stored_text(), "Výměna oken");
  });
  // The options window opens from within the page's own handler and has to be closed at once, or
  // the page's action could not go on.
  host.onModal("frmVolby", [](vbf::Form& form) { (void)form.unload(); });
  EditRecommendedMeasures(rt, &state, task.string());
}

}  // namespace
}  // namespace certificate
