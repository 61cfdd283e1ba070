// Tapered layers: the worked partial areas of the four shapes and the layer they make, the partial-area
// dialog's refusals, and the list dialog's copy, remove and result.
#include <gtest/gtest.h>

#include "main/pages/constructiontypes/frm_taper.h"
#include "main/pages/constructiontypes/tapered_layer.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace constructiontypes {
namespace {

namespace ui = vbf::ui;
using vbf::Contains;
using vbf::MsgResult;

// All four cases share b = 10 and h = 5, so the rectangle covers 50 m² and each triangle half of
// that, 25 m².
TEST(TaperedLayer, WorkedPartsAndTheirLayer) {
  struct Case {
    TaperShape shape;
    float d2;
    float area, thickness;
  };
  // d2 is 0 for the first three shapes, so these rows also show that a missing d2 is accepted
  // wherever the shape does not use it.
  const Case cases[] = {
      {TaperShape::RectangleMonoPitch, 0, 50, 0.126f},
      {TaperShape::TriangleApexHigh, 0, 25, 0.100f},
      {TaperShape::TriangleApexLow, 0, 25, 0.168f},
      {TaperShape::TriangleThreeHeights, 0.3f, 25, 0.194f},
  };
  for (const Case& c : cases) {
    const TaperInput in{c.shape, 10, 5, 0.05f, 0.2f, c.d2, 0.04f};
    ASSERT_EQ(CheckTaperInput(in), TaperInputFault::None);
    const TaperPart part = ComputeTaperPart(in);
    EXPECT_FLOAT_EQ(part.area, c.area) << static_cast<int>(c.shape);
    // The expected thicknesses are rounded to three decimals, hence a tolerance of half a
    // millimetre instead of float equality.
    EXPECT_NEAR(part.thickness, c.thickness, 5e-4) << static_cast<int>(c.shape);
  }
  // By hand: λ = (50·0.04 + 25·0.035)/75 = 0.0383, the mean resistance is (50·0.126/0.04 +
  // 25·0.100/0.035)/75 = 3.052, and 3.052·0.0383 gives 0.117 m.
  const auto layer = ComputeTaperLayer({{50, 0.126f, 0.04f}, {25, 0.100f, 0.035f}});
  ASSERT_TRUE(layer.has_value());
  EXPECT_NEAR(layer->lambda, 0.038f, 5e-4);
  EXPECT_NEAR(layer->thickness, 0.117f, 5e-4);
  EXPECT_FALSE(ComputeTaperLayer({}).has_value());
  EXPECT_FALSE(ComputeTaperLayer({{0, 0.1f, 0.04f}}).has_value());
}

TEST(TaperedLayer, RefusedInputs) {
  const TaperInput good{TaperShape::TriangleThreeHeights, 10, 5, 0.05f, 0.2f, 0.3f, 0.04f};
  TaperInput no_base = good;
  no_base.d0 = 0;
  TaperInput no_d2 = good;
  no_d2.d2 = 0;
  // d2 equal to d1 is the boundary case: the fourth shape needs d2 strictly above d1.
  TaperInput d2_equal = good;
  d2_equal.d2 = 0.2f;
  // The same equal thicknesses under another shape must pass, because the comparison with d1
  // belongs to the fourth shape alone.
  TaperInput d2_ignored = d2_equal;
  d2_ignored.shape = TaperShape::TriangleApexLow;
  EXPECT_EQ(CheckTaperInput(no_base), TaperInputFault::NotPositive);
  EXPECT_EQ(CheckTaperInput(no_d2), TaperInputFault::NotPositive);
  EXPECT_EQ(CheckTaperInput(d2_equal), TaperInputFault::SecondSlopeNotAboveFirst);
  EXPECT_EQ(CheckTaperInput(d2_ignored), TaperInputFault::None);
}

class TaperDialogsTest : public testsupport::HeadlessTest {};

TEST_F(TaperDialogsTest, PartsAreAddedCopiedRemovedAndMakeTheLayer) {
  frmTaper1 f(rt, ',', {});
  f.load();
  f.txtLa.setText("0,04");
  f.txtD.setText("0,05");
  f.show();
  EXPECT_FALSE(f.cmdCopy.enabled());
  // The handler has to be in place before cmdAdd is clicked, because the checks after that click
  // already read what the dialog handed back.
  host.onModal("frmTaper2", [this](vbf::Form& d) {
    auto& part = dynamic_cast<frmTaper2&>(d);
    EXPECT_EQ(part.txtNumber[2].text(), "0,05");  // the row's thickness as the default d0
    EXPECT_FALSE(part.txtNumber[5].enabled());
    ui::type(part.txtNumber[0], "10");
    ui::type(part.txtNumber[1], "5");
    host.expectMsgBox(Contains("nulová či záporná"), MsgResult::OK);
    ui::click(part.cmdOK);  // d1 missing: refused, the dialog stays
    ui::type(part.txtNumber[3], "0,2");
    ui::click(part.cmdOK);
  });
  ui::click(f.cmdAdd);
  ASSERT_EQ(f.lstCM.listCount(), 1);
  EXPECT_EQ(f.lstCM.list(0), "0,126");
  EXPECT_EQ(f.lstCP.list(0), "50,000");
  EXPECT_EQ(f.lstCP.listIndex(), 0);
  EXPECT_TRUE(f.cmdCopy.enabled());
  ui::click(f.cmdCopy);
  EXPECT_EQ(f.lstCP.list(1), "50");  // the plain value
  host.onModal("frmTaper2", [](vbf::Form& d) { ui::click(dynamic_cast<frmTaper2&>(d).cmdZrusit); });
  ui::click(f.cmdAdd);  // Storno adds nothing but selects the last row
  EXPECT_EQ(f.lstCP.listCount(), 2);
  EXPECT_EQ(f.lstNM.listIndex(), 1);
  ui::click(f.cmdRemove);
  EXPECT_EQ(f.lstCP.listCount(), 1);
  ui::click(f.cmdOK);
  // One part is left after the removal, so the weighted means fall back to that part's own 0.126 m
  // and 0.04 W/(m·K).
  EXPECT_EQ(f.txtDP.text(), "0,126");
  EXPECT_EQ(f.txtLaP.text(), "0,040");

  f.show();
  // With the list cleared there is nothing to average, and OK puts "-100" in the result box
  // instead of a thickness.
  ui::click(f.cmdClear[0]);
  ui::click(f.cmdOK);
  EXPECT_EQ(f.txtDP.text(), "-100");
}

// Closing either dialog by its frame is taken as Storno: no empty partial area, no result.
TEST_F(TaperDialogsTest, TheCloseBoxesActAsStorno) {
  frmTaper1 f(rt, ',', {});
  f.load();
  f.txtLa.setText("0,04");
  f.txtD.setText("0,05");
  f.show();
  host.onModal("frmTaper2", [](vbf::Form& d) {
    auto& part = dynamic_cast<frmTaper2&>(d);
    // The boxes get a complete, acceptable input (d0 comes from the row's thickness), so the empty
    // list below is due to the close box and not to a refused value.
    for (const auto& [field, text] : {std::pair{0, "10"}, {1, "5"}, {3, "0,2"}}) part.txtNumber[field].setText(text);
    ui::closeBox(part);
  });
  ui::click(f.cmdAdd);
  EXPECT_EQ(f.lstCP.listCount(), 0);
  EXPECT_FALSE(f.cmdRemove.enabled());
  // A valid part is in the list before the form is closed, so OK would have given a result; the
  // close box must still leave "-100" in both boxes.
  f.appendPart({50, 0.126f, 0.04f});
  ui::closeBox(f);
  EXPECT_EQ(f.txtDP.text(), "-100");
  EXPECT_EQ(f.txtLaP.text(), "-100");
}

}  // namespace
}  // namespace constructiontypes
