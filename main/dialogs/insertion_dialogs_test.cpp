// Tests of the insertion questions: which side each ending answers, the row dialog's caption and its
// "after" choice on the last row.
#include "main/dialogs/insertion_dialogs.h"

#include <gtest/gtest.h>

#include <functional>

#include "main/dialogs/dialogs_test_fixture.h"

namespace dialogs::testing {
namespace {

namespace ui = vbf::ui;
using vbf::Form;

constexpr int kEscape = 27;

// Each case opens a new dialog and plays one user's actions in it. The Storno case chooses
// "before" first, which shows that a selected option alone does not count without OK.
TEST_F(DialogTest, ZoneCopyGoesAfterUnlessBeforeIsChosenAndOnlyOkConfirms) {
  struct Case {
    const char* name;
    std::function<void(frmVlozZonu&)> user;
    ZoneCopySide side;
  };
  const Case cases[] = {
      {"OK untouched", [](frmVlozZonu& d) { ui::click(d.cmdOK); }, ZoneCopySide::After},
      {"before", [](frmVlozZonu& d) { ui::click(d.optPred); ui::click(d.cmdOK); }, ZoneCopySide::Before},
      {"Storno", [](frmVlozZonu& d) { ui::click(d.optPred); ui::click(d.cmdZrus); }, ZoneCopySide::Cancelled},
      {"Esc", [](frmVlozZonu& d) { ui::key(d, kEscape); }, ZoneCopySide::Cancelled},
      {"close box", [](frmVlozZonu& d) { ui::closeBox(d); }, ZoneCopySide::Cancelled},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share the same expectation line.
    SCOPED_TRACE(c.name);
    // The handler must be registered before the question is asked, because AskZoneCopySide returns
    // only when the modal dialog is over. It refers to c, which lives until the end of this pass.
    host.onModal("frmVlozZonu", [&](Form& f) { c.user(dynamic_cast<frmVlozZonu&>(f)); });
    EXPECT_EQ(AskZoneCopySide(rt, state), c.side);
  }
}

// The row dialog's default is the opposite of the zone dialog's: an untouched OK gives Before here
// and After there.
TEST_F(DialogTest, RowGoesBeforeUnlessAfterIsChosenAndStartsAfreshEachTime) {
  struct Case {
    const char* name;
    InsertedRow row;
    bool last_row;
    std::function<void(frmVlozRadku&)> user;
    InsertRowPosition position;
    const char* caption;
  };
  const Case cases[] = {
      {"OK untouched", InsertedRow::Empty, false, [](frmVlozRadku& d) { ui::click(d.cmdOK); },
       InsertRowPosition::Before, "Vložit prázdný řádek"},
      {"after", InsertedRow::FromClipboard, false, [](frmVlozRadku& d) { ui::click(d.optZa); ui::click(d.cmdOK); },
       InsertRowPosition::After, "Vložit řádek ze schránky"},
      {"last row", InsertedRow::Empty, true, [](frmVlozRadku& d) {
         // On the last row the option must be disabled, and OK then still has the preselected
         // Before to return.
         EXPECT_FALSE(d.optZa.enabled());
         ui::click(d.cmdOK);
       }, InsertRowPosition::Before, "Vložit prázdný řádek"},
      {"Storno", InsertedRow::Empty, false, [](frmVlozRadku& d) { ui::click(d.optZa); ui::click(d.cmdZrus); },
       InsertRowPosition::Cancelled, "Vložit prázdný řádek"},
      {"close box", InsertedRow::Empty, false, [](frmVlozRadku& d) { ui::closeBox(d); },
       InsertRowPosition::Cancelled, "Vložit prázdný řádek"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.onModal("frmVlozRadku", [&](Form& f) {
      auto& d = dynamic_cast<frmVlozRadku&>(f);
      // Checked before the user's actions: the second case ends with "after" chosen, and the third
      // must nevertheless start with "before".
      EXPECT_TRUE(d.optPred.value());
      // The caption is read while the dialog is shown, so this also proves that the row's own
      // caption has replaced the one set by the Load handler.
      EXPECT_EQ(d.caption(), c.caption);
      c.user(d);
    });
    EXPECT_EQ(AskInsertRowPosition(rt, state, c.row, c.last_row), c.position);
  }
}

}  // namespace
}  // namespace dialogs::testing
