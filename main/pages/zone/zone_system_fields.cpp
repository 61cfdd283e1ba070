// zone_system_fields.cpp: the small rules of the system tabs: the efficiency of the waste-heat recovery
// only while some waste heat is used, a hot-water distribution common to all systems (the inputs of
// systems 2 and 3 emptied and locked), the names of the systems cleaned as they are typed, and the
// Edit menu and Enter key of the choices.
#include "main/ui/field_keys.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_systems_config.h"
#include "platform/forms/buttons.h"
#include "platform/forms/focus.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

constexpr int kWasteHeatEfficiency = 119;
// The distribution of hot-water systems 2 and 3: length and specific loss.
constexpr int kOtherDistributions[] = {33, 35, 42, 43};

}  // namespace

void ApplyWasteHeatUse(frmFilebox2& page) {
  const bool used = page.ctl<vbf::ComboBox>("cmbOdpad", 0).listIndex() >= 1 || page.ctl<vbf::ComboBox>("cmbOdpad", 1).listIndex() >= 1;
  page.EnableWithCaption("txtNumber", kWasteHeatEfficiency, used);
  if (!used) page.ShowLimitMarker(kWasteHeatEfficiency, false);
}

void ApplyCommonDistribution(frmFilebox2& page, bool clearOthers) {
  const bool common_distribution = page.ctl<vbf::CheckBox>("chkStejnyRozvod").value() == 1;
  for (int box : kOtherDistributions) {
    page.EnableWithCaption("txtNumber", box, !common_distribution);
    if (!common_distribution || !clearOthers) continue;
    page.ctl<vbf::TextBox>("txtNumber", box).setText("0");
    page.ShowLimitMarker(box, false);
  }
}

// Whether Enter in a choice of the table moves on: not in the electricity source and the pump types,
// whose Enter is left to them; the use of cogeneration electricity decides by its own state.
bool ChoiceEnterMovesOn(std::string_view control, int index) {
  if (control == "cmbTypCerpadel" || control == "cmbTypCerpadelTV" || control == "cmbVyuzitiKog") return false;
  return !(control == "cmbVyrobaElektrinyZeSite" && index == 0);
}

void WireSystemFields(frmFilebox2& page) {
  for (int k = 0; k < 2; ++k) page.ctl<vbf::ComboBox>("cmbOdpad", k).Click += [&page] { ApplyWasteHeatUse(page); };
  auto& common_box = page.ctl<vbf::CheckBox>("chkStejnyRozvod");
  ChoiceFieldKeys(page, common_box);
  common_box.Click += [&page] { ApplyCommonDistribution(page); };
  for (int i = 0; i < 12; ++i) TextFieldKeys(page, page.ctl<vbf::TextBox>("txtNazevSoustavy", i), TextKeyVariant::Refusing, true);
  // The choices that are not plain lists of the table: Enter moves on, except in the last purpose and
  // the generator (their Enter is left alone).
  for (int k = 0; k < 2; ++k) ChoiceFieldKeys(page, page.ctl<vbf::CheckBox>("chkJenMistoSite", k));
  for (int k : {0, 3, 4, 5}) ChoiceFieldKeys(page, page.ctl<vbf::CheckBox>("chkTypSoustavy", k));
  for (int k = 0; k < 5; ++k) ChoiceFieldKeys(page, page.ctl<vbf::ComboBox>("cmbUcelKVET", k), k < 4);
  for (int k = 0; k < 2; ++k) ChoiceFieldKeys(page, page.ctl<vbf::ComboBox>("cmbTypVZT", k));
  // A humidity-control system's box moves on with Enter only while the system is on.
  for (int k = 0; k < 2; ++k) {
    auto& system = page.ctl<vbf::CheckBox>("chkRH", k);
    ChoiceFieldKeys(page, system, false);
    system.KeyDown += [&page, &system](int& code, int) {
      if (code != vbf::key::Return || system.value() != 1) return;
      code = 0;
      vbf::focusNextControl(page);
    };
  }
  ChoiceFieldKeys(page, page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1), false);
  // The use of cogeneration electricity moves on only while its purpose group is on show.
  page.ctl<vbf::ComboBox>("cmbVyuzitiKog").KeyDown += [&page](int& code, int) {
    if (code != vbf::key::Return || !page.ctl<vbf::Control>("Frame1", 3).visible()) return;
    code = 0;
    vbf::focusNextControl(page);
  };
}

}  // namespace pages::zone
