// The movable shading catalogue: the shipped file read until the first write copies it into the
// user's folder, names compared trimmed and in any case (an apostrophe is a character), "_kopie" for a
// taken name, a refused write that changes nothing, and the catalogue window's choice and store.
#include "main/catalogues/shading/frm_win_mov_shad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "platform/db/database.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"
#include "testsupport/tab_walk.h"

namespace shading {
namespace {

using pages::windows::MovableShadingInputs;

MovableShadingInputs Blinds() {
  MovableShadingInputs in;
  in.device = 1, in.detailsKnown = 1, in.position = 1, in.control = 5, in.solarReflectance = 0.55f;
  return in;
}

class MovableShadingCatalogueTest : public testsupport::HeadlessTest {
 protected:
  std::filesystem::path userFolder() const { return dir.path() / "data"; }
  std::string ShippedBytes() const {
    std::ifstream in(*common::FindShippedFile(kMovableShadingCatalogue), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};

TEST_F(MovableShadingCatalogueTest, TheFirstWriteCopiesTheShippedCatalogueIntoTheUsersFolder) {
  const std::string shipped = ShippedBytes();
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_TRUE(catalogue.Exists());
  EXPECT_TRUE(catalogue.Names().empty());
  EXPECT_FALSE(std::filesystem::exists(userFolder() / kMovableShadingCatalogue));
  EXPECT_EQ(catalogue.Add({"Žaluzie", "", Blinds()}), CatalogueWrite::Done);
  EXPECT_EQ(catalogue.Add({"Rolety 'Praha'", "dětský pokoj", {}}), CatalogueWrite::Done);
  EXPECT_TRUE(std::filesystem::exists(userFolder() / kMovableShadingCatalogue));
  EXPECT_EQ(ShippedBytes(), shipped);  // the program folder is never written
  EXPECT_EQ(catalogue.Names(), (std::vector<std::string>{"Rolety 'Praha'", "Žaluzie"}));
  const auto found = catalogue.Find("  žALUZIE ");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->inputs, Blinds());
  EXPECT_EQ(found->comment, " ");  // an empty comment is stored as one blank
  EXPECT_TRUE(catalogue.Find("Rolety 'Praha'"));
  EXPECT_EQ(FreeDeviceName(catalogue, "ŽALUZIE"), "ŽALUZIE_kopie");
  EXPECT_EQ(FreeDeviceName(catalogue, std::string(246, 'x')), std::string(246, 'x'));
  ASSERT_EQ(catalogue.Add({std::string(245, 'x'), "", {}}), CatalogueWrite::Done);
  // "_kopie" makes the taken name 251 characters long: given up although that name is free.
  EXPECT_EQ(FreeDeviceName(catalogue, std::string(245, 'x')), std::nullopt);
  ASSERT_EQ(catalogue.Add({std::string(244, 'x'), "", {}}), CatalogueWrite::Done);
  EXPECT_EQ(FreeDeviceName(catalogue, std::string(244, 'x')), std::string(244, 'x') + "_kopie");  // 250
  EXPECT_EQ(catalogue.Replace("žaluzie", {"Venkovní žaluzie", "", Blinds()}), CatalogueWrite::Done);
  EXPECT_TRUE(catalogue.Find("Venkovní žaluzie"));
  EXPECT_EQ(catalogue.Remove("venkovní žaluzie"), CatalogueWrite::Done);
  EXPECT_EQ(catalogue.Count(), 3u);
}

// A device stored without a position leaves the column empty; read back it names none.
TEST_F(MovableShadingCatalogueTest, ADeviceWithoutAPositionStoresNone) {
  MovableShadingCatalogue catalogue(userFolder());
  MovableShadingInputs none = Blinds();
  none.position = -1;
  ASSERT_EQ(catalogue.Add({"Bez umístění", "", none}), CatalogueWrite::Done);
  ASSERT_EQ(catalogue.Add({"Vnitřní", "", Blinds()}), CatalogueWrite::Done);
  auto base = platform::db::Database::open(userFolder() / kMovableShadingCatalogue, platform::db::Access::ReadOnly);
  ASSERT_TRUE(base);
  auto rows = base->open_recordset("SELECT Nazev FROM hodnoty WHERE Umisteni IS NULL");
  ASSERT_TRUE(rows);
  ASSERT_FALSE(rows->eof());
  EXPECT_EQ(std::get<std::string>(rows->field("Nazev").value()), "Bez umístění");
  EXPECT_EQ(catalogue.Find("Bez umístění")->inputs.position, -1);
  EXPECT_EQ(catalogue.Find("Vnitřní")->inputs.position, 1);
}

TEST_F(MovableShadingCatalogueTest, ACatalogueThatCannotBeWrittenRefusesAndStaysAsItWas) {
  { std::ofstream(userFolder()) << "not a folder"; }  // the user's copy cannot be made
  MovableShadingCatalogue catalogue(userFolder());
  EXPECT_EQ(catalogue.Add({"Žaluzie", "", Blinds()}), CatalogueWrite::Refused);
  EXPECT_TRUE(catalogue.Names().empty());
  state.userFolder = userFolder().string();
  host.onModal("frmAddMovShad", [](vbf::Form& form) {
    auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
    dialog.Text1.setText("Žaluzie");
    dialog.cmdOK.Click();
  });
  host.expectMsgBox(vbf::Contains("Katalog není možné otevřít či upravovat."));
  SaveMovableShadingDevice(rt, state, Blinds());
  EXPECT_TRUE(catalogue.Names().empty());
}

// A catalogue that refuses the edits of a device: the refusal is said, nothing is stored, and a use
// hands over the values as they are shown.
TEST_F(MovableShadingCatalogueTest, ARefusedStoreStillUsesTheShownValues) {
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_EQ(catalogue.Add({"Žaluzie", "", Blinds()}), CatalogueWrite::Done);
  {
    auto base = platform::db::Database::open(userFolder() / kMovableShadingCatalogue, platform::db::Access::Writable);
    ASSERT_TRUE(base);
    ASSERT_TRUE(base->execute("CREATE TRIGGER refuse BEFORE UPDATE ON hodnoty BEGIN SELECT RAISE(ABORT, 'no'); END"));
  }
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    window.txtNumber[3].setText("0,4");
    window.cmdPouzit.Click();
  });
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("Katalog není možné otevřít či upravovat."));
  const auto chosen = PickMovableShadingDevice(rt, state);
  ASSERT_TRUE(chosen);
  EXPECT_FLOAT_EQ(chosen->solarReflectance, 0.4f);
  EXPECT_FLOAT_EQ(catalogue.Find("Žaluzie")->inputs.solarReflectance, 0.55f);
}

