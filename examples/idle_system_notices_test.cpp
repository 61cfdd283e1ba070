// Bad input through the calculation module: an included system that cannot contribute (a PV system
// without a production, lighting in a zone that its profile never occupies or lighting without power
// where the profile asks for light, heating or cooling that the profile never asks for, an unheated
// space with no construction towards the zone or none and no air change towards the outside) gives a
// notice naming the zone and the system, in the protocol and in the box the task window shows after
// the run, never a silent 0; a run limited to the energy needs names what the zones lack. Of the
// examples' own runs only the two-zone house gives one: its upper zone's split unit, whose residential
// profile cools only above 50 °C.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/collector_system_record.h"
#include "common/records/sub_zone_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "examples/example_run_support.h"
#include "main/taskwindow/protocol_notices.h"
#include "platform/text/cp1250.h"
#include "testsupport/process_run.h"
#include "testsupport/record_edits.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The two-zone house's upper zone: its residential profile cools only above 50 °C, so its split unit
// has nothing to give and is named in every run that calculates that zone.
const std::string kSplitUnitNotice =
    "V zóně č. 2 (Podkroví - noční část) je zahrnuto chlazení, ale teplota v zóně v žádné hodině roku "
    "nepřekročí žádanou teplotu pro chlazení podle profilu užívání zóny: dodaná energie na chlazení je 0. "
    "Zkontrolujte prosím profil užívání zóny.";

struct BadInput {
  const char* name;
  std::function<void(const std::string& base)> change;
  std::vector<std::string> expected;  // the notices, as the end box shows them
};

// The run of a copy of `task` changed by `change`; its base.
std::string RunOf(const fs::path& folder, const char* task, const char* zones,
                  const std::function<void(const std::string&)>& change) {
  for (const char* name : {"LANGUAGE", "LC_NUMERIC"}) unsetenv(name);
  setenv("LC_ALL", "C.UTF-8", 1);
  const std::string base = examples::CopyPreparedTask(folder, task, change);
  EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, zones, true, false)), 0);
  EXPECT_FALSE(fs::exists(base + "err"));
  return base;
}

std::vector<std::string> NoticesOfRun(const fs::path& folder, const std::function<void(const std::string&)>& change) {
  return taskwindow::ProtocolNotices(RunOf(folder, "RodinnyDum", "01", change) + "out");
}

// A sunspace before the house's south wall as its page stores it: glazed to the south, walled to the east
// and west, roofed, and towards the zone a wall of `wall_area` m2 (0: its size never entered).
void AddSunspace(const std::string& base, float wall_area) {
  common::records::UnheatedSpaceRecord r = common::records::new_unheated_space_record();
  r.set_text("SpaceName", "Zimní zahrada");
  r.set_f32("SpaceInUse", 1.0f);
  r.set_i16("CalcMethod", common::records::unheated_space::kDetailed);
  r.set_f32("AirVolume", 27.0f);
  r.set_f32("AirChangeRate", 0.5f);
  r.set_i16("OpaqueInUse_i", 1);
  r.set_text("OpaqueName_i", "Obvodová stěna z pórobetonu se zateplením");
  r.set_f32("OpaqueA_i", wall_area);
  r.set_f32("OpaqueU_i", 0.142f);
  const struct {
    const char* composition;
    float area;
    common::records::unheated_space::Orientation orientation;
  } outside[] = {{"Obvodová stěna z pórobetonu se zateplením", 6.75f, common::records::unheated_space::kEast},
                 {"Obvodová stěna z pórobetonu se zateplením", 6.75f, common::records::unheated_space::kWest},
                 {"Šikmá střecha s tepelnou izolací mezi a pod krokvemi", 10.0f,
                  common::records::unheated_space::kHorizontal}};
  for (std::size_t k = 0; k < std::size(outside); ++k) {
    r.set_i16("OpaqueInUse_e", 1, k);
    r.set_text("OpaqueName_e", outside[k].composition, k);
    r.set_f32("OpaqueA_e", outside[k].area, k);
    r.set_f32("OpaqueU_e", 0.142f, k);
    r.set_f32("OpaqueAbsorptance_e", 0.6f, k);
    r.set_i16("OpaqueOrientation_e", outside[k].orientation, k);
    r.set_f32("OpaqueShadeOverhang_e", 1.0f, k);
    r.set_f32("OpaqueShadeFins_e", 1.0f, k);
    r.set_f32("OpaqueShadeHorizon_e", 1.0f, k);
    r.set_f32("OpaqueEmissivity_e", 0.9f, k);
  }
  r.set_i16("GlazedInUse_e", 1);
  r.set_text("GlazedName_e", "Okno s izolačním trojsklem");
  r.set_f32("GlazedA_e", 1.875f);
  r.set_f32("GlazedCount_e", 5.76f);
  r.set_f32("GlazedU_e", 0.8f);
  r.set_f32("GlazedSolarG_e", 0.5f);
  r.set_f32("GlazedCorrection_e", 0.7f);
  r.set_i16("GlazedOrientation_e", common::records::unheated_space::kSouth);
  r.set_f32("GlazedShadeOverhang_e", 1.0f);
  r.set_f32("GlazedShadeFins_e", 1.0f);
  r.set_f32("GlazedShadeHorizon_e", 1.0f);
  ASSERT_TRUE(common::records::write_records<common::records::UnheatedSpaceRecordLayout>(base + "Z01", {&r, 1}));
}

