// The sub-zone page headless and its profile functions: contractual profiles put into a record, own
// profiles found and put into a record, show-then-store parity, and the closing's question on a new
// sub-zone.
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "common/number_mask.h"
#include "common/records/record_file.h"
#include "common/program_folder.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/dialogs/help_window_probe.h"
#include "main/hourly/subzone_totals.h"
#include "main/hourly/ventilation_day.h"
#include "main/import/lighting_power.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/pages/subzones/own_profile_propagation.h"
#include "main/pages/subzones/subzone_fields.h"
#include "main/pages/subzones/subzone_page_fixture.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "main/calculators/frm_index.h"
#include "main/calculators/frm_pn.h"
#include "main/dialogs/frm_help.h"
#include "main/pages/zonedialogs/frm_zmena_t.h"
#include "main/shell/options_dialog.h"
#include "main/shell/user_settings.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "platform/text/fixed_text.h"
#include "testsupport/headless_host.h"

namespace pages::subzones {
namespace {

namespace rec = common::records;
using rec::SubZoneRecord;

class SubZonePageTest : public testsupport::HeadlessTest, public SubZoneTaskFixture {
 protected:
  frmFilebox33& Open() { return Open(Context()); }
  frmFilebox33& Open(const SubZonePageContext& context) {
    page = std::make_unique<frmFilebox33>(rt, pageServices, context);
    page->load();
    return *page;
  }
  // A non-residential sub-zone with the task's first own profile chosen in its list.
  static void ChooseFirstOwnProfile(frmFilebox33& p) {
    p.cmbTypZony.setListIndex(1);
    p.cmbTypProfilu.setListIndex(1);
    p.cmbProfilVlastni.setListIndex(0);
  }
  // The page open with `profile` as the task's only own profile, chosen for a non-residential sub-zone.
  frmFilebox33& OpenWithOwnProfile(const rec::UsageProfileRecord& profile) {
    EXPECT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(rec::task_file_path(base(), "DT9"),
                                                                  std::span<const rec::UsageProfileRecord>(&profile, 1)));
    frmFilebox33& p = Open();
    ChooseFirstOwnProfile(p);
    p.OwnProfileChosen();
    return p;
  }
  std::vector<SubZoneRecord> Stored() {
    return *rec::read_records<rec::SubZoneRecordLayout>(subZoneFile());
  }
  std::unique_ptr<frmFilebox33> page;
};

struct StandardCase {
  int number;
  float design_temperature;
  bool cooled;
  std::uint8_t ventilation;  // 0 natural, 1 forced
  float floor_per_person;
  float air_change;  // 1/h at full operation
};

TEST_F(SubZonePageTest, ContractualProfilesPutTheirConstantsAndSchedulesIntoTheRecord) {
  const StandardCase cases[] = {{0, 20, false, 0, 40, 0.3f}, {1, 20, false, 0, 30, 0.3f},  {3, 20, true, 1, 17, 0},
                                {15, 20, false, 1, 15, 0},    {22, 25, true, 1, 3, 15},     {33, 30, false, 1, 10, 0},
                                {37, 16, false, 0, 50, 0.5f}, {39, 10, true, 0, 0, 0.1f},  {44, 5, false, 0, 0, 0.5f}};
  for (const StandardCase& c : cases) {
    SCOPED_TRACE(c.number);
    SubZoneRecord r = Dwelling();
    r.set_u8("SubZoneKind", c.number < kResidentialProfileCount ? 0 : 1);
    ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, c.number));
    EXPECT_FLOAT_EQ(r.f32("DesignInternalTemperature"), c.design_temperature);
    EXPECT_EQ(r.u8("Cooled"), c.cooled ? 1 : 0);
    EXPECT_EQ(r.u8("VentilationType"), c.ventilation);
    EXPECT_FLOAT_EQ(r.f32("FloorSpacePerPerson"), c.floor_per_person);
    EXPECT_FLOAT_EQ(r.f32("MeanAirChangeRate"), c.air_change);
    EXPECT_EQ(r.u8("HeatingSetpoint.Mode"), 2);
    // The shipped profiles derive the absence factor and include the space use in the illuminance:
    // the absence factor stands at 0, the space-use factor at the neutral 1.
    EXPECT_EQ(r.u8("AbsenceFromOccupancy"), 1);
    EXPECT_FLOAT_EQ(r.f32("AbsenceFactor"), 0.0f);
    EXPECT_EQ(r.u8("SpaceUseInIlluminance"), 1);
    EXPECT_FLOAT_EQ(r.f32("SpaceUseFactor"), 1.0f);
    EXPECT_EQ(std::string(r.text("Name")), "Byt");  // the sub-zone's own inputs stay
    EXPECT_FLOAT_EQ(r.f32("InternalFloorSpace"), 120.0f);
    EXPECT_EQ(c.number < kResidentialProfileCount ? r.u8("StandardProfileResidential")
                                                  : r.u8("StandardProfileNonResidential"),
              c.number);
  }
  SubZoneRecord r = Dwelling();
  EXPECT_FALSE(ApplyStandardProfileToSubZone(host, r, 46));
  EXPECT_EQ(std::string(r.text("Name")), "Byt");
}

// Before a record is shown, the hidden schedule store holds one value for the year in every block but
// the moisture production, which has no choice, and the standard profile's kind of ventilation data.
// After a store that leaves the form shown, a box typed back to its shown text writes it again instead
// of keeping what the store wrote.
TEST_F(SubZonePageTest, ABoxTypedBackAfterAStoreWritesItsTextAgain) {
  frmFilebox33& p = Open();
  const std::string shown = p.txtKomentar.text();
  const std::string stored = Stored().at(0).text("Comment");
  p.txtKomentar.setText("jiná poznámka");
  ASSERT_TRUE(p.StoreCurrentForm());
  ASSERT_EQ(Stored().at(0).text("Comment").rfind("jiná poznámka", 0), 0u);
  p.txtKomentar.setText(shown);
  (void)p.unload();
  EXPECT_EQ(Stored().at(0).text("Comment"), stored);
}

TEST_F(SubZonePageTest, TheScheduleStoreStartsWithItsFirstChoices) {
  frmFilebox33 fresh(rt, pageServices, Context());
  for (const char* mode : {"cmbObsaz", "cmbTiVyt", "cmbTiChlaz", "cmbPrirozVetr", "cmbNucVetr", "cmbZiskyOsoby",
                           "cmbZiskySpotr", "cmbOsvetleni", "cmbTV", "cmbRHPlus", "cmbRHMinus"})
    EXPECT_EQ(fresh.ctl<vbf::ComboBox>(mode).text(), "1 hodnota platná po celý rok") << mode;
  EXPECT_EQ(fresh.ctl<vbf::ComboBox>("cmbVlhkost").listIndex(), -1);
  EXPECT_EQ(fresh.ctl<vbf::ComboBox>("cmbNucVetr_TypDat").text(), "procento z pozad. prutoku - profil z CSN");
  for (int t = 0; t < 12; ++t) EXPECT_EQ(fresh.ctl<vbf::ComboBox>("cmbAtyp1_Vyuziti", t).listIndex(), 0);
  // The inputs' lists too: an unknown lighting system, the first item elsewhere, no ventilation type.
  EXPECT_EQ(fresh.ctl<vbf::ComboBox>("cmbTypOsvetleni").text(), "typ osvětlovací soustavy není znám");
  EXPECT_EQ(fresh.ctl<vbf::ComboBox>("cmbTypVetrani").listIndex(), -1);
  for (const char* list : {"cmbPrikon", "cmbTypVychToku", "cmbZadaniPoctuOsob", "cmbMJ", "cmbOsvetl", "cmbTypZony",
                           "cmbTypProfilu"})
    EXPECT_EQ(fresh.ctl<vbf::ComboBox>(list).listIndex(), 0) << list;
  // The seasonal building kind starts at the family house and is never shown, not even once opened.
  EXPECT_EQ(fresh.ctl<vbf::ComboBox>("cmbTypSTN").text(), "rodinný dům pro sezónní výpočet podle STN 730540-2");
  EXPECT_FALSE(Open().ctl<vbf::ComboBox>("cmbTypSTN").visible());
}

TEST_F(SubZonePageTest, AContractualProfileReportsItsStepsToTheProgressBar) {
  // The bar passes 15 with the lighting, falls back to 10 after the hot water, then climbs through the
  // schedule blocks to 90; the page sets 100 when it hides the panel.
  const std::vector<int> steps = {2, 15, 10, 15, 20, 25, 30, 40, 45, 50, 60, 70, 80, 90, 90};
  for (const int number : {0, 22}) {
    SCOPED_TRACE(number);
    SubZoneRecord r = Dwelling();
    std::vector<int> shown;
    ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, number, [&shown](int percent) { shown.push_back(percent); }));
    EXPECT_EQ(shown, steps);
  }
}

// The lighting constants come from lines 151 to 155 of the profile file, the first line counted as 0.
// Where the file is missing, the page keeps what it showed, except that a derived absence factor stands
// at 0 and an area-use factor included in the illuminance at 1.
TEST_F(SubZonePageTest, TheProfileFilesLightingConstantsAreTakenAndKeptWithoutAFile) {
  (void)common::str(24);  // the string table is read before the program folder moves
  const char* home = std::getenv("KALORIN_HOME");
  const std::string saved = home != nullptr ? home : "";
  const std::filesystem::path program = std::filesystem::temp_directory_path() / ("hpu_" + std::to_string(::getpid()));
  std::filesystem::create_directories(program / "HPU");
  {
    std::ifstream in(common::program_folder() / "HPU" / "Profil_ObZo_RD_byt_0.csv", std::ios::binary);
    std::ofstream out(program / "HPU" / "Profil_ObZo_RD_byt_0.csv", std::ios::binary);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
      if (n == 151) line = "8;1;;;;;;Lighting control;2;";
      if (n == 152) line = "9;1;;;;;;F,A derived;0;";
      if (n == 153) line = "10;1;;;;;;F,A;0.85;";
      if (n == 154) line = "11;1;;;;;;F,CA in illuminance;0;";
      if (n == 155) line = "12;1;;;;;;F,CA;0.7;";
      out << line << "\n";
    }
  }
  setenv("KALORIN_HOME", program.c_str(), 1);
  SubZoneRecord r = Dwelling();
  ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
  EXPECT_EQ(r.u8("LightingControl"), 2);
  EXPECT_EQ(r.u8("AbsenceFromOccupancy"), 0);
  EXPECT_FLOAT_EQ(r.f32("AbsenceFactor"), 0.85f);
  EXPECT_EQ(r.u8("SpaceUseInIlluminance"), 0);
  EXPECT_FLOAT_EQ(r.f32("SpaceUseFactor"), 0.7f);

  struct Shown {
    std::uint8_t derived_absence, included_space_use;
    float absence, space_use;
  };
  for (const Shown& before : {Shown{0, 0, 0.6f, 0.9f}, Shown{1, 1, 0.6f, 0.9f}}) {
    SCOPED_TRACE(before.derived_absence);
    host.expectMsgBox(vbf::Contains("V podadresáři HPU chybí soubor"), vbf::Icon(vbf::MsgIcon::Critical),
                      vbf::MsgResult::OK);
    SubZoneRecord missing = Dwelling();
    missing.set_u8("LightingControl", 1);
    missing.set_u8("AbsenceFromOccupancy", before.derived_absence);
    missing.set_f32("AbsenceFactor", before.absence);
    missing.set_u8("SpaceUseInIlluminance", before.included_space_use);
    missing.set_f32("SpaceUseFactor", before.space_use);
    ASSERT_TRUE(ApplyStandardProfileToSubZone(host, missing, 1));  // its file is not in the folder
    EXPECT_EQ(missing.u8("LightingControl"), 1);
    EXPECT_EQ(missing.u8("AbsenceFromOccupancy"), before.derived_absence);
    EXPECT_FLOAT_EQ(missing.f32("AbsenceFactor"), before.derived_absence != 0 ? 0.0f : before.absence);
    EXPECT_EQ(missing.u8("SpaceUseInIlluminance"), before.included_space_use);
    EXPECT_FLOAT_EQ(missing.f32("SpaceUseFactor"), before.included_space_use != 0 ? 1.0f : before.space_use);
  }
  setenv("KALORIN_HOME", saved.c_str(), 1);
  std::filesystem::remove_all(program);
}

TEST_F(SubZonePageTest, FamilyHousePersonsAreCappedAtFivePerDwelling) {
  SubZoneRecord r = Dwelling();
  r.set_f32("InternalFloorSpace", 400.0f);  // 10 persons at 40 m2 each
  ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
  EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 5.0f);
  r.set_f32("DwellingUnits", 3.0f);
  RecalculateSubZone(r, false);
  EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 10.0f);
  EXPECT_GT(r.f32("HotWater.Values", 0), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.AnnualTotalCopy"), r.f32("HotWater.Values", 0));
}

// The specific lighting power follows the room index or the installed power; a method byte the page
// does not know keeps the stored value.
TEST_F(SubZonePageTest, SpecificLightingPowerFollowsItsMethodOnly) {
  SubZoneRecord r = Dwelling();
  ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
  r.set_u8("LightingType", 0);
  r.set_f32("RoomIndex", 1.75f);
  r.set_u8("LightingPowerMethod", 0);
  RecalculateSubZone(r, false);
  EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), 0.025f);
  r.set_u8("LightingPowerMethod", 2);
  r.set_f32("LightingSpecificPower", 0.04f);
  RecalculateSubZone(r, false);
  EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), 0.04f);
}

// A contractual profile's hot-water column holds shares of the day's use: the sub-zone's preliminary
// use is the profile's daily use per person times its persons, whole persons in a dwelling, which the
// zone takes as they are.
TEST_F(SubZonePageTest, ContractualHotWaterPerPersonIsTheProfilesDailyUseTimesThePersons) {
  SubZoneRecord r = Dwelling();
  r.set_f32("InternalFloorSpace", 136.0f);  // 3,4 persons at 40 m2 each: 3 live there
  r.set_f32("ReferenceFloorSpace", 150.0f);
  ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
  EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 3.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerUnit"), 40.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWaterUnits"), 3.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerDay"), 120.0f);
  EXPECT_NEAR(r.f32("HotWater.Values", 0), 43.8f, 1e-3);
  float months = 0;
  for (std::size_t m = 1; m <= 12; ++m) months += r.f32("HotWater.Values", m);
  EXPECT_NEAR(months, 43.8f, 0.01f);
  std::vector<SubZoneRecord> zone = {r};
  main_hourly::ScaleResidentialHotWater(zone, main_hourly::SumSubZones(zone));
  EXPECT_NEAR(zone[0].f32("HotWater.AnnualTotalCopy") * 1000.0f / 365.0f, 120.0f, 1e-3);  // 3 persons x 40 l
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
  frmFilebox33& p = Open();
  EXPECT_EQ(p.txtNum[5].text(), "120,0");
  (void)p.unload();
}

// Persons derived for a dwelling of the family-house or apartment-building profile are whole persons,
// at most five a dwelling unit, and the page shows them so; the communal spaces and the other
// sub-zones keep one decimal. The dwelling profile left chosen under an own profile caps it too.
TEST_F(SubZonePageTest, DerivedPersonsOfADwellingAreWholeAndCappedByItsUnits) {
  struct Case {
    int kind, profile;
    float area, units;
    float persons;
    const char* shown;
    int profile_kind = 0;
  };
  const Case cases[] = {{0, 0, 240, 0, 0, "0"},      {0, 0, 240, 1, 5, "5"},      {0, 0, 240, 2, 6, "6"},
                        {0, 1, 250, 2, 6, "6"},      {0, 2, 250, 0, 6.3f, "6,3"}, {1, 0, 250, 0, 6.3f, "6,3"},
                        {0, 0, 240, 1, 5, "5", 1},   {0, 2, 250, 0, 6.3f, "6,3", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.profile) + "/" + std::to_string(c.units) + "/" +
                 std::to_string(c.profile_kind));
    SubZoneRecord r = Dwelling();
    if (c.profile_kind == 1) {
      ApplyOwnProfileToSubZone(r, OfficeProfile(), true);
      r.set_f32("FloorSpacePerPerson", 40.0f);
    }
    r.set_u8("SubZoneKind", static_cast<std::uint8_t>(c.kind));
    r.set_u8("StandardProfileResidential", static_cast<std::uint8_t>(c.profile));
    r.set_f32("InternalFloorSpace", c.area);
    r.set_f32("ReferenceFloorSpace", c.area + 20);
    r.set_f32("DwellingUnits", c.units);
    RecalculateSubZone(r, false);
    EXPECT_FLOAT_EQ(r.f32("MaxPersons"), c.persons);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    frmFilebox33& p = Open();
    EXPECT_EQ(p.txtNumber[34].text(), c.shown);
    ASSERT_TRUE(p.unload());
    EXPECT_FLOAT_EQ(Stored().at(0).f32("MaxPersons"), c.persons);
    page.reset();
  }
}

// An own profile with a daily use per m2 but no yearly figure: taken into a sub-zone with its lighting
// reset (as the page does when the profile is chosen), the sub-zone uses hot water on every day,
// unreduced; taken over quietly (the profiles rewritten from their page), the days stay as given.
TEST_F(SubZonePageTest, AnOwnProfileChosenOnThePageStartsTheHotWaterOnEveryDayUnreduced) {
  rec::UsageProfileRecord office = OfficeProfile();
  office.set_u8("HotWater.AnnualMethod", 0);
  office.set_f32("HotWaterPerArea", 2.0f);
  office.set_f32("HotWater.PerUnit", 0.0f);
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset);
    SubZoneRecord r = Dwelling();
    ApplyOwnProfileToSubZone(r, office, reset);
    EXPECT_EQ(r.u8("HotWaterDaysPerWeek"), reset ? 7 : 0);
    EXPECT_FLOAT_EQ(r.f32("HotWaterReduction"), reset ? 1.0f : 0.0f);
    EXPECT_EQ(r.f32("HotWater.Values", 0) > 0.0f, reset);
  }
}