TEST_F(MovableShadingCatalogueTest, ACatalogueThatDoesNotOpenIsSaidSoAndListsNothing) {
  std::filesystem::create_directories(userFolder());
  { std::ofstream(userFolder() / kMovableShadingCatalogue) << "no database"; }
  state.userFolder = userFolder().string();
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains("Databázi není možné otevřít!"));
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    EXPECT_EQ(window.Outline1.listCount(), 0);
    EXPECT_EQ(window.SSPanel3.caption(), "0 položek");
    window.cmdNavrat.Click();
  });
  EXPECT_FALSE(PickMovableShadingDevice(rt, state));
}

TEST_F(MovableShadingCatalogueTest, TheWindowHandsOverTheChosenDeviceAndStoresItsEdits) {
  state.userFolder = userFolder().string();
  host.onModal("frmAddMovShad", [](vbf::Form& form) { dynamic_cast<dialogs::frmAddFixShad&>(form).cmdOK.Click(); });
  SaveMovableShadingDevice(rt, state, Blinds());  // an empty name becomes "CLONĚNÍ"
  host.onModal("frmAddMovShad", [](vbf::Form& form) { dynamic_cast<dialogs::frmAddFixShad&>(form).cmdOK.Click(); });
  SaveMovableShadingDevice(rt, state, {});
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_EQ(catalogue.Names(), (std::vector<std::string>{"CLONĚNÍ", "CLONĚNÍ_kopie"}));
  // The user edits the first device's reflectance, says Yes to storing, and uses the second one.
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    window.txtNazev.GotFocus();  // the name is selected on entry
    EXPECT_EQ(window.txtNazev.selStart(), 0);
    EXPECT_EQ(window.txtNazev.selLength(), 7);
    window.txtNumber[3].setText("0,4");
    window.Outline1.setListIndex(1);
    window.cmdPouzit.Click();
  });
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
  state.DecimalPointIsDot = false;
  const auto chosen = PickMovableShadingDevice(rt, state);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, MovableShadingInputs{});
  EXPECT_FLOAT_EQ(catalogue.Find("CLONĚNÍ")->inputs.solarReflectance, 0.4f);
  // Leaving without a choice hands nothing over.
  host.onModal("frmWinMovShad", [](vbf::Form& form) { dynamic_cast<frmWinMovShad&>(form).cmdNavrat.Click(); });
  EXPECT_FALSE(PickMovableShadingDevice(rt, state));
}

