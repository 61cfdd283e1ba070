// The boundary-condition catalogue window as a user works it: the trees and the first record, the use
// mode's hand-over, adding, storing and discarding a record, the store question on a move, deleting a
// record or a whole category, the derived values and markers of the fields, the surcharge buttons and a
// catalogue that may not be changed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/catalogues/boundary/boundary_catalogue_use.h"
#include "main/catalogues/boundary/frm_kat_podm.h"
#include "main/catalogues/common/owned_window.h"
#include "main/dialogs/category_dialogs.h"
#include "main/dialogs/frm_delete.h"
#include "platform/db/database.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace boundary {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

class KatPodmTest : public testsupport::HeadlessTest {
 protected:
  KatPodmTest() {
    // Spelled in lower case: the window finds the file whatever its letter case.
    fs::copy_file(common::program_folder() / "OPODM32.MDB", dir.path() / "opodm32.mdb");
    state.dirs.BoundaryCatalogueDir = dir.path().string();
    state.DecimalPointIsDot = false;
    state.options.CheckLimits = true;
    // The tests' own space types instead of the shipped ones.
    {
      auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
      EXPECT_TRUE(db.ok() && db->execute("DELETE FROM hodnoty WHERE Exterier = 0", {}).ok());
    }
    interior("Obytné budovy", "Obytná místnost", 21, 20, 50, 1);
    interior("Obytné budovy", "Koupelna", 25, 24, 50, 1);
    interior("Občanské budovy", "Učebna s 'apostrofem'", 21, 20, 50, 1);
  }
  void interior(const std::string& category, const std::string& name, double tai, double ti, double fii, double e1) {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db.ok());
    using V = platform::db::Value;
    ASSERT_TRUE(db->execute("INSERT INTO hodnoty (Kategorie, Lokalita, Exterier, VypTap, VypTi, VypFii, E1, T1, T2) "
                            "VALUES (?, ?, 0, ?, ?, ?, ?, 20, 20)",
                            {V(category), V(name), V(tai), V(ti), V(fii), V(e1)})
                    .ok());
  }
  std::string stored(const std::string& name, const std::string& column) {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::ReadOnly);
    auto rows = db->open_recordset("SELECT " + column + " FROM hodnoty WHERE Lokalita = ?", {platform::db::Value(name)});
    if (!rows || rows->eof()) return "<none>";
    return platform::db::to_text(rows->field(column).value());
  }
  int count() {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::ReadOnly);
    auto rows = db->open_recordset("SELECT COUNT(*) AS n FROM hodnoty", {});
    return static_cast<int>(platform::db::to_number(rows->field("n").value()).value_or(-1));
  }
  frmKatPodm& open() {
    form = std::make_unique<frmKatPodm>(rt, state, [this] { return surcharge; });
    form->load();
    form->show();
    return *form;
  }
  void click(int tree, const std::string& name) { ui::clickNode(form->TreeView1[tree], form->TreeView1[tree].node(name)); }

  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  std::unique_ptr<frmKatPodm> form;
  std::string surcharge = "-100";
};

TEST_F(KatPodmTest, OpensOnTheFirstLocalityWithBothTreesBuilt) {
  frmKatPodm& f = open();
  EXPECT_EQ(f.chkShow.value(), 1);
  EXPECT_EQ(f.SSPanel3[0].caption(), "110 položek");  // 2 categories and 108 localities
  EXPECT_EQ(f.SSPanel3[1].caption(), "5 položek");
  EXPECT_EQ(f.txtNazev.text(), "Benešov");
  EXPECT_EQ(f.caption(), "Katalog teplot : Česká republika");
  EXPECT_TRUE(f.SSTab4.visible());
  EXPECT_FALSE(f.SSTab3.visible());
  EXPECT_TRUE(f.optExterier.value());
  EXPECT_EQ(f.Label23.caption(), "Lokalita:");
  EXPECT_EQ(f.txtLambda.text(), "txtLambda");
  // The monthly chart: window colour behind the light grey grid, text in the window-text colour.
  EXPECT_EQ(f.Picture1.canvas().backColor(), platform::draw::syscolor::Window);
  EXPECT_EQ(f.Picture1.canvas().foreColor(), platform::draw::syscolor::WindowText);
  EXPECT_EQ(f.Picture1.width(), 2280);
  EXPECT_EQ(f.Picture1.height(), 1150);
  // The interior tree has its first space type selected, without a move.
  ASSERT_NE(f.TreeView1[1].selectedItem(), nullptr);
  EXPECT_EQ(f.TreeView1[1].selectedItem()->text, "Učebna s 'apostrofem'");
  EXPECT_TRUE(f.IsNameInTree(1, "  koupelna "));
  EXPECT_FALSE(f.IsNameInTree(0, "Koupelna"));
  EXPECT_FALSE(f.recordChanged());
}