// An own profile raises the nominal flows of a forced and combined ventilation to its schedule's
// peaks; an exhaust-only or supply-only system keeps the flows it has (the closing check asks).
TEST_F(SubZonePageTest, OwnProfileRaisesOnlyTheFlowsOfAForcedAndCombinedVentilation) {
  for (const std::uint8_t type : {1, 2, 3}) {
    SCOPED_TRACE(static_cast<int>(type));
    rec::UsageProfileRecord office = OfficeProfile();
    office.set_u8("VentilationType", type);
    office.set_u8("ForcedVentilation.FlowMethod", 1);
    office.set_u8("ForcedVentilation.Method", 0);
    office.set_f32("ForcedVentilation.MonthlySupply", 3.0f, 0);
    office.set_f32("ForcedVentilation.MonthlyExhaust", 2.0f, 0);
    SubZoneRecord r = Dwelling();
    r.set_f32("NominalSupplyFlow", 10.0f);
    r.set_f32("NominalExhaustFlow", 10.0f);
    ApplyOwnProfileToSubZone(r, office, true);
    const float supply = import_previous::MaxSupplyAirFlow(r), exhaust = import_previous::MaxExhaustAirFlow(r);
    ASSERT_GT(std::max(supply, exhaust), 10.0f);
    EXPECT_FLOAT_EQ(r.f32("NominalSupplyFlow"), type == 1 ? std::max(10.0f, supply) : 10.0f);
    EXPECT_FLOAT_EQ(r.f32("NominalExhaustFlow"), type == 1 ? std::max(10.0f, exhaust) : 10.0f);
  }
}

TEST_F(SubZonePageTest, OwnProfileTakesSchedulesCalendarAndLightingScaledByIlluminance) {
  SubZoneRecord r = Dwelling();
  r.set_f32("DwellingUnits", 3.0f);  // room for the profile's 12 persons under the dwelling cap
  ApplyOwnProfileToSubZone(r, OfficeProfile(), true);
  EXPECT_EQ(r.u8("ProfileKind"), 1);
  EXPECT_EQ(std::string(r.text("OwnProfileName")), "Kancelář");
  EXPECT_EQ(r.u8("HeatingSetpoint.Mode"), 2);
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 7), 21.0f);  // weekday 8 h
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 24 + 7), 18.0f);  // Saturday
  EXPECT_FLOAT_EQ(r.f32("Lighting.DayProfiles", 7), 400.0f);  // 80 % of 500 lx
  EXPECT_EQ(r.u8("Cooled"), 0);
  EXPECT_EQ(r.u8("Heated"), 1);
  EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 12.0f);  // 120 m2 at 10 m2 each
  EXPECT_GT(r.f32("HeatingSetpoint.Values", 0), 18.0f);
  EXPECT_LT(r.f32("HeatingSetpoint.Values", 0), 21.0f);
  // Hot water per person: 12 persons x 40 l a day.
  EXPECT_EQ(r.u8("HotWaterUnitKind"), 0);
  EXPECT_FLOAT_EQ(r.f32("HotWaterPerDay"), 480.0f);
  EXPECT_NEAR(r.f32("HotWater.Values", 0), 175.2f, 0.01f);
}

// An own profile whose hot water is given as one value or as monthly shares draws that share in every
// hour of the month: the months split the year by share x hours (its day courses play no part), and the
// year's sum of the shares scales the hourly draw-off so that the hours add up to the year.
TEST_F(SubZonePageTest, OwnProfileHotWaterSharesSplitTheYearByShareAndHours) {
  constexpr int kHours[] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    rec::UsageProfileRecord office = OfficeProfile();
    office.set_u8("HotWater.Method", static_cast<std::uint8_t>(mode));
    for (std::size_t h = 0; h <= 24; ++h) office.set_f32("HotWater.Weekday", h == 8 ? 100.0f : 0.0f, h);
    office.set_f32("HotWater.Monthly", 60.0f, 0);
    for (std::size_t m = 1; m <= 12; ++m) office.set_f32("HotWater.Monthly", m >= 6 && m <= 8 ? 20.0f : 80.0f, m);
    SubZoneRecord r = Dwelling();
    r.set_f32("DwellingUnits", 3.0f);
    ApplyOwnProfileToSubZone(r, office, true);
    ASSERT_EQ(r.u8("HotWater.Mode"), mode);
    const float year = r.f32("HotWater.Values", 0);
    ASSERT_NEAR(year, 175.2f, 0.01f);  // 12 persons x 40 l a day
    double weights = 0;
    for (std::size_t m = 1; m <= 12; ++m) weights += r.f32("HotWater.DrawOffShares", mode == 0 ? 0 : m) * kHours[m - 1];
    EXPECT_NEAR(r.f32("HotWater.DrawOffSum"), weights / 100.0, 0.5);
    float months = 0;
    for (std::size_t m = 1; m <= 12; ++m) {
      const double share = r.f32("HotWater.DrawOffShares", mode == 0 ? 0 : m) * kHours[m - 1] / weights;
      EXPECT_NEAR(r.f32("HotWater.Values", m), year * share, 1e-3) << m;
      months += r.f32("HotWater.Values", m);
    }
    EXPECT_NEAR(months, year, 0.01f);
  }
}

// Monthly shares against figures worked by hand for a year of 36.5 m3 (the page's year scales them):
// only the twelve monthly cells weigh the months, the yearly cell takes no part, and shares adding up
// to nothing leave every month and the year at 0.
TEST_F(SubZonePageTest, OwnProfileMonthlyHotWaterSharesMatchHandFigures) {
  struct Case {
    const char* what;
    float yearly_cell;
    std::array<float, 12> shares;
    float sum;
    std::vector<std::pair<std::size_t, float>> months_of_36_5;  // month, m3 of 36.5 m3 a year
  };
  const std::array<float, 12> summer = {50, 50, 50, 50, 50, 100, 100, 100, 50, 50, 50, 50};
  const std::vector<Case> cases = {
      {"all 100", 100.0f, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 8760.0f,
       {{1, 3.1f}, {2, 2.8f}, {4, 3.0f}, {12, 3.1f}}},
      {"January only", 70.0f, {50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 372.0f, {{1, 36.5f}, {2, 0.0f}, {7, 0.0f}}},
      {"summer full", 10.0f, summer, 5484.0f, {{7, 4.9519f}, {6, 4.7921f}, {1, 2.4759f}, {2, 2.2363f}}},
      {"no shares", 50.0f, {}, 0.0f, {{1, 0.0f}, {7, 0.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rec::UsageProfileRecord office = OfficeProfile();
    office.set_u8("HotWater.Method", 1);
    office.set_f32("HotWater.Monthly", c.yearly_cell, 0);
    for (std::size_t m = 1; m <= 12; ++m) office.set_f32("HotWater.Monthly", c.shares[m - 1], m);
    SubZoneRecord r = Dwelling();
    ApplyOwnProfileToSubZone(r, office, true);
    EXPECT_NEAR(r.f32("HotWater.DrawOffSum"), c.sum, 0.01f);
    const float year = r.f32("HotWater.Values", 0);
    if (c.sum == 0.0f) {
      EXPECT_FLOAT_EQ(year, 0.0f);
    } else {
      ASSERT_GT(year, 0.0f);
    }
    for (const auto& [m, figure] : c.months_of_36_5)
      EXPECT_NEAR(r.f32("HotWater.Values", m), year * figure / 36.5f, 0.002f) << m;
  }
}

// With hourly courses the sum of relative draw-offs runs over the 365 days of the own calendar: days
// whose 24 hours add up to 100 % count 1 each, and a public holiday takes the fourth day course.
TEST_F(SubZonePageTest, OwnProfileHourlyHotWaterSumsTheDrawOffsOfEveryDay) {
  const auto sum = [](float holiday_day, bool holidays) {
    SubZoneRecord r = Dwelling();
    r.set_u8("ProfileKind", rec::sub_zone::kOwnProfile);
    r.set_u8("HotWater.Mode", 2);
    for (std::size_t i = 0; i < 72; ++i) r.set_f32("HotWater.DayProfiles", 100.0f / 24, i);
    for (std::size_t h = 0; h < 24; ++h) r.set_f32("HotWater.Atypical1Profile", holiday_day / 24, h);
    r.set_u8("HotWater.UsePublicHolidays", holidays ? 1 : 0);
    r.set_u8("HotWater.UseSchoolHolidays", 0);
    r.set_u8("HotWater.Atypical1Used", 0);
    r.set_u8("HotWater.Atypical2Used", 0);
    RecalculateSubZone(r, false);
    return r.f32("HotWater.DrawOffSum");
  };
  EXPECT_NEAR(sum(100.0f, true), 365.0f, 0.01f);
  EXPECT_NEAR(sum(50.0f, true), 352.0f + 13 * 0.5f, 0.01f);
  EXPECT_NEAR(sum(50.0f, false), 365.0f, 0.01f);
}

// Day courses without any draw-off: the sum is 0 and neither the months nor the year get a volume,
// though the daily use per unit would give one.
TEST_F(SubZonePageTest, HotWaterWithoutDrawOffsHasNoVolume) {
  SubZoneRecord r = Dwelling();
  ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
  ASSERT_GT(r.f32("HotWater.Values", 0), 0.0f);
  r.set_u8("ProfileKind", rec::sub_zone::kOwnProfile);
  r.set_u8("HotWater.Mode", 2);
  for (std::size_t i = 0; i < 72; ++i) r.set_f32("HotWater.DayProfiles", 0.0f, i);
  for (std::size_t h = 0; h < 24; ++h) {
    r.set_f32("HotWater.Atypical1Profile", 0.0f, h);
    r.set_f32("HotWater.Atypical2Profile", 0.0f, h);
  }
  RecalculateSubZone(r, false);
  EXPECT_GT(r.f32("HotWaterPerDay"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("HotWater.DrawOffSum"), 0.0f);
  for (std::size_t m = 0; m <= 12; ++m) EXPECT_FLOAT_EQ(r.f32("HotWater.Values", m), 0.0f) << m;
  EXPECT_FLOAT_EQ(r.f32("HotWater.AnnualTotalCopy"), 0.0f);
}

// An own calendar types its days from the task's weekday of 1 January: the office is occupied at 40 %
// on average on a working day and empty at weekends, so January's mean follows the working days.
TEST_F(SubZonePageTest, OwnProfileCalendarAveragesFollowTheTasksFirstWeekday) {
  struct Case {
    int first_weekday;
    int working_days;  // of January
  };
  const rec::UsageProfileRecord office = WorkingDaysOffice();
  for (const Case c : {Case{1, 23}, Case{6, 21}, Case{7, 22}}) {
    SCOPED_TRACE(c.first_weekday);
    SubZoneRecord r = Dwelling();
    ApplyOwnProfileToSubZone(r, office, true, c.first_weekday);
    EXPECT_NEAR(r.f32("Occupancy.Values", 1), 40.0f * static_cast<float>(c.working_days) / 31.0f, 1e-3);
  }
  EXPECT_EQ(TaskFirstWeekday(base()), 1);
  EXPECT_EQ(TaskFirstWeekday(base() + "missing."), 1);
}

// The task's weekday of 1 January changed after an office with an own profile was stored under
// Monday: opening the page types its calendar days anew, so the zone's hourly file (which types the
// days itself and scales the hot water by the stored sum of draw-offs) and the stored monthly figures
// agree again. Stored under the weekday the task holds, the record keeps its bytes.
TEST_F(SubZonePageTest, AnOwnProfileStoredUnderAnotherFirstWeekdayIsRetypedWhenOpened) {
  const rec::UsageProfileRecord office = WorkingDaysOffice();
  const auto stored_under = [&](int first_weekday) {
    SubZoneRecord r = Dwelling();
    r.set_u8("SubZoneKind", 1);
    ApplyOwnProfileToSubZone(r, office, true, first_weekday);
    // Hot water drawn on working days only, 100 % of a day's use in each.
    r.set_u8("HotWater.Mode", 2);
    for (std::size_t i = 0; i < 72; ++i) r.set_f32("HotWater.DayProfiles", i < 24 ? 100.0f / 24 : 0.0f, i);
    r.set_u8("HotWater.UsePublicHolidays", 0);
    r.set_u8("HotWater.UseSchoolHolidays", 0);
    r.set_u8("HotWater.Atypical1Used", 0);
    r.set_u8("HotWater.Atypical2Used", 0);
    RecalculateSubZone(r, false, first_weekday);
    return r;
  };
  const auto open_and_close = [&](const SubZoneRecord& r) {
    EXPECT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    frmFilebox33& p = Open();
    (void)p.unload();
    return Stored().at(0);
  };
  const auto task_file = rec::task_file_path(base(), "DT1");
  auto task = rec::read_records<rec::TaskRecordLayout>(task_file)->at(0);
  task.set_i16("PrvniDen", 6);  // Sunday, as in 2023
  ASSERT_TRUE(rec::write_records<rec::TaskRecordLayout>(task_file, std::span<const rec::TaskRecord>(&task, 1)));
  ASSERT_EQ(TaskFirstWeekday(base()), 7);
  const SubZoneRecord monday = stored_under(1), sunday = stored_under(7);
  ASSERT_NEAR(monday.f32("HotWater.DrawOffSum"), 261.0f, 0.01f);
  ASSERT_NEAR(sunday.f32("HotWater.DrawOffSum"), 260.0f, 0.01f);
  const SubZoneRecord retyped = open_and_close(monday);
  EXPECT_NEAR(retyped.f32("Occupancy.Values", 1), 40.0f * 22 / 31, 1e-3);  // 22 working days in January
  EXPECT_FLOAT_EQ(retyped.f32("HotWater.DrawOffSum"), sunday.f32("HotWater.DrawOffSum"));
  EXPECT_FLOAT_EQ(retyped.f32("HotWater.Values", 1), sunday.f32("HotWater.Values", 1));
  EXPECT_FLOAT_EQ(retyped.f32("HotWater.Values", 0), monday.f32("HotWater.Values", 0));  // the year's use stays
  const SubZoneRecord kept = open_and_close(retyped);
  EXPECT_TRUE(std::equal(retyped.bytes().begin(), retyped.bytes().end(), kept.bytes().begin()));
}

TEST_F(SubZonePageTest, OwnProfilesAreFoundByTheirExactTrimmedNameTheLastOneWinning) {
  const std::vector<OwnProfileItem> items = {{"Kancelář", 1}, {"kancelář", 2}, {"Kancelář", 3}};
  EXPECT_EQ(FindOwnProfileIndex(items, "  Kancelář "), 2);
  EXPECT_EQ(FindOwnProfileIndex(items, "kancelář"), 1);
  EXPECT_EQ(FindOwnProfileIndex(items, "Sklad"), -1);
  EXPECT_EQ(FindOwnProfileIndex({}, ""), -1);
  rec::UsageProfileRecord blank;
  EXPECT_FALSE(IsUsableOwnProfile(blank));
  blank.set_f32("Lighting.MonthlyNight", 5.0f, 0);
  blank.set_f32("FloorAreaPerPerson", 10.0f);
  EXPECT_TRUE(IsUsableOwnProfile(blank));
  blank.set_f32("FloorAreaPerPerson", 0.0f);
  blank.set_u8("VentilationType", 1);
  EXPECT_FALSE(IsUsableOwnProfile(blank));
  EXPECT_EQ(OwnProfileListText(rec::new_usage_profile_record(), 4), "Profil č. 4");
}

// The own-profile list: usable records in record order, a blank name as the record's number, and a
// trailing part of the file shorter than a record left out.
TEST_F(SubZonePageTest, TheOwnProfileListHoldsTheUsableWholeRecords) {
  auto unnamed = OfficeProfile();
  unnamed.set_text("Name", "   ");
  const std::vector<rec::UsageProfileRecord> profiles = {OfficeProfile(), rec::UsageProfileRecord{}, unnamed};
  const auto path = rec::task_file_path(base(), "DT9");
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(path, std::span<const rec::UsageProfileRecord>(profiles)));
  const auto texts = [this] {
    std::vector<std::string> out;
    for (const OwnProfileItem& item : ReadOwnProfileItems(host, base())) out.push_back(item.text);
    return out;
  };
  const std::vector<std::string> expected = {"Kancelář", "Profil č. 3"};
  EXPECT_EQ(texts(), expected);
  std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100, 'x');
  EXPECT_EQ(texts(), expected);
  // On the page the contractual profiles drop down without scrolling, the own ones 30 at a time.
  frmFilebox33& p = Open();
  EXPECT_EQ(p.cmbProfilCSN_OstZony.dropDownRows(), 45);
  EXPECT_EQ(p.cmbProfilVlastni.dropDownRows(), 30);
  (void)p.unload();
}

// A profile file that is there but cannot be read is reported with the file-error prompt; after
// Cancel the list stays empty.
TEST_F(SubZonePageTest, AnOwnProfileFileThatCannotBeOpenedIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
  const std::vector<rec::UsageProfileRecord> profiles = {OfficeProfile()};
  const auto path = rec::task_file_path(base(), "DT9");
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(path, std::span<const rec::UsageProfileRecord>(profiles)));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  host.expectMsgBox(vbf::MsgResult::Cancel);
  EXPECT_TRUE(ReadOwnProfileItems(host, base()).empty());
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadOwnProfileItems(host, base()).size(), 1u);
}

TEST_F(SubZonePageTest, ShowingAndStoringAPreparedRecordKeepsItsBytes) {
  {
    SubZoneRecord r = Dwelling();
    ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
    RecalculateSubZone(r, false);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
  }
  const SubZoneRecord before = Stored().at(0);
  frmFilebox33& p = Open();
  EXPECT_EQ(p.txtString.text(), "Byt");
  EXPECT_EQ(p.cmbProfilCSN_ObytZony.listIndex(), 0);
  EXPECT_TRUE(p.cmbProfilCSN_ObytZony.visible());
  EXPECT_FALSE(p.cmbProfilVlastni.visible());
  p.StoreCurrentForm();
  const SubZoneRecord after = Stored().at(0);
  EXPECT_TRUE(std::equal(before.bytes().begin(), before.bytes().end(), after.bytes().begin()));
  (void)p.unload();
}

// The days of hot-water use are stored as a byte also when the form is stored with the box still
// holding what was typed: rounded to a whole number, and a value no byte holds keeps the stored one.
TEST_F(SubZonePageTest, TypedHotWaterDaysAreStoredRoundedAndKeptWhenNoByteHoldsThem) {
  frmFilebox33& p = Open();
  const std::pair<const char*, int> cases[] = {{"3,6", 4}, {"2,5", 2}, {"300", 2}, {"-1", 2}, {"6", 6}};
  for (const auto& [typed, stored] : cases) {
    p.txtNumber[17].setText(typed);
    p.StoreCurrentForm();
    EXPECT_EQ(Stored().at(0).u8("HotWaterDaysPerWeek"), stored) << typed;
  }
  (void)p.unload();
}

// A shown record has its stored monthly values with one to three decimals (humidity limits one or
// two); a recalculation puts its averages in their own forms: set points and humidity limits to a
// tenth, gains to a hundredth with their shares to a tenth, a value below 1 with its leading zero.
TEST_F(SubZonePageTest, TheMonthlyValuesShowStoredAndRecalculatedInTheirFormats) {
  {
    SubZoneRecord r = Dwelling();
    ASSERT_TRUE(ApplyStandardProfileToSubZone(host, r, 0));
    RecalculateSubZone(r, false);
    r.set_f32("HeatingSetpoint.Values", 20.26f, 0);
    r.set_f32("PeopleGains.Values", 3.456f, 0);
    r.set_f32("PeopleGains.PresenceShare", 41.666f, 0);
    r.set_f32("MoistureProduction.Values", 0.5f, 0);
    r.set_f32("MaxHumidity.Values", 55.555f, 0);
    r.set_f32("Lighting.NightValues", 12.34f, 0);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
  }
  frmFilebox33& p = Open();
  const std::pair<int, const char*> shown[] = {{21, "20,26"}, {104, "3,456"}, {117, "41,666"},
                                               {182, "0,5"},   {236, "55,56"}, {169, "12,34"}};
  for (const auto& [box, text] : shown) EXPECT_EQ(p.txtNumber[box].text(), text) << box;
  p.RecalculateFromControls();
  struct Average {
    int box;
    SubZoneRecord::F32 field;
    const char* pattern;
  };
  const Average averages[] = {{21, "HeatingSetpoint.Values", "###0.0"},  {104, "PeopleGains.Values", "#0.00"},
                              {117, "PeopleGains.PresenceShare", "#0.0"}, {182, "MoistureProduction.Values", "#0.00"},
                              {236, "MaxHumidity.Values", "###0.0"},      {169, "Lighting.NightValues", "######0.0"}};
  std::vector<std::string> texts;
  for (const Average& a : averages) texts.push_back(p.txtNumber[a.box].text());
  (void)p.unload();
  for (std::size_t k = 0; k < std::size(averages); ++k)
    EXPECT_EQ(texts[k], common::FormatNumberMask(Stored().at(0).f32(averages[k].field, 0), averages[k].pattern, ','))
        << averages[k].box;
}

// Every input with a context-help entry carries its number; the two standard-profile lists share one.
TEST_F(SubZonePageTest, TheInputsCarryTheNumbersOfTheirHelpEntries) {
  frmFilebox33& p = Open();
  const std::pair<int, const char*> numbers[] = {
      {0, "700"},  {1, "701"},  {2, "702"},  {3, "703"},  {4, "159"},  {5, "531"},   {6, "532"},   {7, "160"},
      {8, "255"},  {14, "726"}, {11, "154"}, {12, "718"}, {13, "719"}, {15, "721"},  {16, "722"},  {17, "723"},
      {19, "285"}, {18, "261"}, {34, "728"}, {9, "705"},  {10, "706"}, {208, "796"}, {224, "813"}, {20, "839"},
      {48, "868"}};
  for (const auto& [i, tag] : numbers) EXPECT_EQ(p.txtNumber[i].tag(), tag) << "txtNumber " << i;
  const std::pair<const char*, const char*> controls[] = {
      {"txtString", "693"},      {"chkZahrnout", "694"},        {"txtKomentar", "695"},
      {"cmbTypZony", "696"},     {"cmbTypProfilu", "697"},      {"cmbProfilCSN_ObytZony", "698"},
      {"cmbProfilCSN_OstZony", "698"}, {"cmbProfilVlastni", "699"}, {"cmbPrikon", "717"},
      {"cmbTypOsvetleni", "530"}, {"cmbMJ", "720"},             {"chkUzivatel", "727"},
      {"chkVytapeni", "714"},    {"chkChlazeni", "716"},        {"chkRovnotlak", "725"},
      {"cmbTypVetrani", "666"},  {"chkNouzOsv", "260"},         {"cmbZadaniPoctuOsob", "729"},
      {"chkDenniSvetlo", "838"}, {"chkZvlhcovani", "847"},      {"chkOdvlhcovani", "848"},
      {"cmbOsvetl", "864"},      {"cmbTypSTN", "724"}};
  for (const auto& [name, tag] : controls) EXPECT_EQ(p.findControl(name, -1)->tag(), tag) << name;
  EXPECT_EQ(p.txtNum[2].tag(), "312");
  EXPECT_EQ(p.txtNumber[63].tag(), "");
  (void)p.unload();
}

TEST_F(SubZonePageTest, ANumberOutsideItsUsualLimitsIsMarkedUntilTheNextShowing) {
  frmFilebox33& p = Open();
  p.txtNumber[0].setText("2000000");  // a volume above the usual limit is marked and kept
  p.txtNumber[0].LostFocus();
  EXPECT_TRUE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 741);
  p.ShowCurrentForm(kShowOnLoad);
  EXPECT_FALSE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 876);
  // Leaving the next boxes (which recalculates the sub-zone) keeps the marker of a value that stays;
  // only a change of its own value takes it away.
  p.txtNumber[0].setText("2000000");
  p.txtNumber[0].LostFocus();
  for (const auto& [box, typed] : {std::pair{1, "90"}, std::pair{2, "150"}}) {
    p.txtNumber[box].setText(typed);
    p.txtNumber[box].LostFocus();
    EXPECT_TRUE(p.cmdNumber[0].visible()) << box;
    EXPECT_EQ(p.txtNumber[0].width(), 741) << box;
  }
  // So does a profile chosen; a box it closes loses its marker.
  p.cmbTypVetrani.setListIndex(1);
  p.txtNumber[9].setText("200000");
  p.txtNumber[9].LostFocus();
  ASSERT_TRUE(p.cmdNumber[9].visible());
  p.cmbProfilCSN_ObytZony.setListIndex(1);
  EXPECT_TRUE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 741);
  EXPECT_FALSE(p.txtNumber[9].enabled());
  EXPECT_FALSE(p.cmdNumber[9].visible());
  EXPECT_EQ(p.txtNumber[9].width(), 876);
  p.txtNumber[0].setText("2500000");
  EXPECT_FALSE(p.cmdNumber[0].visible());
  EXPECT_EQ(p.txtNumber[0].width(), 876);
  p.txtNumber[0].setText("480");
  p.txtNumber[0].LostFocus();
  // The marker explains the limits of its quantity and goes.
  p.txtNumber[6].setText("0,05");
  p.txtNumber[6].LostFocus();
  ASSERT_TRUE(p.cmdNumber[6].visible());
  EXPECT_EQ(p.txtNumber[6].text(), "0,05");
  host.expectMsgBox(vbf::Contains("typu světelného zdroje"), vbf::MsgResult::OK);
  p.cmdNumber[6].Click();
  EXPECT_FALSE(p.cmdNumber[6].visible());
  (void)p.unload();
}

