// A zone rebuilt from its sub-zones and own profiles carried into sub-zones: the zone record's totals,
// the requirement update with the dominant temperature, the hourly file column for column the same as
// the shared writers' regeneration, and the propagation's choice of sub-zones and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/records/record_file.h"
#include "common/records/usage_profile_record.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/import/lighting_power.h"
#include "main/hourly/zone_hourly_test_support.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/subzones/own_profile_propagation.h"
#include "main/pages/subzones/subzone_page_fixture.h"
#include "main/pages/subzones/zone_from_subzones.h"
#include "platform/text/fixed_text.h"

namespace pages::subzones {
namespace {

namespace rec = common::records;
using main_hourly::test::HourlyTaskTest;
using rec::SubZoneRecord;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ZoneFromSubZonesTest : public HourlyTaskTest {
 protected:
  void Write() {
    builder.add<rec::ZoneRecordLayout>().set_text("Nazev", "Dům");
    main_hourly::test::AddTwoSubZones(builder, 1);
    builder.write();
  }
  std::vector<SubZoneRecord> SubZones() { return *rec::read_records<rec::SubZoneRecordLayout>(task().sub_zone_file(1)); }
  void StoreSubZones(const std::vector<SubZoneRecord>& records) {
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(task().sub_zone_file(1), std::span<const SubZoneRecord>(records)));
  }
};

TEST_F(ZoneFromSubZonesTest, TheZoneRecordTakesTheTotalsAndTheHourlyFileEqualsTheSharedRegeneration) {
  Write();
  auto subs = SubZones();
  subs[0].set_f32("DesignInternalTemperature", 20.0f);
  subs[1].set_f32("DesignInternalTemperature", 18.0f);  // the larger volume decides
  StoreSubZones(subs);
  std::vector<std::pair<int, float>> updates;
  ASSERT_EQ(RecalculateZoneFromSubZones(task(), 1, [&](int zone, float theta) { updates.emplace_back(zone, theta); }),
            ZoneRebuild::kRebuilt);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0], std::make_pair(1, 18.0f));
  const auto zone = rec::read_records<rec::ZoneRecordLayout>(task().task_file("DT2"))->at(0);
  EXPECT_FLOAT_EQ(zone.f32("V"), 400.0f);
  EXPECT_FLOAT_EQ(zone.f32("CistaPodlPlocha"), 200.0f);
  EXPECT_FLOAT_EQ(zone.f32("Tim"), 18.0f);
  EXPECT_EQ(std::string(zone.text("Nazev")), "Dům");
  // The cooling set point of 22,5 °C is raised to the heating set point of 23 °C on working days in the
  // file, but the zone's cooling temperatures are the means of what the schedules ask for.
  for (std::size_t m = 0; m < 13; ++m) EXPECT_FLOAT_EQ(zone.f32("chlaz_Ti", m), 22.5f) << m;
  const std::string rebuilt = Contents(hourly());
  // The writers the task window regenerates with, over the same zone record.
  std::filesystem::remove(hourly());
  createHeader();
  main_hourly::RebuildZoneColumns(task(), zone, 1);
  EXPECT_EQ(rebuilt, Contents(hourly()));
  EXPECT_EQ(at(table(), 1, 1), "23");
}

// The zone page holds the zone file open while the usage-profile page's closing rebuilds zones: it reads
// the rebuilt record, and what it stores afterwards reaches the file.
TEST_F(ZoneFromSubZonesTest, APageHoldingTheZoneFileOpenGoesOnWithTheRebuiltFile) {
  builder.add<rec::ZoneRecordLayout>().set_text("Nazev", "Dům");
  builder.add<rec::ZoneRecordLayout>().set_text("Nazev", "Garáž");
  main_hourly::test::AddTwoSubZones(builder, 1);
  builder.write();
  auto held = rec::RecordFile::open(task().task_file("DT2"), rec::ZoneRecordLayout::kLength,
                                    rec::RecordFile::Mode::ReadWrite);
  ASSERT_TRUE(held);
  ASSERT_EQ(RecalculateZoneFromSubZones(task(), 1, {}), ZoneRebuild::kRebuilt);
  auto zone = held->read_record<rec::ZoneRecordLayout>(1);
  ASSERT_TRUE(zone);
  EXPECT_FLOAT_EQ(zone->f32("V"), 400.0f);
  auto other = *held->read_record<rec::ZoneRecordLayout>(2);
  other.set_text("Nazev", "Dílna");
  ASSERT_TRUE(held->write_record(2, other));
  const auto stored = *rec::read_records<rec::ZoneRecordLayout>(task().task_file("DT2"));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_FLOAT_EQ(stored[0].f32("V"), 400.0f);
  EXPECT_EQ(stored[1].text("Nazev"), "Dílna");
}

