// frm_filebox2_layout.cpp: the zone page's geometry. The frame is placed by hand; the controls of the
// control table are placed from it: on each page of SSTab5 a caption and its field per line (two
// columns when the page holds many fields), its monthly grid below them.
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/string_table.h"
#include "main/pages/zone/form_layouts.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_list_places.h"  // source lists
#include "main/pages/zone/zone_controls.h"
#include "main/pages/zone/zone_field_units.h"
#include "main/pages/zone/zone_hourly_tab.h"
#include "main/pages/zone/zone_list_frames.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

using vbf::ControlPlacement;
using vbf::Twips;

constexpr Twips kTabWidth = 16800, kTabHeight = 5820;  // SSTab5
// SSTab3: its eight captions take two rows of tabs.
constexpr Twips kMainTabRows = 420;  // the second row of tabs
constexpr Twips kMainTabWidth = 17040, kMainTabHeight = 6660 + kMainTabRows;
constexpr Twips kContentTop = 480, kMargin = 150, kFieldWidth = 1500, kTextWidth = 5200, kComboWidth = 7200, kLine = 210;
constexpr Twips kGridRow = 330;
constexpr Twips kTwipsPerCharacter = 100;  // a generous average of the page font
constexpr Twips kFrameCaption = 300, kFrameInset = 90;  // a frame around a group of fields

std::vector<ControlPlacement> FramePlaces() {
  std::vector<ControlPlacement> p;
  const char* tools[] = {"ToolBack", "ToolNext", "ToolBegin", "ToolEnd",    "ToolPaste", "ToolCut",
                         "ToolDelete", "ToolHelp", "ToolFirst", "ToolLast", "ToolMove"};
  Twips x = 120;
  for (const char* t : tools) {
    p.push_back({t, -1, x, 60, 375, 375});
    x += 420;
  }
  for (const char* hidden : {"ToolKatTepl", "ToolKatPodm"}) {  // beyond the position labels
    p.push_back({hidden, -1, x + 4300, 60, 375, 375});
    x += 420;
  }
  p.push_back({"lblFormular", -1, 5000, 120, 1600, 255});
  p.push_back({"lblBlok", -1, 6700, 120, 2000, 255});
  p.push_back({"tlbAdd", -1, 16440, 60, 600, 375});
  p.push_back({kCaptionLabel, 0, 120, 540, 1300, 255});
  p.push_back({"txtString", -1, 1500, 510, 5400, 315});
  p.push_back({"chkZahrnout", -1, 7100, 540, 7800, 255});
  p.push_back({kCaptionLabel, 2, 120, 900, 1300, 255});
  p.push_back({"txtKomentar", -1, 1500, 870, 15540, 315});
  p.push_back({"SSTab3", -1, 120, 1290, kMainTabWidth, kMainTabHeight});
  p.push_back({"SSTab5", -1, 120, 420 + kMainTabRows, kTabWidth, kTabHeight, 0});
  p.push_back({"Label23", -1, 120, 8010 + kMainTabRows, 2000, 255});
  p.push_back({"lstList", -1, 120, 8280 + kMainTabRows, 16920, 2040});
  p.push_back({"cmdEnlarge", -1, 120, 10400 + kMainTabRows, 900, 330});
  p.push_back({"cmdReduce", -1, 16140, 10400 + kMainTabRows, 900, 330});
  p.push_back({"pnlProcess2", -1, 4200, 4200, 9000, 900});
  p.push_back({"Label80", 2, 300, 120, 8400, 255});
  p.push_back({"ProgressBar4", -1, 300, 420, 8400, 300});
  return p;
}

Twips Characters(const std::string& text) {
  Twips n = 0;
  for (std::size_t pos = 0; pos < text.size() && platform::text::next_code_point(text, pos);) ++n;
  return n;
}

// Lines a caption takes in a label of the width.
int CaptionLines(const std::string& caption, Twips width) {
  const Twips characters = Characters(caption);
  return std::max<Twips>(1, (characters * kTwipsPerCharacter + width - 1) / width);
}

