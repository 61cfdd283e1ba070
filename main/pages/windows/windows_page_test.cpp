// The windows page headless: blank and show-then-store parity, new opening ids for new and copied
// forms, the closing's checks and its update of the opaque constructions, the movable shading kept in
// "LastDataBlinds", and the opening through the table of pages.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/windows/opening_placement.h"
#include "main/pages/windows/windows_page_fixture.h"
#include "main/registration/windows_page_registration.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/shell/path_to_tbc.h"
#include "main/shell/user_settings.h"
#include "platform/forms/ui.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "testsupport/headless_host.h"
#include "testsupport/tab_walk.h"

namespace pages::windows {
namespace {

using rec::TransparentRecord;
using vbf::Contains;

class WindowsPageTest : public testsupport::HeadlessTest, protected WindowsTaskFixture {
 protected:
  WindowsPageTest() {
    state.options.CheckFormsOnClose = false;
    state.options.CheckLimits = true;
    state.dirs.ThermalBridgeCatalogueDir = dir.path().string();  // the limits are checked where it is
  }
  frmFilebox4& Open(const std::string& file) {
    zone.setTxtFN(file);
    page = std::make_unique<frmFilebox4>(rt, pageServices, Context());
    page->show();
    host.idle();
    return *page;
  }
  std::vector<TransparentRecord> Openings(const std::string& file) const {
    return *rec::read_records<rec::TransparentRecordLayout>(file);
  }
  rec::OpaqueRecord Wall() const { return rec::read_records<rec::OpaqueRecordLayout>(walls())->front(); }
  std::unique_ptr<frmFilebox4> page;
};

TEST_F(WindowsPageTest, BlankAndShownFormsStoreTheirRecordsUnchanged) {
  Open(base() + "O02");  // no file yet: one blank form with the next id
  EXPECT_TRUE(page->IsFormEmpty());
  EXPECT_EQ(page->lblID.caption(), "3");
  page->GatherFormControls();
  EXPECT_TRUE(std::ranges::equal(page->buffer(), rec::new_transparent_record(3, true).bytes()));
  page->unload();
  const auto blank = Openings(base() + "O02");
  ASSERT_EQ(blank.size(), 1u);
  EXPECT_EQ(blank[0].i16("IncludeInCalculation"), 0);  // the closing leaves an empty form out
  EXPECT_EQ(zone.openingId, 3.0f);

  auto before = Openings(openings());
  std::fill_n(before[0].mutable_bytes().begin() + 1000, 8, 'x');  // reserved bytes are carried as read
  // Values with more decimals than a pattern would show (an imported task) come back as read.
  before[0].set_f32("Emissivity", 0.03725f), before[1].set_f32("UwStandardSize", 1.23456f);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), before));
  Open(openings());
  EXPECT_EQ(page->txtString.text(), "Okno dřevěné");
  EXPECT_EQ(page->txtNumber[14].text(), "1,50");
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "15");  // placed in the south wall
  EXPECT_EQ(page->skeleton().list.item(2).smallIcon, "4");
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(page->skeleton().list.smallIcons, nullptr);
  for (const char* mark : {"4", "13", "14", "15"}) EXPECT_NE(page->skeleton().list.smallIcons->find(mark), nullptr) << mark;
  EXPECT_EQ(page->skeleton().list.item(1).subItem(2), "1,20 x 1,50 m");
  page->GoToNextForm();
  page->unload();
  const auto after = Openings(openings());
  ASSERT_EQ(after.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(std::ranges::equal(after[i].bytes(), before[i].bytes())) << i;
}

// With the zone's bridges taken in by an increment on U the junction psi cannot be typed (the
// calculation would ignore it): the stored values stay as they were.
TEST_F(WindowsPageTest, TheJunctionFieldsFollowTheZonesBridgeInput) {
  auto stored = Openings(openings());
  stored[0].set_f32("PsiJamb", 0.05f);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), stored));
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "psi typed" : "increment on U");
    zone.setTxtFN(openings());
    auto context = Context();
    context.junctionInput = typed;
    page = std::make_unique<frmFilebox4>(rt, pageServices, context);
    page->show();
    host.idle();
    for (int i : {3, 4, 5}) EXPECT_EQ(page->txtNumber[i].enabled(), typed) << i;
    for (int i : {6, 7, 8, 9, 10, 11}) EXPECT_EQ(page->Label2[i].enabled(), typed) << i;
    for (int i : {9, 10, 11}) EXPECT_EQ(page->Label2[i].caption(), "W/(mK)") << i;
    EXPECT_EQ(page->ToolKatDet.enabled(), typed);
    if (!typed) {
      vbf::ui::chooseTab(page->SSTab1, page->Frame13.tabPage());
      EXPECT_THROW(vbf::ui::type(page->txtNumber[3], "0,2"), vbf::UserActionError);
    }
    page->unload();
    EXPECT_FLOAT_EQ(Openings(openings())[0].f32("PsiJamb"), 0.05f);
  }
}

// Each obstacle dimension is labelled with the letter of the stored field it fills (D the overhang's and
// the side walls' projection and the surrounding buildings' distance, L the other one).
TEST_F(WindowsPageTest, TheObstacleDimensionsCarryTheLettersOfTheirStoredFields) {
  const std::pair<int, char> boxes[] = {{23, 'D'}, {22, 'L'}, {25, 'D'}, {26, 'L'},
                                        {28, 'D'}, {29, 'L'}, {31, 'D'}, {32, 'L'}};
  Open(openings());
  for (const auto& [box, letter] : boxes) {
    EXPECT_EQ(page->lblDim[box].caption(), std::string(1, letter) + " [m]:") << box;
    page->txtNumber[box].setText(std::to_string(box));
  }
  page->unload();
  const auto r = Openings(openings())[0];
  EXPECT_FLOAT_EQ(r.f32("OverhangD"), 23);
  EXPECT_FLOAT_EQ(r.f32("OverhangL"), 22);
  EXPECT_FLOAT_EQ(r.f32("RightFinD"), 25);
  EXPECT_FLOAT_EQ(r.f32("RightFinL"), 26);
  EXPECT_FLOAT_EQ(r.f32("LeftFinD"), 28);
  EXPECT_FLOAT_EQ(r.f32("LeftFinL"), 29);
  EXPECT_FLOAT_EQ(r.f32("SurroundingD"), 31);
  EXPECT_FLOAT_EQ(r.f32("SurroundingL"), 32);
}

TEST_F(WindowsPageTest, OlderRecordsShowDerivedValuesAndStoreThemTagged2022) {
  auto before = Openings(openings());
  before[0].set_text("VersionTag", "2020");
  before[0].set_f32("Slope", 0), before[0].set_f32("SkyViewFactor", 0.3f);
  before[0].set_f32("DeviceShadingFactor", 0.75f), before[0].set_i16("Orientation", 9);
  before[0].set_i16("CasementCount", 7);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), before));
  Open(openings());
  EXPECT_EQ(page->txtNumber[30].text(), "1,0");
  EXPECT_EQ(page->chkPouzitaClona.value(), 1);
  EXPECT_EQ(page->txtNumber[33].text(), "0,70");
  EXPECT_EQ(page->Combo1.listIndex(), 0);
  EXPECT_TRUE(page->poptWIn[3].value()) << "a casement count beyond 2";
  page->unload();
  const auto stored = Openings(openings())[0];
  EXPECT_EQ(stored.text("VersionTag"), "2022");
  EXPECT_FLOAT_EQ(stored.f32("SkyViewFactor"), 1);
  EXPECT_FLOAT_EQ(stored.f32("MovableShading"), 1);
  EXPECT_FLOAT_EQ(stored.f32("DeviceLightTransmittance"), 0.7f);
  EXPECT_EQ(stored.i16("Orientation"), 0);
  // The derived light transmittance is shown with two decimals.
  before[0].set_f32("DeviceShadingFactor", 0.333f);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), before));
  Open(openings());
  EXPECT_EQ(page->txtNumber[33].text(), "0,28");
  page->unload();
}

// A requirement value stored as 0 shows what the requirement code gives and is stored so; a stored
// value above 0 shows and stays as it is. A U computed from the frame and glazing shows its tint.
TEST_F(WindowsPageTest, AShownOpeningStoresTheRequirementItShowsAndTintsAComputedU) {
  auto before = Openings(openings());
  before[0].set_f32("RequiredU20", 0), before[0].set_f32("RequiredUSpecific", 0), before[0].set_f32("RecommendedU", 0);
  before[0].set_i16("UComputedFromParts", 1);
  before[1].set_f32("RequiredU20", 1.234f);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), before));
  auto types = *rec::read_records<rec::WindowTypeRecordLayout>(base() + "DT7");
  for (auto& t : types) t.set_f32("UN20", 1.5f);  // as the code gives
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(base() + "DT7", types));
  Open(openings());
  const std::string un20 = page->txtNumber[14].text(), urq = page->txtNumber[24].text(), urec = page->txtNumber[27].text();
  EXPECT_EQ(un20, "1,50");
  EXPECT_EQ(page->txtNumber[2].backColor(), vbf::Color{0x00ECE5DBu});
  page->GoToNextForm();
  EXPECT_EQ(page->txtNumber[14].text(), "1,234");
  EXPECT_EQ(page->txtNumber[2].backColor(), vbf::Color{0x80000005u});
  page->unload();
  const auto stored = Openings(openings());
  EXPECT_FLOAT_EQ(stored[0].f32("RequiredU20"), common::TextToNumber(un20, ','));
  EXPECT_FLOAT_EQ(stored[0].f32("RequiredUSpecific"), common::TextToNumber(urq, ','));
  EXPECT_FLOAT_EQ(stored[0].f32("RecommendedU"), common::TextToNumber(urec, ','));
  EXPECT_FLOAT_EQ(stored[1].f32("RequiredU20"), 1.234f);
}

