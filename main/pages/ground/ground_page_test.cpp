// The ground-contact page headless: blank and show-then-store parity, the composition choice with its
// requirement values, the number fields, the overview row as a table of cases, the closing's checks,
// the required-U and reduction-factor dialogs closed by their frames, and the air-volume calculator.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "common/number_text.h"
#include "common/records/record_file.h"
#include "main/ui/requirement_values.h"
#include "main/calculators/frm_urq_urc.h"
#include "main/calculators/reductionfactor/frm_calc_b2.h"
#include "main/calculators/thermalresistance/frm_odpor.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/pages/ground/ground_catalogues.h"
#include "main/pages/ground/ground_compositions.h"
#include "common/string_table.h"
#include "main/calculators/resistance/frm_uto_r.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/frm_def_fav.h"
#include "main/pages/ground/ground_overview.h"
#include "main/pages/ground/ground_page_fixture.h"
#include "main/pages/servicedialogs/frm_objem.h"
#include "main/shell/path_to_tbc.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"
#include "testsupport/list_choice.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::FloorRecord;

class GroundPageTest : public testsupport::HeadlessTest, public ground::GroundTaskFixture {
 protected:
  GroundPageTest() { state.options.CheckFormsOnClose = true; }
  frmFilebox5& Open(const std::optional<std::string>& windSpeed = std::nullopt) {
    builder.write();
    GroundPageContext context = Context(host);
    if (windSpeed) context.windSpeed = *windSpeed;  // the task page's text
    page = std::make_unique<frmFilebox5>(rt, pageServices, context);
    page->show();
    host.idle();
    return *page;
  }
  std::vector<FloorRecord> Floors() const { return *rec::read_records<rec::FloorRecordLayout>(groundFile()); }
  std::unique_ptr<frmFilebox5> page;
};

TEST_F(GroundPageTest, TheBlankFormIsTheNewRecordAndAnEmptyFormIsDroppedOnRequest) {
  auto& p = Open();
  EXPECT_EQ(p.caption(), "OBÁLKA ZÓNY č. 1 : Konstrukce ve styku se zeminou");
  EXPECT_EQ(p.txtNumber[0].text(), "2,00");
  EXPECT_EQ(p.txtNumber[29].text(), "0,30");
  EXPECT_FALSE(p.txtNumber[40].enabled());  // the wall area is computed
  EXPECT_TRUE(p.pnlNic.visible());
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  auto blank = rec::new_floor_record(0);
  blank.set_i16("Included", 0);  // dropped by the answer
  EXPECT_EQ(Floors().at(0), blank);
}

// The form menu's clearing: the wind speed comes from the task page when it is above 0, the
// requirement types and their six values are emptied, and the help indexes stay with their fields.
TEST_F(GroundPageTest, ClearingTakesTheTaskWindSpeedAndEmptiesTheRequirements) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  struct Case {
    const char* taskWind;
    float stored;
  };
  for (const Case& c : {Case{"4,5", 4.5f}, Case{"0", 0}, Case{"", 0}}) {
    auto& p = Open(std::string(c.taskWind));
    p.cmbTypSteny.setListIndex(FindRequirementCodeIndex(p.cmbTypSteny_KOD, "WallGrou11"));
    ASSERT_NE(p.cmbTyp.listIndex(), -1) << c.taskWind;
    host.expectMsgBox(vbf::Contains("vynulovat"), vbf::MsgResult::Yes);
    vbf::ui::menu(p.skeleton().mnuClearForm);
    EXPECT_EQ(common::TextToNumber(p.txtNumber[18].text(), ','), c.stored) << c.taskWind;
    for (vbf::ComboBox* types : {&p.cmbTyp, &p.cmbTypSteny}) EXPECT_EQ(types->listIndex(), -1) << c.taskWind;
    for (int i : {37, 42, 43, 49, 46, 48}) EXPECT_EQ(p.txtNumber[i].text(), "") << c.taskWind << " " << i;
    EXPECT_EQ(p.txtNumber[0].text(), "2,00");
    EXPECT_EQ(p.txtNumber[2].text(), "1,00");
    EXPECT_TRUE(p.pnlNic.visible());
    EXPECT_TRUE(p.Frame9[0].visible());
    EXPECT_FALSE(p.txtNumber[40].enabled());
    EXPECT_TRUE(p.cmbMenenaKce.enabled() && p.cmbMenenaStena.enabled());
    host.expectMsgBox(vbf::Contains("je prázdný."), vbf::MsgResult::Yes);
    ASSERT_TRUE(p.unload());
    EXPECT_EQ(Floors().at(0).f32("WindSpeed"), c.stored) << c.taskWind;
  }
  auto& p = Open();
  const std::pair<vbf::Control*, const char*> tags[] = {
      {&p.txtNumber[7], "58"},   {&p.txtNumber[50], "58"},   {&p.txtNumber[9], "60"},   {&p.txtNumber[52], "60"},
      {&p.txtNumber[16], "67"},  {&p.txtNumber[17], "69"},   {&p.optVetr[3], "68"},     {&p.txtNumber[37], "245"},
      {&p.txtNumber[49], "245"}, {&p.txtNumber[42], "563"},  {&p.txtNumber[46], "563"}, {&p.txtNumber[48], "564"},
      {&p.txtNumber[45], "105"}, {&p.cmbTypSteny, "547"},    {&p.chkAutoCalc[1], "405"}, {&p.txtStringSutSt, "617"}};
  for (const auto& [control, tag] : tags) EXPECT_EQ(control->tag(), tag) << control->name() << control->index();
  ASSERT_TRUE(p.unload());
}

