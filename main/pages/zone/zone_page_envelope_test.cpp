// The zone page's way to the pages of its zone (envelope buttons, the task window's jump, the PV page)
// over pages registered in the table of pages, the thermal-bridge input mode, and the envelope
// overview and the sub-zone panel read from the per-zone files.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_construction_list.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/registration/zone_page_registration.h"
#include "main/pages/zone/zone_sub_zones.h"
#include "main/pages/zonedialogs/equipment_fixture.h"
#include "platform/forms/bars.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

namespace fs = std::filesystem;
namespace r = common::records;
namespace ui = vbf::ui;
using testing::ZonePageTask;
using vbf::Contains;
using vbf::MsgResult;

r::TransparentRecord Opening(int16_t included, int16_t count, float width, float height) {
  r::TransparentRecord o;
  o.set_i16("IncludeInCalculation", included);
  o.set_text("WindowTypeName", "Okno");
  o.set_i16("WindowCount", count);
  o.set_f32("Width", width);
  o.set_f32("Height", height);
  o.set_f32("UValue", 1.2f);
  o.set_f32("RequiredU20", 1.5f);
  o.set_text("RequirementCode", "WinExtVe11");
  o.set_i16("Orientation", 2);
  return o;
}

template <class L>
void Write(const std::string& file, const std::vector<r::Record<L>>& records) {
  ASSERT_TRUE(r::write_records<L>(file, records).has_value());
}

// A page registered under its name: what it was handed, and a record it appends to its file.
struct FakePage {
  int opened = 0;
  PageHandOver handOver;
  std::string file;
  bool bridges = false;
  std::function<void(ZonePageLink&)> act;
};

class ZoneEnvelopeTest : public testsupport::HeadlessTest {
 protected:
  frmFilebox2& Open(const std::function<void(ZonePageContext&)>& adjust = {}) {
    auto context = task.context();
    context.openers = &openers;
    if (adjust) adjust(context);
    context.lastOpeningId = [this] { return lastOpeningId; };
    context.setLastOpeningId = [this](float id) { lastOpeningId = id; };
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    return *page;
  }
  void Register(const std::string& name, FakePage& fake) {
    openers.Register(name, [&fake](const std::string&, const PageHandOver& hand_over) {
      ++fake.opened;
      fake.handOver = hand_over;
      fake.file = hand_over.zonePage->txtFN();
      fake.bridges = hand_over.zonePage->chkUmoznitZadaniPsi().value_or(false);
      if (fake.act) fake.act(*hand_over.zonePage);
      return PageShown{};
    });
  }
  vbf::CheckBox& Check(const char* name) { return page->ctl<vbf::CheckBox>(name); }
  vbf::CommandButton& Envelope(int k) { return page->ctl<vbf::CommandButton>("cmdObalka", k); }

  ZonePageTask task;
  PageOpeners openers;
  float lastOpeningId = 41;  // the task window's counter
  std::unique_ptr<frmFilebox2> page;
};

