#include "main/ui/layout_check_forms.h"

#include <memory>
#include <string>

#include "main/ui/frm_block.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/frm_go_to.h"
#include "main/ui/frm_move_to.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/ui/frm_vyber_help.h"

namespace pages {
namespace {

// The answers the dialogs write while the check shows them.
int32_t checkGoToNumber = 0;
std::string checkHelpChoice;

template <class F, class... A>
vbf::LayoutCheckEntry entry(const char* name, A&... args) {
  return {"Kalorin2023", name, [&args...](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            return std::make_unique<F>(rt, args...);
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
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