int CaptionLines(int caption, Twips width) { return caption == 0 ? 1 : CaptionLines(common::str(caption), width); }

// The table rows of one tab page (`width` wide, from `top` down), fields first and grids below; the
// bottom of what it placed.
// A list or a command across the page, below the columns of fields: its caption on the left.
Twips PlaceWide(std::vector<ControlPlacement>& p, std::size_t i, Twips width, Twips y) {
  const ZoneControl& row = ZoneControlTable()[i];
  const Twips label_width = std::min<Twips>(4200, (width - 2 * kMargin) / 3);
  const Twips h = CaptionLines(row.caption, label_width) * kLine + 45;
  p.push_back({kCaptionLabel, static_cast<int>(i), kMargin, y + 30, label_width, h});
  const Twips x = kMargin + label_width + 100;
  p.push_back({row.control, row.index, x, y, std::min<Twips>(kComboWidth + 1200, width - x - kMargin), 315});
  return y + std::max<Twips>(h + 30, 315) + 60;
}

// The commands of a page side by side on one line.
Twips PlaceButtons(std::vector<ControlPlacement>& p, const std::vector<std::size_t>& buttons, Twips y) {
  Twips x = kMargin;
  for (std::size_t i : buttons) {
    const ZoneControl& row = ZoneControlTable()[i];
    const Twips w = Characters(common::str(row.caption)) * kTwipsPerCharacter + 400;
    p.push_back({row.control, row.index, x, y, w, 330});
    x += w + 120;
    if (row.control == "cmdMesCirk") {  // its marker: further needs are entered
      p.push_back({"Image1", 3, x - 60, y + 15, 300, 300});
      x += 300;
    }
  }
  return buttons.empty() ? y : y + 330 + 90;
}

// One field of a column at `y`: its caption, the field, its limit marker and unit; `y` moves below it.
void PlaceFieldRow(std::vector<ControlPlacement>& p, std::size_t i, Twips x, Twips column_width, Twips& y) {
  const ZoneControl& row = ZoneControlTable()[i];
  const bool combo = row.kind == ZoneControlKind::Combo || row.kind == ZoneControlKind::ComboText;
  Twips field_width = combo ? std::min(kComboWidth, column_width - 400)
                            : row.kind == ZoneControlKind::Text ? std::min(kTextWidth, column_width / 2)
                                                                : kFieldWidth;
  if (row.kind == ZoneControlKind::Check || row.kind == ZoneControlKind::CheckTwice) {
    const Twips w = column_width - 200;
    const Twips h = CaptionLines(row.caption, w - 300) * kLine + 45;
    p.push_back({row.control, row.index, x, y, w, h});
    y += std::max<Twips>(h, 300) + 60;
    return;
  }
  if (combo) {  // a long list: its caption on a line of its own above it
    const Twips w = column_width - 200;
    const Twips h = CaptionLines(row.caption, w) * kLine + 45;
    p.push_back({kCaptionLabel, static_cast<int>(i), x, y, w, h});
    p.push_back({row.control, row.index, x + 200, y + h + 30, field_width, 315});
    y += h + 30 + 315 + 90;
    return;
  }
  const UnitLabel* unit = UnitLabelOf(row.control, row.index);  // its unit beside it
  const FieldUnit* field_unit = FieldUnitOf(row.control, row.index);
  // A box with its unit beside it is a little narrower, so that its caption keeps its lines.
  const Twips unit_width =
      field_unit ? std::max<Twips>(500, Characters(FieldUnitText(*field_unit)) * 90 + 60) : 0;
  if (field_unit) field_width = kFieldWidth - 300;
  const Twips label_width = column_width - field_width - 300 -
                            (row.control == "lblPocetOsob" ? 1700 : unit ? 1000 : field_unit ? unit_width + 100 : 0);
  const Twips label_height = HasCaptionLabel(row) ? CaptionLines(CaptionText(row), label_width) * kLine + 45 : 255;
  if (HasCaptionLabel(row)) p.push_back({kCaptionLabel, static_cast<int>(i), x, y + 30, label_width, label_height});
  const Twips fx = x + label_width + 100;
  p.push_back({row.control, row.index, fx, y, field_width, row.kind == ZoneControlKind::Label ? 255 : 315});
  if (HasLimitMarker(row))
    p.push_back({LimitMarkerOf(row.control), row.index, fx + field_width - kLimitMarkerWidth, y, kLimitMarkerWidth, 315});
  if (row.control == "lblPocetOsob") p.push_back({"Label80", 5, fx + field_width + 100, y, 1600, 255});
  if (unit) p.push_back({"Label1", unit->index, fx + field_width + 100, y + 30, 900, 255});
  if (field_unit)
    p.push_back({kFieldUnitLabel, FieldUnitLabelIndex(*field_unit), fx + field_width + 100, y + 30, unit_width, 255});
  y += std::max<Twips>(label_height + 30, 315) + 60;
}

