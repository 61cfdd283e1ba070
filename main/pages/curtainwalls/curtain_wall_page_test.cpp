// The curtain-wall page headless: blank and show-then-store parity, an older record converted, the
// type choice and its clearing, the requirement values, the overview row, the number fields' rules,
// the remembered device, the closing's checks, and the page opened through the table of pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/records/record_file.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/dialogs/frm_help.h"
#include "main/pages/curtainwalls/curtain_wall_page_fixture.h"
#include "main/registration/curtain_wall_registration.h"
#include "main/pages/curtainwalls/curtain_wall_shading_exchange.h"
#include "main/ui/zone_solar_pages.h"
#include "main/shell/user_settings.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"
#include "testsupport/tab_walk.h"

namespace pages::curtainwalls {
namespace {

namespace rec = common::records;
using rec::CurtainWallRecord;
using vbf::Contains;
using vbf::MsgResult;

class CurtainWallPageTest : public testsupport::HeadlessTest, protected CurtainWallTaskFixture {
 protected:
  CurtainWallPageTest() {
    state.options.CheckFormsOnClose = false;
    state.options.CheckLimits = true;
    state.options.ImplicitShading = false;
  }
  frmFilebox29& Open(const std::string& file, int calculation_type = 0,
                     const CurtainWallShadingCatalogues& catalogues = {}) {
    auto c = Context(file);
    c.calculationType = calculation_type;
    c.levelFactor = levelFactor;
    c.takeFixedShading = catalogues.takeFixed, c.saveFixedShading = catalogues.saveFixed;
    c.takeMovableShading = catalogues.takeMovable, c.saveMovableShading = catalogues.saveMovable;
    page = std::make_unique<frmFilebox29>(rt, pageServices, std::move(c));
    page->show();
    host.idle();
    return *page;
  }
  std::vector<CurtainWallRecord> Records(const std::string& file) const {
    return *rec::read_records<rec::CurtainWallRecordLayout>(file);
  }
  void Write(std::vector<CurtainWallRecord> records) {
    (void)rec::write_records<rec::CurtainWallRecordLayout>(wallFile(), records);
  }
  static std::vector<char> Bytes(const CurtainWallRecord& r) { return {r.bytes().begin(), r.bytes().end()}; }
  void Leave(int i, const std::string& text) {
    page->txtNumber[i].setText(text);
    page->txtNumber[i].LostFocus();
  }
  std::string Cell(int column) const { return page->skeleton().list.item(1).subItem(column); }
  std::unique_ptr<frmFilebox29> page;
  float levelFactor = 1;  // the task's reference level: 0.7 for a nearly zero-energy building
};

TEST_F(CurtainWallPageTest, BlankFormsStoreTheBlankRecord) {
  for (bool implicit : {false, true}) {
    state.options.ImplicitShading = implicit;
    const std::string file = base() + (implicit ? "C03" : "C02");
    Open(file);  // no file yet: one blank form
    EXPECT_EQ(page->skeleton().list.itemCount(), 1);
    page->StoreCurrentForm();
    const auto stored = Records(file).at(0);
    const auto blank = rec::new_curtain_wall_record(implicit);
    for (const auto& f : rec::CurtainWallRecordLayout::kFields)
      for (std::size_t b = f.offset; b < f.end(); ++b)
        if (stored.bytes()[b] != blank.bytes()[b]) {
          ADD_FAILURE() << f.name << " differs, implicit " << implicit;
          break;
        }
    ASSERT_TRUE(page->unload());
    EXPECT_EQ(Records(file).at(0).i16("Included"), 0);  // the empty form is left out on closing
  }
}

TEST_F(CurtainWallPageTest, ShownFormsStoreWhatTheyShowAndOlderRecordsAreConverted) {
  auto older = Records(wallFile())[0];
  older.set_f32("SectionU", 0.87654f);
  older.set_text("VersionTag", "2020");
  older.set_f32("Slope", 0);
  older.set_f32("SkyViewFactor", 0.3f);
  older.set_f32("DeviceReductionFactor", 0.85f);
  older.set_f32("HdOpaque", 12.5f);
  Write({older});
  Open(wallFile());
  EXPECT_EQ(page->txtNum[3].text(), "0,877");
  EXPECT_EQ(page->txtNumber[30].text(), "1,0");
  EXPECT_EQ(page->chkPouzitaClona.value(), 1);
  EXPECT_EQ(page->txtNumber[33].text(), "0,80");
  EXPECT_TRUE(page->optPoloha[0].value());
  ASSERT_TRUE(page->unload());
  const auto stored = Records(wallFile())[0];
  EXPECT_EQ(stored.text("VersionTag"), "2022");
  EXPECT_FLOAT_EQ(stored.f32("SectionU"), 0.877f);
  EXPECT_FLOAT_EQ(stored.f32("HdOpaque"), 12.5f);
  EXPECT_FLOAT_EQ(stored.f32("HasShadingDevice"), 1);

  Open(wallFile());  // shown and stored again: not a byte changes
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(Bytes(Records(wallFile())[0]), Bytes(stored));
}

TEST_F(CurtainWallPageTest, StoredTotalsShowAsStoredNotRecountedFromTheCount) {
  auto r = Records(wallFile())[0];
  r.set_f32("TotalArea", 20.1234f), r.set_f32("TotalTransparentArea", 12.5f), r.set_f32("TotalOpaqueArea", 7.6234f);
  Write({r});
  Open(wallFile());
  EXPECT_EQ(page->txtNum[9].text(), "20,1234");
  EXPECT_EQ(page->txtNum[10].text(), "12,50");
  EXPECT_EQ(page->txtNum[11].text(), "7,6234");
  ASSERT_TRUE(page->unload());
  EXPECT_FLOAT_EQ(Records(wallFile())[0].f32("TotalArea"), 20.1234f);
}


// Stored values the page cannot show as they are: what it shows instead is what the next storing writes.
TEST_F(CurtainWallPageTest, StoredValuesOutsideTheChoicesAreStoredAsShown) {
  struct Case {
    float position;
    int16_t orientation;
    int shownPosition;
  };
  for (const Case c : {Case{1, 2, 1}, Case{3, 9, 0}}) {
    auto r = Records(wallFile())[0];
    r.set_f32("DevicePosition", c.position);
    r.set_i16("Orientation", c.orientation);
    r.set_f32("RequiredU", 0);  // the requirement type gives it
    Write({r});
    Open(wallFile());
    EXPECT_TRUE(page->optPoloha[c.shownPosition].value()) << c.position;
    EXPECT_EQ(page->Combo1.listIndex(), c.orientation == 9 ? 0 : c.orientation);
    EXPECT_EQ(page->txtNumber[1].text(), "1,06");
    ASSERT_TRUE(page->unload());
    const auto stored = Records(wallFile())[0];
    EXPECT_FLOAT_EQ(stored.f32("DevicePosition"), static_cast<float>(c.shownPosition)) << c.position;
    EXPECT_EQ(stored.i16("Orientation"), c.orientation == 9 ? 0 : c.orientation);
    EXPECT_FLOAT_EQ(stored.f32("RequiredU"), 1.06f);
  }
  // A shading factor outside 0..1 left in its box unformatted is held to the range when stored.
  for (const auto& [typed, expected] : {std::pair{"1,2", 1.0f}, std::pair{"-0,1", 0.0f}}) {
    Open(wallFile());
    page->txtNumber[11].setText(typed);
    ASSERT_TRUE(page->StoreCurrentForm());
    EXPECT_FLOAT_EQ(Records(wallFile())[0].f32("ShadingFactorFins"), expected) << typed;
    ASSERT_TRUE(page->unload());
  }
}
TEST_F(CurtainWallPageTest, AStoredTypeOrCodeOutsideTheListsIsKept) {
  auto r = Records(wallFile())[0];
  r.set_text("TypeName", "Smazaný typ");
  r.set_text("RequirementCode", "WallExtH11");
  Write({r});
  Open(wallFile());
  EXPECT_EQ(page->txtString.listIndex(), -1);
  EXPECT_EQ(page->cmbTyp_KOD.listIndex(), -1);
  EXPECT_EQ(page->skeleton().list.item(1).text, " Smazaný typ");
  ASSERT_TRUE(page->unload());
  EXPECT_EQ(Records(wallFile())[0].text("TypeName"), "Smazaný typ");
  EXPECT_EQ(Records(wallFile())[0].text("RequirementCode"), "WallExtH11");
}

// A kept code lasts only until a type is chosen: the curtain wall then stores the chosen type's own
// code, listed or not, and none once the type is cleared.
TEST_F(CurtainWallPageTest, AChosenTypeReplacesAStoredCodeTheListMisses) {
  auto edition = FacadeType("Fasáda 22", 3, 2);
  edition.set_text("RequirementCode", "CurtainW22");
  const std::vector<rec::CurtainWallTypeRecord> types{FacadeType("Fasáda", 3, 2), edition};
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", types));
  auto r = Records(wallFile())[0];
  r.set_text("RequirementCode", "WallExtH11");
  Write({r});
  Open(wallFile());
  const auto code = [this] {
    EXPECT_TRUE(page->StoreCurrentForm());
    return Records(wallFile())[0].text("RequirementCode");
  };
  vbf::ui::choose(page->txtString, 1);
  EXPECT_EQ(page->cmbTyp_KOD.listIndex(), -1);
  EXPECT_EQ(code(), "CurtainW22");
  vbf::ui::choose(page->txtString, 0);
  EXPECT_EQ(code(), "CurtainW11");
  vbf::ui::choose(page->txtString, 1);
  vbf::ui::toolMenu(page->Toolbar1, "ADD", "Clear");
  EXPECT_EQ(code(), "");
  ASSERT_TRUE(page->unload());
}

TEST_F(CurtainWallPageTest, TypeChoiceFillsTheFormAndClearingEmptiesIt) {
  Open(wallFile());
  // Every box the type fills is closed to typing and says so when the mouse rests on it.
  for (vbf::TextBox* box : {&page->txtNum[0], &page->txtNum[15], &page->txtNumber[3], &page->txtNumber[8],
                            &page->txtNumber[20]}) {
    EXPECT_FALSE(box->enabled()) << box->name();
    EXPECT_EQ(box->toolTipText(), "Hodnota se vyplní po výběru typu LOP zcela nahoře") << box->name();
  }
  vbf::ui::choose(page->txtString, 1);  // "Světlík": 6 + 4 m2, width 2.5, count 4
  EXPECT_EQ(page->txtNum[2].text(), "10,00");
  EXPECT_EQ(page->txtNum[1].text(), "4,00");
  EXPECT_EQ(page->txtNum[3].text(), "0,877");
  EXPECT_EQ(page->txtNum[9].text(), "40,00");
  EXPECT_EQ(page->txtNum[10].text(), "24,00");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "CurtainW11");
  EXPECT_EQ(page->txtNumber[1].text(), "1,06");  // fw 0.6 at 20 °C
  EXPECT_EQ(page->txtNumber[2].text(), "0,80");
  EXPECT_EQ(page->txtNumber[20].text(), "0,45");
  EXPECT_EQ(Cell(4), "40,00 m2");
  vbf::ui::toolMenu(page->Toolbar1, "ADD", "Clear");
  EXPECT_EQ(page->txtNum[2].text(), "0,00");
  EXPECT_EQ(page->txtNum[3].text(), "0,000");  // each box in its own pattern
  EXPECT_EQ(page->txtNum[4].text(), "0,0");
  EXPECT_EQ(page->txtNum[15].text(), "0,000000");
  EXPECT_EQ(page->cmbTyp_KOD.listIndex(), -1);
  EXPECT_EQ(page->txtNumber[20].text(), "0,60");
  EXPECT_EQ(page->txtNumber[3].text(), "1,50");  // U,N,20 kept
  EXPECT_EQ(page->txtNumber[1].text(), "1,06");  // U,rq and U,rec too: no requirement type is applied
  EXPECT_EQ(page->txtNumber[2].text(), "0,80");
  EXPECT_EQ(Cell(3), "4,00");
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "14");  // no type: incomplete
  ASSERT_TRUE(page->StoreCurrentForm());
  EXPECT_EQ(Records(wallFile())[0].text("RequirementCode"), "");
  EXPECT_FLOAT_EQ(Records(wallFile())[0].f32("RequiredU"), 1.06f);
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "14", "15"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
}