// The fixed lists are addressed by position everywhere on the page: their content, their first
// choice after loading, and the captions that reuse their texts.
TEST_F(GroundPageTest, FixedListsHoldTheirEntriesInOrderAfterLoading) {
  auto& p = Open();
  for (vbf::ComboBox* codes : {&p.cmbTyp_KOD, &p.cmbTypSteny_KOD}) {
    ASSERT_EQ(codes->listCount(), 25) << codes->name();
    EXPECT_EQ(codes->list(0), "WallExtH11");
    EXPECT_EQ(codes->list(23), "CoolCham11");
    EXPECT_EQ(codes->list(24), "IndivInput");
    for (int k = 0; k < 25; ++k) EXPECT_FALSE(codes->list(k).ends_with("22")) << codes->list(k);
    EXPECT_EQ(codes->listIndex(), -1);
  }
  for (vbf::ComboBox* types : {&p.cmbTyp, &p.cmbTypSteny}) {
    ASSERT_EQ(types->listCount(), 25) << types->name();
    EXPECT_EQ(types->list(0), "stěna vnější těžká podle ČSN 730540-2 (2011)");
    EXPECT_EQ(types->list(24), "obecný typ konstrukce (vlastní zadání)");
    EXPECT_EQ(types->listIndex(), -1);
  }
  const std::vector<std::string> changes{"neměněná konstrukce / není relevantní", "měněná konstrukce",
                                         "měněná konstrukce + dotace NZÚ", "konstrukce v novostavbě + dotace NZÚ"};
  for (vbf::ComboBox* list : {&p.cmbMenenaKce, &p.cmbMenenaStena}) {
    std::vector<std::string> entries;
    for (int k = 0; k < list->listCount(); ++k) entries.push_back(list->list(k));
    EXPECT_EQ(entries, changes) << list->name();
  }
  for (vbf::ComboBox* list : {&p.cmbTypVypoctu, &p.cmbTypPodlahy, &p.cmbMenenaKce, &p.cmbMenenaStena, &p.cmbOkraj,
                              &p.cmbTypVyp})
    EXPECT_EQ(list->listIndex(), 0) << list->name();
  EXPECT_EQ(p.Label1[89].caption(), p.cmbOkraj.list(1));
  EXPECT_EQ(p.Label1[88].caption(), p.cmbOkraj.list(2));
  EXPECT_EQ(p.cmbOkraj.list(2), "svislá");
  EXPECT_FALSE(p.cmbFav.exists(8));
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.columnCount(), 10);
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(list.smallIcons, nullptr);
  for (const char* mark : {"4", "12", "13"}) EXPECT_NE(list.smallIcons->find(mark), nullptr) << mark;
  EXPECT_EQ(list.column(4).text, "U [W/(m2K)] - hodnota bez vlivu zeminy");
  EXPECT_EQ(list.column(5).text, "U,N,20 [W/(m2K)]");
  EXPECT_EQ(list.column(8).text, "b [-]");
  EXPECT_EQ(list.column(10).text, "Komentář");
  // The composition lists open 20 rows deep; the two case panels take the face colour.
  for (vbf::ComboBox* composition : {&p.txtString, &p.txtStringSutSt}) EXPECT_EQ(composition->dropDownRows(), 20);
  for (int k : {0, 1}) EXPECT_EQ(p.Frame6[k].backColor(), vbf::Color{0x8000000F});
  host.expectMsgBox(vbf::Contains("je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

// These lists are stored by their positions: typed text must not leave one of them unchosen (-1 stored).
TEST_F(GroundPageTest, StoredListsAreOnlyChosenFromTheirLists) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  // In this order each choice leaves the next list reachable: a slab's edge insulation, then a basement.
  const std::pair<vbf::ComboBox*, int> choices[] = {{&p.cmbTypVypoctu, 0}, {&p.cmbOkraj, 1},      {&p.cmbMenenaKce, 1},
                                                    {&p.cmbTypPodlahy, 2}, {&p.cmbTypVyp, 2}, {&p.cmbMenenaStena, 2}};
  for (const auto& [list, index] : choices) testsupport::ExpectChoiceSurvivesTyping(*list, index);
}

TEST_F(GroundPageTest, ShowingAndStoringKeepsTheInputsAndFillsTheCodesValues) {
  auto slab = ground::SlabOnGround();
  slab.set_f32("FloorArea", 12.3456789f);
  slab.set_f32("ForcedAirFlow", 0.00125f);
  std::span<char> reserved = slab.mutable_bytes().subspan(2238, 4);
  std::fill(reserved.begin(), reserved.end(), 'x');
  builder.add_to_zone<rec::FloorRecordLayout>(1, slab);
  auto& p = Open();
  EXPECT_EQ(p.txtString.text(), "Podlaha na terénu");
  EXPECT_EQ(p.txtNumber[3].text(), "12,3457");
  EXPECT_EQ(p.txtNumber[20].text(), "0,00125");
  EXPECT_EQ(p.txtNumber[37].text(), "0,45");  // stored 0: the code's value
  EXPECT_FALSE(p.txtNumber[37].enabled());
  EXPECT_TRUE(p.txtNumber[50].visible());  // both edge insulations
  EXPECT_EQ(p.cmbTyp_KOD.text(), "FloorGro11");
  ASSERT_TRUE(p.unload());
  auto expected = slab;
  expected.set_f32("UN20", 0.45f);
  expected.set_f32("URq", p.txtNumber[42].text().empty() ? 0 : common::TextToNumber(p.txtNumber[42].text(), ','));
  expected.set_f32("URec", common::TextToNumber(p.txtNumber[43].text(), ','));
  EXPECT_EQ(Floors().at(0), expected);
}

// What showing normalises: the comment loses its leading blanks, a code the list lacks is no choice (and
// is stored blank), a stored requirement value wins over the emptied one, the stored ventilation option
// is the only one ticked and stays when none is, and the change state's text is the tip.
TEST_F(GroundPageTest, ShowingNormalisesTheRecordAndTheNextStoreWritesWhatIsShown) {
  auto slab = ground::SlabOnGround();
  slab.set_text("Comment", "   pod schody");
  slab.set_text("TypeCode", "NoSuchCode");
  slab.set_f32("UN20", 0.3f);
  slab.set_i16("CrawlVentilation", 2);
  slab.set_i16("ChangedConstruction", 2);
  builder.add_to_zone<rec::FloorRecordLayout>(1, slab);
  auto& p = Open();
  EXPECT_EQ(p.txtKomentar.text(), "pod schody");
  EXPECT_EQ(p.cmbTyp_KOD.listIndex(), -1);
  EXPECT_EQ(p.cmbTyp.listIndex(), -1);
  EXPECT_EQ(p.txtNumber[37].text(), "0,30");
  for (int k = 0; k < 4; ++k) EXPECT_EQ(p.optVetr[k].value(), k == 2) << k;
  EXPECT_EQ(p.cmbMenenaKce.listIndex(), 2);
  EXPECT_EQ(p.cmbMenenaKce.toolTipText(), p.cmbMenenaKce.list(2));
  EXPECT_EQ(p.Label1[76].toolTipText(), p.cmbMenenaKce.list(2));
  p.optVetr[2].setValue(false);
  p.GatherFormControls();
  EXPECT_EQ(p.bufferAs<FloorRecord>().i16("CrawlVentilation"), 2);
  ASSERT_TRUE(p.unload());
  const FloorRecord stored = Floors().at(0);
  EXPECT_EQ(platform::text::trim_blanks(stored.text("Comment")), "pod schody");
  EXPECT_TRUE(stored.text("Comment").starts_with("pod schody"));
  EXPECT_TRUE(platform::text::trim_blanks(stored.text("TypeCode")).empty());
  EXPECT_FLOAT_EQ(stored.f32("UN20"), 0.3f);
  EXPECT_EQ(stored.i16("CrawlVentilation"), 2);
  EXPECT_EQ(stored.i16("ChangedConstruction"), 2);
}

TEST_F(GroundPageTest, ACompositionChoiceCopiesItsValuesAndStatus) {
  auto& p = Open();
  p.txtString.setListIndex(0);
  EXPECT_EQ(p.txtNumber[6].text(), "2,75");
  EXPECT_EQ(p.txtNumber[26].text(), "2,75");
  EXPECT_EQ(p.txtNumber[35].text(), "0,338");
  EXPECT_EQ(p.cmbTyp_KOD.text(), "FloorGro11");
  EXPECT_EQ(p.txtNumber[37].text(), "0,45");
  // The wall type given by U: R = 1/0.3 − 0.13 (WallGrou11); its status 1 locks "měněná konstrukce".
  p.cmbTypPodlahy.setListIndex(2);
  p.txtStringSutSt.setListIndex(1);
  EXPECT_EQ(p.txtNumber[23].text(), "3,203");
  EXPECT_EQ(p.cmbMenenaStena.listIndex(), 1);
  EXPECT_FALSE(p.cmbMenenaStena.enabled());
  EXPECT_EQ(p.cmbTypSteny_KOD.text(), "WallGrou11");
  // "Clear" on the wall's toolbar clears only the wall.
  p.ClearComposition(true);
  EXPECT_EQ(p.txtStringSutSt.listIndex(), -1);
  EXPECT_EQ(p.txtNumber[23].text(), "0,00");
  EXPECT_TRUE(p.cmbMenenaStena.enabled());
  EXPECT_EQ(p.txtString.listIndex(), 0);
  p.txtString.setListIndex(-1);
  host.expectMsgBox(vbf::Contains("Formulář č. 1 je prázdný."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

TEST(GroundCompositions, OfferOnlyTypesWithAResistanceUnderTheirListedNames) {
  testsupport::TempDir dir;
  const auto base = dir.path() / "Dum.";
  auto layered = ground::LayeredFloor();
  layered.set_text("Nazev", " A ");
  layered.set_text("Verze", "v2020");
  layered.set_f32("DeltaU", 0.02f);
  layered.set_i16("ZmenaNZU", 2);
  // Neither a layer left out of U nor an unused one counts.
  layered.set_i16("Pouzit", 1, 2), layered.set_i16("Nezapocitat", 1, 2);
  layered.set_f32("D", 0.5f, 2), layered.set_f32("La", 0.04f, 2);
  layered.set_f32("D", 0.5f, 3), layered.set_f32("La", 0.04f, 3);
  auto noResistance = ground::LayeredFloor();
  for (std::size_t i = 0; i < 2; ++i) noResistance.set_f32("La", 0, i);
  auto older = ground::BasementWall();
  older.set_text("Nazev", "");
  older.set_text("Verze", "v2017");
  auto again = ground::BasementWall();
  again.set_text("Nazev", "A");
  again.set_f32("Uprimo", 0.25f);
  const auto file = base.string() + "DT6";
  const std::vector<rec::CompositionRecord> records{layered, noResistance, older, again};
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(file, records).has_value());
  std::ofstream(file, std::ios::binary | std::ios::app) << std::string(100, '\0');  // a cut-off tail

  const auto list = ground::LoadGroundCompositions(base);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "A");
  EXPECT_FLOAT_EQ(list[0].u, 0.358f);
  EXPECT_FLOAT_EQ(list[0].r, 2.585f);
  EXPECT_EQ(list[0].code, "FloorGro11");
  EXPECT_TRUE(list[0].hasUN20);
  EXPECT_EQ(list[0].changeCode, 2);
  // The unnamed type keeps its record number; an older version has no code and no U,N,20.
  EXPECT_EQ(list[1].name, common::str(5134) + " 3");
  EXPECT_EQ(list[1].code, "IndivInput");
  EXPECT_FALSE(list[1].hasUN20);
  EXPECT_EQ(ground::FindComposition(list, "  A "), 2);
  EXPECT_EQ(ground::FindComposition(list, "B"), -1);
  EXPECT_TRUE(ground::LoadGroundCompositions(dir.path() / "Jiny.").empty());
}

TEST_F(GroundPageTest, ATypeFixingItsStatusLocksTheChangeListUntilAFreeTypeIsChosen) {
  auto unchanged = ground::LayeredFloor();
  unchanged.set_text("Nazev", "Neměněná podlaha");
  unchanged.set_i16("ZmenaNZU", 2);
  builder.add<rec::CompositionRecordLayout>(unchanged);
  auto& p = Open();
  p.cmbMenenaKce.setListIndex(1);
  p.txtString.setListIndex(2);
  EXPECT_EQ(p.cmbMenenaKce.listIndex(), 0);
  EXPECT_FALSE(p.cmbMenenaKce.enabled());
  EXPECT_FALSE(p.Shape5[8].visible());
  EXPECT_FALSE(p.Label1[76].enabled());
  p.txtString.setListIndex(0);
  EXPECT_EQ(p.cmbMenenaKce.listIndex(), 0);
  EXPECT_TRUE(p.cmbMenenaKce.enabled());
  EXPECT_TRUE(p.Shape5[8].visible());
  EXPECT_TRUE(p.Label1[76].enabled());
  host.expectMsgBox(vbf::Contains("tloušťka obvodové stěny"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
}

TEST_F(GroundPageTest, NumberFieldsClampComputeAreasAndMarkValuesOutsideTheirLimits) {
  auto& p = Open();
  struct Case {
    int field;
    const char* typed;
    const char* left;
  };
  p.txtNumber[3].setText("120");
  for (const Case& c : {Case{0, "-5", "0,00"}, Case{1, "-0,2", "-0,20"}, Case{44, "150", "120,00"},
                        Case{37, "", "0,00"}, Case{52, "0,8", "0,80"}, Case{9, "0,12345678", "0,1234568"}}) {  // the stored Single's seven digits
    p.txtNumber[c.field].setEnabled(true);
    p.txtNumber[c.field].setText(c.typed);
    p.NumberLostFocus(c.field);
    EXPECT_EQ(p.txtNumber[c.field].text(), c.left) << c.field;
  }
  // With the catalogues in place a value outside its limits is marked, unless the field was left for a
  // calculator window (the value is still coming).
  const std::filesystem::path catalogues = std::filesystem::path(base()).parent_path() / "catalogues";
  std::filesystem::create_directories(catalogues / "bridges");
  for (const char* file : {"VIVUR32BP.MDB", "VIVUR32.MDB", "KatKci32BP.MDB", "KatKci32.MDB"})
    std::ofstream(catalogues / file) << "x";
  state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = catalogues.string();
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = catalogues.string();
  state.dirs.ThermalBridgeCatalogueDir = (catalogues / "bridges").string();
  state.options.CheckLimits = true;
  for (const bool calculatorOpen : {false, true}) {
    std::optional<vbf::Form> calculator;
    if (calculatorOpen) {
      calculator.emplace(rt, "frmPlocha");
      calculator->load();
    }
    p.txtNumber[0].setText("-5");
    p.NumberLostFocus(0);
    EXPECT_EQ(p.txtNumber[0].text(), "0,00");
    EXPECT_EQ(p.cmdNumber[0].visible(), !calculatorOpen) << calculatorOpen;
    if (calculator) (void)calculator->unload();
  }
  // The wall areas follow P x z while they are computed.
  p.txtNumber[24].setText("2,5");
  p.txtNumber[4].setText("40");
  EXPECT_EQ(p.txtNumber[40].text(), "100,00");
  // Inputs without a composition: asked, and dropped on "No".
  host.expectMsgBox(vbf::Contains("není vybrána skladba podlahy"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

// A marker explains its field's limits once (only a value outside them warns) and gives the field its
// width back; the focus goes to the field only when it can take it.
TEST_F(GroundPageTest, AMarkerWarnsAboutItsFieldsLimitsAndGivesTheFieldBack) {
  auto& p = Open();
  p.cmbOkraj.setListIndex(1);
  p.chkKorekce.setValue(1);  // the known edge correction, field 10, on screen
  struct Case {
    int floorType, field;
    const char* value;
    const char* warning;  // nullptr: the value lies inside the limits
    const char* limits;
    bool enabled;
  };
  for (const Case& c : {Case{0, 1, "-150", "lineárního činitele prostupu tepla", "( -100 ; 100 )", true},
                        Case{0, 10, "-50", nullptr, nullptr, true},
                        Case{0, 42, "7", "požadované hodnoty součinitele prostupu tepla", "( 0,01 ; 5 )", false},
                        Case{0, 0, "abc", "součinitele tepelné vodivosti", "( 0,1 ; 50 )", true},
                        Case{2, 46, "7", "požadované hodnoty součinitele prostupu tepla", "( 0,01 ; 5 )", false}}) {
    p.cmbTypPodlahy.setListIndex(c.floorType);
    (void)p.cmbTypVypoctu.setFocus();
    p.txtNumber[c.field].setEnabled(c.enabled);
    p.txtNumber[c.field].setText(c.value);
    p.txtNumber[c.field].setWidth(ground::kMarkedFieldWidth);
    p.cmdNumber[c.field].setVisible(true);
    if (c.warning != nullptr) host.expectMsgBox(vbf::Contains(c.warning), vbf::Contains(c.limits));
    vbf::ui::click(p.cmdNumber[c.field]);
    EXPECT_FALSE(p.cmdNumber[c.field].visible()) << c.field;
    EXPECT_EQ(p.txtNumber[c.field].width(), ground::kNormalFieldWidth) << c.field;
    EXPECT_EQ(p.txtNumber[c.field].text(), c.value) << c.field;  // the warning changes nothing
    EXPECT_EQ(p.activeControl() == &p.txtNumber[c.field], c.enabled) << c.field;
  }
  for (const char* missing : {"skladba podlahy", "skladba suterénní stěny"})
    host.expectMsgBox(vbf::Contains(missing), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

TEST(GroundOverviewRow, CellsFollowTheMethodTheCaseAndTheZone) {
  using ground::GroundFormValues;
  const auto slab = [] {
    GroundFormValues f;
    f.name = "A";
    f.v[0] = 2, f.v[3] = 125.5f, f.v[4] = 40, f.v[5] = 0.45f, f.v[35] = 0.25f, f.v[37] = 0.45f;
    return f;
  };
  struct Case {
    const char* what;
    GroundFormValues f;
    float theta;
    bool firstLevel;
    std::array<const char*, 4> cells;  // area, U, U,N,20, U,ref
    int icon;
  };
  auto basement = slab();
  basement.floorType = 2, basement.wallName = "B", basement.v[3] = 80, basement.v[40] = 36, basement.v[35] = 0.3f;
  basement.v[21] = 0.3f, basement.v[24] = 2.5f, basement.v[23] = 3.25f;
  auto walls = basement;
  walls.basementScope = 2, walls.v[23] = 0, walls.v[49] = 0;
  auto rf = slab();
  rf.calcMethod = 1, rf.v[34] = 10, rf.v[36] = 0;
  auto edge = slab();
  edge.edgeInsulation = 1;
  auto excluded = edge;
  excluded.included = false;
  const Case cases[] = {
      {"slab at 20 °C", slab(), 20, true, {"125,50 m2", "0,250", "0,45", "0,45"}, ground::kIconComplete},
      {"at 15 °C", slab(), 15, true, {"125,50 m2", "0,250", "0,45", "0,65"}, ground::kIconComplete},
      {"at 30 °C", slab(), 30, true, {"125,50 m2", "0,250", "0,45", "0,34"}, ground::kIconComplete},
      {"at 4 °C", slab(), 4, true, {"125,50 m2", "0,250", "0,45", "0,79"}, ground::kIconComplete},
      {"at 10 °C, another level", slab(), 10, false, {"125,50 m2", "0,250", "0,45", "0,55"}, ground::kIconComplete},
      {"whole basement", basement, 20, true, {"80,00 + 36,00 m2", "0,300 + 0,296", "0,45 + 0,00", "0,45 + 0,00"},
       ground::kIconComplete},
      {"walls alone", walls, 20, true, {"36,00 m2", "7,692", "---", "---"}, ground::kIconComplete},
      {"reduction factor", rf, 20, true, {"10,00 m2", "0,250", "0,45", "0,45"}, ground::kIconComplete},
      {"edge without conductivity", edge, 20, true, {"125,50 m2", "0,250", "0,45", "0,45"}, ground::kIconIncomplete},
      {"excluded", excluded, 20, true, {"125,50 m2", "0,250", "0,45", "0,45"}, ground::kIconExcluded},
  };
  for (const Case& c : cases) {
    const auto row = ground::BuildGroundOverviewRow(c.f, c.theta, c.firstLevel, ',');
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(row.cells[k + 1], c.cells[k]) << c.what << " column " << k + 3;
    EXPECT_EQ(row.icon, c.icon) << c.what;
  }
  EXPECT_EQ(ground::BuildGroundOverviewRow(basement, 20, true, ',').text, " A + B");
  EXPECT_EQ(ground::BuildGroundOverviewRow(rf, 20, true, ',').cells[6], "0,00");
  auto mixed = basement;
  mixed.changed = 1;
  EXPECT_EQ(ground::BuildGroundOverviewRow(mixed, 20, true, ',').cells[7], "???");
  // Without a choice the case and the changed-construction cells keep what the row shows; the whole
  // basement without either choice reads "???".
  auto unchosen = slab();
  unchosen.floorType = -1, unchosen.changed = -1;
  const auto kept = ground::BuildGroundOverviewRow(unchosen, 20, true, ',');
  EXPECT_TRUE(kept.kept[0] && kept.kept[7]);
  EXPECT_FALSE(kept.kept[1] || kept.kept[6]);
  auto no_scope = basement;
  no_scope.basementScope = -1, no_scope.changed = -1, no_scope.changedWall = -1;
  const auto whole = ground::BuildGroundOverviewRow(no_scope, 20, true, ',');
  EXPECT_TRUE(whole.kept[0]);
  EXPECT_EQ(whole.text, " A + B");
  EXPECT_EQ(whole.cells[7], "???");
  EXPECT_FALSE(ground::BuildGroundOverviewRow(basement, 20, true, ',').kept[0]);
  EXPECT_TRUE(ground::BuildGroundOverviewRow(excluded, 20, true, ',').grey);
}

// What counts as input on closing: the junction and edge psi, the wind shield factor and b count when
// they are not 0 (they may be negative), the quantities when they are above 0; the requirement values,
// the ground conductivity, the groundwater factor and the air change count never.
TEST(GroundOverviewRow, OnlyTheInputQuantitiesMakeAFormHoldInput) {
  struct Case {
    int field;
    float value;
    bool empty;
  };
  const Case cases[] = {{3, -5, true},  {3, 5, false},   {1, -0.1f, false}, {36, 0.5f, false}, {10, 0, true},
                        {35, 0.3f, false}, {0, 2, true}, {2, 1, true},      {18, 4, true},     {29, 0.3f, true},
                        {37, 0.45f, true}, {52, 1, true}, {30, 1, false},   {28, -1, true}};
  for (const Case& c : cases) {
    ground::GroundFormValues f;
    f.v[static_cast<std::size_t>(c.field)] = c.value;
    EXPECT_EQ(ground::HoldsNoInput(f), c.empty) << "field " << c.field << " = " << c.value;
  }
  EXPECT_TRUE(ground::HoldsNoInput(ground::GroundFormValues{}));
}

// The row follows every field it shows, the basement walls' too: their resistance, area and
// requirement values typed by hand or filled by the wall's requirement type.
TEST_F(GroundPageTest, TheRowFollowsTheBasementWallsFields) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  p.cmbTypPodlahy.setListIndex(2);
  p.cmbTypVyp.setListIndex(2);  // the walls alone
  p.chkAutoCalc[1].setValue(1);  // the wall area typed in
  p.txtNumber[23].setText("3,25");
  p.txtNumber[40].setText("36");
  p.txtNumber[49].setText("0,45");
  p.txtNumber[46].setText("0,5");
  const vbf::ListItem* row = p.skeleton().list.selectedItem();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->subItem(2), "36,00 m2");
  EXPECT_EQ(row->subItem(3), "0,296");
  EXPECT_EQ(row->subItem(4), "0,45");
  EXPECT_EQ(row->subItem(6), "0,50");
  host.expectMsgBox(vbf::Contains("není vybrána skladba suterénní stěny"), vbf::MsgResult::No);
  (void)p.unload();
}

TEST_F(GroundPageTest, ClosingDropsAFaultyFormOnlyWhenTheUserAgrees) {
  auto slab = ground::SlabOnGround();
  slab.set_f32("ExposedPerimeter", 0);
  slab.set_f32("UN20", 0.45f);
  builder.add_to_zone<rec::FloorRecordLayout>(1, slab);
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("je chybně zadán exponovaný obvod podlahy."), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  EXPECT_EQ(Floors().at(0).i16("Included"), 1);
  host.expectMsgBox(vbf::Contains("je chybně zadán exponovaný obvod podlahy."), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Floors().at(0).i16("Included"), 0);
}

// Kept open by its closing check, the page stored the faulty value: typed back to the value the form
// was shown with, the field must write it again rather than keep the bytes of that store.
TEST_F(GroundPageTest, AValueTypedBackAfterARefusedClosingIsStored) {
  auto slab = ground::SlabOnGround();
  slab.set_f32("UN20", 0.45f);
  builder.add_to_zone<rec::FloorRecordLayout>(1, slab);
  auto& p = Open();
  const std::string shown = p.txtNumber[0].text();
  const auto type = [&p](const char* text) {
    p.txtNumber[0].GotFocus();
    p.txtNumber[0].setText(text);
    p.txtNumber[0].LostFocus();
  };
  type("0");
  host.expectMsgBox(vbf::Contains("je chybně zadána tepelná vodivost zeminy."), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  EXPECT_EQ(Floors().at(0).f32("GroundConductivity"), 0);
  type(shown.c_str());
  ASSERT_EQ(p.txtNumber[0].text(), shown);
  EXPECT_TRUE(p.unload());
  EXPECT_FLOAT_EQ(Floors().at(0).f32("GroundConductivity"), slab.f32("GroundConductivity"));
}

// The second pass form by form: a missing U,N,20 is asked about only under the decree's calculation
// and with the checks on, and answering Yes keeps the form as it is; a fault is dropped silently with
// the checks off; No at the first faulty form leaves the next unexamined; an empty form left out of the
// calculation asks nothing.
TEST_F(GroundPageTest, ClosingChecksFormByFormUnderTheCalculationTypeAndTheFormChecks) {
  const std::string un20 = "Na formuláři č. 1 není zadán požadovaný součinitel prostupu tepla UN20.";
  const std::string perimeter1 = "Na formuláři č. 1 je chybně zadán exponovaný obvod podlahy.";
  struct Case {
    const char* name;
    int calculationType;
    bool checking;
    bool secondFaulty, firstFaulty, secondEmptyExcluded;
    std::vector<std::pair<std::string, vbf::MsgResult>> questions;
    bool closes;
    std::array<int, 2> included;
  };
  const Case cases[] = {
      {"hourly: U,N,20 asked, Yes", 0, true, false, false, false, {{un20, vbf::MsgResult::Yes}}, true, {1, 1}},
      {"hourly: U,N,20 asked, No", 0, true, false, false, false, {{un20, vbf::MsgResult::No}}, false, {1, 1}},
      {"monthly: not asked", 1, true, false, false, false, {}, true, {1, 1}},
      {"seasonal: not asked", 2, true, false, false, false, {}, true, {1, 1}},
      {"checks off: not asked", 0, false, false, false, false, {}, true, {1, 1}},
      {"checks off: faults dropped silently", 0, false, true, true, false, {}, true, {0, 0}},
      {"No at the first fault", 0, true, true, true, false, {{perimeter1, vbf::MsgResult::No}}, false, {1, 1}},
      {"empty form left out", 2, true, false, false, true, {}, true, {1, 0}},
  };
  auto& first = builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& second = builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.options.CheckFormsOnClose = c.checking;
    first = ground::SlabOnGround();
    first.set_text("TypeCode", "");  // no requirement type: U,N,20 stays 0
    second = ground::SlabOnGround();
    second.set_f32("UN20", 0.45f);
    if (c.firstFaulty) first.set_f32("ExposedPerimeter", 0);
    if (c.secondFaulty) second.set_f32("ExposedPerimeter", 0);
    if (c.secondEmptyExcluded) {
      second = rec::new_floor_record(0);
      second.set_i16("Included", 0);
    }
    builder.write();
    GroundPageContext context = Context(host);
    context.calculationType = c.calculationType;
    page = std::make_unique<frmFilebox5>(rt, pageServices, context);
    page->show();
    host.idle();
    for (const auto& [text, answer] : c.questions) host.expectMsgBox(vbf::Contains(text), answer);
    EXPECT_EQ(page->unload(), c.closes);
    host.verifyDone();
    EXPECT_EQ(Floors().at(0).i16("Included"), c.included[0]);
    EXPECT_EQ(Floors().at(1).i16("Included"), c.included[1]);
    page.reset();  // a page kept open is let go without its closing
  }
  state.options.CheckFormsOnClose = true;
}

// The composition questions are asked with the form checks off too; faults of the second pass are then
// dropped without a question, so only the composition questions appear here.
TEST_F(GroundPageTest, MissingCompositionsAreAskedAboutFloorFirstThenBasementWall) {
  state.options.CheckFormsOnClose = false;
  const std::string floor = "Na formuláři č.  1 není vybrána skladba podlahy";
  const std::string wall = "Na formuláři č.  1 není vybrána skladba suterénní stěny";
  struct Case {
    const char* name;
    int floorType, scope;
    bool floorNamed;
    std::vector<std::pair<std::string, vbf::MsgResult>> questions;
    bool closes;
    int included;
  };
  const Case cases[] = {
      {"floor missing, kept open", 0, 0, false, {{floor, vbf::MsgResult::Yes}}, false, 1},
      {"floor missing, dropped", 0, 0, false, {{floor, vbf::MsgResult::No}}, true, 0},
      {"basement without both, wall still asked", 2, 0, false,
       {{floor, vbf::MsgResult::No}, {wall, vbf::MsgResult::Yes}}, false, 0},
      {"basement walls only, wall missing", 2, 2, true, {{wall, vbf::MsgResult::No}}, true, 0},
      {"basement floor only needs no wall", 2, 1, true, {}, true, -1},
  };
  auto& stored = builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stored = ground::SlabOnGround();
    stored.set_i16("FloorType", static_cast<int16_t>(c.floorType));
    stored.set_i16("BasementScope", static_cast<int16_t>(c.scope));
    if (!c.floorNamed) stored.set_text("CompositionName", "");
    stored.set_text("WallCompositionName", "");
    auto& p = Open();
    for (const auto& [text, answer] : c.questions) host.expectMsgBox(vbf::Contains(text), answer);
    EXPECT_EQ(p.unload(), c.closes);
    if (c.included >= 0) EXPECT_EQ(Floors().at(0).i16("Included"), c.included);
    page.reset();  // a page kept open is let go without its closing
    host.verifyDone();
  }
}

TEST_F(GroundPageTest, DialogsClosedByTheirFramesChangeNothing) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  p.txtNumber[36].setText("0,5");
  host.onModal("frmCalcB2", [](vbf::Form& f) { (void)f.unload(); });
  p.OpenReductionFactorCalculator();
  EXPECT_EQ(p.txtNumber[36].text(), "0,5");
  const std::string un20 = p.txtNumber[37].text();
  host.onModal("frmUrq_Urc", [](vbf::Form& f) { (void)f.unload(); });
  p.FindRequiredU(false);
  EXPECT_EQ(p.txtNumber[37].text(), un20);
  // A computed factor is taken: (20 − 5) / (20 − (−15)).
  host.onModal("frmCalcB2", [](vbf::Form& f) {
    auto& b = dynamic_cast<calculators::frmCalcB2&>(f);
    b.txtNumber[2].setText("-15");
    b.Compute();
    b.cmdOK.Click();
  });
  p.OpenReductionFactorCalculator();
  EXPECT_EQ(p.txtNumber[36].text(), "0,43");
  ASSERT_TRUE(p.unload());
}

// Choosing a type as the user does fills the three values for the zone's temperature and locks them;
// the free types are typed only under the hourly calculation; a tempered space's floor is marked.
TEST_F(GroundPageTest, ARequirementTypeFillsAndLocksItsValues) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  builder.write();
  struct Case {
    const char* code;
    const char* theta;
    int calculationType;
    bool wall;
    std::array<const char*, 3> values;  // U,N,20, U,rq, U,rec
    bool open, tempered;
  };
  const Case cases[] = {
      {"FloorGro11", "20,0", 0, false, {"0,45", "0,45", "0,30"}, false, false},
      {"FloorGro11", "15,0", 0, false, {"0,45", "0,65", "0,45"}, false, false},  // times 16 / 11, rounded
      {"FloorGro11", "x", 0, false, {"0,45", "0,45", "0,30"}, false, false},     // 0 °C: not corrected
      {"IndivInput", "20,0", 0, false, {"", "", ""}, true, false},
      {"IndivInput", "20,0", 1, false, {"", "", ""}, false, false},
      {"CoolCham11", "20,0", 2, true, {"", "", ""}, false, false},
      {"FloorTeG11", "20,0", 0, false, {"0,85", "0,85", "0,60"}, false, true},
      {"WallTemG11", "20,0", 0, true, {"0,85", "0,85", "0,60"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.theta + (c.wall ? " wall" : " floor"));
    GroundPageContext context = Context(host);
    context.designTemperature = c.theta;
    context.calculationType = c.calculationType;
    page = std::make_unique<frmFilebox5>(rt, pageServices, context);
    frmFilebox5& p = *page;
    p.show();
    host.idle();
    vbf::ComboBox& list = c.wall ? p.cmbTypSteny : p.cmbTyp;
    list.setListIndex(FindRequirementCodeIndex(c.wall ? p.cmbTypSteny_KOD : p.cmbTyp_KOD, c.code));
    const std::array<int, 3> fields = c.wall ? std::array<int, 3>{49, 46, 48} : std::array<int, 3>{37, 42, 43};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(p.txtNumber[fields[k]].text(), c.values[k]) << k;
      EXPECT_EQ(p.txtNumber[fields[k]].enabled(), c.open) << k;
      EXPECT_EQ(p.imgLock[(c.wall ? 9 : 6) + k].visible(), !c.open) << k;
    }
    EXPECT_EQ(p.cmdTemper.visible(), c.tempered);
    EXPECT_EQ(p.cmbTyp.backColor().v, c.tempered ? 0x008080FFu : 0x80000005u);  // light red, else the window's
    EXPECT_EQ(p.cmbTyp.width(), c.tempered ? 8200 - 455 : 8200);  // narrowed for the warning button
    page.reset();  // let go without the closing's checks
  }
}

TEST_F(GroundPageTest, TheRequiredUDialogOpensOnTheCodesRowAndFillsTheThreeValues) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  struct Case {
    const char* code;
    int row;
    int option;  // -1: none set by the page
  };
  for (const Case& c : {Case{"FloorGro11", 5, -1}, Case{"WallExtL11", 3, 1}, Case{"IndivInput", 5, -1},
                        Case{"Wall_5C_11", 14, -1}}) {
    const int index = FindRequirementCodeIndex(p.cmbTyp_KOD, c.code);
    ASSERT_GE(index, 0) << c.code;
    p.cmbTyp.setListIndex(index);
    // The computed values are locked; the general type's are typed under the hourly calculation.
    const bool typed = std::string_view(c.code) == "IndivInput";
    EXPECT_EQ(p.txtNumber[42].enabled(), typed) << c.code;
    for (int k : {6, 7, 8}) EXPECT_EQ(p.imgLock[k].visible(), !typed) << c.code;
    host.onModal("frmUrq_Urc", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
      EXPECT_EQ(d.cmbTyp.listIndex(), c.row) << c.code;
      if (c.option >= 0) EXPECT_TRUE(d.optE3[c.option].value()) << c.code;
      EXPECT_EQ(d.txtTi.text(), "20,0");
      d.lblUN20.setCaption("0,3");
      d.lblUpoz.setCaption("0,45");
      d.lblUdop.setCaption("0,3");
      d.cmdOK.Click();
    });
    p.FindRequiredU(false);
    EXPECT_EQ(p.txtNumber[37].text(), "0,30") << c.code;
    EXPECT_EQ(p.txtNumber[42].text(), "0,45") << c.code;
  }
  // Without a type the window opens on the ground row too, and remembers where it was left; Storno
  // leaves the wall's values as they were.
  p.cmbTypSteny.setListIndex(-1);
  p.txtNumber[46].setText("0,4");
  host.onModal("frmUrq_Urc", [](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmUrq_Urc&>(f);
    EXPECT_EQ(d.cmbTyp.listIndex(), 5);
    f.move(1500, 900, f.width(), f.height());
    d.lblUN20.setCaption("0,3");
    d.cmdZrusit.Click();
  });
  p.FindRequiredU(true);
  EXPECT_EQ(p.txtNumber[46].text(), "0,4");
  EXPECT_EQ(p.txtNumber[49].text(), "");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Left", ""), "1500");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmUrq_Urc_Top", ""), "900");
  // A freezer's envelope has no auxiliary calculation.
  p.cmbTyp.setListIndex(FindRequirementCodeIndex(p.cmbTyp_KOD, "CoolCham11"));
  host.expectMsgBox(vbf::Contains("mrazíren a chladíren"), vbf::MsgResult::OK);
  p.FindRequiredU(false);
  p.cmbTyp.setListIndex(FindRequirementCodeIndex(p.cmbTyp_KOD, "FloorGro11"));
  ASSERT_TRUE(p.unload());
}

