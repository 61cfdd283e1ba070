// Tests of the changed elements: the requirement test as a table of single elements, the warning when
// nothing is marked, and the list with its duplicate rules, warnings and element forms.
#include "calc/xml/results_modified_elements.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;

// Builds a small building in memory, runs the requirement test or the list writer on it and
// compares the outcome with expected values. A test fills a Task through its helpers, hands
// Inputs() to the code under test, then reads the returned flag, the written XML or the collected
// warnings. The helpers mark what they add as changed, so a test clears the mark where it needs an
// unmarked element. Warnings pile up in the Task over several calls, so the order of calls within
// a test matters.
struct Task {
  ZoneArray zones;
  int zone_count = 3;
  std::vector<ConstructionRow> rows;
  std::map<std::string, float> heating_factors, cooling_factors;
  std::vector<std::string> warnings;

  // Zones count from 1. They start included, heated, cooled and mechanically ventilated, with a
  // hot-water need above 0, because a source or unit in a zone without the matching service is
  // left out of the test. A case then switches off just the one condition it is about.
  Task() {
    for (int n = 1; n <= zone_count; ++n) {
      Zone& z = zones.At(n);
      z.Zahrnout = true, z.Vytapeni = true, z.Chlazeni = true, z.NucVetrani = true;
      z.QW_need[0] = 1000;
    }
  }

  // The result refers to this Task's rows, zones, factor maps and warning list instead of copying
  // them, so the Task must outlive it and stay where it is.
  ModifiedElementsInputs Inputs() {
    auto lookup = [](const std::map<std::string, float>& m) {
      // A name missing from the map gives 0, which stands for an unknown nominal factor and makes
      // the tested code fall back to the source's own COP or EER. The match is exact, so keys must
      // be trimmed names.
      return [&m](const std::string& name) {
        const auto it = m.find(name);
        return it == m.end() ? 0.0f : it->second;
      };
    };
    return {rows, zones, zone_count, lookup(heating_factors), lookup(cooling_factors),
            [this](const std::string& text) { warnings.push_back(text); }};
  }

  // Takes the slot at the zone's current source count and raises the count in the same step. The
  // returned reference points into the zone, so a case can go on to set COP or efficiency. The ID
  // is the same for all heat sources, which leaves name and values to tell them apart in the
  // duplicate test.
  ZdrojVytapeni& Heat(int zone, std::string name, std::uint8_t type) {
    Zone& z = zones.At(zone);
    ZdrojVytapeni& s = z.vyt_Zdroj[z.vyt_PocetZdroju++];
    s.Nazev = std::move(name), s.ID = "ZT1", s.TypZdroje = type, s.MenenyZdroj = 1;
    return s;
  }
  // Uses the same ID as Heat, so a hot-water boiler with equal name and efficiency can be
  // recognised as the heating boiler.
  ZdrojTV& HotWater(int zone, std::string name, std::uint8_t type) {
    Zone& z = zones.At(zone);
    ZdrojTV& s = z.tv_Zdroj[z.tv_PocetZdroju++];
    s.Nazev = std::move(name), s.ID = "ZT1", s.TypZdroje = type, s.MenenyZdroj = 1;
    return s;
  }
  // EER is only the fallback value: an entry in cooling_factors under the same name takes its
  // place.
  ZdrojChlazeni& Cold(int zone, std::string name, std::uint8_t type, float eer) {
    Zone& z = zones.At(zone);
    ZdrojChlazeni& s = z.chl_Zdroj[z.chl_PocetZdroju++];
    s.Nazev = std::move(name), s.ID = "ZC1", s.TypZdroje = type, s.EER = eer, s.MenenyZdroj = 1;
    return s;
  }
  // Type 3 is the one the tests expect to be treated as a supply-and-exhaust unit; types 1 and 2
  // are expected to be ignored.
  ZarizeniVZT& Unit(int zone, std::uint8_t type, float recovery) {
    Zone& z = zones.At(zone);
    ZarizeniVZT& u = z.vent_Zarizeni[z.vent_PocetZarizeni++];
    u.Nazev = "VZT", u.ID = "VT1", u.Typ = type, u.ZZT = recovery, u.MeneneZarizeni = 1;
    return u;
  }
  // Returns no reference, because one into rows would dangle after the next push_back; tests
  // change a row through t.rows[i].
  void Construction(std::string id, float u, float urc) {
    ConstructionRow r;
    r.Name = "Stěna", r.Id = std::move(id), r.U = u, r.Urc = urc, r.Changed = 1;
    rows.push_back(r);
  }
};

