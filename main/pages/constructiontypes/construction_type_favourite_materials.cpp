// construction_type_favourite_materials.cpp: the favourite materials of the layer rows: each row's
// "FAV" menu (the favourites, then define, remove and the material catalogue), a favourite written
// into its row, a favourite defined from the current row, favourites removed; and the two steps the
// favourites share with the material catalogue (the row's auxiliary marks and its colour reset).
#include "common/number_format.h"
#include "common/records/composition_record.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/pages/favourites/favourites_menu.h"
#include "main/pages/favourites/frm_def_fav_mat.h"
#include "main/pages/favourites/frm_erase_fav.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {

using common::records::at_layer;
using common::records::CompositionRecord;

void frmFilebox22::wireFavouriteMaterials() {
  cmbFav.wire([this](vbf::Toolbar& bar) {
    bar.align = 0;
    vbf::ToolButton& fav = bar.addButton("FAV", "★", vbf::ButtonStyle::DropDown);
    fav.toolTipText = text(15981);
    // One handler serves the toolbars of all rows; the toolbar's index is the layer row, counted
    // from 0.
    bar.ButtonMenuClick += [this, &bar](vbf::ButtonMenu& item) { FavouriteMaterialMenuClick(bar.index(), item); };
  });
}

void frmFilebox22::FillFavouriteMaterialMenus() {
  const char sep = services().decimalSeparator();
  const favourites::FavouritesStore store(services().shell.store, sep);
  for (int row = 0; row < kLayers; ++row) {
    vbf::ToolButton& fav = cmbFav[row].button("FAV");
    // Emptied before filling, because this runs again after a favourite is defined or removed and
    // the old entries would otherwise stay beside the new ones.
    fav.clearMenus();
    favourites::FillMaterialMenu(fav, store, sep);
  }
}

// The four fixed keys are tested first; any other key is taken as the store section of a favourite
// and written into the row.
void frmFilebox22::FavouriteMaterialMenuClick(int row, const vbf::ButtonMenu& item) {
  namespace keys = favourites::keys;
  const std::string key = item.key;
  if (key == keys::kVoid) return;
  if (key == keys::kErase) {
    EraseFavouriteMaterials();
    return;
  }
  if (key == keys::kCatalogue) {
    activeLayerRow_ = row + 1;
    TakeMaterialFromCatalogue();
  } else if (key == keys::kDefine) {
    // activeLayerRow_ counts from 1, the menu's row from 0: row 2 is stored as 3, and
    // DefineFavouriteMaterial turns it back into 2. It has to be set before the call, which takes
    // no row of its own.
    activeLayerRow_ = row + 1;
    DefineFavouriteMaterial();
  } else {
    ApplyFavouriteMaterial(key, row);
  }
  // A hidden or disabled name box is skipped, and a failed focus change is ignored.
  if (txtNazev[row].visible() && txtNazev[row].enabled()) (void)txtNazev[row].setFocus();
}

void frmFilebox22::ApplyFavouriteMaterial(const std::string& section, int row) {
  const char sep = services().decimalSeparator();
  const favourites::FavouritesStore store(services().shell.store, sep);
  const favourites::Favourite f = store.read(favourites::kMaterials, section);
  txtNazev[row].setText(std::string(platform::text::trim_blanks(f.name)));
  givenLayerName_[row] = txtNazev[row].text();
  // Patterns, boxes and the favourite's numbers share one order: D, La, C, Ro. A conductivity of
  // 0.03949 is written with at most four decimals, as 0.0395.
  const char* patterns[] = {"0.0000#", "###0.000#", "####0.0##", "####0.0#"};
  vbf::TextBox* boxes[] = {&txtD[row], &txtLambda[row], &txtC[row], &txtRo[row]};
  for (int k = 0; k < 4; ++k) boxes[k]->setText(common::FormatPattern(f.numbers[static_cast<std::size_t>(k)], patterns[k], sep));
  // The marks go before the colour: resetLayerColour ends in showLayerColour, which reads the
  // thickness mark from the buffer to choose the background of the D box.
  clearAuxiliaryMarks(row, true);
  resetLayerColour(row);
}

void frmFilebox22::DefineFavouriteMaterial() {
  // With no active row (0) the first row is used: max(0, 1) - 1 = 0.
  const int row = std::max(activeLayerRow_, 1) - 1;
  const favourites::CurrentMaterial current{txtNazev[row].text(), txtD[row].text(), txtLambda[row].text(),
                                            txtC[row].text(), txtRo[row].text()};
  if (favourites::DefineFavouriteMaterial(runtime(), services().shell, current)) FillFavouriteMaterialMenus();
}

void frmFilebox22::EraseFavouriteMaterials() {
  const char sep = services().decimalSeparator();
  if (favourites::EraseFavourites(runtime(), services().shell, favourites::kMaterials, favourites::kEraseMaterials,
                                  [sep](const favourites::Favourite& f) { return MaterialListing(f, sep); }))
    FillFavouriteMaterialMenus();
}

void frmFilebox22::clearAuxiliaryMarks(int row, bool thickness) {
  const auto slot = static_cast<std::size_t>(row);
  // r is a copy of the buffer, so the cleared marks count only once setBuffer has put it back.
  // With thickness false the mark at position 5 stays, for a caller that leaves D alone.
  auto r = bufferAs<CompositionRecord>();
  if (thickness) r.set_i16("VypL_Volby2", 0, at_layer(slot, 5));
  r.set_i16("VypL_Volby", 0, at_layer(slot, 0));
  setBuffer(r);
  markConductivityRow(row);
}

void frmFilebox22::resetLayerColour(int row) {
  // Both values are set before showLayerColour reads them; the emptied note brings back the bar's
  // general tool tip.
  colour_[row] = common::records::kNoFillColour;
  colourText_[row].clear();
  showLayerColour(row);
}

}  // namespace pages
