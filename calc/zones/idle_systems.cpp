#include "calc/zones/idle_systems.h"

#include <algorithm>
#include <string_view>

#include "calc/envelope/ground_slab.h"
#include "calc/model/calc_record_files.h"
#include "calc/model/energy_carriers.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/input_file_checks.h"
#include "calc/model/monthly_values.h"
#include "calc/zones/unheated_space_setup.h"
#include "calc/zones/hourly_zone_files.h"
#include "calc/zones/zone_record_reading.h"
#include "common/records/collector_system_record.h"
#include "common/records/sub_zone_record.h"
#include "common/records/floor_record.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

std::string ZoneNameInBrackets(const RunContext& rc, int zone) {
  const std::string& name = rc.Zones.At(zone).Nazev;
  return name.empty() ? "" : " (" + name + ")";
}

std::string ZoneName(const RunContext& rc, int zone) {
  return "V zóně č. " + std::to_string(zone) + ZoneNameInBrackets(rc, zone);
}

void Note(RunContext& rc, const std::string& text) {
  rc.idleSystemNotices.push_back(text);
  rc.report.ShowWarnings(text);
}

// The production choice of the record: 1 entered monthly, 2 computed from the system file.
bool Included(uint8_t kind) { return kind == 1 || kind == 2; }

// An hour that asks for light while the zone is in use: lighting dims to nothing at full absence.
bool AnyOccupiedLitHour(const RunContext& rc, int zone) {
  for (int day = 1; day <= 365; ++day)
    for (int hour = 1; hour <= 24; ++hour)
      if (GetZoneHourIlluminance(rc.hourly, zone, day, hour) > 0.0f &&
          GetZoneHourAbsenceFactor(rc.hourly, zone, day, hour) < 1.0f)
        return true;
  return false;
}

template <class Source>
void NoteSilentSources(RunContext& rc, int zone, const Source* sources, int count, Monthly13 Source::*delivered,
                       Monthly13 Source::*fuel, const char* kind) {
  for (int i = 0; i < count; ++i) {
    const Source& s = sources[i];
    if (YearOfMonths(s.*delivered) > 0.0f || YearOfMonths(s.*fuel) > 0.0f) continue;
    // An auxiliary source that was never needed (its main source covered every hour) lacks no value.
    if (s.PomocnyZdroj) continue;
    Note(rc, ZoneName(rc, zone) + " je zahrnut " + kind + " \"" + s.Nazev +
                 "\", který za celý rok nedodal žádnou energii (chybí jeho výkon nebo podíl): ve výpočtu nepřispívá.");
  }
}

// A humidification or dehumidification of the zone whose devices used nothing all year: the zone's air
// never fell below (rose above) the required humidity, or, when only the supply air is treated, never
// in an hour with supply air, which a zone without supply air never has.
void NoteSilentHumidityTreatment(RunContext& rc, int zone, bool included, int devices, const Monthly13& fuel,
                                 bool supply_air_only, const std::string& treatment, const std::string& beyond) {
  if (!included || devices <= 0 || YearOfMonths(fuel) > 0.0f) return;
  const std::string when = supply_air_only ? "centrální úprava přiváděného vzduchu: v žádné hodině s přívodem vzduchu"
                                           : "v žádné hodině";
  Note(rc, ZoneName(rc, zone) + " je zahrnuto " + treatment + ", které za celý rok nedodalo žádnou energii (" + when +
               " nebyla vlhkost vzduchu v zóně " + beyond + "): ve výpočtu nepřispívá.");
}

// Heating or cooling switched on with a source, in a zone whose temperature the usage profile never
// asks to raise or lower in the whole year: the system has nothing to give. Both needs are computed in
// a run limited to the energy needs as well.
void NoteSystemsWithoutNeed(RunContext& rc, int zone) {
  const Zone& z = rc.Zones.At(zone);
  if (z.Vytapeni && z.vyt_PocetZdroju > 0 && !(YearOfMonths(z.Qh) > 0.0f))
    Note(rc, ZoneName(rc, zone) +
                 " je zahrnuto vytápění, ale teplota v zóně v žádné hodině roku neklesne pod žádanou teplotu pro "
                 "vytápění podle profilu užívání zóny: dodaná energie na vytápění je 0. Zkontrolujte prosím profil "
                 "užívání zóny.");
  if (z.Chlazeni && z.chl_PocetZdroju > 0 && !(YearOfMonths(z.Qc) > 0.0f))
    Note(rc, ZoneName(rc, zone) +
                 " je zahrnuto chlazení, ale teplota v zóně v žádné hodině roku nepřekročí žádanou teplotu pro "
                 "chlazení podle profilu užívání zóny: dodaná energie na chlazení je 0. Zkontrolujte prosím profil "
                 "užívání zóny.");
}

