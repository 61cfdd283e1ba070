// frmOdpor: the worked example through the window, the input message, invalidation, the name check,
// the keyboard walk, the lookups and the import filling the rows.
#include "main/calculators/thermalresistance/frm_odpor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "common/number_mask.h"
#include "common/records/composition_record.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

// Each test starts with a shown window that has a comma separator and empty services, so its
// catalogue buttons behave as if no catalogue were available. The base class is constructed first,
// which is why rt can be used in the member initialiser.
class OdporTest : public testsupport::HeadlessTest {
 protected:
  OdporTest() { window.show(); }
  // Gives R = 0.3/0.5 + 0.1/0.04 = 0.6 + 2.5 = 3.1, the base value of the tests that calculate
  // from these rows.
  void twoLayers() {
    vbf::ui::click(window.chkVrstva[0]);
    vbf::ui::type(window.txtD[0], "0,3");
    vbf::ui::type(window.txtLa[0], "0,5");
    vbf::ui::click(window.chkVrstva[1]);
    vbf::ui::type(window.txtD[1], "0,1");
    vbf::ui::type(window.txtLa[1], "0,04");
  }
  ResistanceCalculatorServices services;
  frmOdpor window{rt, ',', ResistanceCalculatorServices{}};
};

// Follows one window through the kinds of space and checks that the shown R is dropped when an
// input changes and returns only with a new calculation.
TEST_F(OdporTest, WorkedExampleWithSpacesAndReduction) {
  twoLayers();
  vbf::ui::click(window.cmdVypocet);
  EXPECT_EQ(window.lblK.caption(), "3,10");
  EXPECT_TRUE(window.cmdOK.enabled());
  vbf::ui::chooseTab(window.SSTab1, 1);
  vbf::ui::click(window.optTyp[1]);
  // The click on the option alone resets the result, before any field of the new page is touched.
  EXPECT_EQ(window.lblK.caption(), "0");
  EXPECT_FALSE(window.cmdOK.enabled());
  EXPECT_FALSE(window.SSTab2.tabEnabled(2));
  vbf::ui::click(window.optStrecha[1]);
  vbf::ui::type(window.txtDelta, "0,15");
  vbf::ui::click(window.cmdVypocet);
  // The second roof option contributes 0.2: 3.1 + 0.2 - 0.15 = 3.15.
  EXPECT_EQ(window.lblK.caption(), "3,15");
  vbf::ui::click(window.optTyp[2]);
  vbf::ui::type(window.txtAi, "20");
  vbf::ui::type(window.txtAu, "50");
  vbf::ui::type(window.txtV, "60");
  // An emptied reduction counts as 0, so the difference between 3,225 and 3.1 is the 0.125 of the
  // space alone.
  window.txtDelta.setText("");
  vbf::ui::click(window.cmdVypocet);
  EXPECT_EQ(window.lblK.caption(), "3,225");
  window.txtJmeno[0].setText("beton");  // a name is not an input of R
  EXPECT_EQ(window.lblK.caption(), "3,225");
}

// Tells two cases apart: no included row is a valid input with R 0, whereas an included row
// without numbers is an input error.
TEST_F(OdporTest, IncludedEmptyRowGivesTheMessageAndZeroCannotBeAccepted) {
  vbf::ui::click(window.cmdVypocet);
  // No message is expected here, but a result of 0 keeps OK disabled.
  EXPECT_EQ(window.lblK.caption(), "0,00");
  EXPECT_FALSE(window.cmdOK.enabled());
  twoLayers();
  vbf::ui::click(window.chkVrstva[5]);
  host.expectMsgBox(vbf::Text{"Chyba v zadání tloušťky nebo součinitele tep. vodivosti."}, vbf::Title{"Upozornění"});
  vbf::ui::click(window.cmdVypocet);
  // The failed calculation leaves the "0" that the click on the row flag had set.
  EXPECT_EQ(window.lblK.caption(), "0");
  // A second click excludes the empty row again, and the two filled rows give the old result.
  vbf::ui::click(window.chkVrstva[5]);
  vbf::ui::click(window.cmdVypocet);
  EXPECT_EQ(window.lblK.caption(), "3,10");
}

