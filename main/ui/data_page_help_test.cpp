// Field help and the topic list on the sample page, through the help window: the help database found
// by the page, its messages when it is missing or holds no record for a field, the text-only layout, a
// picked value written with the locale's separator, and topics found by a title holding an apostrophe.
#include <gtest/gtest.h>

#include "common/string_table.h"
#include "main/dialogs/frm_help.h"
#include "main/ui/frm_vyber_help.h"
#include "main/ui/page_test_fixture.h"
#include "platform/forms/keys.h"

namespace pages::testing {
namespace {

using common::str;
using vbf::Text;
using vbf::Title;
namespace ui = vbf::ui;

class FieldHelpTest : public PageTest {
 protected:
  // What the help window showed, and the entry of its list taken with OK (-1: Storno).
  struct Seen {
    std::string title;
    bool list = false;
    std::vector<std::string> descriptions;
  };
  void AnswerHelp(int entry) {
    host.onModal("frmHELP", [this, entry](vbf::Form& f) {
      auto& d = dynamic_cast<dialogs::frmHELP&>(f);
      Seen s{d.Label2.caption(), d.lstHelp.visible(), {}};
      for (int i = 0; i < d.lstHelp.listCount(); ++i) s.descriptions.push_back(d.lstHelp.list(i));
      seen.push_back(s);
      if (entry >= 0) ui::choose(d.lstHelp, entry);
      ui::click(entry >= 0 ? d.cmdOK : d.cmdNavrat);
    });
  }
  void PressF1On(vbf::Control& field) {
    ui::click(field);
    ui::key(*page, vbf::key::F1);  // the shortcut of Pomůcky item 0
  }
  std::vector<Seen> seen;
};

TEST_F(FieldHelpTest, APickedValueLandsInTheFieldWithTheLocalesSeparator) {
  InstallHelpDatabase();
  state.DecimalPointIsDot = false;
  WriteForms({{"A"}});
  OpenPage();
  AnswerHelp(0);
  PressF1On(page->txtNumber);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Hodnota 'typická'");
  EXPECT_TRUE(seen[0].list);
  EXPECT_EQ(seen[0].descriptions, (std::vector<std::string>{"polovina", "čtvrtina", "hodně"}));
  EXPECT_EQ(page->txtNumber.text(), "0,5");
  EXPECT_EQ(globals.HelpChoice, "0,5");
  page->unload();
  EXPECT_FLOAT_EQ(ReadForms()[0].value, 0.5f);
}

TEST_F(FieldHelpTest, TextOnlyForATextTopicAndForASingleValueLine) {
  InstallHelpDatabase();
  WriteForms({{"A"}});
  OpenPage();
  AnswerHelp(-1);
  PressF1On(page->txtCount);   // HelpOnly
  PressF1On(page->txtString);  // one value line
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[0].list);
  EXPECT_FALSE(seen[1].list);
  EXPECT_EQ(page->txtString.text(), "A");  // nothing picked: the field stays
}

TEST_F(FieldHelpTest, AMissingDatabaseOrRecordIsReportedAndTheFormIsStored) {
  WriteForms({{"A"}});
  OpenPage();
  ui::type(page->txtString, "B");
  const std::string missing = str(766) + "HELP32.MDB" + str(767) + "\r\n" + str(768);
  host.expectMsgBox(Title{str(28)}, Text{missing});
  PressF1On(page->txtString);
  EXPECT_EQ(ReadForms(), Named({"B"}));
  host.expectMsgBox(Title{str(28)}, Text{missing});
  ui::click(page->skeleton().ToolHelp);
  InstallHelpDatabase();
  host.expectMsgBox(Title{str(28)}, Text{str(823)});
  PressF1On(page->chkUsed);  // 9004 has no record
  EXPECT_TRUE(seen.empty());
}

TEST_F(FieldHelpTest, TheTopicListOffersThePagesTopicsAndOpensTheChosenOne) {
  InstallHelpDatabase();
  WriteForms({{"A"}});
  OpenPage();
  std::vector<std::string> offered;
  int pagePointer = 0;
  host.onModal("frmVyberHelp", [&offered, &pagePointer, this](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberHelp&>(f);
    pagePointer = page->mousePointer();  // the page waits behind the list
    for (int i = 0; i < d.lstHelp.listCount(); ++i) offered.push_back(d.lstHelp.list(i));
    EXPECT_EQ(d.lstHelp.listIndex(), 0);
    d.lstHelp.setListIndex(1);
    ui::click(d.cmdOK);
  });
  AnswerHelp(2);
  ui::click(page->skeleton().ToolHelp);
  EXPECT_EQ(offered, (std::vector<std::string>{"Název formuláře", "Hodnota 'typická'", "Počet kusů"}));
  EXPECT_EQ(pagePointer, vbf::kHourglassPointer);
  EXPECT_EQ(page->mousePointer(), 0);
  EXPECT_EQ(page->activeControl(), &page->txtNumber);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(page->txtNumber.text(), "12.5");
  // Storno and the close box choose nothing.
  host.onModal("frmVyberHelp", [](vbf::Form& f) { ui::click(dynamic_cast<frmVyberHelp&>(f).cmdZrusit); });
  ui::click(page->skeleton().ToolHelp);
  host.onModal("frmVyberHelp", [](vbf::Form& f) { ui::closeBox(f); });
  ui::click(page->skeleton().ToolHelp);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(globals.HelpChoice, "");
}

}  // namespace
}  // namespace pages::testing
