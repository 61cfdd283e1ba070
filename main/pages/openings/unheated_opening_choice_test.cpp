// The openings an unheated space's construction may hold: the tests of the offer as a table, and how
// the choice dialog ends.
#include <gtest/gtest.h>

#include <functional>

#include "main/pages/openings/frm_select_win_id_fb6.h"
#include "main/pages/openings/unheated_opening_choice.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::openings {
namespace {

TEST(UnheatedOpeningRows, OffersNamedFreeOpeningsOfTheOrientationWithAnArea) {
  const std::vector<UnheatedOpening> side = {
      {" Okno ", "  ", true, 2, 1.2f, 2},      // 0: offered, ticked (used), no comment
      {"Dveře", "vstup", false, 2, 2, 1.125f},  // 1: offered, left out: total 0 shown
      {"", "", true, 2, 1, 1},                 // 2: no type
      {"Okno", "", true, 4, 1, 1},             // 3: another orientation
      {"Okno", "", true, 2, 1, 1},             // 4: placed in another construction
      {"Okno", "", true, 2, 0, 3},             // 5: no area
      {"Okno", "", true, 2, -1, 1},            // 6: negative product
  };
  const auto exterior = UnheatedOpeningRows(side, {0, 3}, {4}, 2, ',');
  ASSERT_EQ(exterior.size(), 2u);
  EXPECT_EQ(exterior[0].text, "Okno");
  EXPECT_TRUE(exterior[0].ticked);
  EXPECT_EQ(exterior[0].count, "2,0");
  EXPECT_EQ(exterior[0].dimensions, "1,20");
  EXPECT_EQ(exterior[0].area, "2,40");
  EXPECT_EQ(exterior[0].orientation, "Jih");
  EXPECT_EQ(exterior[1].text, "Dveře : vstup");
  EXPECT_FALSE(exterior[1].included);
  EXPECT_EQ(exterior[1].count, "1,125");
  EXPECT_EQ(exterior[1].area, "0,00");
  EXPECT_EQ(exterior[1].id, "1");
  // The interior side knows no orientation: opening 3 is offered too.
  const auto interior = UnheatedOpeningRows(side, {}, {4}, std::nullopt, ',');
  ASSERT_EQ(interior.size(), 3u);
  EXPECT_EQ(interior[2].id, "3");
  EXPECT_EQ(interior[2].orientation, "");
}

class UnheatedOpeningDialogTest : public testsupport::HeadlessTest {};

// OK takes the ticked rows of the included list first, then of the other; Storno, Esc and the frame
// leave the construction as it was.
TEST_F(UnheatedOpeningDialogTest, OkTakesTheTickedRowsInListOrderAndEveryOtherEndCancels) {
  const std::vector<UnheatedOpening> side = {{"Okno", "", false, -1, 1, 1}, {"Dveře", "", true, -1, 2, 1},
                                             {"Okno", "", true, -1, 1, 2}};
  struct Case {
    const char* how;
    std::function<void(frmSelectWinID_FB6&)> end;
    std::optional<std::vector<int>> ids;
  };
  const Case cases[] = {
      {"OK", [](frmSelectWinID_FB6& d) { vbf::ui::click(d.cmdOK); }, std::vector<int>{1, 2, 0}},
      {"Storno", [](frmSelectWinID_FB6& d) { vbf::ui::click(d.cmdZrusit); }, std::nullopt},
      {"Esc", [](frmSelectWinID_FB6& d) { vbf::ui::key(d, vbf::key::Escape); }, std::nullopt},
      {"frame", [](frmSelectWinID_FB6& d) { vbf::ui::closeBox(d); }, std::nullopt},
  };
  for (const Case& c : cases) {
    frmSelectWinID_FB6 dialog(rt, false, UnheatedOpeningRows(side, {0, 1, 2}, {}, std::nullopt, ','));
    host.onModal("frmSelectWinID_FB6i", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<frmSelectWinID_FB6&>(f);
      EXPECT_EQ(d.lstView.itemCount(), 2);
      EXPECT_EQ(d.lstView1.itemCount(), 1);
      // Opened taller than designed: the lists share the room, OK keeps to the dialog's foot.
      EXPECT_EQ(d.height(), 7650 + 2700);
      EXPECT_EQ(d.lstView.height(), 2100 + 1350);
      EXPECT_EQ(d.lstView1.top(), 5130 + 1350);
      EXPECT_EQ(d.cmdOK.top(), 6780 + 2700);
      c.end(d);
    });
    dialog.show(true);
    EXPECT_EQ(dialog.chosenIds(), c.ids) << c.how;
  }
}

// A construction holds ten openings: a tick beyond the tenth warns and stays, an untick back to ten says
// nothing, and OK takes the first ten ticked in list order (the included list first).
TEST_F(UnheatedOpeningDialogTest, TickingBeyondTenWarnsAndOkTakesTheFirstTen) {
  std::vector<UnheatedOpening> side(11, UnheatedOpening{"Okno", "", true, 2, 1, 1});
  side[3].included = false;  // in the second list, after the included ones
  frmSelectWinID_FB6 dialog(rt, true, UnheatedOpeningRows(side, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 2, ','));
  host.onModal("frmSelectWinID_FB6e", [this](vbf::Form& f) {
    auto& d = dynamic_cast<frmSelectWinID_FB6&>(f);
    EXPECT_EQ(d.tickCount(), 10);
    const auto warned = [this] {
      host.expectMsgBox(vbf::Title{"Upozornění"},
                        vbf::Contains("jedné neprůsvitné konstrukce.\r\nV dalším výpočtu bude použito jen prvních 10 "
                                      "označených výplní otvorů."),
                        vbf::Icon{vbf::MsgIcon::Exclamation}, vbf::MsgResult::OK);
    };
    warned();
    d.lstView.checkItem(d.lstView.item(10));  // opening 10: the eleventh
    host.verifyDone();
    EXPECT_TRUE(d.lstView.item(10).checked);
    d.lstView.checkItem(d.lstView.item(10));  // unticked: ten again, no message
    EXPECT_EQ(d.tickCount(), 10);
    host.verifyDone();
    warned();
    d.lstView.checkItem(d.lstView.item(10));
    vbf::ui::click(d.cmdOK);
  });
  dialog.show(true);
  EXPECT_EQ(dialog.chosenIds(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace pages::openings
