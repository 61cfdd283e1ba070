// frmDeltaU: the presets from the page, the section layout and share balancing by keystroke, the
// calculation of all corrections, the data file round trip, the protocol and Storno.
#include "main/calculators/ucorrection/frm_delta_u.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_error.h"
#include "main/calculators/ucorrection/section_data_file.h"
#include "platform/forms/ui.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

// Drives the real dialog on a headless host by setting texts, clicking, typing and moving the
// focus, then reads back texts, captions and files. The page composition has two included layers
// of 0.1 / 0.04 = 2.5 and a third that is switched off by its leading 0. Message boxes and file
// dialogs are announced to the host before the action that raises them. The separator is a comma,
// so expected texts carry decimal commas, and showProtocol merely records the path in `shown`.
class DeltaUTest : public testsupport::HeadlessTest {
 protected:
  DeltaUTest() {
    context.page[0] = {1, "EPS", 0.1f, 0.04f};
    context.page[1] = {1, "EPS", 0.1f, 0.04f};
    context.page[3] = {0, "stará", 1, 1};
    context.showProtocol = [this](const std::string& path) { shown = path; };
  }
  // The dialog takes the context by value, so a test that changes `context` has to do so before
  // calling this.
  std::unique_ptr<frmDeltaU> open() {
    auto d = std::make_unique<frmDeltaU>(rt, ',', context);
    d->PresetFromPage();
    d->show();
    return d;
  }
  DeltaUContext context;
  std::string shown;
  testsupport::TempDir dir;
};

// The two included layers give 2,50 as the largest resistance and 5,00 as the sum; with the
// default surface resistances the total is 0.13 + 5 + 0.04 = 5,17. The caption "0" marks cleared
// results, whereas a calculated zero reads "0,000".
TEST_F(DeltaUTest, OpensWithTwoSectionsAndThePagePresets) {
  auto d = open();
  EXPECT_EQ(d->border(), vbf::FormBorder::FixedDialog);
  EXPECT_EQ(d->txtNumber[8].text(), "80,00");
  EXPECT_EQ(d->txtNumber[9].text(), "20,00");
  EXPECT_TRUE(d->txtNumber[8].enabled());
  EXPECT_FALSE(d->txtNumber[9].enabled());
  EXPECT_FALSE(d->txtNumber[10].visible());
  EXPECT_EQ(d->txtNumber[0].text(), "2,50");
  EXPECT_EQ(d->txtNumber[1].text(), "5,00");
  EXPECT_EQ(d->txtNumber[21].text(), "0,1000");
  EXPECT_EQ(d->txtNumber[16].text(), "5,17");
  EXPECT_EQ(d->txtNumber[17].text(), "83,0");
  EXPECT_EQ(d->lblU.caption(), "0");
  EXPECT_FALSE(d->cmdProtocol.enabled());
  EXPECT_DOUBLE_EQ(d->Shape1[1].top(), 3541);
}

