// zone_list_places.h: where the zone page's source, device and tank lists lstTZB(0..26) stand (the
// system tab control and its page, or a page of the main tab control), their column headers, the
// notes that stand in place of a tank's list while all systems cover it, and their designed geometry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form_layout.h"

namespace pages::zone {

inline constexpr int kSourceListCount = 27;

struct ListPlace {
  int subTabs;  // SSTab1(subTabs); -1: the main tab control SSTab3
  int page;     // its page
  int note;     // Label1(note) of a tank list, 0 for the other lists
};
[[nodiscard]] ListPlace ListPlaceOf(int list);
// The list shown on a page of the table's tab codes (kMainTab + k, SubTab(c, p)); -1 for none.
[[nodiscard]] int ListOnTab(int tab);

struct ListColumn {
  std::string text;
  vbf::Twips width;
};
[[nodiscard]] std::vector<ListColumn> ListColumnsOf(int list);
// The heading above a list ("Zdroje tepla v otopné soustavě:"), a string-table text; the page puts it
// into the label "lblListHeading"(list).
[[nodiscard]] int ListHeadingOf(int list);
inline constexpr std::string_view kListHeading = "lblListHeading";
// The two lines of a tank list's note.
[[nodiscard]] std::string TankNoteOf(int list);

// The layout: the list of `tab` across the page from `y` with the page's commands (table rows, taken
// out of `buttons`) one below the other on its right, the warning picture beside the ventilation list
// and a tank's note over its list; the bottom of what it placed (`y` when the tab has no list).
vbf::Twips PlaceSourceList(std::vector<vbf::ControlPlacement>& p, int tab, vbf::Twips width,
                           std::vector<std::size_t>& buttons, vbf::Twips y);
// The count choices of a system page (cmbPocetSoustav) with their captions and the page's commands on
// one line from `y`, taken out of `wide` and `buttons` (table rows); the bottom of the line.
vbf::Twips PlaceCountLine(std::vector<vbf::ControlPlacement>& p, int tab, std::vector<std::size_t>& wide,
                          std::vector<std::size_t>& buttons, vbf::Twips y);

}  // namespace pages::zone
