// frmDeltaTai: the tables by the national variant, the general room, and what the caller takes;
// frmUrq_Urc takes the addition through its button.
#include "main/calculators/frm_delta_tai.h"

#include <gtest/gtest.h>

#include "main/calculators/frm_urq_urc.h"
#include "main/shell/shell_state.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace calculators {
namespace {

// Plays the user of a modal dialog: the callback given to ask runs while the dialog is shown and
// has to end it, after which ask returns what a caller would get.
class DeltaTaiTest : public testsupport::HeadlessTest {
 protected:
  std::optional<std::string> ask(bool czech, const std::function<void(frmDeltaTai&)>& user) {
    // Registered before the call, because AskIndoorTemperatureAddition returns only once the
    // dialog has closed. The cast to a reference throws if another form arrives under this name.
    host.onModal("frmDeltaTai", [&](vbf::Form& f) { user(dynamic_cast<frmDeltaTai&>(f)); });
    return AskIndoorTemperatureAddition(rt, ',', czech);
  }
};

// Follows the lookup through both tables. The Czech one opens on building 2, heating 0 (0,6),
// moves to 1 and 1 (0,5), then to 1 and 2 (1,5). The Slovak one opens on 1 and 1 (0,0), and
// heating 0 gives -1, handed over without the decimal shown in the field.
TEST_F(DeltaTaiTest, OpensOnTheNationalTableAndAnswersTheChosenValue) {
  EXPECT_EQ(ask(true,
                [](frmDeltaTai& d) {
                  EXPECT_EQ(d.txtTFii.text(), "0,6");
                  EXPECT_FALSE(d.Combo1[1].visible());
                  EXPECT_FALSE(d.txtTFii.enabled());
                  EXPECT_TRUE(d.Shape5[1].visible());
                  EXPECT_FALSE(d.Shape5[0].visible());
                  EXPECT_EQ(d.Shape5[1].height(), 339);  // at 96 dpi
                  vbf::ui::choose(d.Combo1[0], 1);
                  vbf::ui::choose(d.Combo2[0], 1);
                  EXPECT_EQ(d.txtTFii.text(), "0,5");
                  vbf::ui::choose(d.Combo2[0], 2);
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("1,5"));
  EXPECT_EQ(ask(false,
                [](frmDeltaTai& d) {
                  EXPECT_EQ(d.txtTFii.text(), "0,0");
                  EXPECT_TRUE(d.Combo1[1].visible());
                  vbf::ui::choose(d.Combo2[1], 0);
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("-1"));
}

// Switching to the general room must keep 0,6 in the field while locking the lists. Both ways of
// cancelling must come back as an empty optional, not as the "-100" text.
TEST_F(DeltaTaiTest, GeneralRoomKeepsTheValueForTypingAndStornoOrCloseBoxGiveNothing) {
  EXPECT_EQ(ask(true,
                [](frmDeltaTai& d) {
                  vbf::ui::click(d.optDelta[1]);
                  EXPECT_EQ(d.txtTFii.text(), "0,6");
                  EXPECT_FALSE(d.Combo1[0].enabled());
                  // Clears the 0,6 left by the table, so that the keys typed next make up the
                  // whole text.
                  d.txtTFii.setText("");
                  vbf::ui::type(d.txtTFii, "2,5");
                  vbf::ui::click(d.cmdOK);
                }),
            std::optional<std::string>("2,5"));
  EXPECT_FALSE(ask(true, [](frmDeltaTai& d) { vbf::ui::click(d.cmdZrusit); }));
  EXPECT_FALSE(ask(true, [](frmDeltaTai& d) { vbf::ui::closeBox(d); }));
}

TEST_F(DeltaTaiTest, WithTheProgramsStateTheWindowRemembersItsPosition) {
  testsupport::TempDir dir;
  // The settings store lives in the temporary directory, so each run starts without a saved
  // position.
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  host.onModal("frmDeltaTai", [](vbf::Form& f) {
    // The position is saved even though the dialog ends with "Storno": remembering it does not
    // depend on accepting a value.
    f.move(1500, 900, f.width(), f.height());
    vbf::ui::click(dynamic_cast<frmDeltaTai&>(f).cmdZrusit);
  });
  EXPECT_FALSE(AskIndoorTemperatureAddition(rt, ',', true, &state));
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmDeltaTai_Left", ""), "1500");
  EXPECT_EQ(state.store.get("Kalorin2023OXA", "Settings", "frmDeltaTai_Top", ""), "900");
}

// Checks the other placement: a position is stored under the dialog's name beforehand, and the
// dialog opened from the calculator must not use it.
TEST_F(DeltaTaiTest, RequiredUTakesTheAdditionThroughItsButton) {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  state.options.FormPositionMode = -1;  // windows where the user left them
  (void)state.store.save("Kalorin2023OXA", "Settings", "frmDeltaTai_Left", "1500");
  (void)state.store.save("Kalorin2023OXA", "Settings", "frmDeltaTai_Top", "900");
  frmUrq_Urc window(rt, ',');
  window.shellState = &state;
  window.show();
  // The button is disabled while the calculator is fresh; the text put into txtFii has to come
  // before the click.
  EXPECT_FALSE(window.cmdDeltaTai.enabled());
  window.txtFii.setText("80");
  host.onModal("frmDeltaTai", [](vbf::Form& f) {
    EXPECT_NE(f.left(), 1500);  // placed as the calculators are, not where the catalogue left it
    vbf::ui::click(dynamic_cast<frmDeltaTai&>(f).cmdOK);
  });
  vbf::ui::click(window.cmdDeltaTai);
  // The untouched opening selection of the Czech table, so this also shows that the calculator
  // opened the dialog on that table.
  EXPECT_EQ(window.txtDeltaTai.text(), "0,6");
}

}  // namespace
}  // namespace calculators
