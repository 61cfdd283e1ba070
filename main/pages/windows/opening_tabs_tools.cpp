// opening_tabs_tools.cpp: an opening's tools menu: the junction bridges from the bridge catalogue or the
// outside catalogue program into the focused junction field, the auxiliary calculation of the focused
// field (the reduction factor b, the requirement values) and the options. The field-specific items
// follow the focus.
#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/reductionfactor/frm_calc_b.h"
#include "main/calculators/required_u_request.h"
#include "main/shell/page_options.h"
#include "main/ui/bridge_handover.h"
#include "main/ui/data_page.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/windows/opening_tabs.h"
#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/text_helpers.h"
#include "platform/forms/runtime.h"

namespace pages::windows {
namespace {

// Building the menu and answering it are separate: WireOpeningTools fills the items and binds
// their clicks once, and a calculation click later asks the form which field is active to pick one
// of two dialogs. Each dialog gives back an optional answer, and an empty one leaves the fields as
// they were. Results go into txtNumber as text, written with the decimal separator of the page
// services.
constexpr int kCatalogueItem = 2, kCalculationItem = 3, kOptionsItem = 8, kOutsideItem = 10;
constexpr int kUnlistedRequirementKind = 15;  // the window's position for a code of no kind

}  // namespace

// handOver is captured by reference in two click handlers, so it must live as long as the menu can
// be clicked; adjustOptions is copied into its handler.
void OpeningTabs::WireOpeningTools(vbf::ControlArray<vbf::Menu>& tools, BridgeHandOver& handOver, vbf::Panel3D* hint,
                                   std::function<void(shell::frmVolby&)> adjustOptions) {
  const struct {
    int item, text;
    std::string_view shortcut;
    bool enabled;
  } items[] = {{kCatalogueItem, 1175, "+{F1}", false}, {kCalculationItem, 681, "{F2}", false},
               {4, 0, "", true},                      {kOptionsItem, 683, "", true},
               {9, 0, "", true},                      {kOutsideItem, 9358, "", false}};
  for (const auto& it : items) {
    // An item already in the array is reused and a missing one loaded, as tools[...] below needs
    // all of them to exist. Text number 0 makes a separator: items 4 and 9 get "-".
    vbf::Menu& m = tools.exists(it.item) ? tools[it.item] : tools.load(it.item);
    m.setCaption(it.text == 0 ? std::string("-") : common::str(it.text));
    m.setShortcut(it.shortcut);
    m.setVisible(true);
    m.setEnabled(it.enabled);
  }
  tools[kCatalogueItem].Click += [&handOver] { handOver.TakeBridgeFromCatalogue(); };
  tools[kOutsideItem].Click += [&handOver] { handOver.TakeBridgeFromOutsideCatalogue(); };
  tools[kCalculationItem].Click += [this] { AuxiliaryCalculation(); };
  tools[kOptionsItem].Click += [this, adjustOptions] {
    shell::ShowPageOptions(form_.runtime(), form_.services().shell, {}, adjustOptions);
  };
  WireToolFocus(tools, hint);
}

void OpeningTabs::AuxiliaryCalculation() {
  // Read once, before a dialog can move the focus. Field 13 leads to the reduction factor, fields
  // 14, 24 and 27 to the requirement dialog; with another focus nothing happens.
  const vbf::Control* focused = form_.activeControl();
  if (focused == &txtNumber[13]) CalculateReductionFactor();
  for (int i : {14, 24, 27})
    if (focused == &txtNumber[i]) OpenRequiredUDialog();
}

void OpeningTabs::CalculateReductionFactor() {
  const char sep = services_.decimalSeparator();
  // The callback may be unset; the dialog then gets an empty temperature text.
  const std::string theta = zoneTemperatureText ? zoneTemperatureText() : std::string();
  const auto b = calculators::AskConstructionReductionFactor(
      form_.runtime(), sep, taskstore::GetDesignOutdoorTemperature(form_.runtime().host(), requirement.taskBase), theta,
      services_.shell);
  if (b) txtNumber[13].setText(calculators::ReductionFactorFieldText(*b, sep));
}

void OpeningTabs::OpenRequiredUDialog() {
  const char sep = services_.decimalSeparator();
  const auto answer = calculators::AskRequiredU2011(form_.runtime(), sep, services_.shell.IsCzechVariant,
                                                    cmbTyp_KOD.text(), requirement.temperature(),
                                                    services_.shell, kUnlistedRequirementKind);
  if (!answer) return;
  // The pointers reach into answer, which stays alive until the loop has written all three fields.
  const std::pair<int, const std::string*> values[] = {{14, &answer->un20}, {24, &answer->urq}, {27, &answer->urec}};
  for (const auto& [i, text] : values)
    txtNumber[i].setText(PatternText(common::TextToNumber(*text, sep), 2, 2, sep));
}

}  // namespace pages::windows
