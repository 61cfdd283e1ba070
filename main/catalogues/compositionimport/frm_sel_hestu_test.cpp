// The single chooser: what each way of leaving it chooses (OK, Enter, Storno, Esc, the close box) and
// the preview rows when the highlighted construction changes.
#include "main/catalogues/compositionimport/frm_sel_hestu.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace compositionimport {
namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

ImportedComposition WithLayers(const std::string& name, int layers) {
  ImportedComposition c;
  c.name = name;
  for (int s = 0; s < 15; ++s) c.slots.push_back({s < layers ? 1 : 0, "Vrstva " + std::to_string(s + 1), 0.05f, 1.7f});
  return c;
}

std::vector<ImportedComposition> Four() {
  return {WithLayers("Stěna", 12), WithLayers("", 4), WithLayers("Střecha", 0), WithLayers("Podlaha", 1)};
}

class SelHestuTest : public testsupport::HeadlessTest {
 protected:
  std::optional<std::size_t> choose(std::vector<ImportedComposition> found, std::function<void(frmSelHestu&)> user) {
    host.onModal("frmSelHestu", [user](vbf::Form& f) { user(dynamic_cast<frmSelHestu&>(f)); });
    return ChooseListed(rt, '.', nullptr, found);
  }
};

TEST_F(SelHestuTest, WhatEachWayOfLeavingChooses) {
  struct Case {
    const char* what;
    std::function<void(frmSelHestu&)> user;
    std::optional<std::size_t> chosen;
  } cases[] = {
      {"OK untouched: the first", [](frmSelHestu& d) { vbf::ui::click(d.cmdOK); }, 0},
      {"Enter on the highlighted third",
       [](frmSelHestu& d) {
         vbf::ui::choose(d.Combo1, 2);
         vbf::ui::key(d, kEnter);
       },
       2},
      {"Storno after highlighting the third",
       [](frmSelHestu& d) {
         vbf::ui::choose(d.Combo1, 2);
         vbf::ui::click(d.cmdNavrat);
       },
       std::nullopt},
      {"Esc", [](frmSelHestu& d) { vbf::ui::key(d, kEscape); }, std::nullopt},
      {"the close box",
       [](frmSelHestu& d) {
         vbf::ui::choose(d.Combo1, 1);
         vbf::ui::closeBox(d);
       },
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(choose(Four(), c.user), c.chosen) << c.what;
  // A single construction is highlighted when the window opens and OK returns it.
  EXPECT_EQ(choose({WithLayers("Jediná", 2)}, [](frmSelHestu& d) { vbf::ui::click(d.cmdOK); }), 0u);
}

TEST_F(SelHestuTest, TextsAndThePreviewOfTheHighlightedConstruction) {
  (void)choose(Four(), [](frmSelHestu& d) {
    EXPECT_EQ(d.caption(), "Výběr konstrukce");
    EXPECT_EQ(d.Label2[0].caption(), "Hodnocené konstrukce:");
    EXPECT_EQ(d.Label2[5].caption(), "  Náhled skladby konstrukce:");
    EXPECT_EQ(d.Label2[2].caption(), "   Název materiálu");
    EXPECT_EQ(d.cmdNavrat.caption(), "Storno");
    EXPECT_EQ(d.Combo1.list(1), "Konstrukce č. 2");
    EXPECT_EQ(d.CV[11].caption(), "12");
    EXPECT_EQ(d.NV[11].caption(), "   Vrstva 12");
    EXPECT_EQ(d.TV[11].caption(), "0.0500");
    EXPECT_EQ(d.LV[11].caption(), "1.700");
    vbf::ui::choose(d.Combo1, 1);  // 12 layers to 4: rows 4 to 14 empty
    EXPECT_EQ(d.CV[3].caption(), "4");
    for (int r = 4; r < 15; ++r) EXPECT_EQ(d.CV[r].caption() + d.NV[r].caption() + d.TV[r].caption(), "") << r;
    vbf::ui::choose(d.Combo1, 2);  // no layers: an empty preview
    EXPECT_EQ(d.CV[0].caption(), "");
    EXPECT_EQ(d.LV[0].caption(), "");
    // Storno clears the selection; the preview keeps what it shows.
    vbf::ui::choose(d.Combo1, 3);
    vbf::ui::click(d.cmdNavrat);
    EXPECT_EQ(d.NV[0].caption(), "   Vrstva 1");
  });
}

// Every construction of a long task is listed and can be chosen; the layers are previewed for the
// first hundred only.
TEST_F(SelHestuTest, ALongTaskListsEveryConstructionAndPreviewsTheFirstHundred) {
  std::vector<ImportedComposition> found;
  for (int r = 0; r < 120; ++r) found.push_back(WithLayers(r == 104 ? "" : "K" + std::to_string(r + 1), 2));
  const auto chosen = choose(found, [](frmSelHestu& d) {
    EXPECT_EQ(d.Combo1.listCount(), 120);
    EXPECT_EQ(d.Combo1.list(104), "Konstrukce č. 105");
    vbf::ui::choose(d.Combo1, 99);
    EXPECT_EQ(d.CV[1].caption(), "2");
    vbf::ui::choose(d.Combo1, 100);
    EXPECT_EQ(d.CV[0].caption() + d.NV[0].caption(), "");
    vbf::ui::choose(d.Combo1, 119);
    vbf::ui::click(d.cmdOK);
  });
  EXPECT_EQ(chosen, 119u);
}

}  // namespace
}  // namespace compositionimport
