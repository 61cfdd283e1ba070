// frm_change.h: frmChange, the modal dialog of the quick change of whole windows: it shows the current
// values of the first window type found, takes the new U, g and (where allowed) name, possibly from the
// construction catalogue, and the scope of the change (the whole file or one form). It writes no file;
// lblNazev carries the result: "ANO" after the change button, "NE" after "Storno".
#pragma once

#include <functional>
#include <optional>

#include "main/ui/catalogue_values.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

// The construction catalogue in use mode for a window of the quick change: the entry taken, nullopt
// when nothing was taken or the catalogue could not be shown. Empty: the catalogue is absent.
using WindowCatalogue = std::function<std::optional<CatalogueValues>()>;
// A window type from the catalogue, handed the type the page shows (which the catalogue can store as a
// new own row).
using WindowTypeCatalogue = std::function<std::optional<CatalogueValues>(const CatalogueValues& shown)>;

class frmChange : public vbf::Form {
 public:
  frmChange(vbf::Runtime& rt, char decimalSeparator, WindowCatalogue catalogue);

  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Label> Label3, Label1, Label2, Label5;
  vbf::Label lblNazev, lblK, lblI;
  vbf::TextBox txtNazev;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::CheckBox chkJmeno;
  vbf::CommandButton cmdKatalog;
  vbf::ComboBox cmbSeznam;
  vbf::Shape Shape5;  // the frame round the scope list
  vbf::CommandButton cmdOK, cmdZrusit;

  [[nodiscard]] bool confirmed() const { return lblNazev.caption() == "ANO"; }
  // The catalogue button: the name, U and g of a window taken from the construction catalogue.
  void TakeFromCatalogue();

 private:
  void loadTexts();
  void wireName();

  char sep_;
  WindowCatalogue catalogue_;
};

}  // namespace pages
