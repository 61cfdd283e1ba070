// equipment_type_dialogs.cpp: the equipment-type page's dialogs: the heat pump's performance curves
// (frmKrivkaTC) and the monthly specific fan powers (frmMesPrikon). The values go to the dialog and
// come back into the page's controls; the curves closed by their frame change nothing, the monthly fan
// powers have no cancel and come back however the dialog is closed.
#include "common/number_mask.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/equipmenttypes/equipment_form_rows.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"
#include "main/pages/servicedialogs/frm_krivka_tc.h"
#include "main/pages/servicedialogs/frm_mes_prikon.h"
#include "main/shell/window_placement.h"

namespace pages {

void frmFilebox31::ShowPerformanceCurves() {
  servicedialogs::PerformanceCurves curves;
  for (int i = 0; i < 12; ++i) {
    curves.cop[static_cast<std::size_t>(i)] = txtCOP[i].text();
    curves.output[static_cast<std::size_t>(i)] = txtVykon[i].text();
  }
  curves.use = chkPouzitkrivku.value() == 1;
  std::optional<servicedialogs::PerformanceCurves> result;
  {
    servicedialogs::frmKrivkaTC dialog(runtime(), services().decimalSeparator(), cmbVyuzitiZdrojeTepla.listIndex());
    calculators::RememberPosition(dialog, "frmKrivkaTC", &services().shell);  // saved again on unloading
    dialog.Present(curves);
    dialog.show(true);
    result = dialog.result();
    if (dialog.loaded()) (void)dialog.unload();
  }
  if (!result) return;
  chkPouzitkrivku.setValue(result->use ? 1 : 0);
  for (int i = 0; i < 12; ++i) {
    txtCOP[i].setText(result->cop[static_cast<std::size_t>(i)]);
    txtVykon[i].setText(result->output[static_cast<std::size_t>(i)]);
  }
}

void frmFilebox31::ShowMonthlyFanPowers() {
  const char sep = services().decimalSeparator();
  servicedialogs::MonthlyFanPowers powers;
  for (int m = 0; m < 12; ++m) powers.months[static_cast<std::size_t>(m)] = txtMesPrikon[m].text();
  powers.use = chkMesPrikony.value() == 1;
  std::optional<servicedialogs::MonthlyFanPowers> result;
  {
    servicedialogs::frmMesPrikon dialog(runtime(), sep, services().shell.options.CheckLimits, txtNumber[21].text());
    calculators::RememberPosition(dialog, "frmMesPrikon", &services().shell);  // saved again on unloading
    dialog.Present(powers);
    dialog.show(true);
    result = dialog.result();
    if (dialog.loaded()) (void)dialog.unload();
  }
  if (!result) return;
  for (int m = 0; m < 12; ++m) txtMesPrikon[m].setText(result->months[static_cast<std::size_t>(m)]);
  chkMesPrikony.setValue(result->use ? 1 : 0);
  const int row = equipment::EquipmentFormRowOf("txtNumber", 21);
  if (result->use) {
    txtNumber[21].setText(common::FormatNumberMask(servicedialogs::MonthlyMean(*result, sep), "#########0.0##", sep));
    cmdNumber[21].setVisible(false);
    txtNumber[21].setWidth(876);
  }
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[21]), static_cast<vbf::Control*>(&ctl<vbf::Label>("lblPopis", row)),
                          static_cast<vbf::Control*>(&ctl<vbf::Label>("lblJednotka", row))})
    c->setEnabled(!result->use);
}

}  // namespace pages

#include "common/file_open.h"
#include "common/file_paths.h"
#include "main/pages/equipmenttypes/equipment_import.h"
#include "main/pages/servicedialogs/frm_vyber_tzb.h"
#include "platform/text/fixed_text.h"

namespace pages {

void frmFilebox31::ImportEquipmentType(const std::filesystem::path& path) {
  if (!common::FileExists(path)) {
    host().beep();
    host().msgBox(text(5138), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  // A file that is there but cannot be opened gets the file-error prompt (Retry opens it again) first.
  const bool opened = common::OpenInputFile(host(), path).has_value();
  const auto source = opened ? equipment::ReadImportFile(path) : std::nullopt;
  if (!source) {
    host().beep();
    host().msgBox(text(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  if (source->empty()) {
    host().msgBox("Soubor s technickými zařízeními neexistuje nebo je prázdný.", vbf::MsgButtons::OK,
                  vbf::MsgIcon::Critical, text(28));
    return;
  }
  std::vector<std::array<std::string, 3>> rows;
  for (std::size_t i = 0; i < source->size(); ++i) rows.push_back(equipment::ImportEntry((*source)[i], static_cast<int>(i + 1)));
  int chosen = -1;
  {
    servicedialogs::frmVyberTZB dialog(runtime(), rows);
    shell::PlaceForm(dialog, services().shell.placement());  // the dialog keeps no position of its own
    dialog.show(true);
    chosen = dialog.chosen();
    if (dialog.loaded()) (void)dialog.unload();
  }
  if (chosen < 0 || chosen >= static_cast<int>(source->size())) return;
  const auto& picked = (*source)[static_cast<std::size_t>(chosen)];
  // A type that zones use keeps its kind: the zones name it as a heat source (or a cold source, ...)
  // and hold copies of its values, which the values of another kind would overwrite on closing.
  if (chkUsed.value() == 1 && picked.i16("DeviceKind") != cmbTypZarizeni.listIndex()) {
    host().beep();
    host().msgBox("Vybrané zařízení je jiného typu než zařízení na tomto formuláři, které je už použito v některé "
                  "zóně. Typ použitého zařízení dodatečně změnit nelze - data nelze importovat. Zařízení jiného "
                  "typu importujte do nového formuláře.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  // The whole record is read before the choice: the form changes only when the chosen type is at hand.
  const auto imported = equipment::ImportedType(picked,
                                                std::string(platform::text::trim_blanks(txtString.text())),
                                                chkUsed.value() == 1);
  auto r = imported;
  // The mark of an external heat source belongs to the type the form now holds: an imported cold
  // source, or a heat source of another name, is no absorption chiller's heat source. The replaced
  // type's mark would otherwise stay on it for good (only heat sources have it recomputed), keeping
  // its kind and name locked and the form undeletable.
  r.set_i16("UsedAsExternalHeatSource", heatsStoredColdSource(r) ? 1 : 0);
  // The imported values go onto the blank form, as if typed into it: the standard values that a list
  // or a switch of the form shown before would bring on changing (a typical fan power when the fan
  // power is no longer known) cannot overwrite the source's own values.
  ClearFormControls(true);
  setBuffer(r);
  display(r);
  GatherFormControls();
  // The imported name is a change of the name box, and the imported figures change the row's columns:
  // the list row shows both at once.
  NameBoxChanged();
  RefreshFormListRow();
  (void)txtString.setFocus();
}

}  // namespace pages