// A sub-zone of the calculation ventilated by fans whose fans move no air in any month: no supply
// (exhaust) flow where its kind of forced ventilation supplies (exhausts) air, or no share of its
// operating hours. The zone's hourly flows are the sums over its sub-zones, so this sub-zone drops out of
// them unseen. A file of an older format is left to the format check of the other readers.
void NoteSilentForcedVentilation(RunContext& rc, int zone) {
  using common::records::SubZoneRecordLayout;
  const auto records = common::records::read_records<SubZoneRecordLayout>(
      ZoneFileOf<SubZoneRecordLayout>(rc.options.TaskPrefix, zone));
  if (!records) return;
  for (const auto& r : *records) {
    const std::uint8_t type = r.u8("VentilationType");
    if (type < 1 || type > 3 || !common::records::takes_part_in_calculation(r)) continue;
    bool moves_air = false;
    for (std::size_t m = 0; m < 13; ++m) {
      if (type != 2 && r.f32("ForcedVentilation.SupplyValues", m) > 0.0f) moves_air = true;
      if (type != 3 && r.f32("ForcedVentilation.ExhaustValues", m) > 0.0f) moves_air = true;
    }
    if (moves_air && common::records::forced_operation_share(r) > 0.0f) continue;
    Note(rc, ZoneName(rc, zone) + " je podzóna \"" + r.text("Name") +
                 "\" větrána nuceně, ale její nucené větrání za celý rok nepřivede ani neodvede žádný vzduch "
                 "(průtok vzduchu nebo časový podíl provozu je 0): ve výpočtu nepřispívá. Zkontrolujte prosím "
                 "větrání podzóny.");
  }
}

// A run limited to the energy needs asked no source for energy, so the silence of the sources says
// nothing about them. What the run lacks is said instead, zone by zone and item by item, with what
// the run could therefore compute.
void NoteWhatLimitsTheRun(RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (!rc.Zones.At(zone).Zahrnout) continue;
    for (const int text : MissingSystemTexts(ReadPreparedZoneRecord(rc.options.TaskPrefix, zone)))
      Note(rc, common::str(18793) + std::to_string(zone) + ZoneNameInBrackets(rc, zone) + " " + common::str(text));
  }
  Note(rc, common::str(19280) + " " + common::str(19281));
}

// An interface entered between two zones couples them only while both take part in the calculation;
// with one of them left out (or no longer in the task) the other is computed as if the interface were
// adiabatic, so the interface is named rather than dropped unseen. Between two calculated zones the
// hourly solution couples the constructions and the bridges but not the coefficient through the
// ground, which only the monthly balance of heat flows carries: that is said as well.
void NoteUncoupledInterfaces(RunContext& rc) {
  const auto& links = RunZoneLinks(rc);
  for (std::size_t f = 0; f < links.size(); ++f) {
    const auto& r = links[f];
    const int a = r.i16("FirstZoneIndex") + 1, b = r.i16("SecondZoneIndex") + 1;
    if (common::records::is_form_empty(r) || a == b) continue;
    const std::string link = "Rozhraní mezi zónami č. " + std::to_string(f + 1) + " (zóna č. " + std::to_string(a) +
                             " - zóna č. " + std::to_string(b) + ")";
    bool coupled = true;
    for (const int zone : {a, b}) {
      const bool in_task = zone >= 1 && zone <= rc.options.ZoneCount;
      if (in_task && rc.Zones.At(zone).Zahrnout) continue;
      const std::string why = in_task ? "zóna č. " + std::to_string(zone) + ZoneNameInBrackets(rc, zone) +
                                            " není zahrnuta do výpočtu energetické bilance budovy."
                                      : "zóna č. " + std::to_string(zone) + " v úloze není.";
      Note(rc, link + " se ve výpočtu neuplatní: " + why);
      coupled = false;
      break;
    }
    if (coupled && r.f32("GroundHeatTransfer") != 0.0f)
      Note(rc, link + ": měrný tepelný tok zeminou mezi oběma zónami hodinový výpočet potřeby energie neuvažuje, "
                      "uplatní se jen v měsíční bilanci tepelných toků.");
  }
}

