// opening_tabs_layout.cpp: the designed geometry of an opening's three tabs (twips, relative to the tab
// control and its frames), the same on the windows page and the new-opening page: basic values with the
// requirement block and the fixed shading with its obstacle tabs; the window type's frame and glazing;
// movable shading, shutters, junction bridges and joint infiltration. Fields stand in columns of caption + field lines.
#include <vector>

#include "main/pages/windows/form_layouts.h"

namespace pages::windows {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kLine = 360, kField = 780, kMarker = 132, kHeight = 315;

// One caption + field line: the caption label (array element or -1 with a name), the field, an
// optional marker and an optional unit label after the field.
struct Line {
  std::string_view label;
  int labelIndex;
  std::string_view field;
  int fieldIndex;
  bool marker = false;
  Twips fieldWidth = kField;
  int lines = 1;  // caption lines
};

struct Column {
  Twips x, captionWidth;
  int tab;  // -1: inside a frame (no tab)
};

// Places the lines from `top` down; returns the bottom.
Twips PlaceLines(std::vector<ControlPlacement>& p, const Column& c, Twips top, std::initializer_list<Line> lines) {
  Twips y = top;
  for (const Line& l : lines) {
    const Twips h = l.lines * 210 + 45;
    p.push_back({l.label, l.labelIndex, c.x, y + 30, c.captionWidth, h, c.tab});
    const Twips fx = c.x + c.captionWidth + 90;
    p.push_back({l.field, l.fieldIndex, fx, y, l.fieldWidth, kHeight, c.tab});
    if (l.marker) p.push_back({"cmdNumber", l.fieldIndex, fx + 648, y, kMarker, kHeight, c.tab});
    y += std::max<Twips>(kLine, h + 60);
  }
  return y;
}

}  // namespace