TEST_F(ZoneEnvelopeTest, AnEnvelopeButtonStoresTheZoneOpensItsPageAndListsWhatItWrote) {
  task.state.options.DataChangeCheck = true;
  FakePage openings;
  std::vector<r::TransparentRecord> written{Opening(1, 2, 1.2f, 1.5f)};
  openings.act = [&written](ZonePageLink& zone) {
    Write<r::TransparentRecordLayout>(zone.txtFN(), written);
    zone.setLastOpeningId(zone.lastOpeningId() + 1);  // a page that added an opening raises the task's counter
  };
  Register("frmFilebox4", openings);
  Open();
  page->GoToNextForm();
  page->ctl<vbf::TextBox>("txtString").setText("Garáž 2");
  page->SSTab3.setTab(1);
  ui::click(Envelope(0));
  ASSERT_EQ(openings.opened, 1);
  EXPECT_EQ(openings.file, task.base + "O02");
  EXPECT_EQ(openings.handOver.zone, 2);
  EXPECT_FALSE(openings.bridges);
  EXPECT_EQ(task.Zones()[1].text("Nazev"), "Garáž 2");
  EXPECT_EQ(lastOpeningId, 42);
  // A new file with records counts as changed.
  EXPECT_TRUE(task.globals.InputDataChanged);
  ASSERT_EQ(page->lstKce.itemCount(), 1);
  EXPECT_EQ(page->lstKce.item(1).subItem(4), "3.6 m2   (2x 1.20x1.50 m)");
  EXPECT_EQ(page->lstKce.item(1).subItem(2), "EXT");
  EXPECT_EQ(page->lstKce.item(1).subItem(3), "Jih");
  EXPECT_EQ(page->lblObalPlocha.caption(), "Celk. obal. plocha: 3.6 m2");
  // The marks show the include flags: a click on one leaves it as it was.
  EXPECT_TRUE(page->lstKce.item(1).checked);
  page->lstKce.checkItem(page->lstKce.item(1));
  EXPECT_TRUE(page->lstKce.item(1).checked);
  // The same bytes again: no change; another record: a change. The working copy goes either way.
  task.globals.InputDataChanged = false;
  ui::click(Envelope(0));
  EXPECT_FALSE(task.globals.InputDataChanged);
  written.push_back(Opening(0, 1, 1, 1));
  ui::click(Envelope(0));
  EXPECT_TRUE(task.globals.InputDataChanged);
  EXPECT_FALSE(fs::exists(task.tasks / "Dum_O02.tst"));
  EXPECT_EQ(page->lstKce.itemCount(), 2);
  // A page not registered and the solar constructions open nothing and create no file.
  ui::click(Envelope(1));
  ui::click(Envelope(6));
  EXPECT_FALSE(fs::exists(task.base + "S02"));
  (void)page->unload();
}

TEST_F(ZoneEnvelopeTest, TheBridgeBoxesKeepTheirThreeStates) {
  FakePage bridges;
  Register("frmFilebox30", bridges);
  Open();
  auto& approximate = Check("chkZadatDeltaU");
  auto& detailed = Check("chkUmoznitZadaniPsi");
  ASSERT_EQ(approximate.value(), 1);
  struct Case {
    int approximate, detailed;
    bool detailedEnabled, increment, bridgePage;
  };
  const Case cases[] = {{0, 1, false, false, true}, {1, 0, true, true, false}};
  for (const Case& c : cases) {
    approximate.setValue(c.approximate);
    EXPECT_EQ(detailed.value(), c.detailed);
    EXPECT_EQ(detailed.enabled(), c.detailedEnabled);
    EXPECT_EQ(page->ctl<vbf::TextBox>("txtNumber", 19).enabled(), c.increment);
    EXPECT_EQ(Envelope(5).enabled(), c.bridgePage);
  }
  detailed.setValue(1);
  EXPECT_TRUE(Envelope(5).enabled());
  EXPECT_EQ(page->chkUmoznitZadaniPsi(), true);
  // The stored detailed flag is what a shown zone keeps.
  page->StoreCurrentForm();
  EXPECT_EQ(task.Zones()[0].u8("UmoznitZadaniPsi"), 1);
  EXPECT_EQ(task.Zones()[0].u8("VazbyPriblizne"), 1);
  (void)page->unload();
}

TEST_F(ZoneEnvelopeTest, TheTaskWindowsJumpOpensTheEnvelopePageAndClosesTheZonePage) {
  FakePage bridges;
  Register("frmFilebox30", bridges);
  pages::zone::RegisterZonePage(rt, task.services(), openers);
  PageHandOver hand_over;
  hand_over.zone = 2;
  hand_over.envelopeLetter = "J";
  hand_over.skipChecks = true;
  const PageShown shown = (*openers.Find("frmFilebox2"))(task.base, hand_over);
  ASSERT_EQ(bridges.opened, 1);
  EXPECT_EQ(bridges.file, task.base + "J02");
  EXPECT_TRUE(fs::exists(task.base + "J02"));
  EXPECT_EQ(shown.zoneCount, 2);
}

