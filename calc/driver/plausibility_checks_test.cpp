/*
 * Drives the geometric rule through OpeningsByHost directly and the remaining rules through
 * complete little tasks written to disk. Wall and Opening build single records for both routes.
 * CheckedTask writes them as zone files under a temporary prefix, starts the calculation module on
 * that prefix and calls CheckRecordPlausibility inside the run's callback. Its constructor does
 * all of this, so a finished object already holds the outcome: the warnings gathered, and the stop
 * message if there was one. The expected Czech sentences are mostly compared whole, so a change of
 * wording, rounding or file naming in the checks shows up here.
 */
#include "calc/driver/plausibility_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "calc/driver/calculation_module.h"
#include "calc/run/fatal_error.h"
#include "calc/run/recording_progress_view.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::OpaqueRecord;
using common::records::SurfaceInputMethod;
using common::records::TransparentRecord;

// A construction by its net area (gross = 0) or by its gross area, with the openings of its window list.
OpaqueRecord Wall(float net, float gross, std::initializer_list<float> placed, bool included = true) {
  // The gross figure also selects the input method: above 0 the record counts as entered by gross
  // area, otherwise by net area. The helper therefore cannot make a gross-entered wall of 0 m².
  // The U of 0.2 keeps the wall clear of the warning about a zero U, which tests needing that
  // warning set afterwards.
  OpaqueRecord wall = common::records::new_opaque_record(false);
  wall.set_f32("NetSurface", net);
  wall.set_f32("UValue", 0.2f);
  wall.set_i16("IncludeInCalculation", included ? 1 : 0);
  wall.set_i16("SurfaceInputMethod",
                static_cast<int16_t>(gross > 0.0f ? SurfaceInputMethod::GrossLessOpenings : SurfaceInputMethod::Net));
  wall.set_f32("GrossSurface", gross);
  const std::vector<float> ids(placed);
  common::records::set_opening_numbers(wall, ids);
  return wall;
}

// The area judged is width × height × count, so Opening(1, 1.5f, 2.0f, 2) stands for 6 m². A width
// and height of 0 give what the check takes for an empty record. The id is what a wall's list
// refers to, not the opening's position in the file.
TransparentRecord Opening(float id, float width, float height, int16_t count = 1, bool included = true) {
  TransparentRecord opening = common::records::new_transparent_record(id, false);
  opening.set_f32("Width", width);
  opening.set_f32("Height", height);
  opening.set_f32("UValue", 1.0f);
  opening.set_i16("WindowCount", count);
  opening.set_i16("IncludeInCalculation", included ? 1 : 0);
  return opening;
}