// The headings a row has above it and the notes it has below it, each across the column.
void PlaceRowHeadings(std::vector<ControlPlacement>& p, const ZoneControl& row, bool below, Twips x, Twips column_width,
                      Twips& y) {
  for (const RowHeading& heading : RowHeadings()) {
    if (heading.row != row.control || heading.rowIndex != row.index || heading.below != below) continue;
    const Twips w = column_width - 200, h = CaptionLines(heading.caption, w) * kLine + 45;
    p.push_back({heading.name, heading.index, x, y, w, h});
    y += h + 60;
  }
}

// One field of a column at `y` with its headings and notes; `y` moves below them.
void PlaceField(std::vector<ControlPlacement>& p, std::size_t i, Twips x, Twips column_width, Twips& y) {
  const ZoneControl& row = ZoneControlTable()[i];
  PlaceRowHeadings(p, row, false, x, column_width, y);
  PlaceFieldRow(p, i, x, column_width, y);
  PlaceRowHeadings(p, row, true, x, column_width, y);
}

// The airtightness is typed as n50 or as q50, one box shown in the place of the other: q50 takes the
// place (caption left, row top) of n50 placed before it.
std::optional<std::pair<Twips, Twips>> SharedPlaceOf(const std::vector<ControlPlacement>& p, const ZoneControl& row) {
  if (row.control != "txtNumber" || row.index != 121) return std::nullopt;
  const auto table = ZoneControlTable();
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (table[k].control != "txtNumber" || table[k].index != 14) continue;
    for (const ControlPlacement& c : p)
      if (c.control == kCaptionLabel && c.index == static_cast<int>(k)) return std::pair{c.left, c.top - 30};
  }
  return std::nullopt;
}

// The frame a group of fields begins or ends with at the row, if any.
const FieldGroup* GroupStartingAt(const ZoneControl& row) {
  for (const FieldGroup& g : FieldGroups())
    if (g.first == row.control && g.firstIndex == row.index) return &g;
  return nullptr;
}

const FieldGroup* GroupEndingAt(const ZoneControl& row) {
  for (const FieldGroup& g : FieldGroups())
    if (g.last == row.control && g.lastIndex == row.index) return &g;
  return nullptr;
}

// The first and last of the fields n..end (positions in `fields`) that a frame holds, when one does.
std::optional<std::pair<std::size_t, std::size_t>> FramedRows(std::span<const ZoneControl> table,
                                                              const std::vector<std::size_t>& fields, std::size_t n,
                                                              std::size_t end) {
  for (std::size_t k = n; k < end; ++k) {
    const FieldGroup* group = GroupStartingAt(table[fields[k]]);
    if (!group || group->cover) continue;
    for (std::size_t e = k; e < end; ++e)
      if (GroupEndingAt(table[fields[e]]) == group) return std::pair{k, e};
  }
  return std::nullopt;
}

// The table rows of one tab page (`width` wide, from `top` down), fields first and grids below; the
// bottom of what it placed. On the system pages the lists and commands go across the page below the
// columns of fields (their items are long).
constexpr int kByFamily = -1;

