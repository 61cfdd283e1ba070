// Tests of the carriers' shares in the register export: the groups by name (ASCII letters compared in
// capitals, other letters as they stand), the group order, the left-over carriers and the totals.
#include <gtest/gtest.h>

#include <memory>
#include <cstdio>
#include <vector>

#include "calc/xml/register_export_carriers.h"
#include "calc/xml/register_export_test_support.h"

namespace calc {
namespace {

using namespace register_test;

struct Carrier {
  const char* name;
  float annual;
};

std::unique_ptr<Building> BuildingWith(const std::vector<Carrier>& carriers, float delivered) {
  auto b = std::make_unique<Building>();
  b->PocetEN = static_cast<int32_t>(carriers.size()) - 1;
  std::size_t i = 0;
  for (const Carrier& c : carriers) {
    b->NameEN[i] = c.name;
    b->QfEN[i][0] = c.annual;
    ++i;
  }
  b->sum_Qfuel[0] = delivered;
  return b;
}

// "group [other name] percent; " per share, the percent with two decimals.
std::string Listed(const std::vector<RegisterCarrierShare>& shares) {
  std::string text;
  for (const auto& s : shares) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(s.Percent));
    text += s.Group + (s.OtherName.empty() ? "" : " [" + s.OtherName + "]") + " " + percent + "; ";
  }
  return text;
}

TEST(RegisterCarrierShares, GroupsByNameTable) {
  struct Case {
    std::vector<Carrier> carriers;
    float delivered;
    const char* expected;
  };
  const Case cases[] = {
      // Group order, not carrier order; the shares add up to 100 %.
      {{{"zemní plyn", 8000}, {"elektřina ze sítě", 2000}}, 10000, "Elektřina 20.00; Zemní plyn 80.00; "},
      {{{"hnědé uhlí", 3000}, {"koks", 2000}, {"Elektřina ze sítě ", 5000}}, 10000,
       "Elektřina 50.00; Tuhá fosilní paliva 50.00; "},
      {{{"Dřevo z vlastního lesa", 1000}, {"dřevo", 1000}, {"DŘEVO", 1000}, {"dřevěné peletky", 7000}}, 10000,
       "Kusové dřevo, dřevní štěpka 20.00; Dřevěné peletky 70.00; "
       "Jiná paliva nebo jiný typ zásobování, uveďte: [DŘEVO] 10.00; "},
      {{{"tepelné čerpadlo - okolí", 2500}, {"elektřina z FV užitá v budově", 2500},
        {"elektřina z KVET užitá v budově", 5000}}, 10000,
       "Energie okolního prostředí (elektřina a teplo) 25.00; Energie okolního prostředí (elektřina a teplo) 25.00; "
       "Jiná paliva nebo jiný typ zásobování, uveďte: [elektřina z KVET užitá v budově] 50.00; "},
      {{{"bioplyn", 500}, {"zemní plyn", 9500}}, 10000,
       "Zemní plyn 95.00; Jiná paliva nebo jiný typ zásobování, uveďte: [bioplyn] 5.00; "},
      // A left-over carrier too small to show is passed over; the carriers after it are still listed.
      {{{"bioplyn", 0.0004f}, {"slama", 60}, {"rašelina", 40}}, 100,
       "Jiná paliva nebo jiný typ zásobování, uveďte: [slama] 60.00; "
       "Jiná paliva nebo jiný typ zásobování, uveďte: [rašelina] 40.00; "},
      // No delivered energy: the shares are 100 times the energies.
      {{{"topný olej", 0.25f}}, 0, "Topný olej 25.00; "},
      {{}, 500, "Jiná paliva nebo jiný typ zásobování, uveďte: [Obecný energonositel] 100.00; "},
      {{}, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Listed(RegisterCarrierShares(*BuildingWith(c.carriers, c.delivered))), c.expected)
        << (c.carriers.empty() ? "no carriers" : c.carriers.front().name);
  }
}

// Beside a cogeneration unit the delivered energy beyond the carriers is the fuel behind the electricity
// the building does not use: it counts with the unit's fuel (with the carrier of that name where the
// building has one), split by the fuel behind each use's electricity where units burn different fuels,
// so that the shares make the whole.
TEST(RegisterCarrierShares, CogenerationFuelBeyondTheCarriersCountsWithTheUnitsFuel) {
  const auto office = BuildingWith({{"zemní plyn", 4700}, {"elektřina ze sítě", 1700}, {"bioplyn", 1000}}, 10000);
  office->sum_Qel_CHP[0] = 2200;
  const char* other = "Jiná paliva nebo jiný typ zásobování, uveďte: ";
  EXPECT_EQ(Listed(RegisterCarrierShares(*office, {{"zemní plyn", 1500}, {"bioplyn ", 500}})),
            "Elektřina 17.00; Zemní plyn 66.50; " + std::string(other) + "[bioplyn] 16.50; ");
  EXPECT_EQ(Listed(RegisterCarrierShares(*office, {{"zemní plyn", 0}})),
            "Elektřina 17.00; Zemní plyn 73.00; " + std::string(other) + "[bioplyn] 10.00; ");
  EXPECT_EQ(Listed(RegisterCarrierShares(*office, {{"slama", 0}})),
            "Elektřina 17.00; Zemní plyn 47.00; " + std::string(other) + "[bioplyn] 10.00; " + other + "[slama] 26.00; ");
  // Without the units' electricity, or with no unit, the shares are the carriers' alone.
  const std::string carriers_only = "Elektřina 17.00; Zemní plyn 47.00; " + std::string(other) + "[bioplyn] 10.00; ";
  EXPECT_EQ(Listed(RegisterCarrierShares(*office)), carriers_only);
  office->sum_Qel_CHP[0] = 0;
  EXPECT_EQ(Listed(RegisterCarrierShares(*office, {{"zemní plyn", 1500}})), carriers_only);
}

TEST(RegisterCarrierShares, WrittenWithTheirAttributesAndTwoDecimals) {
  const auto building = BuildingWith({{"elektřina ze sítě", 2000}, {"zemní plyn", 8000}, {"bioplyn", 1}}, 10001);
  auto doc = PenbDocument();
  ASSERT_TRUE(WriteRegisterCarrierShares(Penb(doc), *building));
  const auto shares = Penb(doc).select_nodes("podilEnergonositeluDodaneEnergii/energonositelPodil").nodes;
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[0].attribute("energonositel"), "Elektřina");
  EXPECT_EQ(shares[0].attribute("energonositelZdrojJiny"), std::nullopt);
  EXPECT_EQ(shares[0].text(), "20.00");
  EXPECT_EQ(shares[2].attribute("energonositelZdrojJiny"), "bioplyn");
  EXPECT_EQ(shares[2].text(), "0.01");
  double sum = 0;
  for (const auto& s : shares) sum += std::stod(s.text());
  EXPECT_NEAR(sum, 100.0, 0.011);

  const auto none = BuildingWith({}, 0);
  auto empty = PenbDocument();
  ASSERT_TRUE(WriteRegisterCarrierShares(Penb(empty), *none));
  EXPECT_EQ(Penb(empty).select_single_node("podilEnergonositeluDodaneEnergii").child_count(), 0u);
}

}  // namespace
}  // namespace calc
