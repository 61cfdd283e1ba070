// zone_carriers.cpp: booking a zone-hour by energy carrier.
#include "calc/energy/zone_carriers.h"

#include <algorithm>
#include <optional>

#include "calc/energy/carrier_records.h"
#include "calc/energy/zone_hour_hand_on.h"
#include "calc/model/energy_carriers.h"
#include "calc/energy/zone_hour_reading.h"
#include "common/number_format.h"

namespace calc {
namespace {

using common::records::ZoneRecord;

constexpr uint8_t kNamedCarrierCode = 13;
// Hot-water heat: 1000 kg/m3 × 4180 J/(kg·K) / 3600 s/h, in Wh per m3 and K.
constexpr float kHotWaterWhPerM3K = 1000.0f * 4180.0f / 3600.0f;
constexpr float kWhPerMJ = 1000000.0f / 3600.0f;
constexpr uint8_t kNothingToUse = 100;

// The factors as the notice shows them.
std::string FactorsText(float npe, float co2) {
  return "fNPE " + common::SingleText(npe, ',') + ", fCO2 " + common::SingleText(co2, ',') + " kg/kWh";
}

struct Booking {
  RunContext& rc;
  const CarrierNameTable& names;
  const ZoneHour& at;
  Zone& zone;
  Zone_EnergyCarriers& carriers;
  ZoneHourCells cells;
  ZoneCarrierEntries& entries;

  [[nodiscard]] bool Evaluated() const { return at.variant == 1; }

  // The carrier's name: the reference heading in the reference variants, else the name of its code or,
  // for the carrier named by the user, `own_name`.
  const std::string& NameOf(uint8_t code, const std::string& own_name) const {
    if (!Evaluated()) return names.Heading(code, rc.task.Factors);
    if (code == kNamedCarrierCode) return own_name;
    return names.ByCode(code);
  }
  // A carrier that is never the user-named one.
  const std::string& NameOf(uint8_t code) const {
    return Evaluated() ? names.ByCode(code) : names.Heading(code, rc.task.Factors);
  }

  // The entry `slot` of the zone's entries holds, else the one `find` registers (its index), held there.
  template <class Find>
  EN_standard& Remembered(int8_t& slot, Find find) {
    if (slot < 0) slot = static_cast<int8_t>(find());
    return carriers.Typ[static_cast<std::size_t>(slot)];
  }

  // A source's or device's carrier entry: its own code and factors, the _ref ones in the reference variants.
  template <class Source>
  EN_standard& EntryOf(int8_t& slot, const Source& s, const char* kind) {
    return Remembered(slot, [&] {
      const uint8_t code = Evaluated() ? s.Energonositel : s.Energonositel_ref;
      const std::string& name = NameOf(code, s.VlastniEN);
      const CarrierIdentity id{code, Evaluated() && code == kNamedCarrierCode ? std::string_view(s.VlastniEN)
                                                                             : std::string_view(name),
                               Evaluated() ? s.fNPE : s.fNPE_ref, Evaluated() ? s.fCO2 : s.fCO2_ref};
      return Register(id, std::string(kind) + " \"" + s.Nazev + "\"");
    });
  }

  // The entry of the carrier `who` (a source or device, as the notice names it) uses. In the evaluated
  // building the carrier's entry keeps the factors of the first that used it: a later one of the same
  // carrier with other factors computes with those, which the user is told, naming both.
  int Register(const CarrierIdentity& id, const std::string& who) {
    const int before = carriers.Pocet;
    const int index = RegisterCarrier(carriers, at.zone, id, Evaluated());
    if (!Evaluated()) return index;
    if (carriers.Pocet > before) {
      carriers.EntryUsers[index] = who + " (" + FactorsText(id.fNPE, id.fCO2) + ")";
    } else {
      const EN_standard& e = carriers.Typ[static_cast<std::size_t>(index)];
      if (e.fNPE != id.fNPE || e.fCO2 != id.fCO2) NoteUnusedFactors(e, index, id, who);
    }
    return index;
  }

