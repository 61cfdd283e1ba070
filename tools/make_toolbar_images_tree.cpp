// make_toolbar_images_tree.cpp: the pictures of the task window's contents tree: the building and its
// zones, what a zone is made of (openings, walls, floors, unheated spaces, curtain walls, thermal
// bridges), the task-wide types, the notices and the results of the last calculation.
#include <numbers>

#include "tools/make_toolbar_images_shapes.h"

namespace toolbar_images {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kDarkRed = rgb(140, 25, 25);
constexpr Color kTeal = rgb(0, 128, 128);
constexpr Color kLightTeal = rgb(90, 190, 190);
constexpr Color kDarkTeal = rgb(0, 85, 85);
constexpr Color kCyan = rgb(0, 190, 230);
constexpr Color kPaleCyan = rgb(170, 230, 245);
constexpr Color kOlive = rgb(128, 128, 0);
constexpr Color kDarkOlive = rgb(90, 90, 0);
constexpr Color kNavy = rgb(20, 40, 140);
constexpr Color kPaleYellow = rgb(255, 240, 150);

// --- the building and its zones ---

// A house: a red gable roof over a yellow front with a door and a window.
void drawBuilding(Canvas& c) {
  fillPolygon(c, {{7.5, 0.5}, {15, 7}, {0, 7}}, kRed);
  outline(c, {{7, 0}, {0, 7}}, kDarkRed);
  outline(c, {{8, 0}, {15, 7}}, kDarkRed);
  c.fillBox(2, 8, 13, 14, kYellow);
  c.box(2, 8, 13, 14, kInk);
  c.fillBox(4, 10, 6, 14, kBrick);
  c.fillBox(9, 10, 11, 12, kSky);
  c.box(9, 10, 11, 12, kInk);
}

// A cube: the front face, a light top and a dark side.
void drawVolume(Canvas& c) {
  fillPolygon(c, {{1, 5}, {5, 1}, {14, 1}, {10, 5}}, kLightTeal);
  fillPolygon(c, {{10, 5}, {14, 1}, {14, 10}, {10, 14}}, kDarkTeal);
  c.fillBox(1, 5, 10, 14, kTeal);
  outline(c, {{1, 5}, {5, 1}, {14, 1}, {14, 10}, {10, 14}, {1, 14}}, kInk);
  c.line(1, 5, 10, 5, kInk);
  c.line(10, 5, 14, 1, kInk);
  c.line(10, 5, 10, 14, kInk);
}

// A floor plan: thick outer walls with the entrance left open, a partition with a door gap and
// windows in the outer walls.
void zonePlan(Canvas& c, Color wall, Color window) {
  c.box(1, 2, 14, 13, wall);
  c.box(2, 3, 13, 12, wall);
  c.fillBox(4, 12, 6, 13, kMask);
  c.line(9, 7, 9, 11, wall);
  c.line(10, 7, 12, 7, wall);
  c.fillBox(4, 2, 7, 3, window);
  c.fillBox(13, 9, 14, 11, window);
}
void drawZone(Canvas& c) { zonePlan(c, kDarkRed, kCyan); }
void drawZoneExcluded(Canvas& c) { zonePlan(c, kGrey, kLightGrey); }

// A thermometer beside the letter i: the interior design temperature.
void drawInteriorTemperature(Canvas& c) {
  c.fillBox(3, 1, 6, 10, kPaper);
  c.box(3, 1, 6, 10, kInk);
  c.fillBox(4, 5, 5, 10, kRed);
  filledCircle(c, 4.5, 12.5, 2.5, kInk, kRed);
  c.fillBox(11, 3, 12, 4, kBlue);
  c.fillBox(10, 6, 12, 6, kBlue);
  c.fillBox(11, 7, 12, 12, kBlue);
  c.fillBox(10, 13, 13, 13, kBlue);
}

// A window with its casement swung out and air coming in.
void drawVentilation(Canvas& c) {
  c.fillBox(1, 1, 9, 14, kPaleCyan);
  c.box(1, 1, 9, 14, kInk);
  fillPolygon(c, {{9, 1}, {14, 3}, {14, 12}, {9, 14}}, kSky);
  outline(c, {{9, 1}, {14, 3}, {14, 12}, {9, 14}}, kInk);
  c.setDrawWidth(1);
  c.line(2, 8, 7, 8, kBlue);
  c.line(7, 8, 5, 6, kBlue);
  c.line(7, 8, 5, 10, kBlue);
  c.line(2, 5, 5, 5, kBlue);
  c.line(2, 11, 5, 11, kBlue);
}

// The olive building of the envelope nodes; each kind marks its part of it.
void oliveBuilding(Canvas& c) {
  fillPolygon(c, {{7.5, 0.5}, {14, 6}, {1, 6}}, kDarkOlive);
  c.fillBox(2, 7, 13, 13, kOlive);
}
void drawOpenings(Canvas& c) {
  oliveBuilding(c);
  for (int x : {4, 9}) {
    c.fillBox(x, 8, x + 2, 11, kCyan);
    c.box(x, 8, x + 2, 11, kInk);
  }
}
void drawWalls(Canvas& c) {
  oliveBuilding(c);
  outline(c, {{7, 0}, {1, 6}}, kRed);
  outline(c, {{8, 0}, {14, 6}}, kRed);
  c.fillBox(1, 7, 2, 13, kRed);
  c.fillBox(13, 7, 14, 13, kRed);
}
void drawFloors(Canvas& c) {
  oliveBuilding(c);
  c.fillBox(0, 14, 15, 15, kRed);
}
void drawUnheatedSpaces(Canvas& c) {
  oliveBuilding(c);
  c.fillBox(6, 9, 9, 13, kRed);
  c.fillBox(8, 11, 8, 11, kPaper);
}

// A slab seen from above at an angle: a floor area.
void drawArea(Canvas& c) {
  fillPolygon(c, {{1, 10}, {6, 4}, {15, 4}, {10, 10}}, kCyan);
  fillPolygon(c, {{10, 10}, {15, 4}, {15, 6}, {10, 12}}, kDarkTeal);
  c.fillBox(1, 11, 10, 12, kTeal);
  outline(c, {{1, 10}, {6, 4}, {15, 4}, {15, 6}, {10, 12}, {1, 12}}, kInk);
  c.line(1, 10, 10, 10, kInk);
  c.line(10, 10, 15, 4, kInk);
}

// A curtain wall: a dark frame holding a grid of glazing.
void drawCurtainWall(Canvas& c) {
  c.fillBox(1, 1, 14, 14, kInk);
  for (int x : {2, 6, 10})
    for (int y : {2, 6, 10}) c.fillBox(x, y, x + 2, y + 2, kCyan);
  c.fillBox(3, 3, 3, 3, kPaleCyan);
  c.fillBox(7, 7, 7, 7, kPaleCyan);
  c.fillBox(11, 11, 11, 11, kPaleCyan);
}

// A thermal bridge: a wall corner with condensate in its inner angle.
void drawThermalBridge(Canvas& c) {
  c.fillBox(1, 1, 3, 14, kDarkRed);
  c.fillBox(1, 12, 14, 14, kDarkRed);
  drop(c, 8.5, 1, 10, kCyan);
}

// --- the task-wide types ---

// A roof section: masonry layers under the yellow insulation.
void drawConstructionTypes(Canvas& c) {
  c.fillBox(1, 1, 14, 3, kDarkRed);
  c.fillBox(1, 4, 14, 9, kYellow);
  for (int x = 1; x <= 12; x += 3) {
    c.line(x, 9, x + 1, 4, kOrange);
    c.line(x + 2, 4, x + 3, 9, kOrange);
  }
  c.fillBox(1, 10, 14, 14, kDarkRed);
  c.line(1, 12, 14, 12, kBrick);
  c.box(1, 1, 14, 14, kInk);
}

// A window with a white frame and two panes.
void drawWindowTypes(Canvas& c) {
  c.fillBox(1, 1, 14, 14, kPaper);
  c.box(1, 1, 14, 14, kInk);
  for (int x : {3, 9}) {
    c.fillBox(x, 3, x + 3, 12, kCyan);
    c.box(x, 3, x + 3, 12, kInk);
  }
}

// One narrow glazed panel of a curtain wall.
void drawCurtainWallTypes(Canvas& c) {
  c.fillBox(5, 0, 10, 15, kCyan);
  c.box(5, 0, 10, 15, kInk);
  c.line(7, 2, 7, 6, kPaleCyan);
  c.line(6, 7, 9, 7, kInk);
}

// A wall-hung boiler with its flame window, the flow pipe red and the return blue.
void drawEquipment(Canvas& c) {
  c.fillBox(3, 0, 12, 10, kPaper);
  c.box(3, 0, 12, 10, kInk);
  c.fillBox(6, 3, 9, 6, kOrange);
  c.fillBox(5, 8, 10, 8, kLightGrey);
  c.fillBox(5, 11, 6, 15, kRed);
  c.fillBox(9, 11, 10, 15, kBlue);
}

// A day of use: green bars over a base line.
void drawUsageProfiles(Canvas& c) {
  const int tops[] = {9, 4, 11, 6};
  for (int k = 0; k < 4; ++k) c.fillBox(2 + 3 * k, tops[k], 3 + 3 * k, 13, kGreen);
  c.line(1, 14, 14, 14, kInk);
  c.line(1, 1, 1, 14, kInk);
}

// A clock face with two hands: the calculation type.
void drawCalculationType(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kInk, kPaper);
  for (const auto& [x, y] : {Point{7.5, 1.5}, Point{13.5, 7.5}, Point{7.5, 13.5}, Point{1.5, 7.5}})
    c.fillBox(x - 0.5, y - 0.5, x + 0.5, y + 0.5, kInk);
  c.line(7, 7, 7, 3, kInk);
  c.line(8, 8, 11, 8, kInk);
}

