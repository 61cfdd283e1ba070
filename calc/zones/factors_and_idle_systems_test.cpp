// The loaded zone under the factors in force, and the notices of systems that delivered nothing.
#include <gtest/gtest.h>

#include <memory>

#include "calc/zones/factors_in_force.h"
#include "calc/zones/idle_systems.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

using common::FactorEdition;

struct IdleSystemsRun {
  IdleSystemsRun() {
    CommandLine line;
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

}  // namespace
}  // namespace calc
