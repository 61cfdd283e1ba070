// curtain_wall_type_catalogue.cpp: a curtain wall taken from the construction catalogue into the
// current form. The values arrive through the page's own fields, in the catalogue's order, so each
// field's handling recomputes the section as if the user had typed it; the in-use mark, the
// requirement code and values, the change state and the joint data stay the form's own.
#include <span>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/records/construction_catalogue_record.h"
#include "main/pages/curtainwalltypes/frm_filebox28.h"
#include "main/shell/user_settings.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

struct NumberColumn {
  int n;  // txtNumber element
  std::string_view column;
};
// The catalogue's columns in the order the page takes them: the results and glazing options first,
// then (detailed input only) the section's dimensions and component values.
constexpr NumberColumn kResultColumns[] = {{0, "Ulop"},          {1, "SklonLOP"},      {2, "PrusvLOP"},
                                           {3, "NeprusvLOP"}};
constexpr NumberColumn kPartColumns[] = {{28, "SirkaVyseku"},   {4, "PrusvU"},        {5, "NeprusvU"},
                                         {6, "gCW"},           {7, "fgCW"},          {29, "EmisivitaLOPg"},
                                         {30, "EmisivitaLOPp"}, {31, "PohltivostLOP"}};
constexpr NumberColumn kSizeColumns[] = {{22, "V1"}, {23, "V2"}, {24, "V3"}, {25, "S1"}, {26, "S2"}, {27, "S3"}};
constexpr NumberColumn kComponentColumns[] = {
    {8, "SirkaSloupku"},  {9, "SirkaPricniku"}, {10, "SirkaRamu"}, {11, "UckoSloupku"}, {12, "UckoPricniku"},
    {13, "UckoRamu"},     {14, "UckoZaskleni"}, {15, "UckoPanelu"}, {16, "PsiLOP_G"},  {19, "PsiG_F"},
    {20, "PsiLOP_F"},     {21, "PsiLOP_P"}};

// The part columns the catalogue's own row keeps when it takes the page's type.
bool KeptByTheCatalogue(std::string_view column) {
  return column == "EmisivitaLOPg" || column == "EmisivitaLOPp" || column == "PohltivostLOP";
}

}  // namespace

CatalogueValues frmFilebox28::shownTypeAsCatalogueEntry() const {
  CatalogueValues entry;
  using Columns = std::span<const NumberColumn>;
  for (Columns columns : {Columns(kResultColumns), Columns(kPartColumns), Columns(kSizeColumns),
                          Columns(kComponentColumns)})
    for (const NumberColumn& c : columns)
      if (!KeptByTheCatalogue(c.column)) entry[std::string(c.column)] = txtNumber[c.n].text();
  PutCatalogueChoice(entry, "TypZadaniUcw", cmbZadaniU);
  PutCatalogueChoice(entry, "VolbaU", cmbVolbaU);
  PutCatalogueChoice(entry, "PocetSloupku", cmbPocetSloupku);
  PutCatalogueChoice(entry, "PocetPricniku", cmbPocetPricniku);
  for (int n = 1; n <= 9; ++n)
    PutCatalogueChoice(entry, "TypVyplne" + std::to_string(n), cmbTyp[common::records::InfillListOfColumn(n)]);
  return entry;
}

void frmFilebox28::takeCatalogueEntry(const CatalogueValues& entry, bool withName) {
  const char sep = services().decimalSeparator();
  const auto put = [&](std::span<const NumberColumn> columns) {
    for (const NumberColumn& c : columns) txtNumber[c.n].setText(CatalogueNumberText(entry, std::string(c.column), sep));
  };
  if (withName) txtString.setText(std::string(platform::text::trim_blanks(CatalogueColumnText(entry, "Nazev"))));
  ChooseListItemByText(cmbZadaniU, CatalogueColumnText(entry, "TypZadaniUcw"));
  put(kResultColumns);
  ChooseListItemByText(cmbVolbaU, CatalogueColumnText(entry, "VolbaU"));
  put(kPartColumns);
  chkVlivDopadu.setValue(CatalogueColumnTicked(entry, "UhelLOP") ? 1 : 0);
  ChooseListItemByText(cmbPocetSkel, CatalogueColumnText(entry, "PocetSkelLOP"));
  ChooseListItemByText(cmbTypPokoveni, CatalogueColumnText(entry, "PokoveniLOP"));
  if (cmbZadaniU.listIndex() != 0) return;
  // The detailed input brings the section with it.
  ChooseListItemByText(cmbPocetSloupku, CatalogueColumnText(entry, "PocetSloupku"));
  ChooseListItemByText(cmbPocetPricniku, CatalogueColumnText(entry, "PocetPricniku"));
  put(kSizeColumns);
  for (int n = 1; n <= 9; ++n)
    ChooseListItemByText(cmbTyp[common::records::InfillListOfColumn(n)],
                         CatalogueColumnText(entry, "TypVyplne" + std::to_string(n)));
  put(kComponentColumns);
  RefreshSectionLayout();
}

void frmFilebox28::InsertFromConstructionCatalogue() {
  if (!StoreCurrentForm()) return;
  if (!context_.pickFromCatalogue) {
    host().beep();
    host().msgBox(text(29) + "\r\n" + text(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  setHourglass(true);
  const auto entry = context_.pickFromCatalogue(shownTypeAsCatalogueEntry());
  setHourglass(false);
  if (!entry) return;
  const bool withName = chkUsed.value() == 0 && shell::ReadSwitch(services().shell.store, shell::keys::InsertCatName);
  takeCatalogueEntry(*entry, withName);
}

}  // namespace pages
