// Bad input through the calculation module: an included system that cannot contribute (a PV system
// without a production, lighting in a zone that its profile never occupies, heating or cooling that
// the profile never asks for) gives a notice naming the zone and the system, in the protocol and in the
// box the task window shows after the run, never a silent 0; a run limited to the energy needs names
// what the zones lack. Of the examples' own runs only the two-zone house gives one: its upper zone's
// split unit, whose residential profile cools only above 50 °C.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/sub_zone_record.h"
#include "examples/example_run_support.h"
#include "main/taskwindow/protocol_notices.h"
#include "testsupport/process_run.h"
#include "testsupport/record_edits.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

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
      {"PV without production", pv_without_production, {pv_notice}},
      {"lighting never occupied", never_occupied, {lighting_notice}},
      {"both", [&](const std::string& base) { pv_without_production(base); never_occupied(base); },
       {pv_notice, lighting_notice}},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    EXPECT_EQ(NoticesOfRun(dir.path(), c.change), c.expected);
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
  // The upper zone's profile cools only above 50 °C: its split unit has nothing to give, in both runs.
  const std::string no_cooling_need =
      "V zóně č. 2 (Podkroví - noční část) je zahrnuto chlazení, ale teplota v zóně v žádné hodině roku "
      "nepřekročí žádanou teplotu pro chlazení podle profilu užívání zóny: dodaná energie na chlazení je 0. "
      "Zkontrolujte prosím profil užívání zóny.";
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

// The apartment building's cooled shop, its heated flats and staircase all have their needs: no notice.
TEST(IdleSystemNotices, TheApartmentBuildingGivesNone) {
  testsupport::TempDir dir;
  EXPECT_EQ(taskwindow::ProtocolNotices(RunOf(dir.path(), "BytovyDum", "10", {}) + "out"), std::vector<std::string>{});
}

}  // namespace