Twips PlaceTab(std::vector<ControlPlacement>& p, int tab, Twips width, Twips top = kContentTop, int columns = 0) {
  const auto table = ZoneControlTable();
  const bool systems = tab >= kMainTab + 2;
  std::vector<std::size_t> fields, wide, buttons;
  std::map<std::string_view, int> grids;  // name -> rows
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ZoneControl& row = table[i];
    if (row.tab != tab || IsHiddenCarrier(row)) continue;
    const bool combo = row.kind == ZoneControlKind::Combo || row.kind == ZoneControlKind::ComboText;
    if (row.kind == ZoneControlKind::GridRow) grids[row.control] = std::max(grids[row.control], row.index + 1);
    else if (row.kind == ZoneControlKind::Button) buttons.push_back(i);
    else if (systems && combo) wide.push_back(i);
    else if (row.kind != ZoneControlKind::Cell) fields.push_back(i);
  }
  // kByFamily: a column per family of fields (photovoltaics "fv_…", collectors "sk_…").
  std::vector<int> column_of(fields.size(), 0);
  struct FamilyColumns {
    std::string_view family;
    int first, count;
  };
  std::vector<FamilyColumns> families;
  if (columns == kByFamily) {  // a family of more than eight fields takes several columns
    constexpr std::size_t kPerColumn = 8;
    columns = 0;
    for (std::size_t n = 0; n < fields.size();) {
      const std::string_view f = table[fields[n]].field;
      const std::string_view family = f.substr(0, f.find('_'));
      std::size_t end = n;
      while (end < fields.size() && table[fields[end]].field.substr(0, table[fields[end]].field.find('_')) == family) ++end;
      const std::size_t count = end - n;
      std::size_t spread = (count + kPerColumn - 1) / kPerColumn;
      if (const auto framed = FramedRows(table, fields, n, end)) {
        // A framed run of rows (the months) in two columns of its own: the rows before it above its
        // first half, the rows after it in a column beside it.
        const auto [first, last] = *framed;
        const std::size_t half = first + (last - first + 2) / 2;
        for (std::size_t k = n; k < end; ++k) column_of[k] = columns + (k < half ? 0 : k <= last ? 1 : 2);
        spread = last + 1 < end ? 3 : 2;
      } else {
        for (std::size_t k = 0; k < count; ++k) column_of[n + k] = columns + static_cast<int>(k * spread / count);
      }
      families.push_back({family, columns, static_cast<int>(spread)});
      columns += static_cast<int>(spread);
      n = end;
    }
    columns = std::max(columns, 1);
  } else {
    if (columns == 0) columns = fields.size() > 20 ? 3 : fields.size() > 9 ? 2 : 1;
    for (std::size_t n = 0; n < fields.size(); ++n)
      column_of[n] = static_cast<int>(n * static_cast<std::size_t>(columns) / fields.size());
  }
  const Twips column_width = (width - 2 * kMargin) / columns;
  if (!systems) {  // the envelope pages' row of commands, their notes across the page below it
    top = PlaceButtons(p, buttons, top) + (buttons.empty() ? 0 : 60);
    for (std::size_t i : buttons) PlaceRowHeadings(p, table[i], true, kMargin, width - 2 * kMargin + 200, top);
  }
  std::vector<Twips> tops(static_cast<std::size_t>(columns), top);
  // A family with a heading has it above its columns.
  for (const FamilyColumns& f : families)
    for (const FamilyHeading& heading : SolarFamilyHeadings()) {
      if (heading.family != f.family) continue;
      p.push_back({kFamilyHeading, heading.index, kMargin + f.first * column_width, top,
                   f.count * column_width - 200, 255});
      for (int c = f.first; c < f.first + f.count; ++c) tops[static_cast<std::size_t>(c)] += 255 + 90;
    }
  std::vector<Twips> openGroups(static_cast<std::size_t>(columns), 0);  // the top of a frame begun
  // A frame whose rows go on in the next columns: its column and top. Its rows there start level with
  // its first row, below its caption, and it closes over all its columns.
  int spanStart = -1;
  Twips spanTop = 0;
  for (std::size_t n = 0; n < fields.size(); ++n) {
    const std::size_t i = fields[n];
    const ZoneControl& row = table[i];
    const int column = column_of[n];
    const Twips x = kMargin + column * column_width;
    Twips& group_top = tops[static_cast<std::size_t>(column)];
    if (spanStart >= 0 && column > spanStart) group_top = std::max(group_top, spanTop + kFrameCaption);
    const FieldGroup* group = GroupStartingAt(row);
    const Twips frame_top = group_top;
    if (group && !group->cover) group_top += kFrameCaption;
    if (const auto shared = SharedPlaceOf(p, row)) {  // shown instead of the other one, in its place
      Twips shared_top = shared->second;
      PlaceField(p, i, shared->first, column_width, shared_top);
    } else {
      PlaceField(p, i, x, column_width, group_top);
    }
    if (const FieldGroup* ending = GroupEndingAt(row)) {
      const bool spans = !group && !ending->cover && spanStart >= 0 && column > spanStart;
      const Twips top = group ? frame_top : spans ? spanTop : openGroups[static_cast<std::size_t>(column)];
      if (ending->cover) {  // over the rows, short of the gap below them
        p.push_back({ending->name, ending->index, x - 30, top - 15, column_width - 140, group_top - top - 30});
      } else if (spans) {  // over the columns it took, down to the lowest of them
        Twips bottom = 0;
        for (int c = spanStart; c <= column; ++c) bottom = std::max(bottom, tops[static_cast<std::size_t>(c)]);
        const Twips left = kMargin + spanStart * column_width;
        p.push_back({ending->name, ending->index, left - kFrameInset, top, (column - spanStart + 1) * column_width - 40,
                     bottom - top + 30});
        for (int c = spanStart; c <= column; ++c) tops[static_cast<std::size_t>(c)] = bottom + 90 + ending->footer;
      } else {  // left of the column's fields, short of the next column's frame
        p.push_back({ending->name, ending->index, x - kFrameInset, top, column_width - 40, group_top - top + 30});
        group_top += 90 + ending->footer;
      }
      spanStart = -1;
    } else if (group) {
      openGroups[static_cast<std::size_t>(column)] = frame_top;
      if (!group->cover) {
        spanStart = column;
        spanTop = frame_top;
      }
    }
  }
  Twips y = *std::max_element(tops.begin(), tops.end()) + (fields.empty() ? 0 : 60);
  if (systems) y = PlaceCountLine(p, tab, wide, buttons, y);  // source lists: room for them below
  Twips wide_frame_top = y;  // a frame around lists across the page
  for (std::size_t i : wide) {
    const ZoneControl& row = table[i];
    if (const FieldGroup* group = GroupStartingAt(row); group && !group->cover) {
      wide_frame_top = y;
      y += kFrameCaption;
    }
    y = PlaceWide(p, i, width, y);
    if (const FieldGroup* ending = GroupEndingAt(row); ending && !ending->cover) {
      p.push_back({ending->name, ending->index, kMargin - kFrameInset, wide_frame_top, width - 2 * (kMargin - kFrameInset),
                   y - wide_frame_top});
      y += 90;
    }
  }
  y = PlaceSourceList(p, tab, width, buttons, y);  // source lists: their commands beside them
  if (systems) y = PlaceButtons(p, buttons, y);
  for (const auto& [name, rows] : grids) {
    const Twips whole = kGridTitleWidth + 12 * kGridMonthWidth + 120, place = width - 2 * kMargin;
    const Twips h = rows * kGridRow + 120 + (whole > place ? kGridScrollBarHeight : 0);
    p.push_back({name, -1, kMargin, y, std::min(whole, place), h});
    y += h + 120;
  }
  return y;
}

