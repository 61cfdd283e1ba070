// The loaded zone under the factors in force, and the notices of systems that delivered nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/zones/factors_in_force.h"
#include "calc/zones/idle_systems.h"
#include "calc/zones/source_loading.h"
#include "calc/model/calc_record_files.h"
#include "calc/run/recording_progress_view.h"
#include "common/records/sub_zone_record.h"
#include "common/records/floor_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::FactorEdition;
using common::records::at_system;

struct IdleSystemsRun {
  explicit IdleSystemsRun(const std::string& task_prefix = "") {
    CommandLine line;
    line.TaskPrefix = task_prefix;
    line.ZoneCount = 1;
    rc = std::make_unique<RunContext>(line, ui, view);
    rc->report.SetWorkerRunning(true);  // warnings are collected only while the worker runs
  }
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
};

Zone ZoneWithSources() {
  Zone z;
  z.vyt_PocetZdroju = 2;
  z.vyt_Zdroj[0].Energonositel = 5;  // grid electricity, stored with the old factor
  z.vyt_Zdroj[0].fNPE = 2.6f;
  z.vyt_Zdroj[1].Energonositel = 13;  // the user's own carrier
  z.vyt_Zdroj[1].fNPE = 1.7f;
  for (ZdrojVytapeni& s : z.vyt_Zdroj) {
    s.Energonositel_ref = 0;
    s.fNPE_ref = 1.0f;
  }
  z.chl_PocetZdroju = 1;
  z.chl_Zdroj[0].Energonositel = 9;  // efficient district cooling with up to 80 % renewables
  z.chl_Zdroj[0].fNPE = 0.9f;
  for (ZdrojChlazeni& s : z.chl_Zdroj) {
    s.Energonositel_ref = 5;
    s.fNPE_ref = 2.6f;
  }
  return z;
}

TEST(FactorsInForce, TheAmendedTableReplacesListedCarriersOnly) {
  Zone z = ZoneWithSources();
  ApplyFactorsInForce(z, FactorEdition::kAmended2024);
  EXPECT_FLOAT_EQ(z.vyt_Zdroj[0].fNPE, 2.1f);
  EXPECT_FLOAT_EQ(z.vyt_Zdroj[1].fNPE, 1.7f);  // entered by the user: kept
  EXPECT_FLOAT_EQ(z.vyt_Zdroj[0].fNPE_ref, 1.0f);
  EXPECT_FLOAT_EQ(z.chl_Zdroj[0].fNPE, 0.7f);
  // The reference building's electric uses, in every entry (the reference may cool where the zone has
  // fewer sources of its own).
  for (const ZdrojChlazeni& s : z.chl_Zdroj) EXPECT_FLOAT_EQ(s.fNPE_ref, 2.1f);

  Zone before_september = ZoneWithSources();
  ApplyFactorsInForce(before_september, FactorEdition::kDecree2020);
  EXPECT_FLOAT_EQ(before_september.vyt_Zdroj[0].fNPE, 2.6f);
  EXPECT_FLOAT_EQ(before_september.chl_Zdroj[0].fNPE, 0.9f);
  EXPECT_FLOAT_EQ(before_september.chl_Zdroj[3].fNPE_ref, 2.6f);
}

TEST(IdleSystems, ASourceThatDeliveredNothingToANeedIsNamed) {
  IdleSystemsRun run;
  RunContext& rc = *run.rc;
  Zone& z = rc.Zones.At(1);
  z.Zahrnout = true;
  z.Nazev = "Byt";
  z.Vytapeni = true;
  z.Qh[1] = 500;
  z.vyt_PocetZdroju = 2;
  z.vyt_Zdroj[0].Nazev = "Kotel";
  z.vyt_Zdroj[0].QH_nd[1] = 500;
  z.vyt_Zdroj[1].Nazev = "Tepelné čerpadlo";  // no output: nothing delivered
  z.tv_PocetZdroju = 1;
  z.tv_Zdroj[0].Nazev = "Ohřívač";  // no hot-water need: no notice
  NoteIdleConsumers(rc);
  ASSERT_EQ(rc.idleSystemNotices.size(), 1u);
  EXPECT_EQ(rc.idleSystemNotices[0],
            "V zóně č. 1 (Byt) je zahrnut zdroj tepla \"Tepelné čerpadlo\", který za celý rok nedodal žádnou energii "
            "(chybí jeho výkon nebo podíl): ve výpočtu nepřispívá.");
  EXPECT_EQ(rc.report.Warnings(), rc.idleSystemNotices);  // shown at the end of the run as well
}