// The chart follows a month value while it is typed, before anything is stored, and the record shown
// next replaces the typed course.
TEST_F(KatPodmTest, TheMonthlyChartFollowsTypedValues) {
  namespace draw = platform::draw;
  frmKatPodm& f = open();
  const auto januaryY = [&f](draw::Color colour) {
    for (const draw::DrawOp& op : f.Picture1.canvas().displayList().ops)
      if (const auto* line = std::get_if<draw::LineOp>(&op); line && line->color == colour) return line->from.y;
    return -1.0;
  };
  const draw::Color blue = draw::rgb(0, 0, 255), red = draw::rgb(255, 0, 0);
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Obytná místnost");  // January and February 20, the other months empty
  ui::chooseTab(f.SSTab1, 1);
  const double top = januaryY(blue), flat = januaryY(red);
  ui::type(f.txtT[0], "-20");
  EXPECT_GT(januaryY(blue), top);  // January now the lowest month
  ui::type(f.txtFi[0], "80");
  EXPECT_LT(januaryY(red), flat);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  click(1, "Obytná místnost");
  EXPECT_DOUBLE_EQ(januaryY(blue), top);
  EXPECT_DOUBLE_EQ(januaryY(red), flat);
}

TEST_F(KatPodmTest, UseModeHandsOverTheInteriorSpaceType) {
  frmKatPodm& f = open();
  f.cmdPouzit.setEnabled(true);
  f.optPouzit.setValue(true);
  for (int tab : {0, 1, 0, 1}) f.SSTab2.setTab(tab);
  EXPECT_EQ(f.txtNazev.text(), "Učebna s 'apostrofem'");  // a quote in a name is found like any other
  click(1, "Koupelna");
  EXPECT_EQ(f.Label23.caption(), "Typ prostoru:");
  EXPECT_TRUE(f.optInterier.value());
  EXPECT_EQ(f.txtTi.text(), "24");
  ui::click(f.cmdPouzit);
  EXPECT_EQ(f.txtLambda.text(), "2");
  EXPECT_EQ(f.txtExterier.text(), "0");
  EXPECT_FALSE(f.visible());
  f.show();
  const auto position = [this](const char* key) { return state.store.get(shell::kAppKey, shell::kSettingsSection, key, "-"); };
  f.setLeft(1500.4);
  f.setTop(0);  // an edge at 0 keeps what was saved before
  ui::click(f.cmdNavrat);
  EXPECT_EQ(f.txtLambda.text(), "-100");
  EXPECT_EQ(position("frmKatPodm_Left"), "1500");  // whole twips, whatever the locale
  EXPECT_EQ(position("frmKatPodm_Top"), "-");
}

TEST_F(KatPodmTest, APageTakesTheSpaceTypeThroughTheUseMode) {
  catalogues::OwnedWindow<frmKatPodm> window([this] { return std::make_unique<frmKatPodm>(rt, state); });
  state.catalogues.frmKatPodm = window.hook();
  host.onModal("frmKatPodm", [](vbf::Form& w) {
    auto& f = dynamic_cast<frmKatPodm&>(w);
    EXPECT_EQ(f.SSTab2.tab(), 1);
    EXPECT_EQ(f.txtNazev.text(), "Učebna s 'apostrofem'");
    ui::clickNode(f.TreeView1[1], f.TreeView1[1].node("Koupelna"));
    ui::click(f.cmdPouzit);
  });
  const auto chosen = ChooseBoundaryConditions(rt, state);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_FALSE(chosen->exterior);
  EXPECT_EQ(chosen->internal, "24");
  EXPECT_FALSE(window.loaded());

  host.onModal("frmKatPodm", [](vbf::Form& w) { ui::closeBox(w); });  // the close box: nothing taken
  EXPECT_FALSE(ChooseBoundaryConditions(rt, state).has_value());
}

