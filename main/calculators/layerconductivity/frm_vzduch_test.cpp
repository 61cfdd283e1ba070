// The layer conductivity window as its callers use it: each tab computed at OK from its fields, the
// result text in the Czech notation, the refusals, Storno, the course window and the handlers that
// change what a tab shows.
#include "main/calculators/layerconductivity/frm_vzduch.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "main/calculators/layerconductivity/frm_info_x.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/list_choice.h"
#include "testsupport/temp_dir.h"

namespace layerconductivity {
namespace {

namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;

// Fixture for the window tests. ask() runs one full opening of the window: it registers the work
// to be done in it, starts the caller's function and copies out the controls the tests check,
// because the handler is where a test gets hold of the form.
class VzduchTest : public testsupport::HeadlessTest {
 protected:
  // The typed values and expected texts in these tests use the decimal comma, so the setting is
  // made before a window opens.
  VzduchTest() { state.DecimalPointIsDot = false; }

  // Opens the window as a caller does, lets `user` work in it and returns what the caller takes.
  std::optional<std::string> ask(const std::function<void(frmVzduch&)>& user) {
    // Registered ahead of the call below, since the window opens and closes within that call. The
    // handler can hold references to `user` and the members because it runs before ask() returns.
    // The three copies come after the user's work, so they see the state left by OK or Storno.
    host.onModal("frmVzduch", [&](vbf::Form& f) {
      auto& w = dynamic_cast<frmVzduch&>(f);
      user(w);
      air = w.chkAir.value();
      tzm = w.chkTZM.value();
      c = w.txtCVysl.text();
    });
    return AskLayerConductivity(rt, state, {}, 0.04f);
  }
  static void set(vbf::TextBox& box, const char* text) { box.setText(text); }