TEST_F(WindowsPageTest, AStoredOpeningWithoutOrientationShowsNoneAndKeepsIt) {
  auto before = Openings(openings());
  before[0].set_i16("Orientation", -1);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), before));
  Open(openings());
  EXPECT_EQ(page->Combo1.listIndex(), -1);
  EXPECT_EQ(page->skeleton().list.item(1).smallIcon, "13") << "listed as incomplete";
  // The calculation needs an orientation: the page stays open until one is chosen.
  host.expectMsgBox(Contains("není pro příslušnou výplň otvoru zadána orientace"));
  EXPECT_FALSE(page->unload());
  EXPECT_EQ(Openings(openings())[0].i16("Orientation"), -1);
  vbf::ui::choose(page->Combo1, 2);
  page->unload();
  EXPECT_EQ(Openings(openings())[0].i16("Orientation"), 2);
}

// A stored device position outside the three options shows (and stores) the built-in one, not the
// position of the form shown before.
TEST_F(WindowsPageTest, AnUnknownDevicePositionShowsTheBuiltInOne) {
  auto before = Openings(openings());
  before[0].set_f32("DevicePosition", 1), before[1].set_f32("DevicePosition", 7);
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), before));
  Open(openings());
  EXPECT_TRUE(page->optPoloha[1].value());
  // Showing the position makes it the last used one for a new opening.
  EXPECT_EQ(state.store.get(shell::kAppKey, shell::kLastDataBlindsSection, "optPoloha"), "1");
  page->GoToNextForm();
  EXPECT_TRUE(page->optPoloha[0].value());
  page->unload();
  EXPECT_FLOAT_EQ(Openings(openings())[1].f32("DevicePosition"), 0);
}

// A device taken from the catalogue reaches the opening with every digit it was stored with: its
// factors are not cut to two decimals on the way into the form and the record.
TEST_F(WindowsPageTest, ADeviceFromTheCatalogueKeepsItsDigits) {
  Open(openings());
  windows::MovableShadingInputs device;
  device.device = 1;
  device.lightTransmittance = 0.125f, device.shadingFactor = 0.085f;
  device.solarTransmittance = 0.5f, device.solarReflectance = 0.7f;
  page->shadingCatalogues.pick = [device] { return device; };
  page->cmdPouzitCloneni.Click();
  EXPECT_EQ(page->txtNumber[33].text(), "0,125");
  EXPECT_EQ(page->txtNumber[15].text(), "0,085");
  EXPECT_EQ(page->txtNumber[20].text(), "0,5");
  EXPECT_EQ(state.store.get(shell::kAppKey, shell::kLastDataBlindsSection, "txtNumber(15)"), "0,085");
  page->unload();
  EXPECT_FLOAT_EQ(Openings(openings())[0].f32("DeviceLightTransmittance"), 0.125f);
  EXPECT_FLOAT_EQ(Openings(openings())[0].f32("DeviceShadingFactor"), 0.085f);
}

TEST_F(WindowsPageTest, GatheringHoldsFactorsAndRoundsTheCount) {
  Open(openings());
  struct Case {
    const char *factor, *count;
    float storedFactor;
    int storedCount;
  };
  // A count beyond the Integer range leaves the count stored before it.
  for (const Case& c : {Case{"1,5", "2,5", 1, 2}, Case{"-0,2", "3,5", 0, 4}, Case{"", "7", 0, 7},
                        Case{"0,5", "40000", 0.5f, 7}, Case{"0,5", "-40000", 0.5f, 7}}) {
    page->txtNumber[9].setText(c.factor);
    page->txtNumber[12].setText(c.count);
    page->GatherFormControls();
    const auto r = page->bufferAs<TransparentRecord>();
    EXPECT_FLOAT_EQ(r.f32("ShadingFactorBuildings"), c.storedFactor) << c.factor;
    EXPECT_EQ(r.i16("WindowCount"), c.storedCount) << c.count;
    EXPECT_FLOAT_EQ(r.f32("HeatTransferCoefficient"), 12.5f);  // results are carried
  }
  page->unload();
}

// The change-kind cell: the four kinds by their texts; a kind the list does not know leaves the cell.
TEST_F(WindowsPageTest, TheChangeKindCellShowsTheFourKindsAndKeepsItsTextOtherwise) {
  const struct { int kind; const char* shown; } cases[] = {
      {0, "ne"}, {1, "ano"}, {2, "ano + NZÚ"}, {3, "ne + NZÚ"}, {-1, "dříve"}, {4, "dříve"}};
  for (const auto& c : cases) {
    vbf::ListItem item;
    item.setSubItem(10, "dříve");
    OpeningRow row;
    row.changeKind = c.kind;
    FillOpeningRow(item, row, ReferenceUFactor{}, ',');
    EXPECT_EQ(item.subItem(10), c.shown) << "kind " << c.kind;
  }
}

// U,ref is U,N,20 times the level's factor and the design temperature's factor (limited to 0.75 .. 1.75);
// an opening without a count is incomplete, and one left out of the calculation is greyed.
TEST_F(WindowsPageTest, TheOverviewRowShowsTheReferenceUAndMarksIncompleteAndExcludedOpenings) {
  const struct {
    int level;
    double theta;
    float un20;
    const char* uref;
  } cases[] = {{0, 20, 1.5f, "1,50"}, {1, 20, 1.5f, "1,05"}, {0, 15, 1.5f, "2,18"},
               {0, 30, 1.2f, "0,90"}, {0, 4, 1.0f, "1,75"}, {0, 20, 0, "---"}};
  for (const auto& c : cases) {
    vbf::ListItem item;
    OpeningRow row;
    row.typeName = "Okno", row.orientation = 2, row.width = 1.2f, row.height = 1.5f, row.count = 1, row.u = 1;
    row.un20 = c.un20, row.included = true;
    FillOpeningRow(item, row, ReferenceUFactor{c.level, static_cast<float>(c.theta)}, ',');
    EXPECT_EQ(item.subItem(6), c.uref) << c.level << " " << c.theta;
    EXPECT_EQ(item.smallIcon, "4");
  }
  vbf::ListItem item;
  OpeningRow row;
  row.typeName = "Okno", row.orientation = 9, row.width = 1.2f, row.height = 1.5f, row.count = 0, row.u = 1;
  row.included = true;
  FillOpeningRow(item, row, ReferenceUFactor{}, ',');
  EXPECT_EQ(item.smallIcon, "13");
  EXPECT_EQ(item.subItem(1), "Neznámá");
  EXPECT_EQ(item.subItem(2), "1,20 x 1,50 m");
  EXPECT_EQ(item.subItem(3), "---");
  EXPECT_EQ(item.subItem(5), "---");
  row.included = false;
  FillOpeningRow(item, row, ReferenceUFactor{}, ',');
  EXPECT_EQ(item.smallIcon, "14");
  ASSERT_EQ(item.subItemForeColors.size(), 12u);
  for (const vbf::Color& c : item.subItemForeColors) EXPECT_EQ(c.v, 0x00AAAAAAu);
  EXPECT_EQ(item.foreColor.v, 0x00AAAAAAu);
}

// The overview list under its heading, with the twelve columns at their first widths.
TEST_F(WindowsPageTest, TheOverviewListHasItsHeadingAndColumns) {
  Open(openings());
  EXPECT_EQ(page->Label23.caption(), "Výplně otvorů:");
  EXPECT_LE(page->Label23.top() + page->Label23.height(), page->skeleton().list.top());
  const vbf::ListView& list = page->skeleton().list;
  EXPECT_EQ(list.toolTipText(), "Seznam zadaných výplní otvorů v obálce zóny");
  const std::pair<const char*, int> columns[] = {
      {"Název konstrukce", 2000}, {"Orientace", 1050}, {"Rozměry", 1500}, {"Počet", 800},
      {"U [W/(m2K)]", 1100}, {"U,N,20 [W/(m2K)]", 1100}, {"U,ref [W/(m2K)]", 1100}, {"U,rq,ČSN [W/(m2K)]", 1100},
      {"b [-]", 800}, {"Stínění", 900}, {"Měněná konstrukce", 1600}, {"Komentář", 3000}};
  ASSERT_EQ(list.columnCount(), 12);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(page->skeleton().list.column(k + 1).text, columns[k].first);
    EXPECT_EQ(page->skeleton().list.column(k + 1).width, columns[k].second) << k;
  }
  page->unload();
}

TEST_F(WindowsPageTest, NavigationLeavesTheFocusOnTheTypeName) {
  Open(openings());
  ASSERT_TRUE(page->txtKomentar.setFocus());
  page->GoToNextForm();
  EXPECT_EQ(page->activeControl(), &page->txtString);
  page->GoToFirstForm();
  EXPECT_EQ(page->activeControl(), &page->txtString);
  page->unload();
}

TEST_F(WindowsPageTest, NewAndCopiedFormsTakeTheNextOpeningId) {
  zone.openingId = 9'999'998;
  Open(openings());
  page->AddFormFromToolbar("Copy");  // a copy is a new opening: id 9 999 999
  EXPECT_EQ(page->lblID.caption(), "9999999");
  host.expectMsgBox(Contains("maximální možné ID"));
  page->GoToLastForm();
  page->AddFormFromToolbar("Empty");  // beyond the limit: warned, still numbered
  EXPECT_EQ(page->lblID.caption(), "10000000");
  EXPECT_EQ(page->lblID.toolTipText(), "Interní identifikátor okna: 10000000");
  page->MoveFormToStart();  // a move keeps the id
  page->GoToFirstForm();
  EXPECT_EQ(page->lblID.caption(), "10000000");
  page->unload();
  const auto stored = Openings(openings());
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_FLOAT_EQ(stored[0].f32("OpeningId"), 10'000'000);
  EXPECT_FLOAT_EQ(stored[1].f32("OpeningId"), 1);
  EXPECT_FLOAT_EQ(stored[2].f32("OpeningId"), 9'999'999);
  EXPECT_EQ(stored[2].text("WindowTypeName"), "Okno dřevěné");
  EXPECT_EQ(zone.openingId, 10'000'000.0f);
}