// A humidification or dehumidification with its devices that used nothing all year is named, saying
// whether only the supply air was treated; one that used energy, or one the zone does not have, is not.
TEST(IdleSystems, AHumidityTreatmentThatUsedNothingIsNamed) {
  struct Case {
    bool humidified, dehumidified;
    uint8_t kind;          // 0 central (supply air), 1 local
    float humidity_fuel;   // [kWh] of both treatments in January
    std::vector<std::string> notices;
  };
  const std::string zone = "V zóně č. 1 (Obchod) je zahrnuto ";
  const std::string tail = " nedodalo žádnou energii (";
  const Case cases[] = {
      {true, false, 1, 0.0f,
       {zone + "zvlhčování vzduchu, které za celý rok" + tail +
        "v žádné hodině nebyla vlhkost vzduchu v zóně pod požadovanou minimální vlhkostí): ve výpočtu nepřispívá."}},
      {true, true, 0, 0.0f,
       {zone + "zvlhčování vzduchu, které za celý rok" + tail +
            "centrální úprava přiváděného vzduchu: v žádné hodině s přívodem vzduchu nebyla vlhkost vzduchu v zóně "
            "pod požadovanou minimální vlhkostí): ve výpočtu nepřispívá.",
        zone + "odvlhčování vzduchu, které za celý rok" + tail +
            "centrální úprava přiváděného vzduchu: v žádné hodině s přívodem vzduchu nebyla vlhkost vzduchu v zóně "
            "nad požadovanou maximální vlhkostí): ve výpočtu nepřispívá."}},
      {true, true, 0, 12.5f, {}},
      {false, false, 0, 0.0f, {}},
  };
  for (const Case& c : cases) {
    IdleSystemsRun run;
    RunContext& rc = *run.rc;
    Zone& z = rc.Zones.At(1);
    z.Zahrnout = true;
    z.Nazev = "Obchod";
    z.Zvlhcovani = c.humidified;
    z.Odvlhcovani = c.dehumidified;
    z.TypZvlhcovani = z.TypOdvlhcovani = c.kind;
    z.hum_PocetZarizeni = z.dehum_PocetZarizeni = 1;
    z.QfuelHum[1] = z.QfuelDehum[1] = c.humidity_fuel;
    NoteIdleConsumers(rc);
    EXPECT_EQ(rc.idleSystemNotices, c.notices) << c.humidified << c.dehumidified << int(c.kind);
  }
}

// Heating or cooling switched on with a source in a zone without that need all year gives nothing: it is
// named. Without a source (a run limited to the needs names that) or switched off, nothing is said.
TEST(IdleSystems, HeatingOrCoolingWithoutANeedAllYearIsNamed) {
  const std::string heating =
      "V zóně č. 1 (Byt) je zahrnuto vytápění, ale teplota v zóně v žádné hodině roku neklesne pod žádanou "
      "teplotu pro vytápění podle profilu užívání zóny: dodaná energie na vytápění je 0. Zkontrolujte prosím "
      "profil užívání zóny.";
  const std::string cooling =
      "V zóně č. 1 (Byt) je zahrnuto chlazení, ale teplota v zóně v žádné hodině roku nepřekročí žádanou "
      "teplotu pro chlazení podle profilu užívání zóny: dodaná energie na chlazení je 0. Zkontrolujte prosím "
      "profil užívání zóny.";
  struct Case {
    const char* name;
    bool heated, cooled;
    uint8_t heat_sources, cold_sources;
    float heat_need, cold_need;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"both needed", true, true, 1, 1, 300, 100, {}},
      {"no cooling need", true, true, 1, 1, 300, 0, {cooling}},
      {"no heating need", true, true, 1, 1, 0, 100, {heating}},
      {"neither", true, true, 1, 1, 0, 0, {heating, cooling}},
      {"no source", true, true, 0, 0, 0, 0, {}},
      {"switched off", false, false, 1, 1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IdleSystemsRun run;
    RunContext& rc = *run.rc;
    Zone& z = rc.Zones.At(1);
    z.Zahrnout = true;
    z.Nazev = "Byt";
    z.Vytapeni = c.heated;
    z.Chlazeni = c.cooled;
    z.vyt_PocetZdroju = c.heat_sources;
    z.vyt_Zdroj[0].Nazev = "Kotel";
    z.chl_PocetZdroju = c.cold_sources;
    z.chl_Zdroj[0].Nazev = "Split";
    z.Qh[1] = z.vyt_Zdroj[0].QH_nd[1] = c.heat_need;
    z.Qc[7] = z.chl_Zdroj[0].QC_nd[7] = c.cold_need;
    NoteIdleConsumers(rc);
    EXPECT_EQ(rc.idleSystemNotices, c.expected);
    EXPECT_EQ(rc.report.Warnings(), c.expected);
  }
}

