// The global shading change from the task window's Data menu: the dialog's zone list, its change and
// count, and the task's outputs dropped once a record changed (kept when nothing matched).
#include "main/dialogs/help_window_probe.h"
#include "main/taskwindow/frm_glob_zmena.h"

#include <gtest/gtest.h>

#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_record.h"
#include "main/dialogs/frm_help.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;

class GlobalShadingDialogTest : public TaskWindowTest {
 protected:
  void SetUp() override {
    window = &OpenTask("Dum", 2);
    std::vector<rec::ZoneRecord> zones(2);
    zones[0].set_text("Nazev", "Byt");
    ASSERT_TRUE(rec::write_records<rec::ZoneRecordLayout>(tasks / "Dum.DT2", zones));
    auto south = rec::new_transparent_record(1, true);
    south.set_f32("Width", 1.2f), south.set_f32("Height", 1.5f), south.set_i16("Orientation", 2);
    ASSERT_TRUE(rec::write_records<rec::TransparentRecordLayout>(tasks / "Dum.O02", std::vector{south}));
    Write(tasks / "Dum.exm", "<Building/>");
  }
  MDIchildHestu* window = nullptr;
};

TEST_F(GlobalShadingDialogTest, AChangeDropsTheOutputsAndNoMatchKeepsThem) {
  context.commands.globalShadingChange = [](MDIchildHestu& w) { OpenGlobalShadingChange(w, {}); };
  // North only: nothing matches, the outputs stay.
  host.onModal("frmGlobZmena", [](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmGlobZmena&>(form);
    EXPECT_EQ(dialog.cmbZona.listCount(), 3);
    EXPECT_EQ(dialog.cmbZona.list(1), "č. 1 (Byt)");
    EXPECT_EQ(dialog.cmbZona.list(2), "č. 2");
    dialog.cmbOrientace.setListIndex(6);
    dialog.cmdOK.Click();
    dialog.cmdZrusit.Click();
  });
  host.expectMsgBox(vbf::Contains("Nebyla nalezena žádná výplň otvoru"));
  window->mnuDataItem[1].Click();
  EXPECT_TRUE(fs::exists(tasks / "Dum.exm"));
  // Blinds on the south windows of every zone: one record, the outputs deleted.
  host.onModal("frmGlobZmena", [](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmGlobZmena&>(form);
    dialog.chkPouzitaClona.setValue(1);
    dialog.cmbOrientace.setListIndex(2);
    dialog.cmdOK.Click();
    dialog.cmdZrusit.Click();
  });
  host.expectMsgBox(vbf::Contains("Celkový počet změn: 1"));
  window->mnuDataItem[1].Click();
  EXPECT_FALSE(fs::exists(tasks / "Dum.exm"));
  EXPECT_FLOAT_EQ(rec::read_records<rec::TransparentRecordLayout>(tasks / "Dum.O02")->front().f32("MovableShading"), 1);
}

}  // namespace
}  // namespace taskwindow