TEST(IdleSystemNotices, EachIncludedSystemWithoutItsValueIsNamed) {
  const std::string pv_notice =
      "V zóně č. 1 (Obytná zóna) je zahrnut fotovoltaický systém bez vypočtené produkce elektřiny: ve výpočtu "
      "nepřispívá. Otevřete a uložte prosím stránku fotovoltaického systému zóny.";
  const std::string lighting_notice =
      "V zóně č. 1 (Obytná zóna) je zadáno osvětlení, ale profil užívání zóny ji v žádné hodině s požadovanou "
      "osvětleností neobsazuje: dodaná energie na osvětlení je 0. Zkontrolujte prosím profil užívání zóny.";
  const auto pv_without_production = [](const std::string& base) {
    examples::EditZoneRecord(base, 1, [](auto& zone) {
      zone.set_u8("fv_Vypocet", 1);  // entered monthly, but no month holds a production
      for (std::size_t m = 0; m < 12; ++m) zone.set_f32("fv_Produkce", 0.0f, m);
    });
  };
  const auto never_occupied = [](const std::string& base) {
    testsupport::EditRecords<common::records::SubZoneRecordLayout>(base + "D01", [](auto& records) {
      for (auto& sub_zone : records) {
        sub_zone.set_u8("AbsenceFromOccupancy", 0);
        sub_zone.set_f32("AbsenceFactor", 1.0f);  // nobody there, in every hour
      }
    });
  };
  const std::string unpowered_lighting_notice =
      "V zóně č. 1 (Obytná zóna) požaduje profil užívání osvětlenost, ale měrný příkon osvětlovací soustavy je "
      "0: dodaná energie na osvětlení (mimo nouzové osvětlení) je 0. Zadejte prosím příkon osvětlovací soustavy "
      "zóny.";
  const auto unpowered_lighting = [](const std::string& base) {
    examples::EditZoneRecord(base, 1, [](auto& zone) { zone.set_f32("osv_MernyPrikonOsvetleni", 0.0f); });
  };
  const std::string sunspace_notice =
      "V zóně č. 1 (Obytná zóna) je zahrnut nevytápěný prostor č. 1 (Zimní zahrada), mezi nímž a zónou není "
      "žádná konstrukce s plochou a součinitelem prostupu tepla: ve výpočtu nepřispívá. Doplňte prosím "
      "konstrukce mezi nevytápěným prostorem a interiérem.";
  // Its constructions to the exterior left out and no air change: b = 0, the wall towards the zone
  // carries nothing. An air change alone is a loss to the outside again.
  const auto closed_sunspace = [](const std::string& base) {
    AddSunspace(base, 7.04f);
    testsupport::EditFirstRecord<common::records::UnheatedSpaceRecordLayout>(base + "Z01", [](auto& space) {
      for (std::size_t k = 0; k < common::records::unheated_space::kItems; ++k) {
        space.set_i16("OpaqueInUse_e", 0, k);
        space.set_i16("GlazedInUse_e", 0, k);
      }
      space.set_f32("AirChangeRate", 0.0f);
    });
  };
  const auto aired = [](const std::string& base) {
    testsupport::EditFirstRecord<common::records::UnheatedSpaceRecordLayout>(
        base + "Z01", [](auto& space) { space.set_f32("AirChangeRate", 0.5f); });
  };
  // A garage entered by its air volume alone: without constructions its air may be tied to nothing in an
  // hour, and the run still goes on and names it.
  const auto air_alone = [](const std::string& base) {
    common::records::UnheatedSpaceRecord r = common::records::new_unheated_space_record();
    r.set_text("SpaceName", "Garáž");
    r.set_f32("SpaceInUse", 1.0f);
    r.set_i16("CalcMethod", common::records::unheated_space::kDetailed);
    r.set_f32("AirVolume", 50.0f);
    ASSERT_TRUE(common::records::write_records<common::records::UnheatedSpaceRecordLayout>(base + "Z01", {&r, 1}));
  };
  const auto approximate_without_area = [](const std::string& base) {
    common::records::UnheatedSpaceRecord r = common::records::new_unheated_space_record();
    r.set_f32("SpaceInUse", 1.0f);  // nor named: the form number finds it
    r.set_f32("ApproxU", 0.3f);
    r.set_f32("ApproxFactorB", 0.8f);
    ASSERT_TRUE(common::records::write_records<common::records::UnheatedSpaceRecordLayout>(base + "Z01", {&r, 1}));
  };
  // Collector forms, one without its mean fluid temperature: beside a complete form the zone produces by
  // that one and the incomplete form is named; alone, the zone gives no collector heat and both are said.
  const std::string collector_notice =
      "V zóně č. 1 (Obytná zóna) nemá solární kolektor formuláře č. 2 zadány všechny parametry pro výpočet "
      "produkce tepla: ve výpočtu nepřispívá. Doplňte prosím jeho parametry na stránce solárních kolektorů zóny.";
  const auto collectors = [](const std::string& base, bool with_complete) {
    examples::EditZoneRecord(base, 1, [](auto& zone) {
      zone.set_u8("sk_Vypocet", 2);
      for (std::size_t m = 1; m <= 12; ++m) zone.set_f32("sk_Produkce", 100.0f, m);
    });
    auto complete = common::records::new_collector_system_record("", 49.74f, 0.1f);
    complete.set_f32("CollectorAperture", 2), complete.set_f32("Eta0", 0.8f);
    complete.set_f32("LossCoefficientA1", 4), complete.set_f32("MeanFluidTemperature", 40);
    complete.set_f32("CollectorTilt", 45);
    for (std::size_t k = 0; k < 9; ++k) complete.set_f32("LongitudinalModifiers", 1, k);
    auto no_fluid = complete;
    no_fluid.set_f32("MeanFluidTemperature", 0);
    std::ofstream file(base + "K01", std::ios::binary);
    if (with_complete) file.write(complete.bytes().data(), static_cast<std::streamsize>(complete.bytes().size()));
    file.write(no_fluid.bytes().data(), static_cast<std::streamsize>(no_fluid.bytes().size()));
  };
  const std::string lone_form_notice =
      "V zóně č. 1 (Obytná zóna) nemá solární kolektor formuláře č. 1 zadány všechny parametry pro výpočet "
      "produkce tepla: ve výpočtu nepřispívá. Doplňte prosím jeho parametry na stránce solárních kolektorů zóny.";
  const std::string no_collector_heat_notice =
      "V zóně č. 1 (Obytná zóna) jsou zahrnuty solární kolektory bez vypočtené produkce tepla: ve výpočtu "
      "nepřispívají. Otevřete a uložte prosím stránku solárních kolektorů zóny.";
  // A complete form whose heat the zone's monthly hot-water shares all exclude: it produces, and the
  // zone takes none of it, so nothing of its heat lowers the delivered energy.
  const auto collector_heat_unused = [](const std::string& base) {
    examples::EditZoneRecord(base, 1, [](auto& zone) {
      zone.set_u8("sk_Vypocet", 2);
      for (std::size_t m = 1; m <= 12; ++m) zone.set_f32("sk_Produkce", 100.0f, m);
      zone.set_u8("sk_PouzitiKolektoru", 1);
      zone.set_i16("sk_PouzitPrebytkyKolektoru", 0);
      for (std::size_t m = 0; m < 12; ++m) zone.set_f32("sk_PodilTV", 0.0f, m);
    });
    auto form = common::records::new_collector_system_record("", 49.74f, 0.1f);
    form.set_f32("CollectorAperture", 2), form.set_f32("Eta0", 0.8f);
    form.set_f32("LossCoefficientA1", 4), form.set_f32("MeanFluidTemperature", 40);
    form.set_f32("CollectorTilt", 45);
    for (std::size_t k = 0; k < 9; ++k) form.set_f32("LongitudinalModifiers", 1, k);
    ASSERT_TRUE(common::records::write_records<common::records::CollectorSystemRecordLayout>(base + "K01", {&form, 1}));
  };
  const std::string unused_collector_heat_notice =
      "V zóně č. 1 (Obytná zóna) vyrábějí solární kolektory teplo, které za celý rok nevyužije žádný účel v "
      "budově: teplo z kolektorů ve výpočtu nepřispívá. Zkontrolujte prosím podíly a způsob využití energie z "
      "kolektorů v zóně.";
  const std::string heating_notice =
      "V zóně č. 1 (Obytná zóna) je zahrnuto vytápění, ale teplota v zóně v žádné hodině roku neklesne pod "
      "žádanou teplotu pro vytápění podle profilu užívání zóny: dodaná energie na vytápění je 0. Zkontrolujte "
      "prosím profil užívání zóny.";
  const auto never_heated = [](const std::string& base) {
    testsupport::EditRecords<common::records::SubZoneRecordLayout>(base + "D01", [](auto& records) {
      for (auto& sub_zone : records) {  // a heating set point far below any temperature of the house
        for (std::size_t i = 0; i < 13; ++i) sub_zone.set_f32("HeatingSetpoint.Values", -50.0f, i);
        for (std::size_t i = 0; i < 72; ++i) sub_zone.set_f32("HeatingSetpoint.DayProfiles", -50.0f, i);
        for (std::size_t i = 0; i < 24; ++i) {
          sub_zone.set_f32("HeatingSetpoint.Atypical1Profile", -50.0f, i);
          sub_zone.set_f32("HeatingSetpoint.Atypical2Profile", -50.0f, i);
        }
      }
    });
  };
  const BadInput cases[] = {
      {"the example as it is", {}, {}},
      {"heating never needed", never_heated, {heating_notice}},
      {"a sunspace with its wall towards the zone", [](const std::string& base) { AddSunspace(base, 7.04f); }, {}},
      {"a sunspace whose wall towards the zone has no area", [](const std::string& base) { AddSunspace(base, 0.0f); },
       {sunspace_notice}},
      {"a sunspace with nothing towards the outside", closed_sunspace,
       {"V zóně č. 1 (Obytná zóna) je zahrnut nevytápěný prostor č. 1 (Zimní zahrada), mezi nímž a exteriérem či "
        "zeminou není žádná konstrukce s plochou a součinitelem prostupu tepla ani zadané větrání: jeho činitel "
        "teplotní redukce je 0, konstrukce mezi ním a zónou se do měrného tepelného toku nevytápěnými prostory a "
        "průměrného součinitele prostupu tepla nezapočítají. Doplňte prosím konstrukce mezi nevytápěným "
        "prostorem a exteriérem či zeminou nebo intenzitu větrání."}},
      {"a sunspace aired only", [&](const std::string& base) { closed_sunspace(base); aired(base); }, {}},
      {"an unheated space of air alone", air_alone,
       {"V zóně č. 1 (Obytná zóna) je zahrnut nevytápěný prostor č. 1 (Garáž), mezi nímž a zónou není žádná "
        "konstrukce s plochou a součinitelem prostupu tepla: ve výpočtu nepřispívá. Doplňte prosím konstrukce "
        "mezi nevytápěným prostorem a interiérem."}},
      {"an approximate unheated space without an area", approximate_without_area,
       {"V zóně č. 1 (Obytná zóna) je zahrnut nevytápěný prostor č. 1, mezi nímž a zónou není žádná konstrukce s "
        "plochou a součinitelem prostupu tepla: ve výpočtu nepřispívá. Doplňte prosím konstrukce mezi "
        "nevytápěným prostorem a interiérem."}},
      {"PV without production", pv_without_production, {pv_notice}},
      {"a collector form without its fluid temperature", [&](const std::string& b) { collectors(b, true); },
       {collector_notice}},
      {"the zone's only collector form without it", [&](const std::string& b) { collectors(b, false); },
       {no_collector_heat_notice, lone_form_notice}},
      {"collector heat that the zone's shares all exclude", collector_heat_unused, {unused_collector_heat_notice}},
      {"lighting never occupied", never_occupied, {lighting_notice}},
      {"lighting without power", unpowered_lighting, {unpowered_lighting_notice}},
      {"lighting without power, never occupied", [&](const std::string& base) {
         unpowered_lighting(base);
         never_occupied(base);
       }, {}},
      {"both", [&](const std::string& base) { pv_without_production(base); never_occupied(base); },
       {pv_notice, lighting_notice}},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    EXPECT_EQ(NoticesOfRun(dir.path(), c.change), c.expected);
  }
}