// A number field with tools offers them in the Pomůcky menu and names them in the tip line while it
// has the focus; a field without tools offers none. F2 opens the focused field's own calculator.
TEST_F(GroundPageTest, AFocusedFieldOffersItsToolsAndF2OpensItsCalculator) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  struct Case {
    int method, floorType, field;
    std::vector<int> items;
    const char* tip;
    const char* calculator;  // what F2 opens
  };
  const Case cases[] = {
      {0, 0, 1, {3, 8}, "K dispozici je katalog tepelných vazeb.", nullptr},
      {0, 0, 3, {4}, "K dispozici je pomocný výpočet.", "frmPlocha"},
      {0, 0, 51, {1}, "K dispozici je katalog materiálů.", nullptr},
      {0, 0, 2, {}, "", nullptr},
      {0, 1, 13, {2, 4}, "K dispozici je pomocný výpočet a katalog konstrukcí.", "frmOdpor"},
      {0, 1, 17, {4}, "K dispozici je pomocný výpočet.", "frmPlocha"},
      {0, 3, 30, {4}, "K dispozici je pomocný výpočet.", "frmObjem"},
      {1, -1, 36, {4}, "K dispozici je pomocný výpočet.", "frmCalcB2"},
  };
  vbf::ControlArray<vbf::Menu>& tools = p.skeleton().mnuPomuckyItem;
  const auto offered = [&tools] {
    std::vector<int> on;
    for (int k : {1, 2, 3, 4, 8})
      if (tools[k].enabled()) on.push_back(k);
    return on;
  };
  for (const char* dialog : {"frmPlocha", "frmOdpor", "frmObjem", "frmCalcB2", "frmUrq_Urc"})
    host.onModal(dialog, [](vbf::Form& f) { (void)f.unload(); });
  p.txtNumber[1].setEnabled(true);  // as for a zone that takes the junction's psi
  p.optVetr[1].setValue(true);       // a naturally ventilated crawl space: its openings can be entered
  for (const Case& c : cases) {
    p.cmbTypVypoctu.setListIndex(c.method);
    if (c.floorType >= 0) p.cmbTypPodlahy.setListIndex(c.floorType);
    ASSERT_TRUE(p.txtNumber[c.field].setFocus()) << c.field;
    host.idle();
    EXPECT_EQ(offered(), c.items) << c.field;
    EXPECT_EQ(p.pnlTip.caption(), c.tip) << c.field;
    EXPECT_EQ(globals.CurrentRowNumber, c.field + 1);
    EXPECT_FALSE(p.skeleton().mnuUpravyItem[5].enabled()) << c.field;  // nothing is pasted into a number
    const std::size_t shown = host.modalForms().size();
    vbf::ui::key(p, vbf::key::F2);
    host.idle();
    const std::vector<std::string> opened(host.modalForms().begin() + static_cast<std::ptrdiff_t>(shown),
                                          host.modalForms().end());
    EXPECT_EQ(opened, c.calculator != nullptr ? std::vector<std::string>{c.calculator} : std::vector<std::string>{})
        << c.field;
    // Leaving the field takes its tools and the tip back.
    ASSERT_TRUE(p.cmbTypVypoctu.setFocus());
    host.idle();
    EXPECT_TRUE(offered().empty()) << c.field;
    EXPECT_EQ(p.pnlTip.caption(), "") << c.field;
    EXPECT_EQ(globals.CurrentRowNumber, 0);
  }
  // The tip line ends where the overview list ends, as the window widens and narrows.
  const vbf::Twips design = p.width();
  for (const vbf::Twips width : {design + 3000, design}) {
    p.setWidth(width);
    const vbf::ListView& list = p.skeleton().list;
    EXPECT_EQ(p.pnlTip.left() + p.pnlTip.width(), list.left() + list.width()) << width;
  }
  page.reset();  // let go without the closing's checks
}

