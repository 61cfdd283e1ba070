/*
 * Lets the user define one favourite material and puts it into the favourites store.
 * DefineFavouriteMaterial loads the dialog, writes the page's row into hidden labels, shows the
 * window and afterwards reads the text fields back. Between those steps the fields are filled by
 * typing, from the hidden labels or from the material catalogue. OK and Storno both just hide the
 * window, so its fields stay readable; an exact text in the thickness field tells the two apart.
 * One index order runs through patterns, captions, fields and stored numbers.
 */
#include "main/pages/favourites/frm_def_fav_mat.h"

#include "common/number_format.h"
#include "common/number_text.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/pages/favourites/favourites_store.h"
#include "main/pages/favourites/form_layouts.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace favourites {

namespace {

// Stands for a name not given yet: leaving the name field empty writes it there, and
// DefineFavouriteMaterial refuses to store a favourite that bears it.
constexpr std::string_view kPlaceholder = "JMÉNO MATERIÁLU";
// Indexed like txtNumber. The zeros after the point are the decimals always shown: a thickness of
// 0.16 becomes 0.1600, a heat capacity of 1270 becomes 1270.0, with the user's separator in place
// of the point.
constexpr std::array<std::string_view, frmDefFavMat::kNumbers> kPatterns{
    "0.0000#", "###0.000#", "####0.0##", "####0.0#", "########0.0##", "########0.0##"};
constexpr std::array<std::string_view, frmDefFavMat::kNumbers> kCaptions{
    "Tloušťka materiálu (volitelné):",
    "Součinitel tepelné vodivosti  Lambda,u:",
    "Měrná tepelná kapacita  C,u:",
    "Objemová hmotnost  Ro,u:",
    "Faktor difuzního odporu  Mi,u ... zimní období:",
    "Faktor difuzního odporu  Mi,u ... letní období:"};

}  // namespace

std::string FavouriteNameOnLeave(std::string_view text, std::string_view placeholder) {
  std::string name(platform::text::trim_blanks(text));
  if (name.empty()) name = placeholder;
  // The cut comes after the placeholder test, so "Beton, lehký" gives "Beton", while ",x" gives an
  // empty name. DefineFavouriteMaterial trims and tests the name once more before it stores
  // anything.
  if (const auto comma = name.find(','); comma != std::string::npos) name.erase(comma);
  return name;
}