// No heat-pump curves and no heat sources for cooling.
class NoEquipment final : public SourceEquipment {
 public:
  [[nodiscard]] HeatPumpCurve HeatPumpCurveOf(const std::string&, bool) const override { return {}; }
  [[nodiscard]] ZdrojTeplaProChlazeni HeatSourceForCooling(const std::string&) const override { return {}; }
};

// The zone-record fields of a use's source slots.
struct UseFields {
  ZoneRecord::Txt name;
  ZoneRecord::U8 share_kind;
  ZoneRecord::F32 share;
  ZoneRecord::F32 factor;  // efficiency of a boiler, cooling factor of a cooling unit
  float factor_value;
};
constexpr UseFields kHeating{"vyt_Zdroj.Nazev", "vyt_TypPodiluZdroju", "vyt_PodilZdroje", "vyt_Zdroj.Ucinnost", 95};
constexpr UseFields kHotWater{"tv_Zdroj.Nazev", "tv_TypPodiluZdroju", "tv_PodilZdroje", "tv_Zdroj.Ucinnost", 95};
constexpr UseFields kCooling{"chl_Zdroj.Nazev", "chl_TypPodiluZdroju", "chl_PodilZdroje", "chl_Zdroj.EER", 3.2f};

// Slot (s, k) of a use's system names a source of the share kind and share.
struct SlotEntry {
  const UseFields& use;
  std::size_t s, k;
  const char* name;
  uint8_t share_kind;
  float share;
};

void PutSource(ZoneRecord& r, const SlotEntry& e) {
  const std::size_t at = at_system(e.s, e.k);
  r.set_text(e.use.name, e.name, at);
  r.set_u8(e.use.share_kind, e.share_kind, at);
  r.set_f32(e.use.share, e.share, at);
  r.set_f32(e.use.factor, e.use.factor_value, at);
}