TEST_F(ZoneEnvelopeTest, ThePvPageWritesTheMonthsIntoTheZonePage) {
  FakePage pv;
  pv.act = [](ZonePageLink& zone) { zone.setProdFV(0, "12.5"); };
  Register("frmFilebox17", pv);
  Open();
  page->SSTab3.setTab(6);
  page->ctl<vbf::ComboBox>("cmbVypocetFV").setListIndex(2);  // computed: the button opens the PV page
  ui::click(page->ctl<vbf::CommandButton>("cmdHourCalcPV"));
  ASSERT_EQ(pv.opened, 1);
  EXPECT_EQ(pv.file, task.base + "F01");
  EXPECT_EQ(page->ctl<vbf::TextBox>("txtProdFV", 0).text(), "12.5");
  EXPECT_EQ(page->txtNum(0), page->ctl<vbf::TextBox>("txtNum", 0).text());
  // The direct entry's caption leads to the direct-entry dialog instead.
  page->ctl<vbf::ComboBox>("cmbVypocetFV").setListIndex(1);
  host.onModal("frmDirectPV", [](vbf::Form& f) { f.hide(); });
  ui::click(page->ctl<vbf::CommandButton>("cmdHourCalcPV"));
  EXPECT_EQ(pv.opened, 1);
  (void)page->unload();
}

class ConstructionListTest : public testsupport::HeadlessTest {
 protected:
  ConstructionList Read() { return ReadZoneConstructions(host, task.base, 1, ','); }
  ZonePageTask task;
};

TEST_F(ConstructionListTest, RowsFollowTheIncludeFlagsAndTheKindsOfConstruction) {
  EXPECT_TRUE(Read().lines.empty());
  EXPECT_EQ(ConstructionAreaCaption(Read().totalArea, ','), "Celk. obal. plocha: 0,0 m2");
  // One excluded opening: no row; the same beside another: a grey row that adds nothing.
  Write<r::TransparentRecordLayout>(task.base + "O01", {Opening(0, 1, 1, 1)});
  EXPECT_TRUE(Read().lines.empty());
  Write<r::TransparentRecordLayout>(task.base + "O01", {Opening(0, 1, 1, 1), Opening(1, 2, 1.2f, 1.5f)});
  auto list = Read();
  ASSERT_EQ(list.lines.size(), 2u);
  EXPECT_FALSE(list.lines[0].included);
  EXPECT_EQ(list.lines[0].colour, vbf::Color{0xC3C3C3});
  EXPECT_EQ(list.lines[1].colour, vbf::Color{0x804000});
  EXPECT_FLOAT_EQ(list.totalArea, 3.6f);
  EXPECT_EQ(list.lines[1].cells[0], "okno ve vnější stěně a strmé střeše z vytáp. prostoru podle ČSN 730540-2 (2011)");
  // A heated basement as a whole: the floor and the walls; walls alone: the walls' row only.
  r::FloorRecord basement;
  basement.set_i16("Included", 1);
  basement.set_i16("FloorType", 2);
  basement.set_text("CompositionName", "Podlaha");
  basement.set_text("WallCompositionName", "Stěna");
  basement.set_text("Comment", "sklep");
  basement.set_f32("FloorArea", 50);
  basement.set_f32("HeatedBasementWallArea", 30);
  basement.set_f32("HeatedBasementWallResistance", 2.37f);
  r::FloorRecord walls = basement;
  walls.set_i16("BasementScope", 2);
  r::FloorRecord approximate = basement;
  approximate.set_i16("CalcMethod", 1);
  approximate.set_f32("ReducedArea", 12);
  approximate.set_f32("ReducedU", 0.45f);
  Write<r::FloorRecordLayout>(task.base + "P01", {basement, walls, approximate});
  list = Read();
  ASSERT_EQ(list.lines.size(), 6u);
  EXPECT_EQ(list.lines[2].text, "Podlaha : sklep");
  EXPECT_EQ(list.lines[3].text, "Stěna : sklep");
  EXPECT_EQ(list.lines[3].cells[4], "0,400 W/(m2K)");
  EXPECT_EQ(list.lines[4].text, "Stěna : sklep");
  EXPECT_EQ(list.lines[4].cells[3], "30,0 m2");
  EXPECT_EQ(list.lines[5].cells[1], "ZEM");
  EXPECT_EQ(list.lines[5].cells[4], "0,450 W/(m2K)");
  EXPECT_FLOAT_EQ(list.totalArea, 3.6f + 50 + 30 + 30 + 12);
  // An unheated space of the detailed method: a prefixed transparent slot first, grey when the space is out.
  r::UnheatedSpaceRecord space;
  space.set_i16("CalcMethod", 1);
  space.set_f32("SpaceInUse", 0);
  space.set_text("GlazedName_i", "° Fasáda", 0);
  space.set_i16("GlazedInUse_i", 1, 0);
  space.set_text("OpaqueName_i", "Příčka", 3);
  space.set_i16("OpaqueInUse_i", 1, 3);
  for (std::size_t k = 0; k < 100; ++k) space.set_i16("OpaqueWindows_i", -1, k);
  space.set_i16("OpaqueWindows_i", 0, 3 + 10 * 2);
  Write<r::UnheatedSpaceRecordLayout>(task.base + "Z01", {space, space});
  list = Read();
  ASSERT_EQ(list.lines.size(), 10u);
  EXPECT_EQ(list.lines[6].text, "Fasáda");
  EXPECT_EQ(list.lines[7].text, "Příčka");
  EXPECT_EQ(list.lines[7].cells[6], "1");
  EXPECT_FALSE(list.lines[7].included);
}