// The house's hot-water source given the heating source's carrier with another CO2 factor: the zone
// books that carrier once, with the heating source's factors, and the run names both sources and says
// that the second's factors were not used.
TEST(IdleSystemNotices, ASecondSourceOfOneCarrierWithOtherFactorsIsNamed) {
  std::string heating, hot_water;
  const auto same_carrier = [&](const std::string& base) {
    examples::EditZoneRecord(base, 1, [&](auto& zone) {
      heating = zone.text("vyt_Zdroj.Nazev", 0);
      hot_water = zone.text("tv_Zdroj.Nazev", 0);
      zone.set_u8("tv_Zdroj.Energonositel", zone.u8("vyt_Zdroj.Energonositel", 0), 0);
      zone.set_text("tv_Zdroj.VlastniEN", zone.text("vyt_Zdroj.VlastniEN", 0), 0);
      zone.set_f32("tv_Zdroj.fNPE", zone.f32("vyt_Zdroj.fNPE", 0), 0);
      zone.set_f32("tv_Zdroj.fCO2", zone.f32("vyt_Zdroj.fCO2", 0) + 0.1f, 0);
    });
  };
  testsupport::TempDir dir;
  const std::vector<std::string> notices = NoticesOfRun(dir.path(), same_carrier);
  ASSERT_EQ(notices.size(), 1u);
  const std::string& n = notices[0];
  EXPECT_EQ(n.rfind("V zóně č. 1 (Obytná zóna) má zdroj tepla pro přípravu teplé vody \"" + hot_water + "\"", 0), 0u) << n;
  EXPECT_NE(n.find("jako zdroj tepla pro vytápění \"" + heating + "\""), std::string::npos) << n;
  EXPECT_NE(n.find("jeho zadané faktory nebyly použity"), std::string::npos) << n;
}

