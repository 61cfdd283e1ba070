// The fixed-shading catalogue: every column stored and read back by name (the left wall's distance
// before its projection, the right wall's after), the first write into the user's folder, a refused
// write, and the catalogue window: the number rules, the switches, the refusal for a flat
// construction, the return without a choice and the deletion that keeps the last set.
#include "main/catalogues/shading/frm_win_fix_shad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "common/program_folder.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "platform/db/database.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace shading {
namespace {

using pages::FixedShadingInputs;

FixedShadingInputs Loggia() {
  FixedShadingInputs in;
  in.obstacles = 1, in.detailed = 1;
  for (int i = 0; i < pages::kFixedShadingNumbers; ++i) in.numbers[static_cast<std::size_t>(i)] = 0.25f * (i + 1);
  in.sectors = {1, 0, 1, 1, 0, 0, 0, 1};
  return in;
}

FixedShadingInputs Factors(float buildings) {
  FixedShadingInputs in;
  in.obstacles = 1;
  in.numbers[pages::kFactorBuildings] = buildings;
  return in;
}

class FixedShadingCatalogueTest : public testsupport::HeadlessTest {
 protected:
  std::filesystem::path userFolder() const { return dir.path() / "data"; }
  // The user picks in the catalogue window.
  std::optional<FixedShadingInputs> pick(bool horizontal, const std::function<void(frmWinFixShad&)>& user) {
    host.onModal("frmWinFixShad", [&](vbf::Form& form) { user(dynamic_cast<frmWinFixShad&>(form)); });
    return PickFixedShadingSet(rt, state, horizontal);
  }
  void save(const std::string& name, const FixedShadingInputs& inputs) {
    host.onModal("frmAddFixShad", [name](vbf::Form& form) {
      auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
      dialog.Text1.setText(name);
      dialog.cmdOK.Click();
    });
    SaveFixedShadingSet(rt, state, inputs);
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};

TEST_F(FixedShadingCatalogueTest, EveryColumnIsStoredByItsNameInTheUsersCopy) {
  state.userFolder = userFolder().string();
  save("Lodžie 'jih'", Loggia());
  save(" lodžie 'JIH' ", Factors(0.8f));  // taken in another case: "_kopie" appended
  FixedShadingCatalogue catalogue(userFolder());
  EXPECT_EQ(catalogue.Names(), (std::vector<std::string>{"Lodžie 'jih'", "lodžie 'JIH'_kopie"}));
  ASSERT_TRUE(std::filesystem::exists(userFolder() / kFixedShadingCatalogue));
  const auto stored = catalogue.Find("LODŽIE 'JIH'");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->inputs, Loggia());
  EXPECT_EQ(stored->comment, " ");
  // The columns as other programs see them.
  auto base = platform::db::Database::open(userFolder() / kFixedShadingCatalogue, platform::db::Access::ReadOnly);
  ASSERT_TRUE(base);
  auto rows = base->open_recordset("SELECT * FROM hodnoty WHERE Nazev = ?", {std::string("Lodžie 'jih'")});
  ASSERT_TRUE(rows);
  const std::pair<const char*, double> columns[] = {
      {"OknoStineno", 1},        {"DetailniParametry", 1}, {"Fs_Okoli", 0.25},         {"Fs_BocniStena", 0.75},
      {"Markyza_vylozeni", 1},   {"Markyza_odstup", 1.25}, {"LevaStena_odstup", 1.5},  {"LevaStena_presah", 1.75},
      {"PravaStena_presah", 2},  {"PravaStena_odstup", 2.25}, {"Okoli_odstup", 2.5},   {"Okoli_presah", 2.75},
      {"Okoli_vysek0", 1},       {"Okoli_vysek1", 0},      {"Okoli_vysek7", 1}};
  for (const auto& [column, value] : columns)
    EXPECT_DOUBLE_EQ(*platform::db::to_number(rows->field(column).value()), value) << column;
}

// "_kopie" is appended as often as the name is taken; a taken name that one more "_kopie" takes past
// 250 characters is not stored at all, even where the longer name would be free.
TEST_F(FixedShadingCatalogueTest, ATakenNameGetsKopieUntilFreeButNeverBeyond250Characters) {
  state.userFolder = userFolder().string();
  const std::string long244(244, 'x'), long245(245, 'y');
  struct Case {
    std::string typed;
    std::optional<std::string> stored;  // nullopt: nothing stored
  };
  const Case cases[] = {{"Markýza", "Markýza"},
                        {" MARKÝZA ", "MARKÝZA_kopie"},
                        {"markýza", "markýza_kopie_kopie"},
                        {long244, long244},
                        {long244, long244 + "_kopie"},  // 250 characters: still tested, and free
                        {long245, long245},
                        {long245, std::nullopt}};
  std::size_t count = 0;
  for (const Case& c : cases) {
    save(c.typed, Factors(0.5f));
    FixedShadingCatalogue catalogue(userFolder());
    if (c.stored) ++count;
    EXPECT_EQ(catalogue.Count(), count) << c.typed.substr(0, 12);
    if (c.stored) EXPECT_TRUE(catalogue.Find(*c.stored)) << c.stored->substr(0, 12);
  }
  EXPECT_FALSE(FixedShadingCatalogue(userFolder()).Find(long245 + "_kopie"));
}

TEST_F(FixedShadingCatalogueTest, ACatalogueThatCannotBeWrittenRefusesAndStaysAsItWas) {
  { std::ofstream(userFolder()) << "not a folder"; }  // the user's copy cannot be made
  state.userFolder = userFolder().string();
  host.expectMsgBox(vbf::Contains("Katalog není možné otevřít či upravovat."));
  save("Markýza", Loggia());
  EXPECT_TRUE(FixedShadingCatalogue(userFolder()).Names().empty());
}

TEST_F(FixedShadingCatalogueTest, TheWindowUsesEditsAndRefusesDetailedSetsForAFlatConstruction) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  save("A lodžie", Loggia());
  save("B činitele", Factors(0.8f));
  // A flat construction: the detailed set is refused with a message, the factors are taken.
  host.expectMsgBox(vbf::Contains("Pro vodorovnou konstrukci nelze bohužel použít"));
  auto taken = pick(true, [](frmWinFixShad& w) {
    EXPECT_EQ(w.SSPanel3.caption(), "2 položek");
    w.cmdPouzit.Click();  // the first set, detailed: refused, the window stays
    EXPECT_TRUE(w.visible());
    w.Outline1.setListIndex(1);
    w.Outline1.Click();
    EXPECT_FALSE(w.Frame1.visible());
    EXPECT_TRUE(w.Frame5.visible());
    w.cmdPouzit.Click();
  });
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, Factors(0.8f));
  // The number rules and the switches, then the return without a choice hands nothing over.
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::No);
  taken = pick(false, [](frmWinFixShad& w) {
    for (int i = 0; i < 11; ++i) w.txtNumber[i].LostFocus();  // passing through the boxes changes nothing
    w.Outline1.setListIndex(1);
    w.Outline1.Click();
    const std::pair<const char*, const char*> entries[] = {{"1,5", "1"}, {"-0,2", "0"}, {"0,55", "0,55"}};
    for (const auto& [typed, left] : entries) {
      w.txtNumber[0].setText(typed);
      w.txtNumber[0].LostFocus();
      EXPECT_EQ(w.txtNumber[0].text(), left) << typed;
    }
    w.txtNumber[1].setText("0,5");
    vbf::ui::click(w.chkPevnePrekazky);  // the user takes the obstacles away: no factor shades any more
    EXPECT_EQ(w.txtNumber[0].text(), "1");
    EXPECT_EQ(w.txtNumber[1].text(), "1");
    EXPECT_FALSE(w.chkStineni.enabled());
    EXPECT_FALSE(w.txtNumber[0].enabled());
    // Switching on keeps the factors as they are; switching the details off again resets them.
    w.txtNumber[2].setText("0,7");
    vbf::ui::click(w.chkPevnePrekazky);
    EXPECT_TRUE(w.chkStineni.enabled());
    EXPECT_EQ(w.txtNumber[2].text(), "0,7");
    vbf::ui::click(w.chkStineni);
    EXPECT_TRUE(w.Frame1.visible());
    EXPECT_EQ(w.txtNumber[2].text(), "0,7");
    vbf::ui::click(w.chkStineni);
    EXPECT_TRUE(w.Frame5.visible());
    EXPECT_EQ(w.txtNumber[2].text(), "1");
    w.cmdNavrat.Click();
  });
  EXPECT_FALSE(taken);
  EXPECT_EQ(FixedShadingCatalogue(userFolder()).Find("B činitele")->inputs, Factors(0.8f));  // "No" kept it
}