TEST_F(ConstructionListTest, TheExampleHouseListsItsEnvelopeKindByKind) {
  const std::string base = (fs::path(KALORIN_EXAMPLES_DIR) / "RodinnyDum" / "RodinnyDum.").string();
  const auto list = ReadZoneConstructions(host, base, 1, ',');
  ASSERT_TRUE(list.complete);
  ASSERT_FALSE(list.lines.empty());
  EXPECT_EQ(list.lines.front().colour, vbf::Color{0x804000});  // the openings first
  EXPECT_GT(list.totalArea, 0.0f);
  // A code of the 2022 set is described too; a code of neither set ("DoorExt11") gets no description.
  EXPECT_EQ(RequirementTypeText("WallExtH22"), RequirementTypeText(" WallExtH22 "));
  EXPECT_TRUE(RequirementTypeText("WallExtH22").starts_with("stěna vnější těžká"));
  EXPECT_EQ(RequirementTypeText("DoorExt11"), "");
}

TEST_F(ConstructionListTest, AFileOfAnotherLengthStopsTheListWithTheKindsBeforeIt) {
  Write<r::TransparentRecordLayout>(task.base + "O01", {Opening(1, 1, 1, 1)});
  testing::WriteBytes(task.base + "S01", {'x'});
  host.expectMsgBox(Contains("(Sxx)"));
  host.expectMsgBox(Contains("Data nelze otevřít."));
  const auto list = Read();
  EXPECT_EQ(list.lines.size(), 1u);
  EXPECT_FALSE(list.complete);
}

r::SubZoneRecord SubZone(const std::string& name, int16_t included, float area) {
  r::SubZoneRecord s = r::new_sub_zone_record();
  s.set_text("Name", name);
  s.set_i16("IncludeInCalculation", included);
  s.set_f32("AirVolume", area * 3);
  s.set_f32("ReferenceFloorSpace", area);
  s.set_f32("InternalFloorSpace", area);
  s.set_u8("Heated", 1);
  return s;
}

TEST(SubZoneFile, LinesKnowTheirRecordsAndTheCommandsChangeTheFile) {
  testsupport::TempDir tmp;
  const fs::path file = tmp.path() / "Dum.D01";
  EXPECT_TRUE(ReadSubZoneLines(file, ',')->empty());
  auto hidden = SubZone("prázdná", 1, 0);
  auto other = SubZone("Kuchyně", 0, 20);
  other.set_text("Comment", "vaření");
  other.set_u8("SubZoneKind", 1);
  Write<r::SubZoneRecordLayout>(file.string(), {hidden, SubZone("Obývák", 1, 30), other});
  auto lines = *ReadSubZoneLines(file, ',');
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].record, 2);
  EXPECT_EQ(lines[1].record, 3);
  EXPECT_EQ(lines[1].text, "Kuchyně : vaření");
  EXPECT_EQ(lines[1].cells[0], "jiná než obytná");
  EXPECT_EQ(lines[0].cells[2], "30,0 m2");
  EXPECT_EQ(lines[0].cells[7], "přirozené (n=0,0 1/h)");
  EXPECT_EQ(SubZonePresets(lines, 0), (std::array<int, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(SubZonePresets(lines, 1), (std::array<int, 5>{2, 2, 2, 2, 2}));  // the only included one is edited
  ASSERT_TRUE(DuplicateSubZoneRecord(file, 2));
  lines = *ReadSubZoneLines(file, ',');
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, "Obývák");
  ASSERT_TRUE(DeleteSubZoneRecord(file, 1));
  ASSERT_TRUE(DeleteSubZoneRecord(file, 1));
  ASSERT_TRUE(DeleteSubZoneRecord(file, 1));
  ASSERT_EQ(r::read_records<r::SubZoneRecordLayout>(file)->size(), 1u);
  EXPECT_EQ(ReadSubZoneLines(file, ',')->size(), 1u);  // Kuchyně is left
  // The only record is reset, not removed, and the list hides it.
  ASSERT_TRUE(DeleteSubZoneRecord(file, 1));
  const auto left = r::read_records<r::SubZoneRecordLayout>(file);
  ASSERT_EQ(left->size(), 1u);
  EXPECT_EQ(left->front().text("VersionTag"), "2022");
  EXPECT_FLOAT_EQ(left->front().f32("HeatingSetpoint.Values", 5), 20);
  EXPECT_FLOAT_EQ(left->front().f32("CoolingSetpoint.Values", 0), 26);
  EXPECT_EQ(left->front().i16("IncludeInCalculation"), 1);
  EXPECT_TRUE(ReadSubZoneLines(file, ',')->empty());
}