// A box is left with its value in the form of its quantity, and values outside their admissible
// range are corrected (a bound written as a whole number, the lower bounds of the factors with their
// decimals); the corrected box shows no marker.
TEST_F(SubZonePageTest, AValueOutsideItsAdmissibleRangeIsCorrectedWhenTheBoxIsLeft) {
  struct Case {
    int box;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {{0, "-5", "0"},       {1, "150", "100"},    {4, "1,5", "1"},     {5, "-2", "0,55"},
                        {5, "1,3", "1"},      {5, "0,5", "0,55"},   {7, "0,5", "0,8"},   {7, "1,5", "1"},
                        {14, "0,3", "0,6"},   {14, "7", "5"},       {16, "2", "1"},      {17, "9", "7"},
                        {20, "150", "100"},   {48, "0", "1"},       {48, "250", "100"},  {5, "1", "1,0"},
                        {224, "0,05", "0,1"}, {3, "200", "130,0"},  {8, "-1", "0"},      {17, "3,4", "3"},
                        {0, "x", "0,0"},      {0, "359,98765", "359,988"},               {16, "0,1234", "0,123"}};
  frmFilebox33& p = Open();
  p.chkUzivatel.setValue(0);
  p.chkDenniSvetlo.setValue(1);
  p.cmbTypVetrani.setListIndex(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
    ASSERT_TRUE(p.txtNumber[c.box].enabled());
    p.txtNumber[c.box].setText(c.typed);
    p.txtNumber[c.box].LostFocus();
    EXPECT_EQ(p.txtNumber[c.box].text(), c.shown);
    EXPECT_FALSE(p.cmdNumber[c.box].visible());
  }
  for (const auto& [box, text] : {std::pair{0, "360"}, std::pair{9, "100"}}) {
    p.txtNumber[box].setText(text);
    p.txtNumber[box].LostFocus();
  }
  (void)p.unload();
  EXPECT_FLOAT_EQ(Stored().at(0).f32("ConstantIlluminanceFactor"), 1.0f);
}

// Coming back to the page (after a window opened over it) draws the open tab's chart again.
TEST_F(SubZonePageTest, ThePageChartsTheOpenTabAgainWhenItIsActivated) {
  frmFilebox33& p = Open();
  p.SSTab1.setTab(0);
  ASSERT_TRUE(p.Picture1.visible());
  p.Picture1.canvas().cls();
  p.Picture2.canvas().cls();
  const auto cleared = p.Picture1.canvas().displayList().ops.size();
  const auto cleared2 = p.Picture2.canvas().displayList().ops.size();
  p.Activate();
  EXPECT_GT(p.Picture1.canvas().displayList().ops.size(), cleared + 10);
  EXPECT_GT(p.Picture2.canvas().displayList().ops.size(), cleared2 + 10);
  EXPECT_EQ(p.Label1[3].caption(), "Vnitřní teplota pro režim vytápění ve °C:");
  (void)p.unload();
}

TEST_F(SubZonePageTest, LocksMarksAndFramesFollowWhatThePageFillsInAndWhatIsOpenToAChoice) {
  frmFilebox33& p = Open();
  EXPECT_TRUE(p.imgLock[0].visible());  // the floor area per person always comes from the profile
  const struct {
    vbf::CheckBox& box;
    int lock;
  } factors[] = {{p.chkAbsence, 3}, {p.chkPlosVyuziti, 4}};
  // A factor derived from the profile is not shown; entered, it shows and its box goes.
  for (const auto& f : factors) {
    SCOPED_TRACE(f.lock);
    f.box.setValue(1);
    EXPECT_FALSE(p.txtNum[f.lock].visible());
    EXPECT_FALSE(p.lblNum[f.lock].visible());
    EXPECT_FALSE(p.imgLock[f.lock].visible());
    EXPECT_TRUE(f.box.visible());
    f.box.setValue(0);
    EXPECT_TRUE(p.txtNum[f.lock].visible());
    EXPECT_TRUE(p.txtNum[f.lock].enabled());
    EXPECT_FALSE(f.box.visible());
  }
  // A marked lighting factor loses its marker when the lighting is left to the user.
  p.cmdNumber[kUserLightingFirst].setVisible(true);
  p.txtNumber[kUserLightingFirst].setWidth(740);
  for (int user : {1, 0}) {
    SCOPED_TRACE(user);
    p.chkUzivatel.setValue(user);
    for (int k = 0; k < kUserLightingCount; ++k) {
      EXPECT_EQ(p.Label5[k].visible(), user == 1);
      EXPECT_EQ(p.txtNumber[kUserLightingFirst + k].enabled(), user == 0);
      EXPECT_EQ(p.lblNumber[kUserLightingFirst + k].enabled(), user == 0);
      EXPECT_FALSE(p.cmdNumber[kUserLightingFirst + k].visible());
    }
    EXPECT_EQ(p.txtNumber[kUserLightingFirst].width(), 876);
    EXPECT_EQ(p.Shape5[6].visible(), user == 0);  // cmbPrikon
    EXPECT_EQ(p.Shape5[7].visible(), user == 0);  // cmbTypOsvetleni
  }
  // The own profile fixes the ventilation type: its frame goes.
  EXPECT_TRUE(p.Shape5[5].visible());
  p.cmbTypProfilu.setListIndex(1);
  EXPECT_FALSE(p.Shape5[5].visible());
  p.cmbTypProfilu.setListIndex(0);
  EXPECT_TRUE(p.Shape5[5].visible());
  // Two series of one quantity lie on the two tabs of the quantity's inner tab control.
  const struct {
    int first;
    vbf::TabControl& tabs;
    int page;
  } series[] = {{104, p.SSTab4, 0}, {117, p.SSTab4, 1}, {130, p.SSTab5, 0}, {143, p.SSTab5, 1},
                {156, p.SSTab6, 0}, {169, p.SSTab6, 1}, {182, p.SSTab7, 0}, {195, p.SSTab7, 1}};
  for (const auto& s : series) {
    SCOPED_TRACE(s.first);
    EXPECT_EQ(p.txtNumber[s.first + 12].container(), &s.tabs);
    EXPECT_EQ(p.txtNumber[s.first + 12].tabPage(), s.page);
  }
  // Putting a profile in shows the recalculation panel only meanwhile, on the overview tab it found.
  p.SSTab1.setTab(3);
  p.StandardProfileChosen(0);
  EXPECT_FALSE(p.pnlChange.visible());
  EXPECT_EQ(p.ProgressBar1.value(), 100);
  EXPECT_EQ(p.SSTab1.tab(), 3);
  EXPECT_TRUE(p.Picture1.visible());
  EXPECT_TRUE(p.Line2.visible());
  EXPECT_EQ(p.Label1[3].caption(), "Měrný tepelný zisk od osob ve W/m2:");
  for (const auto& [tab, title] : {std::pair{5, "Požadovaná osvětlenost v lx:"},
                                   std::pair{9, "Spotřeba teplé vody v l/h a v m3/měsíc:"},
                                   std::pair{0, "Vnitřní teplota pro režim vytápění ve °C:"}}) {
    p.SSTab1.setTab(tab);
    EXPECT_EQ(p.Label1[3].caption(), title);
  }
  // A tab with nothing to chart hides the whole chart panel, its separator included.
  p.SSTab1.setTab(0);
  p.chkVytapeni.setValue(0);
  EXPECT_FALSE(p.Picture1.visible());
  EXPECT_FALSE(p.Line2.visible());
  p.chkVytapeni.setValue(1);
  EXPECT_TRUE(p.Line2.visible());
  // A conditioning function the sub-zone has not got covers its overview tab; its values stay.
  const struct {
    vbf::CheckBox& on;
    vbf::Panel3D& cover;
    int first;
  } covers[] = {{p.chkVytapeni, p.SSPanel1, 21}, {p.chkChlazeni, p.SSPanel2, 35},
                {p.chkZvlhcovani, p.SSPanel10, 249}, {p.chkOdvlhcovani, p.SSPanel11, 236}};
  for (const auto& c : covers) {
    SCOPED_TRACE(c.first);
    for (const int value : {0, 1}) {
      c.on.setValue(value);
      EXPECT_EQ(c.cover.visible(), value == 0);
      EXPECT_EQ(p.txtNumber[c.first].visible(), value == 1);
      EXPECT_EQ(p.txtNumber[c.first + 12].visible(), value == 1);
      EXPECT_EQ(p.lblAnnual[c.first].visible(), value == 1);
    }
  }
  const std::string heating = p.txtNumber[21].text();
  p.chkVytapeni.setValue(0);
  EXPECT_EQ(p.txtNumber[21].text(), heating);
  p.chkVytapeni.setValue(1);
  // The ventilation tab is titled by the ventilation: natural whatever the inner tab shows, forced by
  // the inner tab's flow (its shares and settings untitled).
  p.SSTab1.setTab(2);
  struct Title {
    int ventilation, inner;
    const char* title;
  };
  for (const Title& t : {Title{0, 1, "Intenzita přirozeného větrání v 1/h:"}, Title{1, 0, "Objem. tok přiváděného vzduchu v m3/h:"},
                         Title{1, 1, "Objem. tok odváděného vzduchu v m3/h:"}, Title{1, 2, ""},
                         Title{0, 0, "Intenzita přirozeného větrání v 1/h:"}}) {
    SCOPED_TRACE(std::to_string(t.ventilation) + " " + std::to_string(t.inner));
    p.cmbTypVetrani.setListIndex(t.ventilation);
    p.SSTab3.setTab(t.inner);
    if (*t.title == '\0') {  // the operating shares: no title, nor a chart
      EXPECT_TRUE(!p.Label1[3].visible() || p.Label1[3].caption().empty());
    } else {
      EXPECT_TRUE(p.Label1[3].visible());
      EXPECT_EQ(p.Label1[3].caption(), t.title);
    }
  }
  (void)p.unload();
}

// The frame of the profile list shown, of the zone and profile type and of the persons' input; the
// natural-ventilation panel with its locked rate outside operation.
TEST_F(SubZonePageTest, TheShownProfileListIsFramedAndTheNaturalVentilationPanelFollowsTheVentilationType) {
  frmFilebox33& p = Open();
  const struct {
    int zoneType, profileType;
    int framed;  // Shape5 of the profile list shown
    bool persons;
  } cases[] = {{0, 0, 3, true}, {1, 0, 11, true}, {0, 1, 10, false}, {1, 1, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoneType) + "/" + std::to_string(c.profileType));
    p.cmbTypZony.setListIndex(c.zoneType);
    p.cmbTypProfilu.setListIndex(c.profileType);
    for (int list : {3, 10, 11}) EXPECT_EQ(p.Shape5[list].visible(), list == c.framed) << list;
    EXPECT_TRUE(p.Shape5[0].visible());
    EXPECT_TRUE(p.Shape5[1].visible());
    EXPECT_EQ(p.Shape5[4].visible(), c.persons);
    EXPECT_EQ(p.Shape5[4].container(), p.cmbZadaniPoctuOsob.container());
  }
  p.cmbTypProfilu.setListIndex(0);
  for (int ventilation : {0, 1}) {
    SCOPED_TRACE(ventilation);
    p.cmbTypVetrani.setListIndex(ventilation);
    EXPECT_EQ(p.SSPanel9.visible(), ventilation == 0);
  }
  EXPECT_EQ(p.txtNumber[223].container(), &p.SSPanel9);
  EXPECT_FALSE(p.txtNumber[223].enabled());
  EXPECT_TRUE(p.imgLock[kOutsideUseLock].visible());
  (void)p.unload();
}

