// The boundary-condition catalogue shipped in the program folder holds exactly the rows of its seed:
// the districts as exterior records by state, Praha with its monthly normals, and a few interior space
// types.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "platform/db/database.h"

namespace boundary {
namespace {

namespace db = platform::db;

std::vector<std::string> Rows(const std::filesystem::path& file, const std::string& sql) {
  std::vector<std::string> out;
  auto opened = db::Database::open(file, db::Access::ReadOnly);
  EXPECT_TRUE(opened.ok()) << file;
  if (!opened) return out;
  auto set = opened->open_recordset(sql);
  for (; set && !set->eof(); (void)set->move_next()) {
    std::string line;
    for (std::size_t i = 0; i < set->field_count(); ++i) line += db::to_text(set->field(set->field_name(i)).value()) + "|";
    out.push_back(line);
  }
  return out;
}

TEST(ShippedBoundaryCatalogue, MatchesItsSeed) {
  const std::filesystem::path shipped = common::program_folder() / "OPODM32.MDB";
  const std::filesystem::path seed = std::filesystem::path(KALORIN_SEED_CATALOGUES) / "OPODM32.MDB";
  EXPECT_EQ(Rows(shipped, "SELECT * FROM hodnoty"), Rows(seed, "SELECT * FROM hodnoty"));
  EXPECT_EQ(Rows(shipped, "SELECT Kategorie, COUNT(*), MIN(Exterier) FROM hodnoty GROUP BY Kategorie ORDER BY Kategorie COLLATE CS_CZ"),
            (std::vector<std::string>{"Česká republika|72|1|", "Občanské budovy|3|0|", "Obytné budovy|6|0|",
                                      "Slovenská republika|36|1|"}));
  EXPECT_EQ(Rows(shipped, "SELECT VypTe, More, Te06, T1, P12, Fi1 FROM hodnoty WHERE Lokalita = 'Praha'"),
            (std::vector<std::string>{"-12|181|-12|-0.7|565|89.5|"}));
  // The district towns' public values; where the sources disagree the preferred one (Přerov); what no
  // public source gives stays empty rather than 0.
  EXPECT_EQ(Rows(shipped, "SELECT Lokalita, VypTe, Te06, Vitr, TePrum, PocetDnu, Zacatek, More, VypFie, T1 FROM hodnoty "
                          "WHERE Lokalita IN ('Brno', 'Přerov', 'Horské oblasti ČR') ORDER BY Lokalita COLLATE CS_CZ"),
            (std::vector<std::string>{"Brno|-14|-12|1|4|232|13|227|||", "Horské oblasti ČR|-18||||||820|||",
                                      "Přerov|-14|-12|0|3.9|228|13|212|||"}));
  EXPECT_EQ(Rows(shipped, "SELECT COUNT(*) FROM hodnoty WHERE Kategorie = 'Česká republika' AND Te06 <> '' "
                          "AND Vitr <> '' AND TePrum <> '' AND PocetDnu <> '' AND Poznamka LIKE 'Zdroj:%'"),
            (std::vector<std::string>{"71|"}));
  EXPECT_EQ(Rows(shipped, "SELECT VypTap, VypTi, VypFii, VypPi, E1 FROM hodnoty WHERE Lokalita = 'Koupelna'"),
            (std::vector<std::string>{"25|24|50|1583|1|"}));
}

}  // namespace
}  // namespace boundary