// A zone whose heating, hot water and cooling each share between a main source and an auxiliary one
// (heating in system 1 of two), loaded as the run loads it; the main sources covered every need of
// the year, so the auxiliary ones delivered nothing. `then` changes the record before the loading.
std::vector<std::string> NoticesOfAuxiliarySources(const std::function<void(ZoneRecord&)>& then) {
  ZoneRecord r = common::records::new_zone_record();
  r.set_u8("vyt_PocetSoustav_idx", 1);
  r.set_f32("vyt_PodilSoustavy", 70.0f, at_system(0, 0));
  r.set_f32("vyt_PodilSoustavy", 30.0f, at_system(1, 0));
  r.set_f32("tv_PodilSoustavy", 100.0f, at_system(0, 0));
  r.set_f32("chl_PodilSoustavy", 100.0f, at_system(0, 0));
  const SlotEntry entries[] = {{kHeating, 0, 0, "Kotel", 1, 0},        {kHeating, 0, 1, "Elektrokotel", 1, 0},
                               {kHeating, 1, 0, "Kamna", 0, 100},       {kHotWater, 0, 0, "Zásobník", 2, 0},
                               {kHotWater, 0, 1, "Elektrická vložka", 2, 0}, {kCooling, 0, 0, "Split", 1, 0},
                               {kCooling, 0, 1, "Mobilní klimatizace", 1, 0}};
  for (const SlotEntry& e : entries) PutSource(r, e);
  then(r);

  IdleSystemsRun run;
  RunContext& rc = *run.rc;
  Zone& z = rc.Zones.At(1);
  z.Zahrnout = z.Vytapeni = z.Chlazeni = true;
  z.Nazev = "Byt";
  const NoEquipment equipment;
  LoadHeatingSources(z, 1, r, equipment);
  LoadHotWaterSources(z, 1, r, equipment);
  LoadCoolingSources(rc.report, z, 1, r, equipment);
  z.Qh[1] = 800;
  z.QW_need[1] = 200;
  z.Qc[7] = 100;
  for (int i = 0; i < z.vyt_PocetZdroju; ++i)
    if (z.vyt_Zdroj[i].Nazev != "Elektrokotel") z.vyt_Zdroj[i].QH_nd[1] = 400;
  z.tv_Zdroj[0].QW_nd[1] = 200;
  z.chl_Zdroj[0].QC_nd[7] = 100;
  NoteIdleConsumers(rc);
  return rc.idleSystemNotices;
}

// An auxiliary source of main-and-auxiliary sharing covers only what its main source cannot: in a year
// it was never needed it lacks no value, so no notice. A source that is also another system's own
// (percentage) source was needed there and is named.
TEST(IdleSystems, AnAuxiliarySourceThatWasNeverNeededIsSilent) {
  EXPECT_EQ(NoticesOfAuxiliarySources([](ZoneRecord&) {}), std::vector<std::string>{});
  const auto also_percentage = [](ZoneRecord& r) {
    PutSource(r, {kHeating, 1, 1, "Elektrokotel", 0, 50});
    r.set_f32("vyt_PodilZdroje", 50.0f, at_system(1, 0));
  };
  EXPECT_EQ(NoticesOfAuxiliarySources(also_percentage),
            std::vector<std::string>{"V zóně č. 1 (Byt) je zahrnut zdroj tepla \"Elektrokotel\", který za celý rok "
                                     "nedodal žádnou energii (chybí jeho výkon nebo podíl): ve výpočtu nepřispívá."});
}

