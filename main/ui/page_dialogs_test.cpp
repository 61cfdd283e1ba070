// The small page dialogs on their own: what each leaves for its opener after OK, Storno and the close
// box, and the texts they set when they load.
#include <gtest/gtest.h>

#include "common/string_table.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/frm_move_to.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/ui/frm_vyber_help.h"
#include "main/ui/layout_check_forms.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages {
namespace {

using common::str;
namespace ui = vbf::ui;

// How a test ends a dialog: by its OK button, by its cancel button or by the window's close box.
enum class Ending { OK, Storno, CloseBox };

// Shared driver for the dialog tests: each test loads a dialog, lets Run act on it and end it,
// then reads what the dialog left behind. The dialog object must outlive Run, since the answers
// are read after it has closed.
class PageDialogsTest : public testsupport::HeadlessTest {
 protected:
  // Shows the dialog modally and ends it as asked after `act`.
  template <class D>
  void Run(D& dialog, Ending ending, const std::function<void(D&)>& act) {
    // The handler has to be registered before the modal show below, which does not return until
    // the dialog has ended. It holds `dialog` and `act` by reference; both outlive that call.
    host.onModal(dialog.name(), [&, ending](vbf::Form&) {
      act(dialog);
      if (ending == Ending::CloseBox) ui::closeBox(dialog);
      else ui::click(ending == Ending::OK ? dialog.cmdOK : CancelOf(dialog));
    });
    dialog.show(true);
  }
  // frmVlozBlok names its cancel button differently. Overload resolution prefers this plain
  // function to the template, which serves the other dialogs.
  static vbf::CommandButton& CancelOf(frmVlozBlok& d) { return d.cmdZrus; }
  template <class D>
  static vbf::CommandButton& CancelOf(D& d) { return d.cmdZrusit; }
};

TEST_F(PageDialogsTest, RowDialogsAnswerTheLastOptionSetOrNone) {
  for (Ending ending : {Ending::OK, Ending::Storno, Ending::CloseBox}) {
    frmCisloRadky2 dialog(rt);
    dialog.load();
    // Options count from 0 and rows from 1: option 14 is captioned 15, and clicking option 2
    // answers row 3. An answer of 0 means no row.
    EXPECT_EQ(dialog.optRadka[14].caption(), "15" + str(361));
    EXPECT_EQ(dialog.Label1.caption(), str(360));
    Run<frmCisloRadky2>(dialog, ending, [](frmCisloRadky2& d) { ui::click(d.optRadka[2]); });
    EXPECT_EQ(dialog.ChosenRow(), ending == Ending::OK ? 3 : 0);
  }
  // Only loaded, never shown, so it needs no modal handler.
  frmCisloRadky ten(rt);
  ten.load();
  EXPECT_EQ(ten.optRadka.count(), 10);
  EXPECT_EQ(ten.caption(), str(359));
}

TEST_F(PageDialogsTest, MoveToAndInsertBlockCountTheCloseBoxAsStorno) {
  for (Ending ending : {Ending::OK, Ending::Storno, Ending::CloseBox}) {
    frmMoveTo move(rt);
    move.load();
    Run<frmMoveTo>(move, ending, [](frmMoveTo& d) { ui::type(d.txtFormular, "4"); });
    // The typed "4" survives only OK; after the other two endings the field must be empty, so the
    // opener reads no target.
    EXPECT_EQ(move.txtFormular.text(), ending == Ending::OK ? "4" : "");
    frmVlozBlok insert(rt);
    insert.load();
    Run<frmVlozBlok>(insert, ending, [](frmVlozBlok&) {});
    EXPECT_EQ(insert.confirmed(), ending == Ending::OK);
  }
}

TEST_F(PageDialogsTest, TopicListWithoutASelectionAnswersNothing) {
  // Starts with a text so that an answer cleared by the dialog can be told from one it never
  // wrote.
  std::string choice = "old";
  frmVyberHelp dialog(rt, choice);
  dialog.load();
  dialog.lstHelp.addItem("Téma");
  Run<frmVyberHelp>(dialog, Ending::OK, [](frmVyberHelp&) {});
  EXPECT_EQ(choice, "");
  EXPECT_EQ(dialog.caption(), str(356));
  for (const vbf::ImageBox* sign : {&dialog.Image1, &dialog.Image2}) EXPECT_FALSE(sign->picture().empty());
}

TEST_F(PageDialogsTest, EveryDialogOfTheLayoutCheckLoads) {
  // An entry whose factory builds another form fails on the name, and a form left without a title
  // after loading fails on the caption.
  for (const vbf::LayoutCheckEntry& entry : LayoutCheckForms()) {
    SCOPED_TRACE(entry.form);
    auto form = entry.make(rt);
    EXPECT_EQ(form->name(), entry.form);
    form->load();
    EXPECT_FALSE(form->caption().empty());
    form->unload();
  }
}

}  // namespace
}  // namespace pages
