// The required-U calculation against the cases worked out by hand.
#include "main/calculators/required_u.h"
#include "main/calculators/frm_urq_urc.h"

#include <gtest/gtest.h>
#include <tuple>

namespace calculators {
namespace {

TEST(RequiredU, TableCorrectionAndRounding) {
  struct Case { int row; bool heavy; float fw, thetaIm; float un20, un, urec; };
  for (const Case& c : {Case{3, true, 0, 20, 0.30f, 0.30f, 0.25f}, {3, false, 0, 20, 0.30f, 0.30f, 0.20f},
                        {3, true, 0, 15, 0.30f, 0.45f, 0.36f},     {3, true, 0, 18, 0.30f, 0.30f, 0.25f},
                        {3, true, 0, 22.1f, 0.30f, 0.27f, 0.22f},  {3, true, 0, 0, 0.30f, 0.30f, 0.25f},
                        {3, true, 0, 10, 0.30f, 0.80f, 0.65f},     {20, true, 0, 20, 0.30f, 0.30f, 0.20f},
                        {20, true, 40, 20, 0.86f, 0.85f, 0.60f},   {20, true, 50, 20, 1.00f, 1.00f, 0.70f},
                        {20, true, 60, 20, 1.06f, 1.05f, 0.80f},   {20, true, 150, 20, 1.30f, 1.30f, 1.20f},
                        {-1, true, 0, 20, 5.8f, 5.8f, 5.8f}}) {
    RequiredUInput in;
    in.row = c.row;
    in.heavy = c.heavy;
    in.fwPercent = c.fw;
    in.thetaIm = c.thetaIm;
    const auto r = CalculateRequiredU(in);
    EXPECT_NEAR(r.un20, c.un20, 1e-5) << c.row << " " << c.fw << " " << c.thetaIm;
    EXPECT_NEAR(r.un, c.un, 1e-5) << c.row << " " << c.fw << " " << c.thetaIm;
    EXPECT_NEAR(r.urec, c.urec, 1e-5) << c.row << " " << c.fw << " " << c.thetaIm;
  }
}

TEST(RequiredU, HumidityCriterionLimitsBothValues) {
  struct Case { int row; float phi; float un, urec; };
  for (const Case& c : {Case{3, 80, 0.24f, 0.24f}, {3, 70, 0.30f, 0.25f}, {15, 80, 0.45f, 0.45f}, {3, 60, 0.30f, 0.25f}}) {
    RequiredUInput in;
    in.row = c.row;
    in.phiI = c.phi;
    const auto r = CalculateRequiredU(in);
    EXPECT_NEAR(r.un, c.un, 1e-5) << c.row << " " << c.phi;
    EXPECT_NEAR(r.urec, c.urec, 1e-5) << c.row << " " << c.phi;
  }
  bool noVapour = false;
  EXPECT_NEAR(RequiredUForHumidity(20, -15, 80, 0.25f, noVapour), 0.243f, 0.002f);
  EXPECT_EQ(RequiredUForHumidity(20, 20, 80, 0.25f, noVapour), kNoLimit);
  EXPECT_EQ(RequiredUForHumidity(-200, -250, 80, 0.25f, noVapour), kNoLimit);
  EXPECT_TRUE(noVapour);
}

TEST(RequiredU, KindsOfTheConstructionCodes) {
  EXPECT_EQ(RequiredUKindOf2011("WallExtL11")->position, 3);
  EXPECT_EQ(RequiredUKindOf2011("WallExtL11")->option, 1);
  EXPECT_EQ(RequiredUKindOf2011("Wall_5C_11")->position, 14);
  EXPECT_EQ(RequiredUKindOf2011("WinExtSl11")->position, 18);
  EXPECT_FALSE(RequiredUKindOf2011("IndivInput"));
  EXPECT_FALSE(RequiredUKindOf2011("WallExtH22"));
}

}  // namespace
}  // namespace calculators

#include "main/calculators/frm_urq_urc.h"
#include "main/calculators/required_u_request.h"
#include "main/shell/shell_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

class RequiredUWindowTest : public testsupport::HeadlessTest {};