// The surplus storage of the house's PV: a battery or tank chosen without what it holds keeps nothing, and a
// tank heated with an efficiency of 0 loses what it takes. Each is named; a complete battery is not.
TEST(IdleSystemNotices, APvStorageThatHoldsNothingIsNamed) {
  const auto storage = [](int16_t kind, float ampere_hours, float tank_kwh, float efficiency) {
    return [=](const std::string& base) {
      examples::EditZoneRecord(base, 1, [=](auto& zone) {
        zone.set_i16("fv_TypAkumulace", kind);
        zone.set_i16("fv_bat_Pocet", 1);
        zone.set_f32("fv_bat_Kapacita", ampere_hours);
        zone.set_f32("fv_bat_Napeti", 48.0f);
        zone.set_f32("fv_bat_HloubkaVybiti", 80.0f);
        zone.set_f32("fv_TepKapacitaZasobniku", tank_kwh);
        zone.set_f32("fv_UcinnostOhrevuTV", efficiency);
      });
    };
  };
  const std::string zone = "V zóně č. 1 (Přízemí - denní část) je zvolena akumulace elektřiny z FV systému do ";
  const std::string battery_notice =
      zone + "akumulátorů s nulovou uložitelnou energií (jmenovitá kapacita, napětí, hloubka vybíjení nebo počet "
             "akumulátorů je 0): akumulátory ve výpočtu nepřispívají. Doplňte prosím parametry akumulátorů v okně "
             "akumulace získané energie.";
  const std::string capacity_notice =
      zone + "zásobníku teplé vody s nulovou tepelnou kapacitou: zásobník ve výpočtu nepřispívá. Doplňte prosím "
             "jeho kapacitu v okně akumulace získané energie.";
  const std::string efficiency_notice =
      zone + "zásobníku teplé vody s nulovou účinností ohřevu vody: elektřina ukládaná do zásobníku vodu neohřeje "
             "a ve výpočtu se ztrácí. Doplňte prosím účinnost ohřevu v okně akumulace získané energie.";
  const BadInput cases[] = {
      {"a battery of 100 Ah", storage(1, 100.0f, 0.0f, 0.0f), {kSplitUnitNotice}},
      {"a battery of 0 Ah", storage(1, 0.0f, 0.0f, 0.0f), {battery_notice, kSplitUnitNotice}},
      {"a tank without its capacity", storage(2, 0.0f, 0.0f, 95.0f), {capacity_notice, kSplitUnitNotice}},
      {"a tank heated with an efficiency of 0", storage(2, 0.0f, 5.0f, 0.0f), {efficiency_notice, kSplitUnitNotice}},
      {"a battery then a tank, neither complete", storage(3, 0.0f, 5.0f, 0.0f),
       {battery_notice, efficiency_notice, kSplitUnitNotice}},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    EXPECT_EQ(taskwindow::ProtocolNotices(RunOf(dir.path(), "DvouzonovyDum", "02", c.change) + "out"), c.expected);
  }
}