TEST_F(KatPodmTest, AddStoreAndDiscard) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Koupelna");
  const int before = count();
  host.onModal("frmVyberOkr", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmVyberOkr&>(d);
    dialog.Combo1.setText("Sklady");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  EXPECT_TRUE(f.adding());
  EXPECT_EQ(f.caption(), "Katalog teplot : Sklady");
  EXPECT_FALSE(f.SSTab2.enabled());
  EXPECT_TRUE(f.cmdUlozit.visible());
  EXPECT_EQ(f.txtDelka[1].text(), "28");
  EXPECT_EQ(f.txtE1.text(), "1");
  // A name of the other tree, in another letter case and with blanks, is refused.
  ui::type(f.txtNazev, " BENEŠOV ");
  host.expectMsgBox(Contains("je již v katalogu obsaženo"), MsgResult::OK);
  ui::click(f.cmdUlozit);
  EXPECT_TRUE(f.adding());
  ui::type(f.txtNazev, "Sklad");
  ui::type(f.txtTi, "12");
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.adding());
  EXPECT_EQ(stored("Sklad", "Exterier"), "0");
  EXPECT_EQ(stored("Sklad", "Kategorie"), "Sklady");
  EXPECT_EQ(stored("Sklad", "VypTap"), "13");  // Tai follows Ti with the surcharge 1
  EXPECT_EQ(stored("Sklad", "Delka2"), "28");
  EXPECT_EQ(count(), before + 1);
  EXPECT_EQ(f.TreeView1[1].selectedItem()->text, "Sklad");

  // Discarding a second addition leaves the catalogue as it was and shows the record shown before.
  host.onModal("frmVyberOkr", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmVyberOkr&>(d);
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  ui::type(f.txtNazev, "Nic");
  ui::click(f.cmdNeulozit);
  EXPECT_EQ(count(), before + 1);
  EXPECT_EQ(f.txtNazev.text(), "Sklad");
  EXPECT_TRUE(f.cmdPridat.visible());
  EXPECT_TRUE(f.SSTab2.enabled());
}

// A new record that the database refuses is not taken for stored: the window says so and stays
// adding with what was typed, and the record can be changed and stored or discarded.
TEST_F(KatPodmTest, ANewRecordTheDatabaseRefusesStaysBeingAdded) {
  {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db->execute("CREATE TRIGGER refuse BEFORE INSERT ON hodnoty WHEN NEW.Lokalita = 'Sklad' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                            {})
                    .ok());
  }
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Koupelna");
  const int before = count();
  host.onModal("frmVyberOkr", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmVyberOkr&>(d);
    dialog.Combo1.setText("Sklady");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  ui::type(f.txtNazev, "Sklad");
  ui::type(f.txtTi, "12");
  host.expectMsgBox(Title("Upozornění"), Contains("není možné otevřít či upravovat"), MsgResult::OK);
  ui::click(f.cmdUlozit);
  host.verifyDone();
  EXPECT_TRUE(f.adding());
  EXPECT_TRUE(f.cmdUlozit.visible());
  EXPECT_FALSE(f.cmdPridat.visible());
  EXPECT_FALSE(f.SSTab2.enabled());
  EXPECT_FALSE(f.cmdNavrat.enabled());
  EXPECT_EQ(f.txtTi.text(), "12");
  EXPECT_EQ(count(), before);

  ui::type(f.txtNazev, "Sklad B");
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.adding());
  EXPECT_EQ(count(), before + 1);
  EXPECT_EQ(stored("Sklad B", "VypTi"), "12");

  // Refused once more and then discarded: the record shown before returns, nothing is asked on closing.
  ui::click(f.cmdPridat);
  ui::type(f.txtNazev, "Sklad");
  host.expectMsgBox(Contains("není možné otevřít či upravovat"), MsgResult::OK);
  ui::click(f.cmdUlozit);
  ui::click(f.cmdNeulozit);
  EXPECT_FALSE(f.adding());
  EXPECT_EQ(f.txtNazev.text(), "Sklad B");
  EXPECT_EQ(count(), before + 1);
  ui::closeBox(f);
  EXPECT_FALSE(f.loaded());
}

TEST_F(KatPodmTest, EditedValuesAreStoredOnlyWhenTheUserSaysSo) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Obytná místnost");
  ui::type(f.txtFii, "55");
  ui::click(f.txtPi);  // leaving the humidity recomputes the pressure at Tai 21
  EXPECT_EQ(f.txtPi.text(), "1368");
  EXPECT_TRUE(f.recordChanged());
  host.expectMsgBox(Title("Potvrzení:"), Contains("Uložit změny?"), MsgResult::No);
  click(1, "Koupelna");
  EXPECT_EQ(stored("Obytná místnost", "VypFii"), "50");
  click(1, "Obytná místnost");
  EXPECT_EQ(f.txtFii.text(), "50");
  ui::type(f.txtFii, "60");
  ui::click(f.txtPi);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
  click(1, "Koupelna");
  EXPECT_EQ(stored("Obytná místnost", "VypFii"), "60");
  EXPECT_EQ(f.txtNazev.text(), "Koupelna");
  // The rebuilt tree opens the category of the record shown, and only that one.
  EXPECT_EQ(f.TreeView1[1].selectedItem()->text, "Koupelna");
  EXPECT_TRUE(f.TreeView1[1].node("Obytné budovy").expanded);
  EXPECT_FALSE(f.TreeView1[1].node("Občanské budovy").expanded);
  // The other tree has its first category expanded and its first locality selected.
  EXPECT_EQ(f.TreeView1[0].selectedItem()->text, "Benešov");
}