TEST_F(RequiredUWindowTest, CalculatesAndHandsBackOrCancels) {
  frmUrq_Urc d(rt, ',');
  d.show();
  EXPECT_EQ(d.cmbTyp.dropDownRows(), 30);  // the 21 kinds in one drop-down
  EXPECT_TRUE(d.Shape5.visible());          // the list is open to the user: its frame shows
  // The 2011 window has no building-type frame; its first result is captioned from the texts.
  EXPECT_FALSE(d.Frame1.visible());
  EXPECT_EQ(d.lblResult[0].caption(), "Výchozí požadovaná tabulková hodnota UN20:");
  EXPECT_EQ(d.lblUnit[0].caption(), "°C");  // beside the indoor temperature
  EXPECT_EQ(d.lblUnit[2].caption(), "K");   // beside the addition
  d.cmbTyp.setListIndex(3);
  d.optE3[1].setValue(true);
  EXPECT_FALSE(d.txtT_ext.enabled());
  d.txtFii.setText("80");
  EXPECT_TRUE(d.txtT_ext.enabled());
  d.cmdVypocitat.Click();
  EXPECT_EQ(d.lblUN20.caption(), "0,30");
  EXPECT_EQ(d.lblUpoz.caption(), "0,24");
  EXPECT_EQ(d.lblUdop.caption(), "0,20");
  d.txtTiM.setText("15");  // any change empties the results
  EXPECT_EQ(d.lblUdop.caption(), "");
  // A number field takes nothing pasted and is left as a plain number.
  const int beeps = host.beeps();
  ASSERT_TRUE(d.txtTi.setFocus());
  vbf::ui::keyToActiveControl(d, vbf::key::Insert, vbf::key::ShiftMask);
  EXPECT_EQ(host.beeps(), beeps + 1);
  d.txtTi.setText("");
  ASSERT_TRUE(d.txtTiM.setFocus());
  EXPECT_EQ(d.txtTi.text(), "0");
  d.cmdZrusit.Click();
  EXPECT_EQ(d.lblUdop.caption(), "-100");
  frmUrq_Urc closed(rt, ',');
  closed.show();
  EXPECT_TRUE(closed.unload());
  EXPECT_EQ(closed.lblUdop.caption(), "-100");
}

// The edition decides the window: "2022" opens the 2022 window on the kind of a 2022 code and on its
// first entry for a code of the other set; the 2011 edition opens the 2011 window on its first entry
// for a 2022 code. A cold store gets the warning and no window.
TEST_F(RequiredUWindowTest, TheEditionChoosesTheWindowAndItsEntry) {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  struct Case {
    const char* edition;
    const char* code;
    const char* window;
    int entry;
    bool light;
  };
  const Case cases[] = {{"2022", "WallAttL22", "frmUrq_Urc_22", 11, true}, {"2022", " WallExtH22 ", "frmUrq_Urc_22", 0, false},
                        {"2022", "Wall_5C_22", "frmUrq_Urc_22", 18, false}, {"2022", "WallExtH11", "frmUrq_Urc_22", 0, false},
                        {"2022", "IndivInput", "frmUrq_Urc_22", 0, false},  {"2011", "WallExtH22", "frmUrq_Urc", 0, false},
                        {"2011", "WallAttL11", "frmUrq_Urc", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.code);
    std::string shown;
    int entry = -2;
    bool light = false;
    std::string interior;
    for (const char* window : {"frmUrq_Urc", "frmUrq_Urc_22"})
      host.onModal(window, [&, window](vbf::Form& f) {
        auto& d = dynamic_cast<RequiredUDialog&>(f);
        shown = window;
        entry = d.cmbTyp.listIndex();
        light = d.optE3[1].value();
        interior = d.txtTiM.text();
        d.lblUN20.setCaption("0,3");
        d.lblUpoz.setCaption("0,3");
        d.lblUdop.setCaption("0,25");
        d.cmdOK.Click();
      });
    const auto answer = AskRequiredUOfEdition(rt, ',', true, c.code, 18.5f, state, 0, c.edition);
    EXPECT_EQ(shown, c.window);
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(light, c.light);
    EXPECT_EQ(interior, "18,5");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->urec, "0,25");
  }
  const int beeps = host.beeps();
  bool opened = false;
  host.onModal("frmUrq_Urc_22", [&](vbf::Form&) { opened = true; });
  host.expectMsgBox(vbf::Contains("mrazíren a chladíren"));
  EXPECT_FALSE(AskRequiredUOfEdition(rt, ',', true, "CoolCham11", 20, state, 0, "2022"));
  EXPECT_FALSE(opened);
  EXPECT_EQ(host.beeps(), beeps + 1);
}