void OnPage(std::vector<ControlPlacement>& p, std::size_t first, int page) {
  for (std::size_t k = first; k < p.size(); ++k)
    if (p[k].tabPage < 0) p[k].tabPage = page;
}

constexpr Twips kSubTabTop = 420;  // below the tab row of a system tab control

// The system tab controls standing on `page` (an SSTab3 page or a page of another system tab control),
// side by side from `top` to `bottom`: a systems control takes three fifths of the width beside a tanks one.
void PlaceSubTabs(std::vector<ControlPlacement>& p, int page, Twips width, Twips top, Twips bottom) {
  std::vector<const ZoneSubTabs*> here;
  for (const ZoneSubTabs& sub : SubTabTable())
    if (sub.mainPage == page) here.push_back(&sub);
  Twips x = kMargin;
  for (std::size_t n = 0; n < here.size(); ++n) {
    const ZoneSubTabs& sub = *here[n];
    const Twips inner = width - 2 * kMargin;
    const Twips w = here.size() == 1 ? inner : n == 0 ? inner * 62 / 100 - 60 : inner * 38 / 100 - 60;
    p.push_back({sub.name, sub.element(), x, top, w, bottom - top});
    const int pages = sub.captions.empty() ? 5 : static_cast<int>(sub.captions.size());
    for (int k = 0; k < pages; ++k) {
      const std::size_t first = p.size();
      // The humidity systems' pages keep their fields in two columns: their device list stays on the page.
      constexpr int kHumiditySystems = 3;  // SSTab1(3)
      // The standard lighting keeps two columns, so that its monthly grid fits below its fields.
      const bool standard_lighting = sub.control == kLightingTabs && k == 0;
      const int columns = sub.control == kHumiditySystems || standard_lighting ? 2 : here.size() == 1 ? 0 : n == 0 ? 2 : 1;
      PlaceTab(p, SubTab(sub.control, k), w, kSubTabTop, columns);
      PlaceSubTabs(p, SubTab(sub.control, k), w, kSubTabTop, bottom - top - 120);
      if (sub.control == kProducedUseControl && k == kCogenerationUsePage)  // shown instead of the settings
        p.push_back({"Label1", 311, kMargin, kSubTabTop + 30, w - 2 * kMargin, 2 * kLine + 45});
      // Renewables: the notes in place of the PV and collector use settings, the collector-use note button.
      if (sub.control == kProducedUseControl && k <= 1)
        p.push_back({"Label1", k == 0 ? 309 : 310, kMargin, kSubTabTop + 30, w - 2 * kMargin - 600, 2 * kLine + 45});
      // The notes on how the PV and the cogeneration electricity count, below the page's rows.
      if (sub.control == kProducedUseControl && (k == 0 || k == kCogenerationUsePage)) {
        Twips below = 0;
        for (std::size_t c = first; c < p.size(); ++c) below = std::max(below, p[c].top + p[c].height);
        p.push_back({"Label1", k == 0 ? 405 : 351, kMargin, below + 120, w - 2 * kMargin, 3 * kLine + 45});
        p.push_back({"Label1", k == 0 ? 312 : 313, kMargin, below + 120 + 3 * kLine + 150, w - 2 * kMargin, 2 * kLine + 45});
      }
      if (sub.control == kProducedUseControl && k == 1)  // in the caption line of the monthly shares' frame
        for (std::size_t c = first; c < p.size(); ++c)
          if (p[c].control == "Frame1" && p[c].index == 26) {
            p.push_back({"cmdTip2", -1, p[c].left + p[c].width - 375 - 2 * kFrameInset, p[c].top, 375, 315});
            break;
          }
      OnPage(p, first, k);
    }
    x += w + 120;
  }
}