// The page's resistances as handed to the dialog: defaults for missing surface resistances, the first
// of equally large layers, and a surface resistance too small to show falling back to 0.14 in R_T.
TEST_F(DeltaUTest, PagePresetsOfTheResistanceSums) {
  struct Case {
    const char* name;
    std::array<SectionComposition::value_type, 2> layers;
    float rsi;
    const char *sum, *largest, *thickness, *total, *shown_rsi;
  };
  // In the first case layer a is switched off and layer b has conductivity 0, so only 0.13 + 0.04
  // = 0.17 remains. In the second 0.1 / 0.04 and 0.2 / 0.08 are both 2.5, and the first layer's
  // thickness 0,1000 is the one preset. In the third 0.0004 shows as 0,00, and the total is 2.5 +
  // 0.14 = 2.64, with nothing more added for the 0,04 in field 3.
  const Case cases[] = {
      {"no included layer", {SectionComposition::value_type{0, "a", 0.1f, 0.04f}, SectionComposition::value_type{1, "b", 0.3f, 0}}, 0, "0,00", "0,00",
       "0,0000", "0,17", "0,13"},
      {"equal resistances", {SectionComposition::value_type{1, "a", 0.1f, 0.04f}, SectionComposition::value_type{1, "b", 0.2f, 0.08f}}, 0, "5,00", "2,50",
       "0,1000", "5,17", "0,13"},
      {"tiny Rsi", {SectionComposition::value_type{1, "a", 0.1f, 0.04f}, SectionComposition::value_type{0, "b", 0.2f, 0.08f}}, 0.0004f, "2,50", "2,50",
       "0,1000", "2,64", "0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    context.page = {};
    context.page[0] = c.layers[0];
    context.page[1] = c.layers[1];
    context.pageRsi = c.rsi;
    context.pageRse = 0;
    auto d = open();
    EXPECT_EQ(d->txtNumber[2].text(), c.shown_rsi);
    EXPECT_EQ(d->txtNumber[3].text(), "0,04");
    EXPECT_EQ(d->txtNumber[1].text(), c.sum);
    EXPECT_EQ(d->txtNumber[0].text(), c.largest);
    // The same resistances are expected in several fields because Calculate reads separate ones: 0
    // and 1 for the air gaps, 19 and 20 for the fasteners, 16 for the inverted roof.
    EXPECT_EQ(d->txtNumber[19].text(), c.largest);
    EXPECT_EQ(d->txtNumber[21].text(), c.thickness);
    EXPECT_EQ(d->txtNumber[16].text(), c.total);
    EXPECT_EQ(d->txtNumber[20].text(), c.total);
  }
}

TEST_F(DeltaUTest, SectionCountAndSharesFollowTheKeystrokes) {
  auto d = open();
  d->txtNumber[7].setText("3");
  EXPECT_EQ(d->txtNumber[10].text(), "10,00");
  EXPECT_FALSE(d->txtNumber[11].visible());
  EXPECT_FALSE(d->cmdSkladba[3].enabled());
  EXPECT_DOUBLE_EQ(d->Shape1[0].height(), 1523.5);
  d->txtNumber[7].setText("2");
  d->txtNumber[8].setText("");
  vbf::ui::type(d->txtNumber[8], "65");
  EXPECT_EQ(d->txtNumber[9].text(), "35,00");
  d->txtNumber[8].setText("");
  vbf::ui::type(d->txtNumber[8], "-5");
  EXPECT_EQ(d->txtNumber[9].text(), "99,00");
  host.expectMsgBox(vbf::Contains{"nedává dohromady 100 %"}, vbf::Icon{vbf::MsgIcon::Critical});
  // Moving the focus fires the check of field 8. Its negative share keeps the total away from 100,
  // so the message comes and the field is emptied, which in turn raises the balanced second share
  // from 99,00 to 100,00.
  d->txtNumber[7].setFocus();
  EXPECT_EQ(d->txtNumber[8].text(), "");
  EXPECT_EQ(d->txtNumber[9].text(), "100,00");
  d->txtNumber[7].setText("7");
  d->txtNumber[8].setFocus();
  EXPECT_EQ(d->txtNumber[7].text(), "4");
}

TEST_F(DeltaUTest, LeavingAFieldRewritesItInItsPattern) {
  auto d = open();
  // An empty text and a lone minus count as 0. The last case loses digits because the value passes
  // through a float, which holds about seven significant ones.
  const std::pair<const char*, const char*> cases[] = {
      {"0,13", "0,13"}, {"3", "3,0"}, {"", "0,0"}, {"-", "0,0"}, {"0,123456789", "0,1234568"}};
  for (const auto& [typed, shown] : cases) {
    d->txtNumber[2].setFocus();
    d->txtNumber[2].setText(typed);
    d->txtNumber[3].setFocus();
    EXPECT_EQ(d->txtNumber[2].text(), shown) << typed;
  }
  // Too small a count rises to 2, and halves go to the even neighbour: 2,5 gives 2 but 3,5 gives
  // 4.
  for (const auto& [typed, shown] : {std::pair{"", "2"}, {"-3", "2"}, {"2,5", "2"}, {"3,5", "4"}}) {
    d->txtNumber[7].setFocus();
    d->txtNumber[7].setText(typed);
    d->txtNumber[3].setFocus();
    EXPECT_EQ(d->txtNumber[7].text(), shown) << typed;
  }
}

// Leaving a share checks the total of the shown shares to within 0.01 % of 100, in single precision.
TEST_F(DeltaUTest, TheShareTotalIsCheckedToAHundredth) {
  auto d = open();
  // The nearest floats to 99.99 and 100.01 lie about 0.0100021 from 100, just over the limit, so
  // both are refused, while 99.991 and 100.009 pass. Field 8 has to be written before field 9,
  // because its change may rewrite field 9 as the remainder. Field 9 is disabled and does not lose
  // the focus here, so its third decimal survives until the check.
  for (const auto& [last, refused] : {std::pair{"19,991", false}, {"20,009", false}, {"19,99", true}, {"20,01", true}}) {
    d->txtNumber[8].setText("80,00");
    d->txtNumber[9].setText(last);  // the last section's share balances nothing
    if (refused) host.expectMsgBox(vbf::Contains{"nedává dohromady 100 %"});
    d->txtNumber[8].setFocus();
    d->txtNumber[3].setFocus();
    EXPECT_EQ(d->txtNumber[8].text(), refused ? "" : "80,00") << last;
  }
}

// A text that came in with a second separator loses it at the next keystroke, which itself stays.
TEST_F(DeltaUTest, AKeystrokeIntoATextWithTwoSeparatorsDropsTheSecondOne) {
  auto d = open();
  d->txtNumber[8].setFocus();
  d->txtNumber[8].setText("1,5,");
  d->txtNumber[8].setSelStart(4);
  d->txtNumber[8].setSelLength(0);
  vbf::ui::type(d->txtNumber[8], "2");
  EXPECT_EQ(d->txtNumber[8].text(), "1,52");
}

TEST_F(DeltaUTest, AZeroShareMakesAnEarlierFieldAbsorbTheDifference) {
  auto d = open();
  d->txtNumber[7].setText("3");
  d->txtNumber[9].setText("0");
  d->txtNumber[10].setText("30");
  d->txtNumber[8].setText("70");
  // With 0 in field 9 and 30 in field 10, the 6 leaves 100 - 6 - 30 = 64 for the zero share. Once
  // field 9 is no longer 0, the next change falls on the last section: 100 - 60 - 64 = -24.
  d->txtNumber[8].setText("6");
  EXPECT_EQ(d->txtNumber[9].text(), "64,00");
  EXPECT_EQ(d->txtNumber[10].text(), "30,00");
  d->txtNumber[8].setText("60");
  EXPECT_EQ(d->txtNumber[10].text(), "-24,00");
  d->txtNumber[8].setFocus();
  d->txtNumber[3].setFocus();  // the total stays 100: no message
  EXPECT_EQ(d->txtNumber[8].text(), "60,00");
}

TEST_F(DeltaUTest, CalculatesEveryCorrectionAndTheTotal) {
  auto d = open();
  d->sections[0] = context.page;
  // Both sections are 0.2 m thick, 0.1 + 0.1 against 0.15 + 0.05, with total resistances 5.17 and
  // 2.17. At shares of 90 and 10 % the upper limit is 1 / (0.9 / 5.17 + 0.1 / 2.17) = 4.54 and the
  // lower 4.10, with a mean of 4.32; 1 / 4.32 - 1 / 5.17 gives the expected 0,038.
  d->sections[1][0] = {1, "Beton", 0.15f, 0.2f};
  d->sections[1][1] = {1, "EPS", 0.05f, 0.04f};
  d->txtNumber[8].setText("90");
  vbf::ui::chooseTab(d->SSTab1, 1);
  vbf::ui::click(d->optNetes[2]);
  d->txtNumber[0].setText("4");
  d->txtNumber[1].setText("5");
  vbf::ui::chooseTab(d->SSTab1, 2);
  vbf::ui::choose(d->cmbSpara, 5);
  vbf::ui::chooseTab(d->SSTab1, 3);
  vbf::ui::choose(d->cmbMisto, 8);
  d->txtNumber[15].setText("3");
  d->txtNumber[16].setText("3,5");
  vbf::ui::click(d->cmdVypocitat);
  EXPECT_EQ(d->lblUm.caption(), "0,038");
  // Air gap level 2 works out as 0.04 * (4 / 5.17)^2 = 0.0239, where 5.17 is field 1 plus the
  // surface resistances in fields 2 and 3.
  EXPECT_EQ(d->lblUg.caption(), "0,024");
  EXPECT_EQ(d->lblUf.caption(), "0,048");
  EXPECT_EQ(d->lblUi.caption(), "0,026");
  EXPECT_EQ(d->lblU.caption(), "0,136");
  EXPECT_TRUE(d->cmdProtocol.enabled());
  d->txtNumber[5].setText("7");
  EXPECT_EQ(d->lblU.caption(), "0");
}

TEST_F(DeltaUTest, SectionChecksShowTheirMessagesAndTheOtherCorrectionsStillCount) {
  auto d = open();
  d->sections[0] = context.page;
  d->sections[1] = context.page;
  d->txtNumber[7].setText("3");
  d->txtNumber[8].setText("50");  // 50, 40, 10: section 1 still prevails
  d->txtNumber[9].setText("50");  // 50, 50, 0 -> the last share is 0
  // The shares still add up to 100, so the check that fails is the one for shares that are not
  // positive. The bridge correction is then 0, yet Calculate goes on, and the total equals the air
  // gap correction alone.
  host.expectMsgBox(vbf::Contains{"jsou záporné či nulové"}, vbf::Icon{vbf::MsgIcon::Critical});
  vbf::ui::chooseTab(d->SSTab1, 1);
  vbf::ui::click(d->optNetes[1]);
  d->txtNumber[0].setText("4");
  d->txtNumber[1].setText("5");
  vbf::ui::click(d->cmdVypocitat);
  EXPECT_EQ(d->lblUm.caption(), "0,000");
  EXPECT_EQ(d->lblU.caption(), d->lblUg.caption());
}

TEST_F(DeltaUTest, DataFileRoundTripAndATruncatedFileChangesNothing) {
  const std::string path = (dir.path() / "vyseky.adu").string();
  {
    auto d = open();
    d->sections[0] = context.page;
    // Section 3 and its fifteenth row are used so that the round trip reaches the last layer of a
    // section.
    d->sections[2][14] = {1, "Ocel", 0.002f, 50};
    d->txtNumber[7].setText("3");
    d->txtNumber[8].setText("60");
    host.expectFileDialog(path);
    vbf::ui::click(d->cmdSave);
  }
  auto d = open();
  host.expectFileDialog(path);
  vbf::ui::click(d->cmdOpen);
  // The count is the first head field applied: the starting shares it writes are overwritten by
  // the saved ones that follow. The shares come back without trailing zeros, "20" and not "20,00".
  EXPECT_EQ(d->txtNumber[7].text(), "3");
  EXPECT_EQ(d->txtNumber[8].text(), "60");
  EXPECT_EQ(d->txtNumber[10].text(), "20");
  EXPECT_EQ(d->txtNumber[13].text(), "0,13");
  EXPECT_EQ(d->sections[2][14].name, "Ocel");
  EXPECT_FLOAT_EQ(d->sections[0][1].lambda, 0.04f);
  // Loaded again over the same texts: no field changes, yet the earlier result is cleared.
  d->lblU.setCaption("0,136");
  d->lblUm.setCaption("0,038");
  host.expectFileDialog(path);
  vbf::ui::click(d->cmdOpen);
  EXPECT_EQ(d->lblU.caption(), "0");
  EXPECT_EQ(d->lblUm.caption(), "0");
  // A file that cannot be created is told as the data file's failure.
  host.expectFileDialog((dir.path() / "chybi" / "x.adu").string());
  host.expectMsgBox(vbf::Contains{"Soubor s daty nelze otevřít nebo založit."});
  vbf::ui::click(d->cmdSave);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "chybi"));

  const std::string bytes = *LoadFileBytes(path);
  // Half of a valid file ends too early to be parsed, so the fresh dialog must keep its two
  // sections and its empty layer names.
  std::ofstream(dir.path() / "cut.adu", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  auto fresh = open();
  host.expectFileDialog((dir.path() / "cut.adu").string());
  host.expectMsgBox(vbf::Contains{"nelze otevřít"});
  vbf::ui::click(fresh->cmdOpen);
  EXPECT_EQ(fresh->txtNumber[7].text(), "2");
  EXPECT_EQ(fresh->sections[0][0].name, "");
}