frmDefFavMat::frmDefFavMat(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmDefFavMat"), Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6}),
      Label17(*this, "Label17", {0, 1, 2, 3, 4, 5}), txtName(*this, "txtName"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5}), cmdAdd(*this, "cmdAdd"), cmdHestu(*this, "cmdHestu"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), lblName(*this, "lblName"), lblD(*this, "lblD"),
      lblLa(*this, "lblLa"), lblC(*this, "lblC"), lblRo(*this, "lblRo"), lblMiZ(*this, "lblMiZ"),
      lblMiL(*this, "lblMiL"), state_(state) {
  vbf::applyLayout(*this, kFrmDefFavMatLayout);
  // These labels only carry the page's texts into the dialog; TakeCurrentRow reads their captions,
  // which works without their being visible.
  for (vbf::Label* hidden : {&lblName, &lblD, &lblLa, &lblC, &lblRo, &lblMiZ, &lblMiL}) hidden->setVisible(false);
  // Esc is Storno; Enter confirms nothing (the number fields swallow it): a value typed and ended
  // with Enter must not close the window before the name is given.
  cmdZrusit.setCancel(true);
  wireFields();
  Load += [this] {
    setCaption("Definice oblíbeného materiálu");
    Label1[0].setCaption("S pomocí tohoto okénka je možné nadefinovat jeden z max. 20 oblíbených materiálů.");
    Label1[1].setCaption(
        "Oblíbené materiály je možné používat pro rychlejší zadání konstrukcí ve všech tepelně technických "
        "programech.");
    Label1[2].setCaption("Jméno materiálu:");
    const char* units[] = {"m", "W/m.K", "J/kg.K", "kg/m3"};
    // Only the first four numbers have a unit, in Label1 3 to 6; the two diffusion resistance
    // factors are dimensionless.
    for (int i = 0; i < 4; ++i) Label1[3 + i].setCaption(units[i]);
    for (int i = 0; i < kNumbers; ++i) Label17[i].setCaption(std::string(kCaptions[static_cast<std::size_t>(i)]));
    cmdAdd.setCaption("Načíst materiál z aktuálního řádku");
    cmdHestu.setCaption("Vybrat materiál z katalogu");
    cmdOK.setCaption("OK (použít)");
    cmdZrusit.setCaption("Storno");
    for (vbf::CommandButton* b : {&cmdAdd, &cmdHestu}) vbf::SetFlatBorder(*b);
  };
  cmdAdd.Click += [this] { TakeCurrentRow(); };
  cmdHestu.Click += [this] { TakeFromCatalogue(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    // Written directly, not through setNumber: DefineFavouriteMaterial compares with the exact
    // text "-100", and the thickness pattern would turn it into -100 with four decimals.
    txtNumber[0].setText("-100");
    hide();
  };
}

void frmDefFavMat::wireFields() {
  vbf::Host& host = runtime().host();
  catalogues::NameFieldKeys(host, txtName);
  txtName.LostFocus += [this] { txtName.setText(FavouriteNameOnLeave(txtName.text(), kPlaceholder)); };
  // One handler pair serves all six boxes; box.index() picks the pattern. Leaving the conductivity
  // field with "0,04" rewrites it as "0,040". The separator is asked of the shell state at each
  // use, not fixed when the dialog is built.
  txtNumber.wire([this, &host](vbf::TextBox& box) {
    catalogues::NumberFieldKeys(host, box, [this] { return state_.decimalSeparator(); });
    box.LostFocus += [this, &box] {
      setNumber(box.index(), common::TextToNumber(box.text(), state_.decimalSeparator()));
    };
  });
}

// The index goes unchecked into both the control array and the patterns, so it must lie in 0 to
// kNumbers - 1.
void frmDefFavMat::setNumber(int i, float value) {
  txtNumber[i].setText(
      common::FormatPattern(value, kPatterns[static_cast<std::size_t>(i)], state_.decimalSeparator()));
}

void frmDefFavMat::TakeCurrentRow() {
  txtName.setText(std::string(platform::text::trim_blanks(lblName.caption())));
  // The order must be that of txtNumber, because the loop pairs label and field by position alone.
  const vbf::Label* labels[] = {&lblD, &lblLa, &lblC, &lblRo, &lblMiZ, &lblMiL};
  for (int i = 0; i < kNumbers; ++i)
    setNumber(i, common::TextToNumber(labels[i]->caption(), state_.decimalSeparator()));
}

void frmDefFavMat::TakeFromCatalogue() {
  const char sep = state_.decimalSeparator();
  setMousePointer(vbf::kHourglassPointer);
  const auto chosen = materials::ChooseMaterial(runtime(), state_);
  // The pointer is reset as soon as the chooser returns, also when no material was chosen; in that
  // case the fields keep their contents.
  setMousePointer(0);
  if (chosen) {
    // Takes its text by value because the separator is replaced in place and the chosen record
    // must stay as it is.
    const auto localised = [sep](std::string text) {
      common::FixDecimalSeparator(text, sep);
      return text;
    };
    txtName.setText(chosen->name);
    // The thickness comes as a number and is first made into text; the other values are texts
    // already. They keep the catalogue's decimals until the user leaves the field and the pattern
    // is applied.
    txtNumber[0].setText(localised(common::SingleText(chosen->thickness, sep)));
    txtNumber[1].setText(localised(chosen->lambda));
    txtNumber[2].setText(localised(chosen->cp));
    txtNumber[3].setText(localised(chosen->rho));
    // The seasonal factors where the catalogue gives them apart from the general one.
    const float mu = common::TextToNumber(chosen->mu, sep);
    const std::string* seasons[] = {&chosen->mu_winter, &chosen->mu_summer};
    for (int i = 0; i < 2; ++i) {
      // Compared as numbers, so a different spelling of the same value is no difference. With a
      // general factor of 50, winter 30 and summer 50, field 4 takes the winter text and field 5
      // the general one.
      const bool own = common::TextToNumber(*seasons[i], sep) != mu;
      txtNumber[4 + i].setText(localised(own ? *seasons[i] : chosen->mu));
    }
  }
  // With the focus in the name field, its LostFocus handler also runs over a name from the
  // catalogue once the user moves on, and cuts it at a comma.
  if (txtName.visible() && txtName.enabled()) (void)txtName.setFocus();
}

bool DefineFavouriteMaterial(vbf::Runtime& rt, shell::ShellState& state, const CurrentMaterial& current) {
  frmDefFavMat dialog(rt, state);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.lblName.setCaption(current.name);
  dialog.lblD.setCaption(current.thickness);
  dialog.lblLa.setCaption(current.lambda);
  dialog.lblC.setCaption(current.heat);
  dialog.lblRo.setCaption(current.density);
  // CurrentMaterial has no diffusion resistance factors, so both labels are left blank.
  dialog.lblMiZ.setCaption("");
  dialog.lblMiL.setCaption("");
  dialog.show(true);
  // The close box unloads the window: nothing is added.
  if (!dialog.loaded()) return false;
  // Name and numbers must be read while the dialog is still loaded, hence before the unload below.
  const std::string name(platform::text::trim_blanks(dialog.txtName.text()));
  bool added = false;
  // The placeholder counts however it is padded: OK may come before the name field is left.
  if (!name.empty() && name != kPlaceholder && dialog.txtNumber[0].text() != "-100") {
    const char sep = state.decimalSeparator();
    std::vector<float> numbers;
    for (int i = 0; i < frmDefFavMat::kNumbers; ++i) numbers.push_back(common::TextToNumber(dialog.txtNumber[i].text(), sep));
    FavouritesStore store(state.store, sep);
    added = store.add(kMaterials, name, numbers);
  }
  dialog.unload();
  return added;
}

}  // namespace favourites
