// Tests of the construction catalogue seed: the committed seed is what the tool writes from its list,
// the U-values follow the layers, and a list the tool cannot honour is refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/construction_catalogue_seed.h"
#include "tools/text_io.h"

namespace {

// Uses EXPECT because a fatal assertion can only stand in a function returning void; a failed read
// is reported and the test goes on.
std::string ReadFile(const std::string& path) {
  std::string text;
  EXPECT_TRUE(tools::ReadTextFile(path, text)) << path;
  return text;
}

// Both rows have the 13 cells the tool asks for. EPS leaves its μ empty, which one of the tests
// below relies on.
constexpr std::string_view kMaterials =
    "Kategorie;nazev;LambdaP;c;Ro;Mi;delta;LambdaK;Zw;Wmk;z2;Fu;Poznamka\n"
    "Zdivo;Cihla;0.8;900;1800;8.5;0.02;0;0;0;0;0;x\n"
    "Izolace;EPS;0.04;1270;15;;;0;0;0;0;0;x\n";

// Returns one cell by row, counted from 0 below the header, and column name. It splits at every
// semicolon without regard to quotes, so it suits rows whose fields hold none.
std::string Cell(const std::string& csv, int row, const std::string& column) {
  std::istringstream in(csv);
  std::string line, header;
  std::getline(in, header);
  for (int i = 0; i <= row; ++i) std::getline(in, line);
  auto cells = [](const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string cell; std::getline(s, cell, ';');) out.push_back(cell);
    return out;
  };
  // getline removes the LF but leaves the CR, which is cut off here; otherwise the last column's
  // name would never match.
  const auto names = cells(header.substr(0, header.size() - 1)), values = cells(line.substr(0, line.size() - 1));
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == column) return i < values.size() ? values[i] : "";
  return "<no column>";
}

// Compares whole files, so a change to the list, the materials or the calculation needs a newly
// written standard.csv along with it.
TEST(ConstructionCatalogueSeed, CommittedSeedIsWhatTheToolWrites) {
  const std::string dir = CONSTRUCTION_DATABASE_DIR;
  const auto rows = tools::ConstructionCatalogueRows(ReadFile(dir + "/seed/constructions.tsv"),
                                                     ReadFile(dir + "/../material_database/standard.csv"));
  // The message is evaluated only when the check fails, so std::get does not throw on success.
  ASSERT_TRUE(std::holds_alternative<std::string>(rows)) << std::get<tools::ConstructionSeedError>(rows).message;
  EXPECT_EQ(std::get<std::string>(rows), ReadFile(dir + "/standard.csv"));
}

TEST(ConstructionCatalogueSeed, LayersGiveTheUAndTheMaterialValues) {
  const std::string list =
      "kategorie\tStěny\n"
      "konstrukce\tStěna\ttěžká\tpodobně hmotné vrstvy v celé konstrukci\t0.13\t0.04\tPoznámka.\n"
      "vrstva\tCihla\t0.4\n"
      "vrstva\tEPS\t0.1\n";
  const auto rows = tools::ConstructionCatalogueRows(list, kMaterials);
  ASSERT_TRUE(std::holds_alternative<std::string>(rows)) << std::get<tools::ConstructionSeedError>(rows).message;
  const std::string& csv = std::get<std::string>(rows);
  // 1 / (0.13 + 0.4 / 0.8 + 0.1 / 0.04 + 0.04) = 1 / 3.17
  EXPECT_EQ(Cell(csv, 0, "U"), "0.315");
  // The layer columns count from 0, so the second vrstva line is found under 1, and slot 2 is the
  // first unused one.
  EXPECT_EQ(Cell(csv, 0, "Nazev1"), "EPS");
  EXPECT_EQ(Cell(csv, 0, "Lambda1"), "0.04");
  EXPECT_EQ(Cell(csv, 0, "Mi1"), "0");  // the material gives no μ: 0, as the editor stores an empty field
  EXPECT_EQ(Cell(csv, 0, "Chk1"), "1");
  EXPECT_EQ(Cell(csv, 0, "Chk2"), "0");
}

// Any error passes, whatever its message, so a new case should be wrong in one respect only, or it
// may be refused for another reason than the one meant.
TEST(ConstructionCatalogueSeed, RefusesWhatItCannotHonour) {
  // The two parts leave out just the name, which each case puts between them.
  const std::string head = "kategorie\tStěny\nkonstrukce\t";
  const std::string tail = "\ttěžká\tpodobně hmotné vrstvy v celé konstrukci\t0.13\t0.04\tx\n";
  for (const std::string& list : {head + "Stěna" + tail + "vrstva\tBeton\t0.2\n",     // no such material
                                  head + "Stěna, nová" + tail + "vrstva\tCihla\t0.2\n",  // a comma in the name
                                  head + "Stěna" + tail,                                // no layers
                                  head + "Stěna s ψ" + tail + "vrstva\tCihla\t0.2\n",   // outside the code page
                                  "kategorie\tStěny ψ\nkonstrukce\tStěna" + tail + "vrstva\tCihla\t0.2\n",
                                  head + "Stěna" + tail + "vrstva\tCihla\t0,2\n",       // a decimal comma
                                  std::string("konstrukce\tStěna") + tail,               // no category
                                  head + "Stěna" + tail + "vrstva\tCihla\t0.2\n" + "konstrukce\tStěna" + tail +
                                      "vrstva\tCihla\t0.3\n"}) {                          // a name twice
    EXPECT_TRUE(std::holds_alternative<tools::ConstructionSeedError>(tools::ConstructionCatalogueRows(list, kMaterials)))
        << list;
  }
}

}  // namespace