// Enter goes from input to input as the page shows them, top down in each case's panel, and every
// number field has its place in that order once.
TEST_F(GroundPageTest, EnterGoesThroughTheInputsAsThePageShowsThem) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  std::set<int> indexes;
  for (int i = 0; i < frmFilebox5::kFields; ++i) indexes.insert(p.txtNumber[i].tabIndex());
  EXPECT_EQ(indexes.size(), static_cast<std::size_t>(frmFilebox5::kFields));
  struct Case {
    int floorType;
    vbf::Control* from;
    vbf::Control* to;
  };
  const Case cases[] = {
      {0, &p.cmbTypPodlahy, &p.txtString},   {0, &p.txtKomentar, &p.cmbMenenaKce},
      {0, &p.txtNumber[4], &p.txtNumber[5]}, {0, &p.txtNumber[7], &p.txtNumber[50]},
      {3, &p.txtNumber[25], &p.txtNumber[32]}, {3, &p.txtNumber[27], &p.txtNumber[38]},
      {3, &p.txtNumber[38], &p.txtNumber[28]}, {3, &p.txtNumber[31], &p.txtNumber[33]},
  };
  for (const Case& c : cases) {
    p.cmbTypPodlahy.setListIndex(c.floorType);
    ASSERT_TRUE(c.from->setFocus()) << c.from->name() << c.from->index();
    host.idle();
    vbf::ui::key(p, 13);
    host.idle();
    EXPECT_EQ(p.activeControl(), c.to) << c.from->name() << c.from->index();
  }
  page.reset();  // let go without the closing's checks
}