TEST_F(ZoneFromSubZonesTest, WithoutIncludedSubZonesNothingIsWritten) {
  builder.add<rec::ZoneRecordLayout>().set_text("Nazev", "Dům");
  builder.write();
  const std::string before = Contents(task().task_file("DT2"));
  EXPECT_EQ(RecalculateZoneFromSubZones(task(), 1, {}), ZoneRebuild::kNoSubZones);  // no sub-zone file
  auto excluded = main_hourly::test::OwnProfileSubZone(100, 50);
  excluded.set_i16("IncludeInCalculation", 0);
  StoreSubZones({excluded});
  EXPECT_EQ(RecalculateZoneFromSubZones(task(), 1, {}), ZoneRebuild::kNoSubZones);
  EXPECT_EQ(before, Contents(task().task_file("DT2")));
  EXPECT_FALSE(std::filesystem::exists(hourly()));
}

// The source and device names go back into the zone file as the share columns read them: without the
// leading blanks an older record kept.
TEST_F(ZoneFromSubZonesTest, SourceAndDeviceNamesAreWrittenBackWithoutLeadingBlanks) {
  rec::ZoneRecord& zone = builder.add<rec::ZoneRecordLayout>();
  zone.blank_all_texts();
  zone.set_text("Nazev", "Dům");
  zone.set_text("vyt_Zdroj.Nazev", "   Kotel", 1);
  zone.set_text("hum_Zarizeni.Nazev", " Zvlhčovač", 2);
  zone.set_text("chl_Zdroj.Nazev", "Chladič", 0);
  main_hourly::test::AddTwoSubZones(builder, 1);
  builder.write();
  ASSERT_EQ(RecalculateZoneFromSubZones(task(), 1, {}), ZoneRebuild::kRebuilt);
  const auto stored = rec::read_records<rec::ZoneRecordLayout>(task().task_file("DT2"))->at(0);
  const auto field = [&stored](std::size_t offset) { return std::string(stored.bytes().data() + offset, 75); };
  EXPECT_EQ(field(1950 + 75), "Kotel" + std::string(70, ' '));
  EXPECT_EQ(field(8194 + 2 * 75).substr(0, 4), "Zvlh");
  EXPECT_EQ(stored.text("hum_Zarizeni.Nazev", 2), "Zvlhčovač");
  EXPECT_EQ(field(15738), "Chladi\xE8" + std::string(68, ' '));
}

// A zone file that cannot serve the zone says that the data cannot be opened: after its own warning
// when it has another record length, with a beep when it has no record for the zone. Nothing is written.
TEST_F(ZoneFromSubZonesTest, AZoneFileThatCannotServeTheZoneSaysTheDataCannotBeOpened) {
  Write();
  const std::string before = Contents(task().task_file("DT2"));
  int beeps = host.beeps();
  host.expectMsgBox(vbf::Text{"Data nelze otevřít."}, vbf::Title{"Upozornění"}, vbf::Icon{vbf::MsgIcon::Critical});
  EXPECT_EQ(RecalculateZoneFromSubZones(task(), 2, {}), ZoneRebuild::kFailed);
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(before, Contents(task().task_file("DT2")));

  std::ofstream(task().task_file("DT2"), std::ios::binary | std::ios::app) << "x";
  host.expectMsgBox(vbf::Title{"Upozornění"});  // the check's own warning of the record length
  host.expectMsgBox(vbf::Text{"Data nelze otevřít."}, vbf::Icon{vbf::MsgIcon::Critical});
  EXPECT_EQ(RecalculateZoneFromSubZones(task(), 1, {}), ZoneRebuild::kFailed);
  EXPECT_FALSE(std::filesystem::exists(hourly()));
  host.verifyDone();
}

class PropagationTest : public testsupport::HeadlessTest, public SubZoneTaskFixture {
 protected:
  std::vector<SubZoneRecord> Stored() { return *rec::read_records<rec::SubZoneRecordLayout>(subZoneFile()); }
  void Store(const std::vector<SubZoneRecord>& records) {
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(records)));
  }
  static SubZoneRecord UsingOwn(int kind, const char* name) {
    SubZoneRecord r = Dwelling();
    r.set_u8("SubZoneKind", static_cast<std::uint8_t>(kind));
    r.set_u8("ProfileKind", 1);
    r.set_text("OwnProfileName", name);
    return r;
  }
};

