// zone_ventilation_type.cpp: natural, forced or combined ventilation decides which ventilation inputs the
// page offers and which options survive: a warm-air or cold-air system can be part of the forced
// ventilation only when there is one, and humidity is treated centrally only in an air-handling unit.
// The humidity systems show their inputs while the zone is humidified or dehumidified.
#include "common/number_mask.h"
#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_lists.h"
#include "main/pages/zone/zone_systems_config.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

constexpr int kLocalTreatment = 1;

// The notes stand where the name of the system they replace is captioned.
struct SystemNote {
  int name;   // txtNazevSoustavy(name)
  int index;  // Label2(index)
  int text;
};
constexpr SystemNote kNotes[] = {{3, 5, 18557}, {4, 13, 19757}, {5, 16, 19758}};

void ShowSystemNote(frmFilebox2& page, int k, bool on) {
  if (auto& note = page.systemNotes[static_cast<std::size_t>(k)]) note->setVisible(on);
}

// The forced-ventilation inputs of the operating conditions and the system of SSTab3 page 3.
void ShowForcedVentilation(frmFilebox2& page, bool on) {
  for (int i = 11; i <= 16; ++i) page.ShowWithCaption("txtNum", i, on);
  if (vbf::Control* c = page.findControl("cmdVzduch")) c->setVisible(on);
  page.ShowWithCaption("txtNazevSoustavy", 3, on);
  page.ShowWithCaption("txtNumber", 233, on);
  if (!on) page.ShowLimitMarker(233, false);
  const std::pair<const char*, int> buttons[] = {{"cmdPridatTZB", 3}, {"cmdEditTZB", 8}, {"cmdVymazatTZB", 3}};
  for (const auto& [button, index] : buttons) page.ctl<vbf::Control>(button, index).setVisible(on);
  for (const char* name : {"lstTZB", "lblListHeading"})
    if (vbf::Control* list = page.findControl(name, 8)) list->setVisible(on);
}

// Option `part` (chkTypSoustavy 3 or 5) of the air system `air` (0 or 4).
void ApplyPartOfVentilation(frmFilebox2& page, int air, int part, bool natural) {
  if (page.ctl<vbf::CheckBox>("chkTypSoustavy", air).value() != 1) return;
  auto& option = page.ctl<vbf::CheckBox>("chkTypSoustavy", part);
  if (natural) {
    if (option.value() == 1) option.setValue(0);  // its own Click refills the device list
    option.setVisible(false);
  } else if (!option.visible()) {
    option.setVisible(true);
  }
}

}  // namespace

void CreateSystemNotes(frmFilebox2& page) {
  for (std::size_t k = 0; k < std::size(kNotes); ++k) {
    vbf::Label* caption = page.CaptionOf("txtNazevSoustavy", kNotes[k].name);
    if (caption == nullptr) continue;
    const auto& field = page.ctl<vbf::TextBox>("txtNazevSoustavy", kNotes[k].name);
    auto note = std::make_unique<vbf::Label>(page, "Label2", nullptr, kNotes[k].index);
    if (auto* tabs = dynamic_cast<vbf::TabControl*>(caption->container()); tabs != nullptr && caption->tabPage() >= 0)
      tabs->addToTab(caption->tabPage(), *note);
    else
      note->setContainer(caption->container());
    note->move(caption->left(), caption->top(), field.left() + field.width() - caption->left(), caption->height());
    note->setCaption(common::str(kNotes[k].text));
    note->setVisible(false);
    page.systemNotes[k] = std::move(note);
  }
}

// The kind of humidity treatment k (0 humidification, 1 dehumidification) while the zone has it: local
// and fixed with natural ventilation, free otherwise.
void ApplyHumidityTreatment(frmFilebox2& page, int k) {
  const bool natural = page.ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() == 0;
  auto& treatment = page.ctl<vbf::ComboBox>("cmbTypSystemuRH", k);
  if (natural) treatment.setListIndex(kLocalTreatment);
  page.EnableWithCaption("cmbTypSystemuRH", k, !natural);
}

// The switch of humidity system k on the air-treatment tab takes the zone's own switch; a change runs
// its Click.
void FollowHumiditySwitch(frmFilebox2& page, int k) {
  const int zone = page.ctl<vbf::CheckBox>(k == 0 ? "chkZvlhcovani" : "chkOdvlhcovani").value();
  page.ctl<vbf::CheckBox>("chkRH", k).setValue(zone == 1 ? 1 : 0);
}

