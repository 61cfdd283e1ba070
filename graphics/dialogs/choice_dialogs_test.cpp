// The four choice dialogs through their opening protocol: the caller fills the list, shows the
// dialog modally, and reads the result box after it hid itself.
#include "graphics/dialogs/choice_dialogs.h"

#include <gtest/gtest.h>

#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace graphics {
namespace {

class ChoiceDialogTest : public testsupport::HeadlessTest {
 protected:
  // The window a caller shows the dialogs over: it is active again after each of them.
  void SetUp() override { owner.show(); }
  vbf::Form owner{rt, "frmGrafika"};
  // Shows the dialog modally; `choose` runs inside the modal loop and closes it.
  void Run(vbf::Form& dialog, std::function<void(vbf::Form&)> choose) {
    host.onModal(dialog.name(), std::move(choose));
    dialog.show(true);
  }
};

TEST_F(ChoiceDialogTest, ConstructionAndDataPointGiveTheIndexOrCancel) {
  frmVyber vyber(rt);
  vyber.load();
  for (const char* item : {"SO1", "ST1", "OK1"}) vyber.cmbVyber.addItem(item);
  Run(vyber, [&](vbf::Form&) {
    EXPECT_EQ(vyber.cmbVyber.listIndex(), 0) << "the first entry on activation";
    vyber.cmbVyber.setListIndex(2);
    vbf::ui::click(vyber.cmdOK);
  });
  EXPECT_EQ(vyber.txtRec.text(), "2");
  EXPECT_EQ(vyber.caption(), "Výběr konstrukce");
  Run(vyber, [&](vbf::Form&) {
    EXPECT_EQ(vyber.cmbVyber.listIndex(), 0) << "re-activation selects the first entry again";
    vyber.cmbVyber.setListIndex(1);
    vbf::ui::key(vyber, vbf::key::Escape);
  });
  EXPECT_EQ(vyber.txtRec.text(), "-100");

  frmVyberBod bod(rt);
  bod.load();
  bod.Combo1.addItem("Vytápění");
  Run(bod, [&](vbf::Form&) { vbf::ui::click(bod.cmdOK); });
  EXPECT_EQ(bod.txtCombo1.text(), "-1") << "no entry chosen";
  Run(bod, [&](vbf::Form&) { vbf::ui::click(bod.cmdCancel); });
  EXPECT_EQ(bod.txtCombo1.text(), "-100");
}

TEST_F(ChoiceDialogTest, ZoneNumberFromOne) {
  frmZona zona(rt);
  zona.load();
  zona.cmbZona.addItem("Obytná zóna");
  zona.cmbZona.addItem("Garáž");
  Run(zona, [&](vbf::Form&) { vbf::ui::click(zona.cmdOK); });
  EXPECT_EQ(zona.txtZona.text(), "0") << "no entry chosen";
  Run(zona, [&](vbf::Form&) {
    zona.cmbZona.setListIndex(1);
    vbf::ui::click(zona.cmdOK);
  });
  EXPECT_EQ(zona.txtZona.text(), "2");
  EXPECT_EQ(zona.SSPanel2.caption(), "  Hodnocený objekt:");
}

TEST_F(ChoiceDialogTest, YearOrMonth) {
  frmTeplota teplota(rt);
  teplota.load();
  for (int m = 1; m <= 12; ++m) teplota.cmbMesic.addItem(std::to_string(m));
  EXPECT_FALSE(teplota.cmbMesic.enabled());
  Run(teplota, [&](vbf::Form&) {
    teplota.cmbMesic.setListIndex(4);
    vbf::ui::click(teplota.cmdOK);
  });
  EXPECT_EQ(teplota.txtZona.text(), "0") << "the whole year, whatever month is in the list";
  Run(teplota, [&](vbf::Form&) {
    vbf::ui::click(teplota.optTyp[1]);
    EXPECT_TRUE(teplota.cmbMesic.enabled());
    teplota.cmbMesic.setListIndex(2);
    vbf::ui::click(teplota.cmdOK);
  });
  EXPECT_EQ(teplota.txtZona.text(), "3");
  EXPECT_TRUE(teplota.optJedn[0].value());
}

// Small fixed dialogs: no sizing border, no control box (so neither minimise nor maximise).
TEST_F(ChoiceDialogTest, FixedDialogBorderWithoutControlBox) {
  frmVyber vyber(rt);
  frmZona zona(rt);
  frmVyberBod bod(rt);
  frmTeplota teplota(rt);
  for (vbf::Form* dialog : std::initializer_list<vbf::Form*>{&vyber, &zona, &bod, &teplota}) {
    EXPECT_EQ(dialog->border(), vbf::FormBorder::FixedDialog) << dialog->name();
    EXPECT_FALSE(dialog->controlBox()) << dialog->name();
  }
}

}  // namespace
}  // namespace graphics
