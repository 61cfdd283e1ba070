// Field help and the topic list on the sample page: the help database found without regard to case,
// its messages when it is missing or holds no record for a field, the text-only layout, a picked value
// written with the locale's separator, and topics found by a title holding an apostrophe.
#include <gtest/gtest.h>

#include "common/string_table.h"
#include "main/pages/framework/frm_vyber_help.h"
#include "main/pages/framework/help_database.h"
#include "main/pages/framework/page_test_fixture.h"

namespace pages::testing {
namespace {

using common::str;
using vbf::Text;
using vbf::Title;
namespace ui = vbf::ui;

class FieldHelpTest : public PageTest {
 protected:
  // The click comes first because ShowFieldHelp works on the active control, and the menu item
  // itself names no field.
  void PressF1On(vbf::Control& field) {
    ui::click(field);
    ui::menu(page->skeleton().mnuPomuckyItem[0]);
  }
};

TEST_F(FieldHelpTest, APickedValueLandsInTheFieldWithTheLocalesSeparator) {
  // The lower-case name differs from kHelpDatabaseName, so the test passes only if the lookup
  // ignores case.
  InstallHelpDatabase("help32.mdb");
  state.DecimalPointIsDot = false;
  WriteForms({{"A"}});
  OpenPage();
  helpPick = "0.5";
  PressF1On(page->txtNumber);
  ASSERT_EQ(helpShown.size(), 1u);
  EXPECT_EQ(helpShown[0].index, 9002);
  EXPECT_FALSE(helpShown[0].textOnly);
  ASSERT_EQ(helpShown[0].lines.size(), 3u);
  EXPECT_EQ(helpShown[0].lines[0].value, "0.5");
  EXPECT_EQ(helpShown[0].lines[0].description, "polovina");
  EXPECT_EQ(helpShown[0].lines[0].section, "  Malé hodnoty");
  EXPECT_EQ(helpShown[0].lines[2].section, "  Velké hodnoty");
  // ShowFieldHelp converts a copy of the choice: the field gets "0,5" while HelpChoice keeps
  // "0.5".
  EXPECT_EQ(page->txtNumber.text(), "0,5");
  EXPECT_EQ(globals.HelpChoice, "0.5");
  page->unload();
  // Unloading stores the form, and the text with the comma is read back as the number 0.5.
  EXPECT_FLOAT_EQ(ReadForms()[0].value, 0.5f);
}

// Covers both halves of the text-only condition: a topic marked HelpOnly, whose value list is not
// loaded, and a topic with fewer than two value lines.
TEST_F(FieldHelpTest, TextOnlyForATextTopicAndForASingleValueLine) {
  InstallHelpDatabase();
  WriteForms({{"A"}});
  OpenPage();
  helpPick = "";
  PressF1On(page->txtCount);   // HelpOnly
  PressF1On(page->txtString);  // one value line
  ASSERT_EQ(helpShown.size(), 2u);
  EXPECT_TRUE(helpShown[0].textOnly);
  EXPECT_TRUE(helpShown[1].textOnly);
  EXPECT_EQ(page->txtString.text(), "A");  // nothing picked: the field stays
}

TEST_F(FieldHelpTest, AMissingDatabaseOrRecordIsReportedAndTheFormIsStored) {
  WriteForms({{"A"}});
  OpenPage();
  ui::type(page->txtString, "B");
  host.expectMsgBox(Title{str(28)}, Text{str(766) + "HELP32.MDB" + str(767) + "\r\n" + str(768)});
  PressF1On(page->txtString);
  // The typed "B" is in the file although the help failed, because ShowFieldHelp stores the form
  // before it looks for the database.
  EXPECT_EQ(ReadForms(), Named({"B"}));
  host.expectMsgBox(Title{str(28)}, Text{str(766) + "HELP32.MDB" + str(767) + "\r\n" + str(768)});
  ui::click(page->skeleton().ToolHelp);
  // The database is looked up again on every call, so the page already open finds it from here on.
  InstallHelpDatabase();
  host.expectMsgBox(Title{str(28)}, Text{str(823)});
  PressF1On(page->chkUsed);  // 9004 has no record
  // A field without a topic ends at message 823, before the help window is asked for.
  EXPECT_TRUE(helpShown.empty());
}

TEST_F(FieldHelpTest, TheTopicListOffersThePagesTopicsAndOpensTheChosenOne) {
  InstallHelpDatabase();
  WriteForms({{"A"}});
  OpenPage();
  std::vector<std::string> offered;
  // The handler has to be registered before the click on ToolHelp, since the dialog runs modally
  // inside that click.
  host.onModal("frmVyberHelp", [&offered](vbf::Form& f) {
    auto& d = dynamic_cast<frmVyberHelp&>(f);
    for (int i = 0; i < d.lstHelp.listCount(); ++i) offered.push_back(d.lstHelp.list(i));
    EXPECT_EQ(d.lstHelp.listIndex(), 0);
    d.lstHelp.setListIndex(1);
    ui::click(d.cmdOK);
  });
  helpPick = "12.5";
  ui::click(page->skeleton().ToolHelp);
  // The list follows the order of the help table, not the order of the controls on the page.
  EXPECT_EQ(offered, (std::vector<std::string>{"Název formuláře", "Hodnota 'typická'", "Počet kusů"}));
  // Row 1 is the title with the apostrophes. It is matched by plain comparison, its index leads to
  // txtNumber, and that field gets the focus before its help opens.
  EXPECT_EQ(page->activeControl(), &page->txtNumber);
  ASSERT_EQ(helpShown.size(), 1u);
  EXPECT_EQ(page->txtNumber.text(), "12.5");
  // Storno and the close box choose nothing.
  host.onModal("frmVyberHelp", [](vbf::Form& f) { ui::click(dynamic_cast<frmVyberHelp&>(f).cmdZrusit); });
  ui::click(page->skeleton().ToolHelp);
  host.onModal("frmVyberHelp", [](vbf::Form& f) { ui::closeBox(f); });
  ui::click(page->skeleton().ToolHelp);
  EXPECT_EQ(helpShown.size(), 1u);
  // The earlier "12.5" is gone because ShowHelpTopics clears the choice just before showing the
  // dialog.
  EXPECT_EQ(globals.HelpChoice, "");
}

TEST(HelpValueList, EndsAtTheFirstStopAndKeepsTheListsParallel) {
  struct Case {
    std::vector<std::string> fields;
    std::vector<std::string> values;
  };
  // In turn: "*" ends the list at once, an empty field ends it after "1 a", a field without a
  // blank does the same, and a marker inside a field starts a section without adding a value.
  for (const Case& c : {Case{{"*", "1 a"}, {}}, Case{{"1 a", "", "2 b"}, {"1"}}, Case{{"1 a", "nomark", "2 b"}, {"1"}},
                        Case{{"x---#@#---S", "3  c  "}, {"3"}}}) {
    HelpTopic topic;
    topic.valueFields = c.fields;
    std::vector<std::string> values;
    for (const auto& line : LoadHelpValueList(topic)) values.push_back(line.value);
    EXPECT_EQ(values, c.values);
  }
  HelpTopic topic;
  // "3  c  " splits at its first blank into "3" and " c  ", and the rest is trimmed to "c".
  topic.valueFields = {"---#@#--- Sekce ", "3  c  "};
  const auto lines = LoadHelpValueList(topic);
  EXPECT_EQ(lines[0].description, "c");
  EXPECT_EQ(lines[0].section, "  Sekce");
}

}  // namespace
}  // namespace pages::testing