// What the chosen type decides: the changed-construction choice (fixed by the type and then locked, or
// left to the form, reset to its first entry and open), the height of a type without a width, the
// U,N,20 boxes rewritten only when they differ from the type's by more than 0,001, the totals of an
// empty count, and of two types named alike the later one.
TEST_F(CurtainWallPageTest, WhatAChosenTypeDecidesInTheForm) {
  struct Type {
    const char* name;
    float changeStatus, width, un20;
  };
  const Type types[] = {{"Měněná", 1, 2.5f, 1.1f},     {"Volná", 0, 2.5f, 1.1f},  {"Neměněná", 2, 2.5f, 1.102f},
                        {"Dotace", 3, 2.5f, 1.1f},     {"Novostavba", 4, 0, 1.1f}, {"Neznámý kód", 7, 2.5f, 1.1f},
                        {"Dvojče", 0, 2.5f, 1.1f},     {"Dvojče", 0, 5, 1.1f}};
  std::vector<rec::CurtainWallTypeRecord> records;
  for (const Type& t : types) {
    auto r = FacadeType(t.name, 3, 2);
    r.set_f32("ChangeStatus", t.changeStatus), r.set_f32("SectionWidth", t.width);
    r.set_f32("URequiredTransparent", t.un20);
    records.push_back(r);
  }
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(base() + "DT8", records));
  Open(wallFile());
  const auto changeChoice = [this](int index, bool open) {
    EXPECT_EQ(page->cmbMenenaKce.listIndex(), index);
    EXPECT_EQ(page->cmbMenenaKce.enabled(), open);
    EXPECT_EQ(page->Label1[1].enabled(), open);
    EXPECT_EQ(page->Shape5[3].visible(), open);
  };
  vbf::ui::choose(page->txtString, 0);
  EXPECT_EQ(page->cmbMenenaKce.text(), "měněná konstrukce");
  changeChoice(1, false);
  EXPECT_EQ(page->txtNumber[3].text(), "1,10");  // the form's 1,50 differs by more than 0,001
  vbf::ui::choose(page->txtString, 1);
  changeChoice(0, true);
  vbf::ui::choose(page->cmbMenenaKce, 2);  // the form's own choice, until a type decides again
  vbf::ui::choose(page->txtString, 6);
  changeChoice(0, true);
  EXPECT_EQ(page->txtNum[0].text(), "5,00");  // the later of the two types named alike
  vbf::ui::choose(page->txtString, 2);
  changeChoice(0, false);
  EXPECT_EQ(page->txtNumber[3].text(), "1,102");
  vbf::ui::choose(page->txtString, 3);
  changeChoice(2, false);
  EXPECT_EQ(page->txtNumber[3].text(), "1,10");
  page->txtNumber[3].setText("1,1005");  // within 0,001 of the type's 1,10: kept
  vbf::ui::choose(page->txtString, 4);
  changeChoice(3, false);
  EXPECT_EQ(page->txtNumber[3].text(), "1,1005");
  EXPECT_EQ(page->txtNum[0].text(), "0,00");
  EXPECT_EQ(page->txtNum[1].text(), "1,00");  // no width: height 1
  EXPECT_EQ(page->txtNum[2].text(), "5,00");
  vbf::ui::choose(page->txtString, 5);  // a code the type page does not offer leaves the choice as it is
  changeChoice(3, false);
  EXPECT_EQ(page->txtNum[1].text(), "2,00");
  page->txtNumber[12].setText("");
  vbf::ui::choose(page->txtString, 7);
  for (int i : {9, 10, 11}) EXPECT_EQ(page->txtNum[i].text(), "0,00") << i;
  changeChoice(0, true);
  ASSERT_TRUE(page->StoreCurrentForm());
  EXPECT_EQ(Records(wallFile())[0].text("TypeName"), "Dvojče");
  EXPECT_FLOAT_EQ(Records(wallFile())[0].f32("SectionWidth"), 5);
}

