// carrier_tables.cpp: the carrier list, the per-carrier sums and the protocol's carrier tables.
#include "calc/protocol/carrier_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "calc/model/protocol_texts.h"
#include "calc/energy/zone_carriers.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol_columns.h"
#include "calc/protocol/protocol_file.h"
#include "common/number_mask.h"
#include "common/rounded_parts.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"
#include "platform/rtf/rtf_code_page.h"

namespace calc {
namespace {

// Carriers of different zones are one carrier when their trimmed names differ only in letter case,
// Czech letters included ("Zemní plyn" and "ZEMNÍ PLYN").
std::string CarrierKey(std::string_view name) { return platform::text::to_upper(platform::text::trim_blanks(name)); }

void Add(float& held, double value) { held = static_cast<float>(static_cast<double>(held) + value); }
void Add13(std::array<float, 13>& held, const Monthly13& value) {
  for (std::size_t m = 0; m < 13; ++m) Add(held[m], value[m]);
}

// The sums of one use of a zone carrier: delivered energy, primary energy and CO2 of the use, and the
// auxiliary energy that serves it.
struct UseTerms {
  const Monthly13& Qfuel;
  double NPrimE;
  double CO2;
  double AuxNPrimE;
  const Monthly13& AuxQfuel;
};

struct UseTargets {
  float& Qpn;
  float& CO2;
  float& QpnTot;
  float& QfEN;
  float& QpnEN;
};

void AddUse(Building& b, std::size_t s, const UseTerms& u, const UseTargets& t) {
  Add13(b.QfEN[s], u.Qfuel);
  Add(b.QpnEN[s], u.NPrimE);
  Add(t.Qpn, u.NPrimE);
  Add(b.QcEN[s], static_cast<double>(u.CO2) / 1000.0);
  Add(t.CO2, static_cast<double>(u.CO2) / 1000.0);
  Add(t.QpnTot, static_cast<double>(u.NPrimE) + u.AuxNPrimE);
  Add(t.QfEN, static_cast<double>(u.Qfuel[0]) + u.AuxQfuel[0]);
  Add(t.QpnEN, static_cast<double>(u.NPrimE) + u.AuxNPrimE);
}

template <class E>
void AddLightingAndAuxiliary(Building& b, std::size_t s, const E& e, bool other) {
  Add13(b.QfEN[s], e.lt_Qfuel);
  Add(b.QpnEN[s], e.lt_NPrimE);
  Add(b.Qpn_L, e.lt_NPrimE);
  Add(b.QcEN[s], static_cast<double>(e.lt_CO2) / 1000.0);
  Add(b.CO2_L, static_cast<double>(e.lt_CO2) / 1000.0);
  Add(b.QfEN_lighting[s], e.lt_Qfuel[0]);
  Add(b.QpnEN_lighting[s], e.lt_NPrimE);
  Add13(b.QfEN[s], e.ax_Qfuel);
  Add(b.QpnEN[s], e.ax_NPrimE);
  Add(b.Qpn_A, e.ax_NPrimE);
  Add(b.QcEN[s], static_cast<double>(e.ax_CO2) / 1000.0);
  Add(b.CO2_A, static_cast<double>(e.ax_CO2) / 1000.0);
  if (other) {
    Add(b.QfEN_other[s], e.ax_Qfuel[0]);
    Add(b.QpnEN_other[s], e.ax_NPrimE);
  }
}

template <class E>
void AddVentilation(Building& b, std::size_t s, const E& e) {
  AddUse(b, s, {e.vt_Qfuel, e.vt_NPrimE, e.vt_CO2, e.ax_NPrimE_F, e.ax_QfuelF},
         {b.Qpn_V, b.CO2_V, b.Qpn_V_tot, b.QfEN_ventil[s], b.QpnEN_ventil[s]});
}

void ClearCarrier(Building& b, std::size_t s) {
  b.QfEN[s] = {};
  for (auto* a : {&b.QfEN_heating, &b.QfEN_cooling, &b.QfEN_ventil, &b.QfEN_humidity, &b.QfEN_water,
                  &b.QfEN_lighting, &b.QfEN_other, &b.QpnEN, &b.QpnEN_heating, &b.QpnEN_cooling, &b.QpnEN_ventil,
                  &b.QpnEN_humidity, &b.QpnEN_water, &b.QpnEN_lighting, &b.QpnEN_other, &b.QcEN, &b.QfENnahrFV})
    (*a)[s] = 0;
  b.NameEN[s].clear();
}

void ClearTotals(Building& b) {
  for (float* t : {&b.Qpn_H, &b.Qpn_H_tot, &b.Qpn_C, &b.Qpn_C_tot, &b.Qpn_V, &b.Qpn_V_tot, &b.Qpn_W, &b.Qpn_W_tot,
                   &b.Qpn_L, &b.Qpn_RH, &b.Qpn_RH_tot, &b.Qpn_A, &b.CO2_H, &b.CO2_C, &b.CO2_V, &b.CO2_W, &b.CO2_L,
                   &b.CO2_RH, &b.CO2_A, &b.Qpn_G, &b.CO2_G})
    *t = 0;
}

// Calls f(carrier set) for each included zone, in zone order.
template <class F>
void ForIncludedZoneCarriers(const RunContext& rc, F f) {
  for (int z = 1; z <= rc.options.ZoneCount; ++z)
    if (rc.Zones.At(z).Zahrnout) f(rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(z - 1)));
}

// Calls f(entry) for every standard carrier of the included zones whose name matches.
template <class F>
void ForZoneCarriers(const RunContext& rc, const std::string& key, F f) {
  ForIncludedZoneCarriers(rc, [&](const Zone_EnergyCarriers& zc) {
    for (int i = 0; i < zc.Pocet && i < kMaxZoneCarriers; ++i)
      if (CarrierKey(zc.Typ[static_cast<std::size_t>(i)].Nazev) == key) f(zc.Typ[static_cast<std::size_t>(i)]);
  });
}

// Calls f(record) for the photovoltaic or cogeneration electricity each included zone uses itself.
template <class F>
void ForZoneOwnElectricity(const RunContext& rc, CarrierSource source, F f) {
  ForIncludedZoneCarriers(rc, [&](const Zone_EnergyCarriers& zc) {
    f(source == CarrierSource::kPvUsed ? zc.FV_in : zc.KVET_in);
  });
}

// The four passes over the zones' entries of one listed carrier, in the order of the building tables.
template <class E, class ForZones>
void SumZoneEntries(Building& b, std::size_t s, ForZones for_zones) {
  for_zones([&](const E& e) {
    AddUse(b, s, {e.ht_Qfuel, e.ht_NPrimE, e.ht_CO2, e.ax_NPrimE_H, e.ax_QfuelH},
           {b.Qpn_H, b.CO2_H, b.Qpn_H_tot, b.QfEN_heating[s], b.QpnEN_heating[s]});
    AddUse(b, s, {e.wt_Qfuel, e.wt_NPrimE, e.wt_CO2, e.ax_NPrimE_W, e.ax_QfuelW},
           {b.Qpn_W, b.CO2_W, b.Qpn_W_tot, b.QfEN_water[s], b.QpnEN_water[s]});
  });
  for_zones([&](const E& e) { AddLightingAndAuxiliary(b, s, e, false); });
}

template <class E, class ForZones>
void SumZoneCoolingAndHumidity(Building& b, std::size_t s, ForZones for_zones) {
  for_zones([&](const E& e) {
    AddUse(b, s, {e.cl_Qfuel, e.cl_NPrimE, e.cl_CO2, e.ax_NPrimE_C, e.ax_QfuelC},
           {b.Qpn_C, b.CO2_C, b.Qpn_C_tot, b.QfEN_cooling[s], b.QpnEN_cooling[s]});
    AddVentilation(b, s, e);
  });
}

// The fuel an electricity generator burns beyond the electricity booked under the uses: delivered
// energy of the generator's fuel carrier, counted with its other purposes.
void AddGeneratorFuel(Building& b, std::size_t s, const EN_standard& e) {
  Add13(b.QfEN[s], e.gen_Qfuel);
  Add(b.QfEN_other[s], e.gen_Qfuel[0]);
  Add(b.QpnEN[s], e.gen_NPrimE);
  Add(b.QpnEN_other[s], e.gen_NPrimE);
  Add(b.Qpn_G, e.gen_NPrimE);
  Add(b.QcEN[s], e.gen_CO2 / 1000.0);
  Add(b.CO2_G, e.gen_CO2 / 1000.0);
}

template <class E, class ForZones>
void SumZoneHumidity(Building& b, std::size_t s, ForZones for_zones) {
  for_zones([&](const E& e) {
    AddUse(b, s, {e.rh_Qfuel, e.rh_NPrimE, e.rh_CO2, e.ax_NPrimE_RH, e.ax_QfuelRH},
           {b.Qpn_RH, b.CO2_RH, b.Qpn_RH_tot, b.QfEN_humidity[s], b.QpnEN_humidity[s]});
  });
}

// The heat of a produced-energy carrier (ambient or solar) the zone's heating, hot water and cooling use;
// it has no auxiliary energy of its own.
void AddProducedHeat(Building& b, std::size_t s, const ProducedEnergyUse& e) {
  static const Monthly13 kNone{};
  AddUse(b, s, {e.ht_Qfuel, e.ht_NPrimE, e.ht_CO2, 0.0, kNone},
         {b.Qpn_H, b.CO2_H, b.Qpn_H_tot, b.QfEN_heating[s], b.QpnEN_heating[s]});
  AddUse(b, s, {e.wt_Qfuel, e.wt_NPrimE, e.wt_CO2, 0.0, kNone},
         {b.Qpn_W, b.CO2_W, b.Qpn_W_tot, b.QfEN_water[s], b.QpnEN_water[s]});
  AddUse(b, s, {e.cl_Qfuel, e.cl_NPrimE, e.cl_CO2, 0.0, kNone},
         {b.Qpn_C, b.CO2_C, b.Qpn_C_tot, b.QfEN_cooling[s], b.QpnEN_cooling[s]});
}

// Calls f(record) for the ambient or solar heat of each included zone.
template <class F>
void ForZoneProducedHeat(const RunContext& rc, CarrierSource source, F f) {
  ForIncludedZoneCarriers(rc, [&](const Zone_EnergyCarriers& zc) {
    f(source == CarrierSource::kAmbientHeat ? zc.OkolEn : zc.SolEn);
  });
}

double ProducedHeatOfYear(const RunContext& rc, CarrierSource source) {
  double total = 0;
  ForZoneProducedHeat(rc, source, [&](const ProducedEnergyUse& e) {
    total += static_cast<double>(e.ht_Qfuel[0]) + e.wt_Qfuel[0] + e.cl_Qfuel[0];
  });
  return total;
}

// Exported electricity: no delivered energy, its credit as primary energy and CO2 of the other uses.
void SumExport(Building& b, std::size_t s, const EN_export& e) {
  Add(b.QpnEN[s], e.NPrimE);
  Add(b.QpnEN_other[s], e.NPrimE);
  Add(b.QcEN[s], static_cast<double>(e.CO2) / 1000.0);
}

template <class F>
void ForSpaceCarriers(const RunContext& rc, const std::string& key, F f) {
  for (const UnheatedZone& space : rc.buildings.UnheatedZones)
    if (CarrierKey(space.EnNos.Nazev) == key) f(space.EnNos);
}

// The protocol's carrier table: a name column and five number columns (factors, delivered energy,
// primary energy, CO2), each number ending at its column's right edge under its heading.
class CarrierTable {
 public:
  static constexpr std::size_t kNumbers = 5;
  using Numbers = std::array<std::string, kNumbers>;