// An edited name the list already holds is refused and every edit of the set dropped: another set's
// name in another case, and the set's own name in another case, since the list still shows it.
TEST_F(MovableShadingCatalogueTest, AnEditedNameTheListHoldsIsRefused) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  for (int k = 0; k < 2; ++k) {
    host.onModal("frmAddMovShad", [](vbf::Form& form) { dynamic_cast<dialogs::frmAddFixShad&>(form).cmdOK.Click(); });
    SaveMovableShadingDevice(rt, state, Blinds());
  }
  for (const char* typed : {"cloněNÍ_KOPIE ", "cloněNÍ"}) {
    host.onModal("frmWinMovShad", [typed](vbf::Form& form) {
      auto& window = dynamic_cast<frmWinMovShad&>(form);
      window.txtNazev.setText(typed);
      window.txtNumber[3].setText("0,1");
      window.cmdNavrat.Click();
    });
    host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
    host.expectMsgBox(vbf::Contains("je již v seznamu obsažen"));
    EXPECT_FALSE(PickMovableShadingDevice(rt, state)) << typed;
    MovableShadingCatalogue catalogue(userFolder());
    EXPECT_EQ(catalogue.Names(), (std::vector<std::string>{"CLONĚNÍ", "CLONĚNÍ_kopie"})) << typed;
    EXPECT_FLOAT_EQ(catalogue.Find("CLONĚNÍ")->inputs.solarReflectance, 0.55f) << typed;
  }
}

// A factor outside 0 to 1 is written with two decimals, marked and stored as entered; the marker's
// click explains the limits, and a factor the device's switches take out of use loses its marker.
TEST_F(MovableShadingCatalogueTest, AFactorOutsideItsLimitsIsMarkedAndStoredAsEntered) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  host.onModal("frmAddMovShad", [](vbf::Form& form) { dynamic_cast<dialogs::frmAddFixShad&>(form).cmdOK.Click(); });
  SaveMovableShadingDevice(rt, state, Blinds());
  host.expectMsgBox(vbf::Contains("parametru clonění"));
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& w = dynamic_cast<frmWinMovShad&>(form);
    w.txtNumber[0].LostFocus();  // passing through keeps the text and marks nothing
    EXPECT_FALSE(w.cmdNumber[0].visible());
    w.txtNumber[0].setText("1,5");
    w.txtNumber[0].LostFocus();
    EXPECT_EQ(w.txtNumber[0].text(), "1,50");
    EXPECT_TRUE(w.cmdNumber[0].visible());
    EXPECT_EQ(w.txtNumber[0].width(), 645);
    w.cmdNumber[0].Click();
    EXPECT_FALSE(w.cmdNumber[0].visible());
    EXPECT_EQ(w.txtNumber[0].width(), 780);
    w.txtNumber[3].setText("-0,2");
    w.txtNumber[3].LostFocus();
    EXPECT_TRUE(w.cmdNumber[3].visible());
    w.chkDetStineni.setValue(0);  // RoE,B is no longer used
    EXPECT_FALSE(w.cmdNumber[3].visible());
    EXPECT_EQ(w.txtNumber[3].width(), 780);
    w.cmdNavrat.Click();
  });
  EXPECT_FALSE(PickMovableShadingDevice(rt, state));
  const auto stored = MovableShadingCatalogue(userFolder()).Find("CLONĚNÍ");
  ASSERT_TRUE(stored);
  EXPECT_FLOAT_EQ(stored->inputs.lightTransmittance, 1.5f);
  EXPECT_FLOAT_EQ(stored->inputs.solarReflectance, -0.2f);
}