TEST_F(PropagationTest, OnlyNonResidentialSubZonesNamingAProfileAreRewritten) {
  Store({UsingOwn(1, "  kancelář "), UsingOwn(0, "Kancelář"), UsingOwn(1, "Sklad"), Dwelling()});
  const auto before = Stored();
  const auto outcome = PropagateOwnProfiles(host, base(), {OfficeProfile()}, false);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->rewritten_zones, std::vector<int>{1});
  const auto after = Stored();
  EXPECT_FLOAT_EQ(after[0].f32("HeatingSetpoint.DayProfiles", 7), 21.0f);
  EXPECT_FLOAT_EQ(after[0].f32("Lighting.DayProfiles", 7), 400.0f);
  EXPECT_FLOAT_EQ(after[0].f32("MaxPersons"), 12.0f);
  EXPECT_EQ(std::string(platform::text::trim_blanks(after[0].text("OwnProfileName"))), "kancelář");  // its own name kept
  for (std::size_t i = 1; i < after.size(); ++i)
    EXPECT_TRUE(std::equal(before[i].bytes().begin(), before[i].bytes().end(), after[i].bytes().begin())) << i;
}

// A profile that leaves the hot water to the sub-zone keeps what the sub-zone's user entered there; one
// that gives it per m2 locks the inputs and fills them from the profile.
TEST_F(PropagationTest, HotWaterEnteredInTheSubZoneSurvivesAChangedProfile) {
  auto entered = UsingOwn(1, "Kancelář");
  entered.set_u8("HotWaterLocked", 1);
  entered.set_u8("HotWaterUnitKind", 2);
  entered.set_f32("HotWaterPerUnit", 55.0f);
  entered.set_f32("HotWaterUnits", 4.0f);
  entered.set_u8("HotWaterDaysPerWeek", 5);
  entered.set_f32("HotWaterReduction", 0.8f);
  struct Case {
    std::uint8_t annualMethod;
    std::uint8_t locked, unitKind, days;
    float perUnit, units, reduction;
  };
  const Case cases[] = {{1, 0, 2, 5, 55.0f, 4.0f, 0.8f},
                        {0, 1, 1, 7, 2.0f, entered.f32("InternalFloorSpace"), 730.0f / (2.0f * 365.0f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.annualMethod));
    Store({entered});
    auto profile = OfficeProfile();
    profile.set_u8("HotWater.AnnualMethod", c.annualMethod);
    profile.set_f32("HotWaterPerArea", 2.0f);
    profile.set_f32("HotWater.PerUnit", 730.0f);
    ASSERT_TRUE(PropagateOwnProfiles(host, base(), {profile}, false));
    const SubZoneRecord r = Stored()[0];
    EXPECT_EQ(r.u8("HotWaterLocked"), c.locked);
    EXPECT_EQ(r.u8("HotWaterUnitKind"), c.unitKind);
    EXPECT_EQ(r.u8("HotWaterDaysPerWeek"), c.days);
    EXPECT_FLOAT_EQ(r.f32("HotWaterPerUnit"), c.perUnit);
    EXPECT_FLOAT_EQ(r.f32("HotWaterUnits"), c.units);
    EXPECT_FLOAT_EQ(r.f32("HotWaterReduction"), c.reduction);
  }
}

// The room index is the sub-zone's own input: a changed profile leaves it, and the lighting power follows
// the index entered there.
TEST_F(PropagationTest, TheRoomIndexEnteredInTheSubZoneSurvivesAChangedProfile) {
  auto entered = UsingOwn(1, "Kancelář");
  entered.set_f32("RoomIndex", 2.5f);
  entered.set_u8("LightingPowerMethod", 0);
  entered.set_u8("LightingType", 0);
  Store({entered});
  auto profile = OfficeProfile();
  profile.set_f32("CharacteristicRoomIndex", 0.6f);
  ASSERT_TRUE(PropagateOwnProfiles(host, base(), {profile}, false));
  const SubZoneRecord r = Stored()[0];
  EXPECT_FLOAT_EQ(r.f32("RoomIndex"), 2.5f);
  SubZoneRecord expected = entered;
  import_previous::LightingPowerFromRoomIndex(expected);
  EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), expected.f32("LightingSpecificPower"));
}