// The openings a construction's window list names are judged against that construction; the rest
// against the zone's walls and roofs in the calculation.
TEST(OpeningsByHost, JudgesPlacedOpeningsAgainstTheirConstructionAndTheRestAgainstTheZone) {
  // The fourth case shows the zone's sum: 30 m² gross, plus 40 m² net with its own 1 m² opening,
  // plus the 6 m² of unplaced openings gives 77. The unplaced area is added because a net-entered
  // wall is among the hosts; in the case where both walls are gross-entered the host stays 30 + 5
  // = 35 although 40 m² of openings are set against it. The excluded wall of 500 m² adds nothing.
  struct Case {
    const char* what;
    std::vector<OpaqueRecord> walls;
    std::vector<TransparentRecord> openings;
    // Compared by position: the constructions that hold openings come first and the zone's entry,
    // record 0, last. A wall whose list leads to no counted opening gets no entry, as in the fifth
    // case, where id 5 is unknown and opening 1 is left out.
    std::vector<OpeningsInHost> expected;
  } cases[] = {
      {"placed in a wall of gross area: the wall holds them",
       {Wall(20.0f, 26.0f, {1}), Wall(50.0f, 0.0f, {})},
       {Opening(1, 1.5f, 2.0f, 2)},
       {{1, 6.0, 26.0}}},
      {"placed in a wall of net area: it holds them beside its net area",
       {Wall(10.0f, 0.0f, {}), Wall(4.0f, 0.0f, {7})},
       {Opening(7, 2.0f, 2.0f)},
       {{2, 4.0, 8.0}}},
      {"more openings than the wall's gross area, the other walls large: the wall is named",
       {Wall(0.0f, 3.0f, {1, 2}), Wall(300.0f, 0.0f, {})},
       {Opening(1, 2.0f, 1.0f), Opening(2, 2.0f, 1.0f)},
       {{1, 4.0, 3.0}}},
      {"unplaced: against the included walls and roofs by their gross, and beside those of net area",
       {Wall(20.0f, 30.0f, {}), Wall(40.0f, 0.0f, {1}), Wall(500.0f, 0.0f, {}, false)},
       {Opening(1, 1.0f, 1.0f), Opening(2, 1.0f, 2.0f, 3)},
       {{2, 1.0, 41.0}, {0, 6.0, 77.0}}},
      {"a listed id with no opening, an opening left out of the calculation, an empty record",
       {Wall(20.0f, 0.0f, {5, 1})},
       {Opening(1, 1.0f, 1.0f, 1, false), Opening(2, 0.0f, 0.0f), Opening(3, 2.0f, 1.0f)},
       {{0, 2.0, 22.0}}},
      {"an opening listed twice counts in the first construction",
       {Wall(10.0f, 0.0f, {1}), Wall(10.0f, 0.0f, {1})},
       {Opening(1, 2.0f, 1.0f)},
       {{1, 2.0, 12.0}}},
      {"unplaced beside walls all of gross area: within them",
       {Wall(20.0f, 30.0f, {}), Wall(0.0f, 5.0f, {})},
       {Opening(1, 10.0f, 4.0f)},
       {{0, 40.0, 35.0}}},
      {"no openings", {Wall(10.0f, 0.0f, {})}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hosts = OpeningsByHost(c.walls, c.openings);
    // Must be an ASSERT: with differing sizes the loop below would index past the end of the
    // shorter vector. It also ends the whole test, so the cases after a failing one are not tried.
    ASSERT_EQ(hosts.size(), c.expected.size());
    for (std::size_t n = 0; n < hosts.size(); ++n) {
      EXPECT_EQ(hosts[n].wall_record, c.expected[n].wall_record);
      EXPECT_NEAR(hosts[n].openings_area, c.expected[n].openings_area, 1e-9);
      EXPECT_NEAR(hosts[n].host_area, c.expected[n].host_area, 1e-9);
    }
  }
}

// A task of `zones` included zones with one wall each; `with_openings` / `with_ground` zones have an
// opening in that wall and a floor on the ground. What CheckRecordPlausibility reports, through the
// module as a run calls it: its warnings, or the message it stops with.
struct CheckedTask {
  // Declared before prefix, whose initializer calls dir.path(); members are initialized in
  // declaration order, so swapping the two would use a directory not yet constructed.
  testsupport::TempDir dir;
  // The trailing dot belongs to the prefix: file names such as Ukol.P01 in the expected messages
  // are this prefix plus a letter and the zone's two-digit number.
  std::string prefix = (dir.path() / "Ukol.").string();
  std::vector<std::string> warnings;
  // Stays empty when the check runs through without a FatalError, which is how tests tell a
  // completed check from a stopped one.
  std::string stop;

  // Zone numbers in the lists are 1-based. The three ground lists give three different floor
  // files: one real floor, one zeroed record, or a file of 0 bytes; a zone in none of them has no
  // floor file at all, which the check treats differently from the last two.
  CheckedTask(int zones, std::vector<int> with_openings, std::vector<int> with_ground, float opening_area = 2.0f,
              std::vector<int> with_emptied_ground = {}, std::vector<int> with_zero_byte_ground = {},
              const std::function<void(const std::string& prefix)>& more_files = {}) {
    // One default record copied for each zone. The 100 and 300 set below give a ratio of 3,
    // ordinary enough that tests expecting no warnings get none.
    std::vector<common::records::ZoneRecord> records(static_cast<std::size_t>(zones), common::records::new_zone_record());
    for (auto& zone : records) {
      zone.set_u8("Zahrnout", 1);
      zone.set_f32("EnVztPlocha", 100.0f);
      zone.set_f32("V", 300.0f);
    }
    EXPECT_TRUE(common::records::write_records(common::records::task_file_path(prefix, "DT2"),
                                               std::span<const common::records::ZoneRecord>(records)));
    for (int zone = 1; zone <= zones; ++zone) {
      const bool opening = std::find(with_openings.begin(), with_openings.end(), zone) != with_openings.end();
      // A braced list cannot be an operand of the conditional operator, so both branches spell out
      // the type. The wall is entered by its gross 20 m², which makes the share of openings simply
      // opening_area / 20: the default 2 m² is 10 %.
      OpaqueRecord wall[] = {Wall(0.0f, 20.0f, opening ? std::initializer_list<float>{1} : std::initializer_list<float>{})};
      // Being flat, the roof counts in the horizontal projection that the ground warning compares
      // with the floors: nine zones give 9 × 20 = 180 m².
      wall[0].set_f32("Slope", 0.0f);  // a flat roof of 20 m²
      EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'S', zone), std::span<const OpaqueRecord>(wall)));
      if (opening) {
        // With a height of 1 the width is the area, so opening_area goes in unchanged.
        const TransparentRecord openings[] = {Opening(1, opening_area, 1.0f)};
        EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'O', zone), std::span<const TransparentRecord>(openings)));
      }
      if (std::find(with_ground.begin(), with_ground.end(), zone) != with_ground.end()) {
        auto floor = common::records::new_floor_record(4.0f);
        floor.set_i16("Included", 1);
        // Chosen against the roofs: a single floor of 80 m² is less than half of nine roofs (90
        // m²) but more than half of two or three (20 or 30 m²), so only the nine-zone task looks
        // short of floors.
        floor.set_f32("FloorArea", 80.0f);
        const common::records::FloorRecord floors[] = {floor};
        EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'P', zone), std::span<const common::records::FloorRecord>(floors)));
      }
      // The temporary stream creates the file and closes it at the end of the statement, leaving
      // it with no content.
      if (std::find(with_zero_byte_ground.begin(), with_zero_byte_ground.end(), zone) != with_zero_byte_ground.end())
        std::ofstream(common::records::zone_file_path(prefix, 'P', zone), std::ios::binary);
      if (std::find(with_emptied_ground.begin(), with_emptied_ground.end(), zone) != with_emptied_ground.end()) {
        const common::records::FloorRecord floors[] = {common::records::FloorRecord{}};  // a zeroed file
        EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'P', zone), std::span<const common::records::FloorRecord>(floors)));
      }
    }
    // Runs after the standard files are written and before the module starts, so a callback may
    // add a file or replace one of those above by writing to the same path.
    if (more_files) more_files(prefix);
    CommandLine line;
    line.TaskPrefix = prefix;
    line.ZoneCount = zones;
    RecordingProgressView view;
    CalculationModule module(line, view);
    (void)module.Run([&](RunContext& context) {
      // Caught inside the callback so that the message is kept and the warnings gathered before
      // the stop are still copied below.
      try {
        CheckRecordPlausibility(context);
      } catch (const FatalError& error) {
        stop = error.what();
      }
      // Copied out here because the context is reached only through the callback's parameter.
      warnings = context.inputWarnings;
    });
  }
};