// --- notices ---

void drawNotice(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kNavy, kNavy);
  c.fillBox(7, 3, 8, 4, kPaper);
  c.fillBox(6, 6, 8, 6, kPaper);
  c.fillBox(7, 7, 8, 11, kPaper);
  c.fillBox(6, 12, 9, 12, kPaper);
}

void drawProblem(Canvas& c) { exclamationBadge(c, kOrange, kYellow, kInk); }

// --- results ---

// An abacus: a wooden frame with beads on three rods.
void drawResults(Canvas& c) {
  c.fillBox(1, 1, 14, 14, kBrick);
  c.fillBox(2, 2, 13, 13, kPaleYellow);
  const int beads[3][2] = {{3, 6}, {8, 11}, {3, 10}};
  const Color colours[] = {kRed, kBlue, kGreen};
  for (int rod = 0; rod < 3; ++rod) {
    const int y = 4 + 3 * rod;
    c.line(2, y, 13, y, kInk);
    for (int x : beads[rod]) c.fillBox(x, y - 1, x + 1, y + 1, colours[rod]);
  }
}

// A stopwatch: the time the calculation took.
void drawElapsedTime(Canvas& c) {
  c.fillBox(6, 0, 9, 1, kInk);
  c.fillBox(7, 2, 8, 2, kInk);
  filledCircle(c, 7.5, 9, 6, kInk, kPaper);
  filledSector(c, 7.5, 9, 4.5, kSky, kSky, kPi / 4, kPi / 2);
  c.line(8, 9, 11, 6, kRed);
  c.fillBox(7, 8, 8, 9, kInk);
}

