// The catalogues the program ships: how many records each holds, no name twice in a group, every
// number finite and within physical bounds (or empty where no public source gives it), and a source
// in every record's note.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/climate_set_location.h"
#include "common/hourly_climate.h"
#include "common/program_folder.h"
#include "platform/db/database.h"

namespace {

namespace fs = std::filesystem;
namespace db = platform::db;

using Table = std::vector<std::vector<std::string>>;

// Returns every cell as text, in the order of the SELECT list, so the tests address columns by
// position and a changed query shifts their indices. A file that does not open fails the test
// here; a refused query only yields no rows, which the tests' count expectations then catch.
Table Rows(const fs::path& file, const std::string& sql) {
  Table out;
  auto opened = db::Database::open(file, db::Access::ReadOnly);
  EXPECT_TRUE(opened.ok()) << file;
  if (!opened) return out;
  auto set = opened->open_recordset(sql);
  for (; set && !set->eof(); (void)set->move_next()) {
    std::vector<std::string> row;
    for (std::size_t i = 0; i < set->field_count(); ++i) row.push_back(db::to_text(set->field(set->field_name(i)).value()));
    out.push_back(row);
  }
  return out;
}

// A number within [low, high]; with `empty_allowed` an empty cell (no public value) passes too.
::testing::AssertionResult Within(const std::string& text, double low, double high, bool empty_allowed = false) {
  // Emptiness is settled before parsing, since from_chars would report an empty text as an error.
  if (text.empty()) {
    return empty_allowed ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "empty";
  }
  double v = 0;
  // from_chars ignores the locale and stops at the first character that does not fit, so "0,04"
  // ends at the comma and fails the comparison with the text's end. It also accepts "inf" and
  // "nan", hence the isfinite test.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    return ::testing::AssertionFailure() << "\"" << text << "\" is not a finite number";
  if (v < low || v > high) return ::testing::AssertionFailure() << v << " outside " << low << " .. " << high;
  return ::testing::AssertionSuccess();
}

// Expects the group in r[0] and the name in r[1], so queries must select these two first. The same
// name in two different groups passes.
void ExpectUniqueNamesPerGroup(const Table& rows) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const auto& r : rows) EXPECT_TRUE(seen.insert({r[0], r[1]}).second) << r[0] << " / " << r[1] << " twice";
}

const fs::path kFolder = common::program_folder();

TEST(ShippedCatalogues, Materials) {
  const Table rows = Rows(kFolder / "vivur32bp.mdb", "SELECT Kategorie, nazev, LambdaP, Ro, c, Mi, delta, Poznamka FROM katalog");
  EXPECT_EQ(rows.size(), 242u);
  ExpectUniqueNamesPerGroup(rows);
  std::set<std::string> groups;
  for (const auto& r : rows) {
    SCOPED_TRACE(r[1]);
    groups.insert(r[0]);
    EXPECT_TRUE(Within(r[2], 0.01, 400));     // λ: from aerogel-class insulation to copper
    EXPECT_TRUE(Within(r[3], 10, 12000));     // ρ
    EXPECT_TRUE(Within(r[4], 100, 5000, true));  // c
    EXPECT_TRUE(Within(r[5], 1, 200000, true));  // μ
    EXPECT_TRUE(Within(r[6], 0, 0.2, true));     // δ
    EXPECT_NE(r[7].find("Startovní sada"), std::string::npos);
    // size() counts bytes, so accented letters weigh more than one.
    EXPECT_GT(r[7].size(), 40u);  // the source itself, not only the label
  }
  EXPECT_EQ(groups.size(), 16u);
}