// After "Uložit aktuální clonění" the catalogue's current device is the one stored, whichever page
// stored it; leaving the window keeps the device it showed for next time.
TEST_F(MovableShadingCatalogueTest, TheCatalogueOpensOnTheDeviceStoredLast) {
  state.userFolder = userFolder().string();
  const pages::windows::ShadingCatalogueHooks hooks = PageShadingCatalogues(rt, state);
  const auto nameIt = [](const char* name) {
    return [name](vbf::Form& form) {
      auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
      dialog.Text1.setText(name);
      dialog.cmdOK.Click();
    };
  };
  host.onModal("frmAddMovShad", nameIt("Markýza"));
  hooks.save(Blinds());
  host.onModal("frmAddMovShad", nameIt("Rolety"));
  hooks.save({});
  std::string shown;
  const auto leave = [&shown](int row) {
    return [&shown, row](vbf::Form& form) {
      auto& window = dynamic_cast<frmWinMovShad&>(form);
      shown = window.txtNazev.text();
      if (row >= 0) window.Outline1.setListIndex(row);
      window.cmdNavrat.Click();
    };
  };
  host.onModal("frmWinMovShad", leave(0));  // the list is by name: "Markýza", "Rolety"
  EXPECT_FALSE(hooks.pick());
  EXPECT_EQ(shown, "Rolety");
  host.onModal("frmWinMovShad", leave(-1));
  EXPECT_FALSE(hooks.pick());
  EXPECT_EQ(shown, "Markýza");
}

// A stored position or control mode that names none of the window's leaves the choice shown before,
// and that choice is what a use hands over.
TEST_F(MovableShadingCatalogueTest, AForeignPositionOrControlTextKeepsThePreviousChoice) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  const auto nameIt = [](const char* name) {
    return [name](vbf::Form& form) {
      auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
      dialog.Text1.setText(name);
      dialog.cmdOK.Click();
    };
  };
  host.onModal("frmAddMovShad", nameIt("Markýza"));
  SaveMovableShadingDevice(rt, state, Blinds());  // inside, control mode 5
  host.onModal("frmAddMovShad", nameIt("Rolety"));
  SaveMovableShadingDevice(rt, state, {});
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_EQ(catalogue.table().Replace("Rolety", {std::string("Rolety"), std::string(" "), std::int64_t{1},
                                                 std::int64_t{1}, 1.0, 1.0, 0.0, 0.7, std::string("vne"),
                                                 std::int64_t{0}, std::string("dle potřeby")}),
            CatalogueWrite::Done);
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::No);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    ASSERT_EQ(window.txtNazev.text(), "Markýza");
    window.Outline1.setListIndex(1);
    EXPECT_EQ(window.txtNazev.text(), "Rolety");
    EXPECT_TRUE(window.optPoloha[1].value());
    EXPECT_EQ(window.cmbOvladani.listIndex(), 5);
    EXPECT_TRUE(window.Shape5.visible());  // the control modes are framed while a device is in use
    window.chkPouzitaClona.setValue(0);
    EXPECT_FALSE(window.Shape5.visible());
    window.chkPouzitaClona.setValue(1);
    window.cmdPouzit.Click();
  });
  const auto chosen = PickMovableShadingDevice(rt, state);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->position, 1);
  EXPECT_EQ(chosen->control, 5);
  EXPECT_EQ(chosen->blinds45, 0);  // the rest of the device is its own
}