TEST_F(SubZonePageTest, TheAirVolumeInputSwitchesForEveryPageAndIsKept) {
  frmFilebox33& p = Open();
  // The box given, its caption and its unit switch together.
  const auto inputs = [&p](int i) {
    return p.txtNumber[i].enabled() && p.lblNumber[i].enabled() && p.lblNumberUnit[i].enabled();
  };
  const auto locked = [&p](int i) {
    return !p.txtNumber[i].enabled() && !p.lblNumber[i].enabled() && !p.lblNumberUnit[i].enabled();
  };
  EXPECT_TRUE(inputs(1));
  EXPECT_TRUE(locked(63));
  p.cmdZadaniV.Click();
  EXPECT_TRUE(locked(1));
  EXPECT_TRUE(inputs(63));
  EXPECT_EQ(state.store.get(shell::kAppKey, "Settings", "VolumeInput", ""), "1");
  EXPECT_EQ(state.options.VolumeInput, 1);
  // Switching back: the box switched off loses its range marker, the box switched on keeps its own.
  for (int i : {1, 63}) {
    p.cmdNumber[i].setVisible(true);
    p.txtNumber[i].setWidth(741);
  }
  p.cmdZadaniV.Click();
  EXPECT_EQ(state.store.get(shell::kAppKey, "Settings", "VolumeInput", ""), "0");
  EXPECT_TRUE(inputs(1));
  EXPECT_TRUE(locked(63));
  EXPECT_FALSE(p.cmdNumber[63].visible());
  EXPECT_EQ(p.txtNumber[63].width(), 876);
  EXPECT_TRUE(p.cmdNumber[1].visible());
  EXPECT_EQ(p.txtNumber[1].width(), 741);
  (void)p.unload();
}

// Any non-zero "VolumeInput" (an earlier version kept 2) means the air volume is entered directly,
// also after the page's options dialog was left with Storno.
TEST_F(SubZonePageTest, ANonZeroVolumeInputEntersTheAirVolumeAlsoAfterTheOptions) {
  state.options.VolumeInput = 2;
  page = std::make_unique<frmFilebox33>(rt, pageServices, [this] {
    SubZonePageContext c = Context();
    c.volumeInput = state.options.VolumeInput != 0;
    return c;
  }());
  frmFilebox33& p = *page;
  p.load();
  EXPECT_TRUE(p.txtNumber[63].enabled());
  EXPECT_FALSE(p.txtNumber[1].enabled());
  host.onModal("frmVolby", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmVolby&>(f).cmdZrusit); });
  p.mnuPomuckyItem[3].Click();  // the Tools menu's options
  EXPECT_EQ(state.options.VolumeInput, 2);
  EXPECT_TRUE(p.txtNumber[63].enabled());
  EXPECT_FALSE(p.txtNumber[1].enabled());
  (void)p.unload();
}

// Switching to own profiles with none chosen leaves nothing of the contractual profile shown before:
// heated only, natural ventilation with the nominal flows closed, the illuminance and the hot water
// locked, the lighting power from the lighting type, the set points and limits neutral, the persons
// derived again (none); the occupancy and the forced-ventilation flows keep their means; a second
// clearing changes nothing.
TEST_F(SubZonePageTest, OwnProfilesWithNoneChosenClearTheProfileValues) {
  frmFilebox33& p = Open();
  p.cmbTypZony.setListIndex(1);
  p.cmbProfilCSN_OstZony.setListIndex(22);  // cooled, forced ventilation, hourly occupancy
  ASSERT_EQ(p.chkChlazeni.value(), 1);
  ASSERT_EQ(p.cmbTypVetrani.listIndex(), 1);
  p.cmbPrikon.setListIndex(1);
  p.cmbZadaniPoctuOsob.setListIndex(1);  // the persons entered
  p.txtNumber[34].setText("12,0");
  p.txtNumber[34].LostFocus();
  std::vector<std::string> occupancy;
  for (int m = 0; m <= 12; ++m) occupancy.push_back(static_cast<vbf::TextBox*>(p.findControl("txtObsaz", m))->text());
  ASSERT_NE(occupancy[0], "0");
  constexpr int kForcedFlows[] = {64, 70, 76, 78, 84, 90};  // supply and exhaust: year, June, December
  std::vector<std::string> flows;
  for (int i : kForcedFlows) flows.push_back(p.txtNumber[i].text());
  ASSERT_NE(flows[0], "0,0");
  p.cmbTypProfilu.setListIndex(1);
  // The forced-ventilation flows keep theirs too, though natural ventilation does not use them.
  for (std::size_t k = 0; k < flows.size(); ++k) EXPECT_EQ(p.txtNumber[kForcedFlows[k]].text(), flows[k]) << kForcedFlows[k];
  ASSERT_EQ(p.cmbProfilVlastni.listIndex(), -1);
  EXPECT_EQ(p.cmbZadaniPoctuOsob.listIndex(), 0);
  EXPECT_EQ(p.txtNumber[34].text(), "0,0");
  // The occupancy keeps its means (its hours are cleared with the other schedules).
  for (int m = 0; m <= 12; ++m)
    EXPECT_EQ(static_cast<vbf::TextBox*>(p.findControl("txtObsaz", m))->text(), occupancy[static_cast<std::size_t>(m)]) << m;
  const struct {
    vbf::CheckBox& box;
    int value;
  } switches[] = {{p.chkVytapeni, 1},  {p.chkChlazeni, 0}, {p.chkZvlhcovani, 0},  {p.chkOdvlhcovani, 0},
                  {p.chkRovnotlak, 1}, {p.chkUzivatel, 1}, {p.chkNouzOsv, 0},     {p.chkAbsence, 1},
                  {p.chkPlosVyuziti, 1}, {p.chkZamekOsvetlenosti, 1}, {p.chkZamekTV, 1}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.box.name());
    EXPECT_EQ(s.box.value(), s.value);
  }
  for (vbf::Control* closed : std::initializer_list<vbf::Control*>{&p.chkVytapeni, &p.chkChlazeni, &p.chkRovnotlak,
                                                                     &p.cmbTypVetrani, &p.cmbMJ, &p.txtNum[2]}) {
    SCOPED_TRACE(closed->name());
    EXPECT_FALSE(closed->enabled());
  }
  EXPECT_EQ(p.cmbTypVetrani.listIndex(), 0);
  EXPECT_FALSE(p.Shape5[5].visible());
  EXPECT_FALSE(p.Shape5[8].visible());
  EXPECT_EQ(p.cmbPrikon.listIndex(), 0);
  EXPECT_TRUE(p.cmbTypOsvetleni.visible());  // the power comes from the lighting type again
  EXPECT_FALSE(p.txtNumber[11].visible());
  EXPECT_EQ(p.cmbOsvetl.listIndex(), 0);
  EXPECT_EQ(p.cmbMJ.listIndex(), 0);
  EXPECT_EQ(p.cmbTypVychToku.listIndex(), 2);
  EXPECT_TRUE(p.imgLock[2].visible());
  EXPECT_FALSE(p.cmdZmenaT.visible());
  const struct {
    int index;
    const char* text;
  } numbers[] = {{9, "0,0"},   {10, "0,0"},  {48, "100,0"}, {13, "0,0"},  {15, "0,0"},   {16, "1,0"}, {17, "0"},
                 {14, "0,0"},  {18, "0,0"},  {21, "0,0"},   {35, "0,0"},  {49, "0,00"},  {91, "0,0"}, {236, "100,0"},
                 {249, "0,0"}, {209, "0,0"}, {223, "0,0"}};
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.index);
    EXPECT_EQ(p.txtNumber[n.index].text(), n.text);
    if (n.index == 9 || n.index == 10 || n.index == 48) {
      EXPECT_FALSE(p.txtNumber[n.index].enabled());
      EXPECT_EQ(p.txtNumber[n.index].width(), 876);
      EXPECT_FALSE(p.cmdNumber[n.index].visible());
    }
  }
  EXPECT_EQ(p.txtNum[0].text(), "0,0");
  EXPECT_EQ(p.txtNum[2].text(), "0,0");
  const auto once = p.bufferAs<SubZoneRecord>();
  p.Toolbar1.ButtonMenuClick(p.Toolbar1.button("ADD").menu("Clear"));
  const auto twice = p.bufferAs<SubZoneRecord>();
  EXPECT_TRUE(std::equal(once.bytes().begin(), once.bytes().end(), twice.bytes().begin()));
  // Recalculated after a change, the maximum humidity stays neutral.
  p.txtNumber[3].setText("150,0");  // the floor area from internal dimensions
  p.txtNumber[3].LostFocus();
  EXPECT_EQ(p.txtNumber[236].text(), "100,0");
}

TEST_F(SubZonePageTest, ChoosingTheOwnProfileOnThePageStoresIt) {
  frmFilebox33& p = Open();
  ASSERT_EQ(p.cmbProfilVlastni.listCount(), 1);
  p.cmbTypZony.setListIndex(1);
  p.cmbTypProfilu.setListIndex(1);
  p.cmbProfilVlastni.setListIndex(0);
  p.OwnProfileChosen();
  (void)p.unload();
  const SubZoneRecord r = Stored().at(0);
  EXPECT_EQ(r.u8("SubZoneKind"), 1);
  EXPECT_EQ(r.u8("ProfileKind"), 1);
  EXPECT_EQ(std::string(r.text("OwnProfileName")), "Kancelář");
  EXPECT_FLOAT_EQ(r.f32("FloorSpacePerPerson"), 10.0f);
}

// An own profile that gives a quantity as one value or by months brings those values, whatever its
// unused day courses hold: the zone's hourly file takes them so. Gains from persons by months with their
// presence shares, lighting as one share of the illuminance for day and night.
TEST_F(SubZonePageTest, AnOwnProfileGivenByMonthsBringsItsMonthlyValues) {
  auto profile = OfficeProfile();
  profile.set_u8("PersonGains.Method", 1);
  for (std::size_t m = 0; m <= 12; ++m) {
    profile.set_f32("PersonGains.Monthly", m == 0 ? 3.5f : (m % 2 == 1 ? 4.0f : 3.0f), m);
    profile.set_f32("PersonGains.MonthlyTimeShare", 40.0f, m);
  }
  profile.set_u8("Lighting.Method", 0);
  for (std::size_t m = 0; m <= 12; ++m) {
    profile.set_f32("Lighting.MonthlyDay", 60.0f, m);
    profile.set_f32("Lighting.MonthlyNight", 10.0f, m);
  }
  frmFilebox33& p = OpenWithOwnProfile(profile);
  EXPECT_EQ(p.txtNumber[104].text(), "3,50");
  EXPECT_EQ(p.txtNumber[105].text(), "4,00");
  EXPECT_EQ(p.txtNumber[106].text(), "3,00");
  EXPECT_EQ(p.txtNumber[117].text(), "40,0");
  EXPECT_EQ(p.txtNumber[129].text(), "40,0");
  EXPECT_EQ(p.txtNumber[156].text(), "300,0");  // 60 % of 500 lx
  EXPECT_EQ(p.txtNumber[168].text(), "300,0");
  EXPECT_EQ(p.txtNumber[169].text(), "50,0");
  (void)p.unload();
  const SubZoneRecord r = Stored().at(0);
  EXPECT_FLOAT_EQ(r.f32("PeopleGains.Values", 2), 3.0f);
  EXPECT_FLOAT_EQ(r.f32("PeopleGains.PresenceShare", 1), 40.0f);
  EXPECT_FLOAT_EQ(r.f32("Lighting.NightValues", 7), 50.0f);
}

// A profile file that went wrong since the list was filled is reported, and the page keeps the values
// of the profile it applied before: a file of the wrong length with its own warning and then "Data
// nelze otevřít.", a missing one with a beep and the message that the profile cannot be read.
TEST_F(SubZonePageTest, AnOwnProfileThatCannotBeReadLeavesThePreviousValues) {
  frmFilebox33& p = Open();
  p.cmbTypZony.setListIndex(1);
  p.cmbTypProfilu.setListIndex(1);
  p.cmbProfilVlastni.setListIndex(0);
  p.OwnProfileChosen();
  const std::string area = p.txtNum[0].text(), persons = p.txtNumber[34].text();
  ASSERT_EQ(area, "10,0");
  const auto path = rec::task_file_path(base(), "DT9");
  auto profile = OfficeProfile();
  profile.set_f32("FloorAreaPerPerson", 20.0f);
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(path, std::span<const rec::UsageProfileRecord>(&profile, 1)));
  std::ofstream(path, std::ios::binary | std::ios::app) << 'x';
  host.expectMsgBox(vbf::Text{common::str(17773)}, vbf::Icon{vbf::MsgIcon::Exclamation});
  host.expectMsgBox(vbf::Text{common::str(17570)}, vbf::Icon{vbf::MsgIcon::Critical}, vbf::Title{"Upozornění"});
  int beeps = host.beeps();
  p.OwnProfileChosen();
  EXPECT_EQ(host.beeps(), beeps + 1);  // the length check's warning alone
  EXPECT_EQ(p.txtNum[0].text(), area);
  std::filesystem::remove(path);
  host.expectMsgBox(vbf::Text{common::str(18236)}, vbf::Icon{vbf::MsgIcon::Critical}, vbf::Title{"Upozornění"});
  beeps = host.beeps();
  p.OwnProfileChosen();
  EXPECT_EQ(host.beeps(), beeps + 1);
  EXPECT_EQ(p.txtNum[0].text(), area);
  EXPECT_EQ(p.txtNumber[34].text(), persons);
  (void)p.unload();
}

// A new sub-zone type brings in only a profile list that was out of view; the own profile in view keeps
// what the user changed since it was chosen.
TEST_F(SubZonePageTest, AnotherSubZoneTypeAppliesOnlyAProfileListThatComesIntoView) {
  frmFilebox33& p = Open();
  p.cmbTypZony.setListIndex(1);
  p.cmbTypProfilu.setListIndex(1);
  p.cmbProfilVlastni.setListIndex(0);
  p.OwnProfileChosen();
  EXPECT_EQ(p.txtNumber[34].text(), "12,0");
  // The profile changes in its file: only choosing it again would bring that in.
  auto profile = OfficeProfile();
  profile.set_f32("FloorAreaPerPerson", 20.0f);
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(
      rec::task_file_path(base(), "DT9"), std::span<const rec::UsageProfileRecord>(&profile, 1)));
  p.cmbTypZony.setListIndex(0);
  EXPECT_TRUE(p.cmbProfilVlastni.visible());
  EXPECT_EQ(p.txtNumber[34].text(), "12,0");
  // An own profile gives the persons: the way of entering them is closed with its caption and frame.
  EXPECT_FALSE(p.cmbZadaniPoctuOsob.enabled());
  EXPECT_FALSE(p.lblChoice[0].enabled());
  EXPECT_FALSE(p.Shape5[4].visible());
  p.cmbTypProfilu.setListIndex(0);  // the residential list comes into view with its profile
  EXPECT_TRUE(p.cmbProfilCSN_ObytZony.visible());
  EXPECT_EQ(p.cmbProfilCSN_ObytZony.listIndex(), 0);
  EXPECT_TRUE(p.cmbZadaniPoctuOsob.enabled());
  EXPECT_TRUE(p.lblChoice[0].enabled());
  EXPECT_TRUE(p.Shape5[4].visible());
  // No sub-zone type: the residential list stays in view, the way of entering the persons is closed.
  p.cmbTypZony.setListIndex(-1);
  EXPECT_TRUE(p.cmbProfilCSN_ObytZony.visible());
  EXPECT_FALSE(p.cmbProfilCSN_OstZony.visible());
  EXPECT_FALSE(p.cmbZadaniPoctuOsob.enabled());
  EXPECT_FALSE(p.lblChoice[0].enabled());
  EXPECT_FALSE(p.Shape5[4].visible());
  p.cmbTypZony.setListIndex(0);
  EXPECT_TRUE(p.cmbZadaniPoctuOsob.enabled());
  (void)p.unload();
  EXPECT_EQ(Stored().at(0).u8("SubZoneKind"), 0);
  EXPECT_EQ(Stored().at(0).u8("ProfileKind"), 0);
}