// Only types with a section U above 0, a section area and no negative part U are offered; a blank
// name is offered by the record's place in the file, an older type with the absorptance 0,6; a file
// cut off inside its last record keeps offering its whole records.
TEST_F(CurtainWallPageTest, OfferedTypesAndTheirNames) {
  auto zeroU = FacadeType("bez U", 3, 2), noArea = FacadeType("bez plochy", 0, 0);
  auto negative = FacadeType("záporné U", 3, 2), blank = FacadeType("", 3, 2), older = FacadeType("starší", 3, 2);
  zeroU.set_f32("USection", 0);
  negative.set_f32("UOpaque", -0.1f);
  blank.set_f32("UTransparent", 0);
  older.set_text("VersionTag", "v2020");
  const std::string file = base() + "DT8";
  const std::vector<rec::CurtainWallTypeRecord> types{older, zeroU, noArea, negative, blank};
  ASSERT_TRUE(rec::write_records<rec::CurtainWallTypeRecordLayout>(file, types));
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut);
    if (cut) std::filesystem::resize_file(file, std::filesystem::file_size(file) + 100);
    const auto offered = LoadCurtainWallTypes(base());
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].text, "starší");
    EXPECT_FLOAT_EQ(offered[0].absorptance, 0.6f);
    EXPECT_EQ(offered[1].text, "Konstrukce č. 5");
    EXPECT_FLOAT_EQ(offered[1].absorptance, 0.45f);
  }
}

TEST_F(CurtainWallPageTest, RequiredUFollowsTheZoneTemperature) {
  struct Case {
    std::string theta, urq, urec;
  };
  const Case cases[] = {{"20,0", "1,06", "0,80"}, {"15,0", "1,55", "1,15"}, {"25,0", "0,80", "0,60"},
                        {"5,0", "1,06", "0,80"}};
  const auto original = Records(wallFile())[0];
  for (const Case& c : cases) {
    zone.txtNumTexts[0] = c.theta;
    Write({original});
    Open(wallFile());
    vbf::ui::choose(page->txtString, 1);
    EXPECT_EQ(page->txtNumber[1].text(), c.urq) << c.theta;
    EXPECT_EQ(page->txtNumber[2].text(), c.urec) << c.theta;
    EXPECT_FALSE(page->txtNumber[1].enabled());
    EXPECT_TRUE(page->imgLock[14].visible() && page->imgLock[15].visible());
    ASSERT_TRUE(page->unload());
  }
  Open(wallFile());
  vbf::ui::choose(page->cmbTyp_KOD, 1);  // "IndivInput" under the hourly evaluation: typed by the user
  EXPECT_TRUE(page->txtNumber[1].enabled());
  EXPECT_EQ(page->txtNumber[1].text(), "");
  EXPECT_FALSE(page->imgLock[14].visible() || page->imgLock[15].visible());
  ASSERT_TRUE(page->unload());
  Open(wallFile(), 1);
  vbf::ui::choose(page->cmbTyp_KOD, 1);
  EXPECT_FALSE(page->txtNumber[1].enabled());
  EXPECT_TRUE(page->imgLock[14].visible() && page->imgLock[15].visible());
}

// F2 in a required value of an individual input opens the required-U dialog on the curtain wall with
// its glazed fraction and the zone's temperature; its result replaces both values, "Storno" none, and
// a confirmation without a calculation gives 0,00.
TEST_F(CurtainWallPageTest, TheRequiredUDialogStartsFromTheWallAndItsZone) {
  zone.txtNumTexts[0] = "18,0";
  Open(wallFile());
  vbf::ui::choose(page->txtString, 1);  // 6 m2 glazed, 4 m2 opaque
  vbf::ui::choose(page->cmbTyp_KOD, 1);
  ASSERT_TRUE(page->txtNumber[2].setFocus());
  vbf::Menu& calculation = page->skeleton().mnuPomuckyItem[3];
  ASSERT_TRUE(calculation.enabled());
  struct Ending {
    const char *upoz, *udop;
    bool confirmed;
    const char *urq, *urec;
  };
  for (const Ending e : {Ending{"1,2", "0,9", true, "1,20", "0,90"}, Ending{"0,5", "0,4", false, "1,20", "0,90"},
                         Ending{"", "", true, "0,00", "0,00"}}) {
    host.onModal("frmUrq_Urc", [&e](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      EXPECT_EQ(d.cmbTyp.listIndex(), 20);
      EXPECT_EQ(d.txtFw.text(), "60,0");
      EXPECT_EQ(d.txtTiM.text(), "18,0");
      EXPECT_EQ(d.txtTi.text(), "18,0");
      d.lblUpoz.setCaption(e.upoz);
      d.lblUdop.setCaption(e.udop);
      (e.confirmed ? d.cmdOK : d.cmdZrusit).Click();
    });
    calculation.Click();
    EXPECT_EQ(page->txtNumber[1].text(), e.urq) << e.upoz;
    EXPECT_EQ(page->txtNumber[2].text(), e.urec) << e.upoz;
  }
  // The dialog opens where the user last left it.
  EXPECT_NE(shell::ReadText(state.store, shell::SettingKey{"Settings", "frmUrq_Urc_Left", ""}), "");
}

TEST_F(CurtainWallPageTest, TheAddButtonShowsWhetherItAddsOrMovesOn) {
  const auto wall = Records(wallFile())[0];
  Write({wall, wall});
  Open(wallFile());
  auto& add = page->skeleton().tlbAdd;
  EXPECT_EQ(add.button("ADD").image, "16");
  EXPECT_EQ(add.toolTipText(), "Posun na další formulář...");
  page->GoToNextForm();
  EXPECT_EQ(add.button("ADD").image, "13");
  EXPECT_EQ(add.toolTipText(), "Přidat další prázdný formulář...");
}

