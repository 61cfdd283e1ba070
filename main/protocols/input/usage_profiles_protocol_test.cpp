// The usage-profiles protocol: which sub-zones put an own profile in use, the parameter lines, the
// monthly tables, the table of input methods and the hourly schedule tables with their notes.
#include <algorithm>

#include <gtest/gtest.h>

#include "common/records/sub_zone_record.h"
#include "common/records/usage_profile_record.h"
#include "main/protocols/input/protocols_test_support.h"
#include "main/protocols/input/usage_profiles_protocol.h"

namespace protocols {
namespace {

using namespace common::records;

constexpr const char* kOut = "_ProfilyUzivani.out";
constexpr const char* kRow = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";

class UsageProfilesTest : public testing::ProtocolTest {
 protected:
  UsageProfileRecord& Profile(const std::string& name) {
    UsageProfileRecord& p = task.add<UsageProfileRecordLayout>();  // every value 0, every method "one value"
    p.set_text("Name", name);
    return p;
  }
  void SubZone(const std::string& profile, uint8_t kind = 1, uint8_t profile_kind = 1, int zone = 1) {
    SubZoneRecord& s = task.add_to_zone<SubZoneRecordLayout>(zone);
    s.set_u8("SubZoneKind", kind);
    s.set_u8("ProfileKind", profile_kind);
    s.set_text("OwnProfileName", profile);
  }
  std::vector<std::string> Write() {
    task.write();
    EXPECT_EQ(WriteUsageProfilesProtocol(Run()), ProtocolOutcome::Written);
    return Lines(kOut);
  }
};

TEST_F(UsageProfilesTest, OnlyOwnProfilesOfSubZonesOtherThanResidentialAreInUse) {
  for (const char* name : {"Kancelář", "Byt", "Škola", "Sklad"}) Profile(name);
  SubZone(" kancelář ");
  SubZone("Byt", 0);        // residential
  SubZone("Škola", 1, 0);   // a standard profile
  SubZone("ŠKOLA", 1, 1, 2);
  task.write();
  std::vector<UsageProfileRecord> profiles = *read_records<UsageProfileRecordLayout>(task.base().string() + "DT9");
  RefreshProfileUsedFlags(Run(), profiles);
  std::vector<int> marks;
  for (const auto& p : profiles) marks.push_back(p.i16("Used"));
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 0}));
}

// A protocol run stores the marks it found in the profile file: a stale mark is cleared, a sub-zone left
// out of the calculation still puts its profile in use, and a file of another length under a sub-zone
// name (and a name whose rebuilt path does not exist) is passed over without a message.
TEST_F(UsageProfilesTest, ARunStoresTheMarksInTheProfileFile) {
  Profile("Kancelář").set_i16("Used", 1);
  Profile("Sklad").set_i16("Used", 1);  // nothing names it any more
  Profile("Dílna");
  SubZoneRecord& left_out = task.add_to_zone<SubZoneRecordLayout>(1);
  left_out.set_u8("SubZoneKind", 1);
  left_out.set_u8("ProfileKind", 1);
  left_out.set_text("OwnProfileName", "Dílna");
  left_out.set_i16("IncludeInCalculation", 0);
  task.write();
  SubZoneRecord other;
  other.set_u8("SubZoneKind", 1);
  other.set_u8("ProfileKind", 1);
  other.set_text("OwnProfileName", "Kancelář");
  std::string bytes(other.bytes().begin(), other.bytes().end());
  std::ofstream(task.base().string() + "D02", std::ios::binary) << bytes << "x";  // not whole records
  std::ofstream(task.base().string() + "Dx") << "";                                 // no file base + "Dx"
  EXPECT_EQ(WriteUsageProfilesProtocol(Run()), ProtocolOutcome::Written);
  std::vector<int> marks;
  const auto stored = read_records<UsageProfileRecordLayout>(task.base().string() + "DT9");
  ASSERT_TRUE(stored.has_value());
  for (const auto& p : *stored) marks.push_back(p.i16("Used"));
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 1}));
  const auto lines = Lines(kOut);
  EXPECT_TRUE(HasPart(lines, "Dílna"));
  EXPECT_FALSE(HasPart(lines, "Sklad"));
}