// The junction psi fields take their bridge through the one bridge hand-over: the outside catalogue
// program fills the focused field; without its folder the catalogue window is absent.
TEST_F(GroundPageTest, BridgeCataloguesFillTheFocusedPsiField) {
  builder.write();
  const std::filesystem::path program = dir.path() / "DizoverOD.exe";
  std::ofstream(program) << "#!/bin/sh\nprintf '0.1234\\r\\n0\\r\\n\\r\\nKout\\r\\n' > '"
                         << (dir.path() / "dizoverOD.tmp").string() << "'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, program.string());
  auto context = Context(host);
  context.tempFolder = dir.path();
  page = std::make_unique<frmFilebox5>(rt, pageServices, std::move(context));
  page->show();
  auto& p = *page;
  globals.CurrentRowNumber = 11;  // field 10 had the focus
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdOK); });
  p.TakeBridgeFromExternalCatalogue();
  EXPECT_EQ(p.txtNumber[10].text(), "0,123");
  EXPECT_EQ(globals.CurrentRowNumber, 11);
  host.expectMsgBox(vbf::Contains("Katalog nelze zobrazit."), vbf::MsgResult::OK);
  p.TakeBridgeFromCatalogue();
  EXPECT_EQ(p.txtNumber[10].text(), "0,123");
  host.expectMsgBox(vbf::Contains("není vybrána skladba podlahy"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

// The construction catalogue gives R = 1/U − Rsi − Rse of the construction taken (its own surface
// resistances when given by layers), the material catalogue its conductivity unchanged; a return
// without a choice leaves the field. The resistance calculator starts from the part's resistances.
TEST_F(GroundPageTest, CataloguesAndTheResistanceCalculatorFillTheFocusedField) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  for (const char* file : {"KatKci32bp.mdb", "KatKci32.mdb", "vivur32bp.mdb", "vivur32.mdb"})
    std::ofstream(dir.path() / file) << "x";
  state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = dir.path().string();
  state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = dir.path().string();
  const std::string layered(constructions::texts::kOpaqueInput[0]), direct(constructions::texts::kOpaqueInput[1]);
  struct Case {
    std::optional<constructions::EditorRecord> taken;
    const char* field;
  };
  const Case cases[] = {
      {constructions::EditorRecord{{"TypZadaniNK", direct}, {"U", "0,25"}, {"Rsi", "0,17"}}, "3,83"},
      {constructions::EditorRecord{{"TypZadaniNK", layered}, {"U", "0,5"}, {"Rsi", "0,17"}, {"Rse", "0,04"}}, "1,79"},
      {constructions::EditorRecord{{"TypZadaniNK", direct}, {"U", "x"}}, "0,00"},
      {std::nullopt, "0,00"},  // "NE": the field as it was
  };
  builder.write();
  auto context = Context(host);
  const Case* current = nullptr;
  context.takeConstructionFromCatalogue = [&current]() -> std::optional<TakenConstruction> {
    if (!current->taken) return std::nullopt;
    return ground::GroundConstructionOf(*current->taken, ',');
  };
  std::optional<std::string> lambda = "0.035";
  context.takeMaterialFromCatalogue = [&lambda] { return lambda; };
  page = std::make_unique<frmFilebox5>(rt, pageServices, std::move(context));
  page->show();
  auto& p = *page;
  for (const Case& c : cases) {
    current = &c;
    globals.CurrentRowNumber = 14;  // field 13
    p.UseConstructionCatalogue();
    EXPECT_EQ(p.txtNumber[13].text(), c.field);
  }
  p.UseMaterialCatalogue(51);
  EXPECT_EQ(p.txtNumber[51].text(), "0,035");
  lambda.reset();
  p.UseMaterialCatalogue(8);
  EXPECT_EQ(p.txtNumber[8].text(), common::PlainNumberText(0.035f, ','));
  struct Resistance {
    int field;
    const char *rsi, *rse;
  };
  for (const Resistance& c : {Resistance{13, "0,13", "0,04"}, Resistance{45, "0,17", "0"}, Resistance{28, "0,13", "0"}}) {
    host.onModal("frmOdpor", [&c](vbf::Form& f) {
      auto& o = dynamic_cast<calculators::frmOdpor&>(f);
      EXPECT_EQ(o.txtAlfaI.text(), c.rsi) << c.field;
      EXPECT_EQ(o.txtAlfaE.text(), c.rse) << c.field;
      EXPECT_EQ(o.txtNazevKce.text(), "Podlaha na terénu");
      o.SetRow(0, true, "EPS", "0,1", "0,04");
      o.Calculate();
      vbf::ui::click(o.cmdOK);
    });
    p.CalcFieldThermalResistance(c.field);
    EXPECT_EQ(p.txtNumber[c.field].text(), "2,50") << c.field;
  }
  host.onModal("frmOdpor", [](vbf::Form& f) { vbf::ui::closeBox(f); });
  p.CalcFieldThermalResistance(13);
  EXPECT_EQ(p.txtNumber[13].text(), "2,50");
  ASSERT_TRUE(p.unload());
}

TEST_F(GroundPageTest, FavouritesFillTheirResistanceFieldAndUtoRCancelledChangesNothing) {
  favourites::FavouritesStore store(state.store, ',');
  ASSERT_TRUE(store.add(favourites::kConstructions, "Podlaha sklepa", {0.5f, 1.79f}));
  ASSERT_TRUE(store.add(favourites::kConstructions, "Stěna sklepa", {0.25f, 3.83f}));
  auto& p = Open();
  vbf::ToolButton& fav = p.cmbFav[5].button("FAV");
  ASSERT_EQ(fav.menuCount(), 9);
  EXPECT_EQ(fav.menu(1).text, "Stěna sklepa... (U=0,25 W/m2K)");
  EXPECT_EQ(fav.menu(3).key, "VOID");
  EXPECT_EQ(fav.menu(4).key, "DEFINE");
  EXPECT_EQ(p.cmbFav[9].button("FAV").menuCount(), 9);  // every toolbar offers the same favourites
  p.FavouritesMenuClick(5, fav.menu(2).key);
  EXPECT_EQ(p.txtNumber[27].text(), "1,79");
  host.onModal("frmUtoR", [](vbf::Form& f) { (void)f.unload(); });
  p.FavouritesMenuClick(5, "UtoR");
  EXPECT_EQ(p.txtNumber[27].text(), "1,79");
  host.expectMsgBox(vbf::Contains("není vybrána skladba podlahy"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

// "DEFINE" hands the dialog the field's text and its surface resistances and puts the new favourite
// first in all four menus; "UtoR" writes R = 1/U - Rsi - Rse of the field, or empties the field
// without a positive U.
TEST_F(GroundPageTest, DefiningAFavouriteAndRFromUUseTheFieldsSurfaceResistances) {
  auto& p = Open();
  p.txtNumber[38].setText("2,5");
  host.onModal("frmDefFav", [](vbf::Form& f) {
    auto& d = dynamic_cast<favourites::frmDefFav&>(f);
    EXPECT_EQ(d.lblR.caption(), "2,5");
    EXPECT_EQ(d.lblRsi.caption(), "0,13");
    EXPECT_EQ(d.lblRse.caption(), "0,04");
    d.txtName.setText("Sklep nad terénem");
    d.txtNumber[0].setText("0,37");
    d.txtNumber[1].setText("2,5");
    vbf::ui::click(d.cmdOK);
  });
  p.FavouritesMenuClick(6, "DEFINE");
  for (int toolbar : {5, 6, 7, 9}) {
    vbf::ToolButton& fav = p.cmbFav[toolbar].button("FAV");
    ASSERT_EQ(fav.menuCount(), 8) << toolbar;
    EXPECT_EQ(fav.menu(1).key, "FavComp1") << toolbar;
    EXPECT_EQ(fav.menu(1).text, "Sklep nad terénem... (U=0,37 W/m2K)") << toolbar;
  }
  const struct {
    int toolbar, field;
    const char* u;
    const char* written;
  } cases[] = {{6, 38, "0,5", "1,83"}, {5, 27, "0,5", "1,83"}, {7, 28, "0,5", "1,87"}, {9, 13, "0", ""}};
  for (const auto& c : cases) {
    p.txtNumber[c.field].setText("9");
    host.onModal("frmUtoR", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmUtoR&>(f);
      d.txtU.setText(c.u);
      vbf::ui::click(d.cmdOK);
    });
    p.FavouritesMenuClick(c.toolbar, "UtoR");
    EXPECT_EQ(p.txtNumber[c.field].text(), c.written) << c.toolbar;
  }
  host.expectMsgBox(vbf::Contains("není vybrána skladba podlahy"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

// "HESTU" takes the chosen construction's resistance out of a task file: its layers counted with its
// own surface resistances and its U correction, then less those surface resistances again.
TEST_F(GroundPageTest, TheTaskFileImportWritesTheChosenConstructionsResistance) {
  const auto make = [](float delta_u, float rsi, float rse, std::vector<std::array<float, 2>> layers) {
    auto c = rec::new_composition_record();
    c.set_f32("DeltaU", delta_u), c.set_f32("Rsi", rsi), c.set_f32("Rse", rse);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      c.set_i16("Pouzit", 1, i);
      c.set_f32("D", layers[i][0], i), c.set_f32("La", layers[i][1], i);
    }
    return c;
  };
  const std::vector<rec::CompositionRecord> records{
      make(0, 0.13f, 0.04f, {{0.2f, 0.04f}, {0.15f, 1.2f}}), make(0.02f, 0.13f, 0.04f, {{0.2f, 0.04f}, {0.15f, 1.2f}}),
      make(0, 0.17f, 0, {{0.2f, 0}, {0.1f, 0}}), make(0, 0, 0, {})};
  const auto task = dir.path() / "jina" / "Dum.DT6";
  std::filesystem::create_directories(task.parent_path());
  ASSERT_TRUE(rec::write_records<rec::CompositionRecordLayout>(task, records).has_value());
  auto& p = Open();
  const std::pair<int, const char*> cases[] = {{0, "5,125"}, {1, "4,618"}, {2, "0,00"}, {3, "0,10"}};
  for (const auto& [record, text] : cases) {
    host.expectFileDialog(task.string());
    host.onModal("frmSelHestu", [record](vbf::Form& f) {
      auto& dialog = dynamic_cast<compositionimport::frmSelHestu&>(f);
      EXPECT_EQ(dialog.Combo1.list(3), "Konstrukce č. 4");
      dialog.Combo1.setListIndex(record);
      vbf::ui::click(dialog.cmdOK);
    });
    p.FavouritesMenuClick(5, "HESTU");
    EXPECT_EQ(p.txtNumber[27].text(), text) << record;
  }
  // Leaving the choice without a construction keeps the field.
  host.expectFileDialog(task.string());
  host.onModal("frmSelHestu",
               [](vbf::Form& f) { vbf::ui::click(dynamic_cast<compositionimport::frmSelHestu&>(f).cmdNavrat); });
  p.FavouritesMenuClick(5, "HESTU");
  EXPECT_EQ(p.txtNumber[27].text(), "0,10");
  // Each dialog after the first offers the file chosen the time before.
  ASSERT_EQ(host.fileDialogs().size(), 5u);
  EXPECT_EQ(host.fileDialogs()[0].fileName, "");
  EXPECT_EQ(host.fileDialogs()[4].fileName, task.string());
  host.expectMsgBox(vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
}

TEST_F(GroundPageTest, ListsShowTheirPanelsAndKeepTheOtherCasesInputs) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  struct Edge {
    int choice;
    bool covered, vertical;
    const char* widthCaption;
  };
  for (const Edge& e : {Edge{0, true, false, "Hloubka svislé okrajové izolace pod úrovní terénu:"},
                        Edge{1, false, false, "Šířka vodorovné okrajové tepelné izolace:"},
                        Edge{3, false, true, "Šířka/hloubka okrajové tepelné izolace:"}}) {
    p.cmbOkraj.setListIndex(e.choice);
    EXPECT_EQ(p.pnlNic.visible(), e.covered) << e.choice;
    EXPECT_EQ(p.txtNumber[8].enabled(), !e.covered) << e.choice;
    EXPECT_EQ(p.lblUnit[10].enabled(), !e.covered) << e.choice;
    EXPECT_EQ(p.txtNumber[51].visible(), e.vertical) << e.choice;
    EXPECT_EQ(p.Label1[20].caption(), e.widthCaption) << e.choice;
  }
  // The reduction factor hides the EN ISO 13370 block and clears the case; back, the slab is chosen.
  p.cmbTypPodlahy.setListIndex(3);
  p.cmbTypVypoctu.setListIndex(1);
  EXPECT_TRUE(p.Frame6[0].visible());
  EXPECT_FALSE(p.Frame6[1].visible());
  EXPECT_EQ(p.cmbTypPodlahy.listIndex(), -1);
  p.cmbTypVypoctu.setListIndex(0);
  EXPECT_EQ(p.cmbTypPodlahy.listIndex(), 0);
  EXPECT_TRUE(p.Frame8[0].visible());
  // The heated basement's floor alone: no wall inputs, the floor's change list stays open.
  p.cmbTypPodlahy.setListIndex(2);
  p.cmbTypVyp.setListIndex(1);
  EXPECT_FALSE(p.txtStringSutSt.enabled());
  EXPECT_FALSE(p.chkAutoCalc[1].enabled());
  EXPECT_TRUE(p.cmbMenenaKce.enabled());
  p.cmbTypVyp.setListIndex(2);
  EXPECT_FALSE(p.cmbMenenaKce.enabled());
  // Without the wall's composition the walls are asked about; the slab's inputs stay in the record.
  host.expectMsgBox(vbf::Contains("není vybrána skladba suterénní stěny"), vbf::MsgResult::No);
  ASSERT_TRUE(p.unload());
  const FloorRecord stored = Floors().at(0);
  EXPECT_EQ(stored.i16("FloorType"), 2);
  EXPECT_EQ(stored.i16("Included"), 0);
  EXPECT_EQ(stored.f32("SlabWallThickness"), 0.45f);
  EXPECT_EQ(stored.f32("VerticalEdgeDepth"), 0.8f);
}

// The switches of a form as the user clicks them: the edge-insulation frames, the crawl-space tabs,
// the wall areas computed from P x z, and excluding and including again.
TEST_F(GroundPageTest, SwitchesShowTheirInputsComputeTheWallAreasAndMarkAnExcludedForm) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  auto& p = Open();
  p.cmbOkraj.setListIndex(1);
  vbf::ui::click(p.chkKorekce);
  EXPECT_FALSE(p.Frame9[0].visible());
  EXPECT_TRUE(p.Frame9[1].visible());
  p.chkKorekce.setValue(2);  // the grey state only a stored value sets: the frames stay
  EXPECT_TRUE(p.Frame9[1].visible());
  p.chkKorekce.setValue(0);
  EXPECT_TRUE(p.Frame9[0].visible());
  EXPECT_FALSE(p.Frame9[1].visible());

  struct Vent {
    int option;
    bool tabs;
    int shownTab;
  };
  p.cmbTypPodlahy.setListIndex(1);  // suspended floor
  for (const Vent& v : {Vent{1, true, 0}, Vent{2, true, 1}, Vent{3, true, 1}, Vent{0, false, -1}}) {
    vbf::ui::click(p.optVetr[v.option]);
    EXPECT_EQ(p.SSTab3.enabled(), v.tabs) << v.option;
    EXPECT_EQ(p.txtNumber[17].enabled(), v.tabs) << v.option;
    EXPECT_EQ(p.txtNumber[20].enabled(), v.tabs) << v.option;
    if (!v.tabs) continue;
    EXPECT_EQ(p.SSTab3.tab(), v.shownTab) << v.option;
    EXPECT_FALSE(p.SSTab3.tabEnabled(1 - v.shownTab)) << v.option;
  }
  // A focused switch offers no cut, copy or paste.
  p.chkZahrnout.setFocus();
  host.idle();
  for (int item : {3, 4, 5}) EXPECT_FALSE(p.skeleton().mnuUpravyItem[item].enabled()) << item;

  p.cmbTypPodlahy.setListIndex(2);  // heated basement, floor and walls
  p.cmbTypVyp.setListIndex(0);
  p.chkAutoCalc[1].setValue(1);
  p.txtNumber[4].setText("12,5");
  p.txtNumber[24].setText("2");
  p.chkAutoCalc[1].setValue(0);
  EXPECT_EQ(p.txtNumber[40].text(), "25,00");
  EXPECT_FALSE(p.txtNumber[40].enabled());
  EXPECT_FALSE(p.cmdNumber[40].visible());
  p.cmbTypVyp.setListIndex(1);  // the floor alone: the box is disabled, and checking it opens nothing
  p.chkAutoCalc[1].setValue(1);
  EXPECT_FALSE(p.txtNumber[40].enabled());

  p.cmbTypPodlahy.setListIndex(3);  // floor above an unheated basement
  p.chkAutoCalc[0].setValue(1);
  p.txtNumber[33].setText("1,5");
  p.txtNumber[31].setText("0,4");
  p.chkAutoCalc[0].setValue(0);
  EXPECT_EQ(p.txtNumber[39].text(), "18,75");
  EXPECT_EQ(p.txtNumber[41].text(), "5,00");
  EXPECT_FALSE(p.txtNumber[39].enabled());
  EXPECT_FALSE(p.txtNumber[41].enabled());

  const vbf::Color window{0x80000005}, face{0x8000000F};
  p.chkZahrnout.setValue(0);
  EXPECT_EQ(p.txtString.backColor(), face);
  EXPECT_EQ(p.cmbTyp.backColor(), face);
  for (int i = 0; i <= 52; ++i) EXPECT_EQ(p.txtNumber[i].backColor(), face) << i;
  EXPECT_TRUE(p.txtNumber[5].enabled());  // marked, not disabled
  p.chkZahrnout.setValue(1);
  EXPECT_EQ(p.txtKomentar.backColor(), window);
  for (int i = 0; i <= 52; ++i) EXPECT_EQ(p.txtNumber[i].backColor(), window) << i;
  host.expectMsgBox(vbf::Contains("Chcete skutečně zavřít"), vbf::MsgResult::Yes);
  (void)p.unload();
}

// A form the store refuses (a ground conductivity above 100) ends the commands that store it and go
// on: the composition editing, the catalogues and the closing (asked whether to end anyway). The
// refusal is said once; no other page or catalogue opens, the file and the typed form stay as they were.
TEST_F(GroundPageTest, ARefusedStoreEndsTheCompositionEditingTheCataloguesAndTheClosing) {
  auto slab = ground::SlabOnGround();
  slab.set_f32("UN20", 0.45f);
  builder.add_to_zone<rec::FloorRecordLayout>(1, slab);
  builder.write();
  auto context = Context(host);
  int opened = 0;
  context.openConstructionTypes = [&opened](const std::string&) {
    ++opened;
    return true;
  };
  context.takeConstructionFromCatalogue = [&opened]() -> std::optional<TakenConstruction> {
    ++opened;
    return std::nullopt;
  };
  page = std::make_unique<frmFilebox5>(rt, pageServices, std::move(context));
  page->show();
  auto& p = *page;
  const auto before = Floors();
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"edit the floor compositions", [&] { vbf::ui::toolMenu(p.Toolbar1, "ADD", "S0x"); }},
      {"edit the wall compositions", [&] { p.EditCompositions(true); }},
      {"the construction catalogue", [&] { p.UseConstructionCatalogue(); }},
      {"the bridge catalogue", [&] {
         globals.CurrentRowNumber = 11;  // the junction's psi had the focus
         p.TakeBridgeFromCatalogue();
       }},
      {"close the page", [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const auto& [command, run] : commands) {
    SCOPED_TRACE(command);
    p.txtNumber[0].setText("150");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    run();
    host.verifyDone();
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.txtNumber[0].text(), "150");
    EXPECT_EQ(Floors(), before);
  }
  EXPECT_EQ(opened, 0);
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  host.verifyDone();  // the refused store is not tried again as the page goes
  EXPECT_EQ(Floors(), before);
}

// After the construction types were edited from a composition toolbar the page chooses again what
// the form names: a renamed or deleted composition is no longer chosen, the other one stays.
TEST_F(GroundPageTest, EditingTheCompositionsChoosesTheFormsCompositionsAgain) {
  builder.add_to_zone<rec::FloorRecordLayout>(1, ground::SlabOnGround());
  builder.write();
  struct Case {
    const char* floorAfter;
    int floorPosition;
  };
  for (const Case& c : {Case{"Podlaha na terénu", 0}, Case{"Podlaha přejmenovaná", -1}}) {
    SCOPED_TRACE(c.floorAfter);
    auto context = Context(host);
    const std::string types = base() + "DT6";
    context.openConstructionTypes = [&, c](const std::string& name) {
      EXPECT_EQ(name, "Podlaha na terénu");
      auto floor = ground::LayeredFloor();
      floor.set_text("Nazev", c.floorAfter);
      const std::vector<rec::CompositionRecord> edited{floor, ground::BasementWall()};
      EXPECT_TRUE(rec::write_records<rec::CompositionRecordLayout>(types, edited).has_value());
      return true;
    };
    page = std::make_unique<frmFilebox5>(rt, pageServices, std::move(context));
    page->show();
    auto& p = *page;
    p.cmbTypPodlahy.setListIndex(2);
    p.txtStringSutSt.setListIndex(1);
    vbf::ui::toolMenu(p.Toolbar1, "ADD", "S0x");
    EXPECT_EQ(p.txtString.listIndex(), c.floorPosition);
    EXPECT_EQ(p.txtStringSutSt.listIndex(), 1);
    EXPECT_EQ(p.txtStringSutSt.text(), "Suterénní stěna");
    page.reset();  // let go without its closing checks
    builder.write();
  }
}

class AirVolumeCalculator : public testsupport::HeadlessTest {};

TEST_F(AirVolumeCalculator, ComputesTheAirVolumeAndCancels) {
  testsupport::TempDir dir;
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  vbf::Form mainWindow(rt, "MDIKalorin");
  mainWindow.setLeft(700);
  mainWindow.setTop(900);
  const placement::Placement atMainWindow{settings, 1, &mainWindow};
  host.onModal("frmObjem", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmObjem&>(f);
    EXPECT_EQ(d.left(), 700);  // placed by the window-position setting before it shows
    EXPECT_EQ(d.top(), 900);
    EXPECT_FALSE(d.controlBox());  // left through its buttons or Esc only
    const char* sizes[] = {"10", "12", "3"};
    for (int i = 0; i < 3; ++i) d.txtNumber[i].setText(sizes[i]);
    d.cmdVypocitat.Click();
    EXPECT_EQ(d.lblObjem.caption(), "288,00");
    d.cmdOK.Click();
  });
  EXPECT_EQ(servicedialogs::AskAirVolume(rt, ',', atMainWindow), "288,00");
  host.onModal("frmObjem", [](vbf::Form& f) { dynamic_cast<servicedialogs::frmObjem&>(f).cmdZrusit.Click(); });
  EXPECT_EQ(servicedialogs::AskAirVolume(rt, ',', atMainWindow), std::nullopt);
  host.onModal("frmObjem", [](vbf::Form& f) { (void)f.unload(); });
  EXPECT_EQ(servicedialogs::AskAirVolume(rt, ',', atMainWindow), std::nullopt);
}


TEST_F(AirVolumeCalculator, FieldsAsAUserTypesThem) {
  servicedialogs::frmObjem d(rt, ',');
  d.load();
  d.show();
  EXPECT_EQ(d.txtNumber[3].text(), "80");
  EXPECT_EQ(d.lblObjem.caption(), "0");
  vbf::ui::type(d.txtNumber[0], "10\n");  // Enter stays in the field
  EXPECT_EQ(d.activeControl(), &d.txtNumber[0]);
  vbf::ui::type(d.txtNumber[1], "12");
  EXPECT_EQ(d.txtNumber[0].text(), "10,00");  // left: the fixed form
  vbf::ui::type(d.txtNumber[2], "x3");          // letters do not pass
  vbf::ui::click(d.cmdVypocitat);
  EXPECT_EQ(d.txtNumber[2].text(), "3,00");
  EXPECT_EQ(d.lblObjem.caption(), "288,00");
  vbf::ui::type(d.txtNumber[1], "-2");  // any change takes the result back; negatives as they are
  EXPECT_EQ(d.lblObjem.caption(), "0");
  vbf::ui::type(d.txtNumber[3], "0");
  EXPECT_EQ(d.txtNumber[1].text(), "-2,00");
  vbf::ui::click(d.cmdVypocitat);
  EXPECT_EQ(d.txtNumber[3].text(), "0,00");
  EXPECT_EQ(d.lblObjem.caption(), "0,00");
}

}  // namespace
}  // namespace pages