// Puts one element at a time on, above or below its limit, or outside the scope of the assessment,
// where even a failing value must give true.
TEST(ModifiedElementsRequirement, OneElementAtATime) {
  constexpr std::uint8_t kBoiler = 0, kHeatPump = 1, kChp = 2, kAbsorption = 9, kFree = 10, kCompressor = 3;
  struct Case {
    const char* what;
    // The lambdas capture nothing and so convert to plain function pointers; a case can act only
    // on the Task it is given.
    void (*make)(Task&);
    bool fulfilled;
  };
  // Limits are inclusive: 0.25 against 0.25 and 50 + 30 = 80 pass, while 50 + 29.9 = 79.9 fails. A
  // nominal factor wins even when it is worse: 2.9 fails although COP 3.4 would pass.
  const Case cases[] = {
      {"U equal to Urc", [](Task& t) { t.Construction("SV1", 0.25f, 0.25f); }, true},
      {"U above Urc", [](Task& t) { t.Construction("SV1", 0.30f, 0.25f); }, false},
      {"failing construction without ID", [](Task& t) { t.Construction(" ", 0.30f, 0.25f); }, true},
      {"unchanged failing construction", [](Task& t) { t.Construction("SV1", 0.30f, 0.25f); t.rows[0].Changed = 0; }, true},
      {"heat pump, seasonal COP 3.4", [](Task& t) { t.Heat(1, "TČ", kHeatPump).COP = 3.4f; }, true},
      {"heat pump, nominal 2.9 beats COP 3.4",
       [](Task& t) { t.Heat(1, "TČ", kHeatPump).COP = 3.4f; t.heating_factors["TČ"] = 2.9f; }, false},
      {"cogeneration 50 + 30", [](Task& t) { auto& s = t.Heat(1, "KGJ", kChp); s.Ucinnost = 50, s.Ucinnost_EE = 30; }, true},
      {"cogeneration 50 + 29.9",
       [](Task& t) { auto& s = t.Heat(1, "KGJ", kChp); s.Ucinnost = 50, s.Ucinnost_EE = 29.9f; }, false},
      {"boiler 79.9", [](Task& t) { t.Heat(1, "Kotel", kBoiler).Ucinnost = 79.9f; }, false},
      {"boiler 80", [](Task& t) { t.Heat(1, "Kotel", kBoiler).Ucinnost = 80; }, true},
      {"boiler of an unheated zone", [](Task& t) { t.Heat(1, "Kotel", kBoiler); t.zones.At(1).Vytapeni = false; }, true},
      {"boiler of an excluded zone", [](Task& t) { t.Heat(2, "Kotel", kBoiler); t.zones.At(2).Zahrnout = false; }, true},
      {"hot-water boiler 70", [](Task& t) { t.HotWater(3, "Kotel", kBoiler).Ucinnost = 70; }, false},
      {"hot-water boiler without need", [](Task& t) { t.HotWater(3, "Kotel", kBoiler); t.zones.At(3).QW_need[0] = 0; }, true},
      {"compressor EER 2.7", [](Task& t) { t.Cold(1, "Split", kCompressor, 2.7f); }, true},
      {"compressor EER 2.6", [](Task& t) { t.Cold(1, "Split", kCompressor, 2.6f); }, false},
      {"compressor of an uncooled zone", [](Task& t) { t.Cold(1, "Split", kCompressor, 1); t.zones.At(1).Chlazeni = false; }, true},
      {"absorption nominal 0.45, EER 0.8",
       [](Task& t) { t.Cold(1, "Abs", kAbsorption, 0.8f); t.cooling_factors["Abs"] = 0.45f; }, false},
      {"free cooling", [](Task& t) { t.Cold(1, "Free", kFree, 0); }, true},
      {"supply-and-exhaust unit 59 %", [](Task& t) { t.Unit(1, 3, 59); }, false},
      {"supply-and-exhaust unit 60 %", [](Task& t) { t.Unit(1, 3, 60); }, true},
      {"other unit 10 %", [](Task& t) { t.Unit(1, 2, 10); }, true},
      {"unit of a zone without mechanical ventilation", [](Task& t) { t.Unit(1, 3, 10); t.zones.At(1).NucVetrani = false; }, true},
  };
  for (const Case& c : cases) {
    // A fresh Task for each case, since one failing element left from an earlier case would turn
    // the result false.
    Task t;
    c.make(t);
    EXPECT_EQ(ModifiedElementsFulfilRequirements(t.Inputs(), false), c.fulfilled) << c.what;
    EXPECT_TRUE(t.warnings.empty()) << c.what << ": the test shows no factor warning";
  }
}