// An edit of one record does not follow the field into the next record that holds the same text (the
// months of many records are alike): tabbing through it there leaves the record unchanged.
TEST_F(KatPodmTest, LeavingAFieldOfTheNextRecordWithTheSameTextChangesNothing) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Obytná místnost");
  ui::chooseTab(f.SSTab1, 1);
  ui::type(f.txtT[0], "20");
  ui::click(f.txtFi[0]);
  EXPECT_TRUE(f.recordChanged());
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  click(1, "Koupelna");
  host.verifyDone();
  ASSERT_EQ(f.txtNazev.text(), "Koupelna");
  ASSERT_EQ(f.txtT[0].text(), "20");
  ui::click(f.txtT[0]);
  ui::click(f.txtFi[0]);
  EXPECT_FALSE(f.recordChanged());
  click(1, "Obytná místnost");  // no store question
  host.verifyDone();
}

TEST_F(KatPodmTest, ClosingTheWindowOffersToStoreATypedMonthValue) {
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
    frmKatPodm& f = open();
    const std::string name = f.txtNazev.text();
    const std::string before = stored(name, "T1");
    ui::chooseTab(f.SSTab1, 1);
    ui::type(f.txtT[0], "-7,5");
    host.expectMsgBox(Title("Potvrzení:"), Contains("Uložit změny?"), answer);
    ui::closeBox(f);
    EXPECT_EQ(f.txtLambda.text(), "-100");
    EXPECT_EQ(stored(name, "T1"), answer == MsgResult::Yes ? "-7.5" : before);
    form.reset();
  }
}

// The close box while a record is being added: the record is offered for storing and stored only as
// the store button stores it; a name the catalogue holds keeps the window open on the typed record.
TEST_F(KatPodmTest, ClosingWhileAddingStoresOnlyWhatTheStoreButtonWould) {
  struct Case {
    const char* name;
    MsgResult answer;
    bool refused;
  };
  const Case cases[] = {{"Sklad", MsgResult::No, false}, {"Sklad", MsgResult::Yes, false}, {" koupelna ", MsgResult::Yes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.answer == MsgResult::Yes ? " Yes" : " No"));
    frmKatPodm& f = open();
    ui::chooseTab(f.SSTab2, 1);
    click(1, "Koupelna");
    const int before = count();
    host.onModal("frmVyberOkr", [](vbf::Form& d) {
      auto& dialog = dynamic_cast<dialogs::frmVyberOkr&>(d);
      dialog.Combo1.setText("Sklady");
      ui::click(dialog.cmdOK);
    });
    ui::click(f.cmdPridat);
    ui::type(f.txtNazev, c.name);
    ui::type(f.txtTi, "12");
    host.expectMsgBox(Title("Potvrzení:"), Contains("Uložit změny?"), c.answer);
    if (c.refused) host.expectMsgBox(Contains("je již v katalogu obsaženo"), MsgResult::OK);
    ui::closeBox(f);
    host.verifyDone();
    EXPECT_EQ(f.loaded(), c.refused);
    EXPECT_EQ(count(), before + (c.answer == MsgResult::Yes && !c.refused ? 1 : 0));
    if (c.refused) {
      EXPECT_TRUE(f.adding());
      EXPECT_EQ(f.txtNazev.text(), "koupelna");  // trimmed when the name field was left
      EXPECT_EQ(f.txtTi.text(), "12");
      ui::type(f.txtNazev, "Sklad B");
      host.expectMsgBox(Contains("Uložit změny?"), MsgResult::Yes);
      ui::closeBox(f);
      EXPECT_FALSE(f.loaded());
      EXPECT_EQ(count(), before + 1);
    }
    if (count() > before) {
      EXPECT_EQ(stored(c.refused ? "Sklad B" : "Sklad", "Exterier"), "0");  // its kind from the tab, as stored by the button
      EXPECT_EQ(stored(c.refused ? "Sklad B" : "Sklad", "VypTi"), "12");
      auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
      ASSERT_TRUE(db.ok() && db->execute("DELETE FROM hodnoty WHERE Kategorie = 'Sklady'", {}).ok());
    }
    form.reset();
  }
}