  CarrierTable() { Row("Energonositel", {"f,pN", "f,CO2", "Q,fuel [kWh]", "E,pN [kWh]", "CO2 [t]"}); }

  void Carrier(std::string_view name, float fNPE, float fCO2, float delivered, float primary, float co2) {
    const char sep = UserDecimalSeparator();
    Row(name, {FixedText(fNPE, 2, sep), FixedText(fCO2, 3, sep), FixedText(delivered, 1, sep),
               FixedText(primary, 1, sep), FixedText(co2, 3, sep)});
  }
  // Electricity made in the building and used there, without factors of its own.
  void OwnElectricity(std::string_view name, float delivered, float primary, float co2) {
    const char sep = UserDecimalSeparator();
    Row(name, {"", "", FixedText(delivered, 1, sep), FixedText(primary, 1, sep), FixedText(co2, 3, sep)});
  }
  void Total(double delivered, double primary, double co2) {
    const char sep = UserDecimalSeparator();
    Row("Celkem", {"", "", FixedText(static_cast<float>(delivered), 1, sep), FixedText(static_cast<float>(primary), 1, sep),
                   FixedText(static_cast<float>(co2), 3, sep)});
  }

  // The heading, the stops, then the rows.
  [[nodiscard]] std::vector<std::string> Lines() const {
    std::vector<std::string> lines{"\\par \\plain\\f5\\fs10", StopsLine(),
                                   "\\par \\plain\\f5\\fs24\\b\\ql\\ulnone \\tab Energonositele:"};
    lines.insert(lines.end(), rows_.begin(), rows_.end());
    return lines;
  }