// Each contractual list keeps its own choice: a dwelling profile chosen in the residential list leaves
// open-plan offices in the other one, which a change to a non-residential sub-zone then applies.
TEST_F(SubZonePageTest, EachContractualListKeepsItsChoiceWhenTheOtherIsUsed) {
  auto stored = Stored();
  stored.at(0).set_u8("StandardProfileNonResidential", 3);  // as a new sub-zone has it
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(stored)));
  frmFilebox33& p = Open();
  ASSERT_EQ(p.cmbProfilCSN_OstZony.listIndex(), 3);
  p.cmbProfilCSN_ObytZony.setListIndex(1);
  EXPECT_EQ(p.cmbProfilCSN_OstZony.listIndex(), 3);
  p.cmbTypZony.setListIndex(1);
  EXPECT_EQ(p.cmbProfilCSN_OstZony.listIndex(), 3);
  EXPECT_EQ(p.cmbProfilCSN_ObytZony.listIndex(), 1);
  EXPECT_EQ(p.txtNum[0].text(), "17,0");  // the offices' floor area per person
  (void)p.unload();
  EXPECT_EQ(Stored().at(0).u8("StandardProfileResidential"), 1);
  EXPECT_EQ(Stored().at(0).u8("StandardProfileNonResidential"), 3);
}

// "The user of the building decides on lighting" writes the values of an unknown lighting system, by
// the zone type; unticked, the values stay and the inputs open again. No daylight: no daylight factor.
TEST_F(SubZonePageTest, UserDecidedLightingWritesItsDefaultsAndNoDaylightNoFactor) {
  struct Case {
    int zone_type;
    float daylight_dependency, source_type;
  };
  for (const Case c : {Case{0, 0.8f, 1.7f}, Case{1, 1.0f, 1.1f}}) {
    SCOPED_TRACE(c.zone_type);
    SubZoneRecord stored = Dwelling();
    stored.set_u8("SubZoneKind", static_cast<std::uint8_t>(c.zone_type));
    stored.set_u8("UserDecidesLighting", 0);
    stored.set_u8("LightingPowerMethod", 1);
    stored.set_u8("LightingType", 1);
    stored.set_u8("HasDaylight", 1);
    stored.set_f32("DaylightFactor", 2.0f);
    stored.set_f32("DaylightDependencyFactor", 0.9f);
    stored.set_f32("ConstantIlluminanceFactor", 0.9f);
    stored.set_f32("LightSourceTypeFactor", 0.9f);
    stored.set_f32("ControlSystemFactor", 0.9f);
    stored.set_f32("LightSourceEfficacy", 50.0f);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&stored, 1)));
    frmFilebox33& p = Open();
    ASSERT_TRUE(p.txtNumber[4].enabled());
    p.chkUzivatel.setValue(1);
    EXPECT_FALSE(p.txtNumber[4].enabled());
    EXPECT_FALSE(p.cmbPrikon.enabled());
    EXPECT_EQ(p.cmbPrikon.listIndex(), 0);
    EXPECT_EQ(p.cmbTypOsvetleni.listIndex(), 4);
    p.chkUzivatel.setValue(0);  // the values stay, the inputs open
    EXPECT_TRUE(p.txtNumber[4].enabled());
    p.chkDenniSvetlo.setValue(0);
    EXPECT_EQ(p.txtNumber[20].text(), "0");
    EXPECT_FALSE(p.txtNumber[20].enabled());
    (void)p.unload();
    const SubZoneRecord r = Stored().at(0);
    EXPECT_EQ(r.u8("LightingPowerMethod"), 0);
    EXPECT_EQ(r.u8("LightingType"), 4);
    EXPECT_FLOAT_EQ(r.f32("DaylightDependencyFactor"), c.daylight_dependency);
    EXPECT_FLOAT_EQ(r.f32("LightSourceTypeFactor"), c.source_type);
    EXPECT_FLOAT_EQ(r.f32("ConstantIlluminanceFactor"), 1.0f);
    EXPECT_FLOAT_EQ(r.f32("ControlSystemFactor"), 1.0f);
    EXPECT_FLOAT_EQ(r.f32("LightSourceEfficacy"), 20.0f);
    EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"), 0.032f);
    EXPECT_FLOAT_EQ(r.f32("DaylightFactor"), 0.0f);
  }
}

// A contractual profile leaves the lighting to the user of the building with the factors of the
// sub-zone's own kind: a dwelling's profile taken for a non-residential sub-zone lights it as one.
TEST_F(SubZonePageTest, AContractualProfileLightsTheSubZoneByItsOwnKind) {
  struct Case {
    int zone_type, profile;
    float daylight_dependency, source_type;
  };
  for (const Case c : {Case{0, 0, 0.8f, 1.7f}, Case{1, 0, 1.0f, 1.1f}, Case{1, 1, 1.0f, 1.1f}, Case{1, 3, 1.0f, 1.1f}}) {
    SCOPED_TRACE(std::to_string(c.zone_type) + " " + std::to_string(c.profile));
    frmFilebox33& p = Open();
    p.cmbTypZony.setListIndex(c.zone_type);
    p.cmbTypProfilu.setListIndex(0);
    vbf::ComboBox& list = c.zone_type == 0 ? p.cmbProfilCSN_ObytZony : p.cmbProfilCSN_OstZony;
    list.setListIndex(c.profile == 1 ? 2 : 1);  // another profile first, so that the choice applies
    list.setListIndex(c.profile);
    (void)p.unload();
    const SubZoneRecord r = Stored().at(0);
    EXPECT_EQ(r.u8("SubZoneKind"), c.zone_type);
    EXPECT_EQ(r.u8("UserDecidesLighting"), 1);
    EXPECT_FLOAT_EQ(r.f32("DaylightDependencyFactor"), c.daylight_dependency);
    EXPECT_FLOAT_EQ(r.f32("LightSourceTypeFactor"), c.source_type);
    EXPECT_FLOAT_EQ(r.f32("LightingSpecificPower"),
                    common::ValueThroughMask(import_previous::LightingPowerByRoomIndex(4, r.f32("RoomIndex"),
                                                                                      r.u8("SubZoneKind")),
                                             "####0.000"));
  }
}

// An own profile with balanced forced ventilation given as shares of the nominal flows: the exhaust
// nominal box is locked and takes the supply, so the hourly exhaust equals the supply.
TEST_F(SubZonePageTest, BalancedSharesOfTheNominalFlowsGiveTheHourlyExhaustTheSupply) {
  auto profile = OfficeProfile();
  profile.set_u8("VentilationType", 1);
  profile.set_u8("ForcedVentilation.FlowMethod", 2);
  profile.set_u8("ForcedVentilation.Method", 2);
  profile.set_u8("ForcedVentilation.Balanced", 1);
  for (std::size_t h = 1; h <= 24; ++h) {
    const float share = h >= 8 && h <= 17 ? 100.0f : 0.0f;
    profile.set_f32("ForcedVentilation.Weekday", share, h);
    profile.set_f32("ForcedVentilation.ExhaustWeekday", share, h);
  }
  frmFilebox33& p = OpenWithOwnProfile(profile);
  EXPECT_TRUE(p.chkRovnotlak.enabled());
  EXPECT_EQ(p.chkRovnotlak.value(), 1);
  EXPECT_FALSE(p.txtNumber[10].enabled());
  EXPECT_FALSE(p.lblNumber[10].enabled());
  EXPECT_TRUE(p.lblNumber[9].enabled());
  p.txtNumber[9].setText("300");
  EXPECT_EQ(p.txtNumber[10].text(), "300");
  p.txtNumber[9].LostFocus();
  EXPECT_EQ(p.txtNumber[10].text(), "300,0");
  EXPECT_EQ(p.txtNumber[64].text(), p.txtNumber[78].text());  // the averages of the two sides
  // Unticked, the exhaust is the user's again and keeps its value.
  p.chkRovnotlak.setValue(0);
  EXPECT_TRUE(p.txtNumber[10].enabled());
  EXPECT_TRUE(p.lblNumber[10].enabled());
  EXPECT_EQ(p.txtNumber[10].text(), "300,0");
  p.chkRovnotlak.setValue(1);
  (void)p.unload();
  const SubZoneRecord r = Stored().at(0);
  EXPECT_FLOAT_EQ(r.f32("NominalExhaustFlow"), 300.0f);
  std::array<float, 24> natural{}, supply{}, exhaust{}, inflow{}, underpressure{};
  main_hourly::AddDayValuesMultiByCalendar(r, 2, 1, 2, {natural, supply, exhaust, inflow, underpressure});
  EXPECT_FLOAT_EQ(supply[9], 300.0f);  // hour 10 of a Tuesday
  EXPECT_EQ(exhaust, supply);
  EXPECT_FLOAT_EQ(exhaust[2], 0.0f);
}

// Balance ticked after unequal nominal flows were entered: the exhaust takes the supply's nominal flow
// and the mean flows shown and stored follow at once, so no surplus of exhaust over supply is left for
// the calculation to take as infiltration. Unticked again, the values stay.
TEST_F(SubZonePageTest, BalanceTickedLaterBringsTheExhaustMeansToTheSupplys) {
  auto profile = OfficeProfile();
  profile.set_u8("VentilationType", 1);
  profile.set_u8("ForcedVentilation.FlowMethod", 2);
  profile.set_u8("ForcedVentilation.Method", 2);
  profile.set_u8("ForcedVentilation.Balanced", 0);
  for (std::size_t h = 1; h <= 24; ++h) {
    const float share = h >= 8 && h <= 17 ? 100.0f : 0.0f;
    profile.set_f32("ForcedVentilation.Weekday", share, h);
    profile.set_f32("ForcedVentilation.ExhaustWeekday", share, h);
  }
  frmFilebox33& p = OpenWithOwnProfile(profile);
  ASSERT_TRUE(p.chkRovnotlak.enabled());
  ASSERT_EQ(p.chkRovnotlak.value(), 0);
  for (const auto& [box, flow] : {std::pair{9, "200"}, std::pair{10, "300"}}) {
    p.txtNumber[box].setText(flow);
    p.txtNumber[box].LostFocus();
  }
  ASSERT_NE(p.txtNumber[64].text(), p.txtNumber[78].text());
  const std::string supplyMean = p.txtNumber[64].text();
  p.chkRovnotlak.setValue(1);
  EXPECT_EQ(p.txtNumber[10].text(), p.txtNumber[9].text());
  EXPECT_EQ(p.txtNumber[78].text(), supplyMean);
  EXPECT_EQ(p.txtNumber[64].text(), supplyMean);
  p.chkRovnotlak.setValue(0);
  EXPECT_EQ(p.txtNumber[10].text(), p.txtNumber[9].text());
  EXPECT_EQ(p.txtNumber[78].text(), supplyMean);
  p.chkRovnotlak.setValue(1);
  (void)p.unload();
  const SubZoneRecord r = Stored().at(0);
  EXPECT_FLOAT_EQ(r.f32("NominalExhaustFlow"), 200.0f);
  for (std::size_t m = 0; m <= 12; ++m)
    EXPECT_FLOAT_EQ(r.f32("ForcedVentilation.ExhaustValues", m), r.f32("ForcedVentilation.SupplyValues", m)) << m;
}

// An own profile whose forced ventilation is given by months: each month's flows are its rates of the
// nominal flows, or per m2 of the floor area, and the operating shares are the profile's.
TEST_F(SubZonePageTest, OwnMonthlyForcedVentilationRatesGiveTheMonthsFlows) {
  struct Case {
    std::uint8_t flowMethod;  // 1 m3/h per m2, 2 % of nominal
    float januarySupply, januaryExhaust, otherSupply, otherExhaust;
    const char* january[2];
    const char* february[2];
    float januaryFlows[2];
  };
  for (const Case& c : {Case{2, 50, 40, 30, 20, {"150,0", "80,0"}, {"90,0", "40,0"}, {150, 80}},
                        Case{1, 2.5f, 1.5f, 1, 0.5f, {"300,0", "180,0"}, {"120,0", "60,0"}, {300, 180}}}) {
    SCOPED_TRACE(static_cast<int>(c.flowMethod));
    auto profile = OfficeProfile();
    profile.set_u8("VentilationType", 1);
    profile.set_u8("ForcedVentilation.FlowMethod", c.flowMethod);
    profile.set_u8("ForcedVentilation.Method", 1);
    profile.set_u8("ForcedVentilation.Balanced", 0);
    for (std::size_t m = 0; m <= 12; ++m) {
      profile.set_f32("ForcedVentilation.MonthlySupply", m == 1 ? c.januarySupply : c.otherSupply, m);
      profile.set_f32("ForcedVentilation.MonthlyExhaust", m == 1 ? c.januaryExhaust : c.otherExhaust, m);
      profile.set_f32("ForcedVentilation.MonthlyOperation", 60.0f, m);
    }
    frmFilebox33& p = OpenWithOwnProfile(profile);
    for (const auto& [box, value] : {std::pair{3, "120"}, std::pair{9, "300"}, std::pair{10, "200"}}) {
      p.txtNumber[box].setText(value);
      p.txtNumber[box].LostFocus();
    }
    EXPECT_EQ(p.txtNumber[65].text(), c.january[0]);
    EXPECT_EQ(p.txtNumber[79].text(), c.january[1]);
    EXPECT_EQ(p.txtNumber[66].text(), c.february[0]);
    EXPECT_EQ(p.txtNumber[80].text(), c.february[1]);
    EXPECT_EQ(p.txtNumber[92].text(), "60,0");
    (void)p.unload();
    // What the hours of January take: its flows in m3/h.
    const SubZoneRecord r = Stored().at(0);
    EXPECT_EQ(r.f32("ForcedVentilation.SupplyValues", 1), c.januaryFlows[0]);
    EXPECT_EQ(r.f32("ForcedVentilation.ExhaustValues", 1), c.januaryFlows[1]);
    page.reset();
  }
}

// An own profile that cannot be read leaves the page as it was: a file of the wrong length warns of
// its format and then that the data cannot be opened, a file that lost the profile tells so.
TEST_F(SubZonePageTest, AnUnreadableOwnProfileLeavesThePageAsItWas) {
  const auto profile = OfficeProfile();
  const auto path = rec::task_file_path(base(), "DT9");
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(path, std::span<const rec::UsageProfileRecord>(&profile, 1)));
  frmFilebox33& p = Open();
  p.cmbTypZony.setListIndex(1);
  p.cmbTypProfilu.setListIndex(1);
  ASSERT_EQ(p.cmbProfilVlastni.listCount(), 1);
  const std::string persons = p.txtNumber[34].text();
  std::ofstream(path, std::ios::binary | std::ios::app) << "x";  // one byte too many
  host.expectMsgBox(vbf::Contains(common::str(17773)), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Contains("Data nelze otevřít."), vbf::MsgResult::OK);
  p.cmbProfilVlastni.setListIndex(0);
  EXPECT_EQ(p.txtNumber[34].text(), persons);
  std::filesystem::remove(path);
  host.expectMsgBox(vbf::Contains("soubor s vlastními profily neexistuje"), vbf::MsgResult::OK);
  p.OwnProfileChosen();
  EXPECT_EQ(p.txtNumber[34].text(), persons);
  // The profile's lighting never came into the record: the closing tells of lighting without a lit hour.
  host.expectMsgBox(vbf::Contains("osvětlení této dílčí části zóny je 0"), vbf::MsgResult::OK);
  (void)p.unload();
}

// A profile page that was not shown (its file refused and reported) ends the command: the sub-zone
// keeps what it shows and its profile is not read again, which would report the same file once more.
TEST_F(SubZonePageTest, AProfileChangedThroughTheToolbarIsTakenAgainOnReturn) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    const auto dt9 = rec::task_file_path(base(), "DT9");
    auto office = OfficeProfile();
    ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(dt9, std::span<const rec::UsageProfileRecord>(&office, 1)));
    auto context = Context();
    int opened_for = 0;
    std::string opened_on;
    context.openProfilePage = [&, shown](int zone, const std::string& name) {
      opened_for = zone;
      opened_on = name;
      if (!shown) {  // a file of the wrong length: reading the profile again would warn of it
        std::ofstream(dt9, std::ios::binary | std::ios::app) << "x";
        return false;
      }
      auto profile = OfficeProfile();
      profile.set_f32("FloorAreaPerPerson", 20.0f);
      EXPECT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(dt9, std::span<const rec::UsageProfileRecord>(&profile, 1)));
      return true;
    };
    frmFilebox33& p = Open(context);
    ChooseFirstOwnProfile(p);
    p.OwnProfileChosen();
    EXPECT_EQ(p.txtNumber[34].text(), "12,0");
    p.txtNumber[224].setText("0,5");  // a lighting input of the user's
    p.txtNumber[224].LostFocus();
    vbf::ButtonMenu& menu = p.Toolbar1.button("ADD").menu("D0x");
    p.Toolbar1.ButtonMenuClick(menu);
    host.verifyDone();  // no message of the page's own
    EXPECT_EQ(opened_for, 1);
    EXPECT_FALSE(opened_on.empty());
    EXPECT_EQ(opened_on, std::string(platform::text::trim_blanks(p.cmbProfilVlastni.list(0))));
    EXPECT_EQ(p.cmbProfilVlastni.listIndex(), 0);
    EXPECT_EQ(p.txtNumber[34].text(), shown ? "6,0" : "12,0");  // 120 m2 at 20 m2 a person
    EXPECT_EQ(p.txtNumber[224].text(), "0,5");  // the return from the profiles keeps the lighting inputs
    EXPECT_EQ(Stored().at(0).f32("MaxPersons"), 12.0f);  // stored before the profile page was opened
    std::filesystem::resize_file(dt9, rec::UsageProfileRecordLayout::kLength);
    (void)p.unload();
    page.reset();
  }
}