// A pasted block is new openings: each copy takes the next id (the limit warned once per copy), pasted
// before the current form the first copy is shown, after it the current form stays; the copies are
// read from the file as it was.
TEST_F(WindowsPageTest, APastedBlockTakesNewIdsAndAMovedFormKeepsItsOwn) {
  zone.openingId = 9'999'998;
  Open(openings());
  page->GoToLastForm();
  page->SetBlock(1, 2);
  host.onModal("frmVlozBlok", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVlozBlok&>(f);
    vbf::ui::click(d.optPred);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("maximální možné ID"));
  page->skeleton().ToolPaste.Click();
  host.verifyDone();
  EXPECT_EQ(page->FormCount(), 4);
  EXPECT_EQ(page->CurrentForm(), 2);
  EXPECT_EQ(page->lblID.caption(), "9999999");  // the first copy, of the window
  page->GoToFirstForm();
  page->SetBlock(4, 4);
  host.onModal("frmVlozBlok", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmVlozBlok&>(f);
    vbf::ui::click(d.optZa);
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(Contains("maximální možné ID"));
  page->skeleton().ToolPaste.Click();
  host.verifyDone();
  EXPECT_EQ(page->CurrentForm(), 1);
  EXPECT_EQ(page->lblID.caption(), "1");
  page->GoToLastForm();
  page->MoveFormToStart();
  page->unload();
  std::vector<float> ids;
  for (const auto& r : Openings(openings())) ids.push_back(r.f32("OpeningId"));
  EXPECT_EQ(ids, (std::vector<float>{2, 1, 10'000'001, 9'999'999, 10'000'000}));
  EXPECT_EQ(zone.openingId, 10'000'001.0f);
}

TEST_F(WindowsPageTest, ClosingChecksTheFormsAndUpdatesTheWalls) {
  state.options.CheckFormsOnClose = true;
  Open(openings());
  page->txtNumber[0].setText("2");  // the placed window grows: 2 × 1.5 × 2 = 6 m²
  page->GoToNextForm();
  page->cmbTyp.setListIndex(7);  // individual input: no U,N,20
  host.expectMsgBox(Contains("Na formuláři č. 2"), Contains("UN20"), vbf::MsgResult::No);
  EXPECT_FALSE(page->ClosePage());
  EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 26.4f);  // nothing written while the page stays
  host.expectMsgBox(Contains("Na formuláři č. 2"), Contains("UN20"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->ClosePage());
  EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 24);
  // The placed window turns west: the wall drops it and gets its gross area back.
  page->GoToFirstForm();
  host.expectMsgBox(Contains("vymaže se okno ze seznamu"), vbf::MsgResult::Yes);
  page->Combo1.setListIndex(4);
  state.options.CheckFormsOnClose = false;
  EXPECT_TRUE(page->ClosePage());
  EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 30);
  EXPECT_FLOAT_EQ(Wall().f32("OpeningNumbers", 0), -1);
  page.reset();
}

// The two Slovak calculations assess no U,N,20: a form without one closes without the question.
TEST_F(WindowsPageTest, ClosingUnderTheSlovakCalculationsAsksNoUN20) {
  state.options.CheckFormsOnClose = true;
  for (const int16_t calculation : {1, 2}) {
    SCOPED_TRACE(calculation);
    builder.task().set_i16("TypVypoctu", calculation);
    builder.write();
    Open(openings());
    page->GoToNextForm();
    page->cmbTyp.setListIndex(7);  // individual input: no U,N,20
    EXPECT_TRUE(page->ClosePage());
    page->unload();
    page.reset();
  }
}

// The closing leaves out an empty form and one without a size or count (asked first when the checks are
// on, silently when off); a wall that its grown window would make negative is asked about, and kept as
// it was when the user stays.
TEST_F(WindowsPageTest, ClosingLeavesOutEmptyAndSizelessFormsAndAsksAboutANegativeWall) {
  for (const bool check : {true, false}) {
    SCOPED_TRACE(check ? "checks on" : "checks off");
    auto stored = Openings(openings());
    stored.resize(2);
    stored.push_back(rec::new_transparent_record(3, true));         // form 3: empty
    stored.push_back(Opening(4, "Okno dřevěné", 2, 1.2f, 1.5f, 0));  // form 4: no windows counted
    ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), stored));
    state.options.CheckFormsOnClose = check;
    Open(openings());
    if (check) {
      host.expectMsgBox(Contains("Formulář č. 3 je prázdný."), Contains("Chcete skutečně zavřít aktuální okno?"),
                        vbf::MsgResult::No);
      EXPECT_FALSE(page->ClosePage());
      EXPECT_EQ(Openings(openings())[2].i16("IncludeInCalculation"), 1);
      host.expectMsgBox(Contains("Formulář č. 3 je prázdný."), vbf::MsgResult::Yes);
      host.expectMsgBox(Contains("Na formuláři č. 4 je zadána nulová šířka okna nebo výška okna nebo počet oken."),
                        vbf::MsgResult::Yes);
    }
    EXPECT_TRUE(page->ClosePage());
    const auto after = Openings(openings());
    EXPECT_EQ(after[2].i16("IncludeInCalculation"), 0);
    EXPECT_EQ(after[3].i16("IncludeInCalculation"), 0);
    EXPECT_EQ(after[0].i16("IncludeInCalculation"), 1);
    page->unload();
    page.reset();
  }
  // The placed window grows to 4 × 4 × 2 = 32 m² in a wall of 30 m².
  state.options.CheckFormsOnClose = false;
  Open(openings());
  page->txtNumber[0].setText("4");
  page->txtNumber[1].setText("4");
  host.expectMsgBox(Contains("plocha některé z neprůsvitných konstrukcí"), Contains("Chcete opravdu zavřít"),
                    vbf::MsgResult::No);
  EXPECT_FALSE(page->ClosePage());
  EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 26.4f);
  host.expectMsgBox(Contains("plocha některé z neprůsvitných konstrukcí"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->ClosePage());
  EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 0);
  page.reset();
}

TEST_F(WindowsPageTest, ARefusedOrientationChangeKeepsThePlacedOrientation) {
  Open(openings());
  host.expectMsgBox(Contains("Chcete opravdu změnit orientaci?"), vbf::MsgResult::No);
  page->Combo1.setListIndex(0);
  EXPECT_EQ(page->Combo1.listIndex(), 2);
  // Once let go, the opening turns on without a second question until another form is shown.
  host.expectMsgBox(Contains("Chcete opravdu změnit orientaci?"), vbf::MsgResult::Yes);
  page->Combo1.setListIndex(0);
  page->Combo1.setListIndex(6);
  EXPECT_EQ(page->Combo1.listIndex(), 6);
  // Turned back to face the construction, the opening is placed again: the list asks anew once it
  // has the focus again.
  page->Combo1.setListIndex(2);
  vbf::ui::click(page->txtKomentar);
  host.expectMsgBox(Contains("Chcete opravdu změnit orientaci?"), vbf::MsgResult::No);
  vbf::ui::choose(page->Combo1, 4);
  EXPECT_EQ(page->Combo1.listIndex(), 2);
  page->unload();
}

TEST_F(WindowsPageTest, APlacedOpeningGetsTheStrongerQuestionsAndTheWallsStayUntilClosing) {
  Open(openings());
  const auto walls_before = Wall();
  host.expectMsgBox(Contains("je již vloženo do některé neprůsvitné"), Contains("skutečně odstranit"),
                    vbf::MsgResult::No);
  page->skeleton().ToolDelete.Click();
  // Shown on the door to the west, the block still finds the placed window by its stored orientation.
  page->skeleton().ToolNext.Click();
  ASSERT_EQ(page->CurrentForm(), 2);
  page->SetBlock(1, 2);
  host.expectMsgBox(vbf::Text(common::str(17502) + "\r\n" + common::str(17503) + "\r\n\r\n" + common::str(17504)),
                    vbf::Icon{vbf::MsgIcon::Exclamation}, vbf::MsgResult::No);
  page->skeleton().ToolCut.Click();
  EXPECT_EQ(page->FormCount(), 2);
  page->skeleton().ToolBack.Click();
  ASSERT_EQ(page->CurrentForm(), 1);
  host.expectMsgBox(Contains("zruší se propojení"), vbf::MsgResult::Yes);
  page->skeleton().mnuClearForm.Click();
  EXPECT_EQ(page->lblID.caption(), "1");  // a cleared form keeps its id
  EXPECT_EQ(page->Combo1.listIndex(), 0);
  page->SetBlock(1, 2);
  host.expectMsgBox(Contains("Chcete opravdu odstranit blok formulářů 1-2 ?"), vbf::MsgResult::Yes);
  host.expectMsgBox(Contains("Odstraněním bloku by došlo ke zničení souboru."));
  page->skeleton().ToolCut.Click();
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální formulář?"), vbf::MsgResult::Yes);
  page->skeleton().ToolDelete.Click();
  EXPECT_EQ(page->FormCount(), 1);
  EXPECT_TRUE(std::ranges::equal(Wall().bytes(), walls_before.bytes()));  // written only by the closing
  page.reset();
}

// A deletion answered No has stored the form as it stands: a box typed back afterwards to what it was
// shown with must reach the file, not leave the stored text in place.
TEST_F(WindowsPageTest, ABoxTypedBackAfterARefusedDeletionIsStored) {
  const std::string comment = Openings(openings()).at(0).text("Comment");
  Open(openings());
  const std::string shown = page->txtKomentar.text();
  page->txtKomentar.setText("okno k odstranění");
  host.expectMsgBox(Contains("odstranit"), vbf::MsgResult::No);
  page->skeleton().ToolDelete.Click();
  ASSERT_EQ(Openings(openings()).at(0).text("Comment").rfind("okno k odstranění", 0), 0u);
  page->txtKomentar.setText(shown);
  page->unload();
  EXPECT_EQ(Openings(openings()).at(0).text("Comment"), comment);
  page.reset();
}