TEST_F(FixedShadingCatalogueTest, ADimensionAboveItsLimitIsMarkedAndKept) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  save("A lodžie", Loggia());
  host.expectMsgBox(vbf::Contains("Seznam obsahuje jen jeden typ stínění."));
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
  (void)pick(false, [](frmWinFixShad& w) {
    w.txtNumber[3].setText("60");
    w.txtNumber[3].LostFocus();
    EXPECT_EQ(w.txtNumber[3].text(), "60,00");
    EXPECT_TRUE(w.cmdNumber[3].visible());
    EXPECT_EQ(w.txtNumber[3].width(), 645);
    // The surroundings' opening and lines of sight are drawn while both their dimensions are above 0.
    for (int i : {13, 15, 17}) EXPECT_EQ(w.Shape4[i].fillColor, pages::kObstacleTeal) << i;
    w.txtNumber[10].setText("0");
    for (int i : {13, 15, 17}) EXPECT_NE(w.Shape4[i].fillColor, pages::kObstacleTeal) << i;
    w.cmdVymazat.Click();  // the only set is never deleted
    w.cmdNavrat.Click();
  });
  EXPECT_FLOAT_EQ(FixedShadingCatalogue(userFolder()).Find("A lodžie")->inputs.numbers[pages::kOverhangProjection], 60);
}