TEST_F(OdporTest, FieldsNormaliseNamesLoseCommasAndEnterWalksTheTable) {
  vbf::ui::type(window.txtD[0], "12,5");
  vbf::ui::type(window.txtLa[0], "0,0425");
  // The thickness is cut to 10 and formatted when the focus moves on, not while typing.
  EXPECT_EQ(window.txtD[0].text(), "10,0000");
  vbf::ui::type(window.txtD[1], "x");
  window.txtJmeno[0].setText("Omítka, vápenná");
  // The name has to have the focus first, because the check runs when it is lost; the click on
  // txtDelta below triggers it. The message is announced in between, ahead of that click.
  vbf::ui::click(window.txtJmeno[0]);
  host.expectMsgBox(vbf::Text{"Název nesmí obsahovat čárku!"}, vbf::Title{"Informace"});
  vbf::ui::click(window.txtDelta);
  EXPECT_EQ(window.txtJmeno[0].text(), "Omítka");
  EXPECT_EQ(window.txtLa[0].text(), "0,0425");
  vbf::ui::type(window.txtDelta, "-0,2");
  vbf::ui::click(window.txtLa[14]);
  // The negative reduction was replaced when the click on the last conductivity took the focus
  // away.
  EXPECT_EQ(window.txtDelta.text(), "0");
  vbf::ui::key(window, vbf::key::Return);
  // Both directions are tried at the ends of the table, where the row index wraps: from row 14
  // forward to row 0, then back again.
  EXPECT_EQ(window.activeControl(), &window.chkVrstva[0]);
  vbf::ui::key(window, vbf::key::Left, vbf::key::CtrlMask);
  EXPECT_EQ(window.activeControl(), &window.txtLa[14]);
}

TEST_F(OdporTest, NumberFieldsRefusePastingAndTabWalksTheRowsThenTheButtons) {
  vbf::ui::type(window.txtLa[0], "0,04");
  vbf::ui::click(window.txtD[0]);  // left empty: zero in the thickness pattern
  EXPECT_EQ(window.txtLa[0].text(), "0,040");
  vbf::ui::click(window.txtDelta);
  EXPECT_EQ(window.txtD[0].text(), "0,0000");
  host.clipboard().setText("0,5");
  for (vbf::TextBox* box : {&window.txtD[1], &window.txtDelta}) {
    ASSERT_TRUE(box->setFocus());
    // Shift+Insert and Ctrl+V are refused separately with one beep each, hence the expected
    // increase of 2 with unchanged text.
    const int beeps = host.beeps();
    const std::string before = box->text();
    vbf::ui::keyToActiveControl(window, vbf::key::Insert, vbf::key::ShiftMask);
    vbf::ui::sendKeys(window, "^v");
    EXPECT_EQ(host.beeps(), beeps + 2) << box->name();
    EXPECT_EQ(box->text(), before) << box->name();
  }
  ASSERT_TRUE(window.txtJmeno[1].setFocus());
  vbf::ui::sendKeys(window, "^v");
  // A name field does accept pasting, so the comma gets in without passing the KeyPress filter.
  EXPECT_EQ(window.txtJmeno[1].text(), "0,5");
  // The row from its include flag to its catalogue button, then the buttons below the table and the
  // reduction; the buttons that have nothing to do come last.
  host.expectMsgBox(vbf::Text{"Název nesmí obsahovat čárku!"});  // the pasted name is left
  ASSERT_TRUE(window.chkVrstva[0].setFocus());
  // Leaving the field cuts "0,5" at the comma, which leaves "0".
  EXPECT_EQ(window.txtJmeno[1].text(), "0");
  const vbf::Control* walk[] = {&window.txtJmeno[0], &window.txtD[0],    &window.txtLa[0],
                                &window.cmdLambda[0], &window.cmdKatalog[0], &window.chkVrstva[1]};
  for (const vbf::Control* expected : walk) {
    vbf::ui::key(window, vbf::key::Tab);
    EXPECT_EQ(window.activeControl(), expected);
  }
  ASSERT_TRUE(window.cmdCatal.setFocus());
  vbf::ui::key(window, vbf::key::Tab);
  EXPECT_EQ(window.activeControl(), &window.txtDelta);
}

