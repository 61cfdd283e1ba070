/*
 * One class serves both sides of an unheated space: the exterior flag picks the form name, the
 * layout, the note and whether the lists have an orientation column. The rows handed to the
 * constructor are kept and put into the two lists on Load, which also starts the tick count.
 * Ticking moves that count and may warn; chosenIds() reads the lists themselves and gives nothing
 * until confirmed_ is set.
 */
#include "main/pages/openings/frm_select_win_id_fb6.h"

#include <string>

#include "common/string_table.h"
#include "main/pages/openings/form_layouts.h"
#include "main/pages/openings/opening_choice_lists.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages::openings {
namespace {

// Bounds both the warning on ticking and the number of ids chosenIds() returns.
constexpr int kMostOpenings = 10;

}  // namespace

frmSelectWinID_FB6::frmSelectWinID_FB6(vbf::Runtime& rt, bool exterior, std::vector<SelectableOpening> rows)
    : vbf::Form(rt, exterior ? "frmSelectWinID_FB6e" : "frmSelectWinID_FB6i"), Label1(*this, "Label1", {0, 2, 3, 4, 5, 6}),
      lstView(*this, "lstView"), lstView1(*this, "lstView1"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      exterior_(exterior), rows_(std::move(rows)) {
  vbf::applyLayout(*this, exterior ? kSelectWinIdFb6eLayout : kSelectWinIdFb6iLayout);
  loadTexts();
  // The empty group is the place of the add and delete buttons in frmSelectWinID; this dialog has
  // none.
  growth_ = OpeningChoiceGrowth(*this, Label1, lstView, lstView1, {}, {&cmdOK, &cmdZrusit});
  Resize += [this] { growth_.apply(*this); };
  setHeight(OpeningChoiceOpeningHeight(*this, rt.host().screen().height));
  for (vbf::ListView* list : {&lstView, &lstView1})
    list->ItemCheck += [this, list](vbf::ListItem& item) {
      list->setSelectedItem(&item);
      // item.checked is already the new state here. An eleventh tick makes the count 11 and warns,
      // but this handler leaves the row ticked.
      ticks_ += item.checked ? 1 : -1;
      if (ticks_ > kMostOpenings) WarnOpeningsBeyond(*this, kMostOpenings);
    };
  Load += [this] {
    // Count and lists are emptied together, so that a repeated load does not double the rows;
    // addRow() counts the ticked ones again.
    ticks_ = 0;
    lstView.clearItems();
    lstView1.clearItems();
    for (const SelectableOpening& row : rows_) addRow(row);
  };
}

void frmSelectWinID_FB6::loadTexts() {
  SetUpOpeningChoice(*this, Label1,
                     exterior_ ? "V seznamech níže jsou uvedeny všechny výplně otvorů, které se vyskytují na rozhraní "
                                 "mezi nevytápěným prostorem a exteriérem, mají stejnou orientaci a nejsou zatím "
                                 "umístěny v žádné neprůsvitné konstrukci."
                               : "V seznamech níže jsou uvedeny všechny výplně otvorů, které se vyskytují na rozhraní "
                                 "mezi zónou a nevytápěným prostorem a nejsou zatím umístěny v žádné neprůsvitné "
                                 "konstrukci.",
                     cmdOK, cmdZrusit, confirmed_);
  std::vector<std::pair<std::string, double>> columns = {{common::str(16995), 1.8}, {common::str(1339), 0.8},
                                                         {common::str(17080), 1.1}, {common::str(17028), 0.5},
                                                         {common::str(16996), 1.5}, {"ID", 0.3}};
  // The interior side has no orientation column. addRow() must drop the matching cell and
  // chosenIds() must look for the ID one column earlier.
  if (!exterior_) columns.erase(columns.begin() + 1);
  SetUpOpeningLists(lstView, lstView1, columns);
}

void frmSelectWinID_FB6::addRow(const SelectableOpening& row) {
  std::vector<std::string> cells = {row.orientation, row.dimensions, row.count, row.area, row.id};
  // The cells start at the second column, so the orientation is first here but second among the
  // headings.
  if (!exterior_) cells.erase(cells.begin());
  if (AddOpeningRow(lstView, lstView1, row, cells)) ++ticks_;
}

std::optional<std::vector<int>> frmSelectWinID_FB6::chosenIds() const {
  if (!confirmed_) return std::nullopt;
  std::vector<int> ids;
  const int idColumn = exterior_ ? 5 : 4;
  // The first list is read first, so the limit cuts from the end: with 8 ticked there and 4 in
  // lstView1, only the first 2 of the latter are returned.
  for (const vbf::ListView* list : {&lstView, &lstView1})
    for (int k = 1; k <= list->itemCount(); ++k) {
      const vbf::ListItem& item = const_cast<vbf::ListView*>(list)->item(k);
      // std::stoi throws on text that does not begin with a number, so the ID cells must hold
      // whole numbers.
      if (item.checked && static_cast<int>(ids.size()) < kMostOpenings) ids.push_back(std::stoi(item.subItem(idColumn)));
    }
  return ids;
}

}  // namespace pages::openings
