// The storage of a zone's solar production: the two tank calculators, the storage of surplus PV
// electricity and of collector heat as the zone page exchanges them (shown formats, corrections, the
// kind rules, the close box keeping the stored values, the calculator taken over).
#include <gtest/gtest.h>

#include "main/dialogs/help_window_probe.h"
#include "main/dialogs/frm_help.h"
#include "main/pages/servicedialogs/frm_akumulace_sk.h"
#include "main/pages/servicedialogs/frm_baterie_fv.h"
#include "main/pages/servicedialogs/frm_sol_kol.h"
#include "main/pages/servicedialogs/tank_calculator.h"
#include "main/shell/shell_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/list_choice.h"
#include "testsupport/temp_dir.h"

namespace servicedialogs {
namespace {

class StorageDialogsTest : public testsupport::HeadlessTest {};

TEST_F(StorageDialogsTest, TankCalculatorsComputeAsTheirFormulasSay) {
  const struct {
    bool capacity;
    const char* inputs[3];
    const char* result;
  } cases[] = {
      {true, {"200", "10", "60"}, "11,611"},  {true, {"1000", "20", "80"}, "69,667"},
      {true, {"300", "45", "90"}, "15,675"},  {true, {"200", "60", "60"}, "0,000"},
      {true, {"200", "60", "10"}, "0,000"},   {true, {"", "10", "60"}, "0,000"},
      {false, {"100", "50", "20"}, "11,5"},   {false, {"300", "55", "15"}, "8,9"},
      {false, {"100", "20", "50"}, "-11,5"},  // ambient warmer than the water: shown as computed
      {false, {"0", "55", "15"}, "0"},        // no volume: nothing computed
  };
  for (const auto& c : cases) {
    std::unique_ptr<TankCalculator> d;
    if (c.capacity) d = std::make_unique<frmKapacitaNadrze>(rt, ',');
    else d = std::make_unique<frmZasobnik>(rt, ',');
    d->load();
    if (!c.capacity) EXPECT_FALSE(d->controlBox());  // the tank loss calculator has no close box
    for (int i = 0; i < 3; ++i) d->txtNumber[i].setText(c.inputs[i]);
    d->Calculate();
    EXPECT_EQ(d->lblObjem.caption(), c.result) << c.inputs[0] << " " << c.inputs[1] << " " << c.inputs[2];
    d->txtNumber[1].setText("5");  // any change takes the result back
    EXPECT_EQ(d->lblObjem.caption(), "0");
  }
}

TEST_F(StorageDialogsTest, TankCalculatorHandsOverItsResultOrNothing) {
  host.onModal("frmKapacitaNadrze", [](vbf::Form& f) {
    auto& d = static_cast<frmKapacitaNadrze&>(f);
    EXPECT_EQ(d.txtNumber[0].text(), "200,5");  // the opener's volume
    d.txtNumber[1].setText("10");
    d.txtNumber[2].setText("60");
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdOK);
  });
  frmKapacitaNadrze taken(rt, ',');
  EXPECT_EQ(AskTankCalculator(taken, "200,5", "#########0.000", nullptr), "11,640");
  host.onModal("frmKapacitaNadrze", [](vbf::Form& f) {
    auto& d = static_cast<frmKapacitaNadrze&>(f);
    EXPECT_EQ(d.txtNumber[0].text(), "");  // a volume of 0 is not preset
    vbf::ui::click(d.cmdZrusit);
  });
  frmKapacitaNadrze cancelled(rt, ',');
  EXPECT_EQ(AskTankCalculator(cancelled, "0", "#########0.000", nullptr), std::nullopt);
  host.onModal("frmKapacitaNadrze", [](vbf::Form& f) { vbf::ui::closeBox(f); });
  frmKapacitaNadrze closed(rt, ',');
  EXPECT_EQ(AskTankCalculator(closed, "", "#########0.000", nullptr), std::nullopt);
}

PvStorage NewZoneStorage() {
  return {{"0", "", "", "", "80", "1", "10", "10", "10", "1", "90", "0"}};
}

TEST_F(StorageDialogsTest, PvStorageShowsTheStoredValuesInItsFormatsAndCorrectsOnLeaving) {
  host.onModal("frmBaterieFV", [](vbf::Form& f) {
    auto& d = static_cast<frmBaterieFV&>(f);
    EXPECT_EQ(d.cmbTyp.listIndex(), 0);
    EXPECT_EQ(d.Shape5.height(), 339);  // the choice's frame at 96 dpi
    EXPECT_TRUE(d.SSPanel2.visible());
    EXPECT_FALSE(d.SSTab1.visible());
    const char* shown[] = {"0,0", "0,0", "80,0", "1", "10,0", "10,0", "10,0", "1,000", "90,0", "0,0"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.txtNumber[i].text(), shown[i]) << i;
    vbf::ui::choose(d.cmbTyp, 1);
    EXPECT_EQ(d.SSTab1.tab(), 0);
    EXPECT_FALSE(d.SSTab1.tabEnabled(1));
    vbf::ui::choose(d.cmbTyp, 3);  // both tabs, the chosen one kept
    EXPECT_EQ(d.SSTab1.tab(), 0);
    EXPECT_TRUE(d.SSTab1.tabEnabled(1));
    const struct {
      int field;
      const char* typed;
      const char* kept;
    } corrections[] = {{2, "-5", "0,0"}, {2, "150", "100,0"}, {3, "0,4", "1"}, {8, "150", "150,0"}, {7, "2", "2,000"}};
    for (const auto& c : corrections) {
      d.txtNumber[c.field].setText(c.typed);
      d.txtNumber[c.field].LostFocus();
      EXPECT_EQ(d.txtNumber[c.field].text(), c.kept) << c.field << " " << c.typed;
    }
    vbf::ui::click(d.cmdOK);
  });
  const PvStorage result = EditPvStorage(rt, ',', nullptr, NewZoneStorage());
  const PvStorage expected{{"3", "", "0,0", "0,0", "100,0", "1", "10,0", "10,0", "10,0", "2,000", "150,0", "0,0"}};
  EXPECT_EQ(result.cells, expected.cells);
}

// Enter moves on from the designation and every number field but the last of each tab; the
// designation keeps no control character.
TEST_F(StorageDialogsTest, PvStorageEnterMovesOnExceptInTheLastFieldOfATab) {
  host.onModal("frmBaterieFV", [](vbf::Form& f) {
    auto& d = static_cast<frmBaterieFV&>(f);
    vbf::ui::choose(d.cmbTyp, 3);  // both tabs
    vbf::ui::type(d.txtString, "\n");
    EXPECT_EQ(f.activeControl(), &d.txtNumber[0]);
    for (int i = 0; i < 9; ++i) {
      d.SSTab1.setTab(i < 7 ? 0 : 1);
      vbf::ui::type(d.txtNumber[i], "5\n");
      const bool stays = i == 6 || i == 8;
      EXPECT_EQ(f.activeControl(), stays ? &d.txtNumber[i] : &d.txtNumber[i + 1]) << i;
      EXPECT_EQ(d.txtNumber[i].text(), i == 3 || stays ? "5" : i == 7 ? "5,000" : "5,0") << i;
    }
    d.SSTab1.setTab(0);
    vbf::ui::type(d.txtString, "Ba\x02t");
    EXPECT_EQ(d.txtString.text(), "Bat");
    vbf::ui::click(d.cmdOK);
  });
  EXPECT_EQ(EditPvStorage(rt, ',', nullptr, NewZoneStorage()).cells[1], "Bat");
}

// Both kinds of storage are chosen from their lists only: typing into a list does not leave a code
// outside them to be stored.
TEST_F(StorageDialogsTest, StorageKindsAreOnlyChosenFromTheirLists) {
  const auto chooseThenType = [](vbf::ComboBox& kind, vbf::CommandButton& ok) {
    testsupport::ExpectChoiceSurvivesTyping(kind, 1);
    vbf::ui::click(ok);
  };
  host.onModal("frmBaterieFV", [&](vbf::Form& f) {
    auto& d = static_cast<frmBaterieFV&>(f);
    chooseThenType(d.cmbTyp, d.cmdOK);
  });
  EXPECT_EQ(EditPvStorage(rt, ',', nullptr, NewZoneStorage()).cells[0], "1");
  host.onModal("frmAkumulaceSK", [&](vbf::Form& f) {
    auto& d = static_cast<frmAkumulaceSK&>(f);
    chooseThenType(d.cmbTyp, d.cmdOK);
  });
  EXPECT_EQ(EditCollectorStorage(rt, ',', nullptr, {{"2", "4", "200", "1,5"}}).cells[0], "1");
}

TEST_F(StorageDialogsTest, PvStorageHasNoCloseBoxAndHandsBackWhatItShows) {
  host.onModal("frmBaterieFV", [](vbf::Form& f) {
    auto& d = static_cast<frmBaterieFV&>(f);
    EXPECT_THROW(vbf::ui::closeBox(f), vbf::UserActionError);
    vbf::ui::choose(d.cmbTyp, 2);
    d.txtNumber[9].setText("300");
    d.txtString.setText("Nová, baterie");
    d.txtString.LostFocus();  // the comma is refused with the message
    EXPECT_EQ(d.txtString.text(), "Nová");
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains{"nepřípustné znaky"}, vbf::MsgResult::OK);
  const PvStorage expected{{"2", "Nová", "0,0", "0,0", "80,0", "1", "10,0", "10,0", "10,0", "1,000", "90,0", "300"}};
  EXPECT_EQ(EditPvStorage(rt, ',', nullptr, NewZoneStorage()).cells, expected.cells);
}

TEST_F(StorageDialogsTest, EnterMovesOnButInTheLastFieldOfEachTab) {
  struct Case {
    vbf::TextBox* from;
    vbf::Control* to;  // null: the focus stays
  };
  const auto walk = [](vbf::Form& d, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      ASSERT_TRUE(c.from->setFocus());
      vbf::ui::keyToActiveControl(d, vbf::key::Return);
      EXPECT_EQ(d.activeControl(), c.to ? c.to : c.from) << d.name() << " " << c.from->name() << c.from->index();
    }
  };
  frmBaterieFV pv(rt, ',', nullptr);
  pv.show();
  vbf::ui::choose(pv.cmbTyp, 3);  // both tabs usable
  vbf::ui::chooseTab(pv.SSTab1, 0);
  walk(pv, {{&pv.txtString, &pv.txtNumber[0]}, {&pv.txtNumber[0], &pv.txtNumber[1]},
            {&pv.txtNumber[5], &pv.txtNumber[6]}, {&pv.txtNumber[6], nullptr}});
  vbf::ui::chooseTab(pv.SSTab1, 1);
  walk(pv, {{&pv.txtNumber[7], &pv.txtNumber[8]}, {&pv.txtNumber[8], nullptr}});
  // A control character that reached the designation (a paste, a dropped text) is gone at the key's release.
  vbf::ui::chooseTab(pv.SSTab1, 0);
  ASSERT_TRUE(pv.txtString.setFocus());
  pv.txtString.setText("Olověný\t12\r\nV");
  vbf::ui::keyToActiveControl(pv, vbf::key::End);
  EXPECT_EQ(pv.txtString.text(), "Olověný12V");
  (void)pv.unload();

  frmAkumulaceSK tank(rt, ',', nullptr);
  tank.show();
  vbf::ui::choose(tank.cmbTyp, 1);  // a separate solar tank: all three fields usable
  walk(tank, {{&tank.txtNumber[0], &tank.txtNumber[1]}, {&tank.txtNumber[1], &tank.txtNumber[2]},
              {&tank.txtNumber[2], nullptr}});
  (void)tank.unload();
}

TEST_F(StorageDialogsTest, CollectorStorageFollowsItsKindAndTakesTheCalculatorsResults) {
  host.onModal("frmAkumulaceSK", [this](vbf::Form& f) {
    auto& d = static_cast<frmAkumulaceSK&>(f);
    // A stored kind 2 ("není k dispozici") with a stored volume shows it in a disabled field.
    EXPECT_EQ(d.cmbTyp.listIndex(), 2);
    EXPECT_EQ(d.txtNumber[1].text(), "200,0");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.txtNumber[i].enabled()) << i;
    vbf::ui::choose(d.cmbTyp, 1);  // a separate solar tank: its fields enabled with their texts
    EXPECT_TRUE(d.txtNumber[1].enabled());
    EXPECT_EQ(d.txtNumber[1].text(), "200,0");
    d.txtNumber[1].setText("100");
    host.onModal("frmZasobnik", [](vbf::Form& z) {
      auto& calc = static_cast<frmZasobnik&>(z);
      calc.txtNumber[1].setText("50");
      calc.txtNumber[2].setText("20");
      vbf::ui::click(calc.cmdVypocitat);
      vbf::ui::click(calc.cmdOK);
    });
    vbf::ui::click(d.cmdPomVyp[1]);
    EXPECT_EQ(d.txtNumber[2].text(), "11,5");
    d.txtNumber[2].setText("-5");
    d.txtNumber[2].LostFocus();
    EXPECT_EQ(d.txtNumber[2].text(), "0,0");
    vbf::ui::choose(d.cmbTyp, 0);  // the capacity stays, the solar tank's fields are zeroed
    EXPECT_EQ(d.txtNumber[0].text(), "4,000");
    EXPECT_EQ(d.txtNumber[1].text(), "0");
    vbf::ui::click(d.cmdOK);
  });
  const CollectorStorage result = EditCollectorStorage(rt, ',', nullptr, {{"2", "4", "200", "1,5"}});
  EXPECT_EQ(result.cells, (std::array<std::string, 4>{"0", "4,000", "0", "0"}));
}

