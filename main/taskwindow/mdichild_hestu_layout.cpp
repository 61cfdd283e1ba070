// mdichild_hestu_layout.cpp: the task window's table: the left column (header, comment, buttons),
// the results panel below it, and the tree on the right, whose width and height follow the window.
#include <array>

#include "main/taskwindow/form_layouts.h"

namespace taskwindow {
namespace {

using vbf::ControlPlacement;

constexpr std::array kControls{
    // Left column.
    ControlPlacement{"Panel3D1", -1, 90, 120, 6405, 5570},
    ControlPlacement{"SSPanel2", -1, 0, 0, 6375, 870},
    ControlPlacement{"Image1", -1, 90, 120, 6165, 615},
    ControlPlacement{"Label4", -1, 180, 270, 5985, 390},
    ControlPlacement{"SSPanel3", -1, 0, 1080, 6375, 1935},
    ControlPlacement{"Label1", -1, 120, 80, 1440, 300},
    ControlPlacement{"SSPanel4", -1, 0, 1380, 6375, 1635},
    ControlPlacement{"txtKomentar", -1, 135, 1530, 6105, 1320},
    ControlPlacement{"Panel3D3", -1, 0, 3240, 6375, 2295},
    ControlPlacement{"imgData", -1, 210, 240, 1890, 510},
    ControlPlacement{"imgVypocet", -1, 210, 915, 1890, 516},
    ControlPlacement{"imgProtokol", -1, 210, 1590, 1890, 516},
    ControlPlacement{"Picture1", -1, 2280, 240, 1800, 1485},
    ControlPlacement{"SSPanel5", -1, 2400, 540, 1545, 795},
    ControlPlacement{"imgReadImage", -1, 2280, 1776, 1470, 330},
    ControlPlacement{"imgDeleteImage", -1, 3780, 1776, 300, 330},
    ControlPlacement{"imgGrafika", -1, 4260, 240, 1890, 516},
    ControlPlacement{"imgPENB", -1, 4260, 915, 1515, 516},
    ControlPlacement{"imgEC", -1, 4260, 1590, 1515, 516},
    ControlPlacement{"cmdPENB", -1, 5835, 915, 315, 516},
    ControlPlacement{"cmdESOB", -1, 5835, 1590, 315, 516},
    // Results panel: four cells, each with its title and its indicator below it.
    ControlPlacement{"SSPanel1", -1, 96, 5772, 6372, 1240},
    ControlPlacement{"Label7", -1, 150, 150, 6090, 220},
    ControlPlacement{"pnlResult", 0, 150, 420, 1065, 765},
    ControlPlacement{"pnlResult", 1, 1275, 420, 1815, 765},
    ControlPlacement{"pnlResult", 2, 3150, 420, 1515, 765},
    ControlPlacement{"pnlResult", 3, 4725, 420, 1515, 765},
    ControlPlacement{"Label2", -1, 75, 75, 840, 240},
    ControlPlacement{"Label3", -1, 75, 75, 1665, 240},
    ControlPlacement{"Label5", -1, 75, 75, 1365, 240},
    ControlPlacement{"Label6", -1, 75, 75, 1365, 240},
    ControlPlacement{"Image3", 0, 375, 390, 240, 240},
    ControlPlacement{"Image3", 1, 825, 390, 240, 240},
    ControlPlacement{"Image3", 2, 630, 390, 240, 240},
    ControlPlacement{"Image3", 3, 675, 390, 240, 240},
    // Tree.
    ControlPlacement{"Text1", -1, 6600, 120, 4620, 330},
    ControlPlacement{"cmdExpand", -1, 6600, 500, 1275, 255},
    ControlPlacement{"cmdInputData", -1, 7920, 500, 975, 255},
    ControlPlacement{"cmdResults", -1, 8940, 500, 975, 255},
    ControlPlacement{"cmdCollaps", -1, 9960, 500, 1275, 255},
    ControlPlacement{"TreeView1", -1, 6600, 780, 4620, 6225},
};

}  // namespace

// The design client size is 11310 by 7095 twips.
const vbf::FormLayout kTaskWindowLayout{"MDIchildHestu", 11430, 7560, kControls};

}  // namespace taskwindow