// A zone that asks for a system without naming its source or device limits the run to the energy needs.
// The end box then names what the zone lacks, not the heat sources, which the limited run never asked for
// energy; the needs of every zone are those of the complete task.
TEST(IdleSystemNotices, ALimitedRunNamesWhatTheZoneLacks) {
  const auto needs_of = [](const std::string& base) {
    const std::string xml = examples::ReadFile(base + "exm");
    return std::pair{examples::EvaluatedBuildingValue(xml, "Qh_EnergyNeed", "Qh_Annual"),
                     examples::EvaluatedBuildingValue(xml, "EnergyNeedForHeating", "QHnd_EnergyRelArea")};
  };
  testsupport::TempDir complete_dir, limited_dir;
  const std::string complete = RunOf(complete_dir.path(), "DvouzonovyDum", "02", {});
  const std::string limited = RunOf(limited_dir.path(), "DvouzonovyDum", "02", [](const std::string& base) {
    // zone 2 is cooled by its split unit: cold air ticked, no device chosen
    examples::EditZoneRecord(base, 2, [](auto& zone) { zone.set_u8("chl_TypSoustavy", 1); });
  });
  const std::string& no_cooling_need = kSplitUnitNotice;  // in both runs
  EXPECT_EQ(taskwindow::ProtocolNotices(complete + "out"), std::vector<std::string>{no_cooling_need});
  EXPECT_EQ(taskwindow::ProtocolNotices(limited + "out"),
            (std::vector<std::string>{
                "Pro zónu č. 2 (Podkroví - noční část) není zadáno žádné zařízení pro dopravu vzduchu ve vzduchovém "
                "chladícím systému.",
                "Není možné provést kompletní výpočet a následně zpracovat PENB, protože v některé zóně nejsou "
                "zadána všechna potřebná technická zařízení. Vypočítat lze pouze průměrný součinitel prostupu "
                "tepla a potřebu energie na vytápění a chlazení (bez vlivu případných zisků z akumulačních nádrží "
                "a rozvodů).",
                no_cooling_need}));
  const auto [need, specific_need] = needs_of(limited);
  ASSERT_TRUE(need && specific_need);
  EXPECT_GT(*need, 0.0);
  EXPECT_EQ(needs_of(limited), needs_of(complete));
  EXPECT_NE(examples::ReadFile(limited + "exm").find("<ReferenceBuildingCalculation>NO<"), std::string::npos);
}