// Heat passing into a dark red wall corner: the mean thermal transmittance.
void drawTransmittance(Canvas& c) {
  c.fillBox(11, 1, 14, 14, kDarkRed);
  c.fillBox(1, 11, 14, 14, kDarkRed);
  c.setDrawWidth(2);
  c.line(2, 2, 8, 8, kOrange);
  c.setDrawWidth(1);
  fillPolygon(c, {{10, 10}, {4, 9}, {9, 4}}, kOrange);
}

// Flames over a burner: the heating need and the heating.
void drawHeatingNeed(Canvas& c) {
  fillPolygon(c, {{8, 0}, {11, 3}, {12, 6}, {12, 9}, {10, 11}, {5, 11}, {3, 9}, {3, 6}, {5, 3}, {6, 6}}, kOrange);
  fillPolygon(c, {{8, 5}, {10, 8}, {9.5, 11}, {5.5, 11}, {5, 9}, {6, 7}, {7, 8}}, kYellow);
  c.fillBox(1, 12, 14, 14, kGrey);
  c.line(1, 12, 14, 12, kInk);
}

// A pie chart: the delivered energy by purpose.
void drawDeliveredEnergy(Canvas& c) {
  filledCircle(c, 7.5, 7.5, 7, kInk, kBlue);
  filledSector(c, 7.5, 7.5, 7, kInk, kRed, 0, kPi * 0.6);
  filledSector(c, 7.5, 7.5, 7, kInk, kYellow, kPi * 0.6, kPi * 1.05);
}

void drawHotWater(Canvas& c) { drop(c, 7.5, 1, 14, kBlue); c.fillBox(5, 9, 5, 11, kPaper); }

// A light bulb on its screw base.
void drawLighting(Canvas& c) {
  filledCircle(c, 7.5, 6, 5, kOrange, kYellow);
  c.fillBox(6, 3, 6, 4, kPaper);
  c.fillBox(5, 11, 10, 14, kGrey);
  c.line(5, 12, 10, 12, kLightGrey);
  c.line(5, 14, 10, 14, kInk);
}