  void NoteUnusedFactors(const EN_standard& e, int index, const CarrierIdentity& id, const std::string& who) {
    const auto first = carriers.EntryUsers.find(index);
    const std::string& zone_name = zone.Nazev;
    const std::string text =
        "V zóně č. " + std::to_string(at.zone) + (zone_name.empty() ? "" : " (" + zone_name + ")") + " má " + who +
        " (" + FactorsText(id.fNPE, id.fCO2) + ") tentýž energonositel \"" + e.Nazev + "\" jako " +
        (first != carriers.EntryUsers.end() ? first->second : "dříve zapsaný zdroj (" + FactorsText(e.fNPE, e.fCO2) + ")") +
        ": energonositel se ve výpočtu počítá jednou, s faktory toho prvního (" + FactorsText(e.fNPE, e.fCO2) +
        "), jeho zadané faktory nebyly použity. Má-li se počítat s nimi, zadejte mu vlastní energonositel s jiným názvem.";
    ShowZoneHourNotice(rc, text);
  }

  EN_standard& GridEntry() {
    return Remembered(entries.grid, [&] {
      const int before = carriers.Pocet;
      const int index = RegisterGridElectricity(carriers, at.zone, NameOf(kGridElectricityCode), rc.task.Factors);
      if (Evaluated() && carriers.Pocet > before) {
        const EN_standard& e = carriers.Typ[static_cast<std::size_t>(index)];
        carriers.EntryUsers[index] =
            "elektřina ze sítě pro osvětlení a pomocnou energii (" + FactorsText(e.fNPE, e.fCO2) + ")";
      }
      return index;
    });
  }
};

// Adds q [Wh] under one use with the entry's own factors.
void Add(EN_standard& e, float EN_standard::*qfuel, float EN_standard::*npe, float EN_standard::*co2, float q) {
  e.*qfuel += q;
  e.*npe += q * e.fNPE;
  e.*co2 += q * e.fCO2;
}

// Books a produced-energy carrier (ambient, solar, PV in the zone) for one use; its factors are 0.
template <class R>
void BookProduced(bool& active, R& record, const char* name, float R::*qfuel, float R::*npe, float R::*co2, float q) {
  active = true;
  record.Nazev = name;
  record.fNPE = 0;
  record.fCO2 = 0;
  record.*qfuel = q;
  record.*npe = q * record.fNPE;
  record.*co2 = q * record.fCO2;
}

void BookHeating(Booking& b) {
  Zone& z = b.zone;
  if (!z.Vytapeni) return;
  if (!(z.akt_Potreba_Vytapeni > 0 || b.cells.HeatingNeedNearby()))
    return;
  for (int p = 0; p < z.vyt_PocetZdroju && p < static_cast<int>(z.vyt_Zdroj.size()); ++p) {
    const ZdrojVytapeni& s = z.vyt_Zdroj[static_cast<std::size_t>(p)];
    Add(b.EntryOf(b.entries.heating[static_cast<std::size_t>(p)], s, "zdroj tepla pro vytápění"), &EN_standard::akt_ht_Qfuel, &EN_standard::akt_ht_NPrimE, &EN_standard::akt_ht_CO2, s.akt_Qh_fuel);
  }
  if (!b.Evaluated()) return;
  Zone_EnergyCarriers& c = b.carriers;
  if (z.akt_QfuelH_okoli > 0)
    BookProduced(c.aktivniOkolEn, c.OkolEn, kAmbientEnergyName, &EN_okoli::akt_ht_Qfuel, &EN_okoli::akt_ht_NPrimE,
                 &EN_okoli::akt_ht_CO2, z.akt_QfuelH_okoli);
  if (z.akt_QfuelH_solar > 0)
    BookProduced(c.aktivniSolEn, c.SolEn, kSolarEnergyName, &EN_solar::akt_ht_Qfuel, &EN_solar::akt_ht_NPrimE,
                 &EN_solar::akt_ht_CO2, z.akt_QfuelH_solar);
}

bool CoolingFlag(const Booking& b) { return b.Evaluated() ? b.zone.Chlazeni : b.zone.Chlazeni_ref; }

void BookCooling(Booking& b) {
  Zone& z = b.zone;
  if (!CoolingFlag(b)) return;
  if (!(z.akt_Potreba_Chlazeni > 0 || b.cells.CoolingNeedNearby()))
    return;
  const int count = std::min<int>(z.chl_PocetZdroju, static_cast<int>(z.chl_Zdroj.size()));
  for (int p = 0; p < count; ++p) {
    const ZdrojChlazeni& s = z.chl_Zdroj[static_cast<std::size_t>(p)];
    Add(b.EntryOf(b.entries.cooling[static_cast<std::size_t>(p)], s, "zdroj chladu"), &EN_standard::akt_cl_Qfuel, &EN_standard::akt_cl_NPrimE, &EN_standard::akt_cl_CO2, s.akt_Qc_fuel);
  }
  if (!b.Evaluated()) return;
  for (int p = 0; p < count; ++p) {
    const ZdrojChlazeni& s = z.chl_Zdroj[static_cast<std::size_t>(p)];
    const bool absorption = s.TypZdroje == 9 || s.TypZdroje == 12;
    if (!absorption || s.ExterniZdrojTepla != 1) continue;
    const ZdrojTeplaProChlazeni& h = s.ZdrojTepla;
    EN_standard& e = b.Remembered(b.entries.cooling_heat[static_cast<std::size_t>(p)], [&] {
      return b.Register({h.Energonositel, b.NameOf(h.Energonositel, h.VlastniEN), h.fNPE, h.fCO2},
                        "vnější zdroj tepla absorpčního chlazení \"" + s.Nazev + "\"");
    });
    Add(e, &EN_standard::akt_cl_Qfuel, &EN_standard::akt_cl_NPrimE, &EN_standard::akt_cl_CO2, h.akt_Q_fuel);
  }
  Zone_EnergyCarriers& c = b.carriers;
  if (z.akt_QfuelC_solar > 0)
    BookProduced(c.aktivniSolEn, c.SolEn, kSolarEnergyName, &EN_solar::akt_cl_Qfuel, &EN_solar::akt_cl_NPrimE,
                 &EN_solar::akt_cl_CO2, z.akt_QfuelC_solar);
  if (z.akt_QfuelC_okoli > 0)
    BookProduced(c.aktivniOkolEn, c.OkolEn, kAmbientEnergyName, &EN_okoli::akt_cl_Qfuel, &EN_okoli::akt_cl_NPrimE,
                 &EN_okoli::akt_cl_CO2, z.akt_QfuelC_okoli);
}

bool HotWaterActive(const Booking& b, float hot_water_energy, const ZoneRecord& record) {
  if (hot_water_energy > 0) return true;
  const float volume = b.cells.HotWaterVolume();
  const float need = (record.f32("tv_TTeple") - record.f32("tv_TStudene")) * volume * kHotWaterWhPerM3K;
  const float extra = b.cells.HotWaterExtra() * kWhPerMJ;
  return need + extra > 0;
}

void BookHotWater(Booking& b, float hot_water_energy, const ZoneRecord& record) {
  Zone& z = b.zone;
  if (!HotWaterActive(b, hot_water_energy, record)) return;
  for (int p = 0; p < z.tv_PocetZdroju && p < static_cast<int>(z.tv_Zdroj.size()); ++p) {
    const ZdrojTV& s = z.tv_Zdroj[static_cast<std::size_t>(p)];
    Add(b.EntryOf(b.entries.hot_water[static_cast<std::size_t>(p)], s, "zdroj tepla pro přípravu teplé vody"), &EN_standard::akt_wt_Qfuel, &EN_standard::akt_wt_NPrimE, &EN_standard::akt_wt_CO2, s.akt_Qw_fuel);
  }
  if (!b.Evaluated()) return;
  Zone_EnergyCarriers& c = b.carriers;
  if (z.akt_QfuelW_okoli > 0)
    BookProduced(c.aktivniOkolEn, c.OkolEn, kAmbientEnergyName, &EN_okoli::akt_wt_Qfuel, &EN_okoli::akt_wt_NPrimE,
                 &EN_okoli::akt_wt_CO2, z.akt_QfuelW_okoli);
  if (z.akt_QfuelW_solar > 0)
    BookProduced(c.aktivniSolEn, c.SolEn, kSolarEnergyName, &EN_solar::akt_wt_Qfuel, &EN_solar::akt_wt_NPrimE,
                 &EN_solar::akt_wt_CO2, z.akt_QfuelW_solar);
  if (z.akt_QfuelW_fv > 0)
    BookProduced(c.aktivniFV_in, c.FV_in, kPvUsedName, &EN_FV_v_zone::akt_wt_Qfuel, &EN_FV_v_zone::akt_wt_NPrimE,
                 &EN_FV_v_zone::akt_wt_CO2, z.akt_QfuelW_fv);
}

// The entry the fans of warm-air heating or air cooling book their share of the heating or cooling
// auxiliary energy on. A fan is electric, and the zone's auxiliary energy (the fans included) is set on the
// grid electricity entry after the ventilation, whatever carrier the record names for the air device: its
// by-use parts booked on any other entry would count the same kWh twice, once under that carrier's
// heating or cooling and once under electricity's. So the record's carrier is used only when it is grid
// electricity (its stored factors for a new entry), and the grid entry otherwise, as in the reference
// buildings.
int FanEntryIndex(Booking& b, const ZoneRecord& record, bool heating) {
  if (!b.Evaluated()) {
    return b.Register({kGridElectricityCode, b.NameOf(kGridElectricityCode),
                       common::GridElectricityPrimaryFactor(b.rc.task.Factors), common::kGridElectricityCo2Factor},
                      "");
  }
  const uint8_t code = heating ? record.u8("vyt_VZT_Energonositel") : record.u8("chl_VZT_Energonositel");
  if (code != kGridElectricityCode) {
    b.GridEntry();
    return b.entries.grid;
  }
  const float stored = heating ? record.f32("vyt_VZT_fNPE") : record.f32("chl_VZT_fNPE");
  const float npe = common::PrimaryFactorInForce(code, stored, b.rc.task.Factors);
  const float co2 = heating ? record.f32("vyt_VZT_fCO2") : record.f32("chl_VZT_fCO2");
  return b.Register({code, b.NameOf(code), npe, co2},
                    heating ? "ventilátory teplovzdušného vytápění" : "ventilátory vzduchového chlazení");
}

void BookVentilation(Booking& b, const ZoneRecord& record) {
  const int16_t kind = record.i16("TypVetrani");
  if (!(kind == 1 || (kind == 2 && record.f32("ProcentoPrirozVetrani") < 100))) return;
  Zone& z = b.zone;
  for (int p = 0; p < z.vent_PocetZarizeni && p < static_cast<int>(z.vent_Zarizeni.size()); ++p) {
    const ZarizeniVZT& d = z.vent_Zarizeni[static_cast<std::size_t>(p)];
    EN_standard& e = b.EntryOf(b.entries.ventilation[static_cast<std::size_t>(p)], d, "větrací zařízení");
    e.akt_vt_Qfuel += d.akt_QF_fuel;
    e.akt_vt_NPrimE += d.akt_QF_fuel * e.fNPE;
    e.akt_vt_CO2 += d.akt_QF_fuel * e.fCO2;
    // The extra air a device moves for warm-air heating or air cooling is auxiliary energy, which the
    // grid electricity entry gets below: on an entry of another carrier it would count twice.
    if (e.KodEN != kGridElectricityCode) continue;
    e.akt_ax_QfuelH += d.akt_QH_fuel;
    e.akt_ax_QfuelC += d.akt_QC_fuel;
    e.akt_ax_NPrimE_H += d.akt_QH_fuel * e.fNPE;
    e.akt_ax_CO2 += d.akt_QH_fuel * e.fCO2;
    e.akt_ax_NPrimE_C += d.akt_QC_fuel * e.fNPE;
    e.akt_ax_CO2 += d.akt_QC_fuel * e.fCO2;
  }
  if (record.u8("vyt_TypSoustavy") == 1 && z.Vytapeni && z.akt_Potreba_Vytapeni > 0 &&
      record.u8("vyt_TypSoustavyVetrani") == 0) {
    EN_standard& e = b.Remembered(b.entries.warm_air_fans, [&] { return FanEntryIndex(b, record, true); });
    e.akt_ax_QfuelH += z.akt_QfuelF_vytap;
    e.akt_ax_NPrimE_H += z.akt_QfuelF_vytap * e.fNPE;
    e.akt_ax_CO2 += z.akt_QfuelF_vytap * e.fCO2;
  }
  if (record.u8("chl_TypSoustavyVetrani") == 0 && record.u8("chl_TypSoustavy") == 1 && CoolingFlag(b) &&
      z.akt_Potreba_Chlazeni > 0) {
    EN_standard& e = b.Remembered(b.entries.cold_air_fans, [&] { return FanEntryIndex(b, record, false); });
    e.akt_ax_QfuelC += z.akt_QfuelF_chlaz;
    e.akt_ax_NPrimE_C += z.akt_QfuelF_chlaz * e.fNPE;
    e.akt_ax_CO2 += z.akt_QfuelF_chlaz * e.fCO2;
  }
}

void BookHumidity(Booking& b) {
  Zone& z = b.zone;
  if (z.Zvlhcovani && z.akt_Potreba_Zvlhcovani > 0)
    for (int p = 0; p < z.hum_PocetZarizeni && p < static_cast<int>(z.hum_Zarizeni.size()); ++p) {
      const ZarizeniHum& d = z.hum_Zarizeni[static_cast<std::size_t>(p)];
      Add(b.EntryOf(b.entries.humidifiers[static_cast<std::size_t>(p)], d, "zvlhčovač"), &EN_standard::akt_rh_Qfuel,
          &EN_standard::akt_rh_NPrimE, &EN_standard::akt_rh_CO2, d.akt_QH_fuel);
    }
  if (z.Odvlhcovani && z.akt_Potreba_Odvlhcovani > 0)
    for (int p = 0; p < z.dehum_PocetZarizeni && p < static_cast<int>(z.dehum_Zarizeni.size()); ++p) {
      const ZarizeniDeHum& d = z.dehum_Zarizeni[static_cast<std::size_t>(p)];
      Add(b.EntryOf(b.entries.dehumidifiers[static_cast<std::size_t>(p)], d, "odvlhčovač"), &EN_standard::akt_rh_Qfuel,
          &EN_standard::akt_rh_NPrimE, &EN_standard::akt_rh_CO2, d.akt_QDH_fuel);
    }
}

void BookLightingAndAuxiliary(Booking& b) {
  Zone& z = b.zone;
  if (z.akt_QfuelL > 0) {
    EN_standard& e = b.GridEntry();
    e.akt_lt_Qfuel = z.akt_QfuelL;
    e.akt_lt_NPrimE = z.akt_QfuelL * e.fNPE;
    e.akt_lt_CO2 = z.akt_QfuelL * e.fCO2;
  }
  if (z.akt_QfuelA > 0) {
    EN_standard& e = b.GridEntry();
    // Replaces what the ventilation added to this entry: the auxiliary parts include the air transport.
    e.akt_ax_Qfuel = z.akt_QfuelA;
    e.akt_ax_QfuelC = z.akt_QfuelAuxC;
    e.akt_ax_QfuelF = z.akt_QfuelAuxF;
    e.akt_ax_QfuelH = z.akt_QfuelAuxH;
    e.akt_ax_QfuelRH = z.akt_QfuelAuxRH;
    e.akt_ax_QfuelW = z.akt_QfuelAuxW;
    e.akt_ax_NPrimE = z.akt_QfuelA * e.fNPE;
    e.akt_ax_NPrimE_C = z.akt_QfuelAuxC * e.fNPE;
    e.akt_ax_NPrimE_F = z.akt_QfuelAuxF * e.fNPE;
    e.akt_ax_NPrimE_H = z.akt_QfuelAuxH * e.fNPE;
    e.akt_ax_NPrimE_RH = z.akt_QfuelAuxRH * e.fNPE;
    e.akt_ax_NPrimE_W = z.akt_QfuelAuxW * e.fNPE;
    e.akt_ax_CO2 = z.akt_QfuelA * e.fCO2;
  }
}

// Use modes: 0 in the zone only, 1 all to the network, 2 zone then network, 3 zone then other zones,
// 4 zone, other zones, network.
void SetUseFlags(uint8_t mode, bool& used_in, bool& exported) {
  if (mode == 0 || mode == 3 || mode == 2 || mode == 4) used_in = true;
  if (mode == 1 || mode == 2 || mode == 4) exported = true;
}

void DecideUseModes(Booking& b, const ZoneRecord& record) {
  Zone& z = b.zone;
  Zone_EnergyCarriers& c = b.carriers;
  if (b.Evaluated() && z.akt_QelCHP > 0) {
    c.KVET_Vyuziti = record.u8("kvet_ZpusobVyuziti");
    bool used_in = false;
    SetUseFlags(c.KVET_Vyuziti, used_in, c.aktivniKVET_out);
    if (used_in) {
      c.aktivniKVET_in = true;
      c.KVET_in.Nazev = kChpUsedName;
      c.KVET_in.fCO2 = z.akt_kvet_fCO2_zona;
      c.KVET_in.fNPE = z.akt_kvet_fNPE_zona;
    }
  } else {
    c.KVET_Vyuziti = kNothingToUse;
  }
  if (!b.Evaluated()) {
    c.FV_Vyuziti = kNothingToUse;
    return;
  }
  const uint8_t mode = record.u8("fv_ZpusobVyuziti");
  if (z.akt_Qfv > 0 || z.fv_EnergieVBaterii > 0 || z.fv_TeploVZasobniku > 0) {
    c.FV_Vyuziti = mode;
    bool used_in = false;
    SetUseFlags(mode, used_in, c.aktivniFV_out);
    if (used_in) {
      c.aktivniFV_in = true;
      c.FV_in.Nazev = kPvUsedName;
      c.FV_in.fNPE = 0;
      c.FV_in.fCO2 = 0;
    }
  } else {
    c.FV_Vyuziti = z.fv_PanelyZadany ? mode : kNothingToUse;
  }
}

}  // namespace

CarrierNameTable::CarrierNameTable(const CarrierNames& names) {
  for (std::size_t code = 0; code < by_code_.size(); ++code) {
    if (names.by_code) by_code_[code] = names.by_code(static_cast<int>(code));
    if (!names.heading) continue;
    for (const auto edition : {common::FactorEdition::kDecree2020, common::FactorEdition::kAmended2024})
      heading_[static_cast<std::size_t>(edition)][code] = names.heading(static_cast<int>(code), edition);
  }
}

void BookZoneHourCarriers(RunContext& rc, const CarrierNameTable& names, const ZoneHour& at, float hot_water_energy,
                          const ZoneRecord& record, ZoneHourReading* held, ZoneCarrierEntries* entries) {
  std::optional<ZoneCarrierEntries> searched;  // without the pass's: every entry searched for
  Booking b{rc,
            names,
            at,
            rc.Zones.At(at.zone),
            rc.carriers.ZoneCarriers.at(static_cast<std::size_t>(at.zone - 1)),
            ZoneHourCells(rc.hourly, held, at.variant, at.zone, at.day, at.hour),
            entries != nullptr ? *entries : searched.emplace()};
  ResetCurrentHourValues(b.carriers);
  BookHeating(b);
  BookCooling(b);
  BookHotWater(b, hot_water_energy, record);
  BookVentilation(b, record);
  BookHumidity(b);
  BookLightingAndAuxiliary(b);
  DecideUseModes(b, record);
}

void ZoneHourProducedEnergyUse(RunContext& rc, BuildingHourPools& pools, const CarrierNameTable& names,
                               const ZoneHour& at, float hot_water_energy, const ZoneRecord& record,
                               ZoneHourReading* held, ZoneCarrierEntries* entries,
                               const ZoneOwnElectricityLists* lists) {
  BookZoneHourCarriers(rc, names, at, hot_water_energy, record, held, entries);
  if (at.variant != 1) return;
  UseOwnPVElectricity(rc, pools, at.zone, hot_water_energy, record, lists != nullptr ? &lists->pv : nullptr);
  UseOwnCHPElectricity(rc, pools, at.zone, record, lists != nullptr ? &lists->chp : nullptr);
}

}  // namespace calc