TEST(ModifiedElementsRequirement, NothingMarkedWarnsOnlyWhenAsked) {
  Task t;
  // Clears the mark set by Heat, so the building has a source but no changed element.
  t.Heat(1, "Kotel", 0).MenenyZdroj = 0;
  // The silent call comes first: warnings are never cleared, so after the other call the list
  // could no longer be checked for being empty.
  EXPECT_TRUE(ModifiedElementsFulfilRequirements(t.Inputs(), false));
  EXPECT_TRUE(t.warnings.empty());
  EXPECT_TRUE(ModifiedElementsFulfilRequirements(t.Inputs(), true));
  // Stops the test here if the count is wrong, as the next line reads the first entry.
  ASSERT_EQ(t.warnings.size(), 1u);
  EXPECT_EQ(t.warnings[0], NothingMarkedAsChangedText());
}

// The path is relative to ModifiedElements; a missing node is reported with its path.
std::string At(const Document& doc, const std::string& path) {
  const auto n = doc.document_element().select_single_node("ModifiedElements/" + path);
  EXPECT_TRUE(n) << path;
  return n.text();
}

// Also fills t.warnings as a side effect, so tests read the warnings after this call.
Document Written(Task& t, char separator = '.') {
  Document doc;
  auto root = doc.create_document_element("Building");
  EXPECT_TRUE(WriteModifiedElements(*root, t.Inputs(), separator));
  return doc;
}

TEST(ModifiedElementsList, NothingMarked) {
  Task t;
  const Document doc = Written(t);
  EXPECT_EQ(At(doc, "Constructions/NumberOfConstructions"), "0");
  EXPECT_EQ(At(doc, "HVAC/NumberOfDevices"), "0");
  // The count is the only child, so no empty Device element is written.
  EXPECT_EQ(doc.document_element().select_single_node("ModifiedElements/HVAC").child_count(), 1u);
}

TEST(ModifiedElementsList, ConstructionsWithIdentifier) {
  Task t;
  t.Construction("SV1", 0.30f, 0.25f);
  // Has no ID and is skipped without using up a number: SV2, the third row, is expected as
  // Constr2.
  t.Construction("", 0.1f, 0.25f);
  t.Construction("SV2", 0.25f, 0.25f);
  // Chosen to show rounding and the decimal comma: 12.346 becomes 12,35 and 20 becomes 20,0.
  t.rows[0].A = 12.346f, t.rows[0].Ti = 20, t.rows[0].Boundary = "EXT";
  const Document doc = Written(t, ',');
  struct Case { const char* path; const char* text; };
  // The first entry names Case so that the braced list gets its element type; the others can then
  // be bare braces.
  for (const Case c : {Case{"Constr1/Name", "Stěna"}, {"Constr1/ID", "SV1"}, {"Constr1/Area", "12,35"},
                       {"Constr1/Ti", "20,0"}, {"Constr1/AdjacentSpace", "EXT"}, {"Constr1/U", "0,300"},
                       {"Constr1/Urc", "0,250"}, {"Constr1/RequirementFulfilled", "NO"}, {"Constr2/ID", "SV2"},
                       {"Constr2/RequirementFulfilled", "YES"}, {"NumberOfConstructions", "2"}})
    EXPECT_EQ(At(doc, std::string("Constructions/") + c.path), c.text) << c.path;
}