void AppendOpeningTabPlaces(std::vector<ControlPlacement>& p) {
  // Tab 0: basic values (left), requirements, fixed shading (right).
  const Column left{150, 4980, 0};
  Twips y = PlaceLines(p, left, 450,
                       {{"Label2", 1, "txtNumber", 0, true},     {"Label2", 2, "txtNumber", 1, true},
                        {"Label2", 22, "txtArea", -1},           {"Label2", 3, "txtNumber", 2}});
  // The count of identical windows in a frame of its own: its caption above, the count's line inside,
  // the field in the column of the others.
  constexpr Twips kCountFrameLeft = 75, kCountFrameHeight = 780;
  p.push_back({"Frame14", -1, kCountFrameLeft, y, 150 + 4980 + 90 + kField + 75 - kCountFrameLeft, kCountFrameHeight, 0});
  const Column inFrame{150 - kCountFrameLeft, 4980, -1};
  (void)PlaceLines(p, inFrame, 240, {{"Label2", 18, "txtNumber", 12, true, kField, 2}});
  y = PlaceLines(p, left, y + kCountFrameHeight + 45,
                 {{"Label2", 19, "txtNumber", 13, true}, {"Label2", 12, "txtNumber", 6}});
  const Twips glazingFactorTop = y;
  y = PlaceLines(p, left, y, {{"Label2", 13, "txtNumber", 7, true}, {"Label2", 5, "Combo1", -1, false, 2000}});
  const Twips slopeTop = y;
  y = PlaceLines(p, left, y, {{"Label2", 26, "txtNumber", 16}, {"Label2", 71, "txtNumber", 30, true}});
  p.push_back({"Label2", 25, 150 + 4980 + 90 + kField + 60, slopeTop + 30, 400, 255, 0});  // beside the slope
  p.push_back({"Label2", 62, 150, y + 30, 600, 255, 0});
  p.push_back({"cmbTyp", -1, 810, y, 6660, kHeight, 0});
  y += kLine + 60;
  y = PlaceLines(p, left, y, {{"Label2", 20, "txtNumber", 14, true}});
  // U,N,20 with its lock and unit; below it U,rq / U,rec, each with its lock, and their unit. The pair's
  // caption is narrower so that the pair, the stroke, the locks and the unit end before the shading.
  const Twips un20 = 150 + 4980 + 90;
  p.push_back({"imgLock", 8, un20 + kField + 90, y - kLine + 30, 240, 240, 0});
  p.push_back({"Label2", 21, un20 + kField + 360, y - kLine + 30, 780, 255, 0});
  constexpr Twips kPairCaptionWidth = 4200;
  const Twips rq = 150 + kPairCaptionWidth + 90, rec = rq + kField + 390;
  p.push_back({"Label2", 61, 150, y + 30, kPairCaptionWidth, 465, 0});
  p.push_back({"txtNumber", 24, rq, y + 60, kField, kHeight, 0});
  p.push_back({"cmdNumber", 24, rq + 648, y + 60, kMarker, kHeight, 0});
  p.push_back({"imgLock", 9, rq + kField + 30, y + 90, 240, 240, 0});
  p.push_back({"Label2", 63, rq + kField + 270, y + 90, 120, 255, 0});
  p.push_back({"txtNumber", 27, rec, y + 60, kField, kHeight, 0});
  p.push_back({"cmdNumber", 27, rec + 648, y + 60, kMarker, kHeight, 0});
  p.push_back({"imgLock", 10, rec + kField + 30, y + 90, 240, 240, 0});
  p.push_back({"Label2", 66, rec + kField + 300, y + 90, 780, 255, 0});
  y += 570;
  p.push_back({"Label1", 7, 150, y + 30, 1500, 255, 0});
  p.push_back({"cmbMenenaKce", -1, 1740, y, 5730, kHeight, 0});
  p.push_back({"Shape5", 6, 1695, y - 45, 5820, kHeight + 90, 0});

  // The opening as its slope shows it (one of the six pictures at a time).
  for (int k = 0; k < 6; ++k) p.push_back({"Image1", k, 6540, 450, 1200, 1200, 0});
  // The units and locks of the width, height and glazing factor, which a window type fixes.
  const Twips after = 150 + 4980 + 90 + kField;
  p.push_back({"Label1", 0, after + 45, 450 + 30, 150, 255, 0});
  p.push_back({"Label1", 2, after + 45, 450 + kLine + 30, 150, 255, 0});
  p.push_back({"imgLock", 0, after + 210, 450 + 45, 240, 240, 0});
  p.push_back({"imgLock", 1, after + 210, 450 + kLine + 45, 240, 240, 0});
  p.push_back({"imgLock", 4, after + 210, glazingFactorTop + 45, 240, 240, 0});  // the glazing factor's line
  const Twips right = 7800;
  p.push_back({"Shape8", -1, right - 45, 1245, 7490, 3930, 0});
  p.push_back({"chkPevnePrekazky", -1, right, 450, 7400, 255, 0});
  p.push_back({"chkStineni", -1, right, 750, 7400, 465, 0});
  p.push_back({"SSTab2", -1, right, 1290, 7400, 3840, 0});
  p.push_back({"cmdVlozitStandStineni", -1, right, 5280, 3600, kHeight, 0});
  p.push_back({"cmdDefinovatStandStineni", -1, right + 3800, 5280, 3600, kHeight, 0});
  // The obstacle tabs of SSTab2 (its own pages), the factors on its last tab.
  const std::pair<int, std::pair<int, int>> obstacles[] = {{0, {23, 22}}, {1, {25, 26}}, {2, {28, 29}}, {3, {31, 32}}};
  const int captions[] = {51, 52, 59, 60};
  for (const auto& [tab, fields] : obstacles) {
    p.push_back({"Label2", captions[tab], 150, 450, 4000, 255, tab});
    const Column c{150, 900, tab};
    (void)PlaceLines(p, c, 810, {{"lblDim", fields.first, "txtNumber", fields.first, true},
                                 {"lblDim", fields.second, "txtNumber", fields.second, true}});
  }
  for (int s = 0; s < 8; ++s) {
    p.push_back({"chkSeg", s, 150 + (s % 4) * 900, 1710 + (s / 4) * 330, 560, 255, 3});
    p.push_back({"Shape7", s, 150 + (s % 4) * 900 + 600, 1755 + (s / 4) * 330, 180, 165, 3});
  }
  // The sketches: the overhang in section, the walls in plan, the surrounding buildings in section.
  const ControlPlacement sketches[] = {
      {"Shape4", 0, 3000, 700, 120, 2400, 0}, {"Shape5", 0, 3120, 800, 1800, 120, 0},
      {"Shape4", 2, 2700, 900, 4200, 120, 1}, {"Shape4", 3, 3000, 1020, 120, 1500, 1},
      {"Shape4", 4, 2940, 2520, 240, 120, 1}, {"Shape4", 6, 2700, 900, 4200, 120, 2},
      {"Shape4", 7, 6300, 1020, 120, 1500, 2}, {"Shape4", 8, 6240, 2520, 240, 120, 2},
      {"Shape4", 11, 4400, 600, 120, 1000, 3}, {"Shape4", 13, 4400, 900, 120, 400, 3},
      {"Shape4", 12, 5800, 800, 800, 800, 3},  {"Shape4", 15, 4520, 1000, 1280, 45, 3},
      {"Shape4", 17, 4520, 1180, 1280, 45, 3},  {"cmdFin", 0, 150, 1650, 375, 315, 1},
      {"cmdFin", 1, 150, 1650, 375, 315, 2},
      {"Label2", 56, 4400, 1700, 2800, 255, 3}};  // the surrounding buildings' section, under its sketch
  for (const ControlPlacement& s : sketches) p.push_back(s);
  const Column factors{150, 5700, 4};
  (void)PlaceLines(p, factors, 450,
                   {{"Label2", 15, "txtNumber", 9, true, kField, 2},
                    {"Label2", 16, "txtNumber", 10, true, kField, 2},
                    {"Label2", 17, "txtNumber", 11, true, kField, 2}});
  p.push_back({"Label9", 0, 150, 2250, 6900, 465, 4});
  p.push_back({"Label9", 1, 150, 2760, 6900, 465, 4});

  // Tab 1: the window type's frame and glazing.
  p.push_back({"Label5", -1, 150, 450, 15000, 255, 1});
  p.push_back({"chkPvU", -1, 150, 780, 7000, 255, 1});
  p.push_back({"Frame2", -1, 150, 1110, 3600, 2100, 1});
  for (int i = 0; i < 4; ++i) p.push_back({"poptWIn", i, 120, 240 + i * 300, 3300, 255});
  p.push_back({"pchkPoutec", -1, 120, 1470, 3300, 255});
  p.push_back({"Label1", 5, 120, 1800, 1500, 255});
  p.push_back({"pcmbPoutec", -1, 1680, 1770, 900, kHeight});
  p.push_back({"Frame9", -1, 3870, 1110, 3600, 2100, 1});
  p.push_back({"pchkProcento", -1, 120, 240, 3360, 465});
  p.push_back({"pchkStand", -1, 120, 750, 3360, 465});
  p.push_back({"Label1", 1, 120, 1260, 2400, 465});
  p.push_back({"ptxtNumber", 2, 2580, 1290, kField, kHeight});
  p.push_back({"Label2", 33, 3390, 1320, 180, 255});
  p.push_back({"Frame10", -1, 150, 3300, 7320, 1380, 1});
  for (int i = 0; i < 4; ++i) p.push_back({"poptTyp", i, 120, 240 + i * 270, 7000, 255});
  p.push_back({"pSSTab1", -1, 7620, 780, 7590, 5910, 1});
  const Column glazing{150, 6000, 0};
  y = PlaceLines(p, glazing, 450, {{"Label1", 4, "ptxtNumber", 3}, {"Label1", 6, "ptxtNumber", 4}});
  p.push_back({"pchkDruhaVypln", -1, 150, y, 7200, 255, 0});
  y = PlaceLines(p, glazing, y + 330,
                 {{"Label1", 17, "ptxtNumber", 13}, {"Label1", 18, "ptxtNumber", 14}, {"Label1", 10, "ptxtNumber", 5},
                  {"Label1", 11, "ptxtNumber", 6},  {"Label1", 12, "ptxtNumber", 7},  {"Label1", 13, "ptxtNumber", 8}});
  p.push_back({"pchkParapet", -1, 150, y, 7200, 465, 0});
  (void)PlaceLines(p, glazing, y + 510,
                   {{"Label1", 19, "ptxtNumber", 15}, {"Label1", 20, "ptxtNumber", 16, false, kField, 2}});
  const Column declared{150, 6000, 1};
  (void)PlaceLines(p, declared, 450,
                   {{"Label1", 8, "ptxtNumber", 9}, {"Label1", 9, "ptxtNumber", 10},
                    {"Label1", 3, "ptxtNumber", 12, false, kField, 3}});

  // Tab 2: movable shading (left), junction bridges, shutters and joint infiltration (right). The
  // infiltration inputs belong to every opening, whatever its type's U input, so they stand here and not
  // on the frame-and-glazing tab, which a type with a directly entered U disables.
  p.push_back({"Frame15", -1, 150, 450, 9000, 5400, 2});
  p.push_back({"chkPouzitaClona", -1, 120, 240, 8700, 255});
  p.push_back({"Shape5", 4, 75, 210, 8790, 315});
  p.push_back({"chkDetStineni", -1, 120, 540, 8700, 255});
  const Column shading{120, 6840, -1};
  y = PlaceLines(p, shading, 870, {{"Label16", 20, "txtNumber", 33, true}, {"Label16", 1, "txtNumber", 15, true}});
  p.push_back({"Frame16", -1, 120, y, 8700, 1140});
  for (int i = 0; i < 3; ++i) p.push_back({"optPoloha", i, 120, 240 + i * 270, 7200, 255});
  y = PlaceLines(p, shading, y + 1230,
                 {{"Label16", 16, "txtNumber", 20, true}, {"Label16", 19, "txtNumber", 21, true, kField, 2}});
  p.push_back({"chkZaluzie45", -1, 120, y, 8700, 255});
  p.push_back({"Label16", 21, 120, y + 360, 8700, 255});
  p.push_back({"cmbOvladani", -1, 120, y + 660, 8760, kHeight});
  p.push_back({"cmdPouzitCloneni", -1, 120, y + 1110, 3600, kHeight});
  p.push_back({"cmdUlozitCloneni", -1, 3900, y + 1110, 3600, kHeight});
  p.push_back({"Frame13", -1, 9300, 450, 5880, 1980, 2});
  // The junction captions leave room for their units after the fields.
  const Column bridges{120, 4000, -1};
  (void)PlaceLines(p, bridges, 270,
                   {{"Label2", 6, "txtNumber", 3, true, kField, 2},
                    {"Label2", 7, "txtNumber", 4, true, kField, 2},
                    {"Label2", 8, "txtNumber", 5, true, kField, 2}});
  for (int k = 0; k < 3; ++k) p.push_back({"Label2", 9 + k, 120 + 4000 + 90 + kField + 60, 270 + k * 525 + 30, 720, 255});
  p.push_back({"Frame11", -1, 9300, 2550, 5880, 1620, 2});
  const Column shutters{120, 4700, -1};
  (void)PlaceLines(p, shutters, 270, {{"Label2", 77, "txtNumber", 35, true, kField, 2}});
  p.push_back({"Label2", 79, 120, 870, 5600, 255});
  p.push_back({"cmbOkenice", -1, 120, 1140, 5640, kHeight});
  p.push_back({"Shape5", 5, 75, 1095, 5730, kHeight + 90});
  p.push_back({"Frame6", -1, 9300, 4230, 5880, 2070, 2});
  const Column inf{120, 4380, -1};
  y = PlaceLines(p, inf, 240, {{"Label2", 27, "txtNumber", 17},
                               {"Label2", 29, "txtNumber", 18, false, 1200},
                               {"Label2", 31, "txtNumber", 19, true}});
  p.push_back({"Label8", -1, 120, y, 5640, 660});
}

}  // namespace pages::windows