// A sub-zone ventilated by fans that move no air in any month (no flow where its kind supplies or
// exhausts air, or no share of its operating hours) drops out of the zone's summed hourly flows: it is
// named. Air in one month, natural ventilation and a sub-zone left out of the calculation are not.
TEST(IdleSystems, AForcedVentilatedSubZoneWithoutAirIsNamed) {
  using common::records::SubZoneRecord;
  using common::records::SubZoneRecordLayout;
  struct Case {
    const char* name;
    uint8_t type;  // 0 natural, 1 forced, 2 exhaust fans (underpressure), 3 supply fans (overpressure)
    float supply, exhaust;  // [m3/h] in July only
    float share;            // [%] of the operating hours
    bool included;
    bool named;
  };
  const Case cases[] = {
      {"forced, no flow", 1, 0, 0, 100, true, true},
      {"forced, air in July", 1, 40, 40, 100, true, false},
      {"forced, no operating share", 1, 40, 40, 0, true, true},
      {"exhaust fans with supply values only", 2, 40, 0, 100, true, true},
      {"exhaust fans exhausting", 2, 0, 40, 100, true, false},
      {"supply fans with exhaust values only", 3, 0, 40, 100, true, true},
      {"natural", 0, 0, 0, 100, true, false},
      {"left out of the calculation", 1, 0, 0, 100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const std::string prefix = (dir.path() / "Dum.").string();
    SubZoneRecord r = common::records::new_sub_zone_record();
    r.set_text("Name", "Pracovna");
    r.set_i16("IncludeInCalculation", c.included ? 1 : 0);
    r.set_f32("AirVolume", 72);
    r.set_f32("ReferenceFloorSpace", 30);
    r.set_f32("InternalFloorSpace", 25.5f);
    r.set_u8("VentilationType", c.type);
    r.set_f32("ForcedVentilation.SupplyValues", c.supply, 7);
    r.set_f32("ForcedVentilation.ExhaustValues", c.exhaust, 7);
    common::records::set_forced_operation_share(r, c.share);
    ASSERT_TRUE(common::records::write_records<SubZoneRecordLayout>(ZoneFileOf<SubZoneRecordLayout>(prefix, 1),
                                                                    std::vector<SubZoneRecord>{r})
                    .has_value());
    IdleSystemsRun run(prefix);
    RunContext& rc = *run.rc;
    rc.Zones.At(1).Zahrnout = true;
    rc.Zones.At(1).Nazev = "Přízemí";
    NoteIdleConsumers(rc);
    const std::vector<std::string> expected =
        c.named ? std::vector<std::string>{"V zóně č. 1 (Přízemí) je podzóna \"Pracovna\" větrána nuceně, ale její "
                                           "nucené větrání za celý rok nepřivede ani neodvede žádný vzduch (průtok "
                                           "vzduchu nebo časový podíl provozu je 0): ve výpočtu nepřispívá. "
                                           "Zkontrolujte prosím větrání podzóny."}
                : std::vector<std::string>{};
    EXPECT_EQ(rc.idleSystemNotices, expected);
    EXPECT_EQ(rc.report.Warnings(), expected);
  }
}

// An edge insulation of a slab on ground chosen without its width gives the slab nothing: it is named
// with its form, while an acting one, one left out of the calculation and one of a run without a floor
// file are not.
TEST(IdleSystems, AnEdgeInsulationThatGivesNothingIsNamed) {
  using common::records::FloorRecord;
  const auto slab = [](const char* name, int16_t kind, float width) {
    FloorRecord r = common::records::new_floor_record(0.0f);
    r.set_text("CompositionName", name);
    r.set_f32("FloorArea", 80.0f);
    r.set_f32("ExposedPerimeter", 36.0f);
    r.set_f32("SlabWallThickness", 0.48f);
    r.set_i16("EdgeInsulation", kind);
    r.set_f32("EdgeThickness", 0.1f);
    r.set_f32("EdgeConductivity", 0.034f);
    r.set_f32("EdgeWidth", width);
    return r;
  };
  std::vector<FloorRecord> records = {slab("Podlaha na terénu", 2, 0.8f), slab("Podlaha terasy", 1, 0.0f),
                                      slab("Podlaha garáže", 2, 0.0f)};
  records[2].set_i16("Included", 0);
  const testsupport::TempDir dir;
  const std::string prefix = (dir.path() / "Dum.").string();
  ASSERT_TRUE(common::records::write_records<common::records::FloorRecordLayout>(
                  common::records::zone_file_path(prefix, 'P', 1), records)
                  .has_value());

  IdleSystemsRun run;
  RunContext& rc = *run.rc;
  rc.options.TaskPrefix = prefix;
  Zone& z = rc.Zones.At(1);
  z.Zahrnout = true;
  z.Nazev = "Byt";
  NoteIdleConsumers(rc);
  EXPECT_EQ(rc.idleSystemNotices,
            std::vector<std::string>{"V zóně č. 1 (Byt) je u podlahy na zemině formuláře č. 2 (Podlaha terasy) zvolena "
                                     "vodorovná okrajová izolace s nulovou šířkou nebo bez přídavného tepelného odporu "
                                     "(nulová tloušťka nebo tepelná vodivost zeminy): ve výpočtu nepřispívá. Doplňte "
                                     "prosím její rozměry na stránce konstrukcí ve styku se zeminou."});

  IdleSystemsRun without_file;
  without_file.rc->options.TaskPrefix = (dir.path() / "Jiny.").string();
  without_file.rc->Zones.At(1).Zahrnout = true;
  NoteIdleConsumers(*without_file.rc);
  EXPECT_TRUE(without_file.rc->idleSystemNotices.empty());
}

const std::string kNoVolumeNotice =
    "V zóně č. 1 (Byt) je zásobník teplé vody č. 1 zadán s nulovým objemem: jeho tepelná ztráta je ve výpočtu 0 "
    "a zásobník nepřispívá. Doplňte prosím objem zásobníku na stránce systému přípravy teplé vody zóny.";

// Only the hot-water sources with a share are loaded: a tank whose loss is assigned to a source of
// share 0 (the other source covering all the hot water) has that loss covered by none, so it is named.
TEST(IdleSystems, ATankLossAssignedToAnUnusedSourceIsNamed) {
  using common::records::at_tank;
  const std::string notice =
      "V zóně č. 1 (Byt) jsou ztráty zásobníku teplé vody č. 1 přiřazeny zdroji \"Kotel\", který nemá podíl "
      "v žádném systému přípravy teplé vody zóny: tuto část ztrát zásobníku ve výpočtu nekryje žádný zdroj a "
      "dodaná energie ji neobsahuje. Přiřaďte prosím zásobník zdroji s podílem na přípravě teplé vody.";
  struct Case {
    const char* tank_source;
    int16_t by_hourly_shares;
    float volume;
    std::vector<std::string> expected;
  } cases[] = {
      {"Kotel", 0, 160, {notice}},
      {"Kogenerační jednotka", 0, 160, {}},  // a used source covers the loss
      {"Kotel", 1, 160, {}},                 // the loss follows the shares of the used sources
      // a tank without volume loses nothing: named for its volume, not for its source
      {"Kotel", 0, 0, {kNoVolumeNotice}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tank_source) + " " + std::to_string(c.by_hourly_shares) + " " +
                 std::to_string(c.volume));
    ZoneRecord r = common::records::new_zone_record();
    r.set_f32("tv_PodilSoustavy", 100.0f, at_system(0, 0));
    PutSource(r, {kHotWater, 0, 0, "Kotel", 0, 0});
    PutSource(r, {kHotWater, 0, 1, "Kogenerační jednotka", 0, 100});
    r.set_u8("tv_nadrz_Pocet", 1);
    r.set_f32("tv_nadrz_Objem", c.volume, 0);
    r.set_f32("tv_nadrz_MernaZtrata", 5.5f, 0);
    r.set_i16("tv_nadrz_VsechnySystemy", c.by_hourly_shares, 0);
    r.set_text("tv_nadrz_Zdroj", c.tank_source, at_tank(0, 0));
    r.set_f32("tv_nadrz_PodilZdroje", 100.0f, at_tank(0, 0));

    IdleSystemsRun run;
    RunContext& rc = *run.rc;
    Zone& z = rc.Zones.At(1);
    z.Zahrnout = true;
    z.Nazev = "Byt";
    z.tv_PocetSoustav = 1;
    LoadHotWaterSources(z, 1, r, NoEquipment{});
    ASSERT_EQ(z.tv_PocetZdroju, 1);
    NoteIdleProducers(rc, 1, r);
    EXPECT_EQ(rc.idleSystemNotices, c.expected);
  }
}

