// window_type_catalogue.cpp: a window of the construction catalogue taken into the current form. The
// values arrive through the page's own fields, in the catalogue's order, so each field's handling
// recomputes the window as if the user had typed it. From the tools menu the window brings its input
// method and the inputs that method needs; from the favourites menu only its results, under the
// page's own method. The in-use mark, the requirement code and the joint data stay the form's own.
#include <initializer_list>
#include <string>

#include "main/pages/windowtypes/frm_filebox23.h"
#include "main/shell/user_settings.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

struct NumberColumn {
  int n;  // txtNumber element
  const char* column;
};

constexpr std::initializer_list<NumberColumn> kResults{{20, "Uw"}, {21, "gW"}, {11, "SklonW"}, {22, "EmisivitaW"}};
constexpr std::initializer_list<NumberColumn> kSize{{0, "SirkaW"}, {1, "VyskaW"}, {19, "fgW"}};
constexpr std::initializer_list<NumberColumn> kFrame{{2, "SirkaRamuW"}};
constexpr std::initializer_list<NumberColumn> kGlazing{{3, "AgW"}, {4, "UgW"}};
constexpr std::initializer_list<NumberColumn> kParts{{13, "Ag2W"}, {14, "Ug2W"}, {5, "AfW"},
                                                     {6, "UfW"},   {7, "DelkaW"}, {8, "PsiW"}};
constexpr std::initializer_list<NumberColumn> kSecondEdge{{15, "Delka2W"}, {16, "Psi2W"}};

// The 1-based count a column stores (sashes, standard kind) as a 0-based option, 0 when it is none.
int OptionOf(const CatalogueValues& entry, const char* column) {
  const std::string text = CatalogueColumnText(entry, column);
  const std::string_view stored = platform::text::trim_blanks(text);
  for (int k = 0; k < 4; ++k)
    if (stored == std::to_string(k + 1)) return k;
  return 0;
}

}  // namespace

void frmFilebox23::TakeWindowTypeFromCatalogue(bool valuesOnly) {
  if (!StoreCurrentForm()) return;
  if (!context_.pickWindow) {
    host().beep();
    host().msgBox(text(29) + "\r\n" + text(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  setHourglass(true);
  const auto entry = context_.pickWindow(ShownTypeAsCatalogueEntry());
  setHourglass(false);
  if (!entry) return;
  if (chkUsed.value() == 0 && shell::ReadSwitch(services().shell.store, shell::keys::InsertCatName))
    txtString.setText(std::string(platform::text::trim_blanks(CatalogueColumnText(*entry, "Nazev"))));
  const char sep = services().decimalSeparator();
  const auto put = [&](std::initializer_list<NumberColumn> columns) {
    for (const NumberColumn& c : columns) txtNumber[c.n].setText(CatalogueNumberText(*entry, c.column, sep));
  };
  const auto tick = [&](vbf::CheckBox& box, const char* column) {
    box.setValue(CatalogueColumnTicked(*entry, column) ? 1 : 0);
  };
  if (valuesOnly) {
    const int pageMethod = cmbZadaniU.listIndex();
    const std::string windowMethod(platform::text::trim_blanks(CatalogueColumnText(*entry, "TypZadaniUw")));
    put(kResults);
    // A window with dimensions gives them to a page that enters U for its dimensions.
    const bool sized = cmbZadaniU.listCount() > 1 &&
                       (windowMethod == platform::text::trim_blanks(cmbZadaniU.list(0)) ||
                        windowMethod == platform::text::trim_blanks(cmbZadaniU.list(1)));
    if (pageMethod == 1 && sized) put(kSize);
  } else {
    ChooseListItemByText(cmbZadaniU, CatalogueColumnText(*entry, "TypZadaniUw"));
    put(kResults);
    const int method = cmbZadaniU.listIndex();
    if (method == 1) put(kSize);
    if (method == 0) {
      cmbTypVypoctu.setListIndex(0);
      put(kSize);
      tick(chkProcento, "ProcentoW");
      tick(chkStand, "StandRozmerW");
      put(kFrame);
      const int sashes = OptionOf(*entry, "PocetKridel"), kind = OptionOf(*entry, "StandTypW");
      for (int k = 0; k < 4; ++k) {
        if (k == sashes) optWIn[k].setValue(true);
        if (k == kind) optTyp[k].setValue(true);
      }
      tick(chkPoutec, "Poutec");
      ChooseListItemByText(cmbPoutec, CatalogueColumnText(*entry, "PocetPoutcu"));
      put(kGlazing);
      tick(chkDruhaVypln, "ViceTypuZaskl");
      tick(chkPlnaVypln, "PlnyPanel");
      put(kParts);
      // The varying edge after the first edge's values, so that its handling sees them in place.
      tick(chkParapet, "RuznePsi");
      put(kSecondEdge);
    }
  }
  tick(chkVlivDopadu, "UhelW");
  ChooseListItemByText(cmbPocetSkel, CatalogueColumnText(*entry, "PocetSkelW"));
  ChooseListItemByText(cmbTypPokoveni, CatalogueColumnText(*entry, "PokoveniW"));
}

CatalogueValues frmFilebox23::ShownTypeAsCatalogueEntry() const {
  CatalogueValues entry;
  for (const auto* columns : {&kResults, &kSize, &kFrame, &kGlazing, &kParts, &kSecondEdge})
    for (const NumberColumn& c : *columns) entry[c.column] = txtNumber[c.n].text();
  PutCatalogueChoice(entry, "TypZadaniUw", cmbZadaniU);
  PutCatalogueChoice(entry, "PocetSkelW", cmbPocetSkel);
  PutCatalogueChoice(entry, "PokoveniW", cmbTypPokoveni);
  PutCatalogueChoice(entry, "PocetPoutcu", cmbPoutec);
  for (const auto& [box, column] : {std::pair{&chkVlivDopadu, "UhelW"}, {&chkProcento, "ProcentoW"},
                                    {&chkStand, "StandRozmerW"}, {&chkPoutec, "Poutec"},
                                    {&chkDruhaVypln, "ViceTypuZaskl"}, {&chkPlnaVypln, "PlnyPanel"},
                                    {&chkParapet, "RuznePsi"}})
    entry[column] = CatalogueFlag(*box);
  for (int k = 0; k < 4; ++k) {
    if (optWIn[k].value()) entry["PocetKridel"] = std::to_string(k + 1);
    if (optTyp[k].value()) entry["StandTypW"] = std::to_string(k + 1);
  }
  return entry;
}

}  // namespace pages
