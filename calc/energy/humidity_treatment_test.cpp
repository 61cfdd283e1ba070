// Tests of humidification and dehumidification energy; expected values worked out by hand in each case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/energy/humidity_treatment.h"
#include "calc/run/recording_progress_view.h"

namespace calc {
namespace {

class HumidityTreatment : public ::testing::Test {
 protected:
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc = std::make_unique<RunContext>(CommandLine{}, ui, view);
  Zone& z = rc->Zones.At(1);
};

TEST_F(HumidityTreatment, HumidifiersShareTheNeedLessTheirRecovery) {
  // Need 1000, shares 60/40, recovery 20 %, distribution 90 %, efficiencies 95/100:
  // nd 480/320, delivered 533.33/355.56, use 561.40/355.56, Eh 916.96.
  z.Zvlhcovani = true;
  z.akt_Potreba_Zvlhcovani = 1000;
  z.hum_PocetZarizeni = 2;
  z.hum_Zarizeni[0].ZZV = z.hum_Zarizeni[1].ZZV = 20;
  z.hum_Zarizeni[0].Ucinnost = 95;
  z.hum_Zarizeni[1].Ucinnost = 100;
  HumidityHourInputs in;
  in.humidifier_share = {60, 40, 0};
  in.humidification_distribution = 90;
  const HumidityHourEnergy e = HumidityTreatmentEnergy(*rc, in);
  EXPECT_NEAR(z.hum_Zarizeni[0].akt_QH_nd, 480.0f, 0.01f);
  EXPECT_NEAR(z.hum_Zarizeni[1].akt_QH_distr, 355.56f, 0.01f);
  EXPECT_NEAR(z.hum_Zarizeni[0].akt_QH_fuel, 561.40f, 0.01f);
  EXPECT_NEAR(e.humidification, 916.96f, 0.01f);
  EXPECT_EQ(e.dehumidification, 0.0f);
  in.humidifier_share = {60, 40.05f, 0};
  EXPECT_NO_THROW((void)HumidityTreatmentEnergy(*rc, in));
  in.humidifier_share = {60, 40.2f, 0};
  EXPECT_THROW((void)HumidityTreatmentEnergy(*rc, in), FatalError);
  z.akt_Potreba_Zvlhcovani = 0;  // no need: shares not checked
  EXPECT_NO_THROW((void)HumidityTreatmentEnergy(*rc, in));
}

TEST_F(HumidityTreatment, CondensationDehumidifierAddsTheColdToTheDewPoint) {
  // Need 500, one device, distribution 100 %, efficiency 50 %. Plain device: use 1000.
  z.Odvlhcovani = true;
  z.akt_Potreba_Odvlhcovani = 500;
  z.V = 300;
  z.dehum_PocetZarizeni = 1;
  z.dehum_Zarizeni[0].Ucinnost = 50;
  HumidityHourInputs in;
  in.dehumidifier_share = {100, 0, 0};
  in.heating_setpoint = 20;
  in.air_temperature = 24;
  in.relative_humidity = 60;
  in.external_humidity_ratio = 0.010f;
  in.external_air_flow = 360;
  EXPECT_NEAR(HumidityTreatmentEnergy(*rc, in).dehumidification, 1000.0f, 0.01f);
  // Condensation, neither heating nor cooling need: fresh air 360 m3/h cooled from 20 °C to the dew
  // point of 24 °C / 60 % (15.77 °C by Magnus): (20 − 15.77) · 0.1 · 1211 = 512 Wh more need.
  z.dehum_Zarizeni[0].KondOdvlhc = 1;
  const float e = HumidityTreatmentEnergy(*rc, in).dehumidification;
  EXPECT_NEAR(z.dehum_Zarizeni[0].akt_QDH_nd, 500.0f + 4.23f * 0.1f * 1211.0f, 3.0f);
  EXPECT_NEAR(e, 2.0f * z.dehum_Zarizeni[0].akt_QDH_nd, 0.01f);
  // Cooling hour: the larger of the external flow and the fresh air-cooling flow (720 m3/h) and, as the
  // water to be removed (0.0020 kg/kg) now exceeds the outdoor air's 0.001, the recirculated 100 m3/h:
  // the same cold per m3/h as above, for 820 m3/h.
  const float cold_per_flow = (z.dehum_Zarizeni[0].akt_QDH_nd - 500.0f) / 360.0f;
  z.akt_Potreba_Chlazeni = 1000;
  z.akt_VhumC_in = 720;
  z.akt_VhumC_rc = 100;
  in.external_humidity_ratio = 0.001f;
  (void)HumidityTreatmentEnergy(*rc, in);
  EXPECT_NEAR(z.dehum_Zarizeni[0].akt_QDH_nd, 500.0f + cold_per_flow * 820.0f, 0.5f);
  z.akt_Potreba_Chlazeni = 0;
  // Dew point above the heating set point: no cold term.
  in.heating_setpoint = 10;
  EXPECT_NEAR(HumidityTreatmentEnergy(*rc, in).dehumidification, 1000.0f, 0.01f);
  // Dry air and no volume: finite, the share of the need alone.
  in.relative_humidity = 0;
  z.V = 0;
  EXPECT_NEAR(HumidityTreatmentEnergy(*rc, in).dehumidification, 1000.0f, 0.01f);
}

}  // namespace
}  // namespace calc
