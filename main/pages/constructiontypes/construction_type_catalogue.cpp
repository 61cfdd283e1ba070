// construction_type_catalogue.cpp: a construction taken from the construction catalogue into the
// construction-type page. The values reach the record only through the page's own fields (the next
// store gathers them), so the page's field handling recomputes the composition as they arrive.
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/records/composition_record.h"
#include "common/records/construction_catalogue_record.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/ui/catalogue_values.h"
#include "main/shell/user_settings.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

std::string Column(const CatalogueConstruction& c, const std::string& name) { return CatalogueColumnText(c, name); }
bool Ticked(const CatalogueConstruction& c, const std::string& name) { return CatalogueColumnTicked(c, name); }
void ChooseByText(vbf::ComboBox& box, const std::string& text) { ChooseListItemByText(box, text); }

// The page's number fields that hold the catalogue's surface values.
constexpr std::pair<int, const char*> kSurfaceColumns[] = {{0, "Rsi"}, {1, "Rse"}, {5, "PohltivostNK"},
                                                           {2, "DeltaU"}, {3, "EmisivitaNK"}};

}  // namespace

void frmFilebox22::TakeCompositionFromCatalogue(bool u_only) {
  if (!StoreCurrentForm()) return;
  if (!context_.pickConstruction) return;
  const int focused = activeLayerRow_;
  setMousePointer(vbf::kHourglassPointer);  // the page waits behind the catalogue
  const std::optional<CatalogueConstruction> taken = WithHomeOnFirstOpening(
      constructionCatalogueOpened_, [this] { return context_.pickConstruction(ShownTypeAsCatalogueEntry()); });
  setMousePointer(0);
  activeLayerRow_ = focused;  // the field's focus loss while the catalogue was open reset it
  if (!taken) return;
  const CatalogueConstruction& c = *taken;
  const char sep = services().decimalSeparator();
  const auto localised = [sep](std::string text) {
    common::FixDecimalSeparator(text, sep);
    return text;
  };
  if (chkUsed.value() == 0 && shell::ReadSwitch(services().shell.store, shell::keys::InsertCatName))
    txtString.setText(std::string(platform::text::trim_blanks(Column(c, "Nazev"))));
  // An entry given by its layers has no mass class or arrangement of its own: the U alone leaves the
  // page's choices as they are.
  const bool layered_entry = Combo3.listCount() > 0 && platform::text::trim_blanks(Column(c, "TypZadaniNK")) ==
                                                           platform::text::trim_blanks(Combo3.list(0));
  const auto take_direct_u = [&] {
    txtU.setText(common::SingleText(common::TextToNumber(localised(Column(c, "U")), sep), sep));
    chk2plast.setValue(Ticked(c, "Dvouplast") ? 1 : 0);
    if (!u_only || !layered_entry) {
      ChooseByText(cmbTypKce, Column(c, "Charakter"));
      ChooseByText(cmbUsporadani, Column(c, "Usporadani"));
    }
    txtNumber[3].setText(localised(Column(c, "EmisivitaNK")));
    txtNumber[5].setText(localised(Column(c, "PohltivostNK")));
  };
  if (u_only) {
    take_direct_u();
    return;
  }
  ChooseByText(Combo3, Column(c, "TypZadaniNK"));
  if (Combo3.listIndex() != 0) {
    take_direct_u();
    return;
  }
  // The catalogue's rows land on consecutive page rows from the focused one down; the rows above it
  // keep their layers, and catalogue rows beyond the last page row are dropped.
  const int first = std::max(focused, 1) - 1;
  for (int i = 0; i < kLayers && first + i < kLayers; ++i) {
    const int t = first + i;
    const std::string n = std::to_string(i);
    const bool chosen = Ticked(c, "Chk" + n);
    chkVrstva[t].setValue(chosen ? 1 : 0);
    txtNazev[t].setText(chosen ? Column(c, "Nazev" + n) : std::string());
    for (const auto& [column, box] : {std::pair{"D", &txtD}, {"Lambda", &txtLambda}, {"C", &txtC}, {"Ro", &txtRo}})
      (*box)[t].setText(chosen ? localised(Column(c, column + n)) : std::string("0"));
    // The catalogue's column marks a layer left out of U; the page's box marks one counted.
    chkU[t].setValue(!chosen || !common::records::CatalogueLayerLeftOut(Column(c, "Zahrnout" + n)) ? 1 : 0);
    resetLayerColour(t);
  }
  // The auxiliary-calculation marks of the rows taken over no longer hold.
  GatherFormControls();
  auto r = bufferAs<common::records::CompositionRecord>();
  for (int t = first; t < kLayers; ++t) {
    r.set_i16("VypL_Volby", 0, common::records::at_layer(static_cast<std::size_t>(t), 0));
    r.set_i16("VypL_Volby2", 0, common::records::at_layer(static_cast<std::size_t>(t), 5));
  }
  setBuffer(r);
  for (int t = first; t < kLayers; ++t) markConductivityRow(t);
  chk2plast.setValue(Ticked(c, "Dvouplast") ? 1 : 0);
  for (const auto& [index, column] : kSurfaceColumns) txtNumber[index].setText(localised(Column(c, column)));
}

CatalogueConstruction frmFilebox22::ShownTypeAsCatalogueEntry() const {
  CatalogueConstruction c;
  PutCatalogueChoice(c, "TypZadaniNK", Combo3);
  c["Dvouplast"] = CatalogueFlag(chk2plast);
  // A U entered directly comes with the outer surface only: the surface resistances and the surcharge
  // belong to a composition.
  for (const auto& [index, column] : kSurfaceColumns)
    if (Combo3.listIndex() == 0 || index == 3 || index == 5) c[column] = txtNumber[index].text();
  // The mass class and the arrangement are the type's own in either entry mode: a row taken from a
  // composition keeps them for when its U is later entered directly.
  PutCatalogueChoice(c, "Charakter", cmbTypKce);
  PutCatalogueChoice(c, "Usporadani", cmbUsporadani);
  if (Combo3.listIndex() != 0) {
    c["U"] = txtU.text();
    return c;
  }
  for (int i = 0; i < kLayers; ++i) {
    const std::string n = std::to_string(i);
    c["Chk" + n] = CatalogueFlag(chkVrstva[i]);
    c["Nazev" + n] = txtNazev[i].text();
    for (const auto& [column, box] : {std::pair{"D", &txtD}, {"Lambda", &txtLambda}, {"C", &txtC}, {"Ro", &txtRo}})
      c[column + n] = (*box)[i].text();
    c["Mi" + n] = "0";  // the page has no diffusion resistance factor
    c["Zahrnout" + n] = chkU[i].value() == 1 ? "0" : "1";  // the catalogue marks a layer left out of U
  }
  return c;
}

}  // namespace pages