// What leaving a number field makes of the entry (reformatted, marked outside its usual limits, pulled
// into its range) and what a change recomputes: the area, the sky view factor and picture of the slope,
// the shutter controls; the focus names what the tools offer.
TEST_F(WindowsPageTest, NumberFieldsAreCorrectedAndRecomputeWhatFollowsThem) {
  Open(openings());
  struct Case {
    int field;
    const char* typed;
    const char* shown;
    bool marked;
  };
  const Case cases[] = {{9, "1,5", "1", false},    {9, "-3", "0", false},    {22, "60", "60,00", true},
                        {22, "-1", "0", false},    {12, "2,6", "3", false},  {14, "0", "0,00", true},
                        {0, "12", "12,00", true},  {0, "10", "10,00", false}, {3, "-0,05", "-0,05", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
    page->txtNumber[c.field].setEnabled(true);
    page->txtNumber[c.field].setText(c.typed);
    page->txtNumber[c.field].LostFocus();
    EXPECT_EQ(page->txtNumber[c.field].text(), c.shown);
    EXPECT_EQ(page->cmdNumber[c.field].visible(), c.marked);
  }
  // Left out of the calculation: greyed and without markers (0 above still shows its marker).
  page->txtNumber[0].setText("0");
  page->txtNumber[0].LostFocus();
  ASSERT_TRUE(page->cmdNumber[0].visible());
  page->chkZahrnout.setValue(0);
  EXPECT_FALSE(page->cmdNumber[0].visible());
  EXPECT_EQ(page->txtNumber[0].backColor(), vbf::Color{0x8000000Fu});
  page->chkZahrnout.setValue(1);
  EXPECT_EQ(page->txtNumber[0].backColor(), vbf::Color{0x80000005u});
  // Without the bridge catalogue the entry is only reformatted.
  state.dirs.ThermalBridgeCatalogueDir = (dir.path() / "none").string();
  page->txtNumber[0].setText("50");
  page->txtNumber[0].LostFocus();
  EXPECT_EQ(page->txtNumber[0].text(), "50,00");
  EXPECT_FALSE(page->cmdNumber[0].visible());
  page->txtNumber[0].setText("1,2");
  page->txtNumber[1].setText("1,5");
  EXPECT_EQ(page->txtArea.text(), "1,80");
  const std::tuple<const char*, int, const char*, int> slopes[] = {
      {"90", 1, "0,5", 0}, {"45", 1, "0,85", 2}, {"0", 1, "1,0", 4}, {"60", 0, "0,75", 3}, {"85", 0, "0,54", 1}};
  for (const auto& [slope, included, sky, picture] : slopes) {
    page->chkZahrnout.setValue(included);
    page->txtNumber[16].setText(slope);
    EXPECT_EQ(page->txtNumber[30].text(), sky) << slope;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(page->Image1[k].visible(), k == picture) << slope << " " << k;
  }
  page->txtNumber[35].setText("0");
  EXPECT_FALSE(page->cmbOkenice.enabled());
  page->txtNumber[35].setText("0,15");
  EXPECT_TRUE(page->cmbOkenice.enabled());
  page->txtNumber[4].GotFocus();
  EXPECT_EQ(page->pnlTip.caption(), "K dispozici je katalog tepelných vazeb.");
  EXPECT_EQ(pageServices.globals.CurrentRowNumber, 5);
  page->txtNumber[4].LostFocus();
  EXPECT_EQ(page->pnlTip.caption(), "");
  EXPECT_EQ(pageServices.globals.CurrentRowNumber, 0);
  // The requirement values of a listed code are locked and marked so.
  page->RequirementTypeClicked();
  EXPECT_TRUE(page->imgLock[8].visible());
  EXPECT_FALSE(page->txtNumber[14].enabled());
  // Their captions, units and the stroke between U,rq and U,rec are locked with them.
  for (int label : {20, 21, 61, 63, 66}) EXPECT_FALSE(page->Label2[label].enabled()) << label;
  EXPECT_EQ(page->Label2[21].caption(), "W/(m2K)");
  EXPECT_EQ(page->Label2[63].caption(), "/");
  page->unload();
}

// A listed code gives its three values, the specific two corrected for the zone's design temperature,
// locked; a cold store and the user's own opening are left empty, open for typing only under the
// hourly calculation of the decree. The auxiliary calculation of a cold store only warns.
TEST_F(WindowsPageTest, TheRequirementCodeGivesLockedValuesOrHandEntry) {
  const struct {
    int calculation;
    const char *code, *theta, *un20, *urq, *urec;
    bool open;
  } cases[] = {{0, "WinExtVe11", "20", "1,50", "1,50", "1,20", false},
               {0, "WinExtVe11", "15", "1,50", "2,20", "1,75", false},
               {0, "WinExtVe11", "25", "1,50", "1,15", "0,90", false},
               {0, "WinExtVe11", "x", "1,50", "1,50", "1,20", false},  // unreadable: no correction
               {0, "WinDoHTe11", "20", "3,50", "3,50", "2,30", false},
               {0, "WinDoTeE11", "20", "3,50", "3,50", "2,30", false},
               {0, "CoolCham11", "20", "", "", "", true},
               {0, "IndivInput", "20", "", "", "", true},
               {1, "IndivInput", "20", "", "", "", false},
               {2, "CoolCham11", "20", "", "", "", false}};
  for (const auto& c : cases) {
    builder.task().set_i16("TypVypoctu", static_cast<int16_t>(c.calculation));
    builder.write();
    zone.txtNumTexts[0] = c.theta;
    Open(openings());
    int position = -1;
    for (int i = 0; i < page->cmbTyp_KOD.listCount(); ++i)
      if (page->cmbTyp_KOD.list(i) == c.code) position = i;
    ASSERT_GE(position, 0) << c.code;
    // No window type of its own U,N,20 takes part (the fixture's types have none).
    page->txtString.setListIndex(-1);
    ASSERT_EQ(page->txtString.text(), "");
    vbf::ui::choose(page->cmbTyp, position);
    const std::string at = std::string(c.code) + " " + c.theta + " " + std::to_string(c.calculation);
    EXPECT_EQ(page->cmbTyp_KOD.text(), c.code) << at;
    EXPECT_EQ(page->txtNumber[14].text(), c.un20) << at;
    EXPECT_EQ(page->txtNumber[24].text(), c.urq) << at;
    EXPECT_EQ(page->txtNumber[27].text(), c.urec) << at;
    for (int i : {14, 24, 27}) EXPECT_EQ(page->txtNumber[i].enabled(), c.open) << at << " " << i;
    for (int i : {8, 9, 10}) EXPECT_EQ(page->imgLock[i].visible(), !c.open) << at << " " << i;
    EXPECT_EQ(page->Label2[61].enabled(), c.open) << at;
    if (c.open && std::string_view(c.code) == "CoolCham11") {
      vbf::ui::click(page->txtNumber[24]);
      host.expectMsgBox(Contains("mrazíren a chladíren k dispozici.\r\n\r\nPříslušné hodnoty zadejte"),
                        vbf::Icon(vbf::MsgIcon::Exclamation), vbf::Title("Upozornění"));
      page->AuxiliaryCalculation();
    }
    // Clearing the form chooses no code: three empty locked fields.
    page->ClearFormControls(false);
    EXPECT_EQ(page->cmbTyp.listIndex(), -1) << at;
    for (int i : {14, 24, 27}) {
      EXPECT_EQ(page->txtNumber[i].text(), "") << at << " " << i;
      EXPECT_FALSE(page->txtNumber[i].enabled()) << at << " " << i;
    }
    page->unload();
  }
}

// A window type fixes the width, height and glazing factor (locked, with their locks) and opens the
// frame tab for a U computed from its parts; no type resets the type's values and keeps them locked.
TEST_F(WindowsPageTest, AWindowTypeLocksWhatItFixes) {
  Open(openings());
  EXPECT_FALSE(page->txtNumber[0].enabled());  // the shown opening's type fixes them
  EXPECT_TRUE(page->imgLock[0].visible());
  EXPECT_EQ(page->txtNumber[0].text(), "1,20");  // the record's own value stays shown
  page->txtString.setListIndex(1);
  EXPECT_EQ(page->txtNumber[0].text(), "1,23");
  EXPECT_FALSE(page->txtNumber[7].enabled());
  EXPECT_TRUE(page->imgLock[4].visible());
  EXPECT_TRUE(page->SSTab1.tabEnabled(1));
  page->WindowTypeMenu("Clear");
  EXPECT_EQ(page->txtString.listIndex(), -1);
  EXPECT_EQ(page->txtNumber[2].text(), "0,00");
  EXPECT_EQ(page->txtNumber[16].text(), "90,00");
  EXPECT_EQ(page->txtNumber[1].text(), "0,00");
  EXPECT_FALSE(page->txtNumber[1].enabled());
  EXPECT_FALSE(page->SSTab1.tabEnabled(1));
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  page->unload();
  EXPECT_EQ(Openings(openings())[0].text("WindowTypeName"), "") << "the cleared choice is stored";
}

TEST_F(WindowsPageTest, ATypeNoLongerInTheTaskShowsAndStoresNoName) {
  auto stored = Openings(openings());
  stored[0].set_text("WindowTypeName", "Okno zrušené");
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), stored));
  Open(openings());
  EXPECT_EQ(page->txtString.listIndex(), -1);
  EXPECT_EQ(page->txtString.text(), "");
  // The closing then finds the opening without a type; left so, it is taken out of the calculation.
  host.expectMsgBox(Contains("není vybrán typ výplně otvoru"), Contains("Chcete opravit zadání?"), vbf::MsgResult::No);
  page->unload();
  const auto after = Openings(openings());
  EXPECT_EQ(after[0].text("WindowTypeName"), "");
  EXPECT_EQ(after[0].i16("IncludeInCalculation"), 0);
  EXPECT_EQ(after[1].text("WindowTypeName"), stored[1].text("WindowTypeName")) << "a form not shown keeps its name";
}

// Two window types listed under one name: choosing either gives the later type's values.
TEST_F(WindowsPageTest, OfTwoTypesOfOneNameTheLaterCounts) {
  builder.add<rec::WindowTypeRecordLayout>(WindowType("Okno dřevěné", 1.3f, "WinExtVe11"));
  builder.write();
  Open(openings());
  ASSERT_EQ(page->txtString.list(2), page->txtString.list(0));
  page->txtString.setListIndex(1);
  page->txtString.setListIndex(0);
  EXPECT_EQ(page->txtNumber[2].text(), "1,30");
  page->unload();
}