TEST_F(PropagationTest, AnUnusableProfileOrAnOverflowRefusesAndWritesNothing) {
  auto overflow = UsingOwn(1, "Kancelář");
  overflow.set_f32("Volume", 3e38f);
  overflow.set_f32("AirVolumePercent", 200.0f);
  struct Case {
    std::vector<SubZoneRecord> records;
    rec::UsageProfileRecord profile;
    const char* message;
  };
  auto unusable = OfficeProfile();
  unusable.set_f32("FloorAreaPerPerson", 0.0f);  // the gains follow from persons
  const Case cases[] = {{{UsingOwn(1, "Kancelář")}, unusable, "nepřípustné parametry"},
                        {{UsingOwn(1, "Jiná"), overflow}, OfficeProfile(), "přesahují"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Store(c.records);
    const auto before = Stored();
    host.expectMsgBox(vbf::Contains(c.message), vbf::MsgResult::OK);
    int pointer_resets = 0;  // the caller's hourglass goes before the message
    EXPECT_FALSE(PropagateOwnProfiles(host, base(), {c.profile}, false, [&] { ++pointer_resets; }));
    EXPECT_EQ(pointer_resets, 1);
    const auto after = Stored();
    for (std::size_t i = 0; i < after.size(); ++i)
      EXPECT_TRUE(std::equal(before[i].bytes().begin(), before[i].bytes().end(), after[i].bytes().begin()));
  }
}

TEST_F(PropagationTest, TheProfilePagesClosingRebuildsTheZonesOfRewrittenSubZonesButTheOpeningOne) {
  Store({UsingOwn(1, "Kancelář")});
  struct Case {
    bool all;
    int opening;
    std::vector<int> rebuilt;
  };
  const Case cases[] = {{true, 0, {1}}, {false, 1, {}}, {false, 2, {1}}, {false, 0, {}}};
  for (const Case& c : cases) {
    std::vector<int> rebuilt;
    frmFilebox32* shown = nullptr;
    UsageProfileContext context;
    context.taskBase = base();
    context.updateAllZones = c.all;
    context.openingZone = c.opening;
    context.rebuildZone = [&rebuilt, &shown](int zone, const main_hourly::SubZoneColumnsWatch* watch) {
      rebuilt.push_back(zone);
      // The page follows the rebuild on its panel, locked meanwhile.
      if (watch == nullptr || shown == nullptr) return false;
      watch->day(main_hourly::SubZonePass::Cooling, 10);
      EXPECT_TRUE(shown->pnlProces.visible());
      EXPECT_FALSE(shown->Frame1.visible());
      EXPECT_FALSE(shown->SSTab1.enabled());
      for (const vbf::Control* c : std::initializer_list<const vbf::Control*>{
               &shown->skeleton().ToolNext, &shown->skeleton().list, &shown->skeleton().tlbAdd, &shown->cmdImportKalorin,
               &shown->cmdKatalog, &shown->cmdChangeName})
        EXPECT_FALSE(c->enabled()) << c->name();
      EXPECT_EQ(shown->lblZona.caption().rfind("Zóna č. 1: ", 0), 0u);
      EXPECT_EQ(shown->lblNazev.caption(), "Návrhová vnitřní teplota v režimu chlazení");
      EXPECT_EQ(shown->ProgressBar1.value(), 10);
      EXPECT_EQ(shown->ProgressBar2.value(), 375);
      return true;
    };
    frmFilebox32 page(rt, pageServices, context);
    shown = &page;
    page.load();
    ASSERT_TRUE(page.unload());  // no working copy: the profiles count as changed
    EXPECT_EQ(rebuilt, c.rebuilt);
    EXPECT_FALSE(page.pnlProces.visible());
    EXPECT_TRUE(page.SSTab1.enabled());
    EXPECT_TRUE(page.skeleton().ToolNext.enabled());
  }
  EXPECT_FLOAT_EQ(Stored()[0].f32("HeatingSetpoint.DayProfiles", 7), 21.0f);
}

// Two zones rebuilt at the profile page's closing, each raising a required maximum humidity to the
// minimum: the page tells it once, after both, in the zone page's words.
TEST_F(PropagationTest, AMaximumHumidityRaisedByTheClosingsRebuildsIsToldOnce) {
  Store({UsingOwn(1, "Kancelář")});
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(base() + "D02", std::vector<SubZoneRecord>{UsingOwn(1, "Kancelář")}));
  std::vector<int> rebuilt;
  UsageProfileContext context;
  context.taskBase = base();
  context.updateAllZones = true;
  context.rebuildZone = [&rebuilt](int zone, const main_hourly::SubZoneColumnsWatch* watch) {
    rebuilt.push_back(zone);
    EXPECT_TRUE(watch != nullptr && watch->humidity_raised);
    if (watch != nullptr && watch->humidity_raised) watch->humidity_raised();
    return true;
  };
  frmFilebox32 page(rt, pageServices, context);
  page.load();
  host.expectMsgBox(vbf::Title("Nepřípustné zadání"),
                    vbf::Text("Požadovaná maximální relativní vlhkost vnitřního vzduchu v režimu odvlhčování musela být "
                              "upravena tak, aby nebyla nižší než současně požadovaná minimální relativní vlhkost "
                              "vnitřního vzduchu v režimu zvlhčování."),
                    vbf::Icon{vbf::MsgIcon::Exclamation}, vbf::MsgResult::OK);
  const int beeps = host.beeps();
  ASSERT_TRUE(page.unload());
  EXPECT_EQ(rebuilt, (std::vector<int>{1, 2}));
  EXPECT_EQ(host.beeps(), beeps + 1);
}

}  // namespace
}  // namespace pages::subzones