// OK is the dialog's only way out: no close box, and what its fields hold goes back to the zone as typed.
TEST_F(StorageDialogsTest, CollectorStorageHasNoCloseBoxAndReturnsItsTextsUnchanged) {
  host.onModal("frmAkumulaceSK", [](vbf::Form& f) {
    auto& d = static_cast<frmAkumulaceSK&>(f);
    EXPECT_FALSE(d.controlBox());
    EXPECT_THROW(vbf::ui::closeBox(d), vbf::UserActionError);
    EXPECT_EQ(d.Shape5.height(), 339);  // the frame of the kind's row: 435 minus the screen's 96 dpi
    d.txtNumber[0].setText("7,25");
    d.txtNumber[1].setText("300,5");
    vbf::ui::click(d.cmdOK);
  });
  const CollectorStorage result = EditCollectorStorage(rt, ',', nullptr, {{"1", "0", "0", "0"}});
  EXPECT_EQ(result.cells, (std::array<std::string, 4>{"1", "7,25", "300,5", "0,0"}));
}

}  // namespace
}  // namespace servicedialogs

// The collector dialog (no caller yet): the accept button by the area, the forced bounds, the switch.
namespace servicedialogs {
namespace {

TEST_F(StorageDialogsTest, CollectorDialogAcceptsAnAreaAndSwitchesBetweenEfficiencyAndType) {
  frmSolKol d(rt, ',');
  d.show();
  EXPECT_EQ(d.Shape5.height(), 339);  // both frames follow the screen's 96 dpi
  EXPECT_EQ(d.Shape6.height(), 339);
  EXPECT_FALSE(d.controlBox());
  EXPECT_THROW(vbf::ui::closeBox(d), vbf::UserActionError);
  EXPECT_FALSE(d.cmdOK.enabled());
  d.txtNumber[0].setText("2");
  EXPECT_TRUE(d.cmdOK.enabled());
  d.txtNumber[0].setText("0");
  EXPECT_FALSE(d.cmdOK.enabled());
  const struct {
    int field;
    const char* typed;
    const char* kept;
  } bounds[] = {{1, "120", "100,0"}, {2, "95", "90,0"}, {3, "1,5", "1,0"}, {0, "-3", "0,0"}, {1, "abc", "0,0"}};
  for (const auto& b : bounds) {
    d.txtNumber[b.field].setText(b.typed);
    d.txtNumber[b.field].LostFocus();
    EXPECT_EQ(d.txtNumber[b.field].text(), b.kept) << b.field << " " << b.typed;
  }
  EXPECT_FALSE(d.cmbTypKolektoru.enabled());
  d.txtNumber[1].setText("60");
  vbf::ui::click(d.chkTypVypKol);
  EXPECT_TRUE(d.cmbTypKolektoru.enabled());
  EXPECT_FALSE(d.txtNumber[1].enabled());
  EXPECT_EQ(d.txtNumber[1].text(), "60");
  vbf::ui::click(d.chkTypVypKol);
  EXPECT_TRUE(d.txtNumber[1].enabled());
  vbf::ui::click(d.cmdStorno);
  EXPECT_EQ(d.chkPouzit.value(), 0);
}

}  // namespace
}  // namespace servicedialogs