// "Copy" of the add button puts an exact copy after the shown form and shows it, the block marks
// keeping their numbers; deleting the only form leaves a blank one with the device's fixed defaults
// even where new forms start with the last device.
TEST_F(CurtainWallPageTest, ACopyIsExactAndTheOnlyFormDeletedIsBlank) {
  auto wall = Records(wallFile())[0];
  wall.set_text("VersionTag", "2022");
  auto second = wall, third = wall;
  second.set_text("Comment", "druhý");
  second.set_f32("HdOpaque", 12.5f);  // a value the calculation writes back
  third.set_text("Comment", "třetí");
  Write({wall, second, third});
  Open(wallFile());
  page->GoToNextForm();
  page->SetBlock(1, 3);
  page->skeleton().tlbAdd.ButtonMenuClick(page->skeleton().tlbAdd.button("ADD").menu("Copy"));
  const auto forms = Records(wallFile());
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_EQ(Bytes(forms[2]), Bytes(forms[1]));  // the copy of the form as stored before copying
  EXPECT_FLOAT_EQ(forms[2].f32("HdOpaque"), 12.5f);
  EXPECT_EQ(forms[3].text("Comment"), "třetí");
  EXPECT_EQ(page->CurrentForm(), 3);
  EXPECT_EQ(page->txtKomentar.text(), "druhý");
  EXPECT_EQ(page->BlockStart(), 1);
  EXPECT_EQ(page->BlockEnd(), 3);
  ASSERT_TRUE(page->unload());

  Write({wall});
  (void)shell::WriteText(state.store, shell::SettingKey{"LastDataBlinds", "UseLastData", ""}, "1");
  Open(wallFile());
  (void)shell::WriteText(state.store, shell::SettingKey{"LastDataBlinds", "txtNumber(15)", ""}, "0,35");
  host.expectMsgBox(MsgResult::Yes);  // "Chcete opravdu odstranit aktuální formulář?"
  page->skeleton().ToolDelete.Click();
  EXPECT_EQ(page->FormCount(), 1);
  EXPECT_EQ(page->txtString.listIndex(), -1);
  EXPECT_EQ(page->txtNumber[6].text(), "1,00");
}

TEST_F(CurtainWallPageTest, OverviewRow) {
  EXPECT_EQ(CurtainWallOrientationName(8), "Horizont");
  EXPECT_EQ(CurtainWallOrientationName(-1), "Neznámá");
  Open(wallFile());
  EXPECT_EQ(Cell(1), "Jih");
  EXPECT_EQ(Cell(2), "2,50 x 2,00 m");
  EXPECT_EQ(Cell(6), "1,50/0,30");
  EXPECT_EQ(Cell(7), "1,50/0,30");
  EXPECT_EQ(Cell(9), "1,00");
  Leave(0, "0");
  EXPECT_EQ(Cell(9), "0,00");  // b is shown whatever its value
  // The picture follows the slope and greys with the inclusion.
  const auto shown = [this] {
    for (int k = 0; k < 4; ++k)
      if (page->Image1[k].visible()) return k;
    return -1;
  };
  EXPECT_EQ(shown(), 0);
  page->txtNum[4].setText("44,9");
  EXPECT_EQ(shown(), 2);
  vbf::ui::click(page->chkZahrnout);
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "15");
  // The inputs greyed, the choice lists with the fields.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&page->txtString, &page->txtNumber[0], &page->txtNum[0],
                                                              &page->Combo1, &page->cmbMenenaKce, &page->cmbOkenice})
    EXPECT_EQ(c->backColor(), vbf::Color{0x8000000Fu}) << c->name() << c->index();
  EXPECT_EQ(shown(), 3);
  page->txtNum[4].setText("45");
  EXPECT_EQ(shown(), 1);
  page->txtKomentar.setText("Jižní fasáda");
  EXPECT_EQ(Cell(12), "Jižní fasáda");
  ASSERT_TRUE(page->unload());
  // The reference values of a nearly zero-energy building: U,N,20 x 0.7, then x the temperature
  // factor (0.2 x 0.7 x 0.75 = 0.105 is shown rounded up).
  levelFactor = 0.7f;
  auto wall = Records(wallFile())[0];
  wall.set_f32("RequiredUN20Transparent", 1.5f), wall.set_f32("RequiredUN20Opaque", 0);
  Write({wall});
  Open(wallFile());
  EXPECT_EQ(Cell(7), "1,05/---");
  ASSERT_TRUE(page->unload());
  zone.txtNumTexts[0] = "30,0";
  wall.set_f32("RequiredUN20Transparent", 0.2f), wall.set_f32("RequiredUN20Opaque", 0.3f);
  Write({wall});
  Open(wallFile());
  EXPECT_EQ(Cell(7), "0,11/0,16");
  page->txtNumber[8].setText("0,2");
  EXPECT_EQ(Cell(7), "0,11/0,11");
}