// A profile renamed on the profile page is no longer in the list on return: the sub-zone is left
// without a profile, and the lighting inputs the user gave stay, as they do for a profile found again.
TEST_F(SubZonePageTest, AProfileRenamedOnTheProfilePageLeavesNoChoiceAndKeepsTheLightingInputs) {
  const auto dt9 = rec::task_file_path(base(), "DT9");
  auto office = OfficeProfile();
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(dt9, std::span<const rec::UsageProfileRecord>(&office, 1)));
  auto context = Context();
  context.openProfilePage = [&](int, const std::string&) {
    auto renamed = OfficeProfile();
    renamed.set_text("Name", "Kancelář 2");
    EXPECT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(dt9, std::span<const rec::UsageProfileRecord>(&renamed, 1)));
    return true;
  };
  frmFilebox33& p = Open(context);
  ChooseFirstOwnProfile(p);
  p.chkUzivatel.setValue(0);
  p.txtNumber[7].setText("0,9");  // the control system factor
  p.txtNumber[7].LostFocus();
  p.chkNouzOsv.setValue(1);
  p.txtNumber[18].setText("2,5");
  p.txtNumber[18].LostFocus();
  p.Toolbar1.ButtonMenuClick(p.Toolbar1.button("ADD").menu("D0x"));
  EXPECT_EQ(p.cmbProfilVlastni.listIndex(), -1);
  EXPECT_EQ(p.chkUzivatel.value(), 0);
  EXPECT_TRUE(p.txtNumber[7].enabled());
  EXPECT_EQ(p.chkNouzOsv.value(), 1);
  EXPECT_TRUE(p.txtNumber[18].enabled());
  ASSERT_TRUE(p.StoreCurrentForm());
  const SubZoneRecord r = Stored().at(0);
  EXPECT_EQ(r.u8("UserDecidesLighting"), 0);
  EXPECT_FLOAT_EQ(r.f32("ControlSystemFactor"), 0.9f);
  EXPECT_EQ(r.u8("HasEmergencyLighting"), 1);
  EXPECT_FLOAT_EQ(r.f32("EmergencyLightingEnergy"), 2.5f);
  // "Vynulovat výběr profilu" resets them, as choosing no profile does.
  p.Toolbar1.ButtonMenuClick(p.Toolbar1.button("ADD").menu("Clear"));
  EXPECT_EQ(p.chkUzivatel.value(), 1);
  EXPECT_EQ(p.chkNouzOsv.value(), 0);
  host.expectMsgBox(vbf::Contains("nebyl vybrán konkrétní vlastní profil"), vbf::MsgResult::Yes);
  (void)p.unload();
  page.reset();
}

// A new sub-zone reuses a file's only blank record and is appended otherwise; whichever, it holds the
// defaults of a new sub-zone, which are blank as the record layout's new record is.
TEST_F(SubZonePageTest, ANewSubZoneReusesALoneBlankRecordAndHoldsTheNewSubZonesDefaults) {
  struct Case {
    const char* what;
    std::vector<SubZoneRecord> file;
    std::size_t records;  // in the file once the page is open
  };
  SubZoneRecord air_only = rec::new_sub_zone_record();
  air_only.set_f32("AirVolume", 10.0f);
  const Case cases[] = {
      {"empty file", {}, 1},
      {"one blank record", {rec::new_sub_zone_record()}, 1},
      {"one record with an air volume only", {air_only}, 2},
      {"two records", {Dwelling(), Dwelling()}, 3},
  };
  EXPECT_TRUE(rec::is_form_empty(rec::new_sub_zone_record()));
  const SubZoneRecord defaults = NewSubZoneRecord(host, false);
  EXPECT_TRUE(rec::is_form_empty(defaults));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(c.file)));
    zone.subZoneEdited = 0;
    frmFilebox33& p = Open();
    EXPECT_EQ(p.FormCount(), static_cast<int>(c.records));
    EXPECT_EQ(p.CurrentForm(), static_cast<int>(c.records));
    EXPECT_TRUE(p.IsFormEmpty());
    p.StoreCurrentForm();
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), c.records);
    for (std::size_t i = 0; i + 1 < c.records && i < c.file.size(); ++i)  // the earlier records untouched
      EXPECT_TRUE(std::ranges::equal(stored[i].bytes(), c.file[i].bytes())) << "record " << i + 1;
    for (const auto& f : rec::SubZoneRecordLayout::kFields)  // the first differing byte of each field
      for (std::size_t b = f.offset; b < f.offset + f.bytes(); ++b)
        if (defaults.bytes()[b] != stored.back().bytes()[b]) {
          ADD_FAILURE() << f.name << " differs at byte " << b - f.offset;
          break;
        }
    host.expectMsgBox(vbf::Title("Konec práce s formulářem"), vbf::MsgResult::No);
    EXPECT_TRUE(p.unload());
  }
}

// Clearing asks first; on Yes the sub-zone shown becomes a new one at the same form number, with the
// standard dwelling profile and the lighting the user decides, and a second clearing gives the same.
TEST_F(SubZonePageTest, ClearingTheFormGivesANewSubZoneAtTheSameNumber) {
  frmFilebox33& p = Open();
  p.show();
  const int number = p.CurrentForm(), count = p.FormCount();
  p.txtString.setText("Kuchyně");
  p.cmbTypZony.setListIndex(1);
  p.chkUzivatel.setValue(0);
  p.txtNumber[4].setText("0,5");
  p.cmbTypSTN.setListIndex(1);
  host.expectMsgBox(vbf::Contains("vynulovat"), vbf::MsgResult::No);
  p.ClearFormAsk();
  EXPECT_EQ(p.txtString.text(), "Kuchyně");
  EXPECT_EQ(p.cmbTypZony.listIndex(), 1);
  const SubZoneRecord defaults = NewSubZoneRecord(host, false);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    host.expectMsgBox(vbf::Contains("vynulovat"), vbf::MsgResult::Yes);
    ASSERT_TRUE(p.txtNumber[0].setFocus());
    p.ClearFormAsk();
    EXPECT_EQ(p.activeControl(), &p.txtString);  // the cleared form is entered from its name
    EXPECT_EQ(p.CurrentForm(), number);
    EXPECT_EQ(p.FormCount(), count);
    EXPECT_EQ(p.txtString.text(), "");
    EXPECT_EQ(p.txtKomentar.text(), "");
    EXPECT_EQ(p.chkZahrnout.value(), 1);
    EXPECT_EQ(p.cmbTypZony.listIndex(), 0);
    EXPECT_EQ(p.cmbTypProfilu.listIndex(), 0);
    EXPECT_EQ(p.cmbProfilCSN_ObytZony.listIndex(), 0);
    EXPECT_EQ(p.cmbProfilCSN_OstZony.listIndex(), 3);
    EXPECT_EQ(p.cmbProfilVlastni.listIndex(), -1);
    EXPECT_EQ(p.cmbTypSTN.listIndex(), 0);
    EXPECT_EQ(p.chkUzivatel.value(), 1);
    const std::pair<int, const char*> factors[] = {{4, "0,8"}, {5, "1,0"}, {6, "1,7"}, {7, "1,0"}, {8, "20,0"}};
    for (const auto& [box, text] : factors) {
      EXPECT_FALSE(p.txtNumber[box].enabled()) << box;
      EXPECT_EQ(p.txtNumber[box].text(), text) << box;
    }
    const SubZoneRecord stored = Stored().at(static_cast<std::size_t>(number - 1));
    for (const auto& f : rec::SubZoneRecordLayout::kFields)
      for (std::size_t b = f.offset; b < f.offset + f.bytes(); ++b)
        if (defaults.bytes()[b] != stored.bytes()[b]) {
          ADD_FAILURE() << f.name << " differs at byte " << b - f.offset;
          break;
        }
  }
  host.expectMsgBox(vbf::Contains("Nejsou zadány všechny potřebné parametry"), vbf::MsgResult::Yes);
  p.hide();
  EXPECT_TRUE(p.unload());
}

// A record of the older version: its non-residential profiles from 7 on stand one place higher, and
// it shows the maintenance factor 1; storing it writes the current positions and tag.
TEST_F(SubZonePageTest, AnOlderVersionsRecordShowsItsProfileAtTheCurrentPosition) {
  struct Case {
    const char* tag;
    int stored, shown;
    const char* maintenance;
  };
  for (const Case c : {Case{"2020", 9, 8, "1,0"}, Case{"2020", 6, 6, "1,0"}, Case{"2020.0", 9, 9, "1,0"},
                       Case{"2022", 9, 9, "0,5"}}) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.stored));
    SubZoneRecord r = Dwelling();
    r.set_text("VersionTag", c.tag);
    r.set_u8("SubZoneKind", 1);
    r.set_u8("StandardProfileNonResidential", static_cast<std::uint8_t>(c.stored));
    r.set_f32("MaintenanceFactor", 0.5f);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    frmFilebox33& p = Open();
    EXPECT_EQ(p.cmbProfilCSN_OstZony.listIndex(), c.shown);
    EXPECT_EQ(p.txtNumber[224].text(), c.maintenance);
    (void)p.unload();
    EXPECT_EQ(Stored().at(0).u8("StandardProfileNonResidential"), c.shown);
  }
}

// Stored values the lists do not know show the first entry and are stored so; the fresh-air unit
// chooses the caption and unit of the fresh air by its exact value.
TEST_F(SubZonePageTest, AStoredRecordShowsUnknownChoicesAsTheFirstAndTheFreshAirInItsUnit) {
  struct Case {
    std::uint8_t kind, method;
    float unit;
    const char* caption;
    const char* shownUnit;
  };
  for (const Case& c : {Case{2, 5, 0.5f, "Množství čerstvého vzduchu při plném provozu:", "m3/h/m2"},
                        Case{7, 2, 1.0f, "Množství čerstvého vzduchu při plném provozu:", "m3/h/os."},
                        Case{1, 1, 0.0f, "Intenzita větrání při plném provozu:", "1/h"}}) {
    SCOPED_TRACE(c.kind);
    SubZoneRecord r = Dwelling();
    r.set_u8("SubZoneKind", c.kind);
    r.set_u8("LightingPowerMethod", c.method);
    r.set_f32("FreshAirUnit", c.unit);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    frmFilebox33& p = Open();
    EXPECT_EQ(p.cmbTypZony.listIndex(), c.kind <= 1 ? c.kind : 0);
    EXPECT_EQ(p.cmbPrikon.listIndex(), c.method <= 1 ? c.method : 0);
    EXPECT_EQ(p.lblNumber[209].caption(), c.caption);
    EXPECT_EQ(p.lblNumberUnit[209].caption(), c.shownUnit);
    (void)p.unload();
    EXPECT_EQ(Stored().at(0).u8("SubZoneKind"), c.kind <= 1 ? c.kind : 0);
    EXPECT_EQ(Stored().at(0).u8("LightingPowerMethod"), c.method <= 1 ? c.method : 0);
    EXPECT_FLOAT_EQ(Stored().at(0).f32("FreshAirUnit"), c.unit == 0.5f ? 2.0f : c.unit);  // as its caption says
  }
}

// The schedule blocks are shown in their grids, lists and boxes and stored from them: the day courses
// and the atypical days by row, the calendar's weeks and weekdays ticked only for a stored 1, the
// forced-ventilation monthly rates in the rows of their kind, the hot-water draw-offs in their row.
TEST_F(SubZonePageTest, TheScheduleBlocksAreShownInTheirControlsAndStoredFromThem) {
  struct Case {
    std::uint8_t mode, dataType;
    int ratesRow;  // 0: no rates shown
  };
  for (const Case& c : {Case{2, 2, 0}, Case{0, 2, 11}, Case{1, 0, 13}, Case{0, 1, 13}}) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.dataType));
    SubZoneRecord r = Dwelling();
    r.set_u8("ForcedVentilation.Mode", c.mode);
    r.set_u8("ForcedVentilationDataType", c.dataType);
    r.set_f32("ForcedVentilation.SupplyMonthlyRates", 30.0f, 3);
    r.set_f32("ForcedVentilation.ExhaustMonthlyRates", 25.0f, 3);
    r.set_f32("ForcedVentilation.ExhaustProfiles", 40.0f, 4 * 24 + 7);  // day type 5, hour 8
    r.set_f32("HeatingSetpoint.DayProfiles", 21.5f, 2 * 24 + 23);      // Sunday, hour 24
    r.set_f32("HeatingSetpoint.Atypical2Profile", 16.0f, 0);
    r.set_u8("HeatingSetpoint.Atypical1Weeks", 1, 51);
    r.set_u8("HeatingSetpoint.Atypical1Weeks", 2, 50);
    r.set_u8("HeatingSetpoint.Atypical2Days", 1, 6);
    r.set_u8("HeatingSetpoint.UseSchoolHolidays", 1);
    r.set_u8("HeatingSetpoint.Atypical1Scope", 1);
    r.set_f32("HotWater.DrawOffShares", 12.5f, 12);
    r.set_f32("HotWater.DrawOffSum", 365.0f);
    r.set_f32("Occupancy.Values", 30.0f, 0);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    frmFilebox33& p = Open();
    EXPECT_FALSE(p.SSTab2.visible());
    const vbf::Grid& heating = p.ScheduleGrid("grdTiVyt");
    EXPECT_EQ(heating.textMatrix(3, 24), "21,5");
    EXPECT_EQ(heating.textMatrix(5, 1), "16");
    EXPECT_EQ(p.ctl<vbf::CheckBox>("lstTiVyt_atyp1", 52).value(), 1);
    EXPECT_EQ(p.ctl<vbf::CheckBox>("lstTiVyt_atyp1", 51).value(), 0);  // a stored 2 is no tick
    EXPECT_EQ(p.ctl<vbf::CheckBox>("lstTiVyt_Dny2", 7).value(), 1);
    EXPECT_EQ(p.ctl<vbf::CheckBox>("chkVyt_Prazdniny").value(), 1);
    EXPECT_EQ(p.ctl<vbf::ComboBox>("cmbAtyp1_Vyuziti", 1).listIndex(), 1);
    const vbf::Grid& forced = p.ScheduleGrid("grdNucVetr");
    EXPECT_EQ(forced.textMatrix(10, 8), "40");
    for (int row = 11; row <= 14; ++row) {
      const bool rates = row == c.ratesRow || row == c.ratesRow + 1;
      EXPECT_EQ(forced.textMatrix(row, 4), rates ? (row == c.ratesRow ? "30" : "25") : "") << row;
    }
    EXPECT_EQ(p.ScheduleGrid("grdTV").textMatrix(6, 13), "12,5");
    EXPECT_EQ(p.ctl<vbf::TextBox>("txtSumaRelOdberu").text(), "365");
    EXPECT_EQ(p.ctl<vbf::TextBox>("txtObsaz", 0).text(), "30");
    // Changed in the store, the values are stored.
    p.ScheduleGrid("grdTiVyt").setTextMatrix(4, 24, "12,25");
    p.ctl<vbf::CheckBox>("lstObsaz_atyp1", 52).setValue(1);
    ASSERT_TRUE(p.unload());
    const SubZoneRecord after = Stored().at(0);
    EXPECT_FLOAT_EQ(after.f32("HeatingSetpoint.Atypical1Profile", 23), 12.25f);
    EXPECT_FLOAT_EQ(after.f32("HeatingSetpoint.DayProfiles", 2 * 24 + 23), 21.5f);
    EXPECT_EQ(after.bytes()[9297], 1);  // the last week of the occupancy's first atypical period
    EXPECT_EQ(after.u8("HeatingSetpoint.Atypical1Weeks", 50), 0);
    EXPECT_EQ(after.u8("HeatingSetpoint.Atypical1Weeks", 51), 1);
    EXPECT_FLOAT_EQ(after.f32("ForcedVentilation.SupplyMonthlyRates", 3), c.ratesRow != 0 ? 30.0f : 0.0f);
    EXPECT_FLOAT_EQ(after.f32("ForcedVentilation.ExhaustMonthlyRates", 3), c.ratesRow != 0 ? 25.0f : 0.0f);
    EXPECT_FLOAT_EQ(after.f32("HotWater.DrawOffShares", 12), 12.5f);
    EXPECT_FLOAT_EQ(after.f32("HotWater.DrawOffSum"), 365.0f);
    page.reset();
  }
}

// The hot-water inputs are the profile's while the record locks them; otherwise the number of units
// of "1 osoba" and "1 m2" is the page's own and cannot be typed over. The lock of the illuminance
// likewise. Both flags are stored with the sub-zone.
TEST_F(SubZonePageTest, TheLockFlagsAndTheUnitKindDecideWhatCanBeTyped) {
  struct Case {
    std::uint8_t locked, unitKind;
    bool perUnit, units, unitList;
  };
  for (const Case& c : {Case{0, 0, true, false, true}, Case{0, 1, true, false, true}, Case{0, 2, true, true, true},
                        Case{1, 2, false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.locked) + "/" + std::to_string(c.unitKind));
    SubZoneRecord r = Dwelling();
    r.set_u8("HotWaterLocked", c.locked);
    r.set_u8("IlluminanceLocked", c.locked);
    r.set_u8("HotWaterUnitKind", c.unitKind);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    frmFilebox33& p = Open();
    EXPECT_FALSE(p.chkZamekTV.visible());
    EXPECT_EQ(p.chkZamekTV.value(), c.locked);
    EXPECT_EQ(p.chkZamekOsvetlenosti.value(), c.locked);
    EXPECT_EQ(p.txtNum[2].enabled(), c.locked == 0);
    for (int i : {13, 16, 17}) EXPECT_EQ(p.txtNumber[i].enabled(), c.perUnit) << i;
    EXPECT_EQ(p.txtNumber[15].enabled(), c.units);
    EXPECT_EQ(p.lblNumber[15].enabled(), c.units);
    EXPECT_EQ(p.cmbMJ.enabled(), c.unitList);
    EXPECT_EQ(p.Shape5[8].visible(), c.unitList);
    (void)p.unload();
    EXPECT_EQ(Stored().at(0).u8("HotWaterLocked"), c.locked);
    EXPECT_EQ(Stored().at(0).u8("IlluminanceLocked"), c.locked);
  }
  // Switched to "1 osoba" the units close; to "jiná" they open.
  const SubZoneRecord open = Dwelling();
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&open, 1)));
  frmFilebox33& p = Open();
  p.cmbMJ.setListIndex(0);
  EXPECT_FALSE(p.txtNumber[15].enabled());
  p.cmbMJ.setListIndex(2);
  EXPECT_TRUE(p.txtNumber[15].enabled());
  p.cmbMJ.setListIndex(-1);  // no unit: the units are typed, as for "jiná"
  EXPECT_TRUE(p.txtNumber[15].enabled());
  (void)p.unload();
  // Locked, the list is closed: a unit set on it counts nothing and derives nothing.
  SubZoneRecord locked = Dwelling();
  locked.set_u8("HotWaterLocked", 1);
  locked.set_u8("HotWaterUnitKind", 2);
  locked.set_f32("HotWaterUnits", 4.0f);
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&locked, 1)));
  frmFilebox33& q = Open();
  ASSERT_FALSE(q.cmbMJ.enabled());
  const std::string units = q.txtNumber[15].text(), daily = q.txtNum[5].text();
  q.cmbMJ.setListIndex(0);
  EXPECT_EQ(q.txtNumber[15].text(), units);
  EXPECT_EQ(q.txtNum[5].text(), daily);
  EXPECT_FALSE(q.txtNumber[15].enabled());
  (void)q.unload();
}

