// Section D: the worked example (two carriers, heating and lighting), a year without monthly values,
// eight carrier categories (the chart's remaining row) and a sum beyond the single range.
#include "main/certificate/section_d.h"

#include <gtest/gtest.h>

#include "main/certificate/section_test_support.h"

namespace certificate {
namespace {

// Writes numbered elements from the text values given, so Months("Qfuel_Month", {"40", "4"}) makes
// <Qfuel_Month1>40</Qfuel_Month1><Qfuel_Month2>4</Qfuel_Month2>. A list shorter than twelve leaves
// the later months without an element, and the tests below expect those months to be written as
// 0.00.
std::string Months(const std::string& element, const std::vector<std::string>& values) {
  std::string xml;
  for (std::size_t m = 0; m < values.size(); ++m) {
    // The vector counts from 0 and the elements from 1, as ReadMonths asks for them.
    const std::string tag = element + std::to_string(m + 1);
    xml += "<" + tag + ">" + values[m] + "</" + tag + ">";
  }
  return xml;
}

// The three series belong together: gas adds up to 14 and electricity to 3 over the year, the
// annual values in Building, and kTotal is their sum month by month (January 3 + 0.25 = 3.25). All
// values are multiples of a quarter, exact in a float, so rounding to hundredths moves nothing
// here. Changing one series means changing the others and the annual values too.
const std::vector<std::string> kGas = {"3", "2.5", "2", "1", "0.5", "0", "0", "0", "0.5", "1", "1.5", "2"};
const std::vector<std::string> kElectricity(12, "0.25");
const std::vector<std::string> kTotal = {"3.25", "2.75", "2.25", "1.25", "0.75", "0.25",
                                         "0.25", "0.25", "0.75", "1.25", "1.75", "2.25"};

// Gas serves heating alone and electricity lighting alone, so the carrier balance and the purpose
// balance show the same two series. Just the monthly totals vary with the argument; the annual
// values stay at 17, 14 and 3, which leaves 17 - 14 - 3 = 0 for the other use.
std::string Building(const std::vector<std::string>& totals) {
  return "<evlBuilding><EnergyUse><Qfuel_Total><Qfuel_Annual>17</Qfuel_Annual>" + Months("Qfuel_Month", totals) +
         "</Qfuel_Total><Heating_Total><QfuelH_Annual>14</QfuelH_Annual>" + Months("QfuelH_Month", kGas) +
         "</Heating_Total><Lighting_Total><QfuelL_Annual>3</QfuelL_Annual>" + Months("QfuelL_Month", kElectricity) +
         "</Lighting_Total></EnergyUse><EnergyCarriers><TotNumber>2</TotNumber>"
         "<EnergyCarrier1><Name>zemní plyn</Name><EnergyUse><Qfuel_Total>14</Qfuel_Total></EnergyUse>"
         "<MonthlyEnergyUse>" + Months("Month", kGas) + "</MonthlyEnergyUse></EnergyCarrier1>"
         "<EnergyCarrier2><Name>elektřina ze sítě</Name><EnergyUse><Qfuel_Total>3</Qfuel_Total></EnergyUse>"
         "<MonthlyEnergyUse>" + Months("Month", kElectricity) + "</MonthlyEnergyUse></EnergyCarrier2>"
         "</EnergyCarriers></evlBuilding>";
}

TEST_F(SectionTest, SectionDWritesTheWorkedExample) {
  const std::string total = "Celkem|3.25|2.75|2.25|1.25|0.75|0.25|0.25|0.25|0.75|1.25|1.75|2.25";
  const std::string gas = "3.00|2.50|2.00|1.00|0.50|0.00|0.00|0.00|0.50|1.00|1.50|2.00";
  const std::string electricity = "0.25|0.25|0.25|0.25|0.25|0.25|0.25|0.25|0.25|0.25|0.25|0.25";
  // The peak month is January with 3.25, so a step is 3.25 / 5 = 0.65 and the sixth mark is the
  // peak itself.
  const std::string scale = "Dodaná energie v MWh|0.00|0.65|1.30|1.95|2.60|3.25";
  const std::string months = "Leden|Únor|Březen|Duben|Květen|Červen|Červenec|Srpen|Září|Říjen|Listopad|Prosinec";
  // Stands for a purpose without a positive year. The purpose balance keeps such a row, while the
  // purpose chart leaves it out.
  const std::string dashes = "-|-|-|-|-|-|-|-|-|-|-|-";
  const std::vector<std::string> expected = {
      "$$D_RocniPrubehDodaneEnergie_0_Nadpis",
      "$$D_RocniPrubehDodaneEnergie_1a_BilanceDleEnergonositelu",
      total,
      "Zemní plyn|" + gas,
      "Elektřina|" + electricity,
      "$$D_RocniPrubehDodaneEnergie_1b_RocniPrubehDleEnergonositelu",
      scale,
      months,
      "Zemní plyn|#DB3435|" + gas,
      "Elektřina|#6A6A6C|" + electricity,
      "$$D_RocniPrubehDodaneEnergie_2a_BilanceDleUceluSpotreby",
      total,
      "Vytápění|" + gas,
      "Chlazení|" + dashes,
      "Nucené větrání|" + dashes,
      "Úprava vlhkosti|" + dashes,
      "Příprava teplé vody|" + dashes,
      "Osvětlení|" + electricity,
      "Ostatní|" + dashes,
      "$$D_RocniPrubehDodaneEnergie_2b_RocniPrubehDleUceluSpotreby",
      scale,
      months,
      "Vytápění|#DB3435|" + gas,
      "Osvětlení|#6A6A6C|" + electricity,
  };
  // Comparing the whole output also checks the order of the blocks and that no further line is
  // written.
  EXPECT_EQ(Write(Building(kTotal), '.', WriteCertificateSectionD), expected);
}

// Zero totals give a peak and a step of 0, at which both charts return after the scale and the
// month names. The balances choose their rows by the annual values, which are still positive, so
// they keep them. The rows no longer make the total, so their months stay as they are.
TEST_F(SectionTest, SectionDWithoutMonthlyTotalsKeepsBalancesButDrawsNoChartRows) {
  const auto lines = Write(Building(std::vector<std::string>(12, "0")), ',', WriteCertificateSectionD);
  const std::string scale = "Dodaná energie v MWh|0,00|0,00|0,00|0,00|0,00|0,00";
  EXPECT_TRUE(lines[3].starts_with("Zemní plyn|"));
  EXPECT_EQ(lines[6], scale);
  // The next heading straight after the month names at index 7 shows that the carrier chart has no
  // rows.
  EXPECT_EQ(lines[8], "$$D_RocniPrubehDodaneEnergie_2a_BilanceDleUceluSpotreby");
  // Scale and month names as the last two lines show the same for the purpose chart.
  EXPECT_EQ(lines[lines.size() - 2], scale);
  EXPECT_TRUE(lines.back().starts_with("Leden|"));
}

// Carriers by name, each with its annual value and the months given (the others 0).
std::string Carriers(const std::vector<std::pair<std::string, std::vector<std::string>>>& carriers) {
  std::string xml = "<EnergyCarriers><TotNumber>" + std::to_string(carriers.size()) + "</TotNumber>";
  for (std::size_t i = 0; i < carriers.size(); ++i) {
    const std::string tag = "EnergyCarrier" + std::to_string(i + 1);
    // The first value is the annual one and the rest are months from January on, so each list
    // needs at least one value.
    const auto& [name, values] = carriers[i];
    xml += "<" + tag + "><Name>" + name + "</Name><EnergyUse><Qfuel_Total>" + values[0] +
           "</Qfuel_Total></EnergyUse><MonthlyEnergyUse>" +
           Months("Month", std::vector<std::string>(values.begin() + 1, values.end())) + "</MonthlyEnergyUse></" + tag +
           ">";
  }
  return xml + "</EnergyCarriers>";
}

// The building has monthly totals but no purposes and no annual total. The peak of 40 gives a step
// of 8, so the carrier chart is drawn.
std::string WithCarriers(const std::string& carriers) {
  return "<evlBuilding><EnergyUse><Qfuel_Total>" + Months("Qfuel_Month", {"40", "4"}) + "</Qfuel_Total></EnergyUse>" +
         carriers + "</evlBuilding>";
}

// Eight categories with a positive year: all in the balance, largest first (the lower category on a tie,
// both coals in one row); the chart shows six and the remaining two summed month by month. Waste heat
// with a negative year has no row and adds nothing to the remaining months.
TEST_F(SectionTest, SectionDChartsSixCategoriesAndTheRemainingOnes) {
  // The two coals make 4 + 3 = 7 and so come second, ahead of propan-butan with 6. The rows make
  // 36.50 in January against a total of 40, so RoundToTotal leaves the values alone.
  const std::string carriers = Carriers({{"zemní plyn", {"8", "8"}},
                                         {"černé uhlí", {"4", "4"}},
                                         {"propan butan/LPG", {"6", "6"}},
                                         {"topný olej", {"5", "5"}},
                                         {"elektřina ze sítě", {"5", "5"}},
                                         {"hnědé uhlí", {"3", "3"}},
                                         {"dřevěné peletky", {"3", "3"}},
                                         {"kusové dřevo a štěpka", {"2", "1.5", "0.5"}},
                                         {"odpadní teplo z technologie", {"-1", "0", "4"}},
                                         {"energie okolního prostředí", {"1", "1"}}});
  const auto lines = Write(WithCarriers(carriers), '.', WriteCertificateSectionD);
  // Builds an expected row from its head and first two months; the other ten are zero throughout
  // this test.
  const auto row = [](const std::string& head, const std::string& first, const std::string& second = "0.00") {
    return head + "|" + first + "|" + second + "|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00";
  };
  const std::vector<std::string> balance(lines.begin() + 3, lines.begin() + 11);
  EXPECT_EQ(balance, (std::vector<std::string>{row("Zemní plyn", "8.00"), row("Tuhá fosilní paliva", "7.00"),
                                               row("Propan-butan/LPG", "6.00"), row("Topný olej", "5.00"),
                                               row("Elektřina", "5.00"), row("Dřevěné peletky", "3.00"),
                                               row("Kusové dřevo, dřevní štěpka", "1.50", "0.50"),
                                               row("Energie okolního prostředí", "1.00")}));
  EXPECT_EQ(lines[11], "$$D_RocniPrubehDodaneEnergie_1b_RocniPrubehDleEnergonositelu");
  // The chart rows start after the heading, the scale and the month names. The remaining row is
  // wood and ambient energy: 1.5 + 1 = 2.50 in January and 0.50 in February. Were waste heat
  // counted, February would read 4.50.
  const std::vector<std::string> chart(lines.begin() + 14, lines.begin() + 21);
  EXPECT_EQ(chart, (std::vector<std::string>{row("Zemní plyn|#DB3435", "8.00"), row("Tuhá fosilní paliva|#373737", "7.00"),
                                             row("Propan-butan/LPG|#F69431", "6.00"), row("Topný olej|#844858", "5.00"),
                                             row("Elektřina|#6A6A6C", "5.00"), row("Dřevěné peletky|#62B777", "3.00"),
                                             row("Zbylé energonositele|#808080", "2.50", "0.50")}));
  // The heading at this index shows that the chart ends after seven rows.
  EXPECT_EQ(lines[21], "$$D_RocniPrubehDodaneEnergie_2a_BilanceDleUceluSpotreby");
}

// The building's other use is its total less the six purposes: a month where the purposes exceed the
// total shows 0.00, and a year within 0.0001 of the purposes has no other use at all.
TEST_F(SectionTest, SectionDWritesTheRemainderAsOtherUse) {
  const auto building = [](const std::string& heating) {
    return "<evlBuilding><EnergyUse><Qfuel_Total><Qfuel_Annual>10</Qfuel_Annual>" + Months("Qfuel_Month", {"2", "1"}) +
           "</Qfuel_Total><Heating_Total><QfuelH_Annual>" + heating + "</QfuelH_Annual>" +
           Months("QfuelH_Month", {"3", "0.5"}) + "</Heating_Total></EnergyUse></evlBuilding>";
  };
  // The months are the same in all three cases; the annual heating alone decides whether the other
  // use has a row. With 7 of 10 it is 3 and is shown: January 2 - 3 is cut to 0.00 and February is
  // 1 - 0.5 = 0.50. With 9.99995 the difference of about 0.00005 counts as 0, and with 11 it is
  // negative, so both give dashes and no chart row.
  const std::string heat = "3.00|0.50|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00";
  const std::string heating = "Vytápění|#DB3435|" + heat;
  const std::string other = "0.00|0.50|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00";
  struct Case {
    std::string heating;
    std::string balance_row;
    std::vector<std::string> chart_rows;
  };
  for (const Case& c : {Case{"7", "Ostatní|" + other, {heating, "Ostatní|#5B9BD5|" + other}},
                        Case{"9.99995", "Ostatní|-|-|-|-|-|-|-|-|-|-|-|-", {heating}},
                        Case{"11", "Ostatní|-|-|-|-|-|-|-|-|-|-|-|-", {heating}}}) {
    SCOPED_TRACE(c.heating);
    const auto lines = Write(building(c.heating), '.', WriteCertificateSectionD);
    // Without carriers 18 lines are fixed: six for the carrier blocks, nine for the purpose
    // balance and three before the purpose chart's rows. The check must stop the test on a
    // mismatch, because the lines below are read by index.
    ASSERT_EQ(lines.size(), 18 + c.chart_rows.size());
    EXPECT_EQ(lines[8], "Vytápění|" + heat);
    EXPECT_EQ(lines[14], c.balance_row);
    EXPECT_EQ(lines[15], "$$D_RocniPrubehDodaneEnergie_2b_RocniPrubehDleUceluSpotreby");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 18, lines.end()), c.chart_rows);
  }
}