// Rebuilt from the file every row shows its stored form: the mark and colour by inclusion and
// completeness, the total as area times count, the changed-construction code's short text (a code
// outside the list leaves the cell empty and the comment in its own column).
TEST_F(CurtainWallPageTest, TheOverviewRowsShowTheStoredForms) {
  struct Case {
    int included;
    float width;
    int changed;
    const char* comment;
    const char* mark;
    const char* size;
    const char* changedCell;
  };
  const Case cases[] = {{1, 2.5f, 0, "", "4", "2,50 x 2,00 m", "ne"},
                        {1, 2.5f, 2, "Atrium", "4", "2,50 x 2,00 m", "ano + NZÚ"},
                        {1, 0, 3, "bez šířky", "14", "---", "ne + NZÚ"},
                        {0, 0, 7, "  vyřazeno ", "15", "---", ""}};
  const auto stored = Records(wallFile())[0];
  std::vector<CurtainWallRecord> records;
  for (const Case& c : cases) {
    auto r = stored;
    r.set_i16("Included", static_cast<int16_t>(c.included));
    r.set_f32("SectionWidth", c.width);
    r.set_i16("ChangedConstruction", static_cast<int16_t>(c.changed));
    r.set_text("Comment", c.comment);
    r.set_f32("SectionArea", 3.5f), r.set_f32("SectionCount", 2), r.set_f32("TotalArea", 99);
    records.push_back(r);
  }
  Write(records);
  Open(wallFile());
  vbf::ListView& list = page->skeleton().list;
  ASSERT_EQ(list.itemCount(), 4);
  EXPECT_EQ(list.selectedItem(), &list.item(1));
  for (int n = 2; n <= 4; ++n) {  // the first row follows the shown form's boxes
    const Case& c = cases[n - 1];
    const vbf::ListItem& row = list.item(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(row.text, " Fasáda FS-50");
    EXPECT_EQ(row.smallIcon, c.mark);
    EXPECT_EQ(row.subItem(2), c.size);
    EXPECT_EQ(row.subItem(3), "2,00");
    EXPECT_EQ(row.subItem(4), "7,00 m2");  // area x count, not the stored total
    EXPECT_EQ(row.subItem(11), c.changedCell);
    EXPECT_EQ(row.subItem(12), platform::text::trim_blanks(c.comment));
    const vbf::Color colour = c.included ? vbf::Color{0x80000008u} : vbf::Color{0x00AAAAAAu};
    EXPECT_EQ(row.foreColor, colour);
    ASSERT_EQ(row.subItemForeColors.size(), 12u);
    for (const vbf::Color& cell : row.subItemForeColors) EXPECT_EQ(cell, colour);
  }
  // Leaving the shown form out greys its row; taking it in again restores the mark and colour.
  vbf::ui::click(page->chkZahrnout);
  EXPECT_EQ(list.item(1).smallIcon, "15");
  EXPECT_EQ(list.item(1).foreColor, vbf::Color{0x00AAAAAAu});
  vbf::ui::click(page->chkZahrnout);
  EXPECT_EQ(list.item(1).smallIcon, "4");
  EXPECT_EQ(list.item(1).foreColor, vbf::Color{0x80000008u});
}

// The device's three modes open exactly their parameters, and each switch and entry is remembered
// for the next new form, on this page and the windows' page alike.
TEST_F(CurtainWallPageTest, TheDeviceModesOpenTheirParametersAndAreRemembered) {
  Open(wallFile());
  vbf::ui::chooseTab(page->SSTab1, 2);
  const auto remembered = [this](const char* key) {
    return shell::ReadText(state.store, shell::SettingKey{"LastDataBlinds", key, ""});
  };
  const auto open = [this](std::initializer_list<int> numbers, bool details, bool operation) {
    for (int i : {33, 6, 4, 21})
      EXPECT_EQ(page->txtNumber[i].enabled(), std::find(numbers.begin(), numbers.end(), i) != numbers.end()) << i;
    for (int k : {0, 1, 2}) EXPECT_EQ(page->optPoloha[k].enabled(), details) << k;
    EXPECT_EQ(page->chkZaluzie45.enabled(), details);
    EXPECT_EQ(page->cmbOvladani.enabled(), operation);
    EXPECT_EQ(page->Shape5[4].visible(), operation);
  };
  open({}, false, false);
  EXPECT_FALSE(page->chkDetStineni.enabled());
  vbf::ui::click(page->chkPouzitaClona);  // simplified: one shading factor
  open({33, 6}, false, true);
  EXPECT_EQ(remembered("chkPouzitaClona"), "1");
  vbf::ui::type(page->txtNumber[6], "0,35");
  EXPECT_EQ(remembered("txtNumber(15)"), "0,35");  // as typed, before the box is left
  vbf::ui::click(page->chkDetStineni);  // detailed: position, TauE,B, RoE,B and the blinds
  open({33, 4, 21}, true, true);
  EXPECT_EQ(remembered("chkDetStineni"), "1");
  vbf::ui::click(page->optPoloha[2]);
  EXPECT_EQ(remembered("optPoloha"), "2");
  vbf::ui::choose(page->cmbOvladani, 3);
  EXPECT_EQ(remembered("cmbOvladani"), "3");
  page->cmdNumber[21].setVisible(true);  // as a value outside its usual limits leaves it
  vbf::ui::click(page->chkPouzitaClona);  // no device: nothing open, the markers gone
  open({}, false, false);
  EXPECT_FALSE(page->chkDetStineni.enabled());
  EXPECT_FALSE(page->cmdNumber[21].visible());
  EXPECT_EQ(remembered("chkPouzitaClona"), "0");
}

TEST_F(CurtainWallPageTest, FixedShadingModesFrameTheFactorNoticeAndEnterGoesOn) {
  Open(wallFile());
  // The obstacle tabs: the one shown, whether the geometry tabs and the factors tab may be chosen.
  // Without obstacles the inner tabs are off as a whole and the factors tab keeps its state: the wall
  // opens with factors, the first case leaves it enabled.
  struct Case {
    int orientation, fixed, detailed;
    bool frame, detailedEnabled;
    int tab;
    bool geometryTabs, factorsTab;
  };
  for (const Case c : {Case{2, 0, 1, false, false, 4, false, true}, Case{2, 1, 1, false, true, 0, true, false},
                       Case{2, 1, 0, true, true, 4, false, true}, Case{8, 1, 0, false, false, 4, false, true},
                       Case{8, 0, 0, false, false, 4, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.orientation << "/" << c.fixed << "/" << c.detailed);
    vbf::ui::chooseTab(page->SSTab1, 0);
    vbf::ui::choose(page->Combo1, c.orientation);
    vbf::ui::chooseTab(page->SSTab1, 1);
    page->chkPevnePrekazky.setValue(c.fixed);
    if (page->chkStineni.enabled()) page->chkStineni.setValue(c.detailed);
    EXPECT_EQ(page->chkStineni.value(), c.detailed);
    EXPECT_EQ(page->Shape8.visible(), c.frame);
    EXPECT_EQ(page->chkStineni.enabled(), c.detailedEnabled);
    EXPECT_EQ(page->SSTab2.enabled(), c.fixed == 1);
    EXPECT_EQ(page->SSTab2.tab(), c.tab);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(page->SSTab2.tabEnabled(t), c.geometryTabs) << t;
    EXPECT_EQ(page->SSTab2.tabEnabled(4), c.factorsTab);
    if (c.fixed == 0)  // without obstacles nothing shades: the three factors are 1, locked
      for (int i : {9, 10, 11}) {
        EXPECT_EQ(page->txtNumber[i].text(), "1,00") << i;
        EXPECT_FALSE(page->txtNumber[i].enabled()) << i;
      }
  }
  vbf::ui::chooseTab(page->SSTab1, 0);
  vbf::ui::choose(page->Combo1, 2);  // back to a facade with factors: the frame returns
  page->chkPevnePrekazky.setValue(1);
  EXPECT_TRUE(page->Shape8.visible());
  page->chkStineni.setValue(1);  // from the geometry the factors tab stays off when obstacles go
  page->chkPevnePrekazky.setValue(0);
  EXPECT_EQ(page->SSTab2.tab(), 4);
  EXPECT_FALSE(page->SSTab2.tabEnabled(4));
  page->chkPevnePrekazky.setValue(1);
  EXPECT_EQ(page->SSTab2.tab(), 0);
  page->chkStineni.setValue(0);
  EXPECT_TRUE(page->SSTab2.tabEnabled(4));

  page->chkPevnePrekazky.setValue(0);  // no obstacles: Enter skips the tab to the count of sections
  vbf::ui::chooseTab(page->SSTab1, 1);
  ASSERT_TRUE(page->chkPevnePrekazky.setFocus());
  vbf::ui::keyToActiveControl(*page, 13);
  EXPECT_EQ(page->activeControl(), &page->txtNumber[12]);
  page->chkPevnePrekazky.setValue(1);
  ASSERT_TRUE(page->chkPevnePrekazky.setFocus());
  vbf::ui::keyToActiveControl(*page, 13);
  EXPECT_NE(page->activeControl(), &page->chkPevnePrekazky);
  EXPECT_NE(page->activeControl(), &page->txtNumber[12]);

  vbf::ui::chooseTab(page->SSTab1, 0);  // Enter on the orientation goes to the count as well
  ASSERT_TRUE(page->Combo1.setFocus());
  vbf::ui::keyToActiveControl(*page, 13);
  EXPECT_EQ(page->activeControl(), &page->txtNumber[12]);
}

TEST_F(CurtainWallPageTest, ChoicesAreFramedWhileTheyMayBeChanged) {
  Open(wallFile());
  EXPECT_TRUE(page->Shape5[3].visible());  // changed construction: the form decides
  EXPECT_FALSE(page->Shape5[4].visible());  // no device: no operation
  EXPECT_FALSE(page->Shape5[5].visible());  // no shutters: no shutter mode
  // The operation modes drop down wider than their box.
  const double pixel = host.screen().twipsPerPixelX;
  EXPECT_NEAR(page->cmbOvladani.dropDownWidth(), 1.6 * page->cmbOvladani.width() / pixel, 1.0);
  vbf::ui::chooseTab(page->SSTab1, 2);
  vbf::ui::click(page->chkPouzitaClona);
  EXPECT_TRUE(page->Shape5[4].visible());
  page->txtNumber[35].setText("0,5");
  EXPECT_TRUE(page->Shape5[5].visible());
  page->txtNumber[35].setText("0");
  EXPECT_FALSE(page->Shape5[5].visible());
  vbf::ui::click(page->chkPouzitaClona);
  EXPECT_FALSE(page->Shape5[4].visible());
  page->unload();
  // The frames take a list's height at the screen's resolution and stay round their lists.
  for (const auto& [dpi, height] : {std::pair{96, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    Open(wallFile());
    const std::pair<int, const vbf::Control*> frames[] = {
        {3, &page->cmbMenenaKce}, {4, &page->cmbOvladani}, {5, &page->cmbOkenice}};
    for (const auto& [i, list] : frames) {
      const vbf::Shape& frame = page->Shape5[i];
      EXPECT_EQ(frame.height(), height) << i << " dpi " << dpi;
      EXPECT_LE(frame.top(), list->top()) << i << " dpi " << dpi;
      EXPECT_GE(frame.top() + frame.height(), list->top() + list->height()) << i << " dpi " << dpi;
    }
    page->unload();
  }
}

TEST_F(CurtainWallPageTest, NumberFieldsFormatClampAndMark) {
  Open(wallFile());
  vbf::ui::chooseTab(page->SSTab1, 2);
  vbf::ui::click(page->chkPouzitaClona);
  // A value outside its usual limits beeps and keeps its marker where a message explains it; with the
  // check switched off neither, while the pattern and the clamping hold all the same.
  struct Case {
    int index;
    std::string typed, shown;
    bool outside, marked;
  };
  const Case cases[] = {
      {0, "6", "6,00", true, true},      {6, "1,5", "1", true, false},       {6, "-0,2", "0", true, false},
      {23, "60", "60,00", true, true},   {23, "-1", "0", true, false},       {12, "0,05", "0,05", true, true},
      {12, "0,5", "0,5", false, false},  {35, "-2", "0", true, false},       {19, "51", "51", true, true},
      {30, "1,2", "1", true, false},
  };
  for (const bool check : {false, true}) {
    state.options.CheckLimits = check;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << check << " " << c.index << " " << c.typed);
      const int beeps = host.beeps();
      Leave(c.index, c.typed);
      EXPECT_EQ(page->txtNumber[c.index].text(), c.shown);
      EXPECT_EQ(page->cmdNumber[c.index].visible(), check && c.marked);
      EXPECT_EQ(host.beeps() - beeps, check && c.outside ? 1 : 0);
    }
  }
  EXPECT_EQ(page->Shape5[0].fillColor, vbf::Color{0x8000000Fu});  // the overhang of depth 0 is not drawn
  Leave(23, "1,2");
  EXPECT_EQ(page->Shape5[0].fillColor, vbf::Color{64});
  Leave(31, "5");  // the surrounding buildings are drawn once both their distance and height are given
  EXPECT_EQ(page->Shape4[12].fillColor, vbf::Color{0x8000000Fu});
  Leave(32, "3");
  EXPECT_EQ(page->Shape4[12].fillColor, vbf::Color{64});
  for (int i : {13, 15, 17}) EXPECT_EQ(page->Shape4[i].fillColor, kObstacleTeal) << i;
  host.expectMsgBox(Contains("počtu oken nebo výseků LOP"), Contains("1000"));
  Leave(12, "0,05");
  vbf::ui::chooseTab(page->SSTab1, 0);
  page->cmdNumber[12].Click();
  EXPECT_FALSE(page->cmdNumber[12].visible());
  Leave(12, "3");  // the totals follow the count
  EXPECT_EQ(page->txtNum[9].text(), "15,00");
}

TEST_F(CurtainWallPageTest, OrientationSetsTheSlopeTheSkyViewAndTheFinWarnings) {
  Open(wallFile());  // south, vertical
  EXPECT_EQ(page->txtNumber[30].text(), "0,5");
  // Each pick from the one before: a horizontal wall lies flat, any facade after it stands upright
  // again, and a side wall shades a west or east facade only from the side that faces the sun's path.
  struct Case {
    int orientation;
    std::string slope, sky;
    bool leftFin, rightFin;
  };
  for (const Case& c : {Case{8, "0,0", "1,0", false, false}, Case{4, "90,0", "0,5", false, true},
                        Case{5, "90,0", "0,5", false, true}, Case{0, "90,0", "0,5", true, false},
                        Case{7, "90,0", "0,5", true, false}, Case{2, "90,0", "0,5", false, false},
                        Case{8, "0,0", "1,0", false, false}}) {
    SCOPED_TRACE(c.orientation);
    vbf::ui::choose(page->Combo1, c.orientation);
    EXPECT_EQ(page->txtNum[4].text(), c.slope);
    EXPECT_EQ(page->txtNumber[30].text(), c.sky);
    EXPECT_EQ(page->cmdFin[0].visible(), c.leftFin);
    EXPECT_EQ(page->cmdFin[1].visible(), c.rightFin);
  }
  ASSERT_TRUE(page->unload());
  const auto stored = Records(wallFile())[0];
  EXPECT_EQ(stored.i16("Orientation"), 8);
  EXPECT_FLOAT_EQ(stored.f32("Slope"), 0);
  EXPECT_FLOAT_EQ(stored.f32("SkyViewFactor"), 1);
}

TEST_F(CurtainWallPageTest, TheCommentLosesReservedCharactersWithANotice) {
  Open(wallFile());
  ASSERT_TRUE(page->txtKomentar.setFocus());
  page->txtKomentar.setText("  sever & jih  ");
  host.expectMsgBox(vbf::Text{"Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky."}, vbf::Title{"Informace"},
                    vbf::Icon{vbf::MsgIcon::Information});
  page->txtKomentar.LostFocus();
  EXPECT_EQ(page->txtKomentar.text(), "sever  jih");
  host.verifyDone();
}

TEST_F(CurtainWallPageTest, F2InTheReductionFactorOpensItsCalculator) {
  auto c = Context(wallFile());
  c.factorB = [this](const std::string& interior) {
    return calculators::AskConstructionReductionFactor(rt, ',', -15, interior, state);
  };
  page = std::make_unique<frmFilebox29>(rt, pageServices, std::move(c));
  page->show();
  host.idle();
  // The calculator starts from the zone's temperature in both rows; OK hands its b over with two
  // decimals, Storno leaves what was typed, which is judged when the field is left.
  ASSERT_TRUE(page->txtNumber[0].setFocus());
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    page->txtNumber[0].setText("6");
    host.onModal("frmCalcB", [&](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmCalcB&>(f);
      EXPECT_EQ(d.txtNumber[0].text(), "20,0");
      EXPECT_EQ(d.txtNumber[1].text(), "20,0");
      d.txtNumber[0].setText("10");
      d.txtNumber[2].setText("-15");
      d.cmdVypocitat.Click();
      (ok ? d.cmdOK : d.cmdZrusit).Click();
    });
    vbf::ui::key(*page, vbf::key::F2);
    EXPECT_EQ(page->txtNumber[0].text(), ok ? "0,71" : "6");
    EXPECT_FALSE(page->cmdNumber[0].visible());
  }
  EXPECT_EQ(host.modalForms().size(), 2u);
  page->txtNumber[0].LostFocus();
  EXPECT_EQ(page->txtNumber[0].text(), "6,00");
  EXPECT_TRUE(page->cmdNumber[0].visible());
}

TEST_F(CurtainWallPageTest, ANewFormStartsWithTheRememberedDevice) {
  (void)shell::WriteText(state.store, shell::SettingKey{"LastDataBlinds", "UseLastData", ""}, "1");
  Open(wallFile());  // showing a form remembers its device; the user's last entry follows
  EXPECT_EQ(shell::ReadText(state.store, shell::SettingKey{"LastDataBlinds", "txtNumber(15)", ""}), "1,00");
  (void)shell::WriteText(state.store, shell::SettingKey{"LastDataBlinds", "chkPouzitaClona", ""}, "1");
  (void)shell::WriteText(state.store, shell::SettingKey{"LastDataBlinds", "txtNumber(15)", ""}, "0,35");
  page->AddFormFromToolbar("Empty");
  EXPECT_EQ(page->CurrentForm(), 2);
  EXPECT_EQ(page->txtNumber[6].text(), "0,35");
  host.expectMsgBox(MsgResult::Yes);  // "Vynulovat všechny položky"
  page->ClearFormAsk();
  EXPECT_EQ(page->txtNumber[6].text(), "1,00");
}

// The catalogues' exchange: a fixed-shading set into the obstacle fields by the catalogue's order and
// back, a movable device into the device fields (its reactions enable them) and back.
TEST_F(CurtainWallPageTest, ShadingSetsAndDevicesGoThroughTheCatalogues) {
  FixedShadingInputs set;
  set.obstacles = 1;
  set.numbers = {0.8f, 0.9f, 0.7f, 1, 2, 3, 4, 5, 6, 7, 8};
  set.sectors = {1, 0, 0, 0, 0, 0, 0, 1};
  windows::MovableShadingInputs device;
  device.device = 1, device.detailsKnown = 1, device.position = 2, device.solarTransmittance = 0.1f;
  device.solarReflectance = 0.6f, device.lightTransmittance = 0.4f, device.control = 3;
  std::optional<FixedShadingInputs> savedSet;
  std::optional<windows::MovableShadingInputs> savedDevice;
  windows::ShadingCatalogueHooks hooks{[&](const windows::MovableShadingInputs& in) { savedDevice = in; },
                                       [&] { return std::optional(device); },
                                       {[&](const FixedShadingInputs& in) { savedSet = in; },
                                        [&](bool) { return std::optional(set); }}};
  Open(wallFile(), 0, CurtainWallShadingExchange(hooks));
  page->cmdVlozitStandStineni.Click();
  const std::pair<int, const char*> fields[] = {{9, "0,8"},  {10, "0,9"}, {11, "0,7"}, {23, "1"}, {22, "2"},
                                                {26, "3"},   {25, "4"},   {28, "5"},   {29, "6"}, {31, "7"},
                                                {32, "8"}};
  for (const auto& [i, text] : fields) EXPECT_EQ(page->txtNumber[i].text(), text) << i;
  EXPECT_TRUE(page->txtNumber[9].enabled());  // factors: the page's own reaction enabled them
  page->cmdDefinovatStandStineni.Click();
  ASSERT_TRUE(savedSet);
  EXPECT_EQ(*savedSet, set);
  page->cmdPouzitCloneni.Click();
  EXPECT_EQ(page->optPoloha[2].value(), true);
  EXPECT_TRUE(page->txtNumber[21].enabled());
  EXPECT_FALSE(page->txtNumber[6].enabled());
  EXPECT_EQ(page->cmbOvladani.listIndex(), 3);
  page->cmdUlozitCloneni.Click();
  ASSERT_TRUE(savedDevice);
  EXPECT_EQ(*savedDevice, device);
  page.reset();
}

TEST_F(CurtainWallPageTest, ClosingExcludesIncompleteFormsOnRequest) {
  auto noType = Records(wallFile())[0];
  noType.set_text("TypeName", "");
  auto noCount = Records(wallFile())[0];
  noCount.set_f32("SectionCount", 0);
  auto noOrientation = Records(wallFile())[0];
  noOrientation.set_i16("Orientation", 9);
  auto empty = rec::new_curtain_wall_record(false);
  state.options.CheckFormsOnClose = true;

  Write({noType, empty, noCount});
  Open(wallFile());
  host.expectMsgBox(Contains("není vybrán typ LOP"), MsgResult::No);   // form 1 left out
  host.expectMsgBox(Contains("Formulář č. 2"), MsgResult::Yes);         // empty form 2 left out
  host.expectMsgBox(Contains("nulová plocha"), MsgResult::Yes);         // form 3 left out
  EXPECT_TRUE(page->unload());
  for (const auto& r : Records(wallFile())) EXPECT_EQ(r.i16("Included"), 0);

  Write({Records(wallFile())[0], noOrientation});  // the shown form would store its orientation as 0
  Open(wallFile());
  host.expectMsgBox(Contains("není pro příslušný LOP zadána orientace"));
  EXPECT_FALSE(page->unload());
}

// Without FormControl the empty and the zero-area forms leave silently, a form without a type still
// asks; the U,N,20 question belongs to the Czech evaluation only, and a Yes to it goes on to the same
// form's other checks; a form already left out is never touched.
TEST_F(CurtainWallPageTest, ClosingChecksFollowFormControlAndTheCalculationType) {
  const auto complete = Records(wallFile())[0];
  auto noType = complete;
  noType.set_text("TypeName", "");
  auto noCount = complete;
  noCount.set_f32("SectionCount", 0);
  auto noUN20 = complete;
  noUN20.set_f32("RequiredUN20Transparent", 0), noUN20.set_f32("RequiredUN20Opaque", 0);
  auto noUN20NoCount = noUN20;
  noUN20NoCount.set_f32("SectionCount", 0);
  auto leftOut = noType;
  leftOut.set_i16("Included", 0);
  const auto empty = rec::new_curtain_wall_record(false);

  Write({empty, noCount, noType, leftOut});
  Open(wallFile());
  host.expectMsgBox(Contains("Na formuláři č. 3 není vybrán typ LOP"), MsgResult::No);
  EXPECT_TRUE(page->unload());
  auto stored = Records(wallFile());
  for (int n : {0, 1, 2}) EXPECT_EQ(stored[n].i16("Included"), 0) << n + 1;
  EXPECT_EQ(Bytes(stored[3]), Bytes(leftOut));

  state.options.CheckFormsOnClose = true;
  for (int type : {1, 2}) {
    Write({noUN20});
    Open(wallFile(), type);
    EXPECT_TRUE(page->unload()) << type;
    EXPECT_EQ(Records(wallFile())[0].i16("Included"), 1) << type;
  }
  Write({noUN20, noUN20NoCount});
  Open(wallFile());
  host.expectMsgBox(Contains("Na formuláři č. 1 není zadán požadovaný součinitel"), MsgResult::No);
  EXPECT_FALSE(page->unload());
  host.expectMsgBox(Contains("Na formuláři č. 1 není zadán požadovaný součinitel"), MsgResult::Yes);
  host.expectMsgBox(Contains("Na formuláři č. 2 není zadán požadovaný součinitel"), MsgResult::Yes);
  host.expectMsgBox(Contains("Na formuláři č. 2 je zadána nulová plocha"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  stored = Records(wallFile());
  EXPECT_EQ(stored[0].i16("Included"), 1);
  EXPECT_EQ(stored[1].i16("Included"), 0);
}

// A type page that could not be shown changes nothing: the form keeps its stored copy of the type and
// is not stored with the type's present values.
TEST_F(CurtainWallPageTest, ATypePageNotShownLeavesTheStoredCopyOfTheType) {
  auto r = Records(wallFile())[0];
  r.set_f32("SectionU", 0.95f);  // an older copy of the type (0,877 now)
  Write({r});
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    auto c = Context(wallFile());
    int pointer = 0;
    c.openTypePage = [this, shown, &pointer](const std::string&) {
      pointer = page->mousePointer();  // the page waits under the hourglass
      return shown;
    };
    page = std::make_unique<frmFilebox29>(rt, pageServices, std::move(c));
    page->show();
    EXPECT_EQ(page->txtNum[3].text(), "0,950");
    ASSERT_TRUE(page->txtKomentar.setFocus());
    vbf::ui::toolMenu(page->Toolbar1, "ADD", "L0x");
    EXPECT_EQ(page->txtNum[3].text(), shown ? "0,877" : "0,950");
    EXPECT_EQ(pointer, vbf::kHourglassPointer);
    EXPECT_EQ(page->mousePointer(), 0);
    // Back from the type page the form is shown again as a click in the list shows it.
    EXPECT_EQ(page->activeControl(), shown ? static_cast<const vbf::Control*>(&page->txtString) : &page->txtKomentar);
    ASSERT_TRUE(page->unload());
    EXPECT_FLOAT_EQ(Records(wallFile())[0].f32("SectionU"), shown ? 0.877f : 0.95f);
  }
}

// A form the store refuses (a reduction factor of 20) ends the type page's opening and the closing
// (asked whether to end anyway): the refusal is said once, the file and the typed form stay.
TEST_F(CurtainWallPageTest, ARefusedStoreEndsTheTypePageAndTheClosing) {
  auto c = Context(wallFile());
  int opened = 0;
  c.openTypePage = [&opened](const std::string&) { return ++opened > 0; };
  page = std::make_unique<frmFilebox29>(rt, pageServices, std::move(c));
  page->show();
  const auto before = Records(wallFile());
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"the type page", [&] { vbf::ui::toolMenu(page->Toolbar1, "ADD", "L0x"); }},
      {"close the page", [&] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const auto& [command, run] : commands) {
    SCOPED_TRACE(command);
    page->txtNumber[0].setText("20");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    run();
    host.verifyDone();
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->txtNumber[0].text(), "20");
    EXPECT_EQ(Records(wallFile()), before);
  }
  EXPECT_EQ(opened, 0);
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  host.verifyDone();  // the refused store is not tried again as the page goes
  EXPECT_EQ(Records(wallFile()), before);
}