 private:
  void Row(std::string_view name, const Numbers& numbers) {
    // An own carrier's name is the user's text: escaped, so that its braces cannot end the RTF group.
    std::string row = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab " + platform::rtf::escape_text(std::string(name));
    for (const std::string& number : numbers) row += " \\tab " + number;
    rows_.push_back(std::move(row));
    name_twips_ = std::max(name_twips_, ProtocolTextTwips(std::string(name) + " "));
    for (std::size_t c = 0; c < kNumbers; ++c)
      number_twips_[c] = std::max(number_twips_[c], ProtocolTextTwips(" " + numbers[c]));
  }
  [[nodiscard]] std::string StopsLine() const {
    std::vector<ProtocolStop> stops;
    double edge = kProtocolIndentTwips + name_twips_;
    for (double width : number_twips_) {
      edge += kProtocolColumnGapTwips + width;
      stops.push_back({edge, "\\tqr"});
    }
    return ProtocolStopsLine(stops);
  }

  std::vector<std::string> rows_;
  double name_twips_ = 0;
  std::array<double, kNumbers> number_twips_{};
};

// The primary energy column rounded as one set to its total, where a carrier of the factor 1,00 keeps
// the figure its delivered energy shows (`delivered_rows`, as written): one energy never reads two ways
// in one row. Should the other rows be unable to make the rest, the column is rounded as one set alone.
std::vector<float> PrimaryMakingTotal(const std::vector<ListedCarrier>& carriers, const Building& b,
                                      const std::vector<float>& delivered_rows, float total) {
  std::vector<float> rows;
  double sum = 0;
  for (std::size_t s = 0; s < carriers.size(); ++s) {
    rows.push_back(b.QpnEN[s]);
    sum += b.QpnEN[s];
  }
  const std::vector<float> alone = common::PartsMakingTotal(rows, total, 1);
  if (!(std::fabs(sum - total) * 10.0 <= 0.5)) return alone;  // rows that do not make it: each on its own
  const auto units = [](double value) { return std::lround(value * 10.0); };
  long rest = units(common::ValueThroughMask(total, "0.0"));
  std::vector<std::size_t> free_rows;
  std::vector<double> free_exact;
  std::vector<float> shown(rows);
  for (std::size_t s = 0; s < carriers.size(); ++s) {
    if (carriers[s].fNPE == 1.0f && std::fabs(static_cast<double>(b.QpnEN[s]) - b.QfEN[s][0]) < 0.05) {
      shown[s] = delivered_rows[s];
      rest -= units(delivered_rows[s]);
    } else {
      free_rows.push_back(s);
      free_exact.push_back(static_cast<double>(b.QpnEN[s]) * 10.0);
    }
  }
  const std::vector<long> rounded = common::RoundToTarget(free_exact, rest);
  long made = 0;
  for (std::size_t k = 0; k < free_rows.size(); ++k) {
    if (std::labs(rounded[k] - std::lround(free_exact[k])) > 1) return alone;
    shown[free_rows[k]] = static_cast<float>(static_cast<double>(rounded[k]) / 10.0);
    made += rounded[k];
  }
  return made == rest ? shown : alone;
}

void WriteProtocolTables(RunContext& rc, const std::vector<ListedCarrier>& carriers, const Building& b) {
  CarrierTable table;
  double delivered = 0, primary = 0, co2 = 0;
  std::vector<float> delivered_rows, co2_rows;
  // The electricity the building's panels and units supply is listed among the carriers (the grid
  // electricity is net of it), so the rows add up to the building's delivered energy; the exported
  // electricity's rows hold its credit, so they add up to the building's primary energy as well.
  for (std::size_t s = 0; s < carriers.size(); ++s) {
    delivered_rows.push_back(b.QfEN[s][0]);
    co2_rows.push_back(b.QcEN[s]);
    delivered += b.QfEN[s][0];
    primary += b.QpnEN[s];
    co2 += b.QcEN[s];
  }
  // Each column as written makes "Celkem" as written: its rows are rounded as one set.
  delivered_rows = common::PartsMakingTotal(delivered_rows, static_cast<float>(delivered), 1);
  const std::vector<float> primary_rows = PrimaryMakingTotal(carriers, b, delivered_rows, static_cast<float>(primary));
  co2_rows = common::PartsMakingTotal(co2_rows, static_cast<float>(co2), 3);
  for (std::size_t s = 0; s < carriers.size(); ++s) {
    if (carriers[s].Source == CarrierSource::kChpUsed) {
      // The unit's factors differ zone by zone: the row shows its primary energy without a factor.
      table.OwnElectricity(carriers[s].Name, delivered_rows[s], primary_rows[s], co2_rows[s]);
    } else {
      table.Carrier(carriers[s].Name, carriers[s].fNPE, carriers[s].fCO2, delivered_rows[s], primary_rows[s],
                    co2_rows[s]);
    }
  }
  table.Total(delivered, primary, co2);
  AppendProtocolLines(rc, table.Lines());
}

}  // namespace

