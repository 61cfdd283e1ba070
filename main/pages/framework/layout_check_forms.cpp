/*
 * Lists the dialogs of this folder for the layout check, each with a factory that builds the form
 * only when called with a runtime.
 */
#include "main/pages/framework/layout_check_forms.h"

#include <memory>
#include <string>

#include "main/pages/framework/frm_block.h"
#include "main/pages/framework/frm_cislo_radky.h"
#include "main/pages/framework/frm_go_to.h"
#include "main/pages/framework/frm_move_to.h"
#include "main/pages/framework/frm_vloz_blok.h"
#include "main/pages/framework/frm_vyber_help.h"

namespace pages {
namespace {

// The answers the dialogs write while the check shows them.
int32_t checkGoToNumber = 0;
std::string checkHelpChoice;

template <class F, class... A>
vbf::LayoutCheckEntry entry(const char* name, A&... args) {
  // The factory keeps references to the arguments, not copies, and may run after this function has
  // returned, so whatever is passed must outlive the entry.
  return {"Kalorin2023", name, [&args...](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            return std::make_unique<F>(rt, args...);
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  // Static for that reason: a plain local would be gone before frmBlock is built.
  static char decimalSeparator = ',';
  return {
      entry<frmGoTo>("frmGoTo", checkGoToNumber),
      entry<frmBlock>("frmBlock", decimalSeparator),
      entry<frmVlozBlok>("frmVlozBlok"),
      entry<frmMoveTo>("frmMoveTo"),
      entry<frmVyberHelp>("frmVyberHelp", checkHelpChoice),
      entry<frmCisloRadky>("frmCisloRadky"),
      entry<frmCisloRadky2>("frmCisloRadky2"),
  };
}

}  // namespace pages
