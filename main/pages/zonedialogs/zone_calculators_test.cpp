// The zone page's calculators and monthly editors against hand-checked values: the approximate and the
// detailed heat capacity, the pipe loss, the distribution length, the day-weighted shares, the pool's
// needs and the supply-air chart; and what each hands back on OK, Storno and the close box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "main/pages/zonedialogs/frm_c.h"
#include "main/pages/zonedialogs/frm_filebox19.h"
#include "main/pages/zonedialogs/frm_kapacita.h"
#include "main/pages/zonedialogs/frm_mes_cirk.h"
#include "main/pages/zonedialogs/frm_rozvod_tv.h"
#include "main/pages/zonedialogs/frm_rozvody.h"
#include "main/pages/zonedialogs/frm_vymenik.h"
#include "common/number_text.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/list_choice.h"
#include "testsupport/temp_dir.h"

namespace zonedialogs {
namespace {

using vbf::Contains;
using vbf::Text;
using vbf::Title;

class ZoneCalculatorsTest : public testsupport::HeadlessTest {};

TEST_F(ZoneCalculatorsTest, ApproximateCapacityByMassClass) {
  struct Case { float envelope, internal; int option; const char* shown; };
  const Case cases[] = {{500, 150, 0, "130,0"}, {500, 150, 2, "32,5"}, {500, 150, 1, "48,8"},
                        {500, 150, 3, "19,5"},  {-500, 100, 0, "0,0"}};
  for (const Case& c : cases) {
    frmKapacita dialog(rt, ',');
    dialog.load();
    EXPECT_TRUE(dialog.optKce[2].value());  // the preselected class
    dialog.txtNumber[0].setText(common::PlainNumberText(c.envelope, ','));
    dialog.txtNumber[1].setText(common::PlainNumberText(c.internal, ','));
    dialog.optKce[c.option].setValue(true);
    dialog.Calculate();
    EXPECT_EQ(dialog.lblObjem.caption(), c.shown) << c.option;
    (void)dialog.unload();
  }
  EXPECT_FLOAT_EQ(HeatCapacityCoefficient(7), 0.03f);  // no class chosen: the lightest
}

// The result reads "0" after a change, "-100" after Storno and after the close box; OK keeps it.
TEST_F(ZoneCalculatorsTest, ResultHandOverOfTheCalculators) {
  frmKapacita approximate(rt, ',');
  approximate.load();
  approximate.txtNumber[0].setText("500");
  approximate.Calculate();
  approximate.optKce[0].setValue(true);
  EXPECT_EQ(approximate.lblObjem.caption(), "0");
  approximate.cmdZrusit.Click();
  EXPECT_EQ(approximate.lblObjem.caption(), "-100");

  frmRozvody pipe(rt, ',');
  pipe.load();
  pipe.show();
  pipe.Calculate();
  pipe.txtNumber[6].setText("12");
  EXPECT_EQ(pipe.lblMa.caption(), "0");
  (void)pipe.unload();  // the close box
  EXPECT_EQ(pipe.lblMa.caption(), "-100");

  frmRozvodTV length(rt, ',');
  length.load();
  length.cmdZrusit.Click();
  EXPECT_EQ(length.Label3.caption(), "-100");
}

TEST_F(ZoneCalculatorsTest, DetailedCapacityOfLayers) {
  using L = CapacityLayer;
  const L plaster{true, 0.015f, 0.7f, 840, 1600}, masonry{true, 0.3f, 0.8f, 900, 1800},
      insulation{true, 0.1f, 0.04f, 1270, 30};
  struct Case { const char* what; CapacityGroup group; float mj; };
  const Case cases[] = {
      {"worked example", {100, {plaster, masonry, insulation, L{}, L{}}}, 15.786f},
      {"inner insulation counts alone, up to 0.1 m", {10, {L{true, 0.12f, 0.04f, 1000, 100}, masonry}}, 0.1f},
      {"equal resistances: the inner layer insulates", {10, {L{true, 0.04f, 0.04f, 1000, 1000}, L{true, 0.04f, 0.04f, 2000, 1000}}}, 0.4f},
      {"thin composition: half of 0.12 m", {10, {L{true, 0.12f, 1.0f, 1000, 1000}}}, 0.6f},
      {"unchecked row left out", {10, {L{false, 0.05f, 1.0f, 9000, 9000}, L{true, 0.05f, 1.0f, 1000, 1000}, L{true, 0.05f, 0.04f, 1000, 100}}}, 0.5f},
      {"no conductivity: nothing", {10, {L{true, 0.1f, 0.0f, 1000, 1000}}}, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(GroupHeatCapacity(c.group) / 1e6f, c.mj, 1e-4f) << c.what;

  frmC dialog(rt, ',', nullptr);
  dialog.load();
  dialog.txtA[0].setText("100");
  const char* rows[3][4] = {{"0,015", "0,7", "840", "1600"}, {"0,3", "0,8", "900", "1800"}, {"0,1", "0,04", "1270", "30"}};
  for (int k = 0; k < 3; ++k) {
    dialog.chkVrstva[k].setValue(1);
    dialog.txtD[k].setText(rows[k][0]);
    dialog.txtLa[k].setText(rows[k][1]);
    dialog.txtC[k].setText(rows[k][2]);
    dialog.txtRo[k].setText(rows[k][3]);
  }
  dialog.Calculate();
  EXPECT_EQ(dialog.lblG.caption(), "15,79");
  dialog.chkVrstva[4].setValue(1);  // a check box keeps the result
  EXPECT_EQ(dialog.lblG.caption(), "15,79");
  dialog.txtC[0].setText("841");
  EXPECT_EQ(dialog.lblG.caption(), "0");
}

TEST_F(ZoneCalculatorsTest, DetailedCapacityFieldsAndMissingCatalogue) {
  frmC dialog(rt, ',', nullptr);
  dialog.load();
  dialog.show();
  dialog.txtD[3].setFocus();
  dialog.txtD[3].setText("12");
  dialog.txtLa[3].setFocus();
  EXPECT_EQ(dialog.txtD[3].text(), "10,0000");
  dialog.txtLa[3].setText("0");
  dialog.txtC[3].setFocus();
  EXPECT_EQ(dialog.txtLa[3].text(), "1,0000");
  host.expectMsgBox(Contains("Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!"), Title("Upozornění"));
  vbf::ui::click(dialog.cmdKatalog[3]);
  EXPECT_TRUE(dialog.txtJmeno[3].text().empty());
  EXPECT_EQ(dialog.activeControl(), &dialog.cmdKatalog[3]);  // the refused pick moves no focus
  (void)dialog.unload();

  // A shown catalogue leaves the focus in the row's name, taken from or not; one that could not be
  // shown (its own message given) leaves it on the button.
  struct Case { const char* what; std::optional<LayerMaterial> taken; bool refused; bool focusInName; };
  const Case cases[] = {
      {"taken", LayerMaterial{"Beton", 0.2f, "1.3", "1020", "2300"}, false, true},
      {"closed without a choice", std::nullopt, false, true},
      {"catalogue refused", std::nullopt, true, false},
  };
  for (const Case& c : cases) {
    frmC picking(rt, ',', [&c](bool& refused) { refused = c.refused; return c.taken; });
    picking.load();
    picking.show();
    vbf::ui::click(picking.cmdKatalog[0]);
    EXPECT_EQ(picking.txtJmeno[0].text(), c.taken ? "Beton" : "") << c.what;
    if (c.taken) {
      EXPECT_EQ(picking.txtLa[0].text(), "1,3");
      EXPECT_EQ(picking.txtRo[0].text(), "2300");
    }
    EXPECT_EQ(picking.activeControl(), c.focusInName ? static_cast<vbf::Control*>(&picking.txtJmeno[0])
                                                     : &picking.cmdKatalog[0]) << c.what;
    (void)picking.unload();
  }
}

TEST_F(ZoneCalculatorsTest, PipeLossCases) {
  struct Case { const char* what; PipeInput in; std::optional<float> q; };
  const Case cases[] = {
      {"the dialog's opening values", {32, 3, 0.22f, 30, 0.04f, 50, 10, 10}, 204.3f},
      {"equal temperatures", {32, 3, 0.22f, 30, 0.04f, 20, 20, 10}, 0.0f},
      {"no insulation", {32, 3, 0.22f, 0, 0.04f, 50, 10, 10}, std::nullopt},
      {"wall of half the diameter", {32, 16, 0.22f, 30, 0.04f, 50, 10, 10}, std::nullopt},
      {"wall beyond it", {32, 20, 0.22f, 30, 0.04f, 50, 10, 10}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto q = PipeDailyLoss(c.in);
    ASSERT_EQ(q.has_value(), c.q.has_value()) << c.what;
    if (q) EXPECT_NEAR(*q, *c.q, 0.05f) << c.what;
  }
  frmRozvody dialog(rt, ',');
  dialog.load();
  dialog.Calculate();
  EXPECT_EQ(dialog.lblMa.caption(), "204,3");
  dialog.txtNumber[1].setText("16");
  dialog.Calculate();
  EXPECT_EQ(dialog.lblMa.caption(), "");  // invalid: an empty result
}

TEST_F(ZoneCalculatorsTest, DistributionLengthWithAndWithoutLoop) {
  frmRozvodTV dialog(rt, ',');
  dialog.load();
  const char* inputs[] = {"20", "10", "3", "3"};
  for (int i = 0; i < 4; ++i) dialog.txtNumber[i].setText(inputs[i]);
  struct Case { bool loop; const char* parts[4]; const char* total; };
  const Case cases[] = {{true, {"42,50", "135,00", "32,50", "68,40"}, "278,40"},
                        {false, {"0,00", "0,00", "32,50", "68,40"}, "100,90"}};
  for (const Case& c : cases) {
    dialog.chkCirk.setValue(c.loop ? 1 : 0);
    dialog.Calculate();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.txtNumber[4 + i].text(), c.parts[i]);
    EXPECT_EQ(dialog.Label3.caption(), c.total);
  }
  dialog.txtNumber[5].setText("10");  // a corrected partial length: the total follows
  EXPECT_EQ(dialog.Label3.caption(), "110,90");
  dialog.chkCirk.setValue(1);
  EXPECT_EQ(dialog.Label3.caption(), "");
  EXPECT_EQ(dialog.txtNumber[6].text(), "");
}

TEST_F(ZoneCalculatorsTest, DayWeightedShares) {
  std::array<float, 12> half{}, quarter{};
  for (int m = 0; m < 6; ++m) half[static_cast<std::size_t>(m)] = 100;
  for (int m = 0; m < 3; ++m) quarter[static_cast<std::size_t>(m)] = 100;
  EXPECT_NEAR(DayWeightedShare(half), 18100.0f / 365.0f, 1e-4f);  // 49.6 on the page
  EXPECT_NEAR(DayWeightedShare(quarter), 9000.0f / 365.0f, 1e-4f);  // 24.7
}

TEST_F(ZoneCalculatorsTest, MonthlySharesDeriveRefuseAndAverage) {
  int systems = 2;
  frmFilebox19 dialog(rt, ',', {ShareKind::Heating, [&] { return systems; }, {"80,0", "20,0", "0,0"}});
  dialog.load();
  for (int m = 0; m < 12; ++m) {  // the page's fill derives nothing before activation
    dialog.txtZdroj1[m].setText("80,0");
    dialog.txtZdroj2[m].setText("20,0");
    dialog.txtZdroj3[m].setText("0,0");
  }
  dialog.Activate();
  EXPECT_FALSE(dialog.txtZdroj2[0].enabled());
  EXPECT_EQ(dialog.txtZdroj1[0].tag(), "740");
  dialog.txtZdroj1[0].setText("30");
  EXPECT_EQ(dialog.txtZdroj2[0].text(), "70,0");
  EXPECT_EQ(dialog.txtZdroj3[0].text(), "0");
  EXPECT_EQ(dialog.txtZdroj2[1].text(), "20,0");

  dialog.txtZdroj1[1].setText("150");  // OK refuses until corrected
  host.expectMsgBox(Contains("Okno nelze zavřít"), Title("Upozornění"));
  dialog.Confirm();
  EXPECT_FALSE(dialog.confirmed());
  dialog.txtZdroj1[1].setText("80");

  dialog.chkVymenik.setValue(1);
  for (int m = 0; m < 12; ++m) dialog.txtZdroj1[m].setText(m < 6 ? "100" : "0");
  dialog.Confirm();
  ASSERT_TRUE(dialog.confirmed());
  EXPECT_NEAR(common::TextToNumber(dialog.txtPodil1.text(), ','), 49.589f, 1e-3f);
  EXPECT_NEAR(common::TextToNumber(dialog.txtPodil2.text(), ','), 50.411f, 1e-3f);

  frmFilebox19 annual(rt, ',', {ShareKind::Cooling, [&] { return systems; }, {"60,0", "40,0", "0,0"}});
  annual.load();
  annual.Activate();
  annual.TransferAnnualShares();
  EXPECT_EQ(annual.txtZdroj1[5].text(), "60,0");
  EXPECT_EQ(annual.txtZdroj2[5].text(), "40,0");
  EXPECT_EQ(annual.txtZdroj3[5].text(), "0,0");
  annual.Confirm();  // the switch clear: the page's annual shares come back
  EXPECT_EQ(annual.txtPodil1.text(), "60,0");
  EXPECT_EQ(annual.caption(), "Zadání měsíčních podílů chladících systémů na pokrytí potřeby chladu");
}

TEST_F(ZoneCalculatorsTest, ThreeSystemsKeepTheMonthWhole) {
  frmFilebox19 dialog(rt, ',', {ShareKind::HotWater, [] { return 3; }, {"40,0", "30,0", "30,0"}});
  dialog.load();
  dialog.show();
  dialog.Activate();
  EXPECT_TRUE(dialog.txtZdroj2[0].enabled());
  dialog.txtZdroj1[0].setFocus();
  dialog.txtZdroj1[0].setText("60");
  dialog.txtZdroj2[0].setFocus();
  dialog.txtZdroj2[0].setText("50");  // system 3 would be −10
  dialog.txtZdroj1[1].setFocus();
  EXPECT_EQ(dialog.txtZdroj2[0].text(), "40,0");
  EXPECT_EQ(dialog.txtZdroj3[0].text(), "0,0");
  dialog.txtZdroj1[1].setText("-5");
  dialog.txtZdroj1[2].setFocus();
  EXPECT_EQ(dialog.txtZdroj1[1].text(), "0,0");
  host.expectMsgBox(Contains("Chcete vložit podíl 0 % do všech měsíců?"), Title("Dotaz"));
  dialog.txtZdroj1[1].DblClick();
  EXPECT_EQ(dialog.txtZdroj1[11].text(), "0");
  // A month whose system 1 came from the double click: settling it rewrites both typed shares.
  dialog.txtZdroj1[2].setText("60");
  host.expectMsgBox(Contains("Chcete vložit podíl 60 % do všech měsíců?"), Title("Dotaz"));
  dialog.txtZdroj1[2].DblClick();
  ASSERT_EQ(dialog.txtZdroj1[5].text(), "60");
  dialog.txtZdroj2[5].setFocus();
  dialog.txtZdroj2[5].setText("50");
  dialog.txtZdroj1[0].setFocus();
  EXPECT_EQ(dialog.txtZdroj1[5].text(), "60,0");
  EXPECT_EQ(dialog.txtZdroj2[5].text(), "40,0");
  EXPECT_EQ(dialog.txtZdroj3[5].text(), "0,0");
  (void)dialog.unload();  // the close box: nothing handed back
  EXPECT_FALSE(dialog.confirmed());
}

TEST_F(ZoneCalculatorsTest, PoolNeedsByHand) {
  PoolInput in;
  in.volume = 1;
  in.waterInUse = 30;
  in.coldWater = 10;  // fresh water only: 1 m3 a day heated by 20 K = 83.6 MJ a day
  auto months = MonthlyPoolNeeds(in);
  EXPECT_NEAR(months[0], 31 * 83.6f, 0.01f);
  EXPECT_NEAR(months[1], 28 * 83.6f, 0.01f);
  EXPECT_NEAR(months[0] / months[3], 31.0f / 30.0f, 1e-5f);

  in = {};
  in.area = 10;
  in.wallArea = 20;
  in.wallResistance = 2;
  in.bottomResistance = 1;
  in.waterInUse = in.waterIdle = 28;
  in.airInUse = in.airIdle = 28;
  in.humidityInUse = in.humidityIdle = 100;  // no evaporation, no convection
  in.wallOutside = in.bottomOutside = 8;
  in.hours = 24;
  months = MonthlyPoolNeeds(in);  // (10/1 + 20/2) · 20 K = 400 W, 24 h × 30 d → 1036.8 MJ
  EXPECT_NEAR(months[3], 1036.8f, 0.01f);
  in.wallResistance = 0;  // one resistance missing: walls and bottom left out
  EXPECT_NEAR(MonthlyPoolNeeds(in)[3], 0.0f, 0.01f);
  in.waterInUse = 5;  // colder than the fresh water: a negative month is 0
  in.coldWater = 10;
  in.volume = 1;
  EXPECT_EQ(MonthlyPoolNeeds(in)[0], 0.0f);
}

TEST_F(ZoneCalculatorsTest, PoolDialogFieldsAndOk) {
  frmMesCirk dialog(rt, ',');
  dialog.load();
  dialog.show();
  EXPECT_TRUE(dialog.SSPanel1.visible());
  for (int k : {0, 1}) EXPECT_EQ(dialog.Shape5[k].height(), 339) << k;  // the lists' frames at 96 dpi
  EXPECT_EQ(dialog.Shape5[1].container(), &dialog.Frame2[2]);
  EXPECT_FALSE(dialog.txtNumber[11].enabled());
  dialog.txtNumber[0].setText("50");
  dialog.txtNumber[10].setText("12");
  EXPECT_EQ(dialog.txtNumber[12].text(), "36");  // 50 · 1.5 / 5 · 0.2 · 12
  EXPECT_EQ(dialog.txtNumber[11].text(), "1,080");
  dialog.txtNumber[10].setFocus();
  dialog.txtNumber[10].setText("30");
  dialog.txtNumber[15].setFocus();
  EXPECT_EQ(dialog.txtNumber[10].text(), "24,0");
  dialog.txtNumber[7].setText("26");
  dialog.chkZakryt.setValue(1);
  EXPECT_EQ(dialog.txtNumber[9].text(), "26");
  EXPECT_EQ(dialog.txtNumber[16].text(), "100");
  dialog.txtNumber[7].setText("25");
  EXPECT_EQ(dialog.txtNumber[9].text(), "25");
  dialog.cmbTyp.setListIndex(1);
  EXPECT_TRUE(dialog.Frame1.visible());
  dialog.txtTe[0].setText("12,5");
  dialog.cmdOK.Click();  // typed months come back as they are
  EXPECT_TRUE(dialog.confirmed());
  EXPECT_EQ(dialog.txtTe[0].text(), "12,5");

  frmMesCirk empty(rt, ',');
  empty.load();
  empty.cmdOK.Click();  // the pool mode with nothing entered: 0 every month
  EXPECT_EQ(empty.txtTe[6].text(), "0,0");
}

// The pool dialog computes by the positions of its two method lists: typed text must not leave one empty.
TEST_F(ZoneCalculatorsTest, PoolMethodsAreOnlyChosenFromTheirLists) {
  frmMesCirk dialog(rt, ',');
  dialog.load();
  dialog.show();
  testsupport::ExpectChoiceSurvivesTyping(dialog.cmbObjem, 2);
  EXPECT_TRUE(dialog.txtNumber[11].enabled());  // direct entry of the volume
  testsupport::ExpectChoiceSurvivesTyping(dialog.cmbTyp, 1);
}

// A climate of a constant 5 °C: with no differences both curves lie on one line and the range is
// widened by 2 K; a missing file draws nothing and says nothing.
TEST_F(ZoneCalculatorsTest, SupplyAirChart) {
  testsupport::TempDir dir;
  const auto climate = dir.path() / "climate.csv";
  {
    std::ofstream out(climate, std::ios::binary);
    out << "den;mesic;hodina;teplota;\r\n";
    for (int r = 0; r < 8760; ++r) out << "1;1;0;5;\r\n";
  }
  frmVymenik dialog(rt, ',', climate);
  dialog.load();
  for (int m = 0; m < 12; ++m) dialog.txtTe[m].setText("0");
  ASSERT_TRUE(dialog.chartRange().has_value());
  EXPECT_EQ(dialog.pctTeplota.canvas().backColor().v, 0x80000005u);  // the system's window colour
  EXPECT_FLOAT_EQ(dialog.chartRange()->first, 3.0f);
  EXPECT_FLOAT_EQ(dialog.chartRange()->second, 7.0f);
  dialog.txtTe[0].setText("-3");
  EXPECT_FLOAT_EQ(dialog.chartRange()->first, 2.0f);
  dialog.cmdPrenest.Click();
  EXPECT_EQ(dialog.txtTe[0].text(), "0");
  dialog.cmdOK.Click();
  EXPECT_TRUE(dialog.confirmed());

  frmVymenik missing(rt, ',', dir.path() / "none.csv");
  missing.load();
  missing.txtTe[0].setText("2");
  EXPECT_FALSE(missing.chartRange().has_value());
}

// A climate file that is there but cannot be read (here a pipe): one warning naming the file (not one
// per keystroke), the legend coloured, no curves, and the fields stay usable and are handed back as typed.
TEST_F(ZoneCalculatorsTest, SupplyAirChartOfAnUnreadableClimateFile) {
  testsupport::TempDir dir;
  const auto climate = dir.path() / "climate.csv";
  ASSERT_EQ(::mkfifo(climate.c_str(), 0600), 0);
  host.expectMsgBox(Text("Soubor " + climate.string() + " s klimatickými daty nemá předepsaný formát nebo je poškozen."),
                    Title("Upozornění"), vbf::Icon{vbf::MsgIcon::Critical});
  frmVymenik dialog(rt, ',', climate);
  dialog.load();
  for (int m = 0; m < 12; ++m) dialog.txtTe[m].setText("1,5");
  EXPECT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_FALSE(dialog.chartRange().has_value());
  EXPECT_EQ(dialog.Line1[0].backColor().v, 0x006E00u);  // RGB 0, 110, 0
  EXPECT_EQ(dialog.Line1[1].backColor().v, 0x5900B3u);  // RGB 179, 0, 89
  dialog.cmdOK.Click();
  EXPECT_TRUE(dialog.confirmed());
  EXPECT_EQ(dialog.txtTe[11].text(), "1,5");
}

}  // namespace
}  // namespace zonedialogs