TEST_F(KatPodmTest, MarkersNameFieldAndMonths) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Koupelna");
  ui::chooseTab(f.SSTab3, 1);
  ui::type(f.txtE1, "12");
  ui::click(f.txtNazev);
  EXPECT_TRUE(f.cmdE1.visible());
  EXPECT_EQ(f.txtE1.width(), 549);
  EXPECT_EQ(f.txtTap.text(), "36,0");  // the surcharge rule: Ti 24 + 12
  host.expectMsgBox(Contains("hodnoty e1"), MsgResult::OK);
  ui::click(f.cmdE1);
  EXPECT_FALSE(f.cmdE1.visible());
  EXPECT_EQ(f.txtE1.width(), 684);

  // The name: blanks only become the default name; a pasted comma cuts it.
  ui::click(f.txtNazev);
  f.txtNazev.setText("Sklep, suchý");  // pasted
  host.expectMsgBox(Contains("Název nesmí obsahovat čárku!"), MsgResult::OK);
  ui::click(f.txtE1);
  EXPECT_EQ(f.txtNazev.text(), "Sklep");

  // One month's temperature into all twelve; no rule runs.
  ui::chooseTab(f.SSTab1, 1);
  f.txtT[3].setText("12,5");
  host.expectMsgBox(Title("Opakované zadání"), Contains("12,5 °C zadána jako teplota"), MsgResult::OK);
  ui::dblClick(f.txtT[3]);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(f.txtT[m].text(), "12,5") << m;
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  click(1, "Obytná místnost");
}

// Enter walks forward and Ctrl+Left backward through the fields of the tab shown, both wrapping; the
// name field enters the ring of the panel and tab shown.
TEST_F(KatPodmTest, EnterAndCtrlLeftWalkTheFieldsOfTheTabShown) {
  frmKatPodm& f = open();
  const auto step = [&f](vbf::TextBox& from, bool forward) -> vbf::Control* {
    EXPECT_TRUE(from.setFocus());
    ui::keyToActiveControl(f, forward ? 13 : vbf::key::Left, forward ? 0 : vbf::key::CtrlMask);
    return f.activeControl();
  };
  EXPECT_EQ(step(f.txtNazev, true), &f.txtTe);
  EXPECT_EQ(step(f.txtPe, true), &f.txtNazev);
  EXPECT_EQ(step(f.txtNazev, false), &f.txtPe);
  EXPECT_EQ(step(f.txtTe06, false), &f.txtTe);
  ui::chooseTab(f.SSTab4, 1);
  EXPECT_EQ(step(f.txtNazev, true), &f.txtTePrum);
  EXPECT_EQ(step(f.txtNazev, false), &f.txtMore);
  EXPECT_EQ(step(f.txtZacatek, true), &f.txtMore);
  ui::chooseTab(f.SSTab1, 1);
  EXPECT_EQ(step(f.txtP[11], true), &f.txtDelka[0]);
  EXPECT_EQ(step(f.txtDelka[0], false), &f.txtP[11]);
  EXPECT_EQ(step(f.txtP[3], true), &f.txtDelka[4]);
  EXPECT_EQ(step(f.txtT[5], false), &f.txtDelka[5]);
  ui::chooseTab(f.SSTab1, 0);
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Koupelna");
  EXPECT_EQ(step(f.txtNazev, true), &f.txtTap);
  EXPECT_EQ(step(f.txtNazev, false), &f.txtPi);
  ui::chooseTab(f.SSTab3, 1);
  EXPECT_EQ(step(f.txtNazev, true), &f.txtE1);
  EXPECT_EQ(step(f.txtE1, true), &f.txtNazev);
  EXPECT_EQ(step(f.txtE1, false), &f.txtNazev);
  EXPECT_FALSE(f.recordChanged());  // moving without typing changes nothing
  EXPECT_EQ(host.beeps(), 0);
}

// A value outside its limits is kept, beeped at and marked (the field narrowed); the next change
// clears the mark. A stored value outside its limits is not marked when the user only passes through;
// without the check the value is still normalised and its dependent value still follows.
TEST_F(KatPodmTest, LimitMarkersFollowOnlyWhatTheUserTyped) {
  interior("Obytné budovy", "Sklep", 15, 14, 0, 1);
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Sklep");
  ui::click(f.txtFii);
  ui::click(f.txtPi);
  EXPECT_FALSE(f.cmdFii.visible());
  EXPECT_FALSE(f.recordChanged());
  EXPECT_EQ(host.beeps(), 0);
  click(1, "Koupelna");  // no store question
  host.verifyDone();
  const std::string pressure = f.txtPi.text();
  ui::type(f.txtFii, "0");
  ui::click(f.txtPi);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_TRUE(f.cmdFii.visible());
  EXPECT_EQ(f.txtFii.width(), 885);
  EXPECT_EQ(f.txtFii.text(), "0");
  EXPECT_EQ(f.txtPi.text(), pressure);  // 0 % lies outside the rule's range
  ui::click(f.txtFii);
  ui::type(f.txtFii, "1");
  EXPECT_FALSE(f.cmdFii.visible());
  EXPECT_EQ(f.txtFii.width(), 1020);
  for (const char* inside : {"1", "100"}) {
    ui::type(f.txtFii, inside);
    ui::click(f.txtPi);
    EXPECT_FALSE(f.cmdFii.visible()) << inside;
  }
  state.options.CheckLimits = false;
  ui::type(f.txtFii, "0");
  ui::click(f.txtTap);
  EXPECT_FALSE(f.cmdFii.visible());
  ui::type(f.txtFii, "55,50");
  ui::click(f.txtTap);
  EXPECT_EQ(f.txtFii.text(), "55,5");
  EXPECT_EQ(f.txtPi.text(), "1757");  // 55,5 % at Tai 25 °C
  ui::type(f.txtFii, "-");
  ui::click(f.txtTap);
  EXPECT_EQ(f.txtFii.text(), "0");
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_TRUE(f.recordChanged());
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  click(1, "Obytná místnost");
}