// The zone's envelope overview below the envelope options: its heading, the list, the total area.
void PlaceConstructionList(std::vector<ControlPlacement>& p, Twips y, Twips bottom) {
  p.push_back({"Label1", 7, kMargin, y, 8000, 255});
  const Twips list_top = y + 300, list_bottom = bottom - 360;
  p.push_back({"lstKce", -1, kMargin, list_top, kMainTabWidth - 2 * kMargin, list_bottom - list_top});
  p.push_back({"lblObalPlocha", -1, kMargin, list_bottom + 60, 6000, 255});
}

// The sub-zone panel below the zone's main parameters: the note, the heading, the list and its
// four commands beside it.
void PlaceSubZonePanel(std::vector<ControlPlacement>& p, Twips y, Twips bottom) {
  constexpr Twips kButtonWidth = 2400;
  const Twips inner = kTabWidth - 2 * kMargin;
  p.push_back({"Label2", 15, kMargin, y, inner, 2 * kLine + 45});
  y += 2 * kLine + 105;
  p.push_back({"Label1", 6, kMargin, y, 6000, 255});
  y += 300;
  const Twips list_width = inner - kButtonWidth - 120;
  p.push_back({"lstPodzony", -1, kMargin, y, list_width, bottom - y});
  const char* buttons[] = {"cmdPridatPodzonu", "cmdUpravitPodzonu", "cmdKopirovatPodzonu", "cmdVymazatPodzonu"};
  Twips by = y;
  for (const char* b : buttons) {
    p.push_back({b, -1, kMargin + list_width + 120, by, kButtonWidth, 330});
    by += 330 + 60;
  }
}