  // Declared ahead of `state`, whose settings store is built from its path: members are
  // constructed in this order and destroyed in reverse, so the directory outlives the state.
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  // Neither 0 nor 1, so a handler that never ran cannot pass for an unticked box.
  int air = -1, tzm = -1;
  std::string c;
};

// Each row fills a newly opened window, presses OK and compares the text handed to the caller;
// nullopt stands for nothing handed over. `air` and `tzm` are the check box values expected at the
// end. In these rows they follow the tab of SSTab3: air is 1 on the first tab, tzm on tab 5, and
// both are 0 on the tabs between.
TEST_F(VzduchTest, OkComputesTheVisibleTab) {
  struct Case {
    const char* name;
    std::function<void(frmVzduch&)> fill;
    std::optional<std::string> lambda;
    int air, tzm;
  };
  const Case cases[] = {
      {"air layer, common case",
       [](frmVzduch& w) {
         // R interpolates to 0.158 m2K/W at 12 mm, and 0.012 / 0.158 = 0.0759.
         ui::click(w.optPoloha[1]);
         set(w.txtNumber[0], "0,012");
       },
       "0,0759", 1, 0},
      {"air layer, common case upward: a zero fourth decimal dropped",
       [](frmVzduch& w) {
         // Upward flow has R = 0.16 here, so 0.5 / 0.16 = 3.125.
         ui::click(w.optPoloha[0]);
         set(w.txtNumber[0], "0,5");
       },
       "3,125", 1, 0},
      {"air layer, common case downward: three decimals",
       [](frmVzduch& w) {
         // Downward at 40 mm R interpolates to 0.202, and 0.04 / 0.202 = 0.198.
         ui::click(w.optPoloha[2]);
         set(w.txtNumber[0], "0,04");
       },
       "0,198", 1, 0},
      {"air layer, common case slightly ventilated",
       [](frmVzduch& w) {
         ui::click(w.optPoloha[2]);
         // Slight ventilation halves R from 0.21 to 0.105: 0.05 / 0.105 = 0.476, where the
         // unventilated layer would give 0.238.
         ui::click(w.optTyp[1]);
         set(w.txtNumber[0], "0,05");
       },
       "0,476", 1, 0},
      {"air layer, D.2 refused: the course still shown, all zeros",
       [this](frmVzduch& w) {
         ui::click(w.optPoloha[1]);
         set(w.txtNumber[0], "0,05");
         set(w.txtNumber[1], "0");
         ui::chooseTab(w.SSTab1, 1);
         // The handler has to be in place before cmdShow is clicked, as the course opens and
         // closes inside that click. A refused result keeps its numbers at zero, and the course
         // prints them as they are.
         host.onModal("frmInfoX", [](vbf::Form& f) {
           EXPECT_EQ(dynamic_cast<frmInfoX&>(f).Text1.text(),
                     "\r\n   Souč.přestupu prouděním ha: 0,00 W/m2K\r\n   Souč.přestupu sáláním hr: 0,00 W/m2K"
                     "\r\n\r\n   Tepelný odpor R: 0,00 m2K/W\r\n\r\n   Tepelná vodivost Lambda: 0,000 W/mK");
           ui::click(dynamic_cast<frmInfoX&>(f).cmdOK);
         });
         ui::click(w.cmdShow[0]);
         // -100 marks a value that must not be handed over, so the OK that follows returns
         // nullopt.
         EXPECT_EQ(w.txtLambda.text(), "-100");
       },
       std::nullopt, 1, 0},
      {"air layer, D.2",
       [](frmVzduch& w) {
         ui::click(w.optPoloha[1]);
         set(w.txtNumber[0], "0,05");
         ui::chooseTab(w.SSTab1, 1);
       },
       "0,271", 1, 0},
      {"air layer, D.4 (the shared fields copied)",
       [](frmVzduch& w) {
         // The same 0.05 m layer as in the D.2 row, with one more field filled: λ falls from 0.271
         // to 0.218, which means R rises from about 0.185 to 0.229.
         ui::click(w.optPoloha[1]);
         set(w.txtNumber[0], "0,05");
         set(w.txtNumber[7], "0,05");
         ui::chooseTab(w.SSTab1, 2);
       },
       "0,218", 1, 0},
      {"two materials",
       [](frmVzduch& w) {
         // With d 0.1, s 0.6 and b 0.06 the second material takes a tenth of the area. The upper
         // limit is 2.25, the lower 2.21, their mean less 0.17 gives R = 2.06, and 0.1 / 2.06 =
         // 0.048.
         ui::chooseTab(w.SSTab3, 1);
         for (auto [box, text] : {std::pair{&w.txtD[0], "0,1"}, {&w.txtD[1], "0,6"}, {&w.txtD[2], "0,06"},
                                  {&w.txtLa[0], "0,04"}, {&w.txtLa[1], "0,13"}})
           set(*box, text);
       },
       "0,048", 0, 0},
      {"CW profiles",
       [](frmVzduch& w) {
         // Only four of the geometry values' inputs are typed; the profile width stays at its
         // preset 0.05 m. The steel covers 0.0006 / 0.6 = 0.001 of the area, yet it raises λ from
         // 0.04 to 0.057.
         ui::chooseTab(w.SSTab3, 2);
         for (auto [box, text] : {std::pair{&w.txtD[4], "0,6"}, {&w.txtD[5], "0,1"}, {&w.txtD[6], "0,0006"},
                                  {&w.txtLa[2], "50"}, {&w.txtLa[3], "0,04"}})
           set(*box, text);
       },
       "0,057", 0, 0},
      {"CW profiles with air inside",
       [](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 2);
         for (auto [box, text] : {std::pair{&w.txtD[4], "0,6"}, {&w.txtD[5], "0,1"}, {&w.txtD[6], "0,0006"},
                                  {&w.txtLa[2], "50"}, {&w.txtLa[3], "0,04"}})
           set(*box, text);
         // The inside of the profile, (0.05 - 0.0006) / 0.6 = 0.082 of the area, now counts as air
         // instead of insulation. R drops from 1.75 to 1.12, so λ becomes 0.1 / 1.12 = 0.089.
         ui::click(w.chkVzduch);
       },
       "0,089", 0, 0},
      {"CW profiles, the course shown and then taken",
       [this](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 2);
         for (auto [box, text] : {std::pair{&w.txtD[4], "0,6"}, {&w.txtD[5], "0,1"}, {&w.txtD[6], "0,0006"},
                                  {&w.txtLa[2], "50"}, {&w.txtLa[3], "0,04"}})
           set(*box, text);
         // The two limits are weighted by p: 0.47 · 2.63 + 0.53 · 1.28 = 1.92. Taking off the
         // surface resistances 0.17 leaves R = 1.75. The row then presses OK as well, so showing
         // the course must not change what is handed over.
         host.onModal("frmInfoX", [](vbf::Form& f) {
           EXPECT_EQ(dynamic_cast<frmInfoX&>(f).Text1.text(),
                     "\r\n   Horní mez odporu při prostupu: 2,63 m2K/W\r\n   Dolní mez odporu při prostupu: 1,28 m2K/W"
                     "\r\n   Parametr p: 0,47\r\n   Odpor při prostupu R,T: 1,92 m2K/W\r\n\r\n   Tepelný odpor R: "
                     "1,75 m2K/W\r\n\r\n   Tepelná vodivost Lambda: 0,057 W/mK");
           ui::click(dynamic_cast<frmInfoX&>(f).cmdOK);
         });
         ui::click(w.cmdShow[2]);
       },
       "0,057", 0, 0},
      {"steel anchors",
       [](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 3);
         ui::choose(w.Combo1, 1);
         // Wall 0.3 / 0.6 gives Rw = 0.5 and pad 0.003 / 0.1 gives Rp = 0.03, from which χ is
         // about 0.031 W/K. Four anchors add 0.125 to the transmittance 0.266, and turning the sum
         // back into the insulation's share gives λ = 0.067.
         for (auto [box, text] : {std::pair{&w.txtLa[6], "0,3"}, {&w.txtLa[10], "0,6"}, {&w.txtLa[7], "0,003"},
                                  {&w.txtLa[11], "0,1"}, {&w.txtLa[8], "0,12"}, {&w.txtLa[13], "0,04"},
                                  {&w.txtLa[12], "4"}})
           set(*box, text);
       },
       "0,067", 0, 0},
      {"anchor with a thermal break: χ below 0,001 shown to four decimals",
       [this](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 3);
         ui::choose(w.Combo1, 2);
         for (auto [box, text] : {std::pair{&w.txtLa[6], "0,8"}, {&w.txtLa[10], "0,4"}, {&w.txtLa[8], "0,28"},
                                  {&w.txtLa[13], "0,04"}, {&w.txtLa[12], "4"}, {&w.txtLa[9], "0,5"}})
           set(*box, text);  // the hidden safety addition does not count for this anchor
         // Rw = 0.8 / 0.4 = 2 and 0.28 m of insulation give χ = 0.00077, which three decimals
         // would show as 0.001. Had the 0.5 typed into the hidden field been added, χ would be
         // above 0.5.
         host.onModal("frmInfoX", [](vbf::Form& f) {
           EXPECT_EQ(dynamic_cast<frmInfoX&>(f).Text1.text(),
                     "\r\n   Výsledky výpočtu\r\n\r\n   Bodový činitel prostupu tepla: 0,0008 W/K\r\n\r\n"
                     "   Tepelná vodivost Lambda: 0,042 W/mK");
           ui::click(dynamic_cast<frmInfoX&>(f).cmdOK);
         });
         ui::click(w.cmdShow[4]);
       },
       "0,042", 0, 0},
      {"steel anchors through 0,30 m of insulation: warned, still taken",
       [this](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 3);
         ui::choose(w.Combo1, 1);
         for (auto [box, text] : {std::pair{&w.txtLa[6], "0,3"}, {&w.txtLa[10], "0,6"}, {&w.txtLa[7], "0,003"},
                                  {&w.txtLa[11], "0,1"}, {&w.txtLa[8], "0,3"}, {&w.txtLa[13], "0,04"},
                                  {&w.txtLa[12], "4"}})
           set(*box, text);
         // 0.30 m lies beyond the 0.26 m limit for metal anchors, which sets only the warning flag
         // and not the refusal. The message comes with the OK pressed by the loop below, so it is
         // announced here at the end of the filling.
         host.expectMsgBox(vbf::Contains{"jsou mimo přípustné meze pro tento pomocný výpočet"});
       },
       "0,082", 0, 0},
      {"minor bridges",
       [](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 3);
         ui::chooseTab(w.SSTab2, 2);
         // Ten bridges of 1000 mm2 cover 0.01 of a square metre: 0.99 · 0.04 + 0.01 · 0.2 =
         // 0.0416.
         for (auto [box, text] : {std::pair{&w.txtNumber[10], "1000"}, {&w.txtNumber[11], "10"},
                                  {&w.txtLa[4], "0,2"}, {&w.txtLa[5], "0,04"}})
           set(*box, text);
       },
       "0,042", 0, 0},
      {"fastener with χ 0",
       [](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 3);
         ui::chooseTab(w.SSTab2, 1);
         ui::click(w.chkChi);
         // χ = 0 adds nothing to U, so the insulation must come back with its own conductivity
         // 0.04. Zero is a valid entry here, not a missing one.
         for (auto [box, text] : {std::pair{&w.txtLa[14], "0,2"}, {&w.txtLa[15], "0,04"}, {&w.txtLa[16], "0,18"},
                                  {&w.txtLa[17], "0,1"}, {&w.txtLa[18], "0,04"}, {&w.txtLa[19], "0"}})
           set(*box, text);
       },
       "0,040", 0, 0},
      {"rough factor",
       [](frmVzduch& w) {
         // The preset addition of 0.10 applies: 0.04 · 1.10 = 0.044.
         ui::chooseTab(w.SSTab3, 5);
         set(w.txtNumber[8], "0,04");
       },
       "0,044", 0, 1},
      {"refused input: OK closes, nothing taken",
       [](frmVzduch& w) { set(w.txtNumber[0], "0"); }, std::nullopt, 1, 0},
      {"CW profiles without a layer thickness or conductivities: refused, not 0,000",
       [](frmVzduch& w) { ui::chooseTab(w.SSTab3, 2); }, std::nullopt, 0, 0},
      {"rough factor without the base conductivity: refused, not 0,000",
       [](frmVzduch& w) {
         // An empty field counts as 0, and 0 · 1.10 is still 0, which the window refuses because
         // it is not above 0.
         ui::chooseTab(w.SSTab3, 5);
         set(w.txtNumber[8], "");
       },
       std::nullopt, 0, 1},
      {"Storno after a shown result",
       [this](frmVzduch& w) {
         ui::chooseTab(w.SSTab3, 3);
         ui::chooseTab(w.SSTab2, 2);
         for (auto [box, text] : {std::pair{&w.txtNumber[10], "1000"}, {&w.txtNumber[11], "10"},
                                  {&w.txtLa[4], "0,2"}, {&w.txtLa[5], "0,04"}, {&w.txtC[4], "1000"}})
           set(*box, text);
         host.onModal("frmInfoX", [](vbf::Form& f) {
           EXPECT_NE(dynamic_cast<frmInfoX&>(f).Text1.text().find("Tepelná vodivost Lambda: 0,042 W/mK"),
                     std::string::npos);
           ui::click(dynamic_cast<frmInfoX&>(f).cmdOK);
         });
         // The result is shown first and only then abandoned: a λ already computed must not reach
         // the caller after Storno.
         ui::click(w.cmdShow[3]);
         ui::click(w.cmdZrusit);
       },
       std::nullopt, 0, 0},
  };
  for (const Case& k : cases) {
    const auto lambda = ask([&](frmVzduch& w) {
      k.fill(w);
      // The Storno row has closed the window by itself; pressing OK on it again would not be what
      // a user can do.
      if (w.shown()) ui::click(w.cmdOK);
    });
    EXPECT_EQ(lambda, k.lambda) << k.name;
    // The row is recognised by the word in its name, so renaming it would switch these two checks
    // on for it.
    if (std::string(k.name).find("Storno") == std::string::npos) {
      EXPECT_EQ(air, k.air) << k.name;
      EXPECT_EQ(tzm, k.tzm) << k.name;
    }
  }
  // Every pass overwrites `c`, so this reads the last row and that row has to stay last. One
  // hundredth of the surface with c = 1000 gives 10,0.
  EXPECT_EQ(c, "10,0");  // Storno leaves the c that "Ukázat výsledky" wrote
}

