// Tests of the protocol section of the unheated spaces' energy use: the heading with the space's
// number, the lighting lines (the emergency line only with a lighting power), the device lines of the
// evaluated and of the reference building, the other energy, and the numbers with the given separator.
#include "calc/protocol/unheated_space_section.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace calc {
namespace {

UnheatedSpaceUse Cellar() {
  UnheatedSpaceUse u;
  u.number = 2;
  u.name = "Sklep";
  u.lightingPower = 100.0f;
  u.lightingHours = 1000.0f;
  u.emergencyEnergy = 12.5f;
  u.lightingEnergy = 100.0f;
  u.ventilated = true;
  u.deviceName = "Ventilátor";
  u.deviceType = 0;
  u.specificFanPower = 1000.0f;
  u.fixedWeighting = false;
  u.controlType = 1;
  u.timeShare = 100.0f;
  u.averageExhaust = 100.0f;
  u.ventilationEnergy = 194.667f;
  u.otherEnergy = 100.0f;
  return u;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const std::string kLine = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
const std::string kBold = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b ";

TEST(UnheatedSpaceSection, EvaluatedBuildingShowsTheEnteredDevice) {
  const auto lines = UnheatedSpaceUseSectionLines(Cellar(), 1, ',');
  EXPECT_EQ(lines.at(3), "\\par \\plain\\f5\\fs20\\b\\ql\\ulnone \\tab\\cf1 PARAMETRY NEVYTÁPĚNÉHO PROSTORU Č. 2 : \\cf0 ");
  EXPECT_EQ(lines.at(7), kBold + "Název nevytápěného prostoru: \\tab Sklep");
  EXPECT_EQ(lines.at(9), kLine + "Příkon osvětlení v nevytápěném prostoru: \\tab 100 W (využito 1000,0 h/rok)");
  EXPECT_EQ(lines.at(10), kLine + "Nouzové osvětlení v nevytápěném prostoru: \\tab 12,5 kWh/rok");
  EXPECT_TRUE(Has(lines, kBold + "Roční dodaná elektřina na osvětlení: \\tab 100,00 kWh"));
  EXPECT_TRUE(Has(lines, kLine + "Název ventilačního zařízení: \\tab Ventilátor"));
  EXPECT_TRUE(Has(lines, kLine + "Jmenovitý měrný příkon ventilátoru: \\tab 1000,0 Ws/m3"));
  EXPECT_TRUE(Has(lines, kLine + "Váhový činitel regulace: \\tab proměnný v závislosti na průtoku (určován výpočtem)"));
  EXPECT_TRUE(Has(lines, kLine + "Typ systému a regulace: \\tab systém s regulací otáček s běžnou účinností"));
  EXPECT_TRUE(Has(lines, kLine + "Časový podíl provozu zařízení: \\tab 100,0 %"));
  EXPECT_TRUE(Has(lines, kLine + "Průměrný tok vzduchu přes zařízení: \\tab 0,0 m3/h (přívod) + 100,0 m3/h (odvod)"));
  EXPECT_TRUE(Has(lines, kBold + "Roční dodaná energie na nucené větrání: \\tab 194,67 kWh"));
  EXPECT_TRUE(Has(lines, kLine + "Ostatní dodané energie: \\tab 100,00 kWh"));
  EXPECT_EQ(lines.back(), "\\par");
}

// The names are the user's texts: their braces and backslashes are escaped for the RTF file.
TEST(UnheatedSpaceSection, NamesAreEscaped) {
  UnheatedSpaceUse u = Cellar();
  u.name = "Sklep {1}";
  u.deviceName = "VZT\\A";
  for (int variant : {1, 2}) {
    const auto lines = UnheatedSpaceUseSectionLines(u, variant, ',');
    EXPECT_EQ(lines.at(7), kBold + "Název nevytápěného prostoru: \\tab Sklep \\{1\\}");
    const std::string device = variant == 1 ? "VZT\\\\A" : "Referenční VZT zařízení (pův. VZT\\\\A)";
    EXPECT_TRUE(Has(lines, kLine + "Název ventilačního zařízení: \\tab " + device)) << variant;
  }
}

TEST(UnheatedSpaceSection, ReferenceBuildingShowsTheReferenceDevice) {
  UnheatedSpaceUse u = Cellar();
  u.deviceType = 3;
  const auto lines = UnheatedSpaceUseSectionLines(u, 2, '.');
  EXPECT_TRUE(Has(lines, kLine + "Název ventilačního zařízení: \\tab Referenční VZT zařízení (pův. Ventilátor)"));
  EXPECT_TRUE(Has(lines, kLine + "Jmenovitý měrný příkon ventilátorů: \\tab 3000.0 Ws/m3"));
  EXPECT_TRUE(Has(lines, kLine + "Váhový činitel regulace: \\tab 0.70"));
}

TEST(UnheatedSpaceSection, NoLightingPowerDeviceOrOtherEnergyLeavesTheirLinesOut) {
  UnheatedSpaceUse u = Cellar();
  u.lightingPower = 0.0f;
  u.ventilated = false;
  u.otherEnergy = 0.0f;
  const auto lines = UnheatedSpaceUseSectionLines(u, 1, ',');
  // heading 9, power, gap, yearly lighting energy, closing \par
  EXPECT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.at(10), "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");
}

}  // namespace
}  // namespace calc
