// A form's designed geometry applied from its table: places, tabs (hidden ones shifted), the form's
// font inherited, and a table that names a control the form lacks refused.
#include "platform/forms/form_layout.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/forms/buttons.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

struct frmPlaced : Form {
    // The second page must exist before the layout is applied, since txtB goes to tab 1. SSTab1 is
    // declared first, so it is already built when the text boxes take it as their container.
    explicit frmPlaced(Runtime& rt) : Form(rt, "frmPlaced") { SSTab1.setTabs(2); }
    TabControl SSTab1{*this, "SSTab1"};
    TextBox txtA{*this, "txtA", &SSTab1};
    TextBox txtB{*this, "txtB", &SSTab1};
    CommandButton cmdOK{*this, "cmdOK"};
};

// The last number is the tab page; entries without it keep -1 and are moved directly. txtA and
// txtB share one place on different tabs, so only the tab shift can tell their left values apart.
constexpr std::array kPlaced{
    ControlPlacement{"SSTab1", -1, 90, 90, 4000, 2000},
    ControlPlacement{"txtA", -1, 120, 420, 1500, 285, 0},
    ControlPlacement{"txtB", -1, 120, 420, 1500, 285, 1},
    ControlPlacement{"cmdOK", -1, 2800, 2200, 1215, 375},
};
constexpr FormLayout kPlacedLayout{"frmPlaced", 4300, 3100, kPlaced, "Arial", 9};

class FormLayoutTest : public testsupport::HeadlessTest {};

TEST_F(FormLayoutTest, PlacesControlsOnTheirTabsWithTheFormsFont) {
    frmPlaced f(rt);
    applyLayout(f, kPlacedLayout);
    EXPECT_EQ(f.width(), 4300);
    EXPECT_EQ(f.height(), 3100);
    EXPECT_EQ(f.cmdOK.left(), 2800);
    EXPECT_EQ(f.txtA.left(), 120);
    EXPECT_EQ(f.txtA.tabPage(), 0);
    EXPECT_EQ(f.txtB.tabPage(), 1);
    // The table says 120, but tab 0 is showing, so placeOnTab stores the shifted value; setTab
    // below must undo exactly that shift.
    EXPECT_EQ(f.txtB.left(), 120 - TabControl::kHiddenOffset);  // tab 1 is not shown
    f.SSTab1.setTab(1);
    EXPECT_EQ(f.txtB.left(), 120);
    // Neither control had a font set in code, so both take the form's.
    EXPECT_EQ(f.txtA.font().name, "Arial");
    EXPECT_EQ(f.cmdOK.font().size, 9);
}

TEST_F(FormLayoutTest, RefusesATableThatNamesAMissingControl) {
    frmPlaced f(rt);
    constexpr std::array bad{ControlPlacement{"txtMissing", -1, 0, 0, 100, 100}};
    // The zero size skips the resizing, and the error comes from the failed lookup of txtMissing.
    EXPECT_THROW(applyLayout(f, FormLayout{"frmPlaced", 0, 0, bad}), Error);
    // Here the form's name alone is wrong: the control list is empty, so no lookup could throw.
    EXPECT_THROW(applyLayout(f, FormLayout{"frmOther", 0, 0, {}}), Error);
}

}  // namespace
}  // namespace vbf
