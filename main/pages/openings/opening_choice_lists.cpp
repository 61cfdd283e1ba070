#include "main/pages/openings/opening_choice_lists.h"

#include "common/string_table.h"

namespace pages::openings {
namespace {

constexpr vbf::Color kGreyText{0x80000011};
constexpr vbf::Color kWindowText{0x80000008};

}  // namespace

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
  item.subItemForeColors.back() = kGreyText;
  if (row.ticked) list.setItemChecked(item, true);
  return row.ticked;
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