namespace taskwindow {
namespace {

// F1 anywhere in the dialog: the help window shows the topic of the focused control.
TEST_F(GlobalShadingDialogTest, F1ShowsTheTopicOfTheFocusedControl) {
  context.commands.globalShadingChange = [](MDIchildHestu& w) { OpenGlobalShadingChange(w, {}); };
  std::vector<std::string> shown;
  host.onModal("frmGlobZmena", [this, &shown](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmGlobZmena&>(form);
    dialogs::NoteHelpTitles(host, shown);
    EXPECT_TRUE(dialog.chkPouzitaClona.setFocus());
    vbf::ui::key(dialog, vbf::key::F1);
    dialog.cmdZrusit.Click();
  });
  window->mnuDataItem[1].Click();
  EXPECT_EQ(shown, (std::vector<std::string>{"Okno je stíněno pohyblivým stínícím zařízením (žaluzií, roletou apod.)"}));
}

// The number fields take only numbers, Enter moves on, an area beyond 10 000 m2 is marked (only with
// the limits setting on) and its marker explains the limits; the device switches move on with Enter.
TEST_F(GlobalShadingDialogTest, NumberFieldsFilterKeysMoveOnAndMarkAHugeArea) {
  context.commands.globalShadingChange = [](MDIchildHestu& w) { OpenGlobalShadingChange(w, {}); };
  state.DecimalPointIsDot = false;
  for (const bool limits : {true, false}) {
    state.options.CheckLimits = limits;
    host.onModal("frmGlobZmena", [this, limits](vbf::Form& form) {
      auto& dialog = dynamic_cast<frmGlobZmena&>(form);
      vbf::ui::click(dialog.chkPouzitaClona);
      vbf::ui::keyToActiveControl(dialog, vbf::key::Return);
      EXPECT_EQ(dialog.activeControl(), &dialog.chkDetStineni);
      vbf::ui::keyToActiveControl(dialog, vbf::key::Return);
      EXPECT_EQ(dialog.activeControl(), &dialog.txtNumber[0]);
      vbf::ui::type(dialog.txtNumber[0], "0a,5");
      EXPECT_EQ(dialog.txtNumber[0].text(), "0,5");
      vbf::ui::keyToActiveControl(dialog, vbf::key::Return);
      EXPECT_EQ(dialog.txtNumber[0].text(), "0,50");
      EXPECT_EQ(dialog.activeControl(), &dialog.txtNumber[1]);
      vbf::ui::type(dialog.txtNumber[5], "20000");
      vbf::ui::click(dialog.txtNumber[4]);
      EXPECT_EQ(dialog.txtNumber[5].text(), "20000,00");
      EXPECT_EQ(dialog.cmdNumber[5].visible(), limits);
      EXPECT_EQ(dialog.txtNumber[5].width(), limits ? 648 : 780);
      if (limits) {
        host.expectMsgBox(vbf::Contains("plochy výplně otvoru"));
        dialog.cmdNumber[5].Click();
        EXPECT_FALSE(dialog.cmdNumber[5].visible());
        EXPECT_EQ(dialog.txtNumber[5].width(), 780);
      }
      dialog.cmdZrusit.Click();
    });
    window->mnuDataItem[1].Click();
  }
}

// A zone file of an older layout is warned of for every zone listed, and the zones show no names.
TEST_F(GlobalShadingDialogTest, AnOldZoneFileIsWarnedOfForEveryZone) {
  context.commands.globalShadingChange = [](MDIchildHestu& w) { OpenGlobalShadingChange(w, {}); };
  Write(tasks / "Dum.DT2", "short");
  host.onModal("frmGlobZmena", [](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmGlobZmena&>(form);
    EXPECT_EQ(dialog.cmbZona.list(1), "č. 1");
    EXPECT_EQ(dialog.cmbZona.list(2), "č. 2");
    dialog.cmdZrusit.Click();
  });
  host.expectMsgBox(vbf::Contains("(DT2) nemají formát"));
  host.expectMsgBox(vbf::Contains("(DT2) nemají formát"));
  window->mnuDataItem[1].Click();
}

// The device's switches decide which inputs may be changed, and the frame around the control mode
// is drawn only while a device is present; the change needs at least one kind of opening.
TEST_F(GlobalShadingDialogTest, TheSwitchesEnableTheInputsTheyConcern) {
  context.commands.globalShadingChange = [](MDIchildHestu& w) { OpenGlobalShadingChange(w, {}); };
  host.onModal("frmGlobZmena", [](vbf::Form& form) {
    auto& d = dynamic_cast<frmGlobZmena&>(form);
    struct Case {
      int device, details;
      bool detailsBox, light, factor, detailed, control;
    };
    const Case cases[] = {{0, 0, false, false, false, false, false},
                          {1, 0, true, true, true, false, true},
                          {1, 1, true, true, false, true, true},
                          {0, 1, false, false, false, false, false}};
    EXPECT_EQ(d.border(), vbf::FormBorder::FixedDialog);  // a fixed size, only a close box
    EXPECT_TRUE(d.cmdPouzitCloneni.flatBorder());
    EXPECT_TRUE(d.cmdUlozitCloneni.flatBorder());
    EXPECT_FALSE(d.Shape5[0].visible());
    EXPECT_TRUE(d.Shape5[1].visible());
    EXPECT_TRUE(d.Shape5[2].visible());
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "device " << c.device << ", details " << c.details);
      if (d.chkPouzitaClona.value() != c.device) vbf::ui::click(d.chkPouzitaClona);
      if (d.chkDetStineni.value() != c.details) d.chkDetStineni.setValue(c.details);
      EXPECT_EQ(d.chkDetStineni.enabled(), c.detailsBox);
      EXPECT_EQ(d.txtNumber[0].enabled(), c.light);
      EXPECT_EQ(d.txtNumber[1].enabled(), c.factor);
      for (vbf::Control* detailed : std::initializer_list<vbf::Control*>{&d.Frame16, &d.optPoloha[0], &d.txtNumber[2],
                                                                          &d.txtNumber[3], &d.chkZaluzie45})
        EXPECT_EQ(detailed->enabled(), c.detailed) << detailed->name();
      EXPECT_EQ(d.cmbOvladani.enabled(), c.control);
      EXPECT_EQ(d.Shape5[0].visible(), c.control);
    }
    vbf::ui::click(d.chkTyp[0]);
    EXPECT_TRUE(d.cmdOK.enabled());
    vbf::ui::click(d.chkTyp[1]);
    EXPECT_FALSE(d.cmdOK.enabled());
    vbf::ui::click(d.chkTyp[1]);
    EXPECT_TRUE(d.cmdOK.enabled());
    // A greyed box counts as ticked: only two unticked boxes leave nothing to change.
    vbf::ui::click(d.chkTyp[1]);
    d.chkTyp[0].setValue(2);
    EXPECT_TRUE(d.cmdOK.enabled());
    d.cmdZrusit.Click();
  });
  window->mnuDataItem[1].Click();
}

}  // namespace
}  // namespace taskwindow

