#include "main/pages/openings/frm_select_win_id_fb6.h"

#include <string>

#include "common/string_table.h"
#include "main/pages/openings/form_layouts.h"
#include "platform/forms/form_layout.h"

namespace pages::openings {
namespace {

constexpr vbf::Color kGreyText{0x80000011};
constexpr int kMostOpenings = 10;

}  // namespace

frmSelectWinID_FB6::frmSelectWinID_FB6(vbf::Runtime& rt, bool exterior, std::vector<SelectableOpening> rows)
    : vbf::Form(rt, exterior ? "frmSelectWinID_FB6e" : "frmSelectWinID_FB6i"), Label1(*this, "Label1", {0, 2, 3, 4, 5, 6}),
      lstView(*this, "lstView"), lstView1(*this, "lstView1"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      exterior_(exterior), rows_(std::move(rows)) {
  vbf::applyLayout(*this, exterior ? kSelectWinIdFb6eLayout : kSelectWinIdFb6iLayout);
  loadTexts();
  cmdZrusit.setCancel(true);
  cmdOK.Click += [this] {
    confirmed_ = true;
    hide();
  };
  cmdZrusit.Click += [this] {
    confirmed_ = false;
    hide();
  };
  lstView.ItemCheck += [this](vbf::ListItem& item) { lstView.setSelectedItem(&item); };
  lstView1.ItemCheck += [this](vbf::ListItem& item) { lstView1.setSelectedItem(&item); };
  Load += [this] {
    lstView.clearItems();
    lstView1.clearItems();
    for (const SelectableOpening& row : rows_) addRow(row);
  };
}

void frmSelectWinID_FB6::loadTexts() {
  setCaption("Výběr výplní otvorů umístěných v neprůsvitné konstrukci");
  Label1[4].setCaption(
      "S pomocí tohoto okénka je možné zvolit ze seznamu již zadaných a dostupných výplní otvorů ta okna a dveře, "
      "která jsou umístěna v zadávané neprůsvitné konstrukci.");
  Label1[0].setCaption(
      "Výběrem okna či dveří (zaškrtnutím příslušného políčka) se mezi neprůsvitnou konstrukcí a výplní otvoru "
      "vytvoří dynamická vazba, díky které se plocha neprůsvitné konstrukce automaticky přepočítá, dojde-li ke "
      "změně plochy výplně.");
  Label1[6].setCaption(exterior_ ? "V seznamech níže jsou uvedeny všechny výplně otvorů, které se vyskytují na rozhraní "
                                   "mezi nevytápěným prostorem a exteriérem, mají stejnou orientaci a nejsou zatím "
                                   "umístěny v žádné neprůsvitné konstrukci."
                                 : "V seznamech níže jsou uvedeny všechny výplně otvorů, které se vyskytují na rozhraní "
                                   "mezi zónou a nevytápěným prostorem a nejsou zatím umístěny v žádné neprůsvitné "
                                   "konstrukci.");
  Label1[2].setCaption("Zaškrtněte prosím výplně otvorů, které jsou umístěné v neprůsvitné konstrukci:");
  Label1[5].setCaption(" Výplně, které jsou zahrnuté do výpočtu:");
  Label1[3].setCaption(" Výplně, které nejsou zahrnuté do výpočtu:");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption(common::str(25));
  std::vector<std::pair<std::string, double>> columns = {{common::str(16995), 1.8}, {common::str(1339), 0.8},
                                                         {common::str(17080), 1.1}, {common::str(17028), 0.5},
                                                         {common::str(16996), 1.5}, {"ID", 0.3}};
  if (!exterior_) columns.erase(columns.begin() + 1);
  for (vbf::ListView* list : {&lstView, &lstView1}) {
    list->checkBoxes = true;
    list->setSorted(false);
    for (const auto& [header, share] : columns) list->addColumn(header, static_cast<vbf::Twips>(list->width() * share / 6));
  }
}

void frmSelectWinID_FB6::addRow(const SelectableOpening& row) {
  vbf::ListView& list = row.included ? lstView : lstView1;
  vbf::ListItem& item = list.addItem(row.text);
  std::vector<std::string> cells = {row.orientation, row.dimensions, row.count, row.area, row.id};
  if (!exterior_) cells.erase(cells.begin());
  for (std::size_t c = 0; c < cells.size(); ++c) item.setSubItem(static_cast<int>(c) + 1, cells[c]);
  item.subItemForeColors.assign(cells.size(), vbf::Color{0x80000008});
  item.subItemForeColors.back() = kGreyText;
  if (row.ticked) list.setItemChecked(item, true);
}

std::optional<std::vector<int>> frmSelectWinID_FB6::chosenIds() const {
  if (!confirmed_) return std::nullopt;
  std::vector<int> ids;
  const int idColumn = exterior_ ? 5 : 4;
  for (const vbf::ListView* list : {&lstView, &lstView1})
    for (int k = 1; k <= list->itemCount(); ++k) {
      const vbf::ListItem& item = const_cast<vbf::ListView*>(list)->item(k);
      if (item.checked && static_cast<int>(ids.size()) < kMostOpenings) ids.push_back(std::stoi(item.subItem(idColumn)));
    }
  return ids;
}

}  // namespace pages::openings
