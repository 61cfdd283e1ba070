// frm_extract.h: frmExtract, the net area of an opaque construction worked out by subtracting the
// areas of the openings the user ticks in the list of all the zone's openings from the gross area the
// caller hands over. The result is the caption of lblObjem: empty (nothing computed since the last
// change), a number text, or "-100" after Storno or the close box.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages::openings {

class frmExtract : public vbf::Form {
 public:
  frmExtract(vbf::Runtime& rt, char separator, std::filesystem::path openingFile);

  vbf::Shape Shape1;  // the grey band behind the result row; made first, so that the row lies on it
  vbf::ControlArray<vbf::Label> Label1, Label2;
  vbf::TextBox txtNumber;  // the gross area [m2]
  vbf::ListView lstView;
  vbf::CommandButton cmdVypocitat, cmdOK, cmdZrusit;
  vbf::Label lblObjem;

  // The area the caller takes (lblObjem with the locale's separator, possibly empty); nullopt after Storno.
  [[nodiscard]] std::optional<std::string> result() const;

  void Calculate();

 private:
  void fillList();

  char separator_;
  std::filesystem::path openingFile_;
};

}  // namespace pages::openings