TEST_F(UsageProfilesTest, ParametersMonthlyTablesAndInputMethods) {
  UsageProfileRecord& p = Profile("  Kancelář  ");
  p.set_f32("DesignIndoorTemperature", 20.0f);
  p.set_f32("CharacteristicRoomIndex", 1.5f);
  p.set_u8("AbsenceFromOccupancy", 1);
  p.set_u8("HeatingSetpoint.Method", 3);  // heating switched off
  p.set_u8("VentilationType", 0);
  p.set_u8("NaturalVentilation.RateMethod", 0);
  p.set_f32("NaturalVentilation.RateWithoutPersons", 0.3f);
  p.set_f32("NaturalVentilation.RateFullOccupancy", 0.5f);
  p.set_f32("Occupancy.Monthly", 12345.678f, 7);
  SubZone("Kancelář");
  const auto lines = Write();
  EXPECT_TRUE(HasPart(lines, "Název profilu užívání: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone Kancelář"));
  EXPECT_TRUE(Has(lines, std::string(kRow) +
                             "Návrh. vnitřní teplota pro určení požadavků na souč. prostupu tepla konstrukcí:   20,0 C"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Index charakteristické místnosti: \\tab 1,50"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Činitel absence osob: \\tab odvozen výpočtem z aktuální obsazenosti"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       std::string(kRow) + "Ti (vytápění) [°C]: \\tab --- \\tab --- \\tab --- \\tab --- \\tab --- \\tab ---"),
            2);  // both half-years
  EXPECT_TRUE(HasPart(lines, "Obsazenost [%]: \\tab 12345,7 \\tab "));
  EXPECT_TRUE(HasPart(lines, "n (přiroz.větrání) [1/h]: \\tab 0,00"));
  EXPECT_FALSE(HasPart(lines, std::string(kRow) + "n (mimo provoz) [1/h]:"));
  // The table of input methods: heating without a method, natural ventilation from the persons present.
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Ti (vytápění) [°C]: \\tab --- \\tab --- \\tab --- \\tab ---"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "n (přiroz.větrání) [1/h]: \\tab --- \\tab --- \\tab --- \\tab ano"));
  EXPECT_TRUE(Has(lines, "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab (interpolační výpočet s n=0,30/h pro stav bez osob a "
                         "n=0,50/h pro stav s plnou obsazeností)"));
  EXPECT_EQ(lines.back(), "\\par }");
}

// The ventilation group of the monthly tables by the kind of ventilation and its input, the row outside
// operation only while the forced ventilation runs less than the whole year, and the text lines of the
// absence, the area-use factor and the hot water per m2. Each row stands once in each half-year.
TEST_F(UsageProfilesTest, VentilationRowsAndTheSwitchedParameterLines) {
  const auto six = [](const std::string& cell) {
    std::string cells;
    for (int m = 0; m < 6; ++m) cells += " \\tab " + cell;
    return cells;
  };
  struct Case {
    const char* name;
    uint8_t input;
    float operation;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"Podíly", 2, 100.0f,
       {"Podíl V,jm,sup [%]:" + six("1,2"), "Podíl V,jm,ext [%]:" + six("0,5"), "Provoz nuc. větrání [%]:" + six("100,0")}},
      {"Toky", 1, 99.9f,
       {"V,sup (nuc.v.) [m3/h/m2]:" + six("1,240"), "V,ext (nuc.v.) [m3/h/m2]:" + six("0,500"),
        "Provoz nuc. větrání [%]:" + six("99,9"), "n (mimo provoz) [1/h]:" + six("0,40")}},
  };
  for (const Case& c : cases) {
    UsageProfileRecord& p = Profile(c.name);
    p.set_u8("VentilationType", 1);
    p.set_u8("ForcedVentilation.FlowMethod", c.input);
    for (std::size_t m = 0; m <= 12; ++m) {
      p.set_f32("ForcedVentilation.MonthlySupply", 1.24f, m);
      p.set_f32("ForcedVentilation.MonthlyExhaust", 0.5f, m);
      p.set_f32("ForcedVentilation.MonthlyOperation", c.operation, m);
    }
    p.set_f32("ForcedVentilation.RateOutsideOperation", 0.4f);
    p.set_u8("AreaFactorInIlluminance", 1);
    p.set_u8("HotWaterBasis", 1);
    p.set_f32("HotWaterPerArea", 2.5f);
    SubZone(c.name);
  }
  const auto lines = Write();
  const auto count = [&lines](const std::string& row) {
    return std::count(lines.begin(), lines.end(), std::string(kRow) + row);
  };
  for (const Case& c : cases)
    for (const std::string& row : c.rows) EXPECT_EQ(count(row), 2) << c.name << ": " << row;
  EXPECT_EQ(count("n (mimo provoz) [1/h]:" + six("0,40")), 2);  // not for the profile running all year
  EXPECT_EQ(count("Korekční činitel plošného využití: \\tab zahrnut v požadované osvětlenosti"), 2);
  EXPECT_EQ(count("Měrná denní spotřeba teplé vody: \\tab 2,5 l/den/m2"), 2);
  EXPECT_EQ(count("Činitel absence osob: \\tab 0,00"), 2);
  EXPECT_FALSE(HasPart(lines, "Denní spotřeba teplé vody 1 osobou:"));
}

