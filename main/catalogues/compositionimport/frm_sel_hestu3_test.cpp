// The multiple chooser: what each way of leaving it chooses, the "all" box, the preview of the item
// under the cursor and the remembered "append at the end" choice.
#include "main/catalogues/compositionimport/frm_sel_hestu3.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace compositionimport {
namespace {

// The wall's unused middle slot makes slot and preview row differ: EPS sits in slot 2 but shows on
// row 1. The default-made record has no name and shows no layers, which exercises the numbered
// name and the empty preview.
std::vector<ImportedComposition> Three() {
  ImportedComposition wall;
  wall.name = "Stěna";
  wall.slots = {{1, "Beton", 0.2f, 1.3f}, {0, "", 0, 0}, {1, "EPS", 0.15f, 0.04f}};
  ImportedComposition unnamed;
  ImportedComposition roof;
  roof.name = "Střecha";
  roof.slots = {{1, "Minerální vata", 0.3f, 0.038f}};
  return {wall, unnamed, roof};
}

class SelHestu3Test : public testsupport::HeadlessTest {
 protected:
  // The callback plays the user: it is registered under the form's name and runs while
  // ChooseSeveral has the window open.
  std::optional<SeveralChosen> choose(std::function<void(frmSelHestu3&)> user) {
    host.onModal("frmSelHestu3", [user](vbf::Form& f) { user(dynamic_cast<frmSelHestu3&>(f)); });
    return ChooseSeveral(rt, store, ',', nullptr, Three());
  }
  // Declared before the store, whose path comes from it; members are destroyed in reverse, so the
  // store goes before its directory.
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};

TEST_F(SelHestu3Test, WhatEachWayOfLeavingChooses) {
  struct Case {
    const char* what;
    std::function<void(frmSelHestu3&)> user;
    std::vector<std::size_t> chosen;  // empty: nothing chosen
  } cases[] = {
      {"OK untouched: the first", [](frmSelHestu3& d) { vbf::ui::click(d.cmdOK); }, {0}},
      {"the cursor moved, nothing selected",
       [](frmSelHestu3& d) {
         // Moves the cursor without selecting, so the result comes from the fallback to the list
         // index.
         d.Combo1.setListIndex(2);
         vbf::ui::click(d.cmdOK);
       },
       {2}},
      {"two clicked, in list order",
       [](frmSelHestu3& d) {
         vbf::ui::choose(d.Combo1, 2);
         vbf::ui::choose(d.Combo1, 0);
         vbf::ui::click(d.cmdOK);
       },
       {0, 2}},
      {"a second click releases",
       [](frmSelHestu3& d) {
         // The second click clears the selection but leaves the cursor on 1, which the fallback
         // then returns.
         vbf::ui::choose(d.Combo1, 1);
         vbf::ui::choose(d.Combo1, 1);
         vbf::ui::click(d.cmdOK);
       },
       {1}},
      {"all", [](frmSelHestu3& d) { vbf::ui::click(d.chkAll); vbf::ui::click(d.cmdOK); }, {0, 1, 2}},
      {"Storno after all",
       [](frmSelHestu3& d) {
         // The three items are still selected when Storno is clicked; the index of -1 is what
         // makes the choice empty.
         vbf::ui::click(d.chkAll);
         vbf::ui::click(d.cmdNavrat);
       },
       {}},
      {"the close box", [](frmSelHestu3& d) { d.unload(); }, {}},
  };
  for (const Case& c : cases) {
    const auto chosen = choose(c.user);
    EXPECT_EQ(chosen.has_value(), !c.chosen.empty()) << c.what;
    if (chosen) EXPECT_EQ(chosen->records, c.chosen) << c.what;
  }
}

TEST_F(SelHestu3Test, PreviewAllBoxAndTheRememberedAppendChoice) {
  const auto chosen = choose([](frmSelHestu3& d) {
    EXPECT_EQ(d.Combo1.list(1), "Konstrukce č. 2");
    EXPECT_EQ(d.chkNaKonec.value(), 1);  // the default
    EXPECT_EQ(d.NV[1].caption(), "   EPS");  // rows renumbered past the unused slot
    EXPECT_EQ(d.TV[1].caption(), "0,1500");
    vbf::ui::choose(d.Combo1, 1);
    EXPECT_EQ(d.CV[0].caption(), "");  // a construction without layers
    // The cursor stood on the record without layers; ticking the box takes it to 0 and brings the
    // wall's second row back.
    vbf::ui::click(d.chkAll);
    EXPECT_FALSE(d.Combo1.enabled());
    EXPECT_EQ(d.Combo1.listIndex(), 0);
    EXPECT_EQ(d.CV[1].caption(), "2");
    // Now nothing is selected, yet OK below still returns a value: the cursor's item 0.
    vbf::ui::click(d.chkAll);
    EXPECT_TRUE(d.Combo1.enabled());
    EXPECT_EQ(d.Combo1.selCount(), 0);
    vbf::ui::click(d.chkNaKonec);
    vbf::ui::click(d.cmdOK);
  });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_FALSE(chosen->add_at_end);
  EXPECT_EQ(store.get(shell::kAppKey, "Settings", "ImportAfter"), "0");
  // Storno keeps the setting as it was.
  (void)choose([](frmSelHestu3& d) {
    // The same store serves this second window, so it opens with the box unticked; the click ticks
    // it, and Storno must not save that.
    EXPECT_EQ(d.chkNaKonec.value(), 0);
    vbf::ui::click(d.chkNaKonec);
    vbf::ui::click(d.cmdNavrat);
  });
  EXPECT_EQ(store.get(shell::kAppKey, "Settings", "ImportAfter"), "0");
}

}  // namespace
}  // namespace compositionimport