// Every zone without openings is named, one line per kind. A zone without a floor file is named only
// when no zone has a construction on the ground (upper storeys have none); an emptied floor file always.
TEST(CheckRecordPlausibility, NamesTheZonesWithoutOpeningsOrGroundInOneLinePerKind) {
  using ::testing::ElementsAre;
  EXPECT_THAT(CheckedTask(1, {1}, {1}).warnings, ElementsAre());
  // Zone 2 has no floor file but goes unnamed: zone 1 has a floor, and its 80 m² is well over half
  // of the 40 m² of roofs.
  EXPECT_THAT(CheckedTask(2, {1, 2}, {1}).warnings, ElementsAre());
  EXPECT_THAT(CheckedTask(1, {1}, {}).warnings,
              ElementsAre("Zóna č. 1: zóna nemá žádnou konstrukci na terénu (soubor „Ukol.P01“)."));
  // Zones 2 and 3 both lack a floor, yet only zone 3 is named, because its file exists and is
  // empty.
  EXPECT_THAT(CheckedTask(3, {1, 2, 3}, {1}, 2.0f, {3}).warnings,
              ElementsAre("Zóna č. 3: zóna nemá žádnou konstrukci na terénu (soubor „Ukol.P03“)."));
  EXPECT_THAT(CheckedTask(4, {1, 3}, {1, 2, 3, 4}).warnings,
              ElementsAre("Zóny č. 2 a 4: zóny nemají žádné výplně otvorů (soubory „Ukol.O02“, „Ukol.O04“)."));
  // Consecutive zones are joined into a range, and with this many the file names are left out. The
  // emptied file of zone 4 joins the same line rather than getting its own.
  EXPECT_THAT(CheckedTask(9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 2.0f, {4}).warnings,
              ElementsAre("Zóny č. 1–9: zóny nemají žádnou konstrukci na terénu."));
  // A 0-byte floor file is no missing one.
  EXPECT_THAT(CheckedTask(2, {1, 2}, {1}, 2.0f, {}, {2}).warnings,
              ElementsAre("Zóna č. 2: zóna nemá žádnou konstrukci na terénu (soubor „Ukol.P02“)."));
  // Nine zones under 180 m² of flat constructions, 80 m² of them on the ground: a floor went missing.
  EXPECT_THAT(CheckedTask(9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1}).warnings,
              ElementsAre("Zóny č. 2–9: zóny nemají žádnou konstrukci na terénu. Konstrukce na terénu ostatních zón "
                          "(80 m²) nedosahují ani poloviny vodorovného průmětu střech (180 m²)."));
  // Five zones still have their files listed, and pairs of neighbours such as 4, 5 or 8, 9 are
  // written out instead of as a range.
  EXPECT_THAT(CheckedTask(9, {1, 3, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9}).warnings,
              ElementsAre("Zóny č. 2, 4, 5, 8 a 9: zóny nemají žádné výplně otvorů (soubory „Ukol.O02“, „Ukol.O04“, "
                          "„Ukol.O05“, „Ukol.O08“, „Ukol.O09“)."));
}