// Renewables: the annual sums of the PV and of the collector months on the line kept below their
// frames; the collectors' information button at the right of its frame's caption.
void PlaceAnnualProduction(std::vector<ControlPlacement>& p) {
  const auto frame = [&p](int index) {
    for (const ControlPlacement& c : p)
      if (c.control == "Frame1" && c.index == index) return c;
    return ControlPlacement{"Frame1", index, kMargin, kMainTabHeight - 480 - 90, 8000, 0};
  };
  for (const auto& [index, caption, value] : {std::tuple{0, 47, "lblProdFV"}, std::tuple{27, 60, "lblProdSK"}}) {
    const ControlPlacement f = frame(index);
    const Twips y = f.top + f.height + 60;
    p.push_back({"Label3", caption, f.left + kFrameInset, y, 1600, 255});
    p.push_back({value, -1, f.left + kFrameInset + 1700, y, 1800, 255});
  }
}

std::vector<ControlPlacement> TablePlaces() {
  std::vector<ControlPlacement> p;
  const int tabs = static_cast<int>(BasicsTabCaptions().size());
  for (int tab = 0; tab < tabs; ++tab) {
    const std::size_t first = p.size();
    // Hourly data: pages 1 to 8 keep their fields and grids left of the chart column.
    const Twips width = tab == 0 ? kTabWidth : kTabWidth - kChartColumnWidth;
    const Twips y = PlaceTab(p, tab, width);
    if (tab == 0) PlaceSubZonePanel(p, y + 60, kTabHeight - 120);
    PlaceSubTabs(p, tab, width, y, kTabHeight - 120);  // the lighting and the appliances pages
    OnPage(p, first, tab);
  }
  for (int page = 1; page < static_cast<int>(MainTabCaptions().size()); ++page) {
    const std::size_t first = p.size();
    const Twips y = PlaceTab(p, kMainTab + page, kMainTabWidth, kContentTop + kMainTabRows,
                            page == 1 ? 0 : page == 6 ? kByFamily : 2);
    PlaceSubTabs(p, kMainTab + page, kMainTabWidth, y, kMainTabHeight - 120);
    if (page == 1) PlaceConstructionList(p, y + 60, kMainTabHeight - 120);
    if (page == 6) PlaceAnnualProduction(p);  // Renewables
    OnPage(p, first, page);
  }
  return p;
}

}  // namespace

const vbf::FormLayout& ZonePageLayout() {
  static const std::vector<ControlPlacement> places = [] {
    auto p = FramePlaces();
    auto t = TablePlaces();
    p.insert(p.end(), t.begin(), t.end());
    AddHourlyTabPlaces(p);  // hourly operating data: chart boxes, day-course buttons, progress and tip
    AddListFramePlaces(p);  // around the lists placed above
    return p;
  }();
  static const vbf::FormLayout layout{"frmFilebox2", kZonePageWidth, kZonePageHeight, places};
  return layout;
}

vbf::Twips frmFilebox2::GeneratorFrameHeight() {
  for (const ControlPlacement& c : ZonePageLayout().controls)
    if (c.control == "Frame1" && c.index == 4) return c.height;
  return 0;
}

}  // namespace pages::zone