std::vector<ListedCarrier> CollectCarrierList(const RunContext& rc) {
  std::vector<ListedCarrier> list;
  std::vector<std::string> keys;
  for (int z = 1; z <= rc.options.ZoneCount; ++z) {
    if (!rc.Zones.At(z).Zahrnout) continue;
    const Zone_EnergyCarriers& zc = rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(z - 1));
    for (int i = 0; i < zc.Pocet && i < kMaxZoneCarriers; ++i) {
      const EN_standard& e = zc.Typ[static_cast<std::size_t>(i)];
      const std::string key = CarrierKey(e.Nazev);
      if (key.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      if (static_cast<int>(list.size()) == kMaxListedCarriers) return list;
      keys.push_back(key);
      list.push_back({std::string(platform::text::trim_blanks(e.Nazev)), e.fNPE, e.fCO2});
    }
  }
  // An unheated space's carrier is named for the spaces ("elektřina (nevytáp. prostory)", a generator's
  // fuel with "(nevyt. prostory)"), a name no zone's carrier bears: its energy is in the building's
  // delivered energy, so it is listed after the zones' carriers to carry its primary energy and CO2.
  for (const UnheatedZone& space : rc.buildings.UnheatedZones) {
    const EN_standard& e = space.EnNos;
    const std::string key = CarrierKey(e.Nazev);
    const double energy = static_cast<double>(e.lt_Qfuel[0]) + e.vt_Qfuel[0] + e.ax_Qfuel[0] + e.gen_Qfuel[0];
    if (key.empty() || energy <= 0 || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    if (static_cast<int>(list.size()) == kMaxListedCarriers) return list;
    keys.push_back(key);
    list.push_back({std::string(platform::text::trim_blanks(e.Nazev)), e.fNPE, e.fCO2});
  }
  return list;
}

namespace {

bool Credited(const EN_export& record) { return record.Aktivni && (record.SkutExport[0] > 0.0f || record.NPrimE != 0.0f); }

}  // namespace

float ExportedElectricityPrimaryEnergy(const CarrierData& carriers) {
  double total = 0;
  for (const EN_export* record : {&carriers.PvExport, &carriers.ChpExport})
    if (Credited(*record)) total += record->NPrimE;
  return static_cast<float>(total);
}

std::vector<ListedCarrier> CollectEvaluatedCarrierList(const RunContext& rc) {
  std::vector<ListedCarrier> list = CollectCarrierList(rc);
  const Building& b = rc.buildings.EvaluatedBuilding;
  const auto add = [&](const char* name, float fNPE, float fCO2, CarrierSource source) {
    if (static_cast<int>(list.size()) < kMaxListedCarriers) list.push_back({name, fNPE, fCO2, source});
  };
  // Delivered energy of the factors 0, as the decree counts it: without these rows the carriers would
  // not make the building's delivered energy, which holds the heat in its heating and hot water.
  if (ProducedHeatOfYear(rc, CarrierSource::kAmbientHeat) > 0)
    add(kAmbientEnergyName, 0.0f, 0.0f, CarrierSource::kAmbientHeat);
  if (ProducedHeatOfYear(rc, CarrierSource::kSolarHeat) > 0) add(kSolarEnergyName, 0.0f, 0.0f, CarrierSource::kSolarHeat);
  if (b.sum_Qel_FV_UsedIn[0] != 0.0f) add(kPvUsedName, 0.0f, 0.0f, CarrierSource::kPvUsed);
  if (b.sum_Qel_CHP_UsedIn[0] != 0.0f) add(kChpUsedName, 0.0f, 0.0f, CarrierSource::kChpUsed);
  for (const auto& [record, source] : {std::pair{&rc.carriers.PvExport, CarrierSource::kPvExport},
                                       std::pair{&rc.carriers.ChpExport, CarrierSource::kChpExport}})
    if (Credited(*record))
      add(record->Nazev.c_str(), record->fNPE, record->fCO2, source);
  return list;
}

void SummarizeCarrierTables(const RunContext& rc, const std::vector<ListedCarrier>& carriers, Building& b,
                            bool with_generators) {
  b.PocetEN = static_cast<int32_t>(std::min<std::size_t>(carriers.size(), kMaxListedCarriers)) - 1;
  ClearTotals(b);
  for (int i = 0; i <= b.PocetEN; ++i) {
    const auto s = static_cast<std::size_t>(i);
    ClearCarrier(b, s);
    b.NameEN[s] = carriers[s].Name;
    const CarrierSource source = carriers[s].Source;
    if (source == CarrierSource::kPvExport || source == CarrierSource::kChpExport) {
      SumExport(b, s, source == CarrierSource::kPvExport ? rc.carriers.PvExport : rc.carriers.ChpExport);
      continue;
    }
    if (source == CarrierSource::kAmbientHeat || source == CarrierSource::kSolarHeat) {
      ForZoneProducedHeat(rc, source, [&](const ProducedEnergyUse& e) { AddProducedHeat(b, s, e); });
      continue;
    }
    if (source != CarrierSource::kStandard) {
      const auto own = [&](auto f) { ForZoneOwnElectricity(rc, source, f); };
      SumZoneEntries<OwnElectricityUse>(b, s, own);
      SumZoneCoolingAndHumidity<OwnElectricityUse>(b, s, own);
      SumZoneHumidity<OwnElectricityUse>(b, s, own);
      continue;
    }
    const std::string key = CarrierKey(carriers[s].Name);
    const auto zones = [&](auto f) { ForZoneCarriers(rc, key, f); };
    SumZoneEntries<EN_standard>(b, s, zones);
    ForSpaceCarriers(rc, key, [&](const EN_standard& e) { AddLightingAndAuxiliary(b, s, e, true); });
    SumZoneCoolingAndHumidity<EN_standard>(b, s, zones);
    ForSpaceCarriers(rc, key, [&](const EN_standard& e) { AddVentilation(b, s, e); });
    SumZoneHumidity<EN_standard>(b, s, zones);
    if (!with_generators) continue;
    zones([&](const EN_standard& e) { AddGeneratorFuel(b, s, e); });
    ForSpaceCarriers(rc, key, [&](const EN_standard& e) { AddGeneratorFuel(b, s, e); });
  }
}

float CarrierPrimaryEnergy(const Building& b) {
  float total = 0.0f;
  for (int s = 0; s <= b.PocetEN; ++s)
    total = static_cast<float>(static_cast<double>(total) + b.QpnEN[static_cast<std::size_t>(s)]);
  return total;
}

float ReducedPrimaryEnergy(float primary_energy, float reduction_percent) {
  const double p = primary_energy;
  return static_cast<float>(p - p * reduction_percent / 100.0);
}

void WriteCarrierTables(RunContext& rc, int variant) {
  if (variant < 1 || variant > 3) return;
  const auto carriers = variant == 1 ? CollectEvaluatedCarrierList(rc) : CollectCarrierList(rc);
  Building& b = rc.buildings.OfVariant(variant);
  SummarizeCarrierTables(rc, carriers, b, variant == 1);
  if (variant == 3) return;
  // The building section, the results file, the assessment and the register export all read this total.
  b.CelkPrimEnergie = ReducedPrimaryEnergy(CarrierPrimaryEnergy(b), b.RedukceNPE);
  WriteProtocolTables(rc, carriers, b);
}

}  // namespace calc