// An edge insulation of a slab on ground chosen without what makes it act leaves the slab as without
// it: named by the construction's form, part by part.
void NoteIdleEdgeInsulations(RunContext& rc, int zone) {
  using common::records::FloorRecordLayout;
  if (NoGroundContactData(rc.options.TaskPrefix, zone)) return;
  const auto records = ReadCalcRecords<FloorRecordLayout>(ZoneFileOf<FloorRecordLayout>(rc.options.TaskPrefix, zone));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (r.i16("Included") != 1 || common::records::is_empty_floor_record(r)) continue;
    const IdleEdgeInsulation idle = IdleEdgeInsulationOf(r);
    if (!idle.any()) continue;
    const std::string name = r.text("CompositionName");
    const std::string floor = ZoneName(rc, zone) + " je u podlahy na zemině formuláře č. " + std::to_string(i + 1) +
                              (name.empty() ? "" : " (" + name + ")") + " zvolena ";
    const std::string page = " na stránce konstrukcí ve styku se zeminou.";
    const auto note_part = [&](const char* part, const char* extent) {
      Note(rc, floor + part + " okrajová izolace s nulovou " + extent +
                   " nebo bez přídavného tepelného odporu (nulová tloušťka nebo tepelná vodivost zeminy): ve výpočtu "
                   "nepřispívá. Doplňte prosím její rozměry" + page);
    };
    if (idle.horizontal) note_part("vodorovná", "šířkou");
    if (idle.vertical) note_part("svislá", "hloubkou");
    if (idle.entered_psi)
      Note(rc, floor + "okrajová izolace se známou doplňkovou korekcí, jejíž lineární činitel prostupu tepla je 0: ve "
                       "výpočtu nepřispívá. Zadejte prosím hodnotu korekce" + page);
  }
}

// A hot-water tank whose loss is assigned to a source that no hot-water system of the zone uses (its
// share 0 in every system): only used sources are loaded, so that part of the loss would be covered by
// none and drop out of the delivered energy. A tank that follows the systems' hourly shares is always
// covered by the used sources.
void NoteTanksWithoutUsedSource(RunContext& rc, int zone, const common::records::ZoneRecord& record) {
  const Zone& z = rc.Zones.At(zone);
  if (z.tv_PocetSoustav == 0) return;
  const auto loaded = [&](std::string_view name) {
    for (int k = 0; k < std::min<int>(z.tv_PocetZdroju, 9); ++k)
      if (platform::text::trim_blanks(z.tv_Zdroj[static_cast<std::size_t>(k)].Nazev) == name) return true;
    return false;
  };
  const int tanks = std::min<int>(5, record.u8("tv_nadrz_Pocet"));
  for (std::size_t c = 0; c < static_cast<std::size_t>(tanks); ++c) {
    if (record.i16("tv_nadrz_VsechnySystemy", c) != 0) continue;
    if (!(record.f32("tv_nadrz_Objem", c) * record.f32("tv_nadrz_MernaZtrata", c) > 0)) continue;
    for (std::size_t j = 0; j < 9; ++j) {
      const std::string name(platform::text::trim_blanks(record.text("tv_nadrz_Zdroj", common::records::at_tank(c, j))));
      if (name.empty() || !(record.f32("tv_nadrz_PodilZdroje", common::records::at_tank(c, j)) > 0) || loaded(name))
        continue;
      Note(rc, ZoneName(rc, zone) + " jsou ztráty zásobníku teplé vody č. " + std::to_string(c + 1) +
                   " přiřazeny zdroji \"" + name +
                   "\", který nemá podíl v žádném systému přípravy teplé vody zóny: tuto část ztrát zásobníku "
                   "ve výpočtu nekryje žádný zdroj a dodaná energie ji neobsahuje. Přiřaďte prosím zásobník "
                   "zdroji s podílem na přípravě teplé vody.");
    }
  }
}

// Whether hot-water system n of the record is loaded: as the loader, by its annual share.
bool HotWaterSystemHasShare(const common::records::ZoneRecord& record, std::size_t n) {
  return record.f32("tv_PodilSoustavy", common::records::at_system(n, 0)) > 0;
}