// A device stored with a position text the window does not know shows no position chosen; used as it
// is, it hands over no position, so the page taking it keeps its own.
TEST_F(MovableShadingCatalogueTest, AnUnknownPositionIsHandedOverAsNone) {
  state.userFolder = userFolder().string();
  host.onModal("frmAddMovShad", [](vbf::Form& form) {
    auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
    dialog.Text1.setText("Rolety");
    dialog.cmdOK.Click();
  });
  SaveMovableShadingDevice(rt, state, Blinds());
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_EQ(catalogue.table().Replace("Rolety", {std::string("Rolety"), std::string(" "), std::int64_t{1},
                                                 std::int64_t{1}, 1.0, 1.0, 0.0, 0.7, std::string(""),
                                                 std::int64_t{0}, common::str(19569)}),
            CatalogueWrite::Done);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    ASSERT_EQ(window.txtNazev.text(), "Rolety");
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(window.optPoloha[k].value()) << k;
    window.cmdPouzit.Click();
  });
  const auto chosen = PickMovableShadingDevice(rt, state);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->position, -1);
  EXPECT_EQ(chosen->control, 3);
}

// Storing other edits of a device whose stored position or control-mode text names none of them writes
// those texts back as they were; a choice the user makes replaces them.
TEST_F(MovableShadingCatalogueTest, ForeignPositionAndControlTextsSurviveOtherEdits) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  host.onModal("frmAddMovShad", [](vbf::Form& form) {
    auto& dialog = dynamic_cast<dialogs::frmAddFixShad&>(form);
    dialog.Text1.setText("Rolety");
    dialog.cmdOK.Click();
  });
  SaveMovableShadingDevice(rt, state, Blinds());
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_EQ(catalogue.table().Replace("Rolety", {std::string("Rolety"), std::string(" "), std::int64_t{1},
                                                 std::int64_t{1}, 1.0, 1.0, 0.0, 0.7, std::string("vne"),
                                                 std::int64_t{0}, std::string("dle potřeby")}),
            CatalogueWrite::Done);
  const auto stored = [&catalogue] {
    std::pair<std::string, std::string> texts;
    (void)catalogue.table().Find("Rolety", [&texts](const platform::db::RecordSet& rows) {
      texts = {RowText(rows, "Umisteni"), RowText(rows, "Ovladani")};
    });
    return texts;
  };
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    window.tNotes.setText("jen komentář");
    window.cmdNavrat.Click();
  });
  (void)PickMovableShadingDevice(rt, state);
  EXPECT_EQ(stored(), std::make_pair(std::string("vne"), std::string("dle potřeby")));

  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::Yes);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    window.optPoloha[2].setValue(true);
    window.cmbOvladani.setListIndex(3);
    window.cmdNavrat.Click();
  });
  (void)PickMovableShadingDevice(rt, state);
  EXPECT_EQ(stored().first, "mid");
  EXPECT_EQ(stored().second, common::str(19569));
}

// A deletion the user declines still asks about the edits of the shown device; after a deletion, or the
// one declined, the list has the focus.
TEST_F(MovableShadingCatalogueTest, ADeclinedDeletionAsksAboutTheEditsAndFocusesTheList) {
  state.userFolder = userFolder().string();
  state.DecimalPointIsDot = false;
  for (int k = 0; k < 2; ++k) {
    host.onModal("frmAddMovShad", [](vbf::Form& form) { dynamic_cast<dialogs::frmAddFixShad&>(form).cmdOK.Click(); });
    SaveMovableShadingDevice(rt, state, Blinds());
  }
  host.expectMsgBox(vbf::Contains("Chcete opravdu vymazat typ clonění CLONĚNÍ ?"), vbf::MsgResult::No);
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::No);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    window.txtNumber[3].setText("0,2");
    vbf::ui::click(window.cmdVymazat);
    EXPECT_EQ(window.activeControl(), &window.Outline1);
    EXPECT_EQ(window.txtNumber[3].text(), "0,55");
    EXPECT_EQ(window.Outline1.listCount(), 2);
    window.Outline1.setListIndex(1);
    vbf::ui::click(window.cmdVymazat);  // a confirmed deletion shows the first device, the list focused
    EXPECT_EQ(window.Outline1.listCount(), 1);
    EXPECT_EQ(window.txtNazev.text(), "CLONĚNÍ");
    EXPECT_EQ(window.activeControl(), &window.Outline1);
    window.cmdNavrat.Click();
  });
  host.expectMsgBox(vbf::Contains("Chcete opravdu vymazat typ clonění CLONĚNÍ_KOPIE ?"), vbf::MsgResult::Yes);
  EXPECT_FALSE(PickMovableShadingDevice(rt, state));
}