// Openings larger than the wall whose window list names them stop the run, naming that wall.
TEST(CheckRecordPlausibility, StopsOnOpeningsLargerThanTheirWall) {
  // An opening of 25 m² in a wall of 20 m² gross is a ratio of 1.25, above the limit of 1, so the
  // run stops. The 19 m² further down give 0.95: possible, but over the usual 90 %, hence only a
  // warning.
  const CheckedTask task(1, {1}, {1}, 25.0f);
  EXPECT_THAT(task.stop, ::testing::StartsWith("Soubor vstupních dat „Ukol.S01“, záznam č. 1, položka OpeningNumbers: "
                                               "plocha výplní otvorů vložených do konstrukce vůči její hrubé ploše (25"));
  EXPECT_THAT(task.stop, ::testing::HasSubstr("nejvýše hrubá plocha konstrukce"));
  EXPECT_THAT(CheckedTask(1, {1}, {1}, 19.0f).warnings,
              ::testing::ElementsAre(::testing::HasSubstr("neobvyklou hodnotu 0,95 (nejvýše 90 % hrubé plochy konstrukce)")));
}

// A curtain wall whose glazing lets the sun in but whose glazing correction factor is 0 gains nothing
// through it: the wall is named, the factor left as it is.
TEST(CheckRecordPlausibility, NamesACurtainWallWhoseGlazingGainsNoSun) {
  // Each of the four unnamed rows differs from the first in a single value, so each one shows that
  // its condition alone is enough to silence the warning.
  struct Case {
    const char* what;
    float factor, g, transparent_area;
    bool included;
    bool named;
  } cases[] = {
      {"factor 0 under a glazing of g 0,5", 0.0f, 0.5f, 10.0f, true, true},
      {"factor 0,9", 0.9f, 0.5f, 10.0f, true, false},
      {"no transparent part", 0.0f, 0.5f, 0.0f, true, false},
      {"a glazing of g 0", 0.0f, 0.0f, 10.0f, true, false},
      {"left out of the calculation", 0.0f, 0.5f, 10.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Capturing the case by reference is fine, as the callback is called within the constructor
    // and c outlives it.
    const CheckedTask task(1, {1}, {1}, 2.0f, {}, {}, [&c](const std::string& prefix) {
      auto wall = common::records::new_curtain_wall_record(false);
      wall.set_text("TypeName", "Fasáda FS-50");
      wall.set_i16("Included", c.included ? 1 : 0);
      // The total of 14.5 m² is 4.5 m² opaque plus the 10 m² transparent of most rows; the row
      // without a transparent part keeps the same total.
      wall.set_f32("SectionU", 0.8f), wall.set_f32("TotalArea", 14.5f), wall.set_f32("TotalOpaqueArea", 4.5f);
      wall.set_f32("TotalTransparentArea", c.transparent_area);
      wall.set_f32("GlazingG", c.g), wall.set_f32("GlazingCorrectionFactor", c.factor);
      const common::records::CurtainWallRecord walls[] = {wall};
      EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'C', 1),
                                                 std::span<const common::records::CurtainWallRecord>(walls)));
    });
    // Checked first, since a stop would cut the warnings short and an empty list would then prove
    // nothing.
    EXPECT_EQ(task.stop, "");
    if (c.named)
      EXPECT_THAT(task.warnings,
                  ::testing::ElementsAre("Soubor vstupních dat „Ukol.C01“, záznam č. 1, položka GlazingCorrectionFactor: "
                                         "lehký obvodový plášť „Fasáda FS-50“ zóny č. 1 má průsvitnou část 10 m² s "
                                         "nulovým korekčním činitelem zasklení, jeho průsvitnou částí proto do výpočtu "
                                         "nevstupují žádné solární zisky. Zkontrolujte prosím typ LOP."));
    else
      EXPECT_THAT(task.warnings, ::testing::ElementsAre());
  }
}