// Parts of a zone's hot-water preparation entered without the value that makes them count: a tank
// without volume loses nothing, a distribution with a loss per metre but no length loses nothing, and
// pumps with a power but no operating time use nothing. Each would otherwise be a silent 0.
void NoteIdleHotWaterParts(RunContext& rc, int zone, const common::records::ZoneRecord& record) {
  if (rc.Zones.At(zone).tv_PocetSoustav == 0) return;
  const std::string where = ZoneName(rc, zone);
  const std::string page = " na stránce systému přípravy teplé vody zóny.";
  const int tanks = std::min<int>(5, record.u8("tv_nadrz_Pocet"));
  for (std::size_t c = 0; c < static_cast<std::size_t>(tanks); ++c)
    if (!(record.f32("tv_nadrz_Objem", c) > 0))
      Note(rc, where + " je zásobník teplé vody č. " + std::to_string(c + 1) +
                   " zadán s nulovým objemem: jeho tepelná ztráta je ve výpočtu 0 a zásobník nepřispívá. "
                   "Doplňte prosím objem zásobníku" + page);
  const bool common_distribution = record.i16("tv_StejnyRozvod") != 0;
  const int systems = std::min<int>(3, record.u8("tv_PocetSoustav_idx") + 1);
  for (std::size_t n = 0; n < static_cast<std::size_t>(systems); ++n) {
    if (!HotWaterSystemHasShare(record, n)) continue;
    const std::string system = where + " je v systému přípravy teplé vody č. " + std::to_string(n + 1);
    if ((n == 0 || !common_distribution) && !(record.f32("tv_DelkaRozvodu", n) > 0) &&
        record.f32("tv_ZtrataRozvodu", n) > 0)
      Note(rc, system + " zadána měrná ztráta rozvodů s nulovou délkou rozvodů: ztráta rozvodů je ve výpočtu 0. "
                        "Doplňte prosím délku rozvodů (lze ji odhadnout pomocným výpočtem)" + page);
    if (record.f32("tv_PrikonCerpadel", n) > 0 && !(record.f32("tv_PodilProvozuCerpadel", n) > 0))
      Note(rc, system + " zadán příkon čerpadel s nulovým podílem provozní doby: čerpadla ve výpočtu "
                        "nespotřebují žádnou energii. Doplňte prosím podíl provozní doby čerpadel" + page);
  }
}

// Electricity of the zone's cogeneration units that goes nowhere all year: no purpose in the zone
// takes any of it, none is offered to the network, and where the use mode hands the surplus on to the
// other zones, none of the building's zones used any electricity of cogeneration. The fuel of the
// units stays counted (the heat is theirs); only their electricity gives nothing.
void NoteUnusedCogenerationElectricity(RunContext& rc, int zone) {
  const Zone& z = rc.Zones.At(zone);
  if (!(YearOfMonths(z.QelCHP) > 0.0f) || YearOfMonths(z.QelCHPproExport) > 0.0f) return;
  const auto& carriers = rc.carriers.ZoneCarriers;
  if (static_cast<std::size_t>(zone) > carriers.size()) return;
  const Zone_EnergyCarriers& c = carriers[static_cast<std::size_t>(zone - 1)];
  if (c.aktivniKVET_in)
    for (std::size_t m = 1; m <= 12; ++m)
      if (ElectricityUsedInZone(c.KVET_in, m) > 0.0) return;
  const bool shared = c.KVET_Vyuziti == 3 || c.KVET_Vyuziti == 4;
  if (shared && rc.buildings.EvaluatedBuilding.sum_Qel_CHP_UsedIn[0] > 0.0f) return;
  Note(rc, ZoneName(rc, zone) +
               " vyrábí kogenerační jednotka elektřinu, kterou za celý rok nevyužije žádný účel v budově a která "
               "se nedodává do sítě: elektřina z KVET ve výpočtu nepřispívá (palivo jednotky se započítává). "
               "Zvolte prosím způsob využití elektřiny z KVET a účely jejího užití v budově.");
}