TEST_F(KatPodmTest, AMonthlyMarkerActsOnItsMonthAndTheHelpButtonsExplainTheTemperatures) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Koupelna");
  ui::chooseTab(f.SSTab1, 1);
  ui::type(f.txtT[2], "600");  // March
  ui::click(f.txtT[3]);
  ASSERT_TRUE(f.cmdT[2].visible());
  EXPECT_EQ(f.txtT[2].width(), 384);
  host.expectMsgBox(Contains("vnější teploty"), MsgResult::OK);
  ui::click(f.cmdT[2]);
  EXPECT_FALSE(f.cmdT[2].visible());
  EXPECT_EQ(f.txtT[2].width(), 516);
  EXPECT_EQ(f.txtT[3].width(), 516);
  EXPECT_TRUE(f.txtT[2].text().starts_with("600"));  // the value stays as entered
  // The marker of a value corrected since it appeared only goes away: a value that does not convert is 0,
  // which lies within the temperature's limits.
  ui::type(f.txtT[2], "600");
  ui::click(f.txtT[3]);
  ASSERT_TRUE(f.cmdT[2].visible());
  f.txtT[2].setText("x");
  f.cmdT[2].setVisible(true);  // a text change hides it; shown again to press it
  ui::click(f.cmdT[2]);
  EXPECT_FALSE(f.cmdT[2].visible());

  host.expectMsgBox(Title("Informace"),
                    vbf::Text{common::str(603) + "\r\n\r\n" + common::str(604) + "\r\n" + common::str(605) +
                              "\r\n\r\n" + common::str(606) + "\r\n\r\n" + common::str(607)},
                    vbf::Icon{vbf::MsgIcon::Information}, MsgResult::OK);
  ui::chooseTab(f.SSTab1, 0);
  ui::chooseTab(f.SSTab3, 1);
  ui::click(f.cmdHelp3);
  host.expectMsgBox(Title("Informace"),
                    vbf::Text{"Návrhová teplota vnitřního vzduchu je průměrnou teplotou vzduchu v posuzované místnosti."
                              "\r\n\r\n" + common::str(590) + "\r\n\r\nTai = Ti + DeltaTai\r\n\r\n" +
                              common::str(592) + "\r\n" + common::str(593) + "\r\n\r\n" + common::str(594) +
                              "\r\n\r\n\r\n" + common::str(601)},
                    MsgResult::OK);
  ui::chooseTab(f.SSTab3, 0);
  ui::click(f.cmdHelp1);
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  ui::click(f.cmdNavrat);
}

TEST_F(KatPodmTest, SurchargeButtonsMoveTheMonthlyTemperatures) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Obytná místnost");
  EXPECT_FLOAT_EQ(f.appliedDeltaTai(), 1.0f);
  ui::chooseTab(f.SSTab3, 1);
  surcharge = "2.5";  // the dialog answers in its own notation
  ui::click(f.cmdCalcE1);
  EXPECT_EQ(f.txtE1.text(), "2,5");
  EXPECT_EQ(f.txtTap.text(), "22,5");
  surcharge = "-100";  // Storno
  ui::click(f.cmdCalcE1);
  EXPECT_EQ(f.txtE1.text(), "2,5");
  ui::chooseTab(f.SSTab1, 1);
  EXPECT_TRUE(f.cmdDelta.enabled());
  EXPECT_FALSE(f.chkPrep.enabled());
  ui::click(f.cmdDelta);
  EXPECT_EQ(f.txtT[0].text(), "21,5");
  EXPECT_EQ(f.txtT[1].text(), "21,5");
  ui::click(f.cmdDelta);  // applied already: nothing moves
  EXPECT_EQ(f.txtT[0].text(), "21,5");
  host.expectMsgBox(Contains("Uložit změny?"), MsgResult::No);
  ui::click(f.cmdNavrat);
}