// The profile and pad kinds are kept by their positions: typed text must not leave one unchosen.
TEST_F(VzduchTest, ProfileAndPadKindsAreOnlyChosenFromTheirLists) {
  ask([&](frmVzduch& w) {
    for (vbf::ComboBox* list : {&w.cmbTypCW, &w.Combo1}) {
      // Each list sits on its own tab, which is brought to the front before the typing is tried.
      ui::chooseTab(w.SSTab3, list == &w.cmbTypCW ? 2 : 3);
      testsupport::ExpectChoiceSurvivesTyping(*list, 1);
    }
    ui::click(w.cmdZrusit);
  });
}

// One window goes through four refusals in sequence, and each step starts from the fields the step
// before left behind. With χ = 0.5 and 5 pieces, U rises from 0.18 to 2.68; 1 / 2.68 = 0.37 is
// less than the resistances of the other layers and surfaces, so nothing is left for the
// insulation.
TEST_F(VzduchTest, FastenerInfluenceTooLargeIsRefusedWithItsMessage) {
  const auto lambda = ask([this](frmVzduch& w) {
    ui::chooseTab(w.SSTab3, 3);
    ui::chooseTab(w.SSTab2, 1);
    ui::click(w.chkChi);
    for (auto [box, text] : {std::pair{&w.txtLa[14], "0,2"}, {&w.txtLa[15], "0,04"}, {&w.txtLa[16], "0,18"},
                             {&w.txtLa[17], "0,1"}, {&w.txtLa[18], "0,04"}, {&w.txtLa[19], "0,5"},
                             {&w.txtLa[21], "5"}})
      set(*box, text);
    // "Ukázat výsledky" shows only the message, never the course, and leaves no value.
    host.expectMsgBox(Contains("Vliv upevňovacích prvků je příliš velký"), MsgResult::OK);
    ui::click(w.cmdShow[5]);
    EXPECT_EQ(w.txtLambda.text(), "-100");
    // Without χ: a recess as deep as the insulation is an input error.
    ui::click(w.chkChi);
    set(w.txtLa[19], "50");
    set(w.txtLa[20], "20");
    set(w.txtD[7], "0,2");
    // The recess of 0.2 m equals the insulation thickness, while the computation requires it to be
    // smaller.
    host.expectMsgBox(Contains("Chyba v zadání jedné či více hodnot"), MsgResult::OK);
    ui::click(w.cmdShow[5]);
    EXPECT_EQ(w.txtLambda.text(), "-100");
    ui::click(w.chkChi);  // χ again: the recess no longer counts
    host.expectMsgBox(Contains("Vliv upevňovacích prvků je příliš velký"), MsgResult::OK);
    // OK meets the same refusal as the button did, and the window still closes with nothing to
    // take.
    ui::click(w.cmdOK);
  });
  EXPECT_FALSE(lambda);
  // The results button was pressed twice, and neither press may have opened the course.
  EXPECT_TRUE(std::ranges::find(host.modalForms(), "frmInfoX") == host.modalForms().end());
}