// Every exit except OK must return nothing, even though a valid R is on display at that moment.
TEST_F(OdporTest, StornoEscAndCloseBoxHandBackNothing) {
  for (int way = 0; way < 3; ++way) {
    host.onModal("frmOdpor", [way](vbf::Form& f) {
      auto& w = dynamic_cast<frmOdpor&>(f);
      w.SetRow(0, true, "x", "0,1", "0,1");
      // R is 0.1/0.1 = 1 here, so an empty answer can come only from the way the window was left.
      w.Calculate();
      if (way == 0) vbf::ui::click(w.cmdZrusit);
      if (way == 1) vbf::ui::key(w, vbf::key::Escape);
      if (way == 2) vbf::ui::closeBox(w);
    });
    EXPECT_FALSE(AskThermalResistance(rt, ',', {})) << way;
  }
  host.onModal("frmOdpor", [](vbf::Form& f) {
    auto& w = dynamic_cast<frmOdpor&>(f);
    // The window is opened with a point as separator, so the row texts use a point and so does the
    // returned "1.00".
    w.SetRow(0, true, "x", "0.1", "0.1");
    w.Calculate();
    vbf::ui::click(w.cmdOK);
  });
  EXPECT_EQ(AskThermalResistance(rt, '.', {}), std::optional<std::string>("1.00"));
}

TEST_F(OdporTest, LookupsFillRowsAndMissingCataloguesAnswer) {
  host.expectMsgBox(vbf::Contains{"KatKci32.mdb není ve zvoleném adresáři"});
  // The fixture's window has no chooseConstruction, which leads to the warning instead of a
  // catalogue.
  vbf::ui::click(window.cmdCatal);
  ResistanceCalculatorServices s;
  s.conductivity = [](const ConductivityRequest& r) -> std::optional<std::string> {
    EXPECT_EQ(r.row, 1);
    // Row 0 was filled by the material lookup just before, so the request for row 1 hands it over
    // as the previous layer.
    EXPECT_EQ((*r.previous)[0], "EPS 100");
    EXPECT_EQ(r.uWhole, "0,29");  // 1/(0.12/0.037 + 0.17): every row with d and λ
    // The answer has a decimal point on purpose: the window uses a comma, and the field must end
    // up with "0,5".
    return "0.5";
  };
  s.chooseConstruction = [] {
    CatalogueConstruction c;
    c.layers[1] = {true, "Beton", "0,2", "1,0"};
    c.layers[4] = {true, "EPS", "0,1", "0,04"};
    c.rs1 = "0,13", c.rs2 = "0,04", c.deltaU = "0", c.name = "Strop";
    return c;
  };
  // Declared empty before the window exists so that chooseMaterial can capture it by reference.
  // The services must be complete when emplace passes them on, and the callback runs only after
  // that.
  std::optional<frmOdpor> w_;
  s.chooseMaterial = [&w_] {
    EXPECT_EQ(w_->mousePointer(), 11) << "the hourglass over the calculator while the catalogue is open";
    return TakenMaterial{"EPS 100", 0.12f, "0.037"};
  };
  frmOdpor& w = w_.emplace(rt, ',', s);
  w.show();
  vbf::ui::click(w.cmdKatalog[0]);
  EXPECT_EQ(w.mousePointer(), 0);
  EXPECT_EQ(w.txtD[0].text(), "0,12");
  EXPECT_EQ(w.txtLa[0].text(), "0,037");
  EXPECT_EQ(w.chkVrstva[0].value(), 0);  // the include flag is the user's
  vbf::ui::click(w.cmdLambda[1]);
  EXPECT_EQ(w.txtLa[1].text(), "0,5");
  EXPECT_EQ(w.activeControl(), &w.txtLa[1]);
  vbf::ui::click(w.cmdCatal);
  EXPECT_EQ(w.chkVrstva[0].value(), 0);
  // Row 0 held "EPS 100"; the catalogue choice clears all rows before it fills rows 1 and 4.
  EXPECT_EQ(w.txtJmeno[0].text(), "");
  EXPECT_EQ(w.chkVrstva[4].value(), 1);
  EXPECT_EQ(w.txtDelta.text(), "0,000");  // ΔU 0: R' differs from R only by rounding
  EXPECT_EQ(w.txtNazevKce.text(), "Strop");
}

