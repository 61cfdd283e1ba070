// frm_filebox31_layout.cpp: the equipment-type page's geometry (twips). The header with the toolbar,
// name, kind and change status is placed by hand; the kinds' frames lie on top of each other below it
// and their rows are stacked from the row table in two columns, a sub-kind's panels sharing one place
// in the left column; the fan-control factors form one row along the bottom of the fan frame; the
// overview list closes the page.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "main/pages/equipmenttypes/equipment_form_rows.h"
#include "main/pages/equipmenttypes/form_layouts.h"
#include "platform/text/utf8.h"

namespace pages::equipment {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kPageWidth = 15300, kPageHeight = 11100;
constexpr Twips kFrameLeft = 120, kFrameTop = 1860, kFrameWidth = 15060, kFrameHeight = 6420;
constexpr Twips kColumnWidth = 7300, kFieldWidth = 876, kMarker = 135, kFieldHeight = 315, kLine = 210;
constexpr Twips kComboLabel = 2700, kNumberLabel = 5500, kGap = 60;
constexpr Twips kTwipsPerCharacter = 95;  // a generous average of the page font

Twips Characters(std::string_view text) {
  Twips n = 0;
  for (std::size_t pos = 0; pos < text.size() && platform::text::next_code_point(text, pos);) ++n;
  return n;
}

Twips CaptionHeight(std::string_view caption, Twips width) {
  const Twips lines = std::max<Twips>(1, (Characters(caption) * kTwipsPerCharacter + width - 1) / width);
  return lines * kLine + 45;
}

std::vector<ControlPlacement> HeaderPlaces() {
  std::vector<ControlPlacement> p;
  const char* tools[] = {"ToolBack", "ToolNext", "ToolFirst", "ToolLast", "ToolMove", "ToolBegin",
                         "ToolEnd",  "ToolPaste", "ToolCut",  "ToolDelete", "ToolHelp"};
  Twips x = 120;
  for (const char* t : tools) {
    p.push_back({t, -1, x, 90, 375, 375});
    x += 420;
  }
  p.push_back({"lblFormular", -1, 5040, 150, 2400, 255});
  p.push_back({"lblBlok", -1, 7560, 150, 1500, 255});
  p.push_back({"tlbAdd", -1, 14400, 90, 600, 375});
  p.push_back({"lblNazev", -1, 120, 630, 2460, 255});
  p.push_back({"txtString", -1, 2640, 600, 6000, kFieldHeight});
  p.push_back({"cmdChangeName", -1, 8760, 600, 1800, kFieldHeight});
  p.push_back({"cmdInfoName", -1, 8760, 600, 375, kFieldHeight});
  p.push_back({"lblWarn", -1, 10680, 570, 4500, 435});
  p.push_back({"lblTypZarizeni", -1, 120, 990, 2460, 255});
  p.push_back({"cmbTypZarizeni", -1, 2640, 960, 4200, kFieldHeight});
  p.push_back({"lblZmena", -1, 7080, 990, 1600, 255});
  p.push_back({"Combo9", -1, 8760, 960, 4200, kFieldHeight});
  p.push_back({"lblPouzito", -1, 120, 1320, 15060, 255});
  p.push_back({"lblChlazeni", -1, 120, 1560, 15060, 255});
  // The use flags and the values the dialogs edit are kept by hidden controls.
  p.push_back({"chkUsed", -1, 13200, 990, 255, 255});
  p.push_back({"chkKVETused", -1, 13500, 990, 255, 255});
  p.push_back({"chkMesPrikony", -1, 13800, 990, 255, 255});
  p.push_back({"chkPouzitkrivku", -1, 14100, 990, 255, 255});
  for (int i = 0; i < 12; ++i)
    for (const char* name : {"txtMesPrikon", "txtCOP", "txtVykon"}) p.push_back({name, i, 14400, 990, 300, 255});
  for (std::string_view frame : kKindFrames) p.push_back({frame, -1, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight});
  p.push_back({"lstSeznam", -1, 120, 8400, 15060, 1950});
  p.push_back({"cmdEnlarge", -1, 120, 10410, 1000, 315});
  p.push_back({"cmdReduce", -1, 14180, 10410, 1000, 315});
  return p;
}

// One row at (x, y) of its container; returns its height.
Twips PlaceRow(std::vector<ControlPlacement>& p, const EquipmentFormRow& row, int n, Twips x, Twips y) {
  switch (row.kind) {
    case RowControl::Number: {
      const Twips h = std::max(kFieldHeight, CaptionHeight(row.caption, kNumberLabel));
      p.push_back({"lblPopis", n, x, y + 30, kNumberLabel, h - 30});
      const Twips fx = x + kNumberLabel + 60;
      p.push_back({row.control, row.index, fx, y, kFieldWidth, kFieldHeight});
      const std::string_view marker = row.control == "txtNumber" ? "cmdNumber" : row.control == "txtFNPE" ? "cmdFNPE" : "cmdCO2";
      p.push_back({marker, row.index, fx + kFieldWidth - kMarker, y, kMarker, kFieldHeight});
      p.push_back({"lblJednotka", n, fx + kFieldWidth + 60, y + 30, 780, 255});
      return h;
    }
    case RowControl::Combo: {
      const Twips h = std::max(kFieldHeight, CaptionHeight(row.caption, kComboLabel));
      p.push_back({"lblPopis", n, x, y + 30, kComboLabel, h - 30});
      p.push_back({row.control, row.index, x + kComboLabel + 60, y, kColumnWidth - kComboLabel - 60, kFieldHeight});
      p.push_back({"lblJednotka", n, x, y, 10, 10});
      return h;
    }
    case RowControl::Text: {
      p.push_back({"lblPopis", n, x, y + 30, kComboLabel, 255});
      p.push_back({row.control, row.index, x + kComboLabel + 60, y, kColumnWidth - kComboLabel - 60, kFieldHeight});
      p.push_back({"lblJednotka", n, x, y, 10, 10});
      return kFieldHeight;
    }
    case RowControl::Check:
    case RowControl::Button: {
      const Twips h = row.kind == RowControl::Check ? CaptionHeight(row.caption, kColumnWidth - 300) : kFieldHeight;
      p.push_back({row.control, row.index, x, y, row.kind == RowControl::Check ? kColumnWidth : 3600, h});
      p.push_back({"lblPopis", n, x, y, 10, 10});
      p.push_back({"lblJednotka", n, x, y, 10, 10});
      return h;
    }
    case RowControl::Note:
      p.push_back({row.control, row.index, x, y, kColumnWidth, 435});
      p.push_back({"lblPopis", n, x, y, 10, 10});
      p.push_back({"lblJednotka", n, x, y, 10, 10});
      return 435;
  }
  return 0;
}

std::vector<ControlPlacement> RowPlaces() {
  std::vector<ControlPlacement> p;
  const auto rows = EquipmentFormRows();
  std::map<std::pair<std::string_view, int>, Twips> cursor;  // (container, column) -> next top
  std::map<std::string_view, Twips> panelTop;                 // frame -> top of its panels
  std::map<std::string_view, Twips> panelHeight;
  for (const EquipmentPanel& panel : EquipmentPanels()) {
    Twips h = 90;
    for (std::size_t n = 0; n < rows.size(); ++n)
      if (rows[n].container == panel.name) h += (rows[n].kind == RowControl::Note ? 435 : 345) + kGap;
    panelHeight[panel.frame] = std::max(panelHeight[panel.frame], h);
  }
  const auto panelOf = [](std::string_view name) -> const EquipmentPanel* {
    for (const EquipmentPanel& panel : EquipmentPanels())
      if (panel.name == name) return &panel;
    return nullptr;
  };
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const EquipmentFormRow& row = rows[n];
    const EquipmentPanel* panel = panelOf(row.container);
    if (panel && !panelTop.contains(panel->frame)) {
      Twips& frameCursor = cursor.try_emplace({panel->frame, 0}, 300).first->second;
      panelTop[panel->frame] = frameCursor;
      for (const EquipmentPanel& other : EquipmentPanels())
        if (other.frame == panel->frame)
          p.push_back({other.name, -1, 60, frameCursor, kColumnWidth + 120, panelHeight[panel->frame]});
      frameCursor += panelHeight[panel->frame] + kGap;
    }
    const Twips x = panel ? 60 : row.column == 0 ? 120 : 7620;
    Twips& y = cursor.try_emplace({row.container, row.column}, panel ? 60 : 300).first->second;
    y += PlaceRow(p, row, static_cast<int>(n), x, y) + kGap;
  }
  // The fan-control factors along the bottom of the fan frame, and their chart.
  const Twips top = kFrameHeight - 780;
  p.push_back({"lblPrutok", 0, 120, top + 330, 2520, 255});
  for (int k = 0; k < 8; ++k) {
    const Twips x = 2700 + k * 700;
    p.push_back({"lblPrutok", k + 1, x, top, 570, 255});
    p.push_back({"txtNumber", 23 + k, x, top + 300, 570, kFieldHeight});
    p.push_back({"cmdNumber", 23 + k, x + 570 - kMarker, top + 300, kMarker, kFieldHeight});
  }
  const Twips chartTop = cursor[{"Frame3", 1}] + 60;
  p.push_back({"Picture1", -1, 7620, chartTop, 4200, std::min<Twips>(2520, top - chartTop - 120)});
  return p;
}

}  // namespace

const vbf::FormLayout& EquipmentPageLayout() {
  static const std::vector<ControlPlacement> places = [] {
    auto p = HeaderPlaces();
    auto rows = RowPlaces();
    p.insert(p.end(), rows.begin(), rows.end());
    return p;
  }();
  static const vbf::FormLayout layout{"frmFilebox31", kPageWidth, kPageHeight, places};
  return layout;
}

}  // namespace pages::equipment
