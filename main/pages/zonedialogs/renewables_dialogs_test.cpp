// The directly entered hourly production (paste, file, unit, hour edit) and the PV area helper.
#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "main/pages/zonedialogs/frm_direct_pv.h"
#include "main/pages/zonedialogs/frm_plocha_fv.h"
#include "main/shell/shell_state.h"
#include "platform/draw/display_list.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/list_choice.h"
#include "testsupport/temp_dir.h"

namespace zonedialogs {
namespace {

namespace ui = vbf::ui;

std::string Lines(int count, const std::string& line, const char* end = "\r\n") {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + end;
  return text;
}

TEST(PastedColumn, TakesExactly8760LineEndsAndTheFirstFieldOfEachLine) {
  const auto column = SplitPastedColumn(Lines(8760, " 12,5\t7;x "));
  ASSERT_TRUE(column);
  EXPECT_EQ(column->size(), 8760u);
  EXPECT_EQ((*column)[0], "12,5");
  EXPECT_EQ((*column)[8759], "12,5");
  for (const char* end : {"\r", "\n"}) {  // the line ends of every desktop, CR LF counted once
    const auto split = SplitPastedColumn(Lines(8760, " 2,5 ", end));
    ASSERT_TRUE(split) << int(end[0]);
    EXPECT_EQ(split->front(), "2,5");
    EXPECT_EQ(split->back(), "2,5");
  }
  EXPECT_TRUE(SplitPastedColumn(Lines(4380, "1", "\n") + Lines(4380, "1", "\r\n")));
  for (const std::string& refused : {Lines(8759, "1"), Lines(8761, "1"), Lines(8759, "1") + "1", std::string(),
                                     Lines(8761, "1", "\n")})
    EXPECT_FALSE(SplitPastedColumn(refused)) << refused.size();
}

class DirectPvTest : public testsupport::HeadlessTest {
 protected:
  DirectPvTest() {
    dialog.setCaption(kDirectPvTitle);
    dialog.show();
  }
  frmDirectPV dialog{rt, ','};
  testsupport::TempDir dir;
};

TEST_F(DirectPvTest, KilowattHoursArriveAsWattHoursAndTypedValuesStayWattHours) {
  ui::choose(dialog.cmbJedn, 1);
  host.clipboard().setText(Lines(8760, "1,5"));
  ui::click(dialog.cmdClipboard);
  EXPECT_EQ(dialog.Grid1.textMatrix(1, 1), "1500");
  host.expectInputBox("Produkce elektřiny FV systémem v čase 5 h (tj. od 4 do 5 h):", std::optional<std::string>("2,5"));
  dialog.EditHour(5);
  EXPECT_EQ(dialog.Grid1.textMatrix(5, 1), "2,5");
  host.expectInputBox("v čase 1 h (tj. od 0 do 1 h):", std::optional<std::string>("  "));  // empty: nothing
  dialog.EditHour(1);
  EXPECT_EQ(dialog.Grid1.textMatrix(1, 1), "1500");
  ui::click(dialog.cmdDelete);
  EXPECT_EQ(dialog.Values(), (std::array<float, kYearHours>{}));
  ui::choose(dialog.cmbJedn, 0);
  host.clipboard().setText(Lines(8760, "1,5"));
  ui::click(dialog.cmdClipboard);
  EXPECT_EQ(dialog.Grid1.textMatrix(1, 1), "1,5");
}

// The unit is stored by its position; typed text must not leave the unit unchosen.
TEST_F(DirectPvTest, TheUnitIsOnlyChosenFromItsList) {
  testsupport::ExpectChoiceSurvivesTyping(dialog.cmbJedn, 1);
  host.clipboard().setText(Lines(8760, "2"));
  ui::click(dialog.cmdClipboard);
  EXPECT_EQ(dialog.Grid1.textMatrix(1, 1), "2000");
}

TEST_F(DirectPvTest, AFileOfOneColumnGivesHourHFromLineHAndAShortFileIsRefused) {
  const auto write = [this](const std::string& name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  };
  // Lines after the 8,760th are ignored; both decimal separators read.
  host.expectFileDialog(write("vyroba.csv", "100.5;x\r\n200,25\r\n" + Lines(8759, "3")));
  ui::click(dialog.cmdFile);
  auto values = dialog.Values();
  EXPECT_FLOAT_EQ(values[0], 100.5f);
  EXPECT_FLOAT_EQ(values[1], 200.25f);
  EXPECT_FLOAT_EQ(values[8759], 3.0f);
  EXPECT_EQ(dialog.Grid1.textMatrix(1, 1), "100,5");
  // A file one line short is refused as a whole: the grid keeps its values.
  host.expectFileDialog(write("kratky.csv", Lines(8759, "7")));
  host.expectMsgBox(vbf::Title("Chybný počet/formát údajů"), vbf::Text("Data z vybraného souboru nelze bohužel načíst."),
                    vbf::Icon{vbf::MsgIcon::Critical});
  ui::click(dialog.cmdFile);
  EXPECT_FLOAT_EQ(dialog.Values()[0], 100.5f);
  // An empty file, a missing file and a cancelled choice change nothing, without a message.
  for (const std::optional<std::string>& chosen :
       {std::optional<std::string>(write("prazdny.csv", "")), std::optional<std::string>((dir.path() / "missing.csv").string()),
        std::optional<std::string>()}) {
    host.expectFileDialog(chosen);
    ui::click(dialog.cmdFile);
  }
  EXPECT_FLOAT_EQ(dialog.Values()[0], 100.5f);
}

// The year's chart: nothing for a grid without a value; otherwise the day numbers of the month ends,
// nine steps of the value axis up to the maximum and one curve segment per pair of hours.
TEST_F(DirectPvTest, TheYearChartScalesToTheMaximumAndStaysEmptyWithoutValues) {
  namespace draw = platform::draw;
  struct Drawn {
    std::vector<std::string> texts;
    std::vector<draw::LineOp> curve;
  };
  const auto drawn = [this] {
    Drawn d;
    for (const draw::DrawOp& op : dialog.Picture1.canvas().displayList().ops) {
      if (const auto* t = std::get_if<draw::TextOp>(&op)) d.texts.push_back(t->text);
      if (const auto* l = std::get_if<draw::LineOp>(&op); l && l->color == draw::rgb(70, 110, 160)) d.curve.push_back(*l);
    }
    return d;
  };
  for (int h = 1; h <= kYearHours; ++h) dialog.SetCell(h, h % 2 == 0 ? std::optional<float>(0) : std::nullopt);
  dialog.DrawAnnualProductionChart();
  EXPECT_TRUE(drawn().texts.empty());
  EXPECT_TRUE(drawn().curve.empty()) << "zeros and empty cells draw nothing";

  dialog.SetCell(5000, 1000);
  dialog.DrawAnnualProductionChart();
  const Drawn d = drawn();
  EXPECT_EQ(d.texts, (std::vector<std::string>{"0", "31", "59", "90", "120", "151", "181", "212", "243", "273", "304",
                                               "334", "365", "0", "111", "222", "333", "444", "556", "667", "778",
                                               "889", "1000"}));
  ASSERT_EQ(d.curve.size(), static_cast<std::size_t>(kYearHours - 1));
  // The spike rises from the zero line to the top of the frame and falls back.
  const draw::LineOp& rise = d.curve[4998];
  EXPECT_LT(rise.to.y, rise.from.y);
  EXPECT_DOUBLE_EQ(d.curve[4999].from.y, rise.to.y);
  EXPECT_DOUBLE_EQ(d.curve[4999].to.y, rise.from.y);
  EXPECT_DOUBLE_EQ(d.curve[0].from.y, rise.from.y);
}

TEST_F(DirectPvTest, OkAndStornoSetTheResultFlag) {
  ui::click(dialog.cmdOK);
  EXPECT_EQ(dialog.chkPouzit.value(), 1);
  dialog.show();
  ui::click(dialog.cmdZrusit);
  EXPECT_EQ(dialog.chkPouzit.value(), 0);
}

class PvAreaTest : public testsupport::HeadlessTest {};

TEST_F(PvAreaTest, AreaAndOutputFollowEveryChange) {
  frmPlochaFV d(rt, ',');
  d.show();
  EXPECT_EQ(d.lblPlocha.caption(), "");
  const char* inputs[] = {"1", "1,7", "300", "10"};
  for (int i = 0; i < 4; ++i) d.txtNumber[i].setText(inputs[i]);
  EXPECT_EQ(d.lblPlocha.caption(), "17,0");
  EXPECT_EQ(d.lblkWp.caption(), "3,0");
  d.txtNumber[3].setText("2,5");  // while typed: 2 panels (a half to the even neighbour)
  EXPECT_EQ(d.lblPlocha.caption(), "3,4");
  d.txtNumber[3].LostFocus();  // left: "3", which computes with 3
  EXPECT_EQ(d.txtNumber[3].text(), "3");
  EXPECT_EQ(d.lblPlocha.caption(), "5,1");
  d.txtNumber[0].setText("");
  EXPECT_EQ(d.lblPlocha.caption(), "0,0");
  const std::string output = d.lblkWp.caption();
  ui::click(d.cmdZrusit);
  EXPECT_EQ(d.lblPlocha.caption(), "-100");
  EXPECT_EQ(d.lblkWp.caption(), output);
}

}  // namespace
}  // namespace zonedialogs

// The unit chosen when the dialog was last closed is chosen again at the next opening.
namespace zonedialogs {
namespace {

TEST_F(DirectPvTest, TheUnitOfTheLastOpeningIsKept) {
  shell::ShellState state{shell::SettingsStore(dir.path() / "settings"), dir.path().string()};
  {
    frmDirectPV first(rt, ',', &state);
    first.show();
    ui::choose(first.cmbJedn, 1);
    ASSERT_TRUE(first.unload());
  }
  frmDirectPV second(rt, ',', &state);
  EXPECT_EQ(second.cmbJedn.listIndex(), 1);
}

}  // namespace
}  // namespace zonedialogs