// All steps share one window and build on each other's state, so their order matters: presets are
// checked before anything is typed, and the tip is read before the check that it stays away.
TEST_F(VzduchTest, ChoicesChangeWhatTheTabsShow) {
  (void)ask([this](frmVzduch& w) {
    EXPECT_EQ(w.border(), vbf::FormBorder::FixedDialog) << "a dialog frame the user cannot drag";
    EXPECT_EQ(w.txtD[3].text(), "0,0500");
    ui::chooseTab(w.SSTab3, 2);
    // The profile drawing: CW profiles with one web, no air inside until the box says so.
    EXPECT_TRUE(w.Shape2[2].visible() && w.Shape2[3].visible());
    EXPECT_FALSE(w.Shape2[8].visible() || w.Shape2[9].visible());
    EXPECT_FALSE(w.Shape7[0].visible() || w.Shape7[1].visible());
    for (int i : {22, 23, 26, 27, 32}) EXPECT_EQ(w.Label2[i].caption(), "Směr tep. toku") << "the drawings' heat flow";
    ui::click(w.chkVzduch);
    EXPECT_TRUE(w.Shape7[0].visible() && w.Shape7[1].visible());
    ui::click(w.chkVzduch);
    EXPECT_FALSE(w.Shape7[0].visible());
    ui::choose(w.cmbTypCW, 1);
    // Choosing the other profile kind also replaces the width with that kind's preset.
    EXPECT_EQ(w.txtD[3].text(), "0,0600");
    EXPECT_TRUE(w.Shape2[8].visible() && w.Shape2[9].visible()) << "CD profiles have two webs";
    EXPECT_FALSE(w.Shape2[2].visible() || w.Shape2[3].visible());
    set(w.txtD[3], "0,1");
    EXPECT_EQ(w.txtD[3].text(), "0,08");  // capped while typed
    set(w.txtD[5], "0,02");  // thicker than 0.03 m under CD profiles: the tip appears
    // 0.02 is below the limit, so this is the counter-check to the 0.031 that follows.
    EXPECT_FALSE(w.infD.visible());
    set(w.txtD[5], "0,031");
    EXPECT_TRUE(w.infD.visible());
    // The field gives up 135 twips of its width while the tip is visible and takes them back once
    // the tip is gone.
    EXPECT_EQ(w.txtD[5].width(), 840);
    host.expectMsgBox(Contains("CD profily"), MsgResult::OK);
    ui::click(w.infD);
    EXPECT_FALSE(w.infD.visible());
    EXPECT_EQ(w.txtD[5].width(), 975);
    set(w.txtD[5], "0,05");  // the tip once read stays away while the window is open
    // The handler is called directly, since leaving the field is the other moment at which the tip
    // could come back.
    w.txtD[5].LostFocus();
    EXPECT_FALSE(w.infD.visible());
    EXPECT_EQ(w.txtD[5].width(), 975);
    ui::chooseTab(w.SSTab3, 3);
    ui::choose(w.Combo1, 2);
    // The anchor with a thermal break is computed without pad and safety addition, so their fields
    // and drawing parts are hidden; choosing kind 0 must bring them back.
    EXPECT_FALSE(w.txtLa[7].visible());
    EXPECT_FALSE(w.txtLa[9].visible() || w.Label4[46].visible() || w.Label4[47].visible()) << "no safety addition";
    EXPECT_FALSE(w.Shape3[7].visible() || w.Line71.visible() || w.Line72.visible()) << "no pad in the drawing";
    ui::choose(w.Combo1, 0);
    EXPECT_TRUE(w.txtLa[7].visible());
    EXPECT_TRUE(w.txtLa[9].visible() && w.Label4[47].visible());
    EXPECT_TRUE(w.Shape3[7].visible() && w.Line71.visible() && w.Line72.visible());
    EXPECT_EQ(w.txtLa[11].text(), "0,087");
    ui::chooseTab(w.SSTab2, 1);
    ui::click(w.chkChi);
    EXPECT_EQ(w.Label4[63].caption(), "W/K");
    // Stands in for the system's browser start: the call is recorded and reported as successful.
    host.onProcess("http://blog.kalorin.invalid/*", [](const std::vector<std::string>&) { return true; });
    ui::click(w.cmdBlog);
    // Stops the test here on an empty list, because back() on it would be undefined.
    ASSERT_FALSE(host.processes().empty());
    EXPECT_EQ(host.processes().back().argv,
              std::vector<std::string>{"http://blog.kalorin.invalid/stavebni-fyzika/article/zohledneni-hmozdinek-etics-ve-vypoctu/"})
        << "the article on the blog site of the settings";
    EXPECT_FALSE(w.txtLa[20].visible());
    // With χ known the recess does not enter the computation, so its field is locked.
    EXPECT_FALSE(w.txtD[7].enabled());
    ui::click(w.chkChi);
    ui::toolMenu(w.Toolbar1, "LAMBDA", "Kotva2");
    EXPECT_EQ(w.txtLa[20].text(), "18,100");
    ui::chooseTab(w.SSTab3, 5);
    EXPECT_EQ(w.txtNumber[9].text(), "0,10");
    EXPECT_FALSE(w.txtNumber[9].enabled());
    // The other choices bring a fixed factor and lock the field; this one clears it for the user's
    // own number.
    ui::click(w.optTZM[10]);
    EXPECT_EQ(w.txtNumber[9].text(), "0,00");
    EXPECT_TRUE(w.txtNumber[9].enabled());
    ui::chooseTab(w.SSTab3, 0);
    ui::chooseTab(w.SSTab1, 1);
    // Typed rather than set, so that the change handler runs and copies the text to the field of
    // the next tab.
    ui::type(w.txtNumber[12], "7");
    EXPECT_EQ(w.txtNumber[13].text(), "7");
    ui::chooseTab(w.SSTab1, 2);
    ui::type(w.txtNumber[13], "9");
    EXPECT_EQ(w.txtNumber[12].text(), "7,00");  // one way only: leaving 12 normalised it
    ui::click(w.cmdZrusit);
  });
}