// The table of input methods, group by group (the groups are parted by gap lines): which rows each
// way of entry writes and the column that carries "ano".
TEST_F(UsageProfilesTest, InputMethodRowsByTheWayEachQuantityWasEntered) {
  const auto row = [](const std::string& label, int column) {
    std::string line = std::string(kRow) + label;
    for (int c = 1; c <= 4; ++c) line += std::string(" \\tab ") + (c == column ? "ano" : "---");
    return line;
  };
  using Setup = void (*)(UsageProfileRecord&);
  struct Case {
    const char* name;
    Setup setup;
    std::size_t group;  // 0 occupancy .. 7 vapour
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"Přirozené měsíčně",
       [](UsageProfileRecord& p) {
         p.set_u8("NaturalVentilation.RateMethod", 1);
         p.set_u8("NaturalVentilation.Method", 1);
       },
       3, {row("n (přiroz.větrání) [1/h]:", 2)}},
      {"Toky měsíčně celoročně",
       [](UsageProfileRecord& p) {
         p.set_u8("VentilationType", 1);
         p.set_u8("ForcedVentilation.FlowMethod", 1);
         p.set_u8("ForcedVentilation.Method", 1);
         p.set_f32("ForcedVentilation.MonthlyOperation", 100.0f, 0);
       },
       3, {row("V,sup (nuc.v.) [m3/h/m2]:", 2), row("V,ext (nuc.v.) [m3/h/m2]:", 2), row("Provoz nuc. větrání [%]:", 2)}},
      {"Toky měsíčně s přestávkami",
       [](UsageProfileRecord& p) {
         p.set_u8("VentilationType", 1);
         p.set_u8("ForcedVentilation.FlowMethod", 1);
         p.set_u8("ForcedVentilation.Method", 1);
         p.set_f32("ForcedVentilation.MonthlyOperation", 99.9f, 0);
       },
       3, {row("V,sup (nuc.v.) [m3/h/m2]:", 2), row("V,ext (nuc.v.) [m3/h/m2]:", 2), row("Provoz nuc. větrání [%]:", 2),
           row("n (mimo provoz) [1/h]:", 1)}},
      {"Podíly po hodinách",
       [](UsageProfileRecord& p) {
         p.set_u8("VentilationType", 1);
         p.set_u8("ForcedVentilation.FlowMethod", 2);
         p.set_u8("ForcedVentilation.Method", 2);
         p.set_f32("ForcedVentilation.MonthlyOperation", 100.0f, 0);
       },
       3, {row("Podíl V,jm,sup [%]:", 3), row("Podíl V,jm,ext [%]:", 3), row("Provoz nuc. větrání [%]:", 3)}},
      {"Toky podle osob",
       [](UsageProfileRecord& p) {
         p.set_u8("VentilationType", 1);
         p.set_f32("ForcedVentilation.MonthlyOperation", 100.0f, 0);
       },
       3, {row("V,sup (nuc.v.) [m3/h/m2]:", 4), row("V,ext (nuc.v.) [m3/h/m2]:", 4), row("Provoz nuc. větrání [%]:", 4)}},
      {"Neznámý způsob toků",  // no flow rows, yet the row outside operation
       [](UsageProfileRecord& p) {
         p.set_u8("VentilationType", 1);
         p.set_u8("ForcedVentilation.FlowMethod", 1);
         p.set_u8("ForcedVentilation.Method", 3);
         p.set_f32("ForcedVentilation.MonthlyOperation", 50.0f, 0);
       },
       3, {row("n (mimo provoz) [1/h]:", 1)}},
      {"Chlazení vypnuto", [](UsageProfileRecord& p) { p.set_u8("CoolingSetpoint.Method", 3); }, 2,
       {row("Ti (chlazení) [°C]:", 0)}},
      {"Zisky podle osob", [](UsageProfileRecord&) {}, 4,
       {row("Zisky od osob [W/m2]:", 4), row("Čas. podíl zisků [%]:", 4)}},
      {"Spotřebiče po hodinách", [](UsageProfileRecord& p) { p.set_u8("ApplianceGains.Method", 2); }, 5,
       {row("Zisky od vybavení [W/m2]:", 3), row("Čas. podíl zisků [%]:", 3)}},
      {"Osvětlení po hodinách", [](UsageProfileRecord& p) { p.set_u8("Lighting.Method", 2); }, 6, {}},
  };
  for (const Case& c : cases) {
    c.setup(Profile(c.name));
    SubZone(c.name);
  }
  const auto lines = Write();
  // The groups of each printed profile, in file order: the rows after the rows' tab stops, parted by
  // the gap lines.
  std::vector<std::vector<std::vector<std::string>>> tables;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "\\pard\\tx0\\tx300\\tx2700\\tx4000\\tx5500\\tx7100") continue;
    auto& groups = tables.emplace_back(1);
    for (std::size_t j = i + 1; j < lines.size() && groups.size() <= 8; ++j) {
      if (lines[j] == "\\par \\plain\\f5\\fs4\\ql\\ulnone") groups.emplace_back();
      else groups.back().push_back(lines[j]);
    }
  }
  ASSERT_EQ(tables.size(), std::size(cases));
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const Case& c = cases[k];
    ASSERT_GT(tables[k].size(), c.group) << c.name;
    EXPECT_EQ(tables[k][c.group], c.rows) << c.name;
  }
}

