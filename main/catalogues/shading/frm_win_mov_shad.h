// frm_win_mov_shad.h: frmWinMovShad, the catalogue window of movable shading devices: the names in a
// list with their count, the shown device's name, comment and nine inputs, which the user may edit
// (stored when leaving the device after "Uložit změny?", a taken name refused), delete, use
// ("Použít clonění") or leave without a choice. The pages take a device with PickMovableShadingDevice
// and store theirs with SaveMovableShadingDevice.
#pragma once

#include <optional>
#include <string>

#include "main/catalogues/shading/movable_shading_catalogue.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shading {

class frmWinMovShad : public vbf::Form {
 public:
  frmWinMovShad(vbf::Runtime& rt, shell::ShellState& state, MovableShadingCatalogue catalogue);

  vbf::ListBox Outline1;
  vbf::Label SSPanel3;
  vbf::ControlArray<vbf::Label> Label23;
  vbf::TextBox txtNazev, tNotes;
  vbf::Frame Frame15;
  vbf::CheckBox chkPouzitaClona, chkDetStineni, chkZaluzie45;
  vbf::ControlArray<vbf::Label> Label16;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::Frame Frame16;
  vbf::ControlArray<vbf::OptionButton> optPoloha;
  vbf::ComboBox cmbOvladani;
  vbf::CommandButton cmdVymazat, cmdPouzit, cmdNavrat;

  // The device chosen by "Použít clonění"; nullopt after "Návrat bez výběru".
  [[nodiscard]] const std::optional<MovableShadingDevice>& Chosen() const { return chosen_; }
  // The shown device as its controls hold it.
  [[nodiscard]] MovableShadingDevice OnScreen() const;
  // Stores or discards the edits of the shown device (the question "Uložit změny?").
  void CommitPendingEdits();
  void RebuildList(std::string_view select);
  void ShowDevice(std::string_view name);
  void DeleteDevice();

 private:
  void setTexts();
  void wire();
  void applyEnabling();
  void refused();

  shell::ShellState& state_;
  MovableShadingCatalogue catalogue_;
  std::string shownName_;
  bool loading_ = false, dirty_ = false;
  std::optional<MovableShadingDevice> chosen_;
};

// The catalogue window shown modally; the inputs of the device used, nullopt when there is no
// catalogue or the user left without a choice.
[[nodiscard]] std::optional<pages::windows::MovableShadingInputs> PickMovableShadingDevice(vbf::Runtime& rt,
                                                                                          shell::ShellState& state);
// The inputs stored as a new device under a name the user gives ("_kopie" appended while taken); a
// refused write says "Katalog není možné otevřít či upravovat." and stores nothing.
void SaveMovableShadingDevice(vbf::Runtime& rt, shell::ShellState& state,
                              const pages::windows::MovableShadingInputs& inputs);

}  // namespace shading
