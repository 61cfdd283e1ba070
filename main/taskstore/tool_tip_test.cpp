#include "main/taskstore/tool_tip.h"

#include <gtest/gtest.h>

#include "platform/forms/static_controls.h"
#include "testsupport/headless_host.h"

namespace taskstore {
namespace {

class ToolTipTest : public testsupport::HeadlessTest {
 protected:
  vbf::Form form{rt, "MDIchildHestu"};
  vbf::Label panel1{form, "lblVysledek", nullptr, 0};
  vbf::Label panel2{form, "lblVysledek", nullptr, 1};
  clsToolTip tip;
};

TEST_F(ToolTipTest, WithoutCreateEverythingIsInert) {
  EXPECT_FALSE(tip.AddTool(panel1, "x"));
  EXPECT_FALSE(tip.RemoveTool(panel1));
  EXPECT_EQ(tip.ToolCount(), 0);
  EXPECT_EQ(tip.hWnd(), 0);
  EXPECT_EQ(tip.MaxTipWidth(), 0);
  EXPECT_EQ(tip.DelayTime(2), 0);
  tip.ToolText(panel1, "y");
  EXPECT_EQ(tip.ToolText(panel1), "");
  EXPECT_EQ(panel1.toolTipText(), "");
}

TEST_F(ToolTipTest, ToolsTheirTextsAndSettings) {
  ASSERT_TRUE(tip.Create(form));
  const auto handle = tip.hWnd();
  EXPECT_NE(handle, 0);
  EXPECT_TRUE(tip.Create(form));
  EXPECT_EQ(tip.ToolTipHandle(), handle);

  EXPECT_TRUE(tip.AddTool(panel1, ""));
  EXPECT_FALSE(tip.AddTool(panel1, "jiný"));  // already a tool: the first registration stays
  EXPECT_EQ(tip.ToolText(panel1), "");
  tip.ToolText(panel1, "Měrná potřeba tepla");
  EXPECT_EQ(tip.ToolText(panel1), "Měrná potřeba tepla");
  EXPECT_EQ(panel1.toolTipText(), "Měrná potřeba tepla");
  EXPECT_EQ(tip.ToolText(panel2), "");
  tip.ToolText(panel2, "nic");
  EXPECT_EQ(panel2.toolTipText(), "");
  EXPECT_EQ(tip.ToolCount(), 1);
  EXPECT_TRUE(tip.RemoveTool(panel1));
  EXPECT_EQ(tip.ToolCount(), 0);

  tip.MaxTipWidth(0);
  EXPECT_EQ(tip.MaxTipWidth(), -1);
  tip.MaxTipWidth(240);
  EXPECT_EQ(tip.MaxTipWidth(), 240);
  tip.MaxTipWidth(70000);
  EXPECT_EQ(tip.MaxTipWidth(), 70000 - 65536);
  tip.MaxTipWidth(240);
  tip.DelayTime(6, 20000);
  EXPECT_EQ(tip.DelayTime(2), 20000);
  tip.Margin(1, 4);
  tip.Margin(4, 9);
  EXPECT_EQ(tip.Margin(1), 4);
  EXPECT_EQ(tip.Margin(4), 0);
  EXPECT_EQ(tip.Margin(0), 0);
}

// The width and the time a tip stays up reach every tool, also one added afterwards; a removed tool
// goes back to the platform's own tips.
TEST_F(ToolTipTest, WidthAndAutoPopTimeReachTheTools) {
  ASSERT_TRUE(tip.Create(form));
  ASSERT_TRUE(tip.AddTool(panel1, ""));
  tip.MaxTipWidth(240);
  tip.DelayTime(2, 20000);
  EXPECT_EQ(panel1.toolTipStyle(), (vbf::Control::ToolTipStyle{240, 20000}));
  ASSERT_TRUE(tip.AddTool(panel2, "Průměrný součinitel prostupu tepla"));
  EXPECT_EQ(panel2.toolTipStyle(), (vbf::Control::ToolTipStyle{240, 20000}));
  tip.DelayTime(3, 100);  // the initial delay is not how long the tip stays
  EXPECT_EQ(panel2.toolTipStyle().shownFor, 20000);
  tip.MaxTipWidth(-5);
  EXPECT_EQ(panel1.toolTipStyle().maxWidth, -1);
  ASSERT_TRUE(tip.RemoveTool(panel2));
  EXPECT_EQ(panel2.toolTipStyle(), vbf::Control::ToolTipStyle{});
}

}  // namespace
}  // namespace taskstore
