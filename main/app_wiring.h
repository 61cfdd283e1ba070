// app_wiring.h: the connection of the main window's commands to the task store and its dialogs. The
// program owns one AppWiring next to its main window: it holds the state that the task commands share
// (the task session, the slot records of the open tasks, the directories) and the task windows, and it
// points every task hook of the program-wide state at the command that carries it out.
#pragma once

#include <optional>

#include "main/app_wiring_slots.h"
#include "main/catalogues/boundary/frm_kat_podm.h"
#include "main/catalogues/bridges/bridge_choice.h"
#include "main/catalogues/common/catalogue_settings_dialog.h"
#include "main/catalogues/common/owned_window.h"
#include "main/catalogues/constructions/construction_catalogue.h"
#include "main/catalogues/frm_kat_hod_dat.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/catalogues/profiles/frm_kat_hod_prof.h"
#include "main/catalogues/pvpanels/frm_kat_fv.h"
#include "main/registration/task_page_registration.h"
#include "main/pages/windows/movable_shading_inputs.h"
#include "main/registration/zone_page_registration.h"
#include "main/shell/main_window.h"
#include "main/shell/shell_state.h"
#include "main/shell/start_dialog.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_session.h"
#include "main/taskwindow/task_window_registry.h"
#include "platform/forms/runtime.h"

namespace kalorin {

class AppWiring {
 public:
  // Sets the task hooks of `state`; the runtime, the state and the main window outlive the wiring.
  // Throws std::logic_error naming the hook slots it left unassigned.
  AppWiring(vbf::Runtime& runtime, shell::ShellState& state, shell::MDIKalorin& main_window);
  AppWiring(const AppWiring&) = delete;
  AppWiring& operator=(const AppWiring&) = delete;

  [[nodiscard]] taskwindow::TaskWindowRegistry& windows() { return registry_; }
  [[nodiscard]] taskstore::TaskWindowSlots& slots() { return slots_; }
  [[nodiscard]] pages::ProgramPages& pages() { return pages_; }
  // Every hook slot the wiring fills, by name; the constructor refuses to finish with one empty.
  [[nodiscard]] std::vector<WiringSlot> wiringSlots() { return WiringSlots(runtime_, state_, windowContext_); }
  // What a task command works with, its directories taken afresh from the user's settings.
  [[nodiscard]] const taskstore::TaskStoreContext& taskContext();

 private:
  [[nodiscard]] taskstore::NewTaskServices newTaskServices();
  [[nodiscard]] shell::StartDialogDirectories startDialogDirectories();
  void connectTaskHooks();
  void connectCatalogues();
  // The movable shading catalogue as the windows page and the global change use it.
  [[nodiscard]] pages::windows::ShadingCatalogueHooks shadingCatalogue();

  vbf::Runtime& runtime_;
  shell::ShellState& state_;
  shell::MDIKalorin& main_;
  taskstore::TaskSession session_;
  taskstore::TaskWindowSlots slots_;
  taskstore::TaskDirectories directories_;
  pages::ProgramPages pages_;
  taskwindow::TaskWindowContext windowContext_;
  taskwindow::TaskWindowRegistry registry_;
  std::optional<pages::windows::ShadingCatalogueHooks> shadingHooks_;
  taskstore::TaskStoreContext storeContext_;
  materials::MaterialCatalogue materials_;
  bridges::BridgeCatalogue bridges_;
  constructions::ConstructionCatalogue constructions_;
  catalogues::OwnedWindow<catalogues::frmSetKat> catalogueSettings_;
  catalogues::OwnedWindow<boundary::frmKatPodm> boundaryCatalogue_;
  catalogues::OwnedWindow<profiles::frmKatHodProf> profileCatalogue_;
  // The hourly climate data of the Catalogue menu, on the folder the settings name when it opens.
  catalogues::OwnedWindow<catalogues::frmKatHodDat> climateCatalogue_{[this] {
    return std::make_unique<catalogues::frmKatHodDat>(runtime_, state_.store, state_.dirs.HourlyClimateDir,
                                                      state_.decimalSeparator());
  }};
  // The photovoltaic panel catalogue of the Catalogue menu.
  catalogues::OwnedWindow<pvpanels::frmKatFV> pvPanelCatalogue_{
      [this] { return std::make_unique<pvpanels::frmKatFV>(runtime_, state_); }};
};

}  // namespace kalorin