// From the construction-type page: the 2022 window takes the page's temperature into both fields and
// leaves a code without a 2022 kind to the user's choice in the marked list; the 2011 window, whose list
// is always open and framed, keeps 20 in its design field; another edition opens nothing.
TEST_F(RequiredUWindowTest, TheTypePageOpensTheWindowOfItsEdition) {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  struct Case {
    const char* edition;
    const char* code;
    const char* window;
    int entry;
    bool unlocked;
    const char* design;
  };
  const Case cases[] = {{"2022", "WallAttL22", "frmUrq_Urc_22", 11, false, "18,5"},
                        {"2022", "IndivInput", "frmUrq_Urc_22", 0, true, "18,5"},
                        {"2022", "WallExtH11", "frmUrq_Urc_22", 0, true, "18,5"},
                        {"2011", "WallAttL11", "frmUrq_Urc", 3, false, "20,0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.code);
    std::string shown, prevailing, design;
    int entry = -2;
    bool unlocked = false, marked = false;
    for (const char* window : {"frmUrq_Urc", "frmUrq_Urc_22"})
      host.onModal(window, [&, window](vbf::Form& f) {
        auto& d = dynamic_cast<RequiredUDialog&>(f);
        shown = window;
        entry = d.cmbTyp.listIndex();
        unlocked = d.cmbTyp.enabled();
        marked = d.Shape5.visible();
        prevailing = d.txtTiM.text();
        design = d.txtTi.text();
        d.txtTiM.setText("19");
        d.cmdOK.Click();
      });
    const auto answer = AskTypeRequiredUOfEdition(rt, ',', true, c.code, "18,5", state, c.edition);
    EXPECT_EQ(shown, c.window);
    EXPECT_EQ(entry, c.entry);
    if (std::string(c.window) == "frmUrq_Urc_22") EXPECT_EQ(unlocked, c.unlocked);  // the 2011 list is always open
    EXPECT_EQ(marked, unlocked);  // the frame stands around the list exactly while the user may choose in it
    EXPECT_EQ(prevailing, "18,5");
    EXPECT_EQ(design, c.design);
    ASSERT_TRUE(answer);
    EXPECT_FLOAT_EQ(answer->interiorDesign, 19.0f);
  }
  bool opened = false;
  for (const char* window : {"frmUrq_Urc", "frmUrq_Urc_22"}) host.onModal(window, [&](vbf::Form&) { opened = true; });
  EXPECT_FALSE(AskTypeRequiredUOfEdition(rt, ',', true, "WallExtH22", "20,0", state, "2030"));
  EXPECT_FALSE(opened);
}

// From the curtain-wall-type page: the window of the edition on its curtain-wall kind, with the page's
// share of glazing and the glazing frame in place of the heavy/light choice.
TEST_F(RequiredUWindowTest, TheCurtainWallTypePageOpensTheWindowOfItsEdition) {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  const std::tuple<const char*, const char*, int> cases[] = {{"2022", "frmUrq_Urc_22", 9}, {"2011", "frmUrq_Urc", 20}};
  for (const auto& [edition, window, entry] : cases) {
    SCOPED_TRACE(edition);
    std::string shown, share;
    int row = -2;
    bool glazing = false, heavyLight = true;
    for (const char* name : {"frmUrq_Urc", "frmUrq_Urc_22"})
      host.onModal(name, [&, name](vbf::Form& f) {
        auto& d = dynamic_cast<RequiredUDialog&>(f);
        shown = name;
        row = d.cmbTyp.listIndex();
        share = d.txtFw.text();
        glazing = d.Frame2.visible();
        heavyLight = d.Frame3D4.visible();
        d.cmdZrusit.Click();
      });
    EXPECT_FALSE(ShowCurtainWallRequiredU(rt, ',', true, "25,0", "20,0", state, edition));  // "Storno"
    EXPECT_EQ(shown, window);
    EXPECT_EQ(row, entry);
    EXPECT_EQ(share, "25,0");
    EXPECT_TRUE(glazing);
    EXPECT_FALSE(heavyLight);
  }
}

}  // namespace
}  // namespace calculators