TEST_F(DeltaUTest, ProtocolIsWrittenAndShownAndSectionOneComesFromThePage) {
  auto d = open();
  vbf::ui::click(d->cmdSkladba[0]);  // no composition dialog here: section 1 is taken from the page
  EXPECT_EQ(d->sections[0][1].name, "EPS");
  // The 0.2 m match the 0.1 + 0.1 of section 1, so the calculation raises no message about
  // thicknesses. The name is long enough to be cut: the protocol is expected to hold it only up to
  // its last word.
  d->sections[1][0] = {1, "Dřevěný hranol smrkový", 0.2f, 0.18f};
  const std::string path = (dir.path() / "p.du").string();
  host.expectFileDialog(path);
  vbf::ui::click(d->cmdVypocitat);
  d->WriteProtocol();
  EXPECT_EQ(shown, path);
  const std::string text = *LoadFileBytes(path);
  // The protocol's bytes are in code page 1250, so the accented text is converted before the
  // search.
  EXPECT_NE(text.find(platform::text::cp1250_from_utf8("Dřevěný hranol \\tab")), std::string::npos);
  EXPECT_EQ(text.find("smrk"), std::string::npos);
}

TEST_F(DeltaUTest, AProtocolThatCannotBeWrittenIsToldByTheFileErrorAndNotShown) {
  auto d = open();
  vbf::ui::click(d->cmdVypocitat);
  const std::string path = (dir.path() / "missing" / "p.du").string();
  host.expectFileDialog(path);
  // Two messages come in turn: the file error from OpenOutputFile, then WriteProtocol's own one
  // because no file was opened. It returns before showProtocol, so `shown` stays empty.
  host.expectMsgBox(vbf::Text(common::FileErrorText(common::file_error::kPathNotFound)));
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Chyba při zápisu úlohy na disk!"),
                    vbf::Icon{vbf::MsgIcon::Exclamation});
  d->WriteProtocol();
  EXPECT_EQ(shown, "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// With a known point transmittance the fastener tab asks for chi alone: the conductivity's helpers, the
// fastener list and the resistances go, the recess and d0 are greyed, the note on EN ISO 10211 comes.
TEST_F(DeltaUTest, AKnownChiSwitchesTheFastenerTab) {
  auto d = open();
  vbf::ui::chooseTab(d->SSTab1, 2);
  ASSERT_EQ(d->chkChi.value(), 0);
  const std::vector<const vbf::Control*> conductivity_only{&d->txtNumber[6], &d->Toolbar1, &d->cmdHelp, &d->cmbSpara,
                                                           &d->Shape5[0], &d->SSPanel1};
  // The first click ticks the box and the second unticks it, so the return to the conductivity
  // state is checked as well.
  for (const int ticked : {1, 0}) {
    vbf::ui::click(d->chkChi);
    ASSERT_EQ(d->chkChi.value(), ticked);
    const bool chi = ticked == 1;
    EXPECT_EQ(d->Label3[9].caption(), chi ? "Bod. činitel prostupu tepla upevňovacího prvku:"
                                          : "Tepelná vodivost upevňovacího prvku:");
    EXPECT_EQ(d->lblUnit[4].caption(), chi ? "W/K" : "W/mK");
    for (const vbf::Control* c : conductivity_only) EXPECT_EQ(c->visible(), !chi) << c->name() << " " << ticked;
    for (const int f : {18, 21}) EXPECT_EQ(d->txtNumber[f].enabled(), !chi) << f;
    EXPECT_EQ(d->SSPanel8.visible(), chi);
    EXPECT_EQ(d->lblU.caption(), "0");
  }
}

// The tick says which formula reads the first fastener field, so a correction shown for one state is
// not the other's: switching clears the results before OK could hand the old one back.
TEST_F(DeltaUTest, SwitchingTheFastenerInputClearsTheShownCorrections) {
  auto d = open();
  vbf::ui::chooseTab(d->SSTab1, 2);
  vbf::ui::click(d->chkChi);
  // With chi known the correction is chi times the count, 0.002 * 6 = 0.012; the other corrections
  // add nothing at the opening values, so the total is the same.
  vbf::ui::type(d->txtNumber[4], "0,002");
  vbf::ui::type(d->txtNumber[5], "6");
  vbf::ui::click(d->cmdVypocitat);
  ASSERT_EQ(d->lblUf.caption(), "0,012");
  ASSERT_EQ(d->lblU.caption(), "0,012");
  vbf::ui::click(d->chkChi);
  for (const vbf::Label* l : {&d->lblUm, &d->lblUg, &d->lblUf, &d->lblUi, &d->lblU}) EXPECT_EQ(l->caption(), "0");
  vbf::ui::click(d->cmdVypocitat);  // 0.002 is now a conductivity, with no cross-section
  EXPECT_EQ(d->lblUf.caption(), "0,000");
}

// The fastener's conductivity from the material catalogue: a shown catalogue ends in the conductivity
// field, taken from or not; a catalogue that could not be shown (its message instead) leaves the
// focus on the button and the field as it was.
TEST_F(DeltaUTest, TheCatalogueButtonEndsInTheConductivityUnlessTheCatalogueWasRefused) {
  struct Case { const char* what; bool hasCatalogue; std::optional<std::string> taken; bool refused; const char* text; bool inField; };
  const Case cases[] = {
      {"taken", true, "0.05", false, "0,05", true},
      {"closed without a choice", true, std::nullopt, false, "50", true},
      {"catalogue refused", true, std::nullopt, true, "50", false},
      {"no catalogue in the program", false, std::nullopt, false, "50", false},
  };
  for (const Case& c : cases) {
    // `context` lives on across the cases, so the catalogue of the previous case is removed first;
    // otherwise the last case would still have one.
    context.chooseMaterialLambda = nullptr;
    if (c.hasCatalogue)
      context.chooseMaterialLambda = [&c](bool& refused) { refused = c.refused; return c.taken; };
    auto d = open();
    vbf::ui::chooseTab(d->SSTab1, 2);
    d->txtNumber[4].setText("50");
    if (!c.hasCatalogue) host.expectMsgBox(vbf::Contains{"Katalog materiálů VIVUR32.MDB není ve zvoleném adresáři!"});
    vbf::ui::click(d->cmdHelp);
    EXPECT_EQ(d->txtNumber[4].text(), c.text) << c.what;
    // The cast gives both branches a common pointer type, since a text box and a button have none
    // without it.
    EXPECT_EQ(d->activeControl(), c.inField ? static_cast<vbf::Control*>(&d->txtNumber[4]) : &d->cmdHelp) << c.what;
    (void)d->unload();
  }
}

TEST_F(DeltaUTest, StornoAndTheCloseBoxGiveNothingOkGivesTheTotal) {
  // The handler is registered before AskUCorrection, which returns only after the dialog is
  // closed. OK without a calculation hands back the cleared caption "0", which is a value and not
  // the empty result.
  host.onModal("frmDeltaU", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmDeltaU&>(f).cmdOK); });
  EXPECT_EQ(AskUCorrection(rt, ',', context), std::optional<std::string>("0"));
  host.onModal("frmDeltaU", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmDeltaU&>(f);
    // Calculating before Storno shows that an existing total is dropped as well.
    vbf::ui::click(d.cmdVypocitat);
    vbf::ui::click(d.cmdZrusit);
  });
  EXPECT_FALSE(AskUCorrection(rt, ',', context));
  host.onModal("frmDeltaU", [](vbf::Form& f) { vbf::ui::closeBox(f); });
  EXPECT_FALSE(AskUCorrection(rt, ',', context));
}

}  // namespace
}  // namespace calculators
