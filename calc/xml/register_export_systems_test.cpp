// Tests of the sources and systems of a zone in the register export: the shares of the sources with
// the remainder for solar and waste heat, the efficiencies by kind, free cooling, the own carrier,
// the ventilation table, humidity and the lighting power.
#include <gtest/gtest.h>

#include <memory>

#include "calc/xml/register_export_systems.h"
#include "calc/xml/register_export_test_support.h"

namespace calc {
namespace {

using namespace register_test;

// Checks the zone systems by filling a single Zone by hand, writing it through Systems and reading
// the elements back. HeatingSource gives every heating source the same efficiency, COP and power,
// so a test sees differences only from share, need and kind. The expected shares are worked out
// from the zone's annual need, including what is left for solar and waste heat. Two pure
// functions, for the ventilation type and the lighting power, are also called directly.
ZdrojVytapeni HeatingSource(float share, float need, uint8_t kind = 0) {
  ZdrojVytapeni s;
  s.Podil = share;
  s.QH_nd[0] = need;
  s.TypZdroje = kind;
  s.Ucinnost = 92;
  s.COP = 3.2f;
  s.TepVykon = 12.5f;
  s.Energonositel = 0;
  return s;
}

// The check is EXPECT_TRUE because the fatal ASSERT macros need a function returning void; a
// failure is recorded and the document is still returned.
platform::xml::Document Systems(const Zone& zone, float illuminance = 0) {
  auto doc = PenbDocument();
  EXPECT_TRUE(WriteRegisterZoneSystems(Penb(doc), zone, illuminance));
  return doc;
}

// make_unique value-initialises the zone, so a test sets only the fields it needs.
std::unique_ptr<Zone> EmptyZone() { return std::make_unique<Zone>(); }

TEST(RegisterZoneSystems, HeatingSharesWithTheSolarRemainder) {
  auto zone = EmptyZone();
  zone->Vytapeni = true;
  // The need behind all three shares: 7000 gives 58.3 %, 3000 gives 25.0 %, and the remaining 2000
  // gives 16.7 %.
  zone->Qh[0] = 12000;
  zone->vyt_PocetZdroju = 3;
  zone->vyt_Zdroj[0] = HeatingSource(70, 7000);
  zone->vyt_Zdroj[0].TypEnex = " Plynový kotel ";
  zone->vyt_Zdroj[1] = HeatingSource(0, 500);  // share 0: not written, its need not counted
  // Kind 1 is the heat pump, so COP 3.2 is written as 320 and the efficiency of 92 is ignored.
  // TypEnex stays empty to bring out the fallback name.
  zone->vyt_Zdroj[2] = HeatingSource(30, 3000, 1);
  // Only shows that solar heat exists. As the sole receiver it is credited with the whole
  // remainder of 2000, not with these 1000.
  zone->QfuelH_solar[0] = 1000;
  zone->sk_TepVykonKolektoru = 4500;
  zone->sk_UcinnostKolektoru = 60;
  const auto doc = Systems(*zone);
  const auto sources = Penb(doc).select_nodes("typZdrojeTepla").nodes;
  // Two sources plus the solar collectors; the source with share 0 leaves no element.
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[0].attribute("typZdroje"), "Plynový kotel");
  EXPECT_EQ(TextAt(sources[0], "jmenovityTepelnyVykon"), "12.5");
  EXPECT_EQ(TextAt(sources[0], "ucinnostVyrobyTepla"), "92");
  EXPECT_EQ(TextAt(sources[0], "pokrytiDilciPotrebyEnergie"), "58.3");
  EXPECT_EQ(AttributeAt(sources[0], "energonositelZdroje", "energonositel"), "Zemní plyn");
  EXPECT_EQ(sources[1].attribute("typZdroje"), "Jiný zdroj tepla");
  EXPECT_EQ(TextAt(sources[1], "ucinnostVyrobyTepla"), "320") << "heat pump: COP x 100";
  EXPECT_EQ(TextAt(sources[1], "pokrytiDilciPotrebyEnergie"), "25.0");
  EXPECT_EQ(sources[2].attribute("typZdroje"), "Solární kolektory");
  EXPECT_EQ(TextAt(sources[2], "jmenovityTepelnyVykon"), "4.5");
  EXPECT_EQ(TextAt(sources[2], "pokrytiDilciPotrebyEnergie"), "16.7");
  EXPECT_EQ(AttributeAt(sources[2], "energonositelZdroje", "energonositel"),
            "Energie okolního prostředí (elektřina a teplo)");
}

TEST(RegisterZoneSystems, WithoutNeedTheSharesAreThePodilAndSolarAndWasteHeatZero) {
  auto zone = EmptyZone();
  zone->Vytapeni = true;
  zone->vyt_PocetZdroju = 1;
  // Qh stays 0, so the share comes from Podil 40 and not from the covered need of 100. Kind 2 adds
  // the electric efficiency set on the next line.
  zone->vyt_Zdroj[0] = HeatingSource(40, 100, 2);
  zone->vyt_Zdroj[0].Ucinnost_EE = 30;
  // Both amounts are positive, so both elements are written, although without a need their shares
  // are 0.0.
  zone->QfuelH_solar[0] = 100;
  zone->QfuelH_odpad[0] = 300;
  const auto doc = Systems(*zone);
  const auto sources = Penb(doc).select_nodes("typZdrojeTepla").nodes;
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(TextAt(sources[0], "ucinnostVyrobyTepla"), "122") << "cogeneration: 92 + 30";
  EXPECT_EQ(TextAt(sources[0], "pokrytiDilciPotrebyEnergie"), "40.0");
  EXPECT_EQ(TextAt(sources[1], "pokrytiDilciPotrebyEnergie"), "0.0");
  EXPECT_EQ(sources[2].attribute("typZdroje"), "Jiný zdroj tepla");
  EXPECT_EQ(TextAt(sources[2], "jmenovityTepelnyVykon"), "0.0");
  EXPECT_EQ(TextAt(sources[2], "ucinnostVyrobyTepla"), "100");
  EXPECT_EQ(AttributeAt(sources[2], "energonositelZdroje", "energonositel"), "Odpadní teplo z technologie");
}

TEST(RegisterZoneSystems, CoolingAndHotWaterSources) {
  auto zone = EmptyZone();
  zone->Chlazeni = true;
  zone->chl_PocetZdroju = 2;
  zone->chl_Zdroj[0].Podil = 60;
  // Kind 10 is free cooling, so the EER of 3 set below must not appear in the output.
  zone->chl_Zdroj[0].TypZdroje = 10;
  zone->chl_Zdroj[0].EER = 3;
  // Carrier code 13 without a name gets the default text, while the second source has its own
  // name, trimmed of spaces.
  zone->chl_Zdroj[0].Energonositel = 13;
  zone->chl_Zdroj[1].Podil = 40;
  zone->chl_Zdroj[1].EER = 3.5f;
  // A negative power is expected as "0.0".
  zone->chl_Zdroj[1].ChladVykon = -1;
  zone->chl_Zdroj[1].Energonositel = 13;
  zone->chl_Zdroj[1].VlastniEN = " bioplyn ";
  // Any positive value here switches the hot water sources on; the amount is not used for the
  // shares.
  zone->QW_distr[0] = 1;
  zone->QW_need[0] = 1500;
  zone->QW_cirk[0] = 500;
  zone->tv_PocetZdroju = 1;
  zone->tv_Zdroj[0].Podil = 100;
  zone->tv_Zdroj[0].QW_nd[0] = 1500;
  zone->tv_Zdroj[0].Ucinnost = 95;
  // The amount 50 does not limit the share: waste heat is alone in taking the remainder, so it is
  // credited with all 500.
  zone->QfuelW_odpad[0] = 50;
  const auto doc = Systems(*zone);
  const auto cooling = Penb(doc).select_nodes("typZdrojeChladu").nodes;
  ASSERT_EQ(cooling.size(), 2u);
  EXPECT_EQ(cooling[0].attribute("typZdroje"), "Jiný zdroj chladu");
  EXPECT_EQ(TextAt(cooling[0], "chladiciFaktorZdrojeChladu"), "100000.0") << "free cooling";
  EXPECT_EQ(TextAt(cooling[0], "pokrytiDilciPotrebyEnergie"), "60.0");
  EXPECT_EQ(AttributeAt(cooling[0], "energonositelZdroje", "energonositel"),
            "Jiná paliva nebo jiný typ zásobování, uveďte:");
  EXPECT_EQ(TextAt(cooling[0], "energonositelZdroje"), "uživatelsky definovaný energonositel");
  EXPECT_EQ(TextAt(cooling[1], "jmenovityChladiciVykon"), "0.0");
  EXPECT_EQ(TextAt(cooling[1], "chladiciFaktorZdrojeChladu"), "3.5");
  EXPECT_EQ(TextAt(cooling[1], "energonositelZdroje"), "bioplyn");

  const auto water = Penb(doc).select_nodes("typZdrojeTeplaTepleVody").nodes;
  ASSERT_EQ(water.size(), 2u);
  // The source's power was never set, so it is written as 0.0 and not left out.
  EXPECT_EQ(TextAt(water[0], "jmenovityPrikon"), "0.0");
  EXPECT_EQ(TextAt(water[0], "ucinnostZdrojeTepla"), "95");
  EXPECT_EQ(TextAt(water[0], "pokrytiDilciPotrebyEnergie"), "75.0");
  EXPECT_EQ(TextAt(water[1], "pokrytiDilciPotrebyEnergie"), "25.0") << "the remainder 500 of 2000";
}

TEST(RegisterZoneSystems, ZoneWithoutSourcesStillHasVentilationHumidityAndLighting) {
  auto zone = EmptyZone();
  // Dehumidification alone is enough for "true"; the last test covers the case with neither
  // treatment.
  zone->Odvlhcovani = true;
  zone->osv_MernyPrikonOsvetleni = 0.05f;
  zone->osv_CinitelTypuZdroju = 1;
  zone->osv_CinitelUdrzby = 0.8f;
  zone->CistaPodlPlocha = 100;
  const auto doc = Systems(*zone, 500);  // 500 x 0.05 x 1 x 1 x 100 = 2500 W
  std::string names;
  for (const auto& child : Penb(doc).children()) names += child.name() + " ";
  // No source elements appear because heating, cooling and hot water are all off.
  EXPECT_EQ(names, "typVetracihoSystemu upravaVlhkostiVzduchu osvetleniCelkovyPrikon ");
  EXPECT_EQ(AttributeAt(Penb(doc), "typVetracihoSystemu", "typSystemu"), "Přirozené větrání");
  EXPECT_EQ(TextAt(Penb(doc), "upravaVlhkostiVzduchu"), "true");
  EXPECT_EQ(TextAt(Penb(doc), "osvetleniCelkovyPrikon"), "2.5");

  // With no floor area the product is 0, which is not positive.
  zone->CistaPodlPlocha = 0;
  EXPECT_EQ(InstalledLightingPower(*zone, 500), 0.0f);
  zone->CistaPodlPlocha = 100;
  // Dividing by this 0 gives infinity, which must come back as 0 and not reach the document.
  zone->osv_CinitelUdrzby = 0;
  EXPECT_EQ(InstalledLightingPower(*zone, 500), 0.0f) << "no maintenance factor";
}

TEST(RegisterZoneSystems, VentilationTable) {
  EXPECT_EQ(VentilationSystemType(true, true, true), "Kombinované větrání s rekuperací");
  EXPECT_EQ(VentilationSystemType(true, true, false), "Kombinované větrání bez rekuperace");
  EXPECT_EQ(VentilationSystemType(true, false, true), "Nucené větrání s rekuperací");
  EXPECT_EQ(VentilationSystemType(true, false, false), "Nucené větrání bez rekuperace");
  // Natural ventilation wins even when the combined and recovery flags are set.
  EXPECT_EQ(VentilationSystemType(false, true, true), "Přirozené větrání");

  auto zone = EmptyZone();
  zone->NucVetrani = true;
  // Being above 0, this value also selects the type with recovery. It is written with one decimal,
  // 82.46 as "82.5".
  zone->PrumUcinnostZZT_vetrani = 82.46f;
  const auto doc = Systems(*zone);
  EXPECT_EQ(TextAt(Penb(doc), "typVetracihoSystemu/ucinnostZpetnehoZiskavaniTepla"), "82.5");
  EXPECT_EQ(TextAt(Penb(doc), "upravaVlhkostiVzduchu"), "false");
}

}  // namespace
}  // namespace calc