// A code the list lacks (another edition's) stays with the record it came with only until a type is
// chosen: the opening then stores the chosen type's own code, listed or not. Clearing the type leaves
// the code as it was, as it leaves the code list.
TEST_F(WindowsPageTest, AChosenTypeReplacesAStoredCodeTheListMisses) {
  builder.add<rec::WindowTypeRecordLayout>(WindowType("Okno 22", 1.0f, "WinExtVe22"));
  builder.add<rec::WindowTypeRecordLayout>(WindowType("Dveře 22", 1.2f, "DoorExtV22"));
  builder.write();
  auto stored = Openings(openings());
  stored[0].set_text("WindowTypeName", "Dveře 22"), stored[0].set_text("RequirementCode", "DoorExtV22");
  ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(openings(), stored));
  Open(openings());
  ASSERT_EQ(page->cmbTyp_KOD.listIndex(), -1);
  const auto code = [this] {
    EXPECT_TRUE(page->StoreCurrentForm());
    return Openings(openings())[0].text("RequirementCode");
  };
  EXPECT_EQ(code(), "DoorExtV22");  // shown and stored: kept
  const struct {
    int type;  // -1: the type cleared
    const char* code;
  } steps[] = {{2, "WinExtVe22"}, {-1, "WinExtVe22"}, {0, "WinExtVe11"}, {3, "DoorExtV22"}};
  for (const auto& s : steps) {
    if (s.type < 0) page->WindowTypeMenu("Clear");
    else page->txtString.setListIndex(s.type);
    EXPECT_EQ(code(), s.code) << s.type;
  }
  page->unload();
}

// Types with no U are not listed; a listed type without a name is named by its record number, and
// its values reach the opening with the decimals the list holds them with. Only "v2022" and "v2020"
// keep their requirement code; an emissivity outside (0; 1) becomes 0.90.
TEST_F(WindowsPageTest, TheTypeListSkipsTypesWithoutUAndHoldsRoundedValues) {
  auto unlisted = WindowType("Okno bez U", 0.0f, "WinExtVe11");
  auto nameless = WindowType("   ", 1.234f, "WinExtVe11");
  nameless.set_text("VersionTag", "2022");
  nameless.set_f32("Emissivity", 1.0f);
  auto sloped = WindowType("Okno šikmé", 1.0f, "DoorExtV11");
  sloped.set_text("VersionTag", "v2020");
  sloped.set_f32("Slope", 45.26f);
  sloped.set_f32("JointPermeability", 0.0000012f);
  sloped.set_f32("Emissivity", 0.0f);
  for (const auto& t : {unlisted, nameless, sloped}) builder.add<rec::WindowTypeRecordLayout>(t);
  builder.write();
  Open(openings());
  ASSERT_EQ(page->txtString.listCount(), 4);
  EXPECT_EQ(page->txtString.list(2), "Konstrukce č. 4");
  EXPECT_EQ(page->txtString.list(3), "Okno šikmé");
  page->txtString.setListIndex(2);
  EXPECT_EQ(page->txtNumber[2].text(), "1,23");
  EXPECT_EQ(page->lblEmisivita.caption(), "0,90");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "IndivInput");
  page->txtString.setListIndex(3);
  EXPECT_EQ(page->txtNumber[16].text(), "45,30");
  EXPECT_EQ(page->txtNumber[18].text(), "0,000001");
  EXPECT_EQ(page->lblEmisivita.caption(), "0,90");
  EXPECT_EQ(page->cmbTyp_KOD.text(), "DoorExtV11");
  page->txtString.setListIndex(0);
  EXPECT_EQ(page->lblEmisivita.caption(), "0,84");
  page->unload();
}

// A type file cut off inside its last record still offers its whole types: the shown opening finds its
// type and keeps its name when it is stored.
TEST_F(WindowsPageTest, ATypeFileWithACutOffRecordStillOffersItsWholeTypes) {
  const std::string dt7 = base() + "DT7";
  const std::size_t whole = rec::read_records<rec::WindowTypeRecordLayout>(dt7)->size();
  { std::ofstream(dt7, std::ios::binary | std::ios::app) << std::string(100, 'x'); }
  const auto stored = Openings(openings());
  Open(openings());
  EXPECT_EQ(page->txtString.listCount(), static_cast<int>(whole));
  EXPECT_GE(page->txtString.listIndex(), 0);
  page->unload();
  EXPECT_EQ(Openings(openings())[0].text("WindowTypeName"), stored[0].text("WindowTypeName"));
}

// The type's input mode decides what it fixes; its own U,N,20 prevails over the code's unless they agree.
TEST_F(WindowsPageTest, TheTypesInputModeAndItsOwnUN20) {
  auto computed = WindowType("Okno z rámu", 1.0f, "WinExtVe11");
  computed.set_i16("UInputMode", 0);
  auto declared = WindowType("Okno deklarované", 1.2f, "WinExtVe11");
  declared.set_i16("UInputMode", 1);
  declared.set_f32("Width", 0.9f);
  auto free = WindowType("Okno volné", 1.3f, "IndivInput");
  free.set_i16("UInputMode", 2);
  free.set_f32("Width", 2.5f);
  free.set_f32("UN20", 1.2f);
  for (const auto& t : {computed, declared, free}) builder.add<rec::WindowTypeRecordLayout>(t);
  builder.write();
  Open(openings());
  const auto choose = [&](std::string_view name) {
    for (int i = 0; i < page->txtString.listCount(); ++i)
      if (page->txtString.list(i) == name) page->txtString.setListIndex(i);
  };
  choose("Okno z rámu");
  EXPECT_EQ(page->chkPvU.value(), 1);
  EXPECT_TRUE(page->SSTab1.tabEnabled(1));
  EXPECT_FALSE(page->txtNumber[0].enabled());
  choose("Okno deklarované");
  EXPECT_EQ(page->chkPvU.value(), 0);
  EXPECT_FALSE(page->SSTab1.tabEnabled(1));
  EXPECT_EQ(page->txtNumber[0].text(), "0,90");
  EXPECT_FALSE(page->txtNumber[0].enabled());
  // A free type opens the three fields and keeps what the previous type put there.
  choose("Okno volné");
  EXPECT_TRUE(page->txtNumber[0].enabled());
  EXPECT_FALSE(page->imgLock[0].visible());
  EXPECT_EQ(page->txtNumber[0].text(), "0,90");
  EXPECT_FALSE(page->SSTab1.tabEnabled(1));
  // The individual code leaves the requirement empty; the type's U,N,20 then fills it.
  EXPECT_EQ(page->txtNumber[14].text(), "1,20");
  page->unload();
}

// The joint infiltration belongs to every opening: with a type whose U is entered directly (its frame
// and glazing tab closed) the joint length, i,LV and B are typed on the shading tab and stored.
TEST_F(WindowsPageTest, TheJointInfiltrationIsTypedOnTheShadingTabForADirectUType) {
  auto declared = WindowType("Okno deklarované", 1.2f, "WinExtVe11");
  declared.set_i16("UInputMode", 1);
  builder.add<rec::WindowTypeRecordLayout>(declared);
  builder.write();
  Open(openings());
  vbf::ui::choose(page->txtString, page->txtString.listCount() - 1);
  ASSERT_EQ(page->txtString.text(), "Okno deklarované");
  EXPECT_FALSE(page->SSTab1.tabEnabled(1));
  EXPECT_EQ(page->Frame6.tabPage(), 2);
  EXPECT_EQ(page->Frame6.tabPage(), page->Frame11.tabPage());
  vbf::ui::chooseTab(page->SSTab1, 2);
  vbf::ui::type(page->txtNumber[17], "3,5\n");
  vbf::ui::type(page->txtNumber[18], "0,00012\n");
  vbf::ui::type(page->txtNumber[19], "12\n");
  EXPECT_EQ(page->txtNumber[17].text(), "3,50");
  EXPECT_EQ(page->txtNumber[18].text(), "0,000120");
  page->unload();
  const auto stored = Openings(openings())[0];
  EXPECT_FLOAT_EQ(stored.f32("CrackLength"), 3.5f);
  EXPECT_FLOAT_EQ(stored.f32("CrackPermeability"), 0.00012f);
  EXPECT_FLOAT_EQ(stored.f32("BuildingCoefficientB"), 12.0f);
}

TEST_F(WindowsPageTest, MovableShadingIsKeptForTheNextNewForm) {
  (void)state.store.save(shell::kAppKey, shell::kLastDataBlindsSection, "UseLastData", "1");
  Open(openings());
  page->GoToLastForm();
  page->chkPouzitaClona.setValue(1);
  page->chkDetStineni.setValue(1);
  page->txtNumber[21].setText("0,55");
  page->optPoloha[1].setValue(true);
  // The position options hold no text: cut, copy and paste are off while one has the focus; Enter moves on.
  page->SSTab1.setTab(2);  // the movable shading's tab
  ASSERT_TRUE(page->optPoloha[1].setFocus());
  for (int item : {3, 4, 5}) EXPECT_FALSE(page->skeleton().mnuUpravyItem[item].enabled());
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_NE(page->activeControl(), &page->optPoloha[1]);
  ASSERT_TRUE(page->txtKomentar.setFocus());
  for (int item : {3, 4}) EXPECT_TRUE(page->skeleton().mnuUpravyItem[item].enabled());
  page->cmbOvladani.setListIndex(5);
  page->AddFormFromToolbar("Empty");
  EXPECT_EQ(page->chkPouzitaClona.value(), 1);
  EXPECT_EQ(page->txtNumber[21].text(), "0,55");
  EXPECT_TRUE(page->optPoloha[1].value());
  EXPECT_EQ(page->cmbOvladani.listIndex(), 5);
  // Without the choice (or with values that do not convert) the built-in values.
  (void)state.store.save(shell::kAppKey, shell::kLastDataBlindsSection, "UseLastData", "0");
  page->AddFormFromToolbar("Empty");
  EXPECT_EQ(page->chkPouzitaClona.value(), 0);
  EXPECT_EQ(page->txtNumber[21].text(), "0,70");
  EXPECT_TRUE(page->optPoloha[0].value());
  // The cleared form's values are the last used ones now.
  const auto last = [this](std::string_view key) { return state.store.get(shell::kAppKey, shell::kLastDataBlindsSection, key); };
  EXPECT_EQ(last("chkPouzitaClona"), "0");
  EXPECT_EQ(last("txtNumber(21)"), "0,70");
  EXPECT_EQ(last("optPoloha"), "0");
  EXPECT_EQ(last("cmbOvladani"), "0");
  (void)state.store.save(shell::kAppKey, shell::kLastDataBlindsSection, "txtNumber(21)", "abc");
  EXPECT_FLOAT_EQ(LastMovableShading(state.store, ',').solarReflectance, 0.7f);
  page->unload();
}