TEST_F(ZoneEnvelopeTest, TheSubZonePanelDeletesAfterItsQuestion) {
  Write<r::SubZoneRecordLayout>(task.base + "D01", {SubZone("Obývák", 1, 30), SubZone("Pokoj", 1, 15)});
  Open();
  ASSERT_EQ(page->lstPodzony.itemCount(), 2);
  EXPECT_FALSE(page->cmdVymazatPodzonu.enabled());
  page->lstPodzony.clickItem(page->lstPodzony.item(2));
  EXPECT_TRUE(page->cmdVymazatPodzonu.enabled());
  host.expectMsgBox(Contains("'POKOJ'?"), MsgResult::No);
  ui::click(page->cmdVymazatPodzonu);
  EXPECT_EQ(r::read_records<r::SubZoneRecordLayout>(task.base + "D01")->size(), 2u);
  page->lstPodzony.clickItem(page->lstPodzony.item(2));
  host.expectMsgBox(Contains("'POKOJ'?"), MsgResult::Yes);
  ui::click(page->cmdVymazatPodzonu);
  EXPECT_EQ(r::read_records<r::SubZoneRecordLayout>(task.base + "D01")->size(), 1u);
  EXPECT_EQ(page->lstPodzony.itemCount(), 1);
  EXPECT_FALSE(page->cmdVymazatPodzonu.enabled());
  (void)page->unload();
}

// Editing hands the sub-zone page the selected record and presets from another ticked sub-zone; the
// list follows only a changed file. The ticks show the include flag and do not change on a click.
TEST_F(ZoneEnvelopeTest, EditingASubZoneRelistsOnlyAChangedFileAndTheTicksStay) {
  task.state.options.DataChangeCheck = true;
  auto cooled = SubZone("Pokoj", 1, 15);
  cooled.set_u8("Cooled", 1);
  cooled.set_u8("SubZoneKind", 1);
  Write<r::SubZoneRecordLayout>(task.base + "D01", {SubZone("Obývák", 1, 30), cooled, SubZone("Sklep", 0, 10)});
  FakePage subZones;
  bool rename = false;
  subZones.act = [&](ZonePageLink& zone) {
    if (!rename) return;
    auto records = *r::read_records<r::SubZoneRecordLayout>(zone.txtFN());
    records[static_cast<std::size_t>(zone.subZoneRecord() - 1)].set_text("Name", "Ložnice");
    Write<r::SubZoneRecordLayout>(zone.txtFN(), records);
  };
  Register("frmFilebox33", subZones);
  Open();
  ASSERT_EQ(page->lstPodzony.itemCount(), 3);
  vbf::ListItem& excluded = page->lstPodzony.item(3);
  page->lstPodzony.checkItem(excluded);
  EXPECT_FALSE(page->lstPodzony.item(3).checked);
  page->lstPodzony.checkItem(page->lstPodzony.item(1));
  EXPECT_TRUE(page->lstPodzony.item(1).checked);

  page->lstPodzony.clickItem(page->lstPodzony.item(1));
  ui::click(page->cmdUpravitPodzonu);  // nothing changed: the row stays selected, the file as it was
  ASSERT_EQ(subZones.opened, 1);
  EXPECT_EQ(page->subZoneRecord(), 1);
  // The edited row never sets the presets: the next ticked one, not residential, cooled.
  EXPECT_EQ((std::array<int, 5>{page->subZonePreset(0), page->subZonePreset(1), page->subZonePreset(2),
                                page->subZonePreset(3), page->subZonePreset(4)}),
            (std::array<int, 5>{0, 1, 1, 0, 0}));
  EXPECT_TRUE(page->cmdUpravitPodzonu.enabled());
  EXPECT_FALSE(task.globals.InputDataChanged);

  rename = true;
  page->lstPodzony.clickItem(page->lstPodzony.item(2));
  ui::click(page->cmdUpravitPodzonu);
  EXPECT_EQ(page->lstPodzony.item(2).text, "Ložnice");
  EXPECT_FALSE(page->cmdUpravitPodzonu.enabled());
  EXPECT_TRUE(task.globals.InputDataChanged);
  EXPECT_FALSE(fs::exists(task.base.substr(0, task.base.size() - 1) + "_D01.tst"));
  (void)page->unload();
}