// Leaving a field shows its number in the field's own pattern; a name loses its surrounding blanks
// and never takes a comma.
TEST_F(VzduchTest, LeftFieldsShowTheirPatterns) {
  (void)ask([](frmVzduch& w) {
    // Each pair picks a value its pattern must alter: rounding to a whole number, cutting to three
    // or four decimals, padding 0,075 to 0,0750, and turning an empty or unreadable entry into
    // zero.
    struct Case {
      vbf::TextBox* box;
      const char* typed;
      const char* shown;
    } cases[] = {{&w.txtNumber[11], "12,6", "13"}, {&w.txtD[0], "0,0123456", "0,0123"}, {&w.txtLa[4], "", "0,000"},
                 {&w.txtLa[5], "0,03456", "0,0346"}, {&w.txtC[0], "840,12341", "840,123"}, {&w.txtRo[0], "x", "0,0"},
                 {&w.txtD[3], "0,075", "0,0750"}};
    for (const Case& k : cases) {
      SCOPED_TRACE(k.typed);
      k.box->setText(k.typed);
      k.box->LostFocus();
      EXPECT_EQ(k.box->text(), k.shown);
    }
    ui::chooseTab(w.SSTab3, 1);
    ui::type(w.txtNazev[0], " Dřevo, smrk ");
    // Both blanks at the ends and the comma go, while the blank between the words stays.
    w.txtNazev[0].LostFocus();
    EXPECT_EQ(w.txtNazev[0].text(), "Dřevo smrk");
    ui::click(w.cmdZrusit);
  });
}

