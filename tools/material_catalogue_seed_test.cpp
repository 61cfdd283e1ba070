// Tests of the material catalogue seed: the committed seed is what the tool writes from its sources,
// and earlier rows that repeat public ones are left out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/material_catalogue_seed.h"
#include "tools/text_io.h"

namespace {

// The tests hand source tables to MaterialCatalogueRows as text and look at which side of the
// returned variant comes back. One runs the committed sources and compares with the committed
// catalogue, one merges small tables written in the test, and one expects a SeedError for broken
// public tables. Read marks an unreadable file as a failure without stopping the test, which then
// goes on with empty text.
std::string Read(const std::string& path) {
  std::string text;
  EXPECT_TRUE(tools::ReadTextFile(path, text)) << path;
  return text;
}

constexpr std::string_view kPublicHeader = "group\tname_cs\tlambda\trho\tc\tmu_dry\tmu_wet\tsource\n";
// The two sources order their columns differently: here c stands before Ro, in the public table
// rho stands before c. A public "0.13, 650, 1700" therefore comes out as "0.13;1700;650".
constexpr std::string_view kEarlierHeader = "Kategorie;nazev;LambdaP;c;Ro;Mi;delta;LambdaK;Zw;Wmk;z2;Fu;Poznamka\n";

TEST(MaterialCatalogueSeed, CommittedSeedIsWhatTheToolWrites) {
  const std::string dir = MATERIAL_DATABASE_DIR;
  const auto rows = tools::MaterialCatalogueRows(Read(dir + "/seed/materials-public.tsv"),
                                                 Read(dir + "/seed/earlier_materials.csv"));
  // The message is evaluated only when the assertion fails, so std::get for the error never runs
  // on a variant that holds the rows.
  ASSERT_TRUE(std::holds_alternative<std::string>(rows)) << std::get<tools::SeedError>(rows).message;
  EXPECT_EQ(std::get<std::string>(rows), Read(dir + "/standard.csv"));
}

TEST(MaterialCatalogueSeed, MergesWithoutRepeatsInCzechOrder) {
  const std::string public_rows = std::string(kPublicHeader) +
                                  "Tepelné izolace\tXPS 30 kg/m³\t0.034\t30\t2060\t\t\tEN 12524\n"
                                  "Dřevo\tOSB deska 650 kg/m³\t0.13\t650\t1700\t50\t\tEN 12524; tab. 1\n"
                                  "Dřevo\tČedar 400 kg/m³\t0.11\t400\t\t\t\tASHRAE\n";
  const std::string earlier = std::string(kEarlierHeader) +
                              "Dřevo;Deska OSB;0.13;1700;650;50;0.003765;0;0;0;0;0;Dříve\n"  // repeats the public row
                              "Dřevo;Deska OSB;0.14;1700;650;50;0.003765;0;0;0;0;0;Jiná\n"   // other λ: kept
                              "Dřevo;Cihla;0.13;1700;650;50;0.003765;0;0;0;0;0;Jiná\n";      // no common word: kept
  const auto rows = tools::MaterialCatalogueRows(public_rows, earlier);
  ASSERT_TRUE(std::holds_alternative<std::string>(rows)) << std::get<tools::SeedError>(rows).message;
  // The public OSB row gets its delta as 0.18824 / 50 = 0.0037648, while earlier rows keep their
  // own 0.003765. Without mu both Mi and delta stay empty. A source text containing the separator
  // is quoted. Čedar sorts between Cihla and Deska; plain byte order would put it after OSB.
  EXPECT_EQ(std::get<std::string>(rows),
            "Kategorie;nazev;LambdaP;c;Ro;Mi;delta;LambdaK;Zw;Wmk;z2;Fu;Poznamka\r\n"
            "Dřevo;Cihla;0.13;1700;650;50;0.003765;0;0;0;0;0;Jiná\r\n"
            "Dřevo;Čedar 400 kg/m³;0.11;;400;;;0;0;0;0;0;Zdroj: ASHRAE. Startovní sada veřejně citovaných hodnot.\r\n"
            "Dřevo;Deska OSB;0.14;1700;650;50;0.003765;0;0;0;0;0;Jiná\r\n"
            "Dřevo;OSB deska 650 kg/m³;0.13;1700;650;50;0.0037648;0;0;0;0;0;"
            "\"Zdroj: EN 12524; tab. 1. Startovní sada veřejně citovaných hodnot.\"\r\n"
            "Tepelné izolace;XPS 30 kg/m³;0.034;2060;30;;;0;0;0;0;0;Zdroj: EN 12524. Startovní sada veřejně citovaných "
            "hodnot.\r\n");
}

TEST(MaterialCatalogueSeed, RefusesBrokenSources) {
  // In order: a wrong header, an empty lambda, a decimal comma, an empty source, a row cut short,
  // and one group and name given twice with different lambdas.
  for (const std::string& public_rows :
       {std::string("wrong header\n"), std::string(kPublicHeader) + "Dřevo\tOSB\t\t650\t1700\t50\t\tzdroj\n",
        std::string(kPublicHeader) + "Dřevo\tOSB\t0,13\t650\t1700\t50\t\tzdroj\n",
        std::string(kPublicHeader) + "Dřevo\tOSB\t0.13\t650\t1700\t50\t\t\n",
        std::string(kPublicHeader) + "Dřevo\tOSB\t0.13\t650\n",
        std::string(kPublicHeader) + "Dřevo\tOSB\t0.13\t650\t1700\t50\t\tA\nDřevo\tOSB\t0.2\t650\t1700\t50\t\tB\n"}) {
    EXPECT_TRUE(std::holds_alternative<tools::SeedError>(tools::MaterialCatalogueRows(public_rows, kEarlierHeader)))
        << public_rows;
  }
}

}  // namespace