// Devices are numbered by group and, among the heat sources, by zone, not in the order of the
// calls below. The 90.2 boiler is added before the heat pump but sits in zone 3, so it becomes
// Device4. The cooling source of zone 2 still precedes the unit of zone 1.
TEST(ModifiedElementsList, DevicesWithoutDuplicates) {
  Task t;
  // The blanks around the name must not count: it is written as Kotel.
  for (int zone : {1, 2, 3}) t.Heat(zone, " Kotel ", 0).Ucinnost = 90;  // one device in three zones
  t.Heat(3, "Kotel", 0).Ucinnost = 90.2f;                                // differs by 0.1 or more: a second device
  t.HotWater(1, "Kotel", 0).Ucinnost = 90;                               // the heating boiler again
  t.Heat(1, "tč vzduch", 1).COP = 3.4f;                                  // no nominal factor: warning
  // Heat and electric efficiency add up to 50 + 30 = 80, the value expected under Efficiency.
  auto& chp = t.Heat(2, "KGJ", 2);
  chp.Ucinnost = 50, chp.Ucinnost_EE = 30;
  t.Cold(1, "Split", 3, 2.8f);                                          // no nominal factor: warning
  t.Cold(2, "Split", 3, 2.0f);                                           // same name and ID: listed once
  t.Cold(2, "Free", 10, 0);
  t.Unit(1, 3, 70);
  t.Unit(2, 3, 70);                                                      // units are listed in every zone
  t.Unit(3, 1, 70);                                                      // not a supply-and-exhaust unit
  const Document doc = Written(t);
  struct Case { const char* path; const char* text; };
  for (const Case c : {Case{"Device1/Name", "Kotel"}, {"Device1/Type", "BOILER"}, {"Device1/Efficiency", "90.0"},
                       {"Device1/Efficiency_ref", "80.0"}, {"Device1/RequirementFulfilled", "YES"},
                       {"Device2/Type", "HEAT_PUMP"}, {"Device2/COP", "3.4"}, {"Device2/COP_ref", "3.0"},
                       {"Device3/Type", "COMB_HEAT_POWER"}, {"Device3/Efficiency", "80.0"},
                       {"Device4/Efficiency", "90.2"},
                       {"Device5/Type", "COMPRESSOR"}, {"Device5/EER", "2.8"}, {"Device5/EER_ref", "2.7"},
                       {"Device6/Type", "FREE_COOLING"}, {"Device6/EER", "-"}, {"Device6/EER_ref", "-"},
                       {"Device6/RequirementFulfilled", "YES"},
                       {"Device7/Type", "HEAT_RECOVERY"}, {"Device7/HeatRecovery", "70.0"},
                       {"Device7/HeatRecovery_ref", "60.0"}, {"Device8/Type", "HEAT_RECOVERY"},
                       {"NumberOfDevices", "8"}})
    EXPECT_EQ(At(doc, std::string("HVAC/") + c.path), c.text) << c.path;
  // Look-ups by path would not notice a wrong order of elements, so the child names are collected
  // in document order and compared as a whole.
  std::vector<std::string> chp_children;
  for (const auto& n : doc.document_element().select_single_node("ModifiedElements/HVAC/Device3").children())
    chp_children.push_back(n.name());
  EXPECT_EQ(chp_children, (std::vector<std::string>{"Name", "ID", "Type", "Effic_Heat", "Effic_Elec", "Efficiency",
                                                    "Efficiency_ref", "RequirementFulfilled"}));
  // The second Split has no nominal factor either, but as a duplicate it is not listed and adds no
  // warning.
  EXPECT_EQ(t.warnings, (std::vector<std::string>{HeatPumpWithoutNominalFactorText("tč vzduch"),
                                                 CoolingWithoutNominalFactorText("Split")}))
      << "once per listed device, none for free cooling";
  // The accented letter stays small, as only ASCII letters are raised.
  EXPECT_NE(t.warnings[0].find(" Tč VZDUCH, které"), std::string::npos) << "ASCII letters in capitals";
}

// The missing factor warns and the known one does not, though both devices fail: 2.0 is below 2.7,
// and the nominal 0.45 replaces EER 0.8 and is below 0.5.
TEST(ModifiedElementsList, CoolingWithoutNominalFactorWarns) {
  Task t;
  t.Cold(1, "split", 3, 2.0f);
  t.Cold(1, "Abs", 9, 0.8f);
  t.cooling_factors["Abs"] = 0.45f;
  const Document doc = Written(t);
  EXPECT_EQ(At(doc, "HVAC/Device1/RequirementFulfilled"), "NO");
  // The printed 0.5 equals the limit, yet the element fails, so the decision must not be taken
  // from the rounded text.
  EXPECT_EQ(At(doc, "HVAC/Device2/EER"), "0.5") << "0.45 in one decimal";
  EXPECT_EQ(At(doc, "HVAC/Device2/RequirementFulfilled"), "NO") << "tested on the stored 0.45";
  EXPECT_EQ(t.warnings, (std::vector<std::string>{CoolingWithoutNominalFactorText("split")}));
}

}  // namespace
}  // namespace calc