// An included construction with an area but a U of 0 loses no heat and, when changed, cannot be tested
// against the requirement of changed elements: it is named, the changed one with what it misses.
TEST(CheckRecordPlausibility, NamesAnIncludedConstructionWithoutU) {
  using common::records::ChangeCategory;
  // The added clause about not being assessed appears for the changed categories (Changed on the
  // wall, ChangedWithSubsidy on the opening), while the unchanged opening and the wall new with
  // subsidy get the shorter sentence.
  struct Case {
    const char* what;
    char file;
    float u;
    ChangeCategory change;
    bool included;
    std::string warning;  // empty: none
  } cases[] = {
      {"a changed opening of U 0", 'O', 0.0f, ChangeCategory::ChangedWithSubsidy, true,
       "Soubor vstupních dat „Ukol.O01“, záznam č. 1, položka UValue: výplň otvoru „Výloha“ zóny č. 1 má při ploše "
       "2 m² nulový součinitel prostupu tepla U, prostupem tepla se proto ve výpočtu neuplatní a jako měněná "
       "konstrukce nebude posouzena. Zkontrolujte prosím zadání U."},
      {"an unchanged opening of U 0", 'O', 0.0f, ChangeCategory::Unchanged, true,
       "Soubor vstupních dat „Ukol.O01“, záznam č. 1, položka UValue: výplň otvoru „Výloha“ zóny č. 1 má při ploše "
       "2 m² nulový součinitel prostupu tepla U, prostupem tepla se proto ve výpočtu neuplatní. Zkontrolujte "
       "prosím zadání U."},
      {"an opening of U 0 left out", 'O', 0.0f, ChangeCategory::Changed, false, ""},
      {"an opening with its U", 'O', 1.2f, ChangeCategory::Changed, true, ""},
      {"a changed wall of U 0", 'S', 0.0f, ChangeCategory::Changed, true,
       "Soubor vstupních dat „Ukol.S01“, záznam č. 1, položka UValue: neprůsvitná konstrukce „Stěna“ zóny č. 1 má "
       "při ploše 15 m² nulový součinitel prostupu tepla U, prostupem tepla se proto ve výpočtu neuplatní a jako "
       "měněná konstrukce nebude posouzena. Zkontrolujte prosím zadání U."},
      {"a wall new with subsidy, of U 0", 'S', 0.0f, ChangeCategory::NewWithSubsidy, true,
       "Soubor vstupních dat „Ukol.S01“, záznam č. 1, položka UValue: neprůsvitná konstrukce „Stěna“ zóny č. 1 má "
       "při ploše 15 m² nulový součinitel prostupu tepla U, prostupem tepla se proto ve výpočtu neuplatní. "
       "Zkontrolujte prosím zadání U."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckedTask task(1, {1}, {1}, 2.0f, {}, {}, [&c](const std::string& prefix) {
      if (c.file == 'O') {
        // Keeps id 1, so the roof's list from the standard files still refers to it, and 2 × 1
        // gives the 2 m² of the message. In the row that leaves the opening out, no warning is
        // expected either, so an opening file whose only record is excluded does not make the zone
        // count as one without openings.
        TransparentRecord opening = Opening(1, 2.0f, 1.0f, 1, c.included);
        opening.set_text("WindowTypeName", "Výloha");
        opening.set_f32("UValue", c.u);
        // Openings hold the category under ChangeKind, walls under ChangeCategory below; the
        // values come from the same enumeration.
        opening.set_i16("ChangeKind", static_cast<int16_t>(c.change));
        const TransparentRecord openings[] = {opening};
        EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'O', 1),
                                                   std::span<const TransparentRecord>(openings)));
      } else {
        // Entered by net area, so the 15 m² of the message is the net figure, without the 2 m²
        // opening that the standard files place in this wall.
        OpaqueRecord wall = Wall(15.0f, 0.0f, {1}, c.included);
        wall.set_text("TypeName", "Stěna");
        wall.set_f32("UValue", c.u);
        wall.set_i16("ChangeCategory", static_cast<int16_t>(c.change));
        const OpaqueRecord walls[] = {wall};
        EXPECT_TRUE(common::records::write_records(common::records::zone_file_path(prefix, 'S', 1),
                                                   std::span<const OpaqueRecord>(walls)));
      }
    });
    EXPECT_EQ(task.stop, "");
    // Matching the whole list also shows that the replaced record causes no second warning beside
    // the expected one.
    if (c.warning.empty())
      EXPECT_THAT(task.warnings, ::testing::ElementsAre());
    else
      EXPECT_THAT(task.warnings, ::testing::ElementsAre(c.warning));
  }
}

}  // namespace
}  // namespace calc