namespace servicedialogs {
namespace {

// F1 anywhere in the dialog: the help window shows the topic of the focused field, once per press.
TEST_F(StorageDialogsTest, F1OpensTheTopicOfTheFocusedField) {
  testsupport::TempDir tmp;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), (tmp.path() / "program").string()};
  std::vector<std::string> shown;
  dialogs::NoteHelpTitles(host, shown);
  frmSolKol collector(rt, ',', &state);
  frmBaterieFV battery(rt, ',', &state);
  frmAkumulaceSK tank(rt, ',', &state);
  const std::pair<vbf::Form*, vbf::Control*> cases[] = {
      {&collector, &collector.cmbOrientace}, {&battery, &battery.cmbTyp}, {&tank, &tank.cmbTyp}};
  for (const auto& [dialog, field] : cases) {
    SCOPED_TRACE(dialog->name());
    dialog->show();
    ASSERT_TRUE(field->setFocus());
    shown.clear();
    vbf::ui::key(*dialog, vbf::key::F1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].empty());
    (void)dialog->unload();
  }
}

}  // namespace
}  // namespace servicedialogs

namespace servicedialogs {
namespace {

// An area outside its usual limits stays as typed, marked; the marker explains the limits.
TEST_F(StorageDialogsTest, CollectorAreaOutsideItsLimitsIsMarkedAndExplained) {
  testsupport::TempDir tmp;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), (tmp.path() / "program").string()};
  state.options.CheckLimits = true;
  frmSolKol d(rt, ',', &state);
  d.show();
  const int beeps = host.beeps();
  d.txtNumber[0].setText("0,05");
  d.txtNumber[0].LostFocus();
  EXPECT_EQ(d.txtNumber[0].text(), "0,05");
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_TRUE(d.cmdNumber[0].visible());
  EXPECT_EQ(d.txtNumber[0].width(), 741);
  host.expectMsgBox(vbf::Contains{"plochy kolektoru/FV panelu"}, vbf::MsgResult::OK);
  vbf::ui::click(d.cmdNumber[0]);
  EXPECT_FALSE(d.cmdNumber[0].visible());
  EXPECT_EQ(d.txtNumber[0].width(), 876);
  d.txtNumber[2].setText("30");
  d.txtNumber[2].LostFocus();  // within its limits: no marker
  EXPECT_FALSE(d.cmdNumber[2].visible());
  (void)d.unload();
}

}  // namespace
}  // namespace servicedialogs

