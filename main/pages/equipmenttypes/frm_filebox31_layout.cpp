// frm_filebox31_layout.cpp: the equipment-type page's geometry (twips). The header with the toolbar,
// name, kind and change status is placed by hand; the kinds' frames lie on top of each other below it
// and their rows are stacked from the row table line by line, a sub-kind's panels sharing one place;
// the fan-control factors and their chart lie along the bottom of the fan frame; the overview list
// closes the page.
#include <algorithm>
#include <string>
#include <vector>

#include "main/pages/equipmenttypes/equipment_form_rows.h"
#include "main/pages/equipmenttypes/form_layouts.h"
#include "main/ui/skeleton_layout.h"
#include "platform/text/utf8.h"

namespace pages::equipment {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kPageWidth = 15300, kPageHeight = 12000;
constexpr Twips kFrameLeft = 120, kFrameTop = 1860, kFrameWidth = 15060, kFrameHeight = 7320;
constexpr Twips kFieldWidth = 876, kMarker = 135, kFieldHeight = 315, kLine = 210;
constexpr Twips kComboLabel = 4500, kGap = 60;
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
  PlaceSkeletonHeader(p, 14400);
  p.push_back({"lblNazev", -1, 120, 630, 2460, 255});
  p.push_back({"txtString", -1, 2640, 600, 6000, kFieldHeight});
  p.push_back({"cmdChangeName", -1, 8760, 600, 1800, kFieldHeight});
  p.push_back({"cmdInfoName", -1, 8760, 600, 375, kFieldHeight});
  p.push_back({"lblWarn", -1, 10680, 570, 4500, 390});
  p.push_back({"lblTypZarizeni", -1, 120, 990, 2460, 255});
  p.push_back({"cmbTypZarizeni", -1, 2640, 960, 4200, kFieldHeight});
  p.push_back({"lblZmena", -1, 7080, 990, 1600, 255});
  p.push_back({"Combo9", -1, 8760, 960, 4200, kFieldHeight});
  p.push_back({"cmdImportKalorin", -1, 13080, 960, 2100, kFieldHeight});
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
  p.push_back({"Label23", -1, 120, kFrameTop + kFrameHeight + 90, 2000, 255});
  p.push_back({"lstSeznam", -1, 120, kFrameTop + kFrameHeight + 360, 15060, 1440});
  p.push_back({"cmdEnlarge", -1, 120, kFrameTop + kFrameHeight + 1890, 1000, 315});
  p.push_back({"cmdReduce", -1, 14180, kFrameTop + kFrameHeight + 1890, 1000, 315});
  return p;
}

// Rows fill lines: a list or a text box takes a whole line (its items are long), a number, a check
// box, a button or a note half a line, the left half first.
// A note with its own text reads across the whole line.
bool IsHalf(const EquipmentFormRow& row) {
  if (row.kind == RowControl::Note) return row.caption == 0;
  return row.kind != RowControl::Combo && row.kind != RowControl::Text;
}

// One row at (x, y), `width` wide; returns its height.
Twips PlaceRow(std::vector<ControlPlacement>& p, const EquipmentFormRow& row, int n, Twips x, Twips y, Twips width) {
  const auto hidden = [&p, n, x, y](std::string_view label) { p.push_back({label, n, x, y, 10, 10}); };
  switch (row.kind) {
    case RowControl::Number: {
      const Twips label = width - kFieldWidth - 60 - 840;
      const Twips h = std::max(kFieldHeight, CaptionHeight(RowCaption(row), label));
      p.push_back({"lblPopis", n, x, y + 30, label, h - 30});
      const Twips fx = x + label + 60;
      p.push_back({row.control, row.index, fx, y, kFieldWidth, kFieldHeight});
      const std::string_view marker = row.control == "txtNumber" ? "cmdNumber" : row.control == "txtFNPE" ? "cmdFNPE" : "cmdCO2";
      p.push_back({marker, row.index, fx + kFieldWidth - kMarker, y, kMarker, kFieldHeight});
      p.push_back({"lblJednotka", n, fx + kFieldWidth + 60, y + 30, 780, 255});
      return h;
    }
    case RowControl::Combo:
    case RowControl::Text: {
      const Twips fieldX = row.caption == 0 ? x : x + kComboLabel + 60;
      p.push_back({"lblPopis", n, x, y + 30, row.caption == 0 ? 10 : kComboLabel, 255});
      p.push_back({row.control, row.index, fieldX, y, x + width - fieldX, kFieldHeight});
      hidden("lblJednotka");
      return kFieldHeight;
    }
    case RowControl::Check: {
      const Twips h = CaptionHeight(RowCaption(row), width - 300);
      p.push_back({row.control, row.index, x, y, width, h});
      hidden("lblPopis");
      hidden("lblJednotka");
      return h;
    }
    case RowControl::Button:
      p.push_back({row.control, row.index, x, y, 3600, kFieldHeight});
      hidden("lblPopis");
      hidden("lblJednotka");
      return kFieldHeight;
    case RowControl::Note: {
      const Twips h = row.caption == 0 ? 435 : CaptionHeight(RowCaption(row), width);
      p.push_back({row.control, row.index, x, y, width, h});
      hidden("lblPopis");
      hidden("lblJednotka");
      return h;
    }
  }
  return 0;
}