// Heat of the zone's own collectors that no use takes all year: its monthly shares for hot water are
// all 0, or its uses found no need, and its surplus either stays in the zone or no zone of the building
// drew any collector heat. The production is listed in the collector protocol, but none of it lowers
// the delivered energy.
void NoteUnusedCollectorHeat(RunContext& rc, int zone) {
  const Zone& z = rc.Zones.At(zone);
  if (!z.sk_KolektoryZadany || !(YearOfMonths(z.QscIni) > 0.0f)) return;
  if (YearOfMonths(z.QfuelW_solar) > 0.0f || YearOfMonths(z.QfuelH_solar) > 0.0f ||
      YearOfMonths(z.QfuelC_solar) > 0.0f)
    return;
  const Building& b = rc.buildings.EvaluatedBuilding;
  const bool drawn_elsewhere = b.sum_Qsc_TV[0] > 0.0f || b.sum_Qsc_H[0] > 0.0f || b.sum_Qsc_C[0] > 0.0f;
  if (z.sk_PouzitPrebytkyKolektoru == 1 && drawn_elsewhere) return;
  Note(rc, ZoneName(rc, zone) +
               " vyrábějí solární kolektory teplo, které za celý rok nevyužije žádný účel v budově: teplo z "
               "kolektorů ve výpočtu nepřispívá. Zkontrolujte prosím podíly a způsob využití energie z kolektorů "
               "v zóně.");
}

}  // namespace

void NoteIdleProducers(RunContext& rc, int zone, const common::records::ZoneRecord& record) {
  const Zone& z = rc.Zones.At(zone);
  NoteTanksWithoutUsedSource(rc, zone, record);
  NoteIdleHotWaterParts(rc, zone, record);
  if (Included(record.u8("fv_Vypocet")) && !z.fv_PanelyZadany)
    Note(rc, ZoneName(rc, zone) +
                 " je zahrnut fotovoltaický systém bez vypočtené produkce elektřiny: ve výpočtu nepřispívá. "
                 "Otevřete a uložte prosím stránku fotovoltaického systému zóny.");
  // A storage of the PV surplus chosen without what it holds keeps nothing; a tank heated with an
  // efficiency of 0 takes the surplus offered to it and warms no water, so that electricity is lost.
  if (z.fv_PanelyZadany) {
    const int16_t storage = record.i16("fv_TypAkumulace");
    const bool battery = storage == 1 || storage == 3 || storage == 4;
    const bool tank = storage == 2 || storage == 3 || storage == 4;
    if (battery && !(z.fv_KapacitaBateriiFV > 0))
      Note(rc, ZoneName(rc, zone) +
                   " je zvolena akumulace elektřiny z FV systému do akumulátorů s nulovou uložitelnou energií "
                   "(jmenovitá kapacita, napětí, hloubka vybíjení nebo počet akumulátorů je 0): akumulátory ve "
                   "výpočtu nepřispívají. Doplňte prosím parametry akumulátorů v okně akumulace získané energie.");
    if (tank && !(z.fv_MaxKapacitaZasobniku > 0))
      Note(rc, ZoneName(rc, zone) +
                   " je zvolena akumulace elektřiny z FV systému do zásobníku teplé vody s nulovou tepelnou "
                   "kapacitou: zásobník ve výpočtu nepřispívá. Doplňte prosím jeho kapacitu v okně akumulace "
                   "získané energie.");
    else if (tank && !(z.fv_UcinnostOhrevuTV > 0))
      Note(rc, ZoneName(rc, zone) +
                   " je zvolena akumulace elektřiny z FV systému do zásobníku teplé vody s nulovou účinností ohřevu "
                   "vody: elektřina ukládaná do zásobníku vodu neohřeje a ve výpočtu se ztrácí. Doplňte prosím "
                   "účinnost ohřevu v okně akumulace získané energie.");
  }
  if (Included(record.u8("sk_Vypocet")) && !z.sk_KolektoryZadany)
    Note(rc, ZoneName(rc, zone) +
                 " jsou zahrnuty solární kolektory bez vypočtené produkce tepla: ve výpočtu nepřispívají. "
                 "Otevřete a uložte prosím stránku solárních kolektorů zóny.");
  // A filled form without the values its heat needs (no mean fluid temperature, no a1, ...) gives
  // nothing: it is named by its form number, whether the zone's other forms produce or not.
  if (record.u8("sk_Vypocet") == 2) {
    using common::records::CollectorSystemRecordLayout;
    const auto systems =
        ReadCalcRecords<CollectorSystemRecordLayout>(ZoneFileOf<CollectorSystemRecordLayout>(rc.options.TaskPrefix, zone));
    for (std::size_t i = 0; i < systems.size(); ++i)
      if (!common::records::is_form_empty(systems[i]) && !common::records::has_production_data(systems[i]))
        Note(rc, ZoneName(rc, zone) + " nemá solární kolektor formuláře č. " + std::to_string(i + 1) +
                     " zadány všechny parametry pro výpočet produkce tepla: ve výpočtu nepřispívá. Doplňte prosím "
                     "jeho parametry na stránce solárních kolektorů zóny.");
  }
}

