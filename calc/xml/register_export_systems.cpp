// register_export_systems.cpp: sources and systems of a zone in the register export.
#include "calc/xml/register_export_systems.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "calc/model/energy_carriers.h"
#include "calc/xml/register_export_elements.h"

namespace calc {
namespace {

using platform::xml::Node;

// Writes the technical systems of one zone as register elements. WriteRegisterZoneSystems picks
// the parts that apply and appends them in a fixed order: heating, cooling, hot water,
// ventilation, humidity, lighting. Heating and hot water share the template WriteHeatSources,
// which differs between them only in element names, the member holding a source's covered need,
// and the zone's totals. It sums what the written sources cover, then passes the rest of the need
// to the solar collectors and waste heat. Cooling has its own simpler loop.
constexpr uint8_t kHeatPumpKind = 1;
constexpr uint8_t kCogenerationKind = 2;
constexpr uint8_t kFreeCoolingKind = 10;
// The one carrier code for which WriteCarrier adds a text, the user's own name, besides the group
// attribute.
constexpr uint8_t kOwnCarrierCode = 13;
// Written in place of EER for free cooling, whatever EER the source holds.
constexpr double kFreeCoolingFactor = 100000.0;
constexpr const char* kOtherHeatSource = "Jiný zdroj tepla";
constexpr const char* kAmbientEnergy = "Energie okolního prostředí (elektřina a teplo)";
constexpr const char* kWasteHeat = "Odpadní teplo z technologie";

// The element names of one kind of heat-source element (heating or hot water).
struct HeatSourceNames {
  const char* element;
  const char* power;
  const char* efficiency;
};
constexpr HeatSourceNames kHeatingNames{"typZdrojeTepla", "jmenovityTepelnyVykon", "ucinnostVyrobyTepla"};
// Hot water uses other element names for the same fields: TepVykon goes to jmenovityPrikon here
// and to jmenovityTepelnyVykon for heating.
constexpr HeatSourceNames kHotWaterNames{"typZdrojeTeplaTepleVody", "jmenovityPrikon", "ucinnostZdrojeTepla"};

// A type that is blank after RegisterText is replaced by the fallback, so typZdroje is not left
// empty.
std::string SourceType(const std::string& typ_enex, const char* fallback) {
  const std::string text = RegisterText(typ_enex);
  return text.empty() ? fallback : text;
}

void WriteCarrier(RegisterWriter& source, uint8_t code, const std::string& own_name) {
  RegisterWriter carrier = source.Child("energonositelZdroje");
  carrier.Attribute("energonositel", CarrierGroupName(code));
  if (code != kOwnCarrierCode) return;
  const std::string name = RegisterText(own_name);
  carrier.SetText(name.empty() ? "uživatelsky definovaný energonositel" : name);
}

// Solar and waste heat have no carrier code, so the group name is passed in directly.
void WriteAmbientCarrier(RegisterWriter& source, const char* group) {
  source.Child("energonositelZdroje").Attribute("energonositel", group);
}

// Efficiency of heat production [%]: COP x 100 for a heat pump, heat plus electric efficiency for a
// cogeneration unit, the efficiency for any other source.
template <class Source>
double HeatEfficiency(const Source& s) {
  if (s.TypZdroje == kHeatPumpKind) return static_cast<double>(s.COP) * 100.0;
  // An efficiency of 92 with an electric efficiency of 30 gives 122, so values above 100 are
  // normal here.
  if (s.TypZdroje == kCogenerationKind) return static_cast<double>(s.Ucinnost) + s.Ucinnost_EE;
  return s.Ucinnost;
}

template <class Source>
void HeatSource(RegisterWriter& zona, const HeatSourceNames& names, const Source& s, double covered) {
  RegisterWriter source = zona.Child(names.element);
  source.Attribute("typZdroje", SourceType(s.TypEnex, kOtherHeatSource));
  // A negative rated power is written as 0.0.
  source.Fixed(names.power, s.TepVykon > 0.0f ? s.TepVykon : 0.0f, 1);
  source.Fixed(names.efficiency, HeatEfficiency(s), 0);
  source.Fixed("pokrytiDilciPotrebyEnergie", covered, 1);
  WriteCarrier(source, s.Energonositel, s.VlastniEN);
}

// The solar collectors and the waste heat of a system, which share the need its sources leave.
struct SolarAndWasteHeat {
  double need = 0;       // Qh, or QW_need + QW_cirk
  double remainder = 0;  // need - sum of the sources' covered needs
  double solar = 0, waste = 0;
};

// Splits the remainder in proportion to solar and waste, whose amounts serve only as weights. With
// a need of 12000, a remainder of 2000, solar 1000 and no waste heat, solar gets the whole 2000,
// which is 16.7 %. Without a need the share is 0.
double CoveredShare(const SolarAndWasteHeat& s, double part) {
  const double sum = s.solar + s.waste;
  const double covered = sum > 0.0 ? s.remainder * part / sum : s.remainder;
  return s.need > 0.0 ? covered * 100.0 / s.need : 0.0;
}

void WriteSolarAndWasteHeat(RegisterWriter& zona, const HeatSourceNames& names, const SolarAndWasteHeat& s,
                            const Zone& zone) {
  if (s.solar > 0.0) {
    RegisterWriter solar = zona.Child(names.element);
    solar.Attribute("typZdroje", "Solární kolektory");
    // Divided by 1000 to match the unit of the other sources: 4500 becomes 4.5.
    solar.Fixed(names.power, static_cast<double>(zone.sk_TepVykonKolektoru) / 1000.0, 1);
    solar.Fixed(names.efficiency, zone.sk_UcinnostKolektoru, 0);
    solar.Fixed("pokrytiDilciPotrebyEnergie", CoveredShare(s, s.solar), 1);
    WriteAmbientCarrier(solar, kAmbientEnergy);
  }
  if (s.waste > 0.0) {
    RegisterWriter waste = zona.Child(names.element);
    waste.Attribute("typZdroje", kOtherHeatSource);
    // Waste heat has no rated power or efficiency of its own in the zone data used here, so fixed
    // values fill both elements.
    waste.Fixed(names.power, 0.0, 1);
    waste.Fixed(names.efficiency, 100.0, 0);
    waste.Fixed("pokrytiDilciPotrebyEnergie", CoveredShare(s, s.waste), 1);
    WriteAmbientCarrier(waste, kWasteHeat);
  }
}

// The sources of shares above 0, each with the part of `need` it covers (its Podil without a need),
// then the solar collectors and the waste heat sharing what the sources leave.
template <class Source, std::size_t N>
void WriteHeatSources(RegisterWriter& zona, const HeatSourceNames& names, const std::array<Source, N>& sources,
                      std::size_t count, Monthly13 Source::*covered_need, double need, float solar, float waste,
                      const Zone& zone) {
  double covered_sum = 0;
  // The count comes from the zone data, so the array size N bounds the loop as well.
  for (std::size_t i = 0; i < count && i < N; ++i) {
    const Source& s = sources[i];
    // A skipped source also stays out of covered_sum, so the need it holds remains in the
    // remainder.
    if (!(s.Podil > 0.0f)) continue;
    const double covered = (s.*covered_need)[0];
    HeatSource(zona, names, s, need > 0.0 ? covered * 100.0 / need : s.Podil);
    covered_sum += covered;
  }
  // Must follow the loop, because the remainder is known only after every written source has been
  // added.
  WriteSolarAndWasteHeat(zona, names, {need, need - covered_sum, solar, waste}, zone);
}

void WriteHeatingSources(RegisterWriter& zona, const Zone& z) {
  WriteHeatSources(zona, kHeatingNames, z.vyt_Zdroj, z.vyt_PocetZdroju, &ZdrojVytapeni::QH_nd, z.Qh[0],
                   z.QfuelH_solar[0], z.QfuelH_odpad[0], z);
}

void WriteHotWaterSources(RegisterWriter& zona, const Zone& z) {
  // Circulation counts as part of the need: 1500 + 500 = 2000, so a source covering 1500 has 75 %.
  WriteHeatSources(zona, kHotWaterNames, z.tv_Zdroj, z.tv_PocetZdroju, &ZdrojTV::QW_nd,
                   static_cast<double>(z.QW_need[0]) + z.QW_cirk[0], z.QfuelW_solar[0], z.QfuelW_odpad[0], z);
}

// Here the share is the source's Podil itself; no need is compared and no remainder is passed on.
void WriteCoolingSources(RegisterWriter& zona, const Zone& zone) {
  for (std::size_t i = 0; i < zone.chl_PocetZdroju && i < zone.chl_Zdroj.size(); ++i) {
    const ZdrojChlazeni& s = zone.chl_Zdroj[i];
    if (!(s.Podil > 0.0f)) continue;
    RegisterWriter source = zona.Child("typZdrojeChladu");
    source.Attribute("typZdroje", SourceType(s.TypEnex, "Jiný zdroj chladu"));
    source.Fixed("jmenovityChladiciVykon", s.ChladVykon > 0.0f ? s.ChladVykon : 0.0f, 1);
    source.Fixed("chladiciFaktorZdrojeChladu", s.TypZdroje == kFreeCoolingKind ? kFreeCoolingFactor : s.EER, 1);
    source.Fixed("pokrytiDilciPotrebyEnergie", s.Podil, 1);
    WriteCarrier(source, s.Energonositel, s.VlastniEN);
  }
}

}  // namespace

// Without forced ventilation the other two flags have no effect.
std::string VentilationSystemType(bool forced, bool combined, bool heat_recovery) {
  if (!forced) return "Přirozené větrání";
  if (combined) return heat_recovery ? "Kombinované větrání s rekuperací" : "Kombinované větrání bez rekuperace";
  return heat_recovery ? "Nucené větrání s rekuperací" : "Nucené větrání bez rekuperace";
}

// For 500 lx, 0.05, source factor 1, maintenance factor 0.8 and 100 m2 the product is 2500 W,
// returned as 2.5 kW.
float InstalledLightingPower(const Zone& z, float max_required_illuminance) {
  const double power = static_cast<double>(max_required_illuminance) * z.osv_MernyPrikonOsvetleni *
                       z.osv_CinitelTypuZdroju * (0.8 / z.osv_CinitelUdrzby) * z.CistaPodlPlocha;
  // A maintenance factor of 0 makes the product infinite, or NaN when another factor is 0; both
  // fail this test and give 0.
  return power > 0.0 && std::isfinite(power) ? static_cast<float>(power / 1000.0) : 0.0f;
}

bool WriteRegisterZoneSystems(Node zona_node, const Zone& zone, float max_required_illuminance) {
  RegisterWriter zona(zona_node);
  if (zone.Vytapeni) WriteHeatingSources(zona, zone);
  if (zone.Chlazeni) WriteCoolingSources(zona, zone);
  // Hot water depends on the annual distributed heat, not on a flag as heating and cooling do.
  if (zone.QW_distr[0] > 0.0f) WriteHotWaterSources(zona, zone);

  const bool recovery = zone.PrumUcinnostZZT_vetrani > 0.0f;
  RegisterWriter ventilation = zona.Child("typVetracihoSystemu");
  ventilation.Attribute("typSystemu", VentilationSystemType(zone.NucVetrani, zone.KombinaceVetrani, recovery));
  // The efficiency is written only for forced ventilation, so a recovery value left in a naturally
  // ventilated zone is not exported.
  if (zone.NucVetrani && recovery)
    ventilation.Fixed("ucinnostZpetnehoZiskavaniTepla", zone.PrumUcinnostZZT_vetrani, 1);
  zona.Text("upravaVlhkostiVzduchu", zone.Zvlhcovani || zone.Odvlhcovani ? "true" : "false");
  zona.Fixed("osvetleniCelkovyPrikon", InstalledLightingPower(zone, max_required_illuminance), 1);
  return zona.ok();
}

}  // namespace calc
