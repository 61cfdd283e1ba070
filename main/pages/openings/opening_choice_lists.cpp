/*
 * Fills and lays out a dialog in which openings are ticked in two lists for one opaque
 * construction. The controls need their places before the column widths and the growth rules are
 * worked out, because both read the positions and sizes of the moment. Each row goes to one list
 * by its included flag, and the answer leaves through a `confirmed` flag that the caller owns.
 */
#include "main/pages/openings/opening_choice_lists.h"

#include <algorithm>

#include "common/string_table.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages::openings {
namespace {

constexpr vbf::Color kGreyText{0x80000011};
constexpr vbf::Color kWindowText{0x80000008};
// What the dialog opens taller by: about five more rows in each list.
constexpr vbf::Twips kTallerBy = 2700;
// What the screen keeps beside the dialog: the window manager's frame and a desktop panel.
constexpr vbf::Twips kScreenMargin = 1200;

}  // namespace

// The click handlers keep references to `dialog` and `confirmed`, so both must outlive the last
// click. Call this once per dialog, since += would add the handlers a second time.
void SetUpOpeningChoice(vbf::Form& dialog, vbf::ControlArray<vbf::Label>& notes, std::string_view listsNote,
                        vbf::CommandButton& ok, vbf::CommandButton& cancel, bool& confirmed) {
  dialog.setCaption("Výběr výplní otvorů umístěných v neprůsvitné konstrukci");
  notes[4].setCaption(
      "S pomocí tohoto okénka je možné zvolit ze seznamu již zadaných a dostupných výplní otvorů ta okna a dveře, "
      "která jsou umístěna v zadávané neprůsvitné konstrukci.");
  notes[0].setCaption(
      "Výběrem okna či dveří (zaškrtnutím příslušného políčka) se mezi neprůsvitnou konstrukcí a výplní otvoru "
      "vytvoří dynamická vazba, díky které se plocha neprůsvitné konstrukce automaticky přepočítá, dojde-li ke "
      "změně plochy výplně.");
  notes[6].setCaption(listsNote);
  notes[2].setCaption("Zaškrtněte prosím výplně otvorů, které jsou umístěné v neprůsvitné konstrukci:");
  notes[5].setCaption(" Výplně, které jsou zahrnuté do výpočtu:");
  notes[3].setCaption(" Výplně, které nejsou zahrnuté do výpočtu:");
  ok.setCaption("OK");
  cancel.setCaption(common::str(25));
  cancel.setCancel(true);
  ok.Click += [&dialog, &confirmed] {
    // Set before hiding, so that code resuming once the dialog is hidden reads the final answer.
    confirmed = true;
    dialog.hide();
  };
  cancel.Click += [&dialog, &confirmed] {
    confirmed = false;
    dialog.hide();
  };
}

void SetUpOpeningLists(vbf::ListView& included, vbf::ListView& excluded,
                       const std::vector<std::pair<std::string, double>>& columns) {
  for (vbf::ListView* list : {&included, &excluded}) {
    list->checkBoxes = true;
    list->setSorted(false);
    // In a list 9360 wide, a share of 2 gives 9360 * 2 / 6 = 3120.
    for (const auto& [header, share] : columns)
      list->addColumn(header, static_cast<vbf::Twips>(list->width() * share / 6));
  }
}

bool AddOpeningRow(vbf::ListView& included, vbf::ListView& excluded, const SelectableOpening& row,
                   const std::vector<std::string>& cells) {
  vbf::ListView& list = row.included ? included : excluded;
  vbf::ListItem& item = list.addItem(row.text);
  for (std::size_t c = 0; c < cells.size(); ++c) item.setSubItem(static_cast<int>(c) + 1, cells[c]);
  item.subItemForeColors.assign(cells.size(), kWindowText);
  // `cells` must hold at least one entry for back(), and the id must come last to get the grey.
  item.subItemForeColors.back() = kGreyText;
  if (row.ticked) list.setItemChecked(item, true);
  return row.ticked;
}

void WarnOpeningsBeyond(vbf::Form& dialog, int most) {
  vbf::Host& host = dialog.runtime().host();
  host.beep();
  host.msgBox("Byl překročen maximální počet výplní otvorů, které lze umístit do jedné neprůsvitné konstrukce.\r\n"
              "V dalším výpočtu bude použito jen prvních " + std::to_string(most) + " označených výplní otvorů.",
              vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
}

FormGrowth OpeningChoiceGrowth(const vbf::Form& dialog, vbf::ControlArray<vbf::Label>& notes,
                               vbf::ListView& included, vbf::ListView& excluded,
                               std::initializer_list<vbf::CommandButton*> between,
                               std::initializer_list<vbf::CommandButton*> below) {
  const vbf::Twips middle = included.left() + included.width() / 2;
  // A list at 120 and 9360 wide has its middle at 4800; a button starting beyond that moves with
  // the right edge.
  const auto atRight = [middle](const vbf::Control& c) { return c.left() > middle ? 1.0 : 0.0; };
  // The figures are the shares of the added size that go to top, height, left and width. With 3000
  // more height each list gains 1500, and the second also moves down 1500 to clear the first.
  std::vector<Growth> growths{{&included, 0, 0.5, 0, 1}, {&excluded, 0.5, 0.5, 0, 1}};
  // Notes above the first list stay put; one below its top moves with its foot.
  for (const int i : notes.indexes()) growths.push_back({&notes[i], notes[i].top() > included.top() ? 0.5 : 0, 0, 0, 1});
  for (vbf::CommandButton* b : between) growths.push_back({b, 0.5, 0, atRight(*b), 0});
  for (vbf::CommandButton* b : below) growths.push_back({b, 1, 0, atRight(*b), 0});
  return FormGrowth(dialog, growths);
}

vbf::Twips OpeningChoiceOpeningHeight(const vbf::Form& dialog, vbf::Twips screenHeight) {
  // For a design of 8550, a screen of 16200 gives 11250 and one of 11520 gives 10320. A screen of
  // 7000 leaves only 5800, so the outer max holds the height at 8550.
  return std::max(dialog.designHeight(), std::min(dialog.designHeight() + kTallerBy, screenHeight - kScreenMargin));
}

std::vector<vbf::ControlPlacement> OpeningChoicePlaces(std::initializer_list<vbf::ControlPlacement> own) {
  std::vector<vbf::ControlPlacement> p{
      {"Label1", 4, 120, 120, 9360, 480, -1},  {"Label1", 0, 120, 660, 9360, 720, -1},
      {"Label1", 6, 120, 1440, 9360, 480, -1}, {"Label1", 2, 120, 2010, 9360, 255, -1},
      {"Label1", 5, 120, 2370, 9360, 255, -1}, {"lstView", -1, 120, 2640, 9360, 2100, -1}};
  p.insert(p.end(), own);
  return p;
}

}  // namespace pages::openings