// The rows of a container from `top`, `width` wide in two halves; a panel row starts the frame's
// panels (placed at the frame's cursor, as high as the highest of them). Returns the height used.
Twips StackRows(std::vector<ControlPlacement>& p, std::string_view container, Twips left, Twips top, Twips width) {
  const auto rows = EquipmentFormRows();
  const Twips half = (width - 120) / 2;
  Twips y = top, lineHeight = 0;
  bool open = false;  // the left half of the current line is taken
  bool panelsPlaced = false;
  const auto closeLine = [&] {
    if (open) y += lineHeight + kGap;
    open = false;
    lineHeight = 0;
  };
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const EquipmentFormRow& row = rows[n];
    if (row.container != container) {
      // The first row of a panel of this frame places all its panels here.
      bool ofThisFrame = false;
      for (const EquipmentPanel& panel : EquipmentPanels())
        ofThisFrame = ofThisFrame || (panel.name == row.container && panel.frame == container);
      if (!ofThisFrame || panelsPlaced) continue;
      closeLine();
      panelsPlaced = true;
      Twips tallest = 0;
      std::vector<ControlPlacement> inner;
      for (const EquipmentPanel& panel : EquipmentPanels())
        if (panel.frame == container) tallest = std::max(tallest, StackRows(inner, panel.name, 60, 60, width - 120));
      for (const EquipmentPanel& panel : EquipmentPanels())
        if (panel.frame == container) p.push_back({panel.name, -1, left, y, width, tallest + 60});
      p.insert(p.end(), inner.begin(), inner.end());
      y += tallest + 60 + kGap;
      continue;
    }
    if (!IsHalf(row)) {
      closeLine();
      y += PlaceRow(p, row, static_cast<int>(n), left, y, width) + kGap;
    } else if (open) {
      lineHeight = std::max(lineHeight, PlaceRow(p, row, static_cast<int>(n), left + half + 120, y, half));
      closeLine();
    } else {
      lineHeight = PlaceRow(p, row, static_cast<int>(n), left, y, half);
      open = true;
    }
  }
  closeLine();
  return y - top;
}

std::vector<ControlPlacement> RowPlaces() {
  std::vector<ControlPlacement> p;
  for (std::string_view frame : kKindFrames) (void)StackRows(p, frame, 120, 300, kFrameWidth - 240);
  // The fan-control factors and their chart along the bottom of the fan frame.
  const Twips top = kFrameHeight - 1560;
  p.push_back({"lblPrutok", 0, 120, top + 330, 2520, 255});
  for (int k = 0; k < 8; ++k) {
    const Twips x = 2700 + k * 700;
    p.push_back({"lblPrutok", k + 1, x, top, 570, 255});
    p.push_back({"txtNumber", 23 + k, x, top + 300, 570, kFieldHeight});
    p.push_back({"cmdNumber", 23 + k, x + 570 - kMarker, top + 300, kMarker, kFieldHeight});
  }
  p.push_back({"lblPrutok", 9, 120, top, 2520, 255});
  p.push_back({"lblPrutok", 10, 8340, top, 1020, 255});
  p.push_back({"Picture1", -1, 9420, top, 5400, 1170});
  p.push_back({"lblPrutok", 11, 9420, top + 1185, 5400, 255});
  return p;
}

// The frame of each framed list, 30 twips outside it on every side.
void FramePlaces(std::vector<ControlPlacement>& p) {
  std::vector<ControlPlacement> frames;
  for (const EquipmentListFrame& f : EquipmentListFrames())
    for (const ControlPlacement& c : p)
      if (c.control == f.list && c.index == -1)
        frames.push_back({"Shape5", f.frame, c.left - 30, c.top - 30, c.width + 60, c.height + 60});
  p.insert(p.end(), frames.begin(), frames.end());
}

}  // namespace

const vbf::FormLayout& EquipmentPageLayout() {
  static const std::vector<ControlPlacement> places = [] {
    auto p = HeaderPlaces();
    auto rows = RowPlaces();
    p.insert(p.end(), rows.begin(), rows.end());
    FramePlaces(p);
    return p;
  }();
  static const vbf::FormLayout layout{"frmFilebox31", kPageWidth, kPageHeight, places};
  return layout;
}

}  // namespace pages::equipment