TEST_F(OdporTest, ImportClosesUpTheIncludedLayersAndSetsTheReduction) {
  testsupport::TempDir dir;
  common::records::CompositionRecord r = common::records::new_composition_record();
  r.set_text("Nazev", "Stěna");
  r.set_f32("Rsi", 0.13f);
  r.set_f32("Rse", 0.04f);
  r.set_f32("DeltaU", 0.05f);
  // Used slots with gaps between them. The last has conductivity 0, so it appears as a row but
  // leaves the sum at 3.1.
  for (const auto& [p, d, lambda] : {std::tuple{0, 0.3f, 0.5f}, {2, 0.1f, 0.04f}, {7, 0.02f, 0.0f}}) {
    r.set_i16("Pouzit", 1, static_cast<std::size_t>(p));
    r.set_text("NazevVrstvy", "Vrstva " + std::to_string(p), static_cast<std::size_t>(p));
    r.set_f32("D", d, static_cast<std::size_t>(p));
    r.set_f32("La", lambda, static_cast<std::size_t>(p));
  }
  std::ofstream(dir.path() / "u.dt6", std::ios::binary).write(r.bytes().data(), static_cast<long>(r.bytes().size()));
  // A row left over from earlier work, beyond the three imported ones, shows that the import
  // clears the whole table.
  window.SetRow(9, true, "stará", "1", "1");
  // The answers to the file dialog and to the selection window are queued before the click,
  // because the click runs through both before it returns.
  host.expectFileDialog((dir.path() / "u.dt6").string());
  host.onModal("frmSelHestu",
               [](vbf::Form& f) { vbf::ui::click(dynamic_cast<compositionimport::frmSelHestu&>(f).cmdOK); });
  vbf::ui::click(window.cmdHestu);
  EXPECT_EQ(window.txtJmeno[1].text(), "Vrstva 2");
  EXPECT_EQ(window.txtJmeno[2].text(), "Vrstva 7");
  EXPECT_EQ(window.txtLa[2].text(), "0");
  EXPECT_EQ(window.chkVrstva[3].value(), 0);
  EXPECT_EQ(window.txtD[9].text(), "0");
  EXPECT_EQ(window.chkVrstva[9].value(), 0);
  const float rsum = 0.6f + 2.5f;
  // The correction is added to U and the surface resistances are taken off again: 1/3.27 + 0.05 =
  // 0.3558, whose reciprocal less 0.17 is 2.6405. The reduction is then about 0.46.
  const float corrected = 1 / (1 / (rsum + 0.17f) + 0.05f) - 0.17f;
  EXPECT_EQ(window.txtDelta.text(), common::FormatNumberMask(rsum - corrected, "###0.00#", ','));
  // An import only fills in inputs; R stays at 0 until it is calculated.
  EXPECT_EQ(window.lblK.caption(), "0");
  // The window's own file dialog offers the task chosen last; cancelling it changes nothing.
  host.expectFileDialog(std::nullopt);
  vbf::ui::click(window.cmdHestu);
  ASSERT_EQ(host.fileDialogs().size(), 2u);
  EXPECT_EQ(host.fileDialogs()[1].fileName, (dir.path() / "u.dt6").string());
  EXPECT_EQ(window.txtJmeno[1].text(), "Vrstva 2");
}

}  // namespace
}  // namespace calculators
