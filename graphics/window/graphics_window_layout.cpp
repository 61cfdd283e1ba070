// graphics_window_layout.cpp: the graphics window's table: the toolbar strip, the tab control with
// the chart boxes of each tab and the side panel (legend caption and box, statistics button, the
// chart-set buttons on their backdrop); the resize pass makes the boxes and panels follow the window.
// The free labels start at the chart boxes' corner; the work picture and the cancel button are never
// shown.
#include <array>

#include "graphics/window/form_layouts.h"

namespace graphics {
namespace {

using vbf::ControlPlacement;

// Sizes are in twips, 1440 to the inch. All four chart boxes share this one rectangle, two on each
// tab page, so a change here moves them together, and the charts inside them and the side panels
// follow because they are derived from it.
constexpr vbf::Twips kBoxLeft = 132, kBoxWidth = 10333, kBoxHeight = 8615;
// The side panel starts 70 twips right of the box's edge: 132 + 10333 + 70 = 10535.
constexpr vbf::Twips kPanelLeft = kBoxLeft + kBoxWidth + 70;
// The right edge 150 + 2145 = 2295 is also that of the legend boxes and the statistics button, and
// leaves 75 twips to either side of the backdrop, which spans 75 to 2370.
constexpr vbf::Twips kButtonLeft = 150, kButtonWidth = 2145, kButtonHeight = 465;

// The array takes its length from the list, so a row can be added without a count. The number
// after the name is -1 for a single control and 0 for the first element of a control array such as
// Popis; a closing 0 or 1 names the tab page. Positions count from the containing control, hence
// the charts' 0, 0. Buttons in a group step by 510, a height of 465 plus a gap of 45. The Ref
// buttons repeat the tops of their counterparts, and Shape2 is shorter than Shape1 because the
// first button and the last two have no Ref twin.
constexpr std::array kControls{
    ControlPlacement{"Picture4", -1, 0, 0, 13380, kStripHeight},
    ControlPlacement{"Toolbar1", -1, 0, 0, 13380, kStripHeight},
    ControlPlacement{"SSTab1", -1, 0, kTabTop, 13230, 9735},
    ControlPlacement{"Picture1", -1, kBoxLeft, kTabPageTop, kBoxWidth, kBoxHeight, 0},
    ControlPlacement{"Picture2", -1, kBoxLeft, kTabPageTop, kBoxWidth, kBoxHeight, 0},
    ControlPlacement{"Picture5", -1, kBoxLeft, kTabPageTop, kBoxWidth, kBoxHeight, 1},
    ControlPlacement{"Picture6", -1, kBoxLeft, kTabPageTop, kBoxWidth, kBoxHeight, 1},
    ControlPlacement{"Graph1", -1, 0, 0, kBoxWidth - 30, kBoxHeight - 30},
    ControlPlacement{"Graph2", -1, 0, 0, kBoxWidth - 30, kBoxHeight - 30},
    ControlPlacement{"Popis", 0, 0, 0, 1176, 288},
    ControlPlacement{"Popis2", 0, 0, 0, 1176, 288},
    ControlPlacement{"PopisRef", 0, 0, 0, 1176, 288},
    ControlPlacement{"Popis2Ref", 0, 0, 0, 1176, 288},
    ControlPlacement{"pnl3D", -1, kPanelLeft, kTabPageTop, kPanelWidth, kBoxHeight, 0},
    ControlPlacement{"SSPanel1", -1, kPanelLeft, kTabPageTop, kPanelWidth, kBoxHeight, 1},
    ControlPlacement{"Label1", -1, 150, 150, 1500, 255},
    ControlPlacement{"Label2", -1, 150, 150, 1500, 255},
    ControlPlacement{"cmdStat", -1, 1740, 60, 555, 375},
    ControlPlacement{"frmLegenda", -1, 150, 480, 2145, 3120},
    ControlPlacement{"frmLegendaRef", -1, 150, 480, 2145, 3120},
    ControlPlacement{"Shape1", -1, 75, 3705, 2295, 4860},
    ControlPlacement{"Shape2", -1, 75, 4215, 2295, 3300},
    ControlPlacement{"cmdRocniPrubehy", -1, kButtonLeft, 3780, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdMesic", -1, kButtonLeft, 4290, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdMesic2", -1, kButtonLeft, 4800, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdPrimE", -1, kButtonLeft, 5310, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdBilance", -1, kButtonLeft, 5940, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdEPA", -1, kButtonLeft, 6450, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdEN", -1, kButtonLeft, 6960, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdKolac", -1, kButtonLeft, 7530, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdSloupce", -1, kButtonLeft, 8040, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdMesicRef", -1, kButtonLeft, 4290, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdMesic2Ref", -1, kButtonLeft, 4800, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdPrimERef", -1, kButtonLeft, 5310, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdBilanceRef", -1, kButtonLeft, 5940, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdEPAref", -1, kButtonLeft, 6450, kButtonWidth, kButtonHeight},
    ControlPlacement{"cmdENref", -1, kButtonLeft, 6960, kButtonWidth, kButtonHeight},
    ControlPlacement{"Picture3", -1, 0, 0, 600, 600},
    ControlPlacement{"cmdZrus", -1, 12000, 0, 1215, 375},
};

}  // namespace

// Other files can link to this const only through an extern declaration, since a const at
// namespace scope is otherwise local to its file.
const vbf::FormLayout kGraphicsLayout{"frmGrafika", kGraphicsWidth, kGraphicsHeight, kControls};

}  // namespace graphics
