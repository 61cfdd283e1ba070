// The sample page driven as a user drives it: the toolbar and the Formulář menu, the block dialog and
// the go-to dialog, the Edit menu on the focused field, the close question and the field help.
#include <gtest/gtest.h>

#include "common/string_table.h"
#include "main/ui/frm_block.h"
#include "main/ui/frm_go_to.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/ui/frm_vyber_help.h"
#include "main/ui/page_test_fixture.h"
#include "platform/forms/keys.h"

namespace pages::testing {
namespace {

using common::str;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Text;
using vbf::Title;
namespace ui = vbf::ui;

class PageUiTest : public PageTest {
 protected:
  PageSkeleton& s() { return page->skeleton(); }
};

TEST_F(PageUiTest, TheFormMenuOpensWithTheClearingAndASeparatorAboveTheFormItems) {
  WriteForms({{"A"}});
  OpenPage();
  std::vector<std::string> bar, items;
  for (vbf::Control* c : page->controls()) {
    auto* m = dynamic_cast<vbf::Menu*>(c);
    if (m && m->parentMenu() == nullptr) bar.push_back(m->caption());
    if (m && m->parentMenu() == &s().mnuFormular)
      items.push_back(m->name() + (m->index() >= 0 ? std::to_string(m->index()) : "") + " " + m->caption());
  }
  EXPECT_EQ(bar, (std::vector<std::string>{"Úpravy", "Formulář", "Pomůcky", "Rychlé posuny", "Zavřít"}));
  const std::vector<std::string> expected = {
      "mnuClearForm " + str(2005), "mnuSep -", "mnuFormularItem0 " + str(669), "mnuFormularItem1 " + str(670),
      "mnuFormularItem2 -", "mnuFormularItem3 " + str(671), "mnuFormularItem4 " + str(672),
      "mnuFormularItem5 " + str(673), "mnuFormularItem6 " + str(674)};
  EXPECT_EQ(items, expected);
}

TEST_F(PageUiTest, TheFormMenuMarksAndInsertsABlockAndTheToolbarMovesOn) {
  WriteForms({{"A"}, {"B"}, {"C"}});
  OpenPage();
  ui::type(page->txtString, "X");  // an edit of form 1 is stored by the next command
  ui::click(s().ToolNext);
  ui::menu(s().mnuFormularItem[3]);  // block start := 2
  ui::click(s().ToolNext);
  ui::menu(s().mnuFormularItem[4]);  // block end := 3
  EXPECT_EQ(s().lblBlok.caption(), str(836) + " 2-  3");
  EXPECT_EQ(s().tlbAdd.toolTipText(), str(19033));
  EXPECT_EQ(s().tlbAdd.button("ADD").caption, "⊕");  // on the last form it adds one
  host.onModal("frmVlozBlok", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVlozBlok&>(f);
    ui::click(d.optPred);
    ui::click(d.cmdOK);
  });
  ui::menu(s().mnuFormularItem[5]);
  EXPECT_EQ(ReadForms(), Named({"X", "B", "B (kopie)", "C (kopie)", "C"}));
  EXPECT_EQ(page->txtString.text(), "B (kopie)");
  EXPECT_EQ(s().lblFormular.caption(), str(801) + " 3");
  EXPECT_EQ(s().tlbAdd.toolTipText(), str(19032));
  EXPECT_EQ(s().tlbAdd.button("ADD").caption, "»");
  EXPECT_EQ(s().list.itemCount(), 5);
  EXPECT_EQ(s().list.selectedItem()->index, 3);
  // The add button on the last form offers a blank one.
  ui::click(s().ToolLast);  // moves "B (kopie)" to the end
  EXPECT_EQ(ReadForms(), Named({"X", "B", "C (kopie)", "C", "B (kopie)"}));
  host.expectMsgBox(Contains{str(813)}, MsgResult::Yes);
  ui::toolButton(s().tlbAdd, "ADD");
  EXPECT_EQ(page->FormCount(), 6);
  EXPECT_EQ(page->CurrentForm(), 6);
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(PageUiTest, TheBlockDialogCorrectsAndRefusesItsBounds) {
  WriteForms({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
  OpenPage();
  host.onModal("frmBlock", [this](vbf::Form& f) {
    auto& d = dynamic_cast<frmBlock&>(f);
    EXPECT_TRUE(d.cmdOK.flatBorder() && d.cmdZrusit.flatBorder());
    ui::type(d.txtNumber[0], "0");
    ui::click(d.txtNumber[1]);  // leaving a field clamps it to 1..count
    EXPECT_EQ(d.txtNumber[0].text(), "1");
    ui::type(d.txtNumber[1], "9");
    ui::click(d.txtNumber[0]);
    EXPECT_EQ(d.txtNumber[1].text(), "5");
    ui::type(d.txtNumber[0], "5");
    ui::type(d.txtNumber[1], "3");
    host.expectMsgBox(Title{str(28)}, Text{str(815)});
    ui::click(d.cmdOK);  // refused: the dialog stays
    EXPECT_TRUE(d.visible());
    ui::type(d.txtNumber[0], "2");
    ui::click(d.cmdOK);
  });
  ui::dblClick(s().lblBlok);
  EXPECT_EQ(page->BlockStart(), 2);
  EXPECT_EQ(page->BlockEnd(), 3);
  // Storno and the close box leave the block as it was.
  host.onModal("frmBlock", [](vbf::Form& f) { ui::click(dynamic_cast<frmBlock&>(f).cmdZrusit); });
  ui::dblClick(s().lblBlok);
  host.onModal("frmBlock", [](vbf::Form& f) { ui::closeBox(f); });
  ui::dblClick(s().lblBlok);
  EXPECT_EQ(page->BlockStart(), 2);
  EXPECT_EQ(page->BlockEnd(), 3);
}

TEST_F(PageUiTest, GoToTakesOnlyTheNumberOfAnotherForm) {
  WriteForms({{"A"}, {"B"}, {"C"}});
  OpenPage();
  struct Case {
    std::string typed;
    bool ok;
    int32_t answer;
    int current;
  };
  for (const Case& c : {Case{"", true, 0, 1}, Case{"99999", true, 0, 1}, Case{"7", true, 7, 1},
                        Case{"2", false, -5, 1}, Case{"3", true, 3, 3}, Case{"3", true, 3, 3}}) {
    SCOPED_TRACE(c.typed);
    host.onModal("frmGoTo", [c](vbf::Form& f) {
      auto& d = dynamic_cast<frmGoTo&>(f);
      ui::type(d.txtFormular, c.typed + "x");  // a letter is refused with a beep
      ui::click(c.ok ? d.cmdOK : d.cmdZrusit);
    });
    const int beeps = host.beeps();
    ui::dblClick(s().lblFormular);
    EXPECT_EQ(host.beeps(), beeps + 1);
    EXPECT_EQ(globals.GoToNumber, c.answer);
    EXPECT_EQ(page->CurrentForm(), c.current);
  }
  host.onModal("frmGoTo", [](vbf::Form& f) { ui::closeBox(f); });
  ui::menu(s().mnuPosunyItem[5]);
  EXPECT_EQ(globals.GoToNumber, 0);
}


// Arrow keys move the overview list's selection without showing the form; Enter shows it, after the
// form on the page is stored. With no line selected Enter only stores.
TEST_F(PageUiTest, EnterInTheOverviewListShowsTheSelectedForm) {
  WriteForms({{"A"}, {"B"}, {"C"}});
  OpenPage();
  ui::type(page->txtString, "X");
  ASSERT_TRUE(s().list.setFocus());
  s().list.setSelectedItem(&s().list.item(3));
  ui::keyToActiveControl(*page, vbf::key::Return);
  EXPECT_EQ(page->CurrentForm(), 3);
  EXPECT_EQ(page->txtString.text(), "C");
  EXPECT_EQ(ReadForms(), Named({"X", "B", "C"}));

  ui::type(page->txtString, "Y");
  ASSERT_TRUE(s().list.setFocus());
  s().list.setSelectedItem(nullptr);
  ui::keyToActiveControl(*page, vbf::key::Return);
  EXPECT_EQ(page->CurrentForm(), 3);
  EXPECT_EQ(ReadForms(), Named({"X", "B", "Y"}));
}
TEST_F(PageUiTest, TheEditMenuEditsTheFocusedFieldAndUndoToggles) {
  WriteForms({{"Stena"}});
  OpenPage();
  ui::click(page->txtString);  // selects the whole name
  ui::menu(s().mnuUpravyItem[4]);
  EXPECT_EQ(host.clipboard().text(), "Stena");
  ui::menu(s().mnuUpravyItem[3]);
  EXPECT_EQ(page->txtString.text(), "");
  ui::menu(s().mnuUpravyItem[0]);  // Zpět
  EXPECT_EQ(page->txtString.text(), "Stena");
  ui::menu(s().mnuUpravyItem[1]);  // Znovu sends the same undo, which toggles
  EXPECT_EQ(page->txtString.text(), "");
  ui::menu(s().mnuUpravyItem[5]);
  EXPECT_EQ(page->txtString.text(), "Stena");
  // In a number field paste is off: the menu item is disabled and Ctrl+V beeps.
  ui::click(page->txtNumber);
  EXPECT_FALSE(s().mnuUpravyItem[5].enabled());
  const int beeps = host.beeps();
  ui::key(*page, 'V', vbf::key::CtrlMask);
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(page->txtNumber.text(), "0");
  ui::click(page->txtString);
  EXPECT_TRUE(s().mnuUpravyItem[5].enabled());
  // A check box takes no text: cut, copy and paste are off while it has the focus; Enter moves on.
  ui::click(page->chkUsed);
  for (int item : {3, 4, 5}) EXPECT_FALSE(s().mnuUpravyItem[item].enabled());
  ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &page->txtCount);
  for (int item : {3, 4}) EXPECT_TRUE(s().mnuUpravyItem[item].enabled());
}

TEST_F(PageUiTest, CloseAsksAndStoresTheFormWhenTheUserAgrees) {
  WriteForms({{"A"}});
  OpenPage();
  ui::type(page->txtString, "B");
  host.expectMsgBox(Title{str(822)}, Text{str(821)}, MsgResult::No);
  ui::menu(s().mnuKonec);
  EXPECT_TRUE(page->loaded());
  host.expectMsgBox(Title{str(822)}, Text{str(821)}, MsgResult::Yes);
  ui::menu(s().mnuKonec);
  EXPECT_FALSE(page->loaded());
  EXPECT_EQ(ReadForms(), Named({"B"}));
}

TEST_F(PageUiTest, FieldKeysRefuseCharactersAndCleanOnLeaving) {
  WriteForms({{"A"}, {"B"}});
  OpenPage();
  const int beeps = host.beeps();
  ui::type(page->txtString, "a,b&c");
  EXPECT_EQ(page->txtString.text(), "abc");
  EXPECT_EQ(host.beeps(), beeps + 2);
  ui::type(page->txtString, "\n");  // Enter moves on in a name box
  EXPECT_EQ(page->activeControl(), &page->txtNumber);
  // Pasted reserved characters and blanks go on leaving, with one notice.
  host.clipboard().setText("  x<y ");
  ui::click(page->txtString);
  ui::key(*page, vbf::key::Insert, vbf::key::ShiftMask);
  host.expectMsgBox(Title{str(167)}, Text{str(835)});
  ui::click(page->txtNumber);
  EXPECT_EQ(page->txtString.text(), "xy");
  // Number keys: a minus only at the start, one separator.
  ui::type(page->txtNumber, "-1.5.2-");
  EXPECT_EQ(page->txtNumber.text(), "-1.52");
}

TEST_F(PageUiTest, AWidthSavedAtOneResolutionComesBackAtAnother) {
  WriteForms({{"A"}});
  OpenPage();
  EXPECT_EQ(state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90OrigWidth", ""), "9000");
  page->setHeight(2000);  // the height is fixed, the width never below the design width
  page->setWidth(5000);
  EXPECT_EQ(page->height(), 6600);
  EXPECT_EQ(page->width(), 9000);
  page->setWidth(10455);
  EXPECT_EQ(page->skeleton().list.width(), 10455 - 120 - 360);
  EXPECT_EQ(page->skeleton().tlbAdd.left(), 10455 - 360 - 600);
  page->skeleton().list.column(2).width = 1777;
  page->unload();
  EXPECT_EQ(state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90Width", ""), "10455");
  EXPECT_EQ(state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90_CH_2", ""), "1777");
  for (int dpi : {120, 144, 72}) {
    SCOPED_TRACE(dpi);
    vbf::ScreenInfo screen;
    screen.dpi = dpi;
    screen.twipsPerPixelX = screen.twipsPerPixelY = 1440.0 / dpi;
    host.screenInfo() = screen;
    OpenPage();
    EXPECT_EQ(page->width(), 10455);
    EXPECT_EQ(page->designWidth(), 9000);
    EXPECT_EQ(page->skeleton().list.column(2).width, 1777);
    page->unload();
    EXPECT_EQ(state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90Width", ""), "10455");
  }
}

// Settings spoilt outside the program read as their defaults: no list column shrinks to nothing and the
// design width stays the window's own.
TEST_F(PageUiTest, ASettingThatIsNoNumberReadsAsItsDefault) {
  for (const char* key : {"FB90OrigWidth", "FB90_CH_1", "FB90_CH_2"})
    ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, key, "široký"));
  for (const auto& [key, value] : {std::pair{"FB90Width", "9500"}, std::pair{"FB90_CH_3", "1333"}})
    ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, key, value));
  WriteForms({{"A"}});
  OpenPage();
  EXPECT_EQ(page->width(), 9500);
  EXPECT_EQ(page->designWidth(), 9500);
  EXPECT_EQ(page->skeleton().list.column(1).width, 3000);
  EXPECT_EQ(page->skeleton().list.column(2).width, 1500);
  EXPECT_EQ(page->skeleton().list.column(3).width, 1333);
  page->setWidth(5000);
  EXPECT_EQ(page->width(), 9500);
}

// Maximised, the page takes the window's height and its overview list grows into it, the width
// buttons under it keeping to its foot; restored, the page has its fixed height and the list its
// designed one again.
TEST_F(PageUiTest, AMaximisedPageGrowsItsListIntoTheWindow) {
  WriteForms({{"A"}});
  OpenPage();
  const vbf::Twips list = s().list.height(), gap = s().cmdEnlarge.top() - s().list.top();
  page->setWindowState(2);
  page->move(0, 0, 14400, 6600 + 4500);
  EXPECT_EQ(page->height(), 6600 + 4500);
  EXPECT_EQ(s().list.height(), list + 4500);
  EXPECT_EQ(s().list.width(), 14400 - 120 - 360);
  EXPECT_EQ(s().cmdEnlarge.top() - s().list.top(), gap + 4500);
  EXPECT_EQ(s().cmdReduce.top(), s().cmdEnlarge.top());
  EXPECT_EQ(s().cmdReduce.left() + s().cmdReduce.width(), 14400 - 360);
  page->setWindowState(0);
  EXPECT_EQ(page->width(), 9000) << "the normal window's width again";
  EXPECT_EQ(page->height(), 6600);
  EXPECT_EQ(s().list.height(), list);
  EXPECT_EQ(s().cmdEnlarge.top() - s().list.top(), gap);
}

TEST_F(PageUiTest, TheWidthButtonsWidenToTheScreenAndBack) {
  vbf::ScreenInfo screen;
  screen.width = 19200;  // 1280 pixels of 15 twips
  host.screenInfo() = screen;
  WriteForms({{"A"}});
  OpenPage();
  ui::click(s().cmdEnlarge);
  EXPECT_EQ(page->left(), 0);
  EXPECT_EQ(page->width(), 19200);
  ui::click(s().cmdReduce);
  EXPECT_EQ(page->width(), 9000);
  EXPECT_EQ(page->left(), (19200 - 9000) / 2);
}

}  // namespace
}  // namespace pages::testing