// Checks each construction against the material catalogue too: a counted layer must name a
// material that exists there, so renaming a material can fail this test.
TEST(ShippedCatalogues, Constructions) {
  const Table materials = Rows(kFolder / "vivur32bp.mdb", "SELECT nazev FROM katalog");
  std::set<std::string> material_names;
  for (const auto& r : materials) material_names.insert(r[0]);
  std::string layers;
  // Four cells per layer follow the seven fixed columns: layer 0 takes r[7] to r[10], layer 14
  // takes r[63] to r[66], 67 cells in all.
  for (int i = 0; i < 15; ++i) layers += ", Chk" + std::to_string(i) + ", Nazev" + std::to_string(i) + ", D" + std::to_string(i) + ", Lambda" + std::to_string(i);
  const Table rows =
      Rows(kFolder / "KatKci32bp.mdb", "SELECT Kategorie, Nazev, TypKce, U, Uw, Ulop, Poznamka" + layers + " FROM katalog");
  ExpectUniqueNamesPerGroup(rows);
  std::array<int, 3> kinds{};
  for (const auto& r : rows) {
    SCOPED_TRACE(r[1]);
    EXPECT_NE(r[6].find("vypočteno"), std::string::npos);
    // The kind decides which of U, Uw and Ulop is checked; the other two are not looked at. A text
    // with neither prefix counts as the third kind.
    if (r[2].starts_with("neprůsvitná")) {
      ++kinds[0];
      EXPECT_TRUE(Within(r[3], 0.08, 4));
      int counted = 0;
      // k steps from one layer's Chk cell to the next. With 67 cells the last pass is k = 63 (66 <
      // 68); k = 67 ends the loop (70 < 68 is false).
      for (std::size_t k = 7; k + 3 < r.size() + 1; k += 4) {
        // A layer not marked "1" is skipped whatever its other cells hold.
        if (r[k] != "1") continue;
        ++counted;
        EXPECT_TRUE(material_names.contains(r[k + 1])) << r[k + 1];
        EXPECT_TRUE(Within(r[k + 2], 0.0001, 1));
        EXPECT_TRUE(Within(r[k + 3], 0.01, 400));
      }
      EXPECT_GE(counted, 2);
    } else if (r[2].starts_with("výplň")) {
      ++kinds[1];
      EXPECT_TRUE(Within(r[4], 0.5, 6));
    } else {
      ++kinds[2];
      EXPECT_TRUE(Within(r[5], 0.5, 6));
    }
  }
  // These are lower limits, so added constructions pass, unlike the exact count of materials.
  EXPECT_GE(kinds[0], 30);
  EXPECT_GE(kinds[1], 3);
  EXPECT_GE(kinds[2], 2);
}

TEST(ShippedCatalogues, Localities) {
  const Table rows = Rows(kFolder / "OPODM32.MDB",
                          "SELECT Kategorie, Lokalita, VypTe, Te06, Vitr, TePrum, PocetDnu, Zacatek, More, Poznamka "
                          "FROM hodnoty WHERE Exterier = 1");
  ExpectUniqueNamesPerGroup(rows);
  int districts = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r[1]);
    EXPECT_TRUE(r[9].starts_with("Zdroj:"));
    EXPECT_TRUE(Within(r[2], -25, 0));
    EXPECT_TRUE(Within(r[8], 50, 2000));
    // A filled Te06 marks a row with season data. It makes TePrum, PocetDnu and Zacatek compulsory
    // and Vitr a 0/1 flag; without it those three may be empty, but a value present must still lie
    // within its range.
    const bool season = !r[3].empty();
    districts += season;
    EXPECT_TRUE(Within(r[3], -25, 0, true));
    EXPECT_TRUE(Within(r[5], -5, 10, !season));
    EXPECT_TRUE(Within(r[6], 150, 365, !season));
    EXPECT_TRUE(Within(r[7], 10, 16, !season));
    if (season) EXPECT_TRUE(r[4] == "0" || r[4] == "1");
  }
  EXPECT_EQ(districts, 71);
}

TEST(ShippedCatalogues, HourlyClimateSets) {
  const fs::path folder = kFolder / "RKR";
  // If the notes cannot be read the text stays empty, and every set then fails with "no source
  // note".
  std::ifstream readme(folder / "README.md");
  std::stringstream notes;
  notes << readme.rdbuf();
  int sets = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".csv") continue;
    ++sets;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    EXPECT_NE(notes.str().find(name), std::string::npos) << "no source note";
    EXPECT_TRUE(common::FindClimateSetLocation(folder, name).has_value()) << "no location";
    // 8760 is 365 days of 24 hours. The array is reused, each column overwriting the one before.
    std::array<float, 8760> values{};
    struct Column {
      int column;
      float low, high;
    };
    for (const Column c : {Column{common::kClimateTemperature, -45, 45}, Column{common::kClimateRelativeHumidity, 0, 100},
                           Column{common::kClimateGlobal, 0, 1400}}) {
      // ASSERT leaves the whole test at once, so a short read never has values left from the
      // previous column checked, and a bad column reports one value instead of thousands.
      ASSERT_EQ(common::ReadHourlyClimateColumn(entry.path(), c.column, values), 8760);
      for (const float v : values) ASSERT_TRUE(std::isfinite(v) && v >= c.low && v <= c.high) << c.column << ": " << v;
    }
  }
  EXPECT_EQ(sets, 3);
  EXPECT_TRUE(fs::exists(folder / (std::string(common::kOfferedClimateSetName) + ".csv")));
}

}  // namespace