TEST_F(KatPodmTest, DeleteARecordOrAWholeCategory) {
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Učebna s 'apostrofem'");
  auto answer_delete = [this](bool item) {
    host.onModal("frmDelete", [item](vbf::Form& d) {
      auto& dialog = dynamic_cast<dialogs::frmDelete&>(d);
      if (!item) dialog.optZa.setValue(true);
      ui::click(dialog.cmdOK);
    });
  };
  answer_delete(true);
  host.expectMsgBox(Contains("podmínky pro lokalitu UČEBNA S 'APOSTROFEM' ?"), MsgResult::Yes);
  ASSERT_TRUE(f.cmdDelta.enabled());
  ui::click(f.cmdVymazat);
  EXPECT_EQ(stored("Učebna s 'apostrofem'", "Lokalita"), "<none>");
  EXPECT_EQ(f.SSPanel3[1].caption(), "3 položek");
  // The first record shown after the deletion is a locality: the monthly buttons follow its kind.
  EXPECT_TRUE(f.SSTab4.visible());
  EXPECT_FALSE(f.cmdDelta.enabled());
  EXPECT_TRUE(f.chkPrep.enabled());

  ui::chooseTab(f.SSTab2, 0);
  click(0, "Benešov");
  answer_delete(false);
  host.expectMsgBox(Contains("celou kategorii ČESKÁ REPUBLIKA z katalogu?"), MsgResult::Yes);
  ui::click(f.cmdVymazat);
  EXPECT_EQ(stored("Benešov", "Lokalita"), "<none>");
  EXPECT_EQ(f.SSPanel3[0].caption(), "37 položek");  // Slovakia stays
}

TEST_F(KatPodmTest, DeletingTheLastRecordBeepsAndLeavesEmptyTrees) {
  {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db.ok() && db->execute("DELETE FROM hodnoty WHERE Lokalita <> 'Koupelna'", {}).ok());
  }
  frmKatPodm& f = open();
  ui::chooseTab(f.SSTab2, 1);
  click(1, "Koupelna");
  host.onModal("frmDelete", [](vbf::Form& d) { ui::click(dynamic_cast<dialogs::frmDelete&>(d).cmdOK); });
  host.expectMsgBox(Contains("podmínky pro lokalitu KOUPELNA ?"), MsgResult::Yes);
  const int beeps = host.beeps();
  ui::click(f.cmdVymazat);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(host.beeps(), beeps + 2);  // the question's and the one of no record left to show
  EXPECT_EQ(f.TreeView1[0].nodeCount(), 0);
  EXPECT_EQ(f.TreeView1[1].nodeCount(), 0);
  EXPECT_TRUE(f.cmdPridat.visible());
  // Nothing is left to delete: after the dialog only a beep, no question about a nameless record.
  ui::click(f.cmdVymazat);
  EXPECT_EQ(host.beeps(), beeps + 3);

  // The emptied catalogue takes a new record all the same.
  host.onModal("frmVyberOkr", [](vbf::Form& d) {
    auto& dialog = dynamic_cast<dialogs::frmVyberOkr&>(d);
    dialog.Combo1.setText("Sklady");
    ui::click(dialog.cmdOK);
  });
  ui::click(f.cmdPridat);
  ASSERT_TRUE(f.adding());
  ui::type(f.txtNazev, "Sklad");
  ui::click(f.cmdUlozit);
  EXPECT_FALSE(f.adding());
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(stored("Sklad", "Kategorie"), "Sklady");
}

TEST_F(KatPodmTest, ASecondRecordOfOneNameIsReportedAndLeftOut) {
  interior("Sklady", "Koupelna", 11, 10, 60, 1);
  interior("Sklady", "Obytné budovy", 11, 10, 60, 1);  // a name equal to a category
  host.expectMsgBox(Contains("Koupelna"), MsgResult::OK);
  host.expectMsgBox(Contains("\"Obytné budovy\""), MsgResult::OK);
  frmKatPodm& f = open();
  EXPECT_EQ(f.SSPanel3[1].caption(), "6 položek");
}