void NoteIdleConsumers(RunContext& rc) {
  if (rc.zoneModel.SystemsIncomplete) NoteWhatLimitsTheRun(rc);
  for (const UnheatedSpacePassingNothing& s : UnheatedSpacesPassingNothing(rc)) {
    const std::string space = ZoneName(rc, s.zone) + " je zahrnut nevytápěný prostor č. " + std::to_string(s.record) +
                              (s.name.empty() ? "" : " (" + s.name + ")");
    if (s.closed_to_outside)
      Note(rc, space +
                   ", mezi nímž a exteriérem či zeminou není žádná konstrukce s plochou a součinitelem prostupu "
                   "tepla ani zadané větrání: jeho činitel teplotní redukce je 0, konstrukce mezi ním a zónou se do "
                   "měrného tepelného toku nevytápěnými prostory a průměrného součinitele prostupu tepla "
                   "nezapočítají. Doplňte prosím konstrukce mezi nevytápěným prostorem a exteriérem či zeminou nebo "
                   "intenzitu větrání.");
    else
      Note(rc, space +
                   ", mezi nímž a zónou není žádná konstrukce s plochou a součinitelem prostupu tepla: ve výpočtu "
                   "nepřispívá. Doplňte prosím konstrukce mezi nevytápěným prostorem a interiérem.");
  }
  NoteUncoupledInterfaces(rc);
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    if (z.osv_MernyPrikonOsvetleni > 0.0f && !AnyOccupiedLitHour(rc, zone))
      Note(rc, ZoneName(rc, zone) +
                   " je zadáno osvětlení, ale profil užívání zóny ji v žádné hodině s požadovanou osvětleností "
                   "neobsazuje: dodaná energie na osvětlení je 0. Zkontrolujte prosím profil užívání zóny.");
    // A profile that asks for light in occupied hours beside a lighting system of no power lights nothing.
    // Only a zone whose hourly table is open has hours to judge.
    if (!(z.osv_MernyPrikonOsvetleni > 0.0f) && rc.hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)] &&
        AnyOccupiedLitHour(rc, zone))
      Note(rc, ZoneName(rc, zone) +
                   " požaduje profil užívání osvětlenost, ale měrný příkon osvětlovací soustavy je 0: dodaná "
                   "energie na osvětlení (mimo nouzové osvětlení) je 0. Zadejte prosím příkon osvětlovací "
                   "soustavy zóny.");
    NoteSystemsWithoutNeed(rc, zone);
    NoteSilentForcedVentilation(rc, zone);
    NoteIdleEdgeInsulations(rc, zone);
    if (rc.zoneModel.SystemsIncomplete) continue;
    NoteUnusedCogenerationElectricity(rc, zone);
    NoteUnusedCollectorHeat(rc, zone);
    if (z.Vytapeni && YearOfMonths(z.Qh) > 0.0f)
      NoteSilentSources(rc, zone, z.vyt_Zdroj.data(), std::min<int>(z.vyt_PocetZdroju, 9), &ZdrojVytapeni::QH_nd,
                        &ZdrojVytapeni::QH_fuel, "zdroj tepla");
    if (YearOfMonths(z.QW_need) > 0.0f)
      NoteSilentSources(rc, zone, z.tv_Zdroj.data(), std::min<int>(z.tv_PocetZdroju, 9), &ZdrojTV::QW_nd,
                        &ZdrojTV::QW_fuel, "zdroj tepla pro přípravu teplé vody");
    if (z.Chlazeni && YearOfMonths(z.Qc) > 0.0f)
      NoteSilentSources(rc, zone, z.chl_Zdroj.data(), std::min<int>(z.chl_PocetZdroju, 9), &ZdrojChlazeni::QC_nd,
                        &ZdrojChlazeni::QC_fuel, "zdroj chladu");
    NoteSilentHumidityTreatment(rc, zone, z.Zvlhcovani, z.hum_PocetZarizeni, z.QfuelHum, z.TypZvlhcovani == 0,
                                "zvlhčování vzduchu", "pod požadovanou minimální vlhkostí");
    NoteSilentHumidityTreatment(rc, zone, z.Odvlhcovani, z.dehum_PocetZarizeni, z.QfuelDehum, z.TypOdvlhcovani == 0,
                                "odvlhčování vzduchu", "nad požadovanou maximální vlhkostí");
  }
}

}  // namespace calc