// The zone record keeps only the zone's own switch, and the calculation treats the humidity while it is
// on: a system switch cleared on its own would hide the inputs and say the air is not treated while the
// results still treat it. It is ticked again and the user told where the treatment is switched off.
bool KeepZoneHumiditySwitch(frmFilebox2& page, int k) {
  auto& system = page.ctl<vbf::CheckBox>("chkRH", k);
  if (system.value() == 1 || page.ctl<vbf::CheckBox>(k == 0 ? "chkZvlhcovani" : "chkOdvlhcovani").value() != 1)
    return false;
  system.setValue(1);  // its own Click shows the system again
  if (!page.ZonePageLoading() && page.visible()) {
    const std::string text =
        (k == 0 ? "Zvlhčování vzduchu v zóně se zapíná a vypíná volbou „" + common::str(19735) +
                      "“ v provozních podmínkách zóny. Dokud je zaškrtnuta, výpočet se zvlhčováním počítá."
                : "Odvlhčování vzduchu v zóně se zapíná a vypíná volbou „" + common::str(19736) +
                      "“ v provozních podmínkách zóny. Dokud je zaškrtnuta, výpočet s odvlhčováním počítá.");
    page.runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(28));
  }
  return true;
}

// The inputs of humidity system k shown while its switch on the air-treatment tab is on.
void ShowHumiditySystem(frmFilebox2& page, int k) {
  const bool on = page.ctl<vbf::CheckBox>("chkRH", k).value() == 1;
  const int name = 4 + k, efficiency = k == 0 ? 37 : 235, power = k == 0 ? 74 : 28;
  page.ShowWithCaption("txtNazevSoustavy", name, on);
  for (int box : {efficiency, power}) {
    page.ShowWithCaption("txtNumber", box, on);
    if (!on) page.ShowLimitMarker(box, false);
  }
  const int add = k == 0 ? 4 : 5, edit = k == 0 ? 9 : 10;
  const std::pair<const char*, int> buttons[] = {{"cmdPridatTZB", add}, {"cmdEditTZB", edit}, {"cmdVymazatTZB", add}};
  for (const auto& [button, index] : buttons) page.ctl<vbf::Control>(button, index).setVisible(on);
  for (const char* name : {"lstTZB", "lblListHeading"})
    if (vbf::Control* list = page.findControl(name, 9 + k)) list->setVisible(on);
  page.ShowWithCaption("cmbTypSystemuRH", k, on);
  ShowSystemNote(page, 1 + k, !on);
  if (on) ApplyHumidityTreatment(page, k);
  page.SourceLists().MarkHumidificationTab();
  page.SourceLists().MarkDehumidificationTab();
}

void ShowVentilationInputs(frmFilebox2& page) {
  const bool natural = page.ctl<vbf::ComboBox>("cmbTypVetrani").listIndex() == 0;
  ShowForcedVentilation(page, !natural);
  ShowSystemNote(page, 0, natural);
}

void ChooseVentilationType(frmFilebox2& page) {
  const int type = page.ctl<vbf::ComboBox>("cmbTypVetrani").listIndex();
  const char sep = page.services().decimalSeparator();
  const bool natural = type == 0;
  ShowForcedVentilation(page, !natural);
  ShowSystemNote(page, 0, natural);
  if (type == 0) page.ctl<vbf::TextBox>("txtNum", 9).setText(common::FormatNumberMask(100, "##0.0", sep));
  if (type == 1) {
    page.ctl<vbf::TextBox>("txtNum", 9).setText(common::FormatNumberMask(0, "##0.0", sep));
    page.ctl<vbf::TextBox>("txtNum", 10).setText("");
  }
  ApplyPartOfVentilation(page, 0, 3, natural);
  ApplyPartOfVentilation(page, 4, 5, natural);
  // Only a humidity system that is on takes the treatment the ventilation allows; one switched off
  // keeps its treatment for when it is switched on again.
  for (int k = 0; k < 2; ++k)
    if (page.ctl<vbf::CheckBox>("chkRH", k).value() == 1) ApplyHumidityTreatment(page, k);
  // Decided once the device list is shown or hidden: its warning stands only beside a shown list.
  page.SourceLists().ShowVentilationDeviceWarning();
}

}  // namespace pages::zone