// The device switch decides the whole group; the details switch decides its own inputs, even when code
// sets it while there is no device.
TEST_F(WindowsPageTest, TheMovableShadingSwitchesEnableTheirInputs) {
  Open(openings());
  page->GoToLastForm();
  const auto detailed = [this](bool on) {
    EXPECT_EQ(page->Frame16.enabled(), on);
    for (int i : {20, 21}) EXPECT_EQ(page->txtNumber[i].enabled(), on) << i;
    EXPECT_EQ(page->chkZaluzie45.enabled(), on);
  };
  page->chkPouzitaClona.setValue(1);
  page->chkDetStineni.setValue(1);
  detailed(true);
  EXPECT_FALSE(page->txtNumber[15].enabled());
  page->chkPouzitaClona.setValue(0);
  detailed(false);
  EXPECT_FALSE(page->txtNumber[15].enabled());
  EXPECT_FALSE(page->txtNumber[33].enabled());
  page->chkPouzitaClona.setValue(1);
  detailed(true);
  EXPECT_FALSE(page->txtNumber[15].enabled());
  EXPECT_TRUE(page->txtNumber[33].enabled());
  page->chkPouzitaClona.setValue(0);
  page->chkDetStineni.setValue(0);
  page->chkDetStineni.setValue(1);
  detailed(true);
  EXPECT_FALSE(page->txtNumber[15].enabled());
  EXPECT_FALSE(page->chkDetStineni.enabled());
  page->unload();
}

// The fixed-obstacle switch: off puts the three factors to 1 and locks them with the detailed switch on
// and the factors' tab in front; on brings the geometry tabs back. A horizontal opening has no detailed
// obstacles: there the factors stay the only input and the direction marker is not shown.
TEST_F(WindowsPageTest, TheFixedObstacleSwitchesSetTheTabsAndTheFactors) {
  Open(openings());
  page->GoToLastForm();
  ASSERT_NE(page->Combo1.listIndex(), 8);
  const auto geometry = [this](bool on) {
    for (int t = 0; t < 4; ++t) EXPECT_EQ(page->SSTab2.tabEnabled(t), on) << t;
    EXPECT_EQ(page->SSTab2.tabEnabled(4), !on);
    EXPECT_EQ(page->SSTab2.tab(), on ? 0 : 4);
  };
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(0);
  page->txtNumber[9].setText("0,75");
  geometry(false);
  EXPECT_TRUE(page->Shape8.visible());
  page->chkPevnePrekazky.setValue(0);
  for (int i : {9, 10, 11}) {
    EXPECT_EQ(page->txtNumber[i].text(), "1,00") << i;
    EXPECT_FALSE(page->txtNumber[i].enabled()) << i;
  }
  EXPECT_EQ(page->chkStineni.value(), 1);
  EXPECT_FALSE(page->chkStineni.enabled());
  EXPECT_FALSE(page->SSTab2.enabled());
  EXPECT_EQ(page->SSTab2.tab(), 4);
  EXPECT_FALSE(page->Shape8.visible());
  page->chkPevnePrekazky.setValue(1);
  EXPECT_TRUE(page->SSTab2.enabled());
  EXPECT_TRUE(page->chkStineni.enabled());
  geometry(true);
  EXPECT_FALSE(page->Shape8.visible());

  page->Combo1.setListIndex(8);
  page->chkPevnePrekazky.setValue(0);
  EXPECT_EQ(page->chkStineni.value(), 0);  // not switched on for a horizontal opening
  page->chkPevnePrekazky.setValue(1);
  EXPECT_EQ(page->chkStineni.value(), 0);
  EXPECT_FALSE(page->chkStineni.enabled());
  geometry(false);
  for (int i : {9, 10, 11}) EXPECT_TRUE(page->txtNumber[i].enabled()) << i;
  EXPECT_FALSE(page->Shape8.visible());
  page->unload();
}

// Each orientation from the one before: a horizontal opening lies flat and has no detailed obstacles,
// any other stands upright again, and a side wall shades a west or east opening from one side only.
TEST_F(WindowsPageTest, TheOrientationSetsTheSlopeAndTheFinWarnings) {
  Open(openings());
  page->GoToLastForm();  // the door to the west, placed nowhere: no question
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  struct Case {
    int orientation;
    const char* slope;
    bool detailedEnabled, leftFin, rightFin;
  };
  for (const Case& c : {Case{8, "0,0", false, false, false}, Case{5, "90,0", true, false, true},
                        Case{4, "90,0", true, false, true}, Case{7, "90,0", true, true, false},
                        Case{0, "90,0", true, true, false}, Case{6, "90,0", true, false, false}}) {
    SCOPED_TRACE(c.orientation);
    vbf::ui::choose(page->Combo1, c.orientation);
    EXPECT_EQ(page->txtNumber[16].text(), c.slope);
    EXPECT_EQ(page->chkStineni.enabled(), c.detailedEnabled);
    EXPECT_EQ(page->cmdFin[0].visible(), c.leftFin);
    EXPECT_EQ(page->cmdFin[1].visible(), c.rightFin);
  }
  // A slope of its own stays when the orientation changes.
  page->txtNumber[16].setText("45");
  vbf::ui::choose(page->Combo1, 8);
  EXPECT_EQ(page->txtNumber[16].text(), "45");
  EXPECT_EQ(page->chkStineni.value(), 0);
  EXPECT_EQ(page->skeleton().list.item(2).subItem(1), "Horizont");
  page->unload();
}

// A cleared form keeps its id and starts with the implicit shading by other buildings when that
// setting is on, with the factors 1 and the detailed input otherwise.
TEST_F(WindowsPageTest, AClearedFormTakesTheImplicitShadingSetting) {
  for (const bool implicit : {true, false}) {
    SCOPED_TRACE(implicit);
    state.options.ImplicitShading = implicit;
    Open(openings());
    page->GoToLastForm();
    const std::string id = page->lblID.caption();
    page->ClearFormControls(true);
    EXPECT_EQ(page->lblID.caption(), id);
    EXPECT_EQ(page->Combo1.listIndex(), 0);
    EXPECT_EQ(page->txtNumber[12].text(), "1");
    EXPECT_EQ(page->txtNumber[16].text(), "90");
    EXPECT_EQ(page->txtNumber[14].text(), "");
    EXPECT_EQ(page->chkPevnePrekazky.value(), implicit ? 1 : 0);
    EXPECT_EQ(page->chkStineni.value(), implicit ? 0 : 1);
    EXPECT_EQ(page->txtNumber[9].text(), implicit ? "0,75" : "1,00");
    for (int i : {10, 11}) EXPECT_EQ(page->txtNumber[i].text(), "1,00") << i;
    page->unload();
  }
}

// The marker beside a field tells the usual range when the value lies outside it, and in any case goes
// and gives the field its width back.
TEST_F(WindowsPageTest, TheLimitsMarkerTellsTheRangeAndGoes) {
  Open(openings());
  page->txtNumber[12].setText("0");
  page->txtNumber[12].LostFocus();
  ASSERT_TRUE(page->cmdNumber[12].visible());
  EXPECT_EQ(page->txtNumber[12].width(), 648);
  host.expectMsgBox(Contains("počtu oken nebo výseků LOP"), Contains("( 1 ; 1000 )."), vbf::Title("Kontrola hodnot"));
  page->cmdNumber[12].Click();
  host.verifyDone();
  EXPECT_FALSE(page->cmdNumber[12].visible());
  EXPECT_EQ(page->txtNumber[12].width(), 780);
  page->txtNumber[9].setText("0,5");
  page->cmdNumber[9].setVisible(true);
  page->cmdNumber[9].Click();  // inside 0 to 1: no message
  host.verifyDone();
  EXPECT_FALSE(page->cmdNumber[9].visible());
  EXPECT_EQ(page->txtNumber[9].width(), 780);
  page->unload();
}

// Enter on a focused switch moves on and leaves it as it was; a ticked sector of the surrounding
// buildings is filled dark red in the plan and returns to the face colour when unticked.
TEST_F(WindowsPageTest, EnterLeavesASwitchAndTheSectorsFollowTheirBoxes) {
  Open(openings());
  page->GoToLastForm();
  page->chkPouzitaClona.setValue(1);  // the device's own inputs follow it in the tab order
  for (vbf::CheckBox* check : {&page->chkZahrnout, &page->chkPevnePrekazky, &page->chkPouzitaClona}) {
    if (check == &page->chkPouzitaClona) page->SSTab1.setTab(2);  // the movable shading's tab
    const int before = check->value();
    ASSERT_TRUE(check->setFocus()) << check->name();
    for (int item : {3, 4, 5}) EXPECT_FALSE(page->skeleton().mnuUpravyItem[item].enabled()) << check->name();
    vbf::ui::key(*page, vbf::key::Return);
    EXPECT_EQ(check->value(), before) << check->name();
    EXPECT_NE(page->activeControl(), check) << check->name();
  }
  page->chkPevnePrekazky.setValue(1);
  page->chkSeg[3].setValue(1);
  EXPECT_EQ(page->Shape7[3].fillColor, vbf::Color{0x00000040u});
  EXPECT_EQ(page->Shape7[3].borderColor, vbf::Color{0x80000008u});
  page->chkSeg[3].setValue(0);
  EXPECT_EQ(page->Shape7[3].fillColor, vbf::Color{0x8000000Fu});
  EXPECT_EQ(page->Shape7[3].borderColor, vbf::Color{0x80000010u});
  page->unload();
}