// A set with an empty name is counted but not listed; the only listed set cannot be deleted; a comma
// pasted into the name is cut off with all that follows it.
TEST_F(MovableShadingCatalogueTest, TheOnlyListedSetStaysAndAPastedCommaIsCutOff) {
  MovableShadingCatalogue catalogue(userFolder());
  ASSERT_EQ(catalogue.Add({"Žaluzie", "", Blinds()}), CatalogueWrite::Done);
  {
    auto base = platform::db::Database::open(userFolder() / kMovableShadingCatalogue, platform::db::Access::Writable);
    ASSERT_TRUE(base);
    ASSERT_TRUE(base->execute("INSERT INTO hodnoty (Nazev) VALUES ('')"));
  }
  state.userFolder = userFolder().string();
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Seznam obsahuje jen jeden typ clonění.\r\nOdstranění tohoto typu není možné."));
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Název nesmí obsahovat čárku!"));
  host.expectMsgBox(vbf::Contains("Uložit změny?"), vbf::MsgResult::No);
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    EXPECT_EQ(window.Outline1.listCount(), 1);
    EXPECT_EQ(window.SSPanel3.caption(), "2 položek");
    vbf::ui::click(window.cmdVymazat);
    EXPECT_EQ(window.Outline1.listCount(), 1);
    window.txtNazev.setText("Žaluzie, venkovní");
    window.txtNazev.LostFocus();
    EXPECT_EQ(window.txtNazev.text(), "Žaluzie");
    window.cmdNavrat.Click();
  });
  EXPECT_FALSE(PickMovableShadingDevice(rt, state));
  EXPECT_EQ(catalogue.Count(), 2u);
}

// Tab goes down the device as it stands, from its switch through the values, the position and the
// blinds to the control mode, the buttons under it last: the blinds' switch, made with the other
// switches, used to come before the four values above it, and the buttons before the whole device.
TEST_F(MovableShadingCatalogueTest, TabGoesDownTheDeviceAsItStands) {
  state.userFolder = userFolder().string();
  host.onModal("frmAddMovShad", [](vbf::Form& form) { dynamic_cast<dialogs::frmAddFixShad&>(form).cmdOK.Click(); });
  SaveMovableShadingDevice(rt, state, Blinds());  // its details known: the factor comes from them
  host.onModal("frmWinMovShad", [](vbf::Form& form) {
    auto& window = dynamic_cast<frmWinMovShad&>(form);
    ASSERT_TRUE(window.txtNazev.setFocus());
    const std::vector<std::string> walked = testsupport::TabWalk(window, 16);
    EXPECT_EQ(walked, (std::vector<std::string>{"tNotes", "chkPouzitaClona", "chkDetStineni", "txtNumber(0)",
                                                "optPoloha(0)", "optPoloha(1)", "optPoloha(2)",
                                                "txtNumber(2)", "txtNumber(3)", "chkZaluzie45", "cmbOvladani",
                                                "cmdVymazat", "cmdPouzit", "cmdNavrat", "Outline1", "txtNazev"}));
    window.cmdNavrat.Click();
  });
  EXPECT_FALSE(PickMovableShadingDevice(rt, state));
}

}  // namespace
}  // namespace shading