// Adding: the file is created for the sub-zone page, the presets come from the first ticked row (all
// free without one), and only a sub-zone the page accepted is listed and rebuilds the hourly data.
// Without the change check neither an addition nor a copy marks the input data as changed.
TEST_F(ZoneEnvelopeTest, AddingListsOnlyAnAcceptedSubZoneWithPresetsFromTheFirstTickedRow) {
  task.state.options.DataChangeCheck = false;
  FakePage subZones;
  bool accept = true;
  std::array<int, 5> presets{};
  auto added = SubZone("Pokoj", 1, 15);
  added.set_u8("SubZoneKind", 1);
  subZones.act = [&](ZonePageLink& zone) {
    EXPECT_EQ(zone.subZoneRecord(), 0);  // add mode
    for (int k = 0; k < 5; ++k) presets[static_cast<std::size_t>(k)] = zone.subZonePreset(k);
    if (!accept) return zone.setSubZoneAccepted(false);
    std::vector<r::SubZoneRecord> records;  // the file the zone page created is still empty
    if (auto held = r::read_records<r::SubZoneRecordLayout>(zone.txtFN())) records = *held;
    records.push_back(added);
    Write<r::SubZoneRecordLayout>(zone.txtFN(), records);
    zone.setSubZoneAccepted(true);
  };
  Register("frmFilebox33", subZones);
  int rebuilds = 0;
  Open([&rebuilds](ZonePageContext& c) { c.rebuildHourlyFile = [&rebuilds](const r::ZoneRecord&, int) { ++rebuilds; }; });
  const std::string file = task.base + "D01";
  ASSERT_FALSE(fs::exists(file));
  ASSERT_EQ(page->lstPodzony.itemCount(), 0);

  ui::click(page->cmdPridatPodzonu);
  ASSERT_EQ(subZones.opened, 1);
  EXPECT_EQ(subZones.file, file);
  EXPECT_EQ(presets, (std::array<int, 5>{2, 2, 2, 2, 2}));
  ASSERT_EQ(page->lstPodzony.itemCount(), 1);
  EXPECT_EQ(page->lstPodzony.item(1).subItem(1), "jiná než obytná");
  EXPECT_EQ(rebuilds, 1);

  accept = false;  // "No" on the sub-zone page: nothing listed, nothing rebuilt
  ui::click(page->cmdPridatPodzonu);
  EXPECT_EQ(presets, (std::array<int, 5>{0, 1, 0, 0, 0}));  // from the ticked row: not residential, heated
  EXPECT_EQ(page->lstPodzony.itemCount(), 1);
  EXPECT_EQ(rebuilds, 1);

  ui::clickItem(page->lstPodzony, page->lstPodzony.item(1));
  ui::click(page->cmdKopirovatPodzonu);  // the copy below the copied row
  ASSERT_EQ(page->lstPodzony.itemCount(), 2);
  EXPECT_EQ(page->lstPodzony.item(2).text, "Pokoj");
  EXPECT_EQ(rebuilds, 2);
  EXPECT_FALSE(task.globals.InputDataChanged);
  EXPECT_FALSE(fs::exists(task.base.substr(0, task.base.size() - 1) + "_D01.tst"));
  (void)page->unload();
}