// A fan: three blades in their ring.
void drawVentilationFan(Canvas& c) {
  c.circle(7.5, 7.5, 7, kInk);
  for (int k = 0; k < 3; ++k) filledSector(c, 7.5, 7.5, 6, kBlue, kSky, k * 2 * kPi / 3, k * 2 * kPi / 3 + kPi / 3);
  filledCircle(c, 7.5, 7.5, 1.5, kInk, kInk);
}

// Moisture in the air: cyan droplets.
void drawHumidity(Canvas& c) {
  const Point drops[] = {{3, 1}, {10, 0}, {7, 5}, {13, 6}, {3, 9}, {10, 10}};
  for (const auto& [x, top] : drops) drop(c, x, static_cast<int>(top), 5, kCyan);
}

// A chimney on a roof with its smoke: the primary energy.
void drawPrimaryEnergy(Canvas& c) {
  fillPolygon(c, {{0, 15}, {15, 8}, {15, 15}}, kDarkRed);
  c.fillBox(9, 4, 12, 12, kBrick);
  c.fillBox(8, 3, 13, 4, kInk);
  c.line(9, 7, 12, 7, kLightGrey);
  c.line(9, 10, 12, 10, kLightGrey);
  filledCircle(c, 7.5, 1.5, 1.8, kGrey, kLightGrey);
  filledCircle(c, 3.5, 2.5, 1.3, kGrey, kLightGrey);
}

// Gas bubbles rising and growing: the CO2 emissions.
void drawEmissions(Canvas& c) {
  filledCircle(c, 4.5, 12.5, 2.2, kGrey, kLightGrey);
  filledCircle(c, 10.5, 8.5, 2.4, kGrey, kLightGrey);
  filledCircle(c, 5.5, 4.5, 3.4, kGrey, kLightGrey);
  c.fillBox(10, 7, 10, 7, kPaper);
  c.fillBox(4, 3, 4, 3, kPaper);
}

// A mains plug: the electricity used.
void plug(Canvas& c, Color body) {
  c.fillBox(5, 0, 6, 3, kGrey);
  c.fillBox(9, 0, 10, 3, kGrey);
  c.fillBox(3, 4, 12, 9, body);
  c.box(3, 4, 12, 9, kInk);
  c.fillBox(5, 10, 10, 11, body);
  c.fillBox(7, 12, 8, 15, kInk);
}
void drawPhotovoltaicElectricity(Canvas& c) { plug(c, kGreen); }
void drawCogenerationElectricity(Canvas& c) { plug(c, kTeal); }

// A lightning bolt: the electricity from cogeneration.
void drawElectricity(Canvas& c) {
  fillPolygon(c, {{10, 0}, {4, 8}, {7, 8}, {4, 15}, {12, 6}, {8, 6}, {12, 0}}, kYellow);
  outline(c, {{10, 0}, {4, 8}, {7, 8}, {4, 15}, {12, 6}, {8, 6}, {12, 0}}, kOrange);
}

constexpr ToolbarImage kTreePictures[] = {
    {"BUILDING", drawBuilding},
    {"VOLUME", drawVolume},
    {"ZONEPLAN", drawZone},
    {"NOTICE", drawNotice},
    {"PROBLEM", drawProblem},
    {"RESULTS", drawResults},
    {"TI", drawInteriorTemperature},
    {"VENT", drawVentilation},
    {"OPENINGS", drawOpenings},
    {"WALLS", drawWalls},
    {"FLOORS", drawFloors},
    {"UNHEATED", drawUnheatedSpaces},
    {"CALCTYPE", drawCalculationType},
    {"UEM", drawTransmittance},
    {"HEATNEED", drawHeatingNeed},
    {"DELIVERED", drawDeliveredEnergy},
    {"HOTWATER", drawHotWater},
    {"LIGHTING", drawLighting},
    {"FAN", drawVentilationFan},
    {"HUMIDITY", drawHumidity},
    {"PRIMARY", drawPrimaryEnergy},
    {"EMISSIONS", drawEmissions},
    {"PVPLUG", drawPhotovoltaicElectricity},
    {"CHPPLUG", drawCogenerationElectricity},
    {"AREA", drawArea},
    {"CURTWALL", drawCurtainWall},
    {"BRIDGE", drawThermalBridge},
    {"CONSTYPES", drawConstructionTypes},
    {"WINTYPES", drawWindowTypes},
    {"CURTTYPES", drawCurtainWallTypes},
    {"ELECTRIC", drawElectricity},
    {"EQUIPMENT", drawEquipment},
    {"PROFILES", drawUsageProfiles},
    {"ZONEPLANOFF", drawZoneExcluded},
    {"ELAPSED", drawElapsedTime},
};

}  // namespace

std::span<const ToolbarImage> TreePictures() { return kTreePictures; }

}  // namespace toolbar_images