namespace servicedialogs {
namespace {

// A tank loss outside its limits is marked only with the checking on and the help window out of view;
// the marker explains the limits and gives the field its width back.
TEST_F(StorageDialogsTest, CollectorStorageLossOutsideItsLimitsIsMarkedAndExplained) {
  testsupport::TempDir tmp;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), (tmp.path() / "program").string()};
  frmAkumulaceSK d(rt, ',', &state);
  d.show();
  vbf::ui::choose(d.cmbTyp, 1);
  vbf::TextBox& loss = d.txtNumber[2];
  const auto leave = [&](const char* typed) {
    loss.setText(typed);
    loss.LostFocus();
  };
  state.options.CheckLimits = false;
  leave("1500");
  EXPECT_EQ(loss.text(), "1500,0");
  EXPECT_FALSE(d.cmdNumber[2].visible());

  state.options.CheckLimits = true;
  vbf::Form help(rt, "frmHELP");
  help.show();
  int beeps = host.beeps();
  leave("1500");
  EXPECT_FALSE(d.cmdNumber[2].visible());
  EXPECT_EQ(host.beeps(), beeps);
  (void)help.unload();

  beeps = host.beeps();
  leave("1500");
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_TRUE(d.cmdNumber[2].visible());
  EXPECT_EQ(loss.width(), 740);
  host.expectMsgBox(vbf::Contains{"měrné tepelné ztráty zásobníku"}, vbf::MsgResult::OK);
  vbf::ui::click(d.cmdNumber[2]);
  EXPECT_FALSE(d.cmdNumber[2].visible());
  EXPECT_EQ(loss.width(), 876);
  EXPECT_EQ(loss.text(), "1500,0");  // the value stays as typed

  leave("1500");
  vbf::ui::choose(d.cmbTyp, 2);  // no storage: the field zeroed, its marker gone
  EXPECT_EQ(loss.text(), "0");
  EXPECT_FALSE(d.cmdNumber[2].visible());
  EXPECT_EQ(loss.width(), 876);
  (void)d.unload();
}

}  // namespace
}  // namespace servicedialogs