// Inserting and deleting zones moves the files after the page has shown the zone: the two lists read
// from the files follow the zone that now carries the number.
TEST_F(ZoneEnvelopeTest, TheListsFollowTheFilesAfterAZoneIsInsertedOrDeleted) {
  Write<r::TransparentRecordLayout>(task.base + "O01", {Opening(1, 2, 1.2f, 1.5f)});
  Write<r::SubZoneRecordLayout>(task.base + "D01", {SubZone("Obývák", 1, 30)});
  Open();
  ASSERT_EQ(page->lstKce.itemCount(), 1);
  ASSERT_EQ(page->lstPodzony.itemCount(), 1);
  page->InsertEmptyZone();  // before zone 1: the new zone 1 has no files
  EXPECT_EQ(page->CurrentForm(), 1);
  EXPECT_EQ(page->lstKce.itemCount(), 0);
  EXPECT_EQ(page->lstPodzony.itemCount(), 0);
  host.expectMsgBox(Contains("Chcete opravdu odstranit aktuální zónu"), MsgResult::Yes);
  page->DeleteCurrentZone();  // the old zone 1 takes its number back
  EXPECT_EQ(page->lstKce.itemCount(), 1);
  EXPECT_EQ(page->lstPodzony.itemCount(), 1);
  (void)page->unload();
}

