// The note conventions, the computed conductivity and the shipped starter catalogues.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/program_folder.h"
#include "main/catalogues/materials/material_lambda.h"
#include "main/catalogues/materials/material_notes.h"
#include "platform/db/database.h"

namespace materials {
namespace {

// Each note in the table is read with "," as the user's separator, so "20.5" also shows that the
// other one is accepted.
TEST(MaterialNotes, ThicknessesAndSeasonalFactors) {
  struct Case {
    const char* note;
    std::vector<float> thicknesses;
  };
  const Case cases[] = {
      {"Desky d=50;100;150 mm", {0.05f, 0.1f, 0.15f}},
      {"d=80 mm", {0.08f}},
      {"d=12,5;20.5; mm", {0.0125f, 0.0205f, 0.0f}},  // either separator; a trailing ";" gives 0
      {"d=50;100", {}},
      {"D=50 MM", {}},
  };
  for (const Case& c : cases) {
    const std::vector<float> got = ThicknessesFromNote(c.note, ',');
    // This has to stop the test on a mismatch, because the loop below indexes both vectors up to
    // the size of one.
    ASSERT_EQ(got.size(), c.thicknesses.size()) << c.note;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.thicknesses[i]) << c.note;
  }
  const auto mu = SeasonalMuFromNote("mi=5,5/7.5 [-]", ',');
  ASSERT_TRUE(mu);
  EXPECT_FLOAT_EQ(mu->winter, 5.5f);
  EXPECT_FLOAT_EQ(mu->summer, 7.5f);
  // Each of the two rejected notes lacks one part: the first the slash, the second the closing "
  // [-]".
  EXPECT_FALSE(SeasonalMuFromNote("mi=5 [-]", ','));
  EXPECT_FALSE(SeasonalMuFromNote("mi=5/30", ','));
}

TEST(ComputedLambda, IsoAndCsnBranches) {
  using common::VapourPressureBand;
  ConditionsOfUse iso;
  iso.lambda_k = 0.04f;
  iso.fu = 0.5f;
  iso.u_char = 2;
  iso.u_exp = 4;
  // The exponent is (4 / 100 - 2 / 100) * 0.5 = 0.01.
  EXPECT_FLOAT_EQ(ComputedLambda(iso), 0.04f * std::exp(0.01f));
  iso.u_exp = 0;  // no measured moisture: ČSN even with fu
  iso.zu = 0.1f;
  iso.z2 = 0.2f;
  iso.band = VapourPressureBand::Medium;
  // An exterior wall without condensation has the addend 0.5, so the factor is 1 + 0.15 * 0.7 =
  // 1.105.
  EXPECT_FLOAT_EQ(ComputedLambda(iso), 0.04f * (1 + 0.1f * 1.5f * (0.5f + 0.2f)));
  iso.condensing = iso.weather_contact = true;
  // With condensation and weather contact the addend is 3.0 and the factor 1 + 0.15 * 3.2 = 1.48.
  EXPECT_FLOAT_EQ(ComputedLambda(iso), 0.04f * (1 + 0.1f * 1.5f * (3.0f + 0.2f)));
  ConditionsOfUse dry_interior = iso;
  dry_interior.construction = Construction::Interior;
  dry_interior.condensing = false;
  dry_interior.band = VapourPressureBand::Low;
  // The low band gives a dry interior the factor 0, which leaves the characteristic value
  // unchanged whatever zu and z2 are.
  EXPECT_FLOAT_EQ(ComputedLambda(dry_interior), 0.04f);
  ConditionsOfUse huge;
  huge.lambda_k = 1;
  huge.fu = 1;
  huge.u_exp = 5100;  // c just above 50
  EXPECT_FLOAT_EQ(ComputedLambda(huge), 5.2e21f);
  EXPECT_TRUE(std::isfinite(ComputedLambda(huge)));
  // Only lambda_k is set among the required values; the exponential formula does not need the
  // others, yet the data still count as incomplete.
  EXPECT_FALSE(ConditionDataComplete(huge));
}

// The catalogues shipped in resources/ hold exactly the rows of their readable seed.
TEST(ShippedCatalogues, MatchTheirSeed) {
  namespace db = platform::db;
  // Uses EXPECT and not ASSERT, as a fatal assertion needs a function returning void. A file that
  // fails to open is reported and read as no rows.
  auto rows = [](const std::filesystem::path& file) {
    auto opened = db::Database::open(file, db::Access::ReadOnly);
    EXPECT_TRUE(opened.ok()) << file;
    std::vector<std::string> out;
    if (!opened) return out;
    auto set = opened->open_recordset("SELECT * FROM katalog");
    for (; set && !set->eof(); (void)set->move_next()) {
      std::string line;
      for (std::size_t i = 0; i < set->field_count(); ++i)
        line += db::to_text(set->field(set->field_name(i)).value()) + "|";
      // Every field ends with "|", so a value that moves to another column changes the line.
      out.push_back(line);
    }
    return out;
  };
  const std::filesystem::path shipped = common::program_folder();
  const std::filesystem::path seed = KALORIN_SEED_CATALOGUES;
  // Whole vectors are compared, so the order of rows and columns counts too.
  EXPECT_EQ(rows(shipped / "vivur32bp.mdb"), rows(seed / "vivur32bp.mdb"));
  EXPECT_EQ(rows(shipped / "vivur32.mdb"), rows(seed / "vivur32.mdb"));
  // Two files without rows would also be equal, hence the fixed count.
  EXPECT_EQ(rows(shipped / "vivur32bp.mdb").size(), 242u);
  EXPECT_TRUE(rows(shipped / "vivur32.mdb").empty());
}

}  // namespace
}  // namespace materials