TEST_F(UsageProfilesTest, AnHourlyTableHasTwentyFiveRowsAndItsNotes) {
  UsageProfileRecord& p = Profile("Škola");
  p.set_u8("Occupancy.Method", 2);
  for (std::size_t h = 0; h <= 24; ++h) p.set_f32("Occupancy.Weekday", static_cast<float>(h), h);
  p.set_u8("Occupancy.HolidayGiven", 1);
  p.set_u8("Occupancy.OnPublicHolidays", 1);
  p.set_u8("Occupancy.OnSchoolHolidays", 0);
  p.set_u8("Occupancy.HolidayUse", 1);
  p.set_u8("Occupancy.HolidayWeeks", 1, 51);
  p.set_u8("Occupancy.HolidayWeeks", 1, 0);
  p.set_u8("Occupancy.HolidayWeeks", 2, 5);  // only exactly 1 marks a week
  SubZone("Škola");
  const auto lines = Write();
  EXPECT_TRUE(HasPart(lines, "Zadané hodinové podíly z maximální obsazenosti prostoru v %:"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "0 \\tab 0,0 \\tab 0,0 \\tab 0,0 \\tab 0,0 \\tab -----"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "24 \\tab 24,0 \\tab 0,0 \\tab 0,0 \\tab 0,0 \\tab -----"));
  EXPECT_FALSE(HasPart(lines, std::string(kRow) + "25 \\tab"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Sváteční provoz platí pro státní svátky."));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "Sváteční provoz se dále použije pro týden č.: 1, 52"));
  EXPECT_FALSE(HasPart(lines, "Mimořádný provoz"));
}

// The ventilation tables follow the kind of ventilation: with a mechanical one the supply and the
// exhaust tables (three decimals at most), the exhaust table with the supply's day types and notes;
// with a natural one its own table only when the air change is entered directly.
TEST_F(UsageProfilesTest, VentilationTablesFollowTheKindOfVentilation) {
  UsageProfileRecord& hall = Profile("Hala");
  hall.set_u8("VentilationType", 1);
  hall.set_u8("NaturalVentilation.Method", 2);  // a natural ventilation's table is not printed
  hall.set_u8("NaturalVentilation.RateMethod", 1);
  hall.set_u8("ForcedVentilation.Method", 2);
  hall.set_u8("ForcedVentilation.FlowMethod", 2);
  hall.set_f32("ForcedVentilation.Weekday", 0.125f, 1);
  hall.set_f32("ForcedVentilation.ExhaustWeekday", 1.5f, 1);
  hall.set_f32("ForcedVentilation.ExhaustHoliday", 2.25f, 1);
  hall.set_u8("ForcedVentilation.HolidayGiven", 1);
  hall.set_u8("ForcedVentilation.OnPublicHolidays", 1);
  hall.set_u8("ForcedVentilation.OnSchoolHolidays", 1);
  hall.set_u8("ForcedVentilation.HolidayUse", 1);
  hall.set_u8("ForcedVentilation.HolidayWeeks", 1, 29);
  UsageProfileRecord& workshop = Profile("Dílna");
  workshop.set_u8("VentilationType", 1);
  workshop.set_u8("ForcedVentilation.Method", 2);
  workshop.set_u8("ForcedVentilation.FlowMethod", 1);
  UsageProfileRecord& store = Profile("Sklad");
  store.set_u8("NaturalVentilation.Method", 2);  // derived from the persons: no table
  store.set_u8("NaturalVentilation.RateMethod", 0);
  store.set_u8("ForcedVentilation.Method", 2);  // not the ventilation of a natural one
  store.set_u8("ForcedVentilation.FlowMethod", 1);
  for (const char* name : {"Hala", "Dílna", "Sklad"}) SubZone(name);
  const auto lines = Write();
  const auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("podíly ze jmenovitého toku vzduchu přiváděného"), 1);
  EXPECT_EQ(count("podíly ze jmenovitého toku vzduchu odváděného"), 1);
  EXPECT_EQ(count("měrné toky vzduchu přiváděného do prostoru v m3/h/m2:"), 1);
  EXPECT_EQ(count("měrné toky vzduchu odváděného z prostoru v m3/h/m2:"), 1);
  EXPECT_EQ(count("intenzity přirozeného větrání"), 0);
  EXPECT_TRUE(Has(lines, std::string(kRow) + "1 \\tab 0,125 \\tab 0,00 \\tab 0,00 \\tab 0,00 \\tab -----"));
  EXPECT_TRUE(Has(lines, std::string(kRow) + "1 \\tab 1,50 \\tab 0,00 \\tab 0,00 \\tab 2,25 \\tab -----"));
  EXPECT_EQ(count("Sváteční provoz platí pro státní svátky a školní prázdniny."), 2);
  EXPECT_EQ(count("Sváteční provoz se dále použije pro týden č.: 30"), 2);
}

TEST_F(UsageProfilesTest, AProfileNoSubZoneUsesLeavesNoProtocol) {
  Profile("Sklad");
  task.write();
  std::ofstream(Output(kOut)) << "old";
  EXPECT_EQ(WriteUsageProfilesProtocol(Run()), ProtocolOutcome::NoneInUse);
  EXPECT_FALSE(std::filesystem::exists(Output(kOut)));
}

}  // namespace
}  // namespace protocols