// The closing ended without the form shown, then a form left out (shown again from the file) and a
// later No that keeps the page open: what was typed on the shown form is still there.
TEST_F(CurtainWallPageTest, AClosingEndedWithoutTheFormKeepsWhatWasTypedWhenThePageStaysOpen) {
  auto noType = Records(wallFile())[0];
  noType.set_text("TypeName", "");
  auto noCount = Records(wallFile())[0];
  noCount.set_f32("SectionCount", 0);
  state.options.CheckFormsOnClose = true;
  Write({Records(wallFile())[0], noType, noCount});
  Open(wallFile());
  const auto before = Records(wallFile());
  page->txtNumber[0].setText("20");  // a reduction factor the store refuses
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), MsgResult::Yes);
  host.expectMsgBox(Contains("není vybrán typ LOP"), MsgResult::No);  // form 2 left out
  host.expectMsgBox(Contains("nulová plocha"), MsgResult::No);        // form 3 keeps the page open
  EXPECT_FALSE(page->unload());
  host.verifyDone();
  EXPECT_TRUE(page->loaded());
  EXPECT_EQ(page->CurrentForm(), 1);
  EXPECT_EQ(page->txtNumber[0].text(), "20");
  const auto after = Records(wallFile());
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1].i16("Included"), 0);
  page->txtNumber[0].setText("1");
  host.expectMsgBox(Contains("nulová plocha"), MsgResult::Yes);
  EXPECT_TRUE(page->unload());
}

