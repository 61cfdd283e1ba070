/*
 * Derives the place, column headers, heading and note of a list from its number alone, and lays
 * the list out on its tab. ListPlaceOf is the root: the other lookups build on the tab control,
 * page or note it gives. The two layout functions append to the caller's placements and return the
 * y for the next row, or the y they were given when they have nothing to place. Whichever of them
 * places something also empties `buttons`, so the one that runs first on a page gets its commands.
 */
#include "main/pages/zone/zone_list_places.h"

#include <algorithm>

#include "common/string_table.h"
#include "main/pages/zone/zone_controls.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

using vbf::Twips;

constexpr Twips kMargin = 150, kLine = 330, kGap = 90;
constexpr Twips kListHeight = 1100;      // a header and three lines
constexpr Twips kHeadingHeight = 240;    // the list's heading above it
constexpr Twips kTankListHeight = 1500;  // up to nine sources, scrolled
constexpr Twips kWarningSize = 240;
constexpr Twips kCommandWidth = 2200;  // "Odstranit zařízení"
constexpr Twips kTwipsPerCharacter = 100;

// Counts code points, not bytes, so "Garáž" gives 5 × 100 = 500 twips although it takes seven
// bytes in UTF-8. Counting stops early where next_code_point gives a false result.
Twips TextWidth(const std::string& text) {
  Twips n = 0;
  for (std::size_t pos = 0; pos < text.size() && platform::text::next_code_point(text, pos);) ++n;
  return n * kTwipsPerCharacter;
}

std::vector<ListColumn> Columns(std::initializer_list<std::pair<int, Twips>> texts) {
  std::vector<ListColumn> columns;
  for (const auto& [id, width] : texts) columns.push_back({common::str(id), width});
  return columns;
}

}  // namespace

// Each test relies on the ones before it having taken the lower numbers. List 16 passes down to
// `list <= 18` and gives tab control 5, page 2, note 532. The last line takes every number from 22
// up without a bound of its own.
ListPlace ListPlaceOf(int list) {
  if (list <= 2) return {0, list, 0};
  if (list <= 7) return {2, list - 3, 520 + list - 3};
  if (list == 8) return {-1, 3, 0};
  if (list <= 10) return {3, list - 9, 0};
  if (list <= 13) return {4, list - 11, 0};
  if (list <= 18) return {5, list - 14, 530 + list - 14};
  if (list <= 21) return {1, list - 19, 0};
  return {6, list - 22, 540 + list - 22};
}

int ListOnTab(int tab) {
  for (int list = 0; list < kSourceListCount; ++list) {
    const ListPlace place = ListPlaceOf(list);
    if ((place.subTabs < 0 ? kMainTab + place.page : SubTab(place.subTabs, place.page)) == tab) return list;
  }
  return -1;
}

std::vector<ListColumn> ListColumnsOf(int list) {
  const auto place = ListPlaceOf(list);
  if (place.note > 0)
    return Columns({{18428, 1900}, {place.subTabs == 6 ? 18662 : 18439, 1800}});
  switch (place.subTabs) {
    case 0:
      return Columns({{18428, 2000}, {18429, 1500}, {18430, 1700}, {18431, 1200}, {18432, 1600}, {18433, 2000},
                      {18434, 1400}, {18435, 1200}});
    case 4:
      return Columns({{18428, 2000}, {18429, 1500}, {18622, 1500}, {18430, 1700}, {18431, 1200}, {18432, 1600},
                      {18433, 2000}, {18434, 1400}, {18435, 1200}});
    case 1: {
      auto columns = Columns({{18428, 2400}, {18429, 1400}, {18430, 2800}});
      columns.push_back({"EER", 700});
      for (auto& c : Columns({{18660, 2600}, {18433, 2200}, {18434, 1400}, {18435, 1200}})) columns.push_back(c);
      return columns;
    }
    default: break;
  }
  // Lists 8, 9 and 10 come through the default: 8 stands on the main tab control, and 9 and 10
  // share tab control 3, so only the number tells them apart.
  if (list == 8)
    return Columns({{18505, 2400}, {18506, 1200}, {18507, 1200}, {18430, 2800}, {18508, 1200}, {18509, 1300},
                    {18510, 1900}, {18433, 2200}, {18511, 1400}});
  if (list == 9) return Columns({{18505, 2400}, {18429, 1200}, {18555, 1800}, {18556, 1400}, {18433, 2200}});
  return Columns({{18505, 2400}, {18429, 1200}, {18590, 1800}, {18433, 2200}});
}