// A tank without volume, a distribution loss without a length and pumps without operating time give
// nothing: each is named by its zone, tank or system. A system without a share and the second system
// of a common distribution are not, and neither is a zone without hot water.
TEST(IdleSystems, HotWaterPartsThatGiveNothingAreNamed) {
  const std::string system2 = "V zóně č. 1 (Byt) je v systému přípravy teplé vody č. 2";
  const std::string no_length =
      system2 + " zadána měrná ztráta rozvodů s nulovou délkou rozvodů: ztráta rozvodů je ve výpočtu 0. Doplňte "
                "prosím délku rozvodů (lze ji odhadnout pomocným výpočtem) na stránce systému přípravy teplé vody "
                "zóny.";
  const std::string no_running =
      system2 + " zadán příkon čerpadel s nulovým podílem provozní doby: čerpadla ve výpočtu nespotřebují žádnou "
                "energii. Doplňte prosím podíl provozní doby čerpadel na stránce systému přípravy teplé vody zóny.";
  struct Case {
    const char* name;
    float volume, length, running, share2;
    int16_t common_distribution;
    int hot_water_systems;
    std::vector<std::string> expected;
  } cases[] = {
      {"complete", 160, 15, 50, 40, 0, 2, {}},
      {"a tank of 0 l", 0, 15, 50, 40, 0, 2, {kNoVolumeNotice}},
      {"a length of 0", 160, 0, 50, 40, 0, 2, {no_length}},
      {"pumps running 0 %", 160, 15, 0, 40, 0, 2, {no_running}},
      {"all three", 0, 0, 0, 40, 0, 2, {kNoVolumeNotice, no_length, no_running}},
      {"a system without a share", 160, 0, 0, 0, 0, 1, {}},
      {"the second system of a common distribution", 160, 0, 50, 40, 1, 2, {}},
      {"a zone without hot water", 0, 0, 0, 40, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneRecord r = common::records::new_zone_record();
    r.set_u8("tv_PocetSoustav_idx", 1);
    r.set_f32("tv_PodilSoustavy", 100.0f - c.share2, at_system(0, 0));
    r.set_f32("tv_PodilSoustavy", c.share2, at_system(1, 0));
    r.set_i16("tv_StejnyRozvod", c.common_distribution);
    for (std::size_t n = 0; n < 2; ++n) {
      r.set_f32("tv_DelkaRozvodu", n == 0 ? 15.0f : c.length, n);
      r.set_f32("tv_ZtrataRozvodu", 10.0f, n);
      r.set_f32("tv_PrikonCerpadel", 25.0f, n);
      r.set_f32("tv_PodilProvozuCerpadel", n == 0 ? 50.0f : c.running, n);
    }
    r.set_u8("tv_nadrz_Pocet", 1);
    r.set_f32("tv_nadrz_Objem", c.volume, 0);
    r.set_f32("tv_nadrz_MernaZtrata", 6.0f, 0);

    IdleSystemsRun run;
    RunContext& rc = *run.rc;
    Zone& z = rc.Zones.At(1);
    z.Zahrnout = true;
    z.Nazev = "Byt";
    z.tv_PocetSoustav = static_cast<uint8_t>(c.hot_water_systems);
    NoteIdleProducers(rc, 1, r);
    EXPECT_EQ(rc.idleSystemNotices, c.expected);
  }
}

// Electricity of a cogeneration unit that no purpose takes and none of which goes to the network is
// named; a use in the zone, an export, or (when the surplus goes on to other zones) any use of
// cogeneration electricity in the building keeps it silent.
TEST(IdleSystems, CogenerationElectricityUsedForNothingIsNamed) {
  const std::string notice =
      "V zóně č. 1 (Byt) vyrábí kogenerační jednotka elektřinu, kterou za celý rok nevyužije žádný účel v budově "
      "a která se nedodává do sítě: elektřina z KVET ve výpočtu nepřispívá (palivo jednotky se započítává). "
      "Zvolte prosím způsob využití elektřiny z KVET a účely jejího užití v budově.";
  struct Case {
    const char* name;
    uint8_t use_mode;
    float produced, used_in_zone, offered_for_export, used_in_building;
    std::vector<std::string> expected;
  } cases[] = {
      {"zone only, no purpose", 0, 400, 0, 0, 0, {notice}},
      {"zone only, heating takes some", 0, 400, 120, 0, 120, {}},
      {"zone then network", 2, 400, 0, 400, 0, {}},
      {"other zones, none used any", 3, 400, 0, 0, 0, {notice}},
      {"other zones, one used some", 3, 400, 0, 0, 80, {}},
      {"no production", 0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IdleSystemsRun run;
    RunContext& rc = *run.rc;
    Zone& z = rc.Zones.At(1);
    z.Zahrnout = true;
    z.Nazev = "Byt";
    z.QelCHP[2] = c.produced;
    z.QelCHPproExport[2] = c.offered_for_export;
    Zone_EnergyCarriers& carriers = rc.carriers.ZoneCarriers.at(0);
    carriers.KVET_Vyuziti = c.use_mode;
    carriers.aktivniKVET_in = c.use_mode != 1;
    carriers.KVET_in.ht_Qfuel[2] = c.used_in_zone;
    rc.buildings.EvaluatedBuilding.sum_Qel_CHP_UsedIn[0] = c.used_in_building;
    NoteIdleConsumers(rc);
    EXPECT_EQ(rc.idleSystemNotices, c.expected);
  }
}

}  // namespace
}  // namespace calc