TEST_F(CurtainWallPageTest, OpenedThroughTheTableOfPagesForTheZone) {
  PageOpeners openers;
  RegisterCurtainWallPage(rt, pageServices, openers);
  StubZonePage zonePage;
  host.onModal("frmFilebox29", [](vbf::Form& f) {
    auto& p = dynamic_cast<frmFilebox29&>(f);
    EXPECT_EQ(p.caption(), "OBÁLKA ZÓNY č. 1 : Lehké obvodové pláště");
    vbf::ui::choose(p.Combo1, 4);
    (void)p.unload();
  });
  const DataPageOpening opening =
      OpenZoneSolarPage(host, pageServices, openers, kCurtainWallPageRow, base(), 1, zonePage);
  EXPECT_TRUE(opening.changed);
  EXPECT_EQ(Records(wallFile())[0].i16("Orientation"), 4);
}

// A value picked in the field help goes into a list only when it is one of the list's entries, with the
// effects of choosing that entry; any other value leaves the list as it was, without a message.
TEST_F(CurtainWallPageTest, AHelpValueChoosesOnlyAnEntryOfTheList) {
  pageServices.helpDatabase = std::filesystem::path(KALORIN_HELP_DATABASE);
  Open(wallFile());
  std::string picked;
  host.onModal("frmHELP", [&picked](vbf::Form& f) {
    auto& help = dynamic_cast<dialogs::frmHELP&>(f);
    help.HelpPickedValue = picked;
    help.hide();
  });
  ASSERT_TRUE(page->txtString.setFocus());
  picked = "Neznámý typ";
  page->ShowFieldHelp();
  EXPECT_EQ(page->txtString.listIndex(), 0);
  picked = "Světlík";
  page->ShowFieldHelp();
  EXPECT_EQ(page->txtString.listIndex(), 1);
  EXPECT_EQ(page->txtNum[2].text(), "10,00");  // the type taken over as by the user's choice
  (void)page->unload();
}