TEST_F(SubZonePageTest, TheOperatingConditionsTabIsMarkedWhileTheNominalFlowsAreMissing) {
  SubZoneRecord r = Dwelling();
  r.set_u8("VentilationType", 1);
  r.set_u8("VentilationFlowMethod", 3);  // shares of the nominal flows, which are missing
  r.set_u8("BalancedVentilation", 1);
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
  frmFilebox33& p = Open();
  EXPECT_NE(p.SSTab8.tabPicture(kOperation), "");
  // The mark follows the typed nominal flows at once, before the box is left.
  p.txtNumber[9].setText("200");
  EXPECT_EQ(p.SSTab8.tabPicture(kOperation), "");
  p.txtNumber[9].setText("0");
  EXPECT_NE(p.SSTab8.tabPicture(kOperation), "");
  p.txtNumber[9].setText("200");
  p.txtNumber[10].setText("200");
  p.RecalculateFromControls();
  EXPECT_EQ(p.SSTab8.tabPicture(kOperation), "");
  (void)p.unload();
}

TEST_F(SubZonePageTest, TheEditedSubZoneIsTheOneTheZonePageNames) {
  SubZoneRecord kitchen = Dwelling();
  kitchen.set_text("Name", "Kuchyně");
  const std::vector<SubZoneRecord> file = {Dwelling(), kitchen, Dwelling()};
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(file)));
  zone.subZoneEdited = 2;
  frmFilebox33& p = Open();
  EXPECT_EQ(p.CurrentForm(), 2);
  EXPECT_EQ(p.txtString.text(), "Kuchyně");
  (void)p.unload();
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(SubZonePageTest, ANewSubZoneIsAddedOnYesAndDroppedOnNo) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    zone.subZoneEdited = 0;
    frmFilebox33& p = Open();
    EXPECT_EQ(p.FormCount(), 2);
    p.txtNumber[0].setText("300");
    p.txtNumber[2].setText("100");
    p.txtNumber[3].setText("90");
    p.RecalculateFromControls();
    EXPECT_EQ(p.txtNumber[63].text(), "240,0");  // 80 % of the volume
    // "Zavřít" asks nothing of its own: only the page's question about the new sub-zone comes.
    // Storno keeps the page open on the new sub-zone, and the next closing asks again.
    host.expectMsgBox(vbf::Title("Konec práce s formulářem"), vbf::MsgResult::Cancel);
    host.expectMsgBox(vbf::Title("Konec práce s formulářem"), keep ? vbf::MsgResult::Yes : vbf::MsgResult::No);
    p.show();
    vbf::ui::menu(p.mnuKonec);
    ASSERT_TRUE(p.loaded());
    EXPECT_EQ(p.FormCount(), 2);
    vbf::ui::menu(p.mnuKonec);
    EXPECT_FALSE(p.loaded());
    EXPECT_EQ(zone.subZoneAccepted, keep);
    EXPECT_EQ(Stored().size(), keep ? 2u : 1u);
    if (keep) {
      const SubZoneRecord added = Stored().at(1);
      EXPECT_EQ(added.u8("ProfileKind"), 0);
      EXPECT_EQ(added.u8("StandardProfileResidential"), 0);
      EXPECT_EQ(added.i16("IncludeInCalculation"), 1);
      EXPECT_FLOAT_EQ(added.f32("MaxPersons"), 2.0f);  // 90 m2 at 40 m2 a person: two live in the dwelling
      // Back to the one dwelling for the second round.
      auto records = Stored();
      records.pop_back();
      ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(records)));
    }
  }
}

TEST_F(SubZonePageTest, ANewDesignTemperatureReplacesTheHighestSetPointsAndOrTheRequirementValue) {
  {
    SubZoneRecord r = Dwelling();
    r.set_u8("HeatingSetpoint.Mode", 2);
    for (std::size_t h = 0; h < 72; ++h) r.set_f32("HeatingSetpoint.DayProfiles", h % 24 >= 6 ? 20.0f : 16.0f, h);
    r.set_f32("HeatingSetpoint.DayProfiles", 19.995f, 10);
    r.set_f32("HeatingSetpoint.DayProfiles", 19.99f, 11);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
  }
  struct Case {
    const char* button;
    int heating, requirements;
    float hour7, hour11, hour12, design;
  };
  const Case cases[] = {{"cmdZrusit", 1, 1, 20.0f, 19.995f, 19.99f, 20.0f},
                        {"cmdOK", 0, 0, 20.0f, 19.995f, 19.99f, 20.0f},
                        {"cmdOK", 1, 0, 22.0f, 22.0f, 19.99f, 20.0f},
                        {"cmdOK", 0, 1, 22.0f, 22.0f, 19.99f, 22.0f}};
  frmFilebox33& p = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    host.onModal("frmZmenaT", [&c](vbf::Form& form) {
      auto& dialog = static_cast<zonedialogs::frmZmenaT&>(form);
      EXPECT_EQ(dialog.chkVyt.value(), 1);  // both ticked on every opening
      dialog.txtNumber.setText("22");
      dialog.chkVyt.setValue(c.heating);
      dialog.chkUN.setValue(c.requirements);
      (std::string(c.button) == "cmdOK" ? dialog.cmdOK : dialog.cmdZrusit).Click();
    });
    p.ChangeDesignTemperature();
    p.StoreCurrentForm();
    const SubZoneRecord r = Stored().at(0);
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 7), c.hour7);
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 10), c.hour11);
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 11), c.hour12);
    EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.DayProfiles", 2), 16.0f);
    EXPECT_FLOAT_EQ(r.f32("DesignInternalTemperature"), c.design);
  }
  (void)p.unload();
}

TEST_F(SubZonePageTest, AResidentialSubZoneOfAnHourlyTaskTakesAContractualProfileAndKeepsItsPersonsDerived) {
  auto context = Context();
  context.hourlyTask = true;
  frmFilebox33& p = Open(context);
  EXPECT_FALSE(p.cmbTypProfilu.enabled());
  p.cmbTypZony.setListIndex(1);
  EXPECT_TRUE(p.cmbTypProfilu.enabled());
  p.cmbTypProfilu.setListIndex(1);
  p.cmbTypZony.setListIndex(0);  // back to residential: the contractual profile again
  EXPECT_EQ(p.cmbTypProfilu.listIndex(), 0);
  EXPECT_TRUE(p.cmbProfilCSN_ObytZony.visible());
  host.expectMsgBox(vbf::Contains("264/2020"), vbf::MsgResult::No);
  p.cmbZadaniPoctuOsob.setListIndex(1);
  EXPECT_EQ(p.cmbZadaniPoctuOsob.listIndex(), 0);
  EXPECT_FALSE(p.txtNumber[34].enabled());
  (void)p.unload();
}

TEST_F(SubZonePageTest, TheOtherSubZonesConstraintsAreAskedForOnClosing) {
  struct Case {
    int preset, value;  // the zone page's constraint box and its value
    const char* message;
    vbf::MsgResult answer;
    bool closes, included;
  };
  // The dwelling is residential, heated, neither cooled nor humidified nor dehumidified.
  const Case cases[] = {
      {1, 0, "vytápěné a nevytápěné", vbf::MsgResult::Yes, true, false},
      {1, 0, "vytápěné a nevytápěné", vbf::MsgResult::No, false, true},
      {1, 1, nullptr, vbf::MsgResult::Yes, true, true},
      {2, 1, "chlazené a nechlazené", vbf::MsgResult::Yes, true, false},
      {2, 0, nullptr, vbf::MsgResult::Yes, true, true},
      {3, 1, "se zvlhčováním a bez zvlhčování", vbf::MsgResult::Yes, true, false},
      {4, 1, "s odvlhčováním a bez odvlhčování", vbf::MsgResult::No, false, true},
      {0, 0, "obytné a jiné než obytné", vbf::MsgResult::Yes, true, true},  // only a warning
      {0, 0, "obytné a jiné než obytné", vbf::MsgResult::No, false, true},
      {0, 1, nullptr, vbf::MsgResult::Yes, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.preset) + " " + std::to_string(c.value));
    zone.presets = {2, 2, 2, 2, 2};
    zone.presets[static_cast<std::size_t>(c.preset)] = c.value;
    frmFilebox33& p = Open();
    if (c.message != nullptr) host.expectMsgBox(vbf::Contains(c.message), c.answer);
    EXPECT_EQ(p.ClosePage(), c.closes);
    EXPECT_EQ(p.chkZahrnout.value() == 1, c.included);
    zone.presets = {2, 2, 2, 2, 2};
    p.chkZahrnout.setValue(1);
    ASSERT_TRUE(p.unload());
  }
}