// Each course opens a fresh window with only its own text, the focus on OK as the window gets it
// when shown; Enter there closes it, Esc from the text too, and the text cannot be typed into.
TEST_F(VzduchTest, TheCourseWindowClosesByEnterOrEscAndKeepsNothing) {
  host.onModal("frmInfoX", [](vbf::Form& f) {
    auto& w = dynamic_cast<frmInfoX&>(f);
    EXPECT_EQ(w.caption(), "Výsledky výpočtu");
    EXPECT_EQ(w.Text1.text(), "\r\n   první");
    // Moves the focus as showing the window would; the Enter below depends on OK having it.
    ASSERT_TRUE(vbf::tabToNext(w));
    EXPECT_EQ(w.activeControl(), &w.cmdOK);
    // Made larger, the window gives the text the room; OK keeps its corner.
    const vbf::Twips text_width = w.Text1.width(), text_height = w.Text1.height(), ok_left = w.cmdOK.left();
    // The growth differs in the two directions, so swapping width and height in the layout would
    // show up.
    w.move(w.left(), w.top(), w.width() + 1200, w.height() + 600);
    EXPECT_EQ(w.Text1.width(), text_width + 1200);
    EXPECT_EQ(w.Text1.height(), text_height + 600);
    EXPECT_EQ(w.cmdOK.left(), ok_left + 1200);
    ui::key(w, vbf::key::Return);
  });
  ShowCourse(rt, state, "\r\n   první");
  // A second handler for a second window: its text must be the new one alone, with nothing of the
  // first.
  host.onModal("frmInfoX", [](vbf::Form& f) {
    auto& w = dynamic_cast<frmInfoX&>(f);
    EXPECT_EQ(w.Text1.text(), "druhý");
    // The focus goes to the text on purpose, to prove that typing there is ignored and that Esc
    // closes the window from there too.
    ASSERT_TRUE(w.Text1.setFocus());
    ui::type(w.Text1, "x");
    EXPECT_EQ(w.Text1.text(), "druhý");
    ui::key(w, vbf::key::Escape);
  });
  ShowCourse(rt, state, "druhý");
  // Both handlers did run, one window for each call; without this the checks inside them could be
  // skipped unnoticed.
  EXPECT_EQ(host.modalForms(), (std::vector<std::string>{"frmInfoX", "frmInfoX"}));
}

}  // namespace
}  // namespace layerconductivity