// Tab goes down each tab as it stands, the head first, and Enter follows it: made in groups of a kind,
// the controls used to lead from the factor b up to the count above the tabs, and from the device's
// light transmittance past its other values to the shutters.
TEST_F(CurtainWallPageTest, TabAndEnterGoDownEachTabAsItStands) {
  Open(wallFile());
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  page->chkPouzitaClona.setValue(1);
  page->chkDetStineni.setValue(1);
  const auto walk = [this](int tab, int obstacle_tab) {
    page->SSTab1.setTab(tab);
    page->SSTab2.setTab(obstacle_tab);
    EXPECT_TRUE(page->txtString.setFocus());
    return testsupport::TabWalk(*page, 40, "lstSeznam");
  };
  const std::vector<std::string> head{"chkZahrnout", "txtKomentar", "txtNumber(12)", "SSTab1"};
  const std::vector<std::string> switches{"chkPevnePrekazky", "chkStineni", "cmdVlozitStandStineni",
                                          "cmdDefinovatStandStineni", "txtNumber(30)", "SSTab2"};
  struct Case {
    int tab, obstacle_tab;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {0, 0, {"Combo1", "txtNumber(0)", "cmbMenenaKce", "cmbTyp_KOD"}},
      {1, 0, {"txtNumber(22)", "txtNumber(23)"}},
      {1, 2, {"txtNumber(28)", "txtNumber(29)"}},
      {1, 3, {"chkSeg(0)", "chkSeg(1)", "chkSeg(2)", "chkSeg(3)", "chkSeg(4)", "chkSeg(5)", "chkSeg(6)", "chkSeg(7)",
              "txtNumber(32)", "txtNumber(31)"}},
      {2, 0, {"chkPouzitaClona", "chkDetStineni", "txtNumber(33)", "optPoloha(0)", "optPoloha(1)", "optPoloha(2)",
              "txtNumber(4)", "txtNumber(21)", "chkZaluzie45", "cmbOvladani", "cmdPouzitCloneni", "cmdUlozitCloneni",
              "txtNumber(35)", "txtNumber(19)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected = head;
    if (c.tab == 1) expected.insert(expected.end(), switches.begin(), switches.end());
    expected.insert(expected.end(), c.fields.begin(), c.fields.end());
    EXPECT_EQ(walk(c.tab, c.obstacle_tab), expected) << c.tab << "/" << c.obstacle_tab;
  }
  page->SSTab1.setTab(0);
  ASSERT_TRUE(page->txtNumber[0].setFocus());
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &page->cmbMenenaKce);
  page->SSTab1.setTab(2);
  ASSERT_TRUE(page->txtNumber[33].setFocus());
  vbf::ui::sendKeys(*page, "0,6");
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &page->txtNumber[4]);
  page->unload();
}

}  // namespace
}  // namespace pages::curtainwalls