// Enter goes on through the set's fields in their order, over the boxes the obstacle mode hides, and
// Enter in the list uses the selected set.
TEST_F(FixedShadingCatalogueTest, EnterMovesThroughTheSetAndUsesFromTheList) {
  state.userFolder = userFolder().string();
  save("A lodžie", Loggia());
  save("B činitele", Factors(0.8f));
  const auto taken = pick(false, [](frmWinFixShad& w) {
    const auto enter = [&w] { vbf::ui::keyToActiveControl(w, vbf::key::Return); };
    vbf::ui::click(w.txtNazev);
    enter();
    EXPECT_EQ(w.activeControl(), &w.chkPevnePrekazky);
    enter(), enter();
    EXPECT_EQ(w.activeControl(), &w.txtNumber[3]);  // detailed: the factors are hidden
    for (int k = 0; k < 7; ++k) enter();
    EXPECT_EQ(w.activeControl(), &w.txtNumber[10]);
    enter();
    EXPECT_EQ(w.activeControl(), &w.chkSeg[7]);  // the sectors from the left end
    for (int k = 0; k < 8; ++k) enter();
    EXPECT_EQ(w.activeControl(), &w.tNotes);
    vbf::ui::choose(w.Outline1, 1);
    vbf::ui::click(w.Outline1);
    vbf::ui::keyToActiveControl(w, vbf::key::Return);
  });
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, Factors(0.8f));
}

// Rows written by another program: one without a name and one repeating a name are counted, but
// the list names each set once.
TEST_F(FixedShadingCatalogueTest, TheListNamesEachSetOnceAndTheCountTellsEveryRow) {
  state.userFolder = userFolder().string();
  save("A lodžie", Loggia());
  save("B činitele", Factors(0.8f));
  {
    auto base = platform::db::Database::open(userFolder() / kFixedShadingCatalogue, platform::db::Access::Writable);
    ASSERT_TRUE(base);
    for (const char* name : {"A lodžie", ""})
      ASSERT_TRUE(base->execute("INSERT INTO hodnoty (Nazev, Poznamka) VALUES (?, ' ')", {std::string(name)}));
  }
  (void)pick(false, [](frmWinFixShad& w) {
    ASSERT_EQ(w.Outline1.listCount(), 2);
    EXPECT_EQ(w.Outline1.list(0), "A lodžie");
    EXPECT_EQ(w.Outline1.list(1), "B činitele");
    EXPECT_EQ(w.SSPanel3.caption(), "4 položek");
    w.cmdNavrat.Click();
  });
}

// The pages' commands share the window's place: it opens on the set saved last, then on the set it
// showed when the user left it, used or not.
TEST_F(FixedShadingCatalogueTest, TheWindowOpensOnTheSetSavedOrShownLast) {
  state.userFolder = userFolder().string();
  const pages::FixedShadingHooks hooks = FixedShadingCatalogueHooks(rt, state);
  for (const char* name : {"A lodžie", "B činitele", "C markýza"}) {
    host.onModal("frmAddFixShad", [name](vbf::Form& form) {
      auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
      dialog.Text1.setText(name);
      dialog.cmdOK.Click();
    });
    hooks.save(Factors(0.5f));
  }
  const auto shown_then = [&](const std::string& expected, const std::function<void(frmWinFixShad&)>& user) {
    host.onModal("frmWinFixShad", [&](vbf::Form& form) {
      auto& w = dynamic_cast<frmWinFixShad&>(form);
      EXPECT_EQ(w.txtNazev.text(), expected);
      EXPECT_EQ(w.Outline1.text(), expected);
      user(w);
    });
    (void)hooks.pick(false);
  };
  shown_then("C markýza", [](frmWinFixShad& w) {
    vbf::ui::choose(w.Outline1, 1);
    vbf::ui::click(w.Outline1);
    w.cmdNavrat.Click();
  });
  shown_then("B činitele", [](frmWinFixShad& w) {
    vbf::ui::choose(w.Outline1, 0);
    vbf::ui::click(w.Outline1);
    w.cmdPouzit.Click();
  });
  shown_then("A lodžie", [](frmWinFixShad& w) { w.cmdNavrat.Click(); });
}

}  // namespace
}  // namespace shading