namespace taskwindow {
namespace {

// The catalogue buttons: a chosen device sets the nine inputs and the enabling follows them; leaving
// without a choice changes nothing; storing goes through the hook that works without the catalogue
// file too (it asks for the name and says the catalogue cannot be written).
TEST_F(GlobalShadingDialogTest, TheCatalogueButtonsWorkWithoutTheCatalogueFile) {
  pages::windows::MovableShadingInputs device;
  device.device = 1, device.detailsKnown = 1, device.lightTransmittance = 0.3f, device.position = 2;
  device.solarTransmittance = 0.1f, device.solarReflectance = 0.6f, device.blinds45 = 0, device.control = 6;
  auto offered = std::make_shared<std::optional<pages::windows::MovableShadingInputs>>();
  auto stored = std::make_shared<std::vector<std::string>>();
  pages::windows::ShadingCatalogueHooks hooks;
  hooks.pick = [] { return std::optional<pages::windows::MovableShadingInputs>(); };
  hooks.pickEvenWithoutCatalogue = [offered] { return *offered; };
  hooks.save = [stored](const pages::windows::MovableShadingInputs&) { stored->push_back("only with the file"); };
  hooks.saveEvenWithoutCatalogue = [stored](const pages::windows::MovableShadingInputs& in) {
    stored->push_back("always " + std::to_string(in.control) + "/" + std::to_string(in.position));
  };
  context.commands.globalShadingChange = [hooks](MDIchildHestu& w) { OpenGlobalShadingChange(w, hooks); };
  host.onModal("frmGlobZmena", [&](vbf::Form& form) {
    auto& d = dynamic_cast<frmGlobZmena&>(form);
    const auto before = d.Inputs();
    d.cmdPouzitCloneni.Click();  // left without a choice
    EXPECT_EQ(d.Inputs(), before);
    *offered = device;
    d.cmdPouzitCloneni.Click();
    EXPECT_EQ(d.Inputs(), device);
    EXPECT_TRUE(d.optPoloha[2].value());
    EXPECT_TRUE(d.txtNumber[2].enabled());
    EXPECT_FALSE(d.txtNumber[1].enabled());  // known details: no overall factor
    d.cmdUlozitCloneni.Click();
    for (int i = 0; i < 3; ++i) d.optPoloha[i].setValue(false);
    d.cmdUlozitCloneni.Click();  // no position chosen: the catalogue is given none
    d.cmdZrusit.Click();
  });
  window->mnuDataItem[1].Click();
  EXPECT_EQ(*stored, (std::vector<std::string>{"always 6/2", "always 6/-1"}));
}

}  // namespace
}  // namespace taskwindow