// The rows of both balances add up to the total row as written: 1.006 and 1.006 under 2.012 show as
// 1.01 and 1.00 (the larger year first), in the balances and in the charts alike.
TEST_F(SectionTest, SectionDRowsAddUpToTheTotalRow) {
  // Each 1.006 alone would be written 1.01, making 2.02 under a total of 2.01, so one row has to
  // give up a hundredth. The annual values 10 + 5 make the full 15, so no other use joins the
  // purpose rows.
  const std::string results =
      "<evlBuilding><EnergyUse><Qfuel_Total><Qfuel_Annual>15</Qfuel_Annual>" + Months("Qfuel_Month", {"2.012"}) +
      "</Qfuel_Total><Heating_Total><QfuelH_Annual>10</QfuelH_Annual>" + Months("QfuelH_Month", {"1.006"}) +
      "</Heating_Total><Lighting_Total><QfuelL_Annual>5</QfuelL_Annual>" + Months("QfuelL_Month", {"1.006"}) +
      "</Lighting_Total></EnergyUse>" +
      Carriers({{"zemní plyn", {"10", "1.006"}}, {"elektřina ze sítě", {"5", "1.006"}}}) + "</evlBuilding>";
  const auto lines = Write(results, '.', WriteCertificateSectionD);
  // Cuts a line at its first zero month, leaving the label, the colour in a chart row, and
  // January.
  const auto starts = [&](std::size_t i) { return lines.at(i).substr(0, lines.at(i).find("|0.00")); };
  EXPECT_EQ(starts(2), "Celkem|2.01");
  EXPECT_EQ(starts(3), "Zemní plyn|1.01");
  EXPECT_EQ(starts(4), "Elektřina|1.00");
  EXPECT_EQ(starts(8), "Zemní plyn|#DB3435|1.01");
  EXPECT_EQ(starts(9), "Elektřina|#6A6A6C|1.00");
  // The purpose balance has a row for each of the six purposes, so lighting, the last, stands five
  // lines after heating; in the chart below they are adjacent.
  EXPECT_EQ(starts(12), "Vytápění|1.01");
  EXPECT_EQ(starts(17), "Osvětlení|1.00");
  EXPECT_EQ(starts(22), "Vytápění|#DB3435|1.01");
  EXPECT_EQ(starts(23), "Osvětlení|#6A6A6C|1.00");
}

TEST_F(SectionTest, SectionDRefusesASumBeyondTheSingleRange) {
  const std::string huge = "300000000000000000000000000000000000000";  // 3e38: two of them overflow a Single
  // Both carriers have the same name and so fall into one category, where SumCarriers adds their
  // annual values. Each 3e38 fits a float by itself, so reading them is no error; the second
  // addition throws.
  const std::string carriers = Carriers({{"zemní plyn", {huge, "1"}}, {"zemní plyn", {huge, "1"}}});
  EXPECT_THROW((void)Write(WithCarriers(carriers), '.', WriteCertificateSectionD), std::overflow_error);
}

}  // namespace
}  // namespace certificate