// A ceiling between the two zones of the house couples them only while both are calculated. Left out of
// the calculation, or gone from the task, the other zone is named, and zone 1 keeps the need it has
// without any interface. A coefficient through the ground, which the hourly need leaves out, is named too.
TEST(IdleSystemNotices, AnInterfaceWithAZoneLeftOutIsNamed) {
  const auto with_ceiling = [](int second_zone) {
    return [second_zone](const std::string& base) {
      auto link = common::records::new_zone_link_record();
      link.set_i16("SecondZoneIndex", static_cast<int16_t>(second_zone - 1));
      link.set_i16("ConstructionIncluded", 1, 0);
      link.set_f32("ConstructionA", 68.0f, 0);
      link.set_f32("ConstructionU", 0.5f, 0);
      const std::vector records{link};
      ASSERT_TRUE(common::records::write_records<common::records::ZoneLinkRecordLayout>(base + "DT3", records));
    };
  };
  const auto left_out = [&](const std::string& base) {
    with_ceiling(2)(base);
    examples::EditZoneRecord(base, 2, [](auto& zone) { zone.set_u8("Zahrnout", 0); });
  };
  const auto need_of_zone_1 = [](const std::string& base) {
    return examples::EvaluatedBuildingValue(examples::ReadFile(base + "exm"), "Qh_EnergyNeed", "Qh_Annual");
  };
  const auto through_ground = [&](const std::string& base) {
    with_ceiling(2)(base);
    testsupport::EditRecords<common::records::ZoneLinkRecordLayout>(
        base + "DT3", [](auto& records) { records.front().set_f32("GroundHeatTransfer", 20.0f); });
  };
  testsupport::TempDir alone_dir, coupled_dir, left_out_dir, missing_dir, ground_dir;
  const std::string alone = RunOf(alone_dir.path(), "DvouzonovyDum", "02", [](const std::string& base) {
    examples::EditZoneRecord(base, 2, [](auto& zone) { zone.set_u8("Zahrnout", 0); });
  });
  const std::string coupled = RunOf(coupled_dir.path(), "DvouzonovyDum", "02", with_ceiling(2));
  const std::string without = RunOf(left_out_dir.path(), "DvouzonovyDum", "02", left_out);
  const std::string missing = RunOf(missing_dir.path(), "DvouzonovyDum", "02", with_ceiling(3));
  const std::string ground = RunOf(ground_dir.path(), "DvouzonovyDum", "02", through_ground);
  const std::string& split_unit = kSplitUnitNotice;
  EXPECT_EQ(taskwindow::ProtocolNotices(coupled + "out"), std::vector<std::string>{split_unit});
  EXPECT_EQ(taskwindow::ProtocolNotices(without + "out"),
            std::vector<std::string>{"Rozhraní mezi zónami č. 1 (zóna č. 1 - zóna č. 2) se ve výpočtu neuplatní: "
                                     "zóna č. 2 není zahrnuta do výpočtu energetické bilance budovy."});
  EXPECT_EQ(taskwindow::ProtocolNotices(missing + "out"),
            (std::vector<std::string>{"Rozhraní mezi zónami č. 1 (zóna č. 1 - zóna č. 3) se ve výpočtu neuplatní: "
                                     "zóna č. 3 v úloze není.",
                                     split_unit}));
  EXPECT_EQ(taskwindow::ProtocolNotices(ground + "out"),
            (std::vector<std::string>{"Rozhraní mezi zónami č. 1 (zóna č. 1 - zóna č. 2): měrný tepelný tok zeminou "
                                     "mezi oběma zónami hodinový výpočet potřeby energie neuvažuje, uplatní se jen "
                                     "v měsíční bilanci tepelných toků.",
                                     split_unit}));
  ASSERT_TRUE(need_of_zone_1(alone));
  EXPECT_EQ(need_of_zone_1(without), need_of_zone_1(alone));
  // The zone left out is named as such, not listed with a blank name and zeros.
  const std::string protocol = platform::text::utf8_from_cp1250(examples::ReadFile(without + "out"));
  EXPECT_NE(protocol.find("Zóna není zahrnuta do výpočtu energetické bilance budovy."), std::string::npos);
  EXPECT_EQ(protocol.find("Měrné tepelné toky zóny č. 2"), std::string::npos);
  EXPECT_NE(protocol.find("Měrné tepelné toky zóny č. 1"), std::string::npos);
}

// The apartment building's cooled shop, its heated flats and staircase all have their needs: no notice.
TEST(IdleSystemNotices, TheApartmentBuildingGivesNone) {
  testsupport::TempDir dir;
  EXPECT_EQ(taskwindow::ProtocolNotices(RunOf(dir.path(), "BytovyDum", "10", {}) + "out"), std::vector<std::string>{});
}

}  // namespace