// The tools follow the focus: the outside bridge catalogue fills the focused junction with three
// decimals, the b calculator gets the zone's temperature in both fields and fills b; the frame
// captions follow their switches.
TEST_F(WindowsPageTest, TheToolsFillTheFocusedField) {
  const std::filesystem::path program = dir.path() / "DizoverOD.exe";
  std::ofstream(program) << "#!/bin/sh\nprintf '0.045\\r\\n0\\r\\n\\r\\nOsazeni\\r\\n' > '"
                         << (dir.path() / "dizoverOD.tmp").string() << "'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, program.string());
  zone.setTxtFN(openings());
  zone.txtNumTexts[0] = "21,0";
  WindowsPageContext context = Context();
  context.tempFolder = dir.path();
  page = std::make_unique<frmFilebox4>(rt, pageServices, std::move(context));
  page->show();
  host.idle();
  vbf::Menu& outside = page->skeleton().mnuPomuckyItem[10];
  vbf::Menu& calculation = page->skeleton().mnuPomuckyItem[3];
  EXPECT_FALSE(outside.enabled());
  page->txtNumber[4].GotFocus();
  EXPECT_TRUE(outside.enabled());
  EXPECT_EQ(globals.CurrentRowNumber, 5);
  host.onModal("frmPathToTBC", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdOK); });
  vbf::ui::menu(outside);
  EXPECT_EQ(page->txtNumber[4].text(), "0,045");
  page->txtNumber[4].LostFocus();
  EXPECT_FALSE(outside.enabled());
  EXPECT_EQ(globals.CurrentRowNumber, 0);
  ASSERT_TRUE(page->txtNumber[13].setFocus());
  EXPECT_TRUE(calculation.enabled());
  host.onModal("frmCalcB", [](vbf::Form& f) {
    auto& calc = dynamic_cast<calculators::frmCalcB&>(f);
    EXPECT_EQ(calc.txtNumber[0].text(), "21,0");
    EXPECT_EQ(calc.txtNumber[1].text(), "21,0");
    calc.lblObjem.setCaption("0,654");  // as the calculation leaves it
    calc.hide();
  });
  vbf::ui::menu(calculation);
  EXPECT_EQ(page->txtNumber[13].text(), "0,65");
  // The frame input and the declared value are named after the switches.
  page->pchkProcento.setValue(1);
  EXPECT_EQ(page->Label2[33].caption(), "%");
  page->ptxtNumber[2].setText("12,5");
  page->pchkProcento.setValue(0);
  EXPECT_EQ(page->Label2[33].caption(), "m");
  EXPECT_EQ(page->Label1[1].caption(), common::str(8575));
  EXPECT_EQ(page->ptxtNumber[2].text(), "12,5");  // the number is not converted to a width
  page->poptTyp[3].setValue(true);
  EXPECT_EQ(page->pchkStand.caption(), common::str(9891) + " 2,50 x 2,40 m");
  EXPECT_NE(page->Label1[3].caption().find("2500 x 2400"), std::string::npos);
  page.reset();
}

// The junction dialog names the three junctions of the opening (the loaded dialog's own row numbers
// must not stay), offers no other row, and a cancel leaves the row asked for as it was.
TEST_F(WindowsPageTest, TheJunctionDialogOffersJambHeadAndSill) {
  zone.setTxtFN(openings());
  auto context = Context();
  context.junctionInput = true;
  page = std::make_unique<frmFilebox4>(rt, pageServices, context);
  page->show();
  host.idle();
  for (const bool confirm : {true, false}) {
    int16_t before = 0;
    host.onModal("frmCisloRadky", [this, confirm, &before](vbf::Form& f) {
      before = globals.CurrentRowNumber;
      auto& d = dynamic_cast<frmCisloRadky&>(f);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.optRadka[i].caption(), common::str(1199 + i));
        EXPECT_TRUE(d.optRadka[i].enabled());
      }
      for (int i = 3; i < 10; ++i) EXPECT_FALSE(d.optRadka[i].enabled()) << i;
      EXPECT_EQ(d.Label1.caption(), common::str(1197));
      d.optRadka[2].setValue(true);
      vbf::ui::click(confirm ? d.cmdOK : d.cmdZrusit);
    });
    // The task has no bridge catalogue: a chosen junction gets as far as saying so.
    if (confirm) host.expectMsgBox(Contains("katalogu tepelných vazeb"));
    vbf::ui::click(page->ToolKatDet);
    EXPECT_EQ(globals.CurrentRowNumber, confirm ? 6 : before) << confirm;
  }
  page.reset();
}

// The red marks round the movable-shading switch and the two lists take a list's height on the screen,
// centred on what they mark.
TEST_F(WindowsPageTest, TheMarksRoundTheShadingSwitchAndTheListsFollowTheScreen) {
  for (const auto& [dpi, height] : {std::pair{96, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    Open(openings());
    const std::pair<int, const vbf::Control*> marks[] = {
        {4, &page->chkPouzitaClona}, {5, &page->cmbOkenice}, {6, &page->cmbMenenaKce}};
    for (const auto& [i, marked] : marks) {
      const vbf::Shape& mark = page->Shape5[i];
      EXPECT_EQ(mark.height(), height) << i << " dpi " << dpi;
      EXPECT_LE(mark.top(), marked->top()) << i << " dpi " << dpi;
      EXPECT_GE(mark.top() + mark.height(), marked->top() + marked->height()) << i << " dpi " << dpi;
    }
    page->unload();
    page.reset();
  }
}

TEST_F(WindowsPageTest, TheZonePageOpensThePageForItsZone) {
  PageOpeners openers;
  RegisterWindowsPage(rt, pageServices, openers);
  state.options.DataChangeCheck = true;
  host.onModal("frmFilebox4", [this](vbf::Form& form) {
    auto& windows = dynamic_cast<frmFilebox4&>(form);
    windows.txtNumber[12].setText("3");
    (void)windows.unload();
  });
  const DataPageOpening opening = OpenZoneSolarPage(host, pageServices, openers, kWindowsPageRow, base(), 1, zone);
  EXPECT_TRUE(opening.opened);
  EXPECT_TRUE(opening.changed);
  EXPECT_EQ(Openings(openings())[0].i16("WindowCount"), 3);
  EXPECT_FLOAT_EQ(Wall().f32("NetSurface"), 30 - 1.2f * 1.5f * 3);
}

// The kind of change follows the type of the opening shown: locked where the type prescribes it (the
// record's own kind stays shown), free again on an opening whose type leaves it to the user.
TEST_F(WindowsPageTest, TheShownOpeningsTypeLocksOrFreesTheKindOfChange) {
  auto prescribing = WindowType("Okno dřevěné", 1.3f, "WinExtVe11");
  prescribing.set_f32("RenovationStatus", 3);
  builder.add<rec::WindowTypeRecordLayout>(prescribing);
  builder.write();
  Open(openings());
  const auto locked = [this] {
    return !page->cmbMenenaKce.enabled() && !page->Label1[7].enabled() && !page->Shape5[6].visible();
  };
  EXPECT_TRUE(locked());
  EXPECT_EQ(page->cmbMenenaKce.listIndex(), 0) << "the record's own kind";
  // The first shown kind names itself in full, though the list stood on it before.
  EXPECT_EQ(page->cmbMenenaKce.toolTipText(), "neměněná konstrukce / není relevantní");
  EXPECT_EQ(page->Label1[7].toolTipText(), "neměněná konstrukce / není relevantní");
  page->GoToNextForm();
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  EXPECT_TRUE(page->Label1[7].enabled());
  EXPECT_TRUE(page->Shape5[6].visible());
  page->GoToFirstForm();
  EXPECT_TRUE(locked());
  page->WindowTypeMenu("Clear");  // no type: free
  EXPECT_TRUE(page->cmbMenenaKce.enabled());
  page->unload();
}

// A construction's list is compared as far as it holds ids above 0: an id behind a gap is found only
// within that count; a file of another length places nothing.
TEST(OpeningPlacement, TheListIsComparedAsFarAsItHoldsIds) {
  testsupport::TempDir dir;
  const std::filesystem::path file = dir.path() / "ulohaS01";
  struct Case {
    std::vector<float> ids;
    std::optional<int16_t> found;  // the orientation of opening 17
  };
  const Case cases[] = {{{5, 12, 17}, 3}, {{5, -1, 17}, std::nullopt}, {{5, -1, 17, 20}, 3}, {{17}, 3}, {{-1, 17}, std::nullopt}};
  for (const Case& c : cases) {
    auto wall = rec::new_opaque_record(true);
    wall.set_i16("Orientation", 3);
    for (std::size_t k = 0; k < 100; ++k) wall.set_f32("OpeningNumbers", k < c.ids.size() ? c.ids[k] : -1.0f, k);
    const std::vector<rec::OpaqueRecord> walls{wall};
    ASSERT_TRUE(rec::write_records<rec::OpaqueRecordLayout>(file, walls));
    EXPECT_EQ(PlacedOrientation(file, 17), c.found) << c.ids.size();
  }
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
  EXPECT_EQ(PlacedOrientation(file, 5), std::nullopt);
}

// A type changed on the window-type page reaches the shown opening when the page closes; a type
// no longer found under the opening's name leaves the opening without a type.
// The closing reads a construction's list as the placement test does: as many entries from the front as
// it holds ids. An opening shown as placed is taken off the net area; an entry that names no opening of
// the construction's orientation, a gap among them included, is dropped and the list compacted.
TEST(OpeningPlacement, TheClosingTakesOffWhatThePlacementShowsAndCompactsTheList) {
  const std::vector<rec::TransparentRecord> openings{Opening(5, "Okno", 2, 1, 1, 1), Opening(17, "Okno", 2, 2, 1, 1),
                                                     Opening(20, "Okno", 2, 1, 3, 1), Opening(8, "Okno", 4, 1, 1, 1)};
  struct Case {
    std::vector<float> ids;
    std::vector<float> kept;
    float net;  // of a wall of 10 × 3 m
  };
  const Case cases[] = {{{5, 17, 20}, {5, 17, 20}, 24},
                        {{5, -1, 17, 20}, {5, 17}, 27},  // 20 lies beyond the entries read
                        {{5, 8, 17}, {5, 17}, 27},       // 8 faces another way
                        {{-1, 5}, {}, 30}};
  for (const Case& c : cases) {
    auto wall = rec::new_opaque_record(true);
    wall.set_i16("Orientation", 2);
    wall.set_i16("SurfaceInputMethod", 1);
    wall.set_f32("TotalWidth", 10), wall.set_f32("TotalHeight", 3), wall.set_f32("NetSurface", 30);
    for (std::size_t k = 0; k < 100; ++k) wall.set_f32("OpeningNumbers", k < c.ids.size() ? c.ids[k] : -1.0f, k);
    EXPECT_EQ(UpdateConstruction(wall, openings), std::nullopt);
    for (std::size_t k = 0; k < 6; ++k)
      EXPECT_EQ(wall.f32("OpeningNumbers", k), k < c.kept.size() ? c.kept[k] : -1.0f) << c.ids.size() << " at " << k;
    EXPECT_FLOAT_EQ(wall.f32("NetSurface"), c.net) << c.ids.size();
  }
}

TEST_F(WindowsPageTest, TheTypeChangedOnTheTypePageReachesTheShownOpening) {
  const std::string types = base() + "DT7";
  const auto rewrite = [types](float u, std::string_view name) {
    auto all = *rec::read_records<rec::WindowTypeRecordLayout>(types);
    all[0].set_f32("Uw", u);
    all[0].set_text("TypeName", name);
    ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(types, all));
  };
  std::function<void()> onTypePage;
  bool typePageOpens = true;
  WindowsPageContext context = Context();
  context.openWindowTypePage = [&onTypePage, &typePageOpens](int32_t) {
    if (typePageOpens) onTypePage();
    return typePageOpens;
  };
  zone.setTxtFN(openings());
  page = std::make_unique<frmFilebox4>(rt, pageServices, std::move(context));
  page->show();
  host.idle();
  ASSERT_EQ(page->txtNumber[2].text(), "1,10");
  // A type file that cannot be opened ends the command once the opening is stored: the U typed over
  // the type's stays, on the page and in the file.
  typePageOpens = false;
  page->txtNumber[2].setText("1,50");
  page->WindowTypeMenu("O0x");
  EXPECT_EQ(page->txtNumber[2].text(), "1,50");
  EXPECT_FLOAT_EQ(Openings(openings())[0].f32("UValue"), 1.5f);
  typePageOpens = true;
  page->txtKomentar.setText("kuchyň");
  onTypePage = [&] { rewrite(0.9f, "Okno dřevěné"); };
  page->WindowTypeMenu("O0x");
  EXPECT_EQ(page->CurrentForm(), 1);
  EXPECT_EQ(page->txtString.text(), "Okno dřevěné");
  EXPECT_EQ(page->txtNumber[2].text(), "0,90");
  EXPECT_EQ(page->txtKomentar.text(), "kuchyň");
  EXPECT_FLOAT_EQ(Openings(openings())[0].f32("UValue"), 0.9f) << "stored at once";
  onTypePage = [&] { rewrite(0.8f, "Okno eurookno"); };
  page->WindowTypeMenu("O0x");
  EXPECT_EQ(page->txtString.listIndex(), -1);
  EXPECT_EQ(page->txtNumber[2].text(), "0,00");
  page->unload();
}

// An opening the store refuses (a width beyond any building) stops the window-type page and the
// deletions: the refusal is said once, nothing opens or goes, the files keep what they held and the
// form what was typed. Closing asks whether to end anyway; ending says the refusal once.
TEST_F(WindowsPageTest, ARefusedStoreKeepsTheTypedOpeningShownInsteadOfGoingOn) {
  zone.setTxtFN(openings());
  int typePages = 0;
  WindowsPageContext context = Context();
  context.openWindowTypePage = [&typePages](int32_t) { return ++typePages > 0; };
  page = std::make_unique<frmFilebox4>(rt, pageServices, std::move(context));
  page->show();
  host.idle();
  const auto before = Openings(openings());
  const auto walls = *rec::read_records<rec::OpaqueRecordLayout>(this->walls());
  PageSkeleton& s = page->skeleton();
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the window-type page", [this] { page->Toolbar1.ButtonMenuClick(page->Toolbar1.button("ADD").menu("O0x")); }},
      {"delete the opening", [&s] { vbf::ui::menu(s.mnuFormularItem[1]); }},
      {"delete the block", [&s] { vbf::ui::menu(s.mnuFormularItem[6]); }},
      {"close the page, not ending", [this] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    page->txtNumber[0].setText("99999");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_EQ(typePages, 0);
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->FormCount(), 2);
    EXPECT_EQ(page->txtNumber[0].text(), "99999");
    EXPECT_EQ(Openings(openings()), before);
    EXPECT_EQ(*rec::read_records<rec::OpaqueRecordLayout>(this->walls()), walls);
  }
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(page->unload());
  EXPECT_EQ(Openings(openings()), before);
}

