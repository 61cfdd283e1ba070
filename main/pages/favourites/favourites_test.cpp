// The favourites store on a temporary settings folder (define, list, remove and close the gaps) and its
// two dialogs as the pages drive them.
#include <gtest/gtest.h>

#include <fstream>

#include "common/records/composition_record.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "main/pages/favourites/favourites_menu.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/favourites/frm_def_fav_mat.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace favourites {
namespace {

// Each test gets its own temporary settings folder, so the slots start out free. The dialogs reach
// the settings through state, while the tests check them through store; both refer to the same
// state.store, and because the store caches nothing, a favourite added by a dialog is visible here
// at once.
class FavouritesTest : public testsupport::HeadlessTest {
 protected:
  // The dialogs take their separator from the state and store has the comma built in. Both must
  // agree, or a "0,25" written by one would not be read as 0.25 by the other.
  FavouritesTest() { state.DecimalPointIsDot = false; }
  std::string raw(const std::string& section, const char* key) {
    return state.store.get(kApplication, section, key, "<none>");
  }
  // Joins section and name, so one comparison checks the slot, the order and the name together.
  std::vector<std::string> names(const Family& family = kConstructions) {
    std::vector<std::string> out;
    for (const Favourite& f : store.occupied(family)) out.push_back(f.section + "=" + f.name);
    return out;
  }
  // The order of these three members matters: state builds its settings path from dir, and store
  // keeps a reference to state.store. Members are destroyed in reverse, so the folder outlives its
  // users.
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  FavouritesStore store{state.store, ','};
};

TEST_F(FavouritesTest, AddingPushesDownAndRemovingClosesTheGaps) {
  ASSERT_TRUE(store.add(kConstructions, "  Stěna ", {0.25f, 3.83f}));
  // The first one leaves the other slots written as free.
  EXPECT_EQ(raw("FavComp1", "Name"), "Stěna");
  EXPECT_EQ(raw("FavComp1", "U"), "0,25");
  EXPECT_EQ(raw("FavComp20", "Name"), "Not Used");
  EXPECT_EQ(raw("FavComp20", "R"), "0");
  // Twenty more additions make 21 for 20 slots, so exactly one falls out. U equals the number in
  // the name, which later shows whether the numbers moved along with their name.
  for (int i = 2; i <= 21; ++i) ASSERT_TRUE(store.add(kConstructions, "K" + std::to_string(i), {1.0f * i, 0}));
  const auto all = store.occupied(kConstructions);
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(all.front().name, "K21");
  EXPECT_EQ(all.back().name, "K2");  // "Stěna" fell out of slot 20
  // Free slots: a missing section and a name beginning "Not Used" (after an outside change).
  ASSERT_TRUE(store.remove(kConstructions, {"FavComp1", "FavComp2", "FavComp5"}));
  // Before this line the kept slots 1, 2 and 5 (K21, K20, K17) have closed up to 1, 2 and 3.
  // Renaming K20 in slot 2 makes that slot free by the name prefix alone, although its section and
  // numbers still exist.
  ASSERT_TRUE(state.store.save(kApplication, "FavComp2", "Name", "Not Used any more"));
  EXPECT_EQ(names(), (std::vector<std::string>{"FavComp1=K21", "FavComp3=K17"}));
  // The free slot 2 is not in the kept list, so it is deleted and K17 moves from slot 3 to slot 2.
  // Its old section must vanish, or K17 would be listed twice.
  ASSERT_TRUE(store.remove(kConstructions, {"FavComp1", "FavComp3"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"FavComp1=K21", "FavComp2=K17"}));
  EXPECT_EQ(raw("FavComp3", "Name"), "<none>");
  EXPECT_FLOAT_EQ(store.read(kConstructions, "FavComp2").numbers[0], 17.0f);
  // Materials move with all seven values, also those this program never shows.
  ASSERT_TRUE(store.add(kMaterials, "EPS", {0.1f, 0.04f, 1270, 20, 40, 30}));
  ASSERT_TRUE(store.add(kMaterials, "Beton", {0, 1.3f, 1020, 2300, 29, 29}));
  // Adding "Beton" pushed "EPS" to slot 2; 30 is the last of its six numbers, so the whole row was
  // copied down.
  EXPECT_EQ(raw("FavMat2", "MiL"), "30");
  EXPECT_EQ(names(kConstructions).size(), 2u);  // the other family untouched
}

TEST_F(FavouritesTest, ListingsAndMenus) {
  // Sixty characters exceed the limit of 50, so the listing has to cut the name. The dots follow a
  // short name as well, as " Okno " shows.
  const Favourite wall{"FavComp1", std::string(60, 'x'), {1.2f, 0}};
  EXPECT_EQ(ConstructionListing(wall, ','), std::string(50, 'x') + "... (U=1,20 W/m2K)");
  // With the fixed format 0.456 is rounded to 0,46; the default pattern would keep the third
  // decimal.
  EXPECT_EQ(ConstructionListing({"FavComp1", " Okno ", {0.456f, 0}}, ',', true), "Okno... (U=0,46 W/m2K)");
  // Lambda is the second number (0.04) and mi the fifth (40); the sixth, 30, must not appear.
  EXPECT_EQ(MaterialListing({"FavMat1", "EPS", {0.1f, 0.04f, 1270, 20, 40, 30}}, ','),
            "EPS... (lambda=0,040 W/mK, mi=40,0)");
  ASSERT_TRUE(store.add(kConstructions, "Střecha", {0.16f, 0}));
  vbf::Form owner(rt, "owner");
  vbf::Toolbar bar(owner, "cmbFavKce");
  vbf::ToolButton& fav = bar.addButton("FAV", "", vbf::ButtonStyle::DropDown);
  FillConstructionMenu(fav, store, ',', {true, true});
  // Menu positions count from 1. The single stored favourite takes position 1 with its section
  // name as the key, and the five other entries come after it.
  ASSERT_EQ(fav.menuCount(), 6);
  EXPECT_EQ(fav.menu(1).key, "FavComp1");
  EXPECT_EQ(fav.menu(2).key, "VOID");
  EXPECT_EQ(fav.menu(6).text, "Načíst konstrukci z programu...");
}

// Each case runs the whole exchange: the page's construction goes in, user plays the part of the
// person while the window is modal, and slot 1 is compared with stored.
TEST_F(FavouritesTest, TheDefinitionDialog) {
  struct Case {
    const char* what;
    CurrentConstruction current;
    std::function<void(frmDefFav&)> user;
    std::optional<std::pair<float, float>> stored;  // U, R of slot 1; nullopt: nothing stored
  } cases[] = {
      {"cmdAkt on a construction type",
       {"Stěna", "0,25", "0"},
       [](frmDefFav& d) {
         // These are the defaults set on load. The page's construction is still only in the hidden
         // labels, and without a U the derived R is 0.
         EXPECT_EQ(d.txtAlfaI.text(), "0,13");
         EXPECT_EQ(d.txtNumber[1].text(), "0,00");
         // U 0,25 with the surface resistances 0.13 and 0.04 gives R = 1/0.25 - 0.17 = 3.83,
         // whatever R the page handed over.
         vbf::ui::click(d.cmdAkt);
         EXPECT_EQ(d.txtNumber[1].text(), "3,83");
         vbf::ui::click(d.cmdOK);
       },
       std::pair{0.25f, 3.83f}},
      {"cmdAkt on a ground construction: U from R",
       {"Podlaha", "", "2", 0.17f, 0.0f},
       [](frmDefFav& d) {
         // Without a U the total 2 + 0.17 + 0 = 2.17 gives 1/2.17 = 0,461. R is then derived back
         // from the rounded U: 1/0.461 - 0.17 = 1,999, not the 2 handed over. An Rse of 0 is a
         // valid value and is kept.
         vbf::ui::click(d.cmdAkt);
         EXPECT_EQ(d.txtAlfaE.text(), "0,00");
         EXPECT_EQ(d.txtNumber[0].text(), "0,461");
         EXPECT_EQ(d.txtNumber[1].text(), "1,999");
         vbf::ui::click(d.cmdOK);
       },
       std::pair{0.461f, 1.999f}},
      {"no positive total resistance: no U, stored as 0",
       {"Podlaha", "", "-2", 0.0f, 0.0f},
       [](frmDefFav& d) {
         // R -2 with both surface resistances 0 has no positive total, and adding 0.17 still
         // leaves -1.83, so no U can be computed.
         vbf::ui::click(d.cmdAkt);
         EXPECT_EQ(d.txtNumber[0].text(), "");
         vbf::ui::click(d.cmdOK);
       },
       std::pair{0.0f, 0.0f}},
      {"confirmed untouched: an empty name, U and R 0", {}, [](frmDefFav& d) { vbf::ui::click(d.cmdOK); },
       std::pair{0.0f, 0.0f}},
      {"Enter in the U field or the name confirms nothing; Esc is Storno",
       {"Stěna", "0,25", "0"},
       [](frmDefFav& d) {
         vbf::ui::type(d.txtNumber[0], "0,3");
         vbf::ui::key(d, vbf::key::Return);
         EXPECT_TRUE(d.visible());
         EXPECT_EQ(d.activeControl(), &d.txtNumber[0]);
         // The text is still "0,3" and not "0,30", so Enter has not made the field lose the focus
         // and be reformatted.
         EXPECT_EQ(d.txtNumber[0].text(), "0,3");
         (void)d.txtName.setFocus();
         vbf::ui::key(d, vbf::key::Return);
         EXPECT_TRUE(d.visible());
         vbf::ui::key(d, vbf::key::Escape);
       },
       std::nullopt},
      {"Storno", {"Stěna", "0,25", "0"}, [](frmDefFav& d) { vbf::ui::click(d.cmdZrusit); }, std::nullopt},
      {"the close box", {"Stěna", "0,25", "0"}, [](frmDefFav& d) { d.unload(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    // Clearing slot 1 is enough to start afresh, since a case adds at most one favourite and the
    // slots below it stay free.
    ASSERT_TRUE(state.store.delete_section(kApplication, "FavComp1"));
    // The handler has to be registered before the call below, which does not return until the
    // modal window is closed.
    host.onModal("frmDefFav", [&c](vbf::Form& f) { c.user(dynamic_cast<frmDefFav&>(f)); });
    EXPECT_EQ(DefineFavouriteConstruction(rt, state, c.current), c.stored.has_value()) << c.what;
    const auto listed = store.occupied(kConstructions);
    ASSERT_EQ(listed.size(), c.stored ? 1u : 0u) << c.what;
    if (!c.stored) continue;
    EXPECT_EQ(listed[0].name, c.current.name) << c.what;
    EXPECT_NEAR(listed[0].numbers[0], c.stored->first, 1e-6) << c.what;
    EXPECT_NEAR(listed[0].numbers[1], c.stored->second, 1e-6) << c.what;
  }
}

// "Načíst skladbu z programu...": the chosen construction of another task's DT6 fills the dialog with its
// name, the U of its ticked layers (plus its correction) and its surface resistances; R follows the U as
// written. A chooser left without a choice leaves the fields as they were.
TEST_F(FavouritesTest, TheDefinitionDialogTakesAConstructionFromATaskFile) {
  // The task file is written as two composition records one after the other, in binary mode so
  // that no byte is translated. They differ in name and in the U correction.
  std::ofstream out(dir.path() / "Byt.DT6", std::ios::binary);
  for (float delta_u : {0.0f, 0.02f}) {
    common::records::CompositionRecord r = common::records::new_composition_record();
    r.set_text("Nazev", delta_u == 0 ? " Stěna " : "Stěna opravená");
    r.set_f32("Rsi", 0.13f);
    r.set_f32("Rse", 0.04f);
    r.set_f32("DeltaU", delta_u);
    // Slot 1 holds a layer that is not ticked; slot 3 one whose flag is neither 0 nor 1.
    for (const auto& [slot, flag, d, lambda] :
         {std::tuple{0, 1, 0.2f, 0.8f}, {1, 0, 0.3f, 0.1f}, {2, 1, 0.1f, 0.04f}, {3, 2, 0.1f, 0.04f}}) {
      // The flag decides which layers count: slots 0 and 2 give 0.2/0.8 + 0.1/0.04 = 2.75. With
      // 0.17 for the surfaces U is 1/2.92 = 0,342. If slot 3 with flag 2 counted too, the total
      // would be 5.42 and U about 0,185.
      r.set_i16("Pouzit", static_cast<int16_t>(flag), static_cast<std::size_t>(slot));
      r.set_f32("D", d, static_cast<std::size_t>(slot));
      r.set_f32("La", lambda, static_cast<std::size_t>(slot));
    }
    out.write(r.bytes().data(), static_cast<long>(r.bytes().size()));
  }
  out.close();
  // R comes from the U as displayed: 1/0.342 - 0.17 = 2,754 and, with the correction of 0.02,
  // 1/0.362 - 0.17 = 2,592. The last row expects the defaults set on load.
  const struct {
    int row;  // chosen in the chooser, -1 none
    const char *name, *u, *r, *rsi, *rse;
  } cases[] = {
      {0, "Stěna", "0,342", "2,754", "0,13", "0,04"},
      {1, "Stěna opravená", "0,362", "2,592", "0,13", "0,04"},
      {-1, "", "", "0,00", "0,13", "0,04"},
  };
  for (const auto& c : cases) {
    host.onModal("frmDefFav", [&](vbf::Form& f) {
      auto& d = dynamic_cast<frmDefFav&>(f);
      host.expectFileDialog((dir.path() / "Byt.DT6").string());
      // The chooser opens while the definition dialog is still modal, so its handler is registered
      // from inside the outer one, before the click that leads to it.
      host.onModal("frmSelHestu", [&c](vbf::Form& chooser) {
        auto& s = dynamic_cast<compositionimport::frmSelHestu&>(chooser);
        EXPECT_EQ(s.Combo1.listCount(), 2);
        s.Combo1.setListIndex(c.row);
        vbf::ui::click(s.cmdOK);
      });
      vbf::ui::click(d.cmdHestu);
      EXPECT_EQ(d.txtName.text(), c.name) << c.row;
      EXPECT_EQ(d.txtNumber[0].text(), c.u) << c.row;
      EXPECT_EQ(d.txtNumber[1].text(), c.r) << c.row;
      EXPECT_EQ(d.txtAlfaI.text(), c.rsi) << c.row;
      EXPECT_EQ(d.txtAlfaE.text(), c.rse) << c.row;
      // Leaving by Storno keeps the store empty, so the rows do not influence one another.
      vbf::ui::click(d.cmdZrusit);
    });
    EXPECT_FALSE(DefineFavouriteConstruction(rt, state, {}));
  }
}

TEST_F(FavouritesTest, ANameLosesItsCommaAndAnEmptyOneGetsThePlaceholder) {
  host.onModal("frmDefFav", [this](vbf::Form& f) {
    auto& d = dynamic_cast<frmDefFav&>(f);
    vbf::ui::type(d.txtName, "a{b");
    EXPECT_EQ(d.txtName.text(), "ab");  // "{" refused as typed
    // setText passes by the key filter that refused "{", so the comma is caught only when the
    // field loses the focus.
    d.txtName.setText("Stěna, nová");  // pasted
    // The expected message must be announced before the focus moves, because leaving the field
    // raises it.
    host.expectMsgBox(vbf::Text{"Název nesmí obsahovat čárku!"}, vbf::MsgResult::OK);
    (void)d.txtNumber[0].setFocus();
    EXPECT_EQ(d.txtName.text(), "Stěna");
    d.txtName.setText("");
    (void)d.txtName.setFocus();
    (void)d.txtNumber[0].setFocus();
    EXPECT_EQ(d.txtName.text(), "JMÉNO KONSTRUKCE");
    vbf::ui::type(d.txtNumber[0], "0,3");
    vbf::ui::click(d.cmdOK);
  });
  // For a construction the placeholder is an ordinary name and is stored; the material dialog
  // refuses its own placeholder.
  EXPECT_TRUE(DefineFavouriteConstruction(rt, state, {}));
  EXPECT_EQ(names(), std::vector<std::string>{"FavComp1=JMÉNO KONSTRUKCE"});
}

// Built like the construction test, but an empty stored list means the call must return false and
// leave slot 1 free.
TEST_F(FavouritesTest, TheMaterialDefinitionDialog) {
  struct Case {
    const char* what;
    CurrentMaterial row;
    std::function<void(frmDefFavMat&)> user;
    std::vector<float> stored;  // slot 1's six numbers; empty: nothing stored
  } cases[] = {
      {"cmdAkt on a layer row: the factors the row lacks are 0",
       {" EPS 100 ", "0,16", "0,039", "1270", "20"},
       [](frmDefFavMat& d) {
         vbf::ui::click(d.cmdAdd);
         EXPECT_EQ(d.txtName.text(), "EPS 100");
         // Thickness is shown with four decimals, lambda with three and the other numbers with
         // one. The fifth and sixth numbers have no counterpart in the layer row and become 0.
         EXPECT_EQ(d.txtNumber[0].text(), "0,1600");
         EXPECT_EQ(d.txtNumber[4].text(), "0,0");
         vbf::ui::click(d.cmdOK);
       },
       {0.16f, 0.039f, 1270, 20, 0, 0}},
      {"an empty row gives zeros and no name: nothing stored",
       {},
       [](frmDefFavMat& d) {
         vbf::ui::click(d.cmdAdd);
         const char* zeros[] = {"0,0000", "0,000", "0,0", "0,0", "0,0", "0,0"};
         for (int i = 0; i < 6; ++i) EXPECT_EQ(d.txtNumber[i].text(), zeros[i]) << i;
         vbf::ui::click(d.cmdOK);
       },
       {}},
      {"the placeholder name is not stored",
       {"Beton", "0,2", "1,3", "1020", "2300"},
       [](frmDefFavMat& d) {
         vbf::ui::click(d.cmdAdd);
         // Emptying the name and moving the focus away makes the dialog insert the placeholder,
         // which OK must then treat as no name at all.
         d.txtName.setText("");
         (void)d.txtName.setFocus();
         (void)d.txtNumber[1].setFocus();
         EXPECT_EQ(d.txtName.text(), "JMÉNO MATERIÁLU");
         vbf::ui::click(d.cmdOK);
       },
       {}},
      {"the placeholder with blanks, OK while the name still has the focus",
       {"Beton", "0,2", "1,3", "1020", "2300"},
       [](frmDefFavMat& d) {
         vbf::ui::click(d.cmdAdd);
         (void)d.txtName.setFocus();
         d.txtName.setText("  JMÉNO MATERIÁLU ");
         // Raises the click without moving the focus, so the name has not been trimmed by leaving
         // the field. OK itself must recognise the placeholder despite the blanks around it.
         d.cmdOK.Click();
       },
       {}},
      {"typed factors are stored", {"Beton", "", "1,3", "1020", "2300"},
       [](frmDefFavMat& d) {
         // The row has no thickness, so 0 is stored for it; an empty number does not prevent
         // storing as a missing name does.
         vbf::ui::click(d.cmdAdd);
         vbf::ui::type(d.txtNumber[4], "17");
         vbf::ui::type(d.txtNumber[5], "23");
         vbf::ui::click(d.cmdOK);
       },
       {0, 1.3f, 1020, 2300, 17, 23}},
      {"a pasted line break and tab leave the name at the next key release",
       {"Beton", "0,2", "1,3", "1020", "2300"},
       [](frmDefFavMat& d) {
         vbf::ui::click(d.cmdAdd);
         (void)d.txtName.setFocus();
         d.txtName.setText("Beton\r\n\tC20");
         // The End key changes no text itself; its release is what triggers the removal of the
         // control characters. They are dropped without a blank in their place, hence "BetonC20".
         vbf::ui::keyToActiveControl(d, vbf::key::End);
         EXPECT_EQ(d.txtName.text(), "BetonC20");
         vbf::ui::click(d.cmdOK);
       },
       {0.2f, 1.3f, 1020, 2300, 0, 0}},
      {"Enter in a number field or the name confirms nothing; Esc is Storno",
       {"Beton", "0,2", "1,3", "1020", "2300"},
       [](frmDefFavMat& d) {
         vbf::ui::click(d.cmdAdd);
         vbf::ui::type(d.txtNumber[4], "17");
         vbf::ui::key(d, vbf::key::Return);
         EXPECT_TRUE(d.visible());
         EXPECT_EQ(d.activeControl(), &d.txtNumber[4]);
         EXPECT_EQ(d.txtNumber[4].text(), "17");
         (void)d.txtName.setFocus();
         vbf::ui::key(d, vbf::key::Return);
         EXPECT_TRUE(d.visible());
         vbf::ui::key(d, vbf::key::Escape);
       },
       {}},
      {"Storno", {"Beton", "0,2", "1,3", "1020", "2300"}, [](frmDefFavMat& d) { vbf::ui::click(d.cmdZrusit); }, {}},
      {"the close box", {"Beton", "0,2", "1,3", "1020", "2300"}, [](frmDefFavMat& d) { d.unload(); }, {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(state.store.delete_section(kApplication, "FavMat1"));
    host.onModal("frmDefFavMat", [&c](vbf::Form& f) { c.user(dynamic_cast<frmDefFavMat&>(f)); });
    EXPECT_EQ(DefineFavouriteMaterial(rt, state, c.row), !c.stored.empty()) << c.what;
    const auto listed = store.occupied(kMaterials);
    ASSERT_EQ(listed.size(), c.stored.empty() ? 0u : 1u) << c.what;
    if (c.stored.empty()) continue;
    // The numbers have been through the text of the fields and of the settings, so they are
    // compared with a tolerance.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(listed[0].numbers[k], c.stored[k], 1e-4) << c.what << k;
  }
  // The name is trimmed and cut at the comma; the second argument is used only when nothing but
  // blanks was entered.
  EXPECT_EQ(FavouriteNameOnLeave("  Omítka, vápenná ", "X"), "Omítka");
  EXPECT_EQ(FavouriteNameOnLeave("   ", "JMÉNO MATERIÁLU"), "JMÉNO MATERIÁLU");
}

TEST_F(FavouritesTest, TheRemovalDialog) {
  const auto listing = [](const Favourite& f) { return ConstructionListing(f, ','); };
  // Nothing to remove: the message, no dialog.
  host.expectMsgBox(vbf::Text{"Není definována žádná oblíbená konstrukce - zvolenou funkci nelze proto použít."},
                    vbf::MsgResult::OK);
  EXPECT_FALSE(EraseFavourites(rt, state, kConstructions, kEraseConstructions, listing));
  // The newest comes first, so the start is C, B, A in slots 1 to 3.
  for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(store.add(kConstructions, name, {1, 0}));
  // The cases build on one another: the store is not refilled between them, so their order
  // matters. The first leaves three favourites, the second two and the last none.
  struct Case {
    const char* what;
    std::function<void(frmEraseFav&)> user;
    std::vector<std::string> left;
  } cases[] = {
      {"removed, then Storno",
       [](frmEraseFav& d) {
         // Removing takes the entry off the dialog's list only. The settings change on OK, so
         // Storno leaves all three sections in place.
         vbf::ui::click(d.cmdVypocitat);
         vbf::ui::click(d.cmdZrusit);
       },
       {"FavComp1=C", "FavComp2=B", "FavComp3=A"}},
      {"the second removed",
       [](frmEraseFav& d) {
         d.Combo1.setListIndex(1);
         vbf::ui::click(d.cmdVypocitat);
         EXPECT_EQ(d.Combo1.listIndex(), 0);
         // Combo2 holds the section names parallel to the listings in Combo1. After B is removed,
         // A still carries its stored section FavComp3; it becomes FavComp2 when OK closes the
         // gap.
         EXPECT_EQ(d.Combo2.list(1), "FavComp3");
         vbf::ui::click(d.cmdOK);
       },
       {"FavComp1=C", "FavComp2=A"}},
      {"all removed",
       [](frmEraseFav& d) {
         vbf::ui::click(d.cmdVypocitat);
         vbf::ui::click(d.cmdVypocitat);
         // With an empty list there is nothing left to remove, so the button is disabled; OK then
         // clears the whole family.
         EXPECT_FALSE(d.cmdVypocitat.enabled());
         EXPECT_EQ(d.Combo1.listCount(), 0);
         vbf::ui::click(d.cmdOK);
       },
       {}},
  };
  for (const Case& c : cases) {
    host.onModal("frmEraseFav", [&c](vbf::Form& f) { c.user(dynamic_cast<frmEraseFav&>(f)); });
    (void)EraseFavourites(rt, state, kConstructions, kEraseConstructions, listing);
    EXPECT_EQ(names(), c.left) << c.what;
  }
}

}  // namespace
}  // namespace favourites
