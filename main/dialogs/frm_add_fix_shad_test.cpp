// Tests of the fixed-shading set dialog: the default name, the comma rules, Enter in the comment and
// every ending but OK storing nothing.
#include "main/dialogs/frm_add_fix_shad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "common/string_table.h"
#include "main/dialogs/dialogs_test_fixture.h"

namespace dialogs::testing {
namespace {

namespace ui = vbf::ui;
using vbf::Form;

constexpr int kEscape = 27, kEnter = 13;

// The program folder is named by the environment variable KALORIN_HOME, which belongs to the whole
// process. The old value is therefore kept in savedHome_ and put back, or later tests would look
// in a temporary folder.
class ShadingSetTest : public DialogTest {
 protected:
  // The program folder is a temporary one, with or without the shading database.
  void SetUp() override {
    (void)common::str(24);  // the string table is read before the program folder moves
    // getenv returns null for an unset variable, and a std::string must not be assigned from null.
    const char* home = std::getenv("KALORIN_HOME");
    savedHome_ = home ? home : "";
    program_ = folder("program");
    setenv("KALORIN_HOME", program_.c_str(), 1);
  }
  void TearDown() override {
    setenv("KALORIN_HOME", savedHome_.c_str(), 1);
    DialogTest::TearDown();
  }
  // The user's actions are registered before the call, because the dialog is modal and
  // AskShadingSetName returns only after it has ended. The reference cast throws if another kind
  // of form turns up.
  std::optional<ShadingSetName> ask(const std::function<void(frmAddFixShad&)>& user) {
    host.onModal("frmAddFixShad", [&](Form& f) { user(dynamic_cast<frmAddFixShad&>(f)); });
    return AskShadingSetName(rt, state);
  }
  std::string program_, savedHome_;
};

TEST_F(ShadingSetTest, NameAndCommentAsThePageReadsThem) {
  touch(program_ + "/WINFIXSHAD.MDB");
  struct Case {
    const char* name;
    std::function<void(frmAddFixShad&)> user;
    std::optional<std::pair<std::string, std::string>> answer;
  };
  // In the typed case " Markýza, jih " loses its comma as it is typed and its outer blanks
  // afterwards, giving "Markýza jih". The Enter inside the comment is dropped without leaving a
  // blank, so the two words join.
  const Case cases[] = {
      {"empty name", [](frmAddFixShad& d) { ui::click(d.cmdOK); }, std::pair{"STÍNĚNÍ", " "}},
      {"typed", [](frmAddFixShad& d) {
         ui::click(d.Text1);
         ui::type(d.Text1, " Markýza, jih ");  // the comma is refused
         ui::click(d.Text2);
         ui::type(d.Text2, " řádek\rdruhý ");
         ui::click(d.cmdOK);
       }, std::pair{"Markýza jih", "řádekdruhý"}},
      {"blanks only", [](frmAddFixShad& d) { d.Text1.setText("   "); ui::click(d.cmdOK); }, std::nullopt},
      {"Storno", [](frmAddFixShad& d) { ui::type(d.Text1, "X"); ui::click(d.cmdZrusit); }, std::nullopt},
      {"Esc", [](frmAddFixShad& d) { ui::type(d.Text1, "X"); ui::key(d, kEscape); }, std::nullopt},
      {"no close box", [](frmAddFixShad& d) {
         EXPECT_THROW(ui::closeBox(d), vbf::UserActionError);
         ui::click(d.cmdZrusit);
       }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto answer = ask(c.user);
    // An assertion that stops the test, since the comparison below reads both optionals and is
    // valid only when they agree.
    ASSERT_EQ(answer.has_value(), c.answer.has_value());
    if (answer) {
      EXPECT_EQ(answer->name, c.answer->first);
      EXPECT_EQ(answer->comment, c.answer->second);
    }
  }
  // The count covers the whole table, so the other five cases must stay silent.
  EXPECT_EQ(host.beeps(), 2);  // the typed comma and the Enter
  EXPECT_NE(setting("Settings", "frmAddFixShad_Left"), "<none>");
}

TEST_F(ShadingSetTest, APastedCommaCutsTheNameWhenTheFieldIsLeft) {
  touch(program_ + "/WinFixShad.mdb");
  host.expectMsgBox(vbf::Title("Informace"), vbf::Text("Název nesmí obsahovat čárku!"),
                    vbf::Icon{vbf::MsgIcon::Information});
  const auto answer = ask([](frmAddFixShad& d) {
    ui::click(d.Text1);
    // Setting the text bypasses the refusal of typed commas. The check made on leaving Text1 cuts
    // at the first comma, so both later parts go.
    d.Text1.setText("Lamely,vnější,2");
    ui::click(d.Text2);
    EXPECT_EQ(d.Text1.text(), "Lamely");
    ui::click(d.cmdOK);
  });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->name, "Lamely");
}

}  // namespace
}  // namespace dialogs::testing
