// The zone-interface page headless: the type list with its prefixes, a row taking a type and its
// requirement values for the warmer zone, blank and show-then-store parity, and the closing's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "common/program_folder.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/calculators/frm_plocha.h"
#include "main/catalogues/bridges/bridge_catalogue_test_support.h"
#include "main/catalogues/bridges/bridge_choice.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/pages/zoneinterfaces/frm_filebox11.h"
#include "main/pages/zoneinterfaces/interface_requirements.h"
#include "main/pages/zoneinterfaces/interface_types.h"
#include "main/shell/options_dialog.h"
#include "main/shell/path_to_tbc.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/shell/shell_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"
#include "testsupport/typed_back.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::ZoneLinkRecord;

class ZoneInterfacePageTest : public testsupport::HeadlessTest {
 protected:
  ZoneInterfacePageTest() {
    state.options.CheckFormsOnClose = true;
    state.DecimalPointIsDot = false;
    for (float theta : {15.0f, 10.0f}) builder.add<rec::ZoneRecordLayout>(rec::new_zone_record()).set_f32("Tim", theta);
    auto& wall = builder.add<rec::CompositionRecordLayout>();
    wall.set_text("Nazev", "Stěna");
    wall.set_i16("ZadaniU", 1);
    wall.set_f32("Uprimo", 0.5f);
    wall.set_text("Verze", "v2022");
    wall.set_text("KodTypu", "CeilIntU11");
    auto& layered = builder.add<rec::CompositionRecordLayout>();  // an unnamed composition of one layer
    layered.set_text("Verze", "v2022");
    layered.set_i16("Pouzit", 1, 0);
    layered.set_f32("D", 0.3f, 0);
    layered.set_f32("La", 1.0f, 0);
    layered.set_f32("Rsi", 0.13f);
    layered.set_f32("Rse", 0.04f);
    auto& window = builder.add<rec::WindowTypeRecordLayout>();
    window.set_text("TypeName", "Okno");
    window.set_f32("Uw", 1.1f);
    window.set_text("VersionTag", "v2022");
    window.set_text("TypeCode", "WinExtVe11");
    window.set_f32("UN20", 1.2f);
    auto& curtain = builder.add<rec::CurtainWallTypeRecordLayout>();
    curtain.set_text("TypeName", "LOP A");
    curtain.set_f32("USection", 0.9f);
    curtain.set_text("RequirementCode", "CurtainW11");
    curtain.set_f32("AreaTransparent", 6);
    curtain.set_f32("AreaOpaque", 4);
    curtain.set_f32("URequiredTransparent", 1.2f);
    curtain.set_f32("URequiredOpaque", 0.3f);
  }
  frmFilebox11& Open(bool decree = false, std::function<bool(const std::string&, int32_t, const std::string&)> openTypePage = {}) {
    builder.write();
    ZoneInterfaceContext c;
    c.openTypePage = std::move(openTypePage);
    c.decreeCalculation = decree;
    c.slovakCalculation = slovak;
    c.taskBase = builder.base();
    c.zoneCount = 2;
    c.tempFolder = tmp.path();
    page = std::make_unique<frmFilebox11>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  // An interface with an air flow and one included linear bridge, the start of the storing tests.
  static ZoneLinkRecord LinkWithABridge() {
    auto link = rec::new_zone_link_record();
    link.set_f32("AirFlow", -120.5f);
    link.set_i16("BridgeIncluded", 1, 0);
    link.set_text("BridgeName", "Styk stropu", 0);
    link.set_f32("BridgeLength", 12.5f, 0);
    link.set_f32("BridgePsi", -0.05f, 0);
    return link;
  }
  std::vector<ZoneLinkRecord> Links() const {
    return *rec::read_records<rec::ZoneLinkRecordLayout>(rec::task_file_path(builder.base(), "DT3"));
  }

  bool slovak = false;  // the task is evaluated by one of the two Slovak calculation types
  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  std::unique_ptr<frmFilebox11> page;
};

TEST_F(ZoneInterfacePageTest, TypeListHasThePrefixesAndTheRowsTakeTheirValues) {
  auto& p = Open();
  ASSERT_EQ(p.txtJmeno[0].listCount(), 4);
  EXPECT_EQ(p.txtJmeno[0].list(0), "Stěna");
  EXPECT_EQ(p.txtJmeno[0].list(1), "Konstrukce č. 2");
  EXPECT_EQ(p.txtJmeno[0].list(2), "¨ Okno");
  EXPECT_EQ(p.txtJmeno[0].list(3), "° LOP A");
  EXPECT_NEAR(p.TypeChoices()[1].u, 2.128f, 1e-3);
  struct Case {
    int entry;
    const char* u;
    const char* uref;
    const char* urq;
  };
  // The warmer zone has 15 °C: "CeilIntU11" corrected by 16/11; the window type's own U,N,20 at 20 °C
  // would scale its values, the correction to 15 °C follows; the curtain wall from its two parts.
  for (const Case& c : {Case{0, "0,500", "0,60", "0,85"}, Case{3, "0,900", "", ""}}) {
    p.txtJmeno[0].setListIndex(c.entry);
    EXPECT_EQ(p.txtU[0].text(), c.u) << c.entry;
    if (*c.uref != 0) {
      EXPECT_EQ(p.txtUN[0].text(), c.uref) << c.entry;
      EXPECT_EQ(p.txtUrq[0].text(), c.urq) << c.entry;
    }
  }
  EXPECT_EQ(p.cmbTyp_KOD[0].text(), "CurtainW11");
  EXPECT_FALSE(p.txtUN[0].enabled());
  // Two zones of 20 °C: the curtain wall's values without correction.
  zoneinterfaces::CurtainWallParts parts{6, 4, 1.2f, 0.3f};
  const auto v = zoneinterfaces::InterfaceRowRequirements(builder.base(), "CurtainW11", "° LOP A", parts, 20);
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->urq, 1.06f, 1e-4);
  EXPECT_NEAR(v->urc, 0.80f, 1e-4);
  EXPECT_EQ(zoneinterfaces::InterfaceTemperature(-100, -100), 20.0f);
  p.txtJmeno[0].setListIndex(-1);
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// Compositions and window types carry a requirement code only from the versions that have one; any
// other tag offers them as the user's own input. A curtain wall's code counts whatever its tag.
TEST_F(ZoneInterfacePageTest, TypesOfOlderVersionsAreOfferedForTheUsersOwnValues) {
  const char* const tags[] = {"v2020", "v2022", "2020", ""};
  for (const char* tag : tags) {
    auto& wall = builder.add<rec::CompositionRecordLayout>();
    wall.set_text("Nazev", std::string("S ") + tag);
    wall.set_i16("ZadaniU", 1);
    wall.set_f32("Uprimo", 0.3f);
    wall.set_text("Verze", tag);
    wall.set_text("KodTypu", "WallExtH11");
    auto& window = builder.add<rec::WindowTypeRecordLayout>();
    window.set_text("TypeName", std::string("O ") + tag);
    window.set_f32("Uw", 1.0f);
    window.set_text("VersionTag", tag);
    window.set_text("TypeCode", "WinExtSl11");
    auto& curtain = builder.add<rec::CurtainWallTypeRecordLayout>();
    curtain.set_text("TypeName", std::string("L ") + tag);
    curtain.set_f32("USection", 1.0f);
    curtain.set_text("VersionTag", tag);
    curtain.set_text("RequirementCode", "CurtainW11");
  }
  builder.write();
  const auto choices = zoneinterfaces::LoadInterfaceTypeChoices(builder.base());
  for (const char* tag : tags) {
    const bool current = std::string_view(tag).starts_with("v");
    const struct {
      std::string text;
      const char* code;
    } expected[] = {{std::string("S ") + tag, current ? "WallExtH11" : "IndivInput"},
                    {std::string("¨ O ") + tag, current ? "WinExtSl11" : "IndivInput"},
                    {std::string("° L ") + tag, "CurtainW11"}};
    for (const auto& e : expected) {
      const int k = zoneinterfaces::FindTypeChoice(choices, e.text);
      ASSERT_GE(k, 0) << e.text;
      EXPECT_EQ(choices[static_cast<std::size_t>(k)].code, e.code) << e.text;
    }
  }
}

// The type and change-kind lists of a row open wider than their boxes; the row frames follow the screen.
TEST_F(ZoneInterfacePageTest, RowListsOpenWideAndTheFramesFollowTheScreen) {
  auto& p = Open();
  for (int i : {0, 9}) {
    // The factor of the box's width in pixels (the window's own layout may shift a box by a pixel or two).
    EXPECT_NEAR(p.txtJmeno[i].dropDownWidth(), 2.05 * p.txtJmeno[i].width() / 15, 5) << i;
    EXPECT_EQ(p.txtJmeno[i].dropDownRows(), 20) << i;
    EXPECT_NEAR(p.cmbMenenaKce[i].dropDownWidth(), 3.6 * p.cmbMenenaKce[i].width() / 15, 5) << i;
    EXPECT_EQ(p.Shape5[12 + i].height(), 339) << i;  // 435 minus the 96 dpi of the screen
  }
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// The locks show while the code fixes the three values and leave when the user is to type them.
TEST_F(ZoneInterfacePageTest, RequirementLocksFollowTheRowsCode) {
  auto& p = Open(true);
  const auto locks_shown = [&p](int i) {
    return p.imgLock8[i].visible() && p.imgLock9[i].visible() && p.imgLock10[i].visible();
  };
  const auto locks_hidden = [&p](int i) {
    return !p.imgLock8[i].visible() && !p.imgLock9[i].visible() && !p.imgLock10[i].visible();
  };
  EXPECT_TRUE(locks_shown(0));
  p.txtJmeno[0].setListIndex(0);
  EXPECT_FALSE(p.txtUN[0].enabled());
  EXPECT_TRUE(locks_shown(0));
  int own = -1;
  for (int k = 0; k < p.cmbTyp_KOD[0].listCount(); ++k)
    if (p.cmbTyp_KOD[0].list(k).rfind("IndivInput", 0) == 0) own = k;
  ASSERT_GE(own, 0);
  vbf::ui::choose(p.cmbTyp_KOD[0], own);
  EXPECT_TRUE(p.txtUN[0].enabled());
  EXPECT_TRUE(p.txtUdop[0].enabled());
  EXPECT_TRUE(locks_hidden(0));
  EXPECT_TRUE(locks_shown(1));
  p.txtJmeno[0].setListIndex(2);  // a window type brings its own code back
  EXPECT_FALSE(p.txtUN[0].enabled());
  EXPECT_TRUE(locks_shown(0));
}

// The auxiliary calculation on a requirement value opens the required-U window on the row's code (the
// user's own code on its kind 12) for the warmer zone; its values come back with two decimals, U,ref
// as U,rc, and the window is opened next time where it was left; Storno changes nothing.
TEST_F(ZoneInterfacePageTest, TheRequiredUWindowFillsTheRowAndRemembersItsPlace) {
  auto& p = Open(true);
  for (int k = 0; k < p.cmbTyp_KOD[0].listCount(); ++k)
    if (p.cmbTyp_KOD[0].list(k).rfind("IndivInput", 0) == 0) vbf::ui::choose(p.cmbTyp_KOD[0], k);
  ASSERT_TRUE(p.txtUrq[0].setFocus());
  for (const bool confirmed : {true, false}) {
    int kind = -1;
    std::string interior;
    host.onModal("frmUrq_Urc", [&](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      kind = d.cmbTyp.listIndex();
      interior = d.txtTi.text();
      d.lblUpoz.setCaption("1,234");
      d.lblUdop.setCaption("0,456");
      vbf::ui::click(confirmed ? d.cmdOK : d.cmdZrusit);
    });
    vbf::ui::menu(p.skeleton().mnuPomuckyItem[3]);
    EXPECT_EQ(kind, 12);
    EXPECT_EQ(interior, "15,0");
    EXPECT_EQ(p.txtUrq[0].text(), "1,23");
    EXPECT_EQ(p.txtUdop[0].text(), "0,46");
    EXPECT_EQ(p.txtUN[0].text(), "0,46");
  }
  EXPECT_NE(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Left", "<none>"), "<none>");
}

// A change of either zone computes every row's values anew for the warmer zone: values the user or
// the required-U window put there are replaced, and a row of the user's own code is emptied.
TEST_F(ZoneInterfacePageTest, AnotherZoneRecomputesEveryRow) {
  auto& p = Open(true);
  p.txtJmeno[0].setListIndex(0);  // "CeilIntU11" between zones of 15 and 10 °C
  EXPECT_EQ(p.txtUrq[0].text(), "0,85");
  p.txtUrq[0].setText("9,99");  // as the required-U window leaves it
  for (int k = 0; k < p.cmbTyp_KOD[1].listCount(); ++k)
    if (p.cmbTyp_KOD[1].list(k).rfind("IndivInput", 0) == 0) vbf::ui::choose(p.cmbTyp_KOD[1], k);
  vbf::ui::type(p.txtUN[1], "1,5");
  p.Combo1.setListIndex(1);  // zones 2 and 2: 10 °C, so 0,6 and 0,4 times 16/6 on the 0,05 grid
  EXPECT_EQ(p.txtUrq[0].text(), "1,60");
  EXPECT_EQ(p.txtUdop[0].text(), "1,05");
  EXPECT_EQ(p.txtUN[0].text(), "1,05");
  EXPECT_EQ(p.txtUN[1].text(), "");
  EXPECT_TRUE(p.txtUN[1].enabled());
  p.Combo2.setListIndex(0);  // zones 2 and 1: the warmer one, 15 °C, decides again
  EXPECT_EQ(p.txtUrq[0].text(), "0,85");
  EXPECT_EQ(p.txtUdop[0].text(), "0,60");
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

TEST_F(ZoneInterfacePageTest, ShowingAndStoringKeepsTheBytes) {
  auto link = LinkWithABridge();
  link.set_i16("ConstructionIncluded", 1, 2);
  link.set_text("ConstructionName", "¨ Okno", 2);
  link.set_f32("ConstructionA", 2.25f, 2);
  link.set_f32("ConstructionU", 1.1f, 2);
  link.set_text("RequirementCode", "WinExtVe11", 2);
  link.set_f32("UN20", 0.97f, 2);
  link.set_f32("URequired", 1.21f, 2);
  link.set_f32("URecommended", 0.97f, 2);
  std::span<char> reserved = link.mutable_bytes().subspan(5200, 4);
  std::fill(reserved.begin(), reserved.end(), 'x');
  builder.add<rec::ZoneLinkRecordLayout>(link);
  builder.write();
  const auto before = Links();
  auto& p = Open();
  EXPECT_EQ(p.txtJmeno[2].text(), "¨ Okno");
  EXPECT_EQ(p.txtUN[2].text(), "0,97");
  EXPECT_EQ(p.txtU[10].text(), "-0,050");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Links(), before);
}

TEST_F(ZoneInterfacePageTest, AFieldTypedBackAfterAStoreWritesItsValueAgain) {
  builder.add<rec::ZoneLinkRecordLayout>(LinkWithABridge());
  auto& p = Open();
  testsupport::ExpectTypedBackValueStored(p, p.txtNumber[0], "-100", -100.0f, -120.5f,
                                          [this] { return Links()[0].f32("AirFlow"); });
}

TEST_F(ZoneInterfacePageTest, ZoneListsNameTheZonesAndAZoneFileOfAnOlderLayoutIsWarnedOfOnce) {
  state.options.CheckFormsOnClose = false;  // the blank form closes without a question
  auto& p = Open();
  EXPECT_EQ(p.Combo1.list(0), "1");  // a zone without a name is its number
  ASSERT_TRUE(p.unload());
  page.reset();
  builder.write();
  auto zones = *rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(builder.base(), "DT2"));
  zones[1].set_text("Nazev", "  Garáž ");
  ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(rec::task_file_path(builder.base(), "DT2"),
                                                        std::span<const rec::ZoneRecord>(zones)));
  ZoneInterfaceContext c;
  c.taskBase = builder.base();
  c.zoneCount = 2;
  c.tempFolder = tmp.path();
  page = std::make_unique<frmFilebox11>(rt, services, c);
  page->show();
  host.idle();
  EXPECT_EQ(page->Combo2.list(1), "2 (Garáž, Tim=10,0 C)");
  ASSERT_TRUE(page->unload());
  page.reset();
  {
    std::ofstream tail(rec::task_file_path(builder.base(), "DT2"), std::ios::binary | std::ios::app);
    tail << "x";
  }
  host.expectMsgBox(vbf::Contains("(DT2) nemají formát verze 2023"), vbf::MsgResult::OK);
  page = std::make_unique<frmFilebox11>(rt, services, c);
  page->show();
  host.idle();
  EXPECT_EQ(page->Combo1.list(1), "2");
  EXPECT_EQ(page->Combo2.list(1), "2");
  ASSERT_TRUE(page->unload());
}

TEST_F(ZoneInterfacePageTest, AnEmptyFileGetsTheBlankFormAndEqualZonesAreRefused) {
  auto& p = Open();
  // Each mark an overview line can carry has its picture in the list's images, so the desktop shows it.
  const vbf::ImageList* marks = p.skeleton().list.smallIcons;
  ASSERT_NE(marks, nullptr);
  for (const char* mark : {"4", "8"}) EXPECT_NE(marks->find(mark), nullptr) << mark;
  EXPECT_EQ(p.Combo1.listIndex(), 0);
  EXPECT_EQ(p.Combo2.listIndex(), 1);
  p.Combo2.setListIndex(0);
  // An empty form with equal zones closes after the empty-form question.
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  auto blank = rec::new_zone_link_record();
  blank.set_i16("SecondZoneIndex", 0);
  EXPECT_EQ(Links()[0], blank);
  auto& q = Open();
  q.txtNumber[0].setText("50");
  host.expectMsgBox(vbf::Contains("jsou obě čísla zón shodná"), vbf::MsgResult::OK);
  EXPECT_FALSE(q.unload());
  q.Combo2.setListIndex(1);
  ASSERT_TRUE(q.unload());
}

// A type name can be typed: the form stores it as typed, but only a choice from the list (also of
// the entry just typed) takes a type's data over. A form shown afterwards does not inherit the typed text, and "Clear" removes it.
TEST_F(ZoneInterfacePageTest, ATypedTypeNameIsStoredButTakesNoDataOver) {
  auto link = rec::new_zone_link_record();
  link.set_i16("SecondZoneIndex", 1);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  auto& p = Open();
  p.txtU[0].setText("0,700");
  vbf::ui::type(p.txtJmeno[0], "Stěna");  // the name of an entry, typed
  EXPECT_EQ(p.txtU[0].text(), "0,700");
  EXPECT_EQ(p.cmbTyp_KOD[0].listIndex(), -1);
  vbf::ui::type(p.txtJmeno[1], " Příčka ");
  p.GoToNextForm();
  EXPECT_EQ(platform::text::trim_blanks(Links()[0].text("ConstructionName", 0)), "Stěna");
  EXPECT_EQ(platform::text::trim_blanks(Links()[0].text("ConstructionName", 1)), "Příčka");
  EXPECT_EQ(p.txtJmeno[1].text(), "");  // form 2 names no type in that row
  p.GoToPreviousForm();
  EXPECT_EQ(p.txtJmeno[0].text(), "Stěna");  // an entry of the list: shown and chosen
  EXPECT_EQ(p.txtJmeno[0].listIndex(), 0);
  EXPECT_EQ(p.txtJmeno[1].text(), "");       // no entry: the row shows no name
  vbf::ui::type(p.txtJmeno[3], "Stěna");  // typed, then chosen from the list: that takes it over
  vbf::ui::choose(p.txtJmeno[3], 0);
  EXPECT_EQ(p.txtU[3].text(), "0,500");
  EXPECT_EQ(p.cmbTyp_KOD[3].text(), "CeilIntU11");
  vbf::ui::type(p.txtJmeno[2], "Jiná");
  vbf::ui::toolMenu(p.Toolbar1[2], "ADD", "Clear");
  EXPECT_EQ(p.txtJmeno[2].text(), "");
  for (int form : {1, 2}) host.expectMsgBox(vbf::Contains("č. " + std::to_string(form) + " je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

TEST_F(ZoneInterfacePageTest, AnotherFormShowsNoMarkerOfTheFormLeft) {
  state.options.CheckLimits = true;
  auto link = rec::new_zone_link_record();
  link.set_f32("GroundHeatTransfer", 5000);  // above the usual 1000 W/K
  builder.add<rec::ZoneLinkRecordLayout>(link);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  auto& p = Open();
  p.NumberLeft(p.txtNumber[1]);
  ASSERT_TRUE(p.cmdNumber[1].visible());
  p.GoToNextForm();
  EXPECT_EQ(p.txtNumber[1].text(), "5000,00");
  EXPECT_FALSE(p.cmdNumber[1].visible());
  EXPECT_EQ(p.txtNumber[1].width(), 1068);
  ASSERT_TRUE(p.unload());
}

TEST_F(ZoneInterfacePageTest, ClosingAsksForMissingValuesAndDropsRowsWithoutAType) {
  auto link = rec::new_zone_link_record();
  link.set_i16("ConstructionIncluded", 1, 0);
  link.set_f32("ConstructionA", 10, 0);
  link.set_f32("ConstructionU", 0.5f, 0);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("není zadán požadovaný součinitel prostupu tepla UN20 pro konstrukci na řádku č. 1"),
                    vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("není u konstrukce na řádku č. 1 vybrán typ"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
  const auto stored = Links()[0];
  EXPECT_EQ(stored.i16("ConstructionIncluded", 0), 0);
  EXPECT_EQ(stored.f32("ConstructionA", 0), 10.0f);
}

// The questions on an empty form and on a missing U,N,20 follow the closing check setting (and the
// latter the calculation type); the missing type and equal zones are looked at whatever the setting.
TEST_F(ZoneInterfacePageTest, TheClosingsQuestionsFollowTheSettingAndTheCalculationType) {
  builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record());  // form 1: empty
  auto link = rec::new_zone_link_record();
  link.set_i16("ConstructionIncluded", 1, 0);  // form 2: an included row without a type or U,N,20
  link.set_f32("ConstructionA", 10, 0);
  link.set_f32("ConstructionU", 0.5f, 0);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  const std::string empty = "Formulář č. 1 je prázdný.", un20 = "Na formuláři č. 2 není zadán požadovaný součinitel";
  const std::string type = "Na formuláři č. 2 není u konstrukce na řádku č. 1 vybrán typ";
  const struct {
    const char* what;
    bool checked, slovak;
    std::vector<std::string> questions;  // answered Yes, the last one (the missing type) No
  } cases[] = {{"checks on", true, false, {empty, un20, type}},
               {"Slovak calculation type", true, true, {empty, type}},
               {"checks off", false, false, {type}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.options.CheckFormsOnClose = c.checked;
    slovak = c.slovak;
    auto& p = Open();
    for (std::size_t q = 0; q < c.questions.size(); ++q)
      host.expectMsgBox(vbf::Contains(c.questions[q]), q + 1 < c.questions.size() ? vbf::MsgResult::Yes : vbf::MsgResult::No);
    ASSERT_TRUE(p.unload());
    host.verifyDone();
    EXPECT_EQ(Links()[1].i16("ConstructionIncluded", 0), 0);
  }
  // With the checks off, two equal zones on a form that holds values still keep the page open.
  auto& p = Open();
  p.SelectFormFromList(2);
  p.Combo2.setListIndex(0);
  host.expectMsgBox(vbf::Contains("Na formuláři č. 2 jsou obě čísla zón shodná."), vbf::MsgResult::OK);
  EXPECT_FALSE(p.unload());
  host.verifyDone();
  p.Combo2.setListIndex(1);
  host.expectMsgBox(vbf::Contains(type), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

// An overview line is marked from the stored form when listed and from the controls while edited:
// equal zones, or an included row without a type, a positive area or a positive U.
TEST_F(ZoneInterfacePageTest, TheOverviewLineMarksAFormWithAProblem) {
  state.options.CheckFormsOnClose = false;
  auto link = rec::new_zone_link_record();
  link.set_i16("ConstructionIncluded", 1, 0);
  link.set_text("ConstructionName", "Stěna", 0);
  link.set_f32("ConstructionU", 0.5f, 0);  // the area is 0
  builder.add<rec::ZoneLinkRecordLayout>(link);
  builder.add<rec::ZoneLinkRecordLayout>(rec::new_zone_link_record());
  auto& p = Open();
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.itemCount(), 2);
  EXPECT_EQ(list.item(1).text, " 1 . rozhraní");
  EXPECT_EQ(list.item(1).smallIcon, kInterfaceProblemIcon);
  EXPECT_EQ(list.item(2).smallIcon, kInterfaceIcon);
  vbf::ui::type(p.txtA[0], "12");
  EXPECT_EQ(list.item(1).smallIcon, kInterfaceIcon);
  p.Combo2.setListIndex(0);
  EXPECT_EQ(list.item(1).smallIcon, kInterfaceProblemIcon);
  EXPECT_EQ(list.item(1).subItem(2), "1");
  p.Combo2.setListIndex(1);
  vbf::ui::click(p.chkVrstva[0]);  // a row left out is not looked at
  EXPECT_EQ(list.item(1).smallIcon, kInterfaceIcon);
  p.txtA[0].setText("0");
  EXPECT_EQ(list.item(1).smallIcon, kInterfaceIcon);
  ASSERT_TRUE(p.unload());
}

TEST_F(ZoneInterfacePageTest, RowFieldsAreJudgedOnlyWithTheCatalogues) {
  state.options.CheckLimits = true;
  auto link = rec::new_zone_link_record();
  link.set_i16("ConstructionIncluded", 1, 0);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  auto& p = Open();
  p.chkVrstva[0].setValue(1);
  p.txtA[0].setText("0");
  p.NumberLeft(p.txtA[0]);
  EXPECT_FALSE(p.cmdA[0].visible());
  // The construction catalogues and the bridge catalogue's folder at hand: the empty area is marked.
  const auto catalogues = tmp.path() / "katalogy";
  std::filesystem::create_directories(catalogues / "mosty");
  std::ofstream(catalogues / "KatKci32BP.MDB") << "";
  std::ofstream(catalogues / "KatKci32.MDB") << "";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "mosty").string();
  p.NumberLeft(p.txtA[0]);
  EXPECT_TRUE(p.cmdA[0].visible());
  p.chkVrstva[0].setValue(0);  // no longer part of the interface: nothing to ask about it on closing
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// Each number field left after typing: its format, the clamping of negative values and its usual
// limits (the limits themselves inside; an unticked row formatted but never marked); the U,N,20
// advice below 0,7 only.
TEST_F(ZoneInterfacePageTest, LeavingANumberFieldFormatsAndMarksItByItsOwnRule) {
  state.options.CheckLimits = true;
  const auto catalogues = tmp.path() / "katalogy";
  std::filesystem::create_directories(catalogues / "mosty");
  std::ofstream(catalogues / "KatKci32BP.MDB") << "";
  std::ofstream(catalogues / "KatKci32.MDB") << "";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "mosty").string();
  auto& p = Open(true);
  p.chkVrstva[0].setValue(1);
  p.chkVrstva[10].setValue(1);
  for (int k = 0; k < p.cmbTyp_KOD[0].listCount(); ++k)  // the user's own requirement values
    if (p.cmbTyp_KOD[0].list(k).rfind("IndivInput", 0) == 0) p.cmbTyp_KOD[0].setListIndex(k);
  ASSERT_TRUE(p.txtUN[0].enabled());
  struct Case {
    vbf::TextBox* box;
    vbf::CommandButton* marker;
    int tab;
    std::string_view typed, shown;
    bool marked, advised;
  };
  for (const Case c : {Case{&p.txtA[0], &p.cmdA[0], 0, "", "0,00", true, false},
                       Case{&p.txtA[0], &p.cmdA[0], 0, "-5", "0,00", true, false},
                       Case{&p.txtA[0], &p.cmdA[0], 0, "10000", "10000,00", false, false},
                       Case{&p.txtA[0], &p.cmdA[0], 0, "10000,5", "10000,50", true, false},
                       Case{&p.txtA[0], &p.cmdA[0], 0, "12,12345", "12,1235", false, false},
                       Case{&p.txtUN[0], &p.cmdUN[0], 0, "", "0,00", true, true},
                       Case{&p.txtUN[0], &p.cmdUN[0], 0, "0,7", "0,70", false, false},
                       Case{&p.txtUN[0], &p.cmdUN[0], 0, "0,69", "0,69", false, true},
                       Case{&p.txtUdop[0], &p.cmdUdop[0], 0, "5,0001", "5,00", false, false},
                       Case{&p.txtUrq[0], &p.cmdUrq[0], 0, "6", "6,00", true, false},
                       Case{&p.txtU[10], &p.cmdU[10], 1, "-0,05", "-0,050", false, false},
                       Case{&p.txtU[10], &p.cmdU[10], 1, "150", "150,000", true, false},
                       Case{&p.txtA[10], &p.cmdA[10], 1, "0", "0,00", true, false},
                       Case{&p.txtA[11], &p.cmdA[11], 1, "0", "0,00", false, false},
                       Case{&p.txtNumber[0], &p.cmdNumber[0], 0, "-250", "-250,00", false, false},
                       Case{&p.txtNumber[1], &p.cmdNumber[1], 0, "1000,5", "1000,50", true, false}}) {
    vbf::ui::chooseTab(p.SSTab1, c.tab);
    ASSERT_TRUE(c.box->setFocus()) << c.box->name() << c.box->index();
    vbf::ui::type(*c.box, c.typed);
    if (c.advised) host.expectMsgBox(vbf::Contains("je příliš nízká"), vbf::MsgResult::OK);
    const int beeps = host.beeps();
    ASSERT_TRUE(p.Combo1.setFocus());
    const std::string label = std::string(c.box->name()) + std::to_string(c.box->index()) + " '" + std::string(c.typed) + "'";
    EXPECT_EQ(c.box->text(), c.shown) << label;
    EXPECT_EQ(c.marker->visible(), c.marked) << label;
    EXPECT_EQ(host.beeps() - beeps, (c.marked ? 1 : 0) + (c.advised ? 1 : 0)) << label;
    host.verifyDone();
    // The text changing again takes the marker away.
    c.box->setText(c.box->text() + "0");
    EXPECT_FALSE(c.marker->visible()) << label;
  }
  // Line breaks reaching a bridge's designation are taken out at once.
  p.txtVazba[10].setText("Roh\r\nstěny");
  EXPECT_EQ(p.txtVazba[10].text(), "Rohstěny");
  for (int i : {0, 10}) p.chkVrstva[i].setValue(0);
  ASSERT_TRUE(p.unload());
}

// Enter moves on from the row fields, the type's U and the comment (silently), but stays in the
// bridge tab's last field.
TEST_F(ZoneInterfacePageTest, EnterMovesOnFromTheRowFieldsButNotFromTheLastBridgeField) {
  auto& p = Open();
  struct Case {
    vbf::Control* box;
    int tab;
    bool movesOn;
  };
  for (const Case c : {Case{&p.txtA[0], 0, true}, Case{&p.txtU[0], 0, true}, Case{&p.txtKomentar[0], 0, true},
                       Case{&p.cmbMenenaKce[8], 0, true}, Case{&p.cmbMenenaKce[9], 0, false},
                       Case{&p.txtVazba[10], 1, true}, Case{&p.txtU[18], 1, true}, Case{&p.txtU[19], 1, false}}) {
    vbf::ui::chooseTab(p.SSTab1, c.tab);
    ASSERT_TRUE(c.box->setFocus()) << c.box->name() << c.box->index();
    auto* text_box = dynamic_cast<vbf::TextBox*>(c.box);
    const std::string before = text_box ? text_box->text() : std::string();
    const int beeps = host.beeps();
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != c.box, c.movesOn) << c.box->name() << c.box->index();
    if (c.box == &p.txtA[0]) EXPECT_EQ(p.activeControl(), &p.txtU[0]);  // across the row
    EXPECT_EQ(host.beeps(), beeps) << c.box->name() << c.box->index();
    if (text_box) EXPECT_EQ(text_box->text(), before) << c.box->name() << c.box->index();
  }
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// The bridge tab: the outside catalogue fills the focused row's designation and psi and leaves its
// length and tick; the catalogue tools follow the focus, and the toolbar button beeps off the tab.
TEST_F(ZoneInterfacePageTest, BridgesComeFromTheCataloguesIntoTheirRow) {
  const std::filesystem::path program = tmp.path() / "DizoverOD.exe";
  std::ofstream(program) << "#!/bin/sh\nprintf '0.25\\r\\n0\\r\\n\\r\\nRoh,ETICS\\r\\n' > '"
                         << (tmp.path() / "dizoverOD.tmp").string() << "'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, program.string());
  auto& p = Open();
  vbf::Menu& outside = p.skeleton().mnuPomuckyItem[7];
  EXPECT_FALSE(outside.enabled());
  p.txtA[12].setText("4");
  p.txtA[12].GotFocus();
  EXPECT_TRUE(outside.enabled());
  EXPECT_EQ(globals.CurrentRowNumber, 13);
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdOK); });
  vbf::ui::menu(outside);
  EXPECT_EQ(p.txtVazba[12].text(), "Roh -ETICS");
  EXPECT_EQ(p.txtU[12].text(), "0,250");
  EXPECT_EQ(p.txtA[12].text(), "4");
  EXPECT_EQ(p.chkVrstva[12].value(), 0);
  p.txtA[12].LostFocus();
  EXPECT_FALSE(outside.enabled());
  EXPECT_EQ(globals.CurrentRowNumber, 0);

  // The row dialog says what it asks for; Storno takes nothing.
  p.SSTab1.setTab(1);
  host.onModal("frmCisloRadky", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmCisloRadky&>(f);
    EXPECT_EQ(d.Label1.caption(), "Zvolte číslo řádku, do kterého bude detail z katalogu vložen:");
    EXPECT_EQ(d.Label2.caption(), "Katalog pro aktuální řádek lze vyvolat současným stiskem kláves Shift+F1.");
    vbf::ui::click(d.cmdZrusit);
  });
  p.ChooseBridgeRow();
  EXPECT_EQ(globals.CurrentRowNumber, 0);
  // A row chosen takes the focus also when the catalogue cannot be shown.
  host.onModal("frmCisloRadky", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmCisloRadky&>(f);
    d.optRadka[2].setValue(true);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("Katalog nelze zobrazit."), vbf::MsgResult::OK);
  p.ChooseBridgeRow();
  EXPECT_EQ(globals.CurrentRowNumber, 13);
  EXPECT_EQ(p.activeControl(), &p.txtVazba[12]);
  p.SSTab1.setTab(0);
  const int beeps = host.beeps();
  p.ChooseBridgeRow();
  EXPECT_EQ(host.beeps(), beeps + 1);
}

// Shift+F1 in a bridge row takes a linear bridge from the catalogue window into that row: its psi as
// the catalogue gives it, its name, the focus on the name; the length and the tick stay. Left with its
// return button the catalogue changes nothing, the focus included.
TEST_F(ZoneInterfacePageTest, CatalogueBridgeGoesIntoTheFocusedRow) {
  const auto folder = tmp.path() / "CTB";
  std::filesystem::copy(common::program_folder() / "CTB", folder);
  state.dirs.ThermalBridgeCatalogueDir = folder.string();
  bridges::BridgeCatalogue catalogue(rt, state);
  state.catalogues.frmKatMosty = catalogue.hook();
  const auto choose = [&](std::string_view name, vbf::CommandButton bridges::frmKatMosty::*button) {
    bridges::testing::PickOnNextOpening(host, name, button);
  };
  constexpr std::string_view kCorner = bridges::testing::kCornerJunction;
  auto& p = Open();
  vbf::ui::chooseTab(p.SSTab1, 1);
  p.txtA[12].setText("4");
  vbf::ui::click(p.txtU[12]);
  choose(kCorner, &bridges::frmKatMosty::cmdPouzit);
  vbf::ui::key(p, vbf::key::F1, vbf::key::ShiftMask);
  EXPECT_EQ(p.txtU[12].text(), "-0,112");
  EXPECT_EQ(p.txtVazba[12].text(), kCorner);
  EXPECT_EQ(p.activeControl(), &p.txtVazba[12]);
  EXPECT_EQ(p.txtA[12].text(), "4");
  EXPECT_EQ(p.chkVrstva[12].value(), 0);
  EXPECT_EQ(globals.CurrentRowNumber, 13);

  p.txtVazba[12].setText("Kout");
  vbf::ui::click(p.txtA[12]);
  choose(kCorner, &bridges::frmKatMosty::cmdNavrat);
  vbf::ui::key(p, vbf::key::F1, vbf::key::ShiftMask);
  EXPECT_EQ(p.txtVazba[12].text(), "Kout");
  EXPECT_EQ(p.txtU[12].text(), "-0,112");
  EXPECT_EQ(p.activeControl(), &p.txtA[12]);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  state.catalogues.frmKatMosty = {};
}

// A row field with the focus names its row and what the tools offer for it; a type that fixes the
// kind of change locks the list and drops its outline, "Clear" frees it again.
TEST_F(ZoneInterfacePageTest, RowFocusOffersItsToolsAndTheTypeFixesTheChangeKind) {
  auto& doors = builder.add<rec::WindowTypeRecordLayout>();
  doors.set_text("TypeName", "Dveře");
  doors.set_f32("Uw", 1.5f);
  doors.set_text("VersionTag", "v2022");
  doors.set_f32("RenovationStatus", 3);
  doors.set_text("TypeCode", "doorextv11");  // found in the code list whatever its case
  auto& p = Open();
  vbf::Menu& calculation = p.skeleton().mnuPomuckyItem[3];
  const auto tip = [&p] { return p.pnlTip.caption(); };
  EXPECT_FALSE(calculation.enabled());
  struct Case {
    vbf::Control* field;
    int row;
    bool calculates;
    const char* tip;
  };
  vbf::Menu& bridgeCatalogue = p.skeleton().mnuPomuckyItem[2];
  for (const Case& c : {Case{&p.txtA[2], 3, true, "K dispozici je pomocný výpočet a katalog konstrukcí."},
                        Case{&p.txtUrq[4], 5, true, "K dispozici je pomocný výpočet."},
                        Case{&p.cmbMenenaKce[6], 7, false, ""}, Case{&p.chkVrstva[1], 2, false, ""},
                        Case{&p.txtU[0], 0, false, ""}, Case{&p.chkVrstva[13], 14, false, ""},
                        Case{&p.txtA[13], 14, false, "K dispozici je katalog tepelných vazeb."}}) {
    const bool bridgeField = c.field->index() >= 10 && c.field->name() != "chkVrstva";
    c.field->GotFocus();
    EXPECT_EQ(globals.CurrentRowNumber, c.row) << c.field->name() << c.field->index();
    EXPECT_EQ(calculation.enabled(), c.calculates) << c.field->name() << c.field->index();
    EXPECT_EQ(bridgeCatalogue.enabled(), bridgeField) << c.field->name() << c.field->index();
    EXPECT_EQ(tip(), c.tip) << c.field->name() << c.field->index();
    c.field->LostFocus();
    EXPECT_EQ(globals.CurrentRowNumber, 0);
    EXPECT_FALSE(calculation.enabled());
    EXPECT_FALSE(bridgeCatalogue.enabled());
    EXPECT_EQ(tip(), "");
  }
  EXPECT_EQ(p.Frame1.caption(), "Popis rozhraní mezi zónami:");
  EXPECT_EQ(p.ctl<vbf::Label>("Label7").caption(), "Akt. pomůcky:");
  EXPECT_EQ(p.pnlTip.toolTipText(), "Pomůcky pro aktuální položku");
  EXPECT_EQ(p.Label23.caption(), "Rozhraní:");
  EXPECT_EQ(p.ToolKatKci.toolTipText(), "Katalog konstrukcí");
  EXPECT_EQ(p.ToolKatDet.toolTipText(), "Katalog tepelných vazeb");
  EXPECT_EQ(p.txtUdop[3].toolTipText(), "Hodnota se vyplní po výběru typu konstrukce vlevo");

  ASSERT_EQ(p.txtJmeno[5].list(3), "¨ Dveře");
  EXPECT_TRUE(p.Shape5[17].visible());
  EXPECT_EQ(p.cmbMenenaKce[5].toolTipText(), "neměněná konstrukce / není relevantní");
  p.txtJmeno[5].setListIndex(3);
  EXPECT_EQ(p.cmbTyp_KOD[5].text(), "DoorExtV11");
  EXPECT_EQ(p.cmbMenenaKce[5].listIndex(), 2);
  EXPECT_EQ(p.cmbMenenaKce[5].toolTipText(), "měněná konstrukce + dotace NZÚ");
  EXPECT_FALSE(p.cmbMenenaKce[5].enabled());
  EXPECT_FALSE(p.Shape5[17].visible());
  vbf::ui::toolMenu(p.Toolbar1[5], "ADD", "Clear");
  EXPECT_EQ(p.cmbMenenaKce[5].listIndex(), 0);
  EXPECT_TRUE(p.cmbMenenaKce[5].enabled());
  EXPECT_TRUE(p.Shape5[17].visible());
  // The tools menu: help, the bridge catalogue, the calculation, the options, the outside catalogue,
  // set apart by separators; the options come without the task's settings.
  std::vector<std::string> captions;
  for (int i = 0; i <= 7; ++i)
    captions.push_back(p.skeleton().mnuPomuckyItem.exists(i) ? p.skeleton().mnuPomuckyItem[i].caption() : "(none)");
  EXPECT_EQ(captions, (std::vector<std::string>{"Kontextová nápověda", "-", "Katalog tepelných vazeb",
                                                "Pomocný výpočet", "-", "Možnosti", "-",
                                                "Externí katalog tepelných mostů (Energy Consulting)"}));
  bool restricted = false;
  host.onModal("frmVolby", [&restricted](vbf::Form& f) {
    restricted = !dynamic_cast<shell::frmVolby&>(f).chkJmeno.enabled();
    (void)f.unload();
  });
  p.show();
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[5]);
  EXPECT_TRUE(restricted);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// Back from the type page the row takes its type again: an edited U reaches the row and the stored
// form, and a type the type page renamed (writing the new name into this file) is found by that name.
TEST_F(ZoneInterfacePageTest, TheTypePageOpenedFromARowBringsItsChangesBack) {
  const auto dt7 = rec::task_file_path(builder.base(), "DT7");
  const auto dt3 = rec::task_file_path(builder.base(), "DT3");
  std::vector<std::tuple<std::string, int32_t, std::string>> opened;
  std::string renameTo;
  auto& p = Open(false, [&](const std::string& page, int32_t number, const std::string& name) {
    EXPECT_EQ(this->page->mousePointer(), vbf::kHourglassPointer);  // the page waits for the type page
    opened.emplace_back(page, number, name);
    auto types = *rec::read_records<rec::WindowTypeRecordLayout>(dt7);
    types[0].set_f32("Uw", types[0].f32("Uw") + 0.3f);
    if (!renameTo.empty()) {
      types[0].set_text("TypeName", renameTo);
      // In place, as the type page's renaming writes into the file this page holds open.
      auto links = *rec::read_records<rec::ZoneLinkRecordLayout>(dt3);
      links[0].set_text("ConstructionName", "¨ " + renameTo, 0);
      auto file = rec::RecordFile::open(dt3, rec::ZoneLinkRecordLayout::kLength, rec::RecordFile::Mode::ReadWrite);
      EXPECT_TRUE(file && file->write_record(1, links[0]));
    }
    EXPECT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(dt7, types));
    return true;
  });
  p.txtJmeno[0].setListIndex(2);
  p.txtA[0].setText("12");
  vbf::ui::toolMenu(p.Toolbar1[0], "ADD", "O0x");
  EXPECT_EQ(p.txtJmeno[0].text(), "¨ Okno");
  EXPECT_EQ(p.mousePointer(), 0);
  EXPECT_EQ(p.txtU[0].text(), "1,400");
  EXPECT_NEAR(Links()[0].f32("ConstructionU", 0), 1.4f, 1e-5);
  renameTo = "Okno nové";
  vbf::ui::toolMenu(p.Toolbar1[0], "ADD", "O0x");
  EXPECT_EQ(p.txtJmeno[0].text(), "¨ Okno nové");
  EXPECT_EQ(p.txtU[0].text(), "1,700");
  EXPECT_NEAR(Links()[0].f32("ConstructionU", 0), 1.7f, 1e-5);
  EXPECT_EQ(p.txtA[0].text(), "12,00");
  // The construction-type page for a row showing a window type gets the row's text as the name to
  // look for (no composition has it: the page opens on its first form); a typed curtain-wall name
  // goes to its page without its prefix, a name typed without one as it stands.
  vbf::ui::toolMenu(p.Toolbar1[0], "ADD", "S0x");
  vbf::ui::type(p.txtJmeno[1], "° LOP B");
  vbf::ui::toolMenu(p.Toolbar1[1], "ADD", "L0x");
  // A window name typed without the list's prefix goes whole.
  vbf::ui::type(p.txtJmeno[1], "Vchodové dveře");
  vbf::ui::toolMenu(p.Toolbar1[1], "ADD", "O0x");
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_EQ(opened[4], std::make_tuple(std::string("frmFilebox23"), int32_t{0}, std::string("Vchodové dveře")));
  EXPECT_EQ(opened[0], std::make_tuple(std::string("frmFilebox23"), int32_t{1}, std::string()));
  EXPECT_EQ(opened[2], std::make_tuple(std::string("frmFilebox22"), int32_t{0}, std::string("¨ Okno nové")));
  EXPECT_EQ(opened[3], std::make_tuple(std::string("frmFilebox28"), int32_t{0}, std::string("LOP B")));
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// A type deleted in the type page leaves its row without a choice; the row's U and requirement code
// stay as the form held them, in the page and in the stored form.
TEST_F(ZoneInterfacePageTest, ATypeDeletedInTheTypePageLeavesTheRowsValues) {
  const auto dt7 = rec::task_file_path(builder.base(), "DT7");
  auto& p = Open(false, [&](const std::string&, int32_t, const std::string&) {
    EXPECT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(dt7, {}));
    return true;
  });
  p.txtJmeno[0].setListIndex(2);
  p.txtA[0].setText("12");
  const std::string u = p.txtU[0].text();
  const int code = p.cmbTyp_KOD[0].listIndex();
  ASSERT_GE(code, 0);
  vbf::ui::toolMenu(p.Toolbar1[0], "ADD", "O0x");
  EXPECT_EQ(p.txtJmeno[0].listIndex(), -1);
  EXPECT_EQ(p.txtU[0].text(), u);
  EXPECT_EQ(p.cmbTyp_KOD[0].listIndex(), code);
  EXPECT_NEAR(Links()[0].f32("ConstructionU", 0), 1.1f, 1e-5);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// A type page that could not be opened (its type file neither opened nor created) leaves the row as
// it stands: its type is not taken over again from a type file that changed meanwhile.
TEST_F(ZoneInterfacePageTest, ATypePageNotOpenedLeavesTheRow) {
  const auto dt7 = rec::task_file_path(builder.base(), "DT7");
  auto& p = Open(false, [&](const std::string&, int32_t, const std::string&) {
    auto types = *rec::read_records<rec::WindowTypeRecordLayout>(dt7);
    types[0].set_f32("Uw", types[0].f32("Uw") + 0.3f);
    EXPECT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(dt7, types));
    return false;
  });
  p.txtJmeno[0].setListIndex(2);
  const std::string u = p.txtU[0].text();
  vbf::ui::toolMenu(p.Toolbar1[0], "ADD", "O0x");
  EXPECT_EQ(p.txtJmeno[0].text(), "¨ Okno");
  EXPECT_EQ(p.txtU[0].text(), u);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// While the area calculator or the required-U dialog opened from a field holds the focus, leaving the
// field neither marks its value nor brings the low U,N,20 advice.
TEST_F(ZoneInterfacePageTest, AWindowOpenedFromTheFieldSuspendsItsJudgement) {
  state.options.CheckLimits = true;
  const auto catalogues = tmp.path() / "katalogy";
  std::filesystem::create_directories(catalogues / "mosty");
  std::ofstream(catalogues / "KatKci32BP.MDB") << "";
  std::ofstream(catalogues / "KatKci32.MDB") << "";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "mosty").string();
  auto& p = Open();
  p.chkVrstva[0].setValue(1);
  {
    calculators::frmPlocha calculator(rt, ',');
    calculator.load();
    p.txtA[0].setText("0");
    p.NumberLeft(p.txtA[0]);
    EXPECT_FALSE(p.cmdA[0].visible());
    (void)calculator.unload();
  }
  p.NumberLeft(p.txtA[0]);
  EXPECT_TRUE(p.cmdA[0].visible());
  p.txtUN[0].setText("0,5");
  {
    calculators::frmUrq_Urc dialog(rt, ',');
    dialog.load();
    p.txtUN[0].LostFocus();  // no advice while the dialog is open
    (void)dialog.unload();
  }
  host.expectMsgBox(vbf::Contains("je příliš nízká"), vbf::MsgResult::OK);
  p.txtUN[0].LostFocus();
  p.chkVrstva[0].setValue(0);
  host.expectMsgBox(vbf::Contains("je prázdný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// A form the store refuses (an area beyond any building) keeps the row's type page from opening and
// the typed area shown; closing asks whether to end anyway, and ending says the refusal once.
TEST_F(ZoneInterfacePageTest, ARefusedStoreKeepsTheTypedFormShown) {
  auto link = rec::new_zone_link_record();
  link.set_i16("ConstructionIncluded", 1, 0);
  link.set_text("ConstructionName", "¨ Okno", 0);
  link.set_f32("ConstructionA", 10, 0);
  link.set_f32("ConstructionU", 1.1f, 0);
  builder.add<rec::ZoneLinkRecordLayout>(link);
  state.options.CheckFormsOnClose = false;  // the closing's questions on the values are not looked at here
  int typePages = 0;
  auto& p = Open(false, [&typePages](const std::string&, int32_t, const std::string&) { return ++typePages > 0; });
  const auto before = Links();
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the row's type page", [&p] { vbf::ui::toolMenu(p.Toolbar1[0], "ADD", "O0x"); }},
      {"close the page, not ending", [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    p.txtA[0].setText("20000000");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_EQ(typePages, 0);
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.txtA[0].text(), "20000000");
    EXPECT_EQ(Links(), before);
  }
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  EXPECT_EQ(Links(), before);
}

}  // namespace
}  // namespace pages