// The closing tests read the stored record: what is left out closes untested, what lacks its sizes or
// conditioning is left out (asked when the checks are on), the areas only warn, and a nominal flow below
// the schedule's peak is raised to it.
TEST_F(SubZonePageTest, TheClosingTestsLeaveOutKeepOrCorrectTheSubZoneAsAnswered) {
  struct Case {
    const char* name;
    std::function<void(SubZoneRecord&)> change;
    bool check;
    const char* message;  // "" when nothing is asked
    vbf::MsgResult answer;
    bool closes;
    int included;
  };
  const auto sizes = [](float volume, float reference, float floor) {
    return [=](SubZoneRecord& r) {
      r.set_f32("AirVolume", volume);
      r.set_f32("ReferenceFloorSpace", reference);
      r.set_f32("InternalFloorSpace", floor);
    };
  };
  // An own profile's lighting block by hourly shares, lit on working days 7..18 h or never, with the
  // given specific power of the lighting.
  const auto lighting = [](bool lit, float power) {
    return [=](SubZoneRecord& r) {
      r.set_u8("ProfileKind", 1);
      r.set_u8("SubZoneKind", 1);
      r.set_text("OwnProfileName", "Kancelář");
      r.set_f32("RequiredIlluminance", 500.0f);
      r.set_f32("SpaceUseFactor", 1.0f);
      r.set_u8("Lighting.Mode", 2);
      for (std::size_t h = 7; h <= 18; ++h) r.set_f32("Lighting.DayProfiles", lit ? 80.0f : 0.0f, h - 1);
      r.set_f32("LightingSpecificPower", power);
    };
  };
  const Case cases[] = {
      {"left out, no sizes", [&](SubZoneRecord& r) { sizes(0, 0, 0)(r); r.set_i16("IncludeInCalculation", 0); },
       true, "", vbf::MsgResult::Yes, true, 0},
      {"no sizes, checks off", sizes(0, 0, 0), false, "", vbf::MsgResult::Yes, true, 0},
      {"no sizes, No", sizes(0, 0, 0), true, "Nejsou zadány", vbf::MsgResult::No, false, 1},
      {"no sizes, Yes", sizes(0, 0, 0), true, "Nejsou zadány", vbf::MsgResult::Yes, true, 0},
      {"no floor area", sizes(288, 130, 0), true, "vlastní profil", vbf::MsgResult::Yes, true, 0},
      {"own profile type without a profile", [](SubZoneRecord& r) { r.set_u8("ProfileKind", 1); }, true,
       "vlastní profil", vbf::MsgResult::No, false, 1},
      {"equal areas", sizes(288, 120, 120), true, "", vbf::MsgResult::Yes, true, 1},
      {"smaller reference area, No", sizes(288, 110, 120), true, "menší než vnitřní", vbf::MsgResult::No, false, 1},
      {"smaller reference area, Yes", sizes(288, 110, 120), true, "menší než vnitřní", vbf::MsgResult::Yes, true,
       1},
      {"neither heated nor cooled", [](SubZoneRecord& r) { r.set_u8("Heated", 0); }, true, "buď vytápěná",
       vbf::MsgResult::Yes, true, 0},
      {"neither heated nor cooled, No", [](SubZoneRecord& r) { r.set_u8("Heated", 0); }, true, "buď vytápěná",
       vbf::MsgResult::No, false, 1},
      // Lighting entered, but the own profile's lighting shares are 0 in every hour: told, kept as it is.
      {"lighting never in use", lighting(false, 0.032f), true, "osvětlení této dílčí části zóny je 0",
       vbf::MsgResult::OK, true, 1},
      {"lighting never in use, checks off", lighting(false, 0.032f), false, "", vbf::MsgResult::OK, true, 1},
      {"lighting in use on working days", lighting(true, 0.032f), true, "", vbf::MsgResult::OK, true, 1},
      {"no lighting entered", lighting(false, 0.0f), true, "", vbf::MsgResult::OK, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubZoneRecord r = Dwelling();
    c.change(r);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    auto context = Context();
    context.checkFormsOnClose = c.check;
    frmFilebox33& p = Open(context);
    if (*c.message != '\0') host.expectMsgBox(vbf::Contains(c.message), c.answer);
    p.show();
    vbf::ui::menu(p.mnuKonec);
    EXPECT_EQ(!p.loaded(), c.closes);
    EXPECT_EQ(p.chkZahrnout.value(), c.included);
    if (p.loaded()) {  // kept open on the stored form; left out, it closes untested
      EXPECT_EQ(Stored().at(0).i16("IncludeInCalculation"), 1);
      p.chkZahrnout.setValue(0);
      ASSERT_TRUE(p.unload());
    }
    EXPECT_EQ(Stored().size(), 1u);
    if (c.closes) EXPECT_EQ(Stored().at(0).i16("IncludeInCalculation"), c.included);
  }
  // Forced ventilation whose yearly supply flow is above the nominal one by more than 0.01 m3/h: raised
  // without asking. Natural ventilation has no nominal flow to test.
  struct Flow {
    int type;
    float supply, nominal;
  };
  for (const Flow f : {Flow{3, 200.0f, 200.0f}, Flow{3, 150.01f, 150.0f}, Flow{3, 150.02f, 150.02f},
                       Flow{0, 200.0f, 150.0f}}) {
    SCOPED_TRACE(std::to_string(f.type) + " " + std::to_string(f.supply));
    SubZoneRecord r = Dwelling();
    r.set_u8("VentilationType", static_cast<std::uint8_t>(f.type));
    r.set_u8("ForcedVentilation.Mode", 0);
    r.set_f32("ForcedVentilation.SupplyValues", f.supply, 0);
    r.set_f32("NominalSupplyFlow", 150.0f);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    auto context = Context();
    context.checkFormsOnClose = false;
    Open(context);
    page->show();
    vbf::ui::menu(page->mnuKonec);
    EXPECT_FALSE(page->loaded());
    EXPECT_FLOAT_EQ(Stored().at(0).f32("NominalSupplyFlow"), f.nominal);
    EXPECT_EQ(Stored().at(0).i16("IncludeInCalculation"), 1);
  }
}

// The air volume and its share follow a typed value at once: "Zavřít" with the focus still in the box
// stores the two in step, whichever of them is entered.
TEST_F(SubZonePageTest, AShareOrAirVolumeTypedAndClosedAtOnceIsStoredInStep) {
  for (const bool volumeInput : {false, true}) {
    SCOPED_TRACE(volumeInput);
    SubZoneRecord r = Dwelling();
    r.set_f32("Volume", 300.0f);
    r.set_f32("AirVolumePercent", 80.0f);
    r.set_f32("AirVolume", 240.0f);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    auto context = Context();
    context.checkFormsOnClose = false;
    context.volumeInput = volumeInput;
    frmFilebox33& p = Open(context);
    p.show();
    vbf::ui::type(p.txtNumber[volumeInput ? 63 : 1], volumeInput ? "150" : "50");
    EXPECT_EQ(p.txtNumber[volumeInput ? 1 : 63].text(), volumeInput ? "50,0" : "150,0");
    vbf::ui::menu(p.mnuKonec);
    ASSERT_FALSE(p.loaded());
    EXPECT_FLOAT_EQ(Stored().at(0).f32("AirVolumePercent"), 50.0f);
    EXPECT_FLOAT_EQ(Stored().at(0).f32("AirVolume"), 150.0f);
  }
}

// A floor area typed gives the persons at once (capped at five for the one dwelling, whole persons),
// typed persons the floor area per person; closed from the menu before the box is left, the page
// stores what they give with them.
TEST_F(SubZonePageTest, AFloorAreaOrPersonsTypedAndClosedAtOnceStoreWhatTheyGive) {
  struct Case {
    int personsMode, box;
    const char* typed;
    float area, persons, perPerson;
    const char* followed;  // the persons, or the floor area per person, as the page shows them meanwhile
  };
  const Case cases[] = {{0, 3, "240", 240, 5, 40, "5"}, {0, 3, "80", 80, 2, 40, "2"}, {1, 34, "4", 120, 4, 30, "30,0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SubZoneRecord r = Dwelling();
    r.set_f32("ReferenceFloorSpace", 250.0f);
    r.set_u8("PersonsMode", static_cast<std::uint8_t>(c.personsMode));
    RecalculateSubZone(r, false);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    auto context = Context();
    context.checkFormsOnClose = false;
    frmFilebox33& p = Open(context);
    p.show();
    vbf::ui::type(p.txtNumber[c.box], c.typed);
    EXPECT_EQ((c.personsMode == 0 ? p.txtNumber[34] : p.txtNum[0]).text(), c.followed);
    vbf::ui::menu(p.mnuKonec);
    ASSERT_FALSE(p.loaded());
    const SubZoneRecord stored = Stored().at(0);
    EXPECT_FLOAT_EQ(stored.f32("InternalFloorSpace"), c.area);
    EXPECT_FLOAT_EQ(stored.f32("MaxPersons"), c.persons);
    EXPECT_FLOAT_EQ(stored.f32("FloorSpacePerPerson"), c.perPerson);
    page.reset();
  }
}

std::string PictureName(const vbf::TabControl& tabs, int tab) {
  return std::filesystem::path(tabs.tabPicture(tab)).filename().string();
}

TEST_F(SubZonePageTest, InputTabsAreMarkedWhileTheirValuesAreMissing) {
  frmFilebox33& p = Open();
  // The dwelling has its geometry but no lighting power and no hot water yet.
  EXPECT_EQ(PictureName(p.SSTab8, kGeometry), "");
  EXPECT_EQ(PictureName(p.SSTab8, kLighting), "MISSING.bmp");
  EXPECT_EQ(PictureName(p.SSTab8, kHotWater), "MISSING.bmp");
  struct Case {
    int box;
    const char* text;
    int tab;
    const char* picture;
  };
  const Case cases[] = {{2, "0", kGeometry, "WARN.bmp"},       {2, "130", kGeometry, ""},
                        {1, "", kGeometry, "WARN.bmp"},        {1, "80", kGeometry, ""},
                        {12, "0,032", kLighting, ""},          {12, "0", kLighting, "MISSING.bmp"},
                        {13, "40", kHotWater, ""},             {13, "0", kHotWater, "MISSING.bmp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " " + c.text);
    p.txtNumber[c.box].setText(c.text);
    EXPECT_EQ(PictureName(p.SSTab8, c.tab), c.picture);
  }
  // The sub-zone's daily use decides as well; with the hot-water inputs closed nothing is asked for.
  p.txtNum[5].setText("136,0");
  EXPECT_EQ(PictureName(p.SSTab8, kHotWater), "");
  p.txtNum[5].setText("0,0");
  EXPECT_EQ(PictureName(p.SSTab8, kHotWater), "MISSING.bmp");
  for (int i : {13, 15, 16, 17}) p.txtNumber[i].setEnabled(false);
  p.cmbMJ.setEnabled(false);
  p.txtNum[5].setText("");
  EXPECT_EQ(PictureName(p.SSTab8, kHotWater), "");
  (void)p.unload();
}

TEST_F(SubZonePageTest, AShownRecordMarksItsTabsFromItsOwnValues) {
  SubZoneRecord r = Dwelling();
  r.set_f32("ReferenceFloorSpace", 0.0f);
  r.set_f32("LightingSpecificPower", 0.032f);
  r.set_u8("HotWaterLocked", 1);  // nothing to enter: the missing hot water is not asked for
  ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
  frmFilebox33& p = Open();
  EXPECT_EQ(PictureName(p.SSTab8, kGeometry), "WARN.bmp");
  EXPECT_EQ(PictureName(p.SSTab8, kLighting), "");
  EXPECT_EQ(PictureName(p.SSTab8, kHotWater), "");
  host.expectMsgBox(vbf::Contains("závažnou chybu"), vbf::MsgResult::Yes);
  (void)p.unload();
}

TEST_F(SubZonePageTest, AnExcludedSubZoneIsGreyedButStaysEditable) {
  const vbf::Color window{0x80000005}, face{0x8000000F};
  frmFilebox33& p = Open();
  EXPECT_EQ(p.txtString.backColor(), window);
  p.txtNumber[3].setWidth(741);
  p.cmdNumber[3].setVisible(true);  // a marker shown for a doubtful value
  const vbf::Color share = p.txtNumber[48].backColor();
  p.chkZahrnout.setValue(0);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&p.txtString, &p.txtKomentar, &p.cmbTypZony,
                                                               &p.cmbTypSTN, &p.cmbProfilVlastni, &p.txtNumber[3], &p.txtNumber[64],
                                                               &p.txtNum[5], &p.cmbMJ})
    EXPECT_EQ(c->backColor(), face) << c->name() << c->index();
  EXPECT_EQ(p.txtNumber[48].backColor(), share);
  EXPECT_TRUE(p.txtNumber[3].enabled());
  EXPECT_FALSE(p.cmdNumber[3].visible());
  EXPECT_EQ(p.txtNumber[3].width(), 876);
  p.chkZahrnout.setValue(1);
  EXPECT_EQ(p.txtNumber[3].backColor(), window);
  EXPECT_FALSE(p.cmdNumber[3].visible());  // switching back shows no marker again
  p.chkZahrnout.setValue(0);
  (void)p.unload();
  EXPECT_EQ(Stored().at(0).i16("IncludeInCalculation"), 0);
  frmFilebox33& again = Open();  // a stored exclusion opens greyed
  EXPECT_EQ(again.txtNumber[0].backColor(), face);
  again.chkZahrnout.setValue(1);
  (void)again.unload();
}

TEST_F(SubZonePageTest, TheToolsMenuRunsTheCalculatorOfTheFocusedFieldAndTakesItsResult) {
  frmFilebox33& p = Open();
  p.show();
  vbf::ui::chooseTab(p.SSTab8, kLighting);
  // The room index: "Storno" leaves the field, a computed index comes back with two decimals.
  for (const bool cancel : {true, false}) {
    host.onModal("frmIndex", [cancel](vbf::Form& form) {
      auto& calculator = dynamic_cast<calculators::frmIndex&>(form);
      vbf::ui::type(calculator.txtNumber[1], "6");
      vbf::ui::type(calculator.txtNumber[2], "4");
      vbf::ui::type(calculator.txtNumber[3], "2");
      vbf::ui::click(calculator.cmdVypocitat);
      vbf::ui::click(cancel ? calculator.cmdZrusit : calculator.cmdOK);
    });
    p.txtNumber[14].setText("0,80");
    vbf::ui::click(p.txtNumber[14]);
    ASSERT_TRUE(p.mnuPomuckyItem[1].enabled());
    vbf::ui::menu(p.mnuPomuckyItem[1]);
    EXPECT_EQ(p.txtNumber[14].text(), cancel ? "0,80" : "1,20");
  }
  // The lighting power: the page's values go over, the power and what the user changed come back.
  p.txtNumber[5].setText("0,9");
  p.txtNumber[6].setText("1");
  p.txtNum[2].setText("500");
  p.txtNum[4].setText("1");
  p.cmbPrikon.setListIndex(1);  // the installed power is entered: its field shows
  std::string power;
  host.onModal("frmPn", [&power, &p](vbf::Form& form) {
    auto& calculator = dynamic_cast<calculators::frmPn&>(form);
    EXPECT_EQ(calculator.txtNumber[0].text(), p.txtNumber[3].text());
    EXPECT_EQ(calculator.Combo4.listIndex(), 5);
    EXPECT_EQ(calculator.txtNumber[8].text(), p.txtNumber[5].text());
    EXPECT_EQ(calculator.Combo1.listIndex(), 26);
    EXPECT_EQ(calculator.txtNumber[4].text(), p.txtNum[2].text());
    EXPECT_EQ(calculator.txtNumber[5].text(), p.txtNum[4].text());
    EXPECT_EQ(calculator.Combo2.listIndex(), 19);
    EXPECT_EQ(calculator.txtNumber[6].text(), p.txtNumber[6].text());
    calculator.txtNumber[4].setText("500,05");  // within the tolerance: the page keeps its value
    calculator.txtNumber[8].setText("0,8");
    vbf::ui::click(calculator.cmdVypocitat);
    power = calculator.lblMa.caption();
    vbf::ui::click(calculator.cmdOK);
  });
  vbf::ui::click(p.txtNumber[11]);
  vbf::ui::menu(p.mnuPomuckyItem[1]);
  ASSERT_FALSE(power.empty());
  EXPECT_NE(power, "0");
  EXPECT_EQ(p.txtNumber[11].text(), power);
  EXPECT_EQ(p.txtNum[2].text(), "500,0");
  EXPECT_EQ(p.txtNumber[5].text(), "0,8");
  EXPECT_EQ(p.txtNumber[6].text(), "1,0");
  // Away from both fields the item does nothing.
  vbf::ui::chooseTab(p.SSTab8, kGeometry);
  vbf::ui::click(p.txtNumber[2]);
  EXPECT_FALSE(p.mnuPomuckyItem[1].enabled());
  // "Možnosti": the air volume is entered from now on, its share derived.
  host.onModal("frmVolby", [](vbf::Form& form) {
    auto& options = dynamic_cast<shell::frmVolby&>(form);
    options.Combo1.setListIndex(1);
    vbf::ui::click(options.cmdOK);
  });
  for (int i : {1, 63}) p.cmdNumber[i].setVisible(true);  // both marked before
  p.mnuPomuckyItem[3].Click();  // the Tools menu's options
  EXPECT_TRUE(p.txtNumber[63].enabled());
  EXPECT_FALSE(p.txtNumber[1].enabled());
  // Only the field taken away loses its marker and gets its normal width.
  EXPECT_FALSE(p.cmdNumber[1].visible());
  EXPECT_EQ(p.txtNumber[1].width(), 876);
  EXPECT_TRUE(p.cmdNumber[63].visible());
  p.hide();
  (void)p.unload();
}

}  // namespace
}  // namespace pages::subzones

namespace pages::subzones {
namespace {

// F1, the data pages' key of the field help, opens the topic of the focused field on this page too.
TEST_F(SubZonePageTest, F1OpensTheTopicOfTheFocusedField) {
  pageServices.helpDatabase = std::filesystem::path(KALORIN_HELP_DATABASE);
  frmFilebox33& p = Open();
  p.show();
  std::vector<std::string> shown;
  dialogs::NoteHelpTitles(host, shown);
  vbf::ui::click(p.txtNumber[208]);
  vbf::ui::key(p, vbf::key::F1);
  EXPECT_EQ(shown, (std::vector<std::string>{"Počet bytových jednotek v podzóně"}));
}

// A sub-zone the store refuses (a design temperature of 150 °C) keeps the profile page from opening
// and the typed value shown; closing asks whether to end anyway: "Ne" keeps the page open, ending says
// the refusal once and keeps the file as it was.
TEST_F(SubZonePageTest, ARefusedStoreKeepsTheProfilePageClosedAndTheTypedValueShown) {
  auto context = Context();
  int profilePages = 0;
  context.openProfilePage = [&profilePages](int, const std::string&) {
    ++profilePages;
    return true;
  };
  frmFilebox33& p = Open(context);
  p.txtNum[1].setEnabled(true);
  const auto before = Stored();
  struct Case {
    const char* command;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"the profile page", [&p] { p.Toolbar1.ButtonMenuClick(p.Toolbar1.button("ADD").menu("D0x")); }},
      {"close the page, not ending", [&] {
         host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
         EXPECT_FALSE(p.unload());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    p.txtNum[1].setText("150");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    c.run();
    host.verifyDone();
    EXPECT_EQ(profilePages, 0);
    EXPECT_TRUE(p.loaded());
    EXPECT_EQ(p.txtNum[1].text(), "150");
    EXPECT_EQ(Stored(), before);
  }
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  EXPECT_EQ(Stored(), before);
}

// The page's texts as the page opens: the menus without access-key marks, the month names of every
// overview group closed by a colon, the captions that two places share, the toolbar and the tooltips.
TEST_F(SubZonePageTest, ThePageOpensWithItsTextsAndTooltips) {
  frmFilebox33& p = Open();
  EXPECT_EQ(p.mnuUpravy.caption(), "Úpravy");
  EXPECT_EQ(p.mnuUpravyItem[0].caption(), "Zpět (psaní)");
  EXPECT_EQ(p.mnuUpravyItem[5].caption(), "Vložit text");
  EXPECT_EQ(p.mnuClearForm.caption(), "Vynulovat všechny položky");
  EXPECT_EQ(p.mnuPomuckyItem[3].caption(), "Možnosti");
  EXPECT_EQ(p.mnuKonec.caption(), "Zavřít");
  for (vbf::Menu* m : {&p.mnuUpravy, &p.mnuFormular, &p.mnuPomucky, &p.mnuKonec, &p.mnuClearForm})
    EXPECT_EQ(m->caption().find('&'), std::string::npos) << m->caption();

  int groups = 0;
  for (const OverviewSeries& s : OverviewSeriesTable()) {
    ++groups;
    EXPECT_EQ(p.lblMonth[s.first + 1].caption(), "Leden:");
    EXPECT_EQ(p.lblMonth[s.first + 12].caption(), "Prosinec:");
  }
  EXPECT_EQ(groups, 17);

  const std::string perPerson = "Průměrný měrný tok pro výpočet výsledného průměrného toku větracího vzduchu:";
  EXPECT_EQ(p.lblNum[7].caption(), perPerson);
  EXPECT_EQ(p.lblNum[8].caption(), perPerson);
  EXPECT_EQ(p.Label80[49].caption(), "Uvedené hodnoty reprezentují celkový předepsaný průtok vzduchu.");
  EXPECT_EQ(p.Label80[77].caption(), p.Label80[49].caption());
  EXPECT_EQ(p.lblAnnual[156].caption(), "Prům. roční požadovaná osvětlenost:");
  EXPECT_EQ(p.lblAnnual[169].caption(), p.lblAnnual[156].caption());
  EXPECT_EQ(p.lblMonthly[169].caption(), "Průměrná měsíční požadovaná osvětlenost v lx:");

  EXPECT_EQ(p.SSTab8.tabCaption(3), "Spínání svítidel a nouzové osvětlení");
  EXPECT_EQ(p.SSTab1.tabCaption(9), "Teplá voda");
  EXPECT_EQ(p.SSTab3.tabCaption(3), "Nastavení");
  EXPECT_EQ(p.SSTab6.tabCaption(1), "Noční provoz (22-6 h)");
  EXPECT_EQ(p.Label80[25].caption(), "Probíhá přepočet hodinových parametrů, prosím čekejte...");
  EXPECT_EQ(p.cmdZmenaT.caption(), "Změnit");

  EXPECT_EQ(p.Toolbar1.button("ADD").menu("D0x").text, "Přidat/upravit typ profilu");
  EXPECT_EQ(p.Toolbar1.button("ADD").menu("Clear").text, "Vynulovat výběr profilu");
  const std::pair<const vbf::Control*, std::string_view> tips[] = {
      {&p.Toolbar1, "Definice dalších či úprava stávajících profilů užívání"},
      {&p.cmdProfil, "Upozornění na povinný profil užívání"},
      {&p.imgLock[0], "Hodnota se vyplní po výběru typu profilu nahoře"},
      {&p.Label1[2], "Hodnoty na všech záložkách se vyplní po výběru typu profilu nahoře"},
      {&p.Label5[4], "Hodnotu nelze měnit (o osvětlení rozhoduje uživatel)."},
      {&p.cmbProfilVlastni, "Výběr z již zadaných typů vlastních profilů"},
      {&p.cmdTC, "Informace k počtu osob"},
      {&p.cmdZadaniV, "Změnit způsob zadávání objemu vzduchu v podzóně"},
      {&p.cmdZmenaT, "Změna výchozí návrhové vnitřní teploty"},
  };
  for (const auto& [control, tip] : tips) EXPECT_EQ(control->toolTipText(), tip) << control->name();
}

// The closing of a profile page opened from here rewrites this page's own sub-zone file while the page
// holds it open: what the user stores afterwards reaches the file beside the profile's new values.
TEST_F(SubZonePageTest, WhatIsStoredAfterTheProfilePageRewroteTheFileReachesIt) {
  const auto dt9 = rec::task_file_path(base(), "DT9");
  auto office = OfficeProfile();
  ASSERT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(dt9, std::span<const rec::UsageProfileRecord>(&office, 1)));
  auto context = Context();
  context.openProfilePage = [&](int, const std::string&) {
    auto profile = OfficeProfile();
    profile.set_f32("FloorAreaPerPerson", 20.0f);
    EXPECT_TRUE(rec::write_records<rec::UsageProfileRecordLayout>(dt9, std::span<const rec::UsageProfileRecord>(&profile, 1)));
    EXPECT_TRUE(PropagateOwnProfiles(host, base(), {profile}, true));
    EXPECT_FLOAT_EQ(Stored().at(0).f32("MaxPersons"), 6.0f);  // 120 m2 at 20 m2 a person
    return true;
  };
  frmFilebox33& p = Open(context);
  ChooseFirstOwnProfile(p);
  p.OwnProfileChosen();
  p.Toolbar1.ButtonMenuClick(p.Toolbar1.button("ADD").menu("D0x"));
  p.txtString.setText("Zasedačka");
  ASSERT_TRUE(p.StoreCurrentForm());
  const SubZoneRecord stored = Stored().at(0);
  EXPECT_EQ(stored.text("Name"), "Zasedačka");
  EXPECT_FLOAT_EQ(stored.f32("MaxPersons"), 6.0f);
  (void)p.unload();
  page.reset();
}

}  // namespace
}  // namespace pages::subzones