namespace {
// The note of a tank family: its two lines, under the blank lines that bring it below the list's header
// (two for the hot-water storage tanks, one for the others).
struct TankNote {
  int first;
  int blankLines;
};
}  // namespace

// The second line is the string after the first: list 14 gives two line breaks, text 19260, a line
// break and text 19261.
std::string TankNoteOf(int list) {
  const int tabs = ListPlaceOf(list).subTabs;
  const TankNote note = tabs == 2 ? TankNote{19258, 1} : tabs == 5 ? TankNote{19260, 2} : TankNote{19262, 1};
  return std::string(static_cast<std::size_t>(note.blankLines), '\n') + common::str(note.first) + "\n" +
         common::str(note.first + 1);
}

int ListHeadingOf(int list) {
  if (list == 8) return 18501;   // the air-handling devices
  if (list == 9) return 18552;   // humidification
  if (list == 10) return 18588;  // dehumidification
  switch (ListPlaceOf(list).subTabs) {
    case 0: return 18415;
    case 1: return 18658;
    case 2: return 18438;
    case 4: return 18621;
    default: return 18625;       // the hot-water and the cold tanks
  }
}

Twips PlaceSourceList(std::vector<vbf::ControlPlacement>& p, int tab, Twips width, std::vector<std::size_t>& buttons,
                      Twips y) {
  const int list = ListOnTab(tab);
  if (list < 0) return y;
  const auto table = ZoneControlTable();
  const ListPlace place = ListPlaceOf(list);
  const Twips h = place.note > 0 ? kTankListHeight : kListHeight;
  Twips right = width - kMargin;
  Twips by = y;
  // Commands take a column of 2200 twips at the right edge, and the list gives up that width plus
  // a gap of 120. At a page width of 10000 they start at 7650, and the list runs from 150 to 7530.
  for (std::size_t i : buttons) {
    p.push_back({table[i].control, table[i].index, right - kCommandWidth, by, kCommandWidth, kLine});
    by += kLine + 60;
  }
  if (!buttons.empty()) right -= kCommandWidth + 120;
  buttons.clear();
  if (list == 8) {  // the warning that the zone's forced ventilation has no device, beside the list
    p.push_back({"imgWarn", 0, right - kWarningSize, y, kWarningSize, kWarningSize});
    right -= kWarningSize + 120;
  }
  p.push_back({kListHeading, list, kMargin, y, right - kMargin, kHeadingHeight});
  const Twips ly = y + kHeadingHeight;
  p.push_back({"lstTZB", list, kMargin, ly, right - kMargin, h});
  // The note stands in the place of the list it replaces, with the list's height for its wrapped lines.
  if (place.note > 0) p.push_back({"Label1", place.note, kMargin, ly, right - kMargin, h});
  // Commands can reach lower than the list: four take 4 × 390 = 1560 twips against 240 + 1100 =
  // 1340, and the next row starts 90 below the larger.
  return std::max(ly + h, by) + kGap;
}

Twips PlaceCountLine(std::vector<vbf::ControlPlacement>& p, int, std::vector<std::size_t>& wide,
                     std::vector<std::size_t>& buttons, Twips y) {
  const auto table = ZoneControlTable();
  std::vector<std::size_t> counts;
  for (std::size_t i : wide)
    if (table[i].control == "cmbPocetSoustav") counts.push_back(i);
  // Without a count choice the buttons stay in the vector, for PlaceSourceList to take.
  if (counts.empty()) return y;
  Twips x = kMargin;
  for (std::size_t i : counts) {
    const Twips caption = TextWidth(common::str(table[i].caption)) + 150;
    p.push_back({kCaptionLabel, static_cast<int>(i), x, y + 30, caption, 255});
    p.push_back({table[i].control, table[i].index, x + caption, y, 900, 315});
    x += caption + 900 + 400;
  }
  for (std::size_t i : buttons) {
    const Twips w = TextWidth(common::str(table[i].caption)) + 400;
    p.push_back({table[i].control, table[i].index, x, y, w, kLine});
    x += w + 120;
  }
  // Only the rows placed here leave `wide`; the others keep their order for the caller.
  std::erase_if(wide, [&](std::size_t i) { return std::find(counts.begin(), counts.end(), i) != counts.end(); });
  buttons.clear();
  return y + kLine + kGap;
}

}  // namespace pages::zone