// The tree's own keys: the keys that move its selection move the window to the name selected, Left and
// Right (which only open and close a category) do not; Enter takes the name over in use mode only.
TEST_F(KatPodmTest, TreeKeysMoveTheWindowAndEnterTakesOverOnlyInUseMode) {
  frmKatPodm& f = open();
  f.cmdPouzit.setEnabled(false);  // browse mode, as the catalogue menus open the window
  vbf::TreeView& tree = f.TreeView1[0];
  ASSERT_TRUE(tree.setFocus());
  auto press = [&](const std::string& selected, int code) {
    tree.setSelectedItem(&tree.node(selected));  // where the tree itself has moved its selection
    ui::keyToActiveControl(f, code);
  };
  press("Brno", vbf::key::Down);
  EXPECT_EQ(f.txtNazev.text(), "Brno");
  press("Beroun", vbf::key::Up);
  EXPECT_EQ(f.txtNazev.text(), "Beroun");
  press("Cheb", vbf::key::Right);
  press("Cheb", vbf::key::Left);
  EXPECT_EQ(f.txtNazev.text(), "Beroun");
  press("Cheb", vbf::key::End);
  EXPECT_EQ(f.txtNazev.text(), "Cheb");
  ui::keyToActiveControl(f, vbf::key::Return);  // browse mode: nothing is taken over
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.txtLambda.text(), "txtLambda");
  f.cmdPouzit.setEnabled(true);
  f.optPouzit.setValue(true);
  ui::keyToActiveControl(f, vbf::key::Return);
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(f.txtLambda.text(), "1");
  EXPECT_EQ(f.txtNazev.text(), "Cheb");
}

// Without interior records the interior tree is empty and counted as such; showing its tab moves
// nothing and only sets the buttons of the kind shown, without any message.
TEST_F(KatPodmTest, ACatalogueOfLocalitiesOnlyHasAnEmptyInteriorTree) {
  {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db.ok() && db->execute("DELETE FROM hodnoty WHERE Exterier = 0", {}).ok());
  }
  frmKatPodm& f = open();
  EXPECT_EQ(f.SSPanel3[1].caption(), "0 položek");
  ui::chooseTab(f.SSTab2, 1);
  EXPECT_EQ(f.txtNazev.text(), "Benešov");
  EXPECT_TRUE(f.chkPrep.enabled());
  EXPECT_FALSE(f.cmdDelta.enabled());
}

// A catalogue without records opens with empty trees and says so on its record bar.
TEST_F(KatPodmTest, AnEmptyCatalogueSaysSo) {
  {
    auto db = platform::db::Database::open(dir.path() / "opodm32.mdb", platform::db::Access::Writable);
    ASSERT_TRUE(db.ok() && db->execute("DELETE FROM hodnoty", {}).ok());
  }
  frmKatPodm& f = open();
  EXPECT_EQ(f.Data1.caption(), "Katalog je prázdný.");
  EXPECT_EQ(f.SSPanel3[0].caption(), "0 položek");
}

TEST_F(KatPodmTest, ACatalogueThatMayNotBeChanged) {
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Boundary Directory", "Enabled", "False"));
  frmKatPodm& f = open();
  EXPECT_FALSE(f.cmdPridat.enabled());
  EXPECT_FALSE(f.cmdVymazat.enabled());
  // From the first move after opening, every move says that nothing can be stored (the tab change and
  // the click each store the record shown), and an edit is not written.
  host.expectMsgBox(Title("Upozornění"), Contains("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  ui::chooseTab(f.SSTab2, 1);
  host.expectMsgBox(Contains("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  click(1, "Obytná místnost");
  host.verifyDone();
  ui::type(f.txtFii, "55");
  ui::click(f.txtPi);
  host.expectMsgBox(Title("Upozornění"), Contains("Katalog není možné otevřít či upravovat."), MsgResult::OK);
  click(1, "Koupelna");
  host.verifyDone();
  EXPECT_EQ(stored("Obytná místnost", "VypFii"), "50");
  EXPECT_EQ(f.txtNazev.text(), "Koupelna");
}

// Without sorting the records come in stored order, so the trees list the categories as they first
// occur; with sorting (also when the setting is missing) in Czech order of category and name.
TEST_F(KatPodmTest, SortingDecidesTheOrderOfTheCategories) {
  EXPECT_EQ(open().TreeView1[1].node(1).text, "Občanské budovy");
  (void)form->unload();
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Boundary Directory", "Sorting", "False"));
  frmKatPodm& f = open();
  EXPECT_EQ(f.TreeView1[1].node(1).text, "Obytné budovy");
  EXPECT_EQ(f.TreeView1[1].node(1).children.front()->text, "Obytná místnost");
}

TEST_F(KatPodmTest, AMissingCatalogueIsReportedAndNotShown) {
  fs::remove(dir.path() / "opodm32.mdb");
  host.expectMsgBox(Contains("Databázi OPODM32.MDB není možné otevřít!"), MsgResult::OK);
  form = std::make_unique<frmKatPodm>(rt, state);
  form->load();
  EXPECT_EQ(form->chkShow.value(), 0);
}

}  // namespace
}  // namespace boundary