// A zone the store refuses (a design temperature below any set point) stops every command that would
// store it and go on: the refusal is said once, no dialog or page opens, the files keep what they held,
// and the page stays on the zone with what was typed.
TEST_F(ZoneEnvelopeTest, ARefusedStoreKeepsTheTypedZoneShownInsteadOfGoingOn) {
  namespace eq = zonedialogs::testing;
  eq::WriteEquipmentFile(task.base + "DT5", {eq::HeatSource("Kotel", 0, 2, 92), eq::VentilationUnit("VZT 1", 3, 1800)});
  Write<r::SubZoneRecordLayout>(task.base + "D02", {SubZone("Obývák", 1, 30)});
  FakePage openings, subZones;
  Register("frmFilebox4", openings);
  Register("frmFilebox33", subZones);
  int typesOpened = 0;
  Open([&typesOpened](ZonePageContext& c) {
    c.openEquipmentTypes = [&typesOpened](int32_t) {
      ++typesOpened;
      return true;
    };
  });
  page->GoToNextForm();  // the last zone: "next" would offer a new one
  page->ctl<vbf::ComboBox>("cmbPocetSoustav", 2).setListIndex(1);  // a heating tank, with its command
  ASSERT_EQ(page->lstPodzony.itemCount(), 1);
  const auto zones = testing::ReadBytes(task.base + "DT2");
  const auto subZoneFile = testing::ReadBytes(task.base + "D02");
  auto& sources = page->ctl<vbf::ListView>("lstTZB", 0);
  const int sourceLines = sources.itemCount();
  ASSERT_GE(sourceLines, 1);
  // A command on a tab is clicked with its tabs chosen, as the user reaches it.
  const auto reveal = [](vbf::Control& control) {
    for (vbf::Control* c = &control; c != nullptr; c = c->container())
      if (auto* tabs = dynamic_cast<vbf::TabControl*>(c->container()); tabs != nullptr && c->tabPage() >= 0)
        tabs->setTab(c->tabPage());
  };
  const auto press = [&](vbf::CommandButton& b) {
    reveal(b);
    ui::click(b);
  };
  const auto button = [this](const char* name, int k) -> vbf::CommandButton& { return page->ctl<vbf::CommandButton>(name, k); };
  vbf::Toolbar& devices = *page->tlbTypVZT[0];
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"add a heat source", [&] { press(button("cmdPridatTZB", 0)); }},
      {"edit the heat source", [&] { press(button("cmdEditTZB", 0)); }},
      {"remove the heat source", [&] { press(button("cmdVymazatTZB", 0)); }},
      {"a tank's sources", [&] { press(button("cmdEditTZB", 3)); }},
      {"the equipment types", [&] { devices.clickMenu(devices.button("ADD").menu("DT5")); }},
      {"add a sub-zone", [&] { press(page->cmdPridatPodzonu); }},
      {"edit the sub-zone", [&] { press(page->cmdUpravitPodzonu); }},
      {"copy the sub-zone", [&] { press(page->cmdKopirovatPodzonu); }},
      {"delete the sub-zone", [&] { press(page->cmdVymazatPodzonu); }},
      {"the openings page", [&] { press(Envelope(0)); }},
      {"next zone after the last", [&] { ui::click(page->skeleton().ToolNext); }},
      // Closing asks whether to end the entry anyway; No keeps the page open on the zone.
      {"close the page", [&] {
         host.expectMsgBox(Contains("Chcete přesto ukončit zadávání?"), MsgResult::No);
         EXPECT_FALSE(page->unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    sources.clickItem(sources.item(1));  // the edit and remove commands serve the selected source
    page->lstPodzony.clickItem(page->lstPodzony.item(1));
    page->ctl<vbf::TextBox>("txtNum", 0).setText("-200");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_EQ(openings.opened + subZones.opened + typesOpened, 0);
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(page->CurrentForm(), 2);
    EXPECT_EQ(page->FormCount(), 2);
    EXPECT_EQ(page->ctl<vbf::TextBox>("txtNum", 0).text(), "-200");
    EXPECT_EQ(sources.itemCount(), sourceLines);
    EXPECT_EQ(testing::ReadBytes(task.base + "DT2"), zones);
    EXPECT_EQ(testing::ReadBytes(task.base + "D02"), subZoneFile);
  }
  // Corrected, the same command stores the zone and goes on.
  page->ctl<vbf::TextBox>("txtNum", 0).setText("20");
  press(Envelope(0));
  EXPECT_EQ(openings.opened, 1);
  (void)page->unload();
}

// The design temperature on screen drives the required U of the shown zone's constructions: as it is
// typed (the first digit of "15" is no temperature above 5 °C and changes nothing) and when the next
// zone is shown with its own temperature, which then concerns that zone's files only.
TEST_F(ZoneEnvelopeTest, TheShownZonesTemperatureKeepsItsConstructionsRequirementsInStep) {
  auto warm = testing::CompleteZone("Byt"), cool = testing::CompleteZone("Sklep");
  cool.set_f32("Tim", 15);
  task.WriteZones({warm, cool});
  r::OpaqueRecord wall;
  wall.set_text("TypeName", "Stěna");
  wall.set_text("RequirementCode", "WallExtH11");
  wall.set_f32("RequiredURq", 9);
  wall.set_f32("RecommendedURec", 9);
  for (const char* file : {"S01", "S02"}) Write<r::OpaqueRecordLayout>(task.base + file, {wall});
  const auto stored = [this](const char* file) {
    const auto w = r::read_records<r::OpaqueRecordLayout>(task.base + file)->front();
    return std::pair{w.f32("RequiredURq"), w.f32("RecommendedURec")};
  };
  Open();
  EXPECT_EQ(stored("S01"), std::pair(0.30f, 0.25f));  // shown at 20 °C
  EXPECT_EQ(stored("S02"), std::pair(9.0f, 9.0f));
  auto& temperature = page->ctl<vbf::TextBox>("txtNum", 0);
  temperature.setText("");
  ui::type(temperature, "1");
  EXPECT_EQ(stored("S01"), std::pair(0.30f, 0.25f));
  ui::type(temperature, "5");
  EXPECT_EQ(stored("S01"), std::pair(0.45f, 0.36f));
  page->ctl<vbf::TextBox>("txtNum", 0).setText("20");
  // The pass leaves the pointer as it found it: the next zone's display, which puts the temperature
  // into the field halfway, keeps its hourglass after the pass.
  std::vector<int> pointers;
  temperature.Change += [&] { pointers.push_back(page->mousePointer()); };
  page->GoToNextForm();
  ASSERT_EQ(page->CurrentForm(), 2);
  EXPECT_EQ(pointers, std::vector<int>{vbf::kHourglassPointer});
  EXPECT_EQ(page->mousePointer(), 0);
  EXPECT_EQ(stored("S02"), std::pair(0.45f, 0.36f));
  EXPECT_EQ(stored("S01"), std::pair(0.30f, 0.25f));
  (void)page->unload();
}

}  // namespace
}  // namespace pages::zone
