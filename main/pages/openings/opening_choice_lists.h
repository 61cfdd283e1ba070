// opening_choice_lists.h: what the opening choices of an opaque construction share (the zone page's
// frmSelectWinID and the unheated space's frmSelectWinID_FB6e/i): the notes above the two lists, the
// lists of the openings included in the calculation and of those left out with their columns and rows,
// and OK and Storno, which tell whether the choice was confirmed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/pages/openings/opening_selection.h"
#include "main/ui/form_growth.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"

namespace pages::openings {

// The caption, the notes Label1(0, 2..6) with `listsNote` saying which openings the lists hold, OK and
// Storno (Storno answers Escape); OK confirms and both hide the dialog.
void SetUpOpeningChoice(vbf::Form& dialog, vbf::ControlArray<vbf::Label>& notes, std::string_view listsNote,
                        vbf::CommandButton& ok, vbf::CommandButton& cancel, bool& confirmed);

// Both lists with check boxes, in file order, with the columns as shares of a sixth of the list's width.
void SetUpOpeningLists(vbf::ListView& included, vbf::ListView& excluded,
                       const std::vector<std::pair<std::string, double>>& columns);

// The opening's row in the list it belongs to, its cells after the text, the last (the id) in grey;
// true when it is ticked.
bool AddOpeningRow(vbf::ListView& included, vbf::ListView& excluded, const SelectableOpening& row,
                   const std::vector<std::string>& cells);

// More rows ticked than a construction holds: a beep and the warning that only the first `most` ticked
// count. The ticks stay as they are; the confirmation takes only those.
void WarnOpeningsBeyond(vbf::Form& dialog, int most);

// How the dialog's controls follow its size: the two lists share the height it has beyond its design
// and take its width with the notes; the note over the second list and `between` (the buttons under
// the first) move down with the first list's foot, `below` (under the second, OK and Storno) with
// the dialog's; a button in the right half keeps to the right edge. Made right after the layout.
[[nodiscard]] FormGrowth OpeningChoiceGrowth(const vbf::Form& dialog, vbf::ControlArray<vbf::Label>& notes,
                                             vbf::ListView& included, vbf::ListView& excluded,
                                             std::initializer_list<vbf::CommandButton*> between,
                                             std::initializer_list<vbf::CommandButton*> below);

// The dialog's height as it opens: taller than designed where the screen has room, so that each list
// shows more rows than its design's few; never below the design.
[[nodiscard]] vbf::Twips OpeningChoiceOpeningHeight(const vbf::Form& dialog, vbf::Twips screenHeight);

// The designed places of the notes above the lists and of the first list, the same on both dialogs,
// followed by the dialog's own.
[[nodiscard]] std::vector<vbf::ControlPlacement> OpeningChoicePlaces(std::initializer_list<vbf::ControlPlacement> own);

}  // namespace pages::openings