// Tab goes down the shading tab as its controls stand: the device and its details, the two factors,
// the position, the two solar values, the blinds, the control mode and the catalogue buttons, then the
// junctions, the shutters and the joint infiltration; Shift+Tab comes back the same way.
TEST_F(WindowsPageTest, TabGoesDownTheShadingTab) {
  Open(openings());
  page->GoToLastForm();
  page->SSTab1.setTab(2);
  page->chkPouzitaClona.setValue(1);
  page->chkDetStineni.setValue(1);
  page->txtNumber[35].setText("0,15");  // shutters: their mode list takes part
  const auto name = [](const vbf::Control* c) {
    return c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "");
  };
  ASSERT_TRUE(page->chkPouzitaClona.setFocus());
  std::vector<std::string> walked;
  for (int step = 0; step < 19; ++step) {
    ASSERT_TRUE(vbf::tabToNext(*page));
    walked.push_back(name(page->activeControl()));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"chkDetStineni", "txtNumber(33)", "optPoloha(0)", "optPoloha(1)",
                                              "optPoloha(2)", "txtNumber(20)", "txtNumber(21)", "chkZaluzie45",
                                              "cmbOvladani", "cmdPouzitCloneni", "cmdUlozitCloneni", "txtNumber(3)",
                                              "txtNumber(4)", "txtNumber(5)", "txtNumber(35)", "cmbOkenice",
                                              "txtNumber(17)", "txtNumber(18)", "txtNumber(19)"}));
  ASSERT_TRUE(page->chkZaluzie45.setFocus());
  ASSERT_TRUE(vbf::tabToNext(*page, true));
  EXPECT_EQ(name(page->activeControl()), "txtNumber(21)");
  page->unload();
}

// Each obstacle's two fields follow one another as they stand, projection D above distance L, by Tab
// and by Enter: a distance typed on after the overhang's projection stays in the overhang and leaves
// the sky view factor as it was.
TEST_F(WindowsPageTest, TabAndEnterGoFromAnObstaclesProjectionToItsDistance) {
  Open(openings());
  page->GoToLastForm();
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  const std::string sky = page->txtNumber[30].text();
  const std::pair<int, int> obstacles[] = {{23, 22}, {25, 26}, {28, 29}, {31, 32}};
  for (int tab = 0; tab < 4; ++tab) {
    const auto [d, l] = obstacles[tab];
    page->SSTab2.setTab(tab);
    ASSERT_TRUE(page->txtNumber[d].setFocus()) << d;
    ASSERT_TRUE(vbf::tabToNext(*page));
    EXPECT_EQ(page->activeControl(), &page->txtNumber[l]) << d;
    ASSERT_TRUE(vbf::tabToNext(*page, true));
    EXPECT_EQ(page->activeControl(), &page->txtNumber[d]) << d;
  }
  page->SSTab2.setTab(0);
  ASSERT_TRUE(page->txtNumber[23].setFocus());
  vbf::ui::sendKeys(*page, "0,3");
  vbf::ui::key(*page, vbf::key::Return);
  ASSERT_EQ(page->activeControl(), &page->txtNumber[22]);
  vbf::ui::sendKeys(*page, "0,8");
  vbf::ui::key(*page, vbf::key::Return);  // the distance is the overhang tab's last field: Enter stays
  EXPECT_EQ(page->activeControl(), &page->txtNumber[22]);
  EXPECT_EQ(page->txtNumber[23].text(), "0,30");
  EXPECT_EQ(page->txtNumber[22].text(), "0,8");
  EXPECT_EQ(page->txtNumber[30].text(), sky);
  page->unload();
}

// The first tab goes down as it stands, by Tab and by Enter: the count and the factor b before the
// g-value, the orientation before the slope, and the obstacles of the other column only after the
// left one; made by their index, the fields led from the slope into the obstacles and a g-value
// typed after the factor b landed in the slope.
TEST_F(WindowsPageTest, TabAndEnterGoDownTheFirstTabAsItStands) {
  Open(openings());
  page->GoToLastForm();
  page->chkPevnePrekazky.setValue(1);
  page->chkStineni.setValue(1);
  page->SSTab1.setTab(0);
  const auto walk = [this](int obstacle_tab) {
    page->SSTab2.setTab(obstacle_tab);
    EXPECT_TRUE(page->txtString.setFocus());
    return testsupport::TabWalk(*page, 40, "cmdVlozitStandStineni");
  };
  const std::vector<std::string> left{"chkZahrnout",   "txtKomentar",   "SSTab1", "txtNumber(2)",  "txtNumber(12)",
                                      "txtNumber(13)", "txtNumber(6)",  "Combo1", "txtNumber(16)", "txtNumber(30)",
                                      "cmbTyp",        "cmbMenenaKce", "chkPevnePrekazky", "chkStineni", "SSTab2"};
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"txtNumber(23)", "txtNumber(22)"}},
      {3, {"txtNumber(31)", "txtNumber(32)", "chkSeg(0)", "chkSeg(1)", "chkSeg(2)", "chkSeg(3)", "chkSeg(4)",
           "chkSeg(5)", "chkSeg(6)", "chkSeg(7)"}},
  };
  for (const auto& [tab, fields] : cases) {
    std::vector<std::string> expected = left;
    expected.insert(expected.end(), fields.begin(), fields.end());
    EXPECT_EQ(walk(tab), expected) << tab;
  }
  ASSERT_TRUE(page->txtNumber[13].setFocus());
  vbf::ui::key(*page, vbf::key::Return);
  ASSERT_EQ(page->activeControl(), &page->txtNumber[6]);
  vbf::ui::sendKeys(*page, "0,6");
  vbf::ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->txtNumber[6].text(), "0,60");
  EXPECT_EQ(page->activeControl(), &page->Combo1);
  page->unload();
}

}  // namespace
}  // namespace pages::windows
