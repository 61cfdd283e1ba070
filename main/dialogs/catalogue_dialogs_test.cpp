// Tests of the catalogues' delete question and category dialogs over a fake catalogue tree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "main/dialogs/category_dialogs.h"
#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_delete.h"
#include "platform/forms/tree_view.h"

namespace dialogs::testing {
namespace {

namespace ui = vbf::ui;
using vbf::Form;

constexpr int kEscape = 27;

// Each row scripts one way of leaving the window and the scope AskDeleteScope must return for it.
// The Storno row picks optZa first, which proves that a chosen option counts for nothing without
// OK.
TEST_F(DialogTest, DeleteQuestionConfirmsOnlyWithOkAndTellsItemFromCategory) {
  struct Case {
    const char* name;
    std::function<void(frmDelete&)> user;
    DeleteScope scope;
  };
  const Case cases[] = {
      {"OK untouched", [](frmDelete& d) { ui::click(d.cmdOK); }, DeleteScope::SelectedItem},
      {"category", [](frmDelete& d) { ui::click(d.optZa); ui::click(d.cmdOK); }, DeleteScope::WholeCategory},
      {"Storno", [](frmDelete& d) { ui::click(d.optZa); ui::click(d.cmdZrus); }, DeleteScope::Nothing},
      {"Esc", [](frmDelete& d) { ui::key(d, kEscape); }, DeleteScope::Nothing},
      {"close box", [](frmDelete& d) { ui::closeBox(d); }, DeleteScope::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scripted user acts while AskDeleteScope has the window open, so the handler must be
    // registered before the call.
    host.onModal("frmDelete", [&](Form& f) {
      auto& d = dynamic_cast<frmDelete&>(f);
      // Checked in every row, so it also shows that optZa chosen in an earlier row is not carried
      // over to the next window.
      EXPECT_TRUE(d.optPred.value());
      EXPECT_EQ(d.caption(), "Vymazání položky či kategorie");
      c.user(d);
    });
    EXPECT_EQ(AskDeleteScope(rt, state), c.scope);
  }
}

class CategoryDialogTest : public DialogTest {
 protected:
  // A catalogue window's tree: categories on the top level, their items below.
  struct FakeCatalogue : Form {
    explicit FakeCatalogue(vbf::Runtime& rt) : Form(rt, "frmKatPodm") {}
    vbf::TreeView TreeView1{*this, "TreeView1"};
  };
  // Three categories, of which only A and C have children. The combo box therefore lists Praha at
  // 0 and Brno at 1, although Brno is the third category in the tree: list positions are not tree
  // positions.
  void SetUp() override {
    auto& t = catalogue.TreeView1;
    t.add("", "A", "Praha");
    t.add("A", "A1", "Karlov");
    t.add("", "B", "Prázdná");  // no items: not offered
    t.add("", "C", "Brno");
    t.add("C", "C1", "Tuřany");
    t.add("C", "C2", "Bystrc");
  }
  // Runs one dialog from construction to answer. A new dialog is built for each call, so no typed
  // text or selection reaches the next case, and its own name() selects the host's script. The
  // reference cast throws if another kind of form turns up under that name.
  std::string ask(bool localities, const std::function<void(CategoryDialog&)>& user) {
    std::unique_ptr<CategoryDialog> dialog;
    if (localities) dialog = std::make_unique<frmVyberOkr>(rt, catalogue.TreeView1);
    else dialog = std::make_unique<frmVyberFV>(rt, catalogue.TreeView1);
    host.onModal(dialog->name(), [&](Form& f) { user(dynamic_cast<CategoryDialog&>(f)); });
    return AskCategory(*dialog, state);
  }
  FakeCatalogue catalogue{rt};
};

TEST_F(CategoryDialogTest, OffersCategoriesWithItemsInTreeOrderAndHandsTheTextOver) {
  struct Case {
    const char* name;
    std::function<void(CategoryDialog&)> user;
    const char* answer;
  };
  const Case cases[] = {
      {"OK untouched", [](CategoryDialog& d) { ui::click(d.cmdOK); }, "Praha"},
      {"chosen", [](CategoryDialog& d) { ui::choose(d.Combo1, 1); ui::click(d.cmdOK); }, "Brno"},
      {"typed with blanks and a bar", [](CategoryDialog& d) {
         // Load has already selected "Praha", so the box is emptied before typing. KeyPress then
         // swallows only the bar: " Nová|kat " becomes " Novákat ", and both outer blanks stay
         // because the answer is not trimmed.
         d.Combo1.setText("");
         ui::type(d.Combo1, " Nová|kat ");
         ui::click(d.cmdOK);
       }, " Novákat "},
      {"Storno", [](CategoryDialog& d) { ui::click(d.cmdNavrat); }, ""},
      {"Esc", [](CategoryDialog& d) { ui::key(d, kEscape); }, ""},
      {"close box", [](CategoryDialog& d) { ui::closeBox(d); }, ""},
  };
  for (bool localities : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (localities ? " frmVyberOkr" : " frmVyberFV"));
      EXPECT_EQ(ask(localities,
                    [&](CategoryDialog& d) {
                      // A failing ASSERT leaves only this lambda, so the scripted user then does
                      // nothing and the dialog gets no answer from the script.
                      ASSERT_EQ(d.Combo1.listCount(), 2);
                      EXPECT_EQ(d.Combo1.list(0), "Praha");
                      EXPECT_EQ(d.Combo1.list(1), "Brno");
                      c.user(d);
                    }),
                c.answer);
    }
  }
  EXPECT_EQ(host.beeps(), 2);  // one refused "|" in each dialog
}

TEST_F(CategoryDialogTest, ATreeWithoutCategoriesOffersNothingAndTakesATypedFirstOne) {
  // The one node left has no children, so it is not offered and the list stays empty. With an
  // empty list OK would normally wipe the text; "Nová" comes through because both dialogs set
  // typedFirstCategory_.
  catalogue.TreeView1.clear();
  catalogue.TreeView1.add("", "A", "Jen kategorie");
  for (bool localities : {true, false}) {
    SCOPED_TRACE(localities ? "frmVyberOkr" : "frmVyberFV");
    EXPECT_EQ(ask(localities,
                  [](CategoryDialog& d) {
                    EXPECT_EQ(d.Combo1.listCount(), 0);
                    EXPECT_EQ(d.Combo1.text(), "");
                    ui::type(d.Combo1, "Nová");
                    ui::click(d.cmdOK);
                  }),
              "Nová");
  }
}

}  // namespace
}  // namespace dialogs::testing
