// app_wiring.cpp: the task hooks of the main window pointed at the task store and its dialogs.
#include "main/app_wiring.h"

#include <optional>
#include <string>

#include "main/calculators/frm_delta_tai.h"
#include "main/catalogues/own_data_catalogues.h"
#include "main/certificate/certificate_run.h"
#include "main/certificate/envelope_label_run.h"
#include "main/compare/compare_window.h"
#include "main/dialogs/frm_dir_dat.h"
#include "main/dialogs/frm_dir_dat2.h"
#include "main/dialogs/frm_dir_dat5.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/dialogs/frm_o_aplikaci.h"
#include "main/dialogs/import_hook.h"
#include "main/import/import_entry.h"
#include "main/options_command.h"
#include "main/registration/collector_page_registration.h"
#include "main/registration/construction_type_registration.h"
#include "main/registration/curtain_wall_type_registration.h"
#include "main/registration/equipment_type_registration.h"
#include "main/registration/usage_profile_registration.h"
#include "main/registration/unheated_use_registration.h"
#include "main/registration/pv_page_registration.h"
#include "main/registration/thermal_bridge_registration.h"
#include "main/registration/unheated_space_registration.h"  // unheated spaces
#include "main/registration/curtain_wall_registration.h"
#include "main/pages/curtainwalls/curtain_wall_shading_exchange.h"
#include "main/catalogues/shading/frm_win_fix_shad.h"
#include "main/catalogues/shading/frm_win_mov_shad.h"
#include "main/registration/windows_page_registration.h"
#include "main/taskwindow/frm_glob_zmena.h"
#include "main/registration/opaque_page_registration.h"
#include "main/registration/ground_page_registration.h"
#include "main/registration/subzone_page_registration.h"
#include "main/registration/window_type_registration.h"
#include "main/registration/zone_interface_registration.h"
#include "main/protocols/charts/main_protocol_charts.h"
#include "main/shell/start_dialog_open.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/recent_files.h"
#include "main/taskstore/task_commands.h"
#include "main/taskstore/task_open.h"
#include "main/taskstore/task_zip.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/reference_protocol.h"

namespace kalorin {

// The members are built in the order the header declares them, then the hooks, the pages and the
// check follow. windowContext_ is built over slots_, and storeContext_ over registry_, slots_,
// session_ and directories_, so these must stay declared ahead of their users. The hooks written
// into the state capture this, so the wiring has to keep its address and live as long as a hook
// may be called.
AppWiring::AppWiring(vbf::Runtime& runtime, shell::ShellState& state, shell::MDIKalorin& main_window)
    : runtime_(runtime),
      state_(state),
      main_(main_window),
      pages_(state),
      windowContext_{runtime, state, main_window, slots_},
      registry_(windowContext_),
      storeContext_{runtime, state.store, registry_, slots_, session_, directories_,
                    [&state] { return state.placement(); }},
      materials_(runtime, state),
      bridges_(runtime, state),
      constructions_(runtime, state),
      catalogueSettings_([&runtime, &state] { return std::make_unique<catalogues::frmSetKat>(runtime, state); }),
      boundaryCatalogue_([&runtime, &state] {
        // These lambdas are called after the constructor has returned. Capturing its reference
        // parameters by reference binds to the runtime and state objects themselves, not to the
        // parameters, so the captures stay valid as long as those two objects live.
        return std::make_unique<boundary::frmKatPodm>(runtime, state, [&runtime, &state] {
          // Read at each question, so a change of the national variant while the program runs
          // reaches the next one.
          const bool czech = state.NationalVariant == "CZ";
          const auto addition = calculators::AskIndoorTemperatureAddition(runtime, state.decimalSeparator(), czech, &state);
          // The callback has to return a text in either case: without an answer it is "-100",
          // otherwise the addition as given.
          return addition ? *addition : std::string("-100");
        });
      }),
      profileCatalogue_([&runtime, &state] {
        // Browsing from the Catalogue menu: nothing is taken or added.
        return std::make_unique<profiles::frmKatHodProf>(
            runtime, profiles::ProfileCatalogueContext{state.dirs.UsageProfileCatalogueDir, false, {},
                                                       state.decimalSeparator(), &state.store});
      }) {
  // Both groups must be connected before the check that ends this constructor. The lambdas are
  // only stored here and no task command runs yet, so directories_ may still hold its initial
  // values.
  connectTaskHooks();
  connectCatalogues();
  // The registrations share one pages_ object, so a page finds another by name through a single
  // table of openers.
  pages::RegisterTaskPage(windowContext_, pages_);
  pages::zone::RegisterZonePage(runtime_, pages_.services, pages_.openers);
  pages::RegisterConstructionTypePage(runtime_, pages_.services, pages_.openers,
                                      [this](bool* refused) -> std::optional<pages::LayerMaterial> {
                                        // The page's own pointer goes through to choose(); this
                                        // lambda neither reads nor sets the flag.
                                        const auto chosen = materials_.choose(refused);
                                        if (!chosen) return std::nullopt;
                                        // The values are matched by position, so their order has
                                        // to follow the members of LayerMaterial.
                                        return pages::LayerMaterial{chosen->name, chosen->thickness, chosen->lambda,
                                                                    chosen->cp, chosen->rho};
                                      },
                                      [this](const std::string& path) {
                                        taskwindow::ShowProtocolFile(runtime_.host(), state_, path, true);
                                      },
                                      [this](const pages::CatalogueConstruction& shown)
                                          -> std::optional<pages::CatalogueConstruction> {
                                        // This page asks the constructions_ member, the same
                                        // object whose hook connectCatalogues() gives to the
                                        // state, while the window and curtain wall pages call
                                        // ChooseConstruction directly.
                                        const auto taken = constructions_.choose("FB22", shown);
                                        // The empty case is tested first because taken is
                                        // dereferenced right after. A construction of another kind
                                        // counts as no choice: a Window taken here gives nullopt,
                                        // so its values do not reach the opaque type page.
                                        if (!taken || taken->kind != common::records::CatalogueConstructionKind::Opaque)
                                          return std::nullopt;
                                        return taken->values;
                                      });
  pages::RegisterUsageProfilePage(runtime_, pages_.services, pages_.openers);
  pages::RegisterWindowTypePage(runtime_, pages_.services, pages_.openers,
                                [this]() -> std::optional<pages::CatalogueValues> {
                                  // The first callback has no values to hand over and asks under a
                                  // name of its own; the second one also passes the type shown on
                                  // the page.
                                  const auto taken = constructions::ChooseConstruction(runtime_, state_, "FB23_pomVyp");
                                  // The same rule for window types: an opaque construction or a
                                  // curtain wall gives nullopt.
                                  if (!taken || taken->kind != common::records::CatalogueConstructionKind::Window)
                                    return std::nullopt;
                                  return taken->values;
                                },
                                [this](const pages::CatalogueValues& shown) -> std::optional<pages::CatalogueValues> {
                                  const auto taken = constructions::ChooseConstruction(runtime_, state_, "FB23", shown);
                                  if (!taken || taken->kind != common::records::CatalogueConstructionKind::Window)
                                    return std::nullopt;
                                  return taken->values;
                                });
  pages::RegisterCurtainWallTypePage(runtime_, pages_.services, pages_.openers,
                                     [this](const pages::CatalogueValues& shown) -> std::optional<pages::CatalogueValues> {
                                       const auto taken =
                                           constructions::ChooseConstruction(runtime_, state_, "FB28", shown);
                                       // Here only a CurtainWall passes, and the other kinds end
                                       // as if nothing had been chosen.
                                       if (!taken || taken->kind != common::records::CatalogueConstructionKind::CurtainWall)
                                         return std::nullopt;
                                       return taken->values;
                                     });
  pages::RegisterEquipmentTypePage(runtime_, pages_.services, pages_.openers);
  pages::RegisterUnheatedUsePage(runtime_, pages_.services, pages_.openers);
  pages::RegisterZoneInterfacePage(runtime_, pages_.services, pages_.openers);
  pages::RegisterPvPage(runtime_, pages_.services, pages_.openers);
  // The first call of shadingCatalogue() creates the shared hooks. The curtain wall page, which
  // gets them wrapped in an exchange, and the windows page below receive copies of the same ones.
  pages::RegisterOpaquePage(runtime_, pages_.services, pages_.openers, shadingCatalogue());
  pages::RegisterGroundPage(runtime_, pages_.services, pages_.openers);
  pages::RegisterCollectorPage(runtime_, pages_.services, pages_.openers);
  pages::RegisterThermalBridgePage(runtime_, pages_.services, pages_.openers);
  pages::RegisterUnheatedSpacePage(runtime_, pages_.services, pages_.openers);  // unheated spaces
  pages::RegisterCurtainWallPage(runtime_, pages_.services, pages_.openers,
                                 pages::CurtainWallShadingExchange(shadingCatalogue()));
  pages::RegisterWindowsPage(runtime_, pages_.services, pages_.openers, shadingCatalogue());
  pages::RegisterSubZonePage(runtime_, pages_.services, pages_.openers);
  // Stays last: wiringSlots() records what is filled at this moment, so a slot assigned after this
  // line would be reported as empty. An exception from here leaves the constructor, and the
  // program gets no AppWiring.
  ValidateWiring(wiringSlots());
}

// Creates the hooks at the first call and keeps them in shadingHooks_; later calls find the
// optional filled and skip the creation.
pages::windows::ShadingCatalogueHooks AppWiring::shadingCatalogue() {
  // One pair of catalogue windows for the whole program, as every page and the global change meet them.
  if (!shadingHooks_) shadingHooks_ = shading::PageShadingCatalogues(runtime_, state_);
  // The optional is filled on both ways to this line. The caller gets a copy, and the stored hooks
  // remain for the next one.
  return *shadingHooks_;
}

// The hooks come from members of this object. For materials_ and constructions_ these are the same
// objects that the construction type page asks, so the menu and the page share them.
// climateCatalogue_ and pvPanelCatalogue_ receive their factories in the header, which is why the
// constructor's list does not show them.
void AppWiring::connectCatalogues() {
  state_.catalogues.frmKatalog = materials_.hook();
  state_.catalogues.frmKatMosty = bridges_.hook();
  state_.catalogues.frmKatalogKci = constructions_.hook();
  state_.catalogues.frmSetKat = catalogueSettings_.hook();
  state_.catalogues.frmKatPodm = boundaryCatalogue_.hook();
  state_.catalogues.frmKatHodProf = profileCatalogue_.hook();
  state_.catalogues.frmKatHodDat = climateCatalogue_.hook();
  state_.catalogues.frmKatFV = pvPanelCatalogue_.hook();
  // Nothing is prepared here: the four calls wait until the hook is called and read the state as
  // it is then.
  state_.catalogues.prepareOwnCatalogues = [this] {
    materials::PrepareOwnMaterialCatalogue(state_);
    constructions::PrepareOwnConstructionCatalogue(state_);
    catalogues::PrepareOwnDataCatalogues(state_);
    bridges::PrepareOwnBridgeCatalogue(state_);
  };
}

// Copies the present settings into directories_ and returns the one storeContext_ built over it,
// so whoever already holds the reference sees the new values too. Commands call this when they run
// and do not keep the values: after WorkDirectory changes in the options, the next command works
// with the new folder.
const taskstore::TaskStoreContext& AppWiring::taskContext() {
  // The directories are read at the main window's load and changed by the options dialog.
  directories_.DataDirectory = state_.dirs.DataDirectory;
  directories_.WorkDirectory = state_.dirs.WorkDirectory;
  directories_.UseWorkDirectory = state_.dirs.UseWorkDirectory;
  // This switch is kept with the options, unlike the three values above, which come from dirs.
  directories_.UseImplicitDirectory = state_.options.UseImplicitDirectory;
  return storeContext_;
}

// Made anew for each command. The import callback calls taskContext() when it runs, not when it is
// made, so directories changed in between are taken in.
taskstore::NewTaskServices AppWiring::newTaskServices() {
  // The Zorodor TV import answers that it is not available.
  return taskstore::NewTaskServices{dialogs::NewTaskDialog(runtime_, state_, registry_),
                                    dialogs::ImportHook(runtime_),
                                    [this] { import_previous::ImportPreviousVersionTask(taskContext(), state_); }};
}

// Only the second callback refreshes directories_; the first hands its answer straight back.
shell::StartDialogDirectories AppWiring::startDialogDirectories() {
  return shell::StartDialogDirectories{
      [this](const std::string& start) { return dialogs::ChooseTaskDirectoryOnce(runtime_, state_, start); },
      [this]() -> std::optional<std::string> {
        auto changed = dialogs::ChangeDataDirectory(runtime_, state_);
        // The start dialog goes on to open or create a task with the directories just set: the working
        // copy follows the work-directory switch of this very change.
        (void)taskContext();
        // The start dialog was given the reference from taskContext() before this change, so
        // refreshing directories_ behind it is enough. The refresh does not depend on whether
        // changed holds a folder.
        return changed;
      }};
}

// Assigns eleven task hooks by name and leaves the twelfth to ConnectOptionsCommand, then fills
// the seven menu commands and the charts of the task windows. Hooks that work on the task store
// call taskContext() inside their lambda; copying the directories here would freeze them at their
// state during construction.
void AppWiring::connectTaskHooks() {
  shell::TaskCommandHooks& hooks = state_.tasks;
  hooks.createNewTask = [this](std::string_view extension) {
    taskstore::CreateNewTask(taskContext(), newTaskServices(), std::string(extension));
  };
  hooks.openTaskWithDialog = [this](std::string_view extension) {
    taskstore::OpenTaskWithDialog(taskContext(), std::string(extension));
  };
  // Context, services and folder questions are put together at each opening. The dialog works on
  // the same storeContext_ that startDialogDirectories() refreshes while the dialog is open.
  hooks.openTaskFromStartDialog = [this](std::string_view extension) {
    shell::OpenTaskFromStartDialog(taskContext(), newTaskServices(), startDialogDirectories(),
                                   state_.decimalSeparator(), std::string(extension));
  };
  hooks.importPreviousVersionTask = [this] { import_previous::ImportPreviousVersionTask(taskContext(), state_); };
  hooks.openTaskByPath = [this](const std::string& path) { taskstore::OpenTaskByPath(taskContext(), path); };
  hooks.loadRecentFilesMenu = [this] { taskstore::LoadRecentFilesMenu(taskContext()); };
  // Asks through the main window at each call, and the answer is an empty text once the last task
  // is closed.
  hooks.activeTaskBase = [this] { return taskwindow::GetActiveTaskBase(main_); };
  hooks.showDataDirectoryDialog = [this] { dialogs::ShowDataDirectoryDialog(runtime_, state_); };
  hooks.showAbout = [this] { dialogs::ShowAbout(runtime_, state_); };
  hooks.choosePictureDirectory = [this](const std::string& start) {
    return dialogs::ChoosePictureDirectory(runtime_, state_, start);
  };
  // The new-task dialog gets its import from the same ImportHook through newTaskServices(), so
  // both ways give the same answer.
  hooks.importZorodor = dialogs::ImportHook(runtime_);
  // showOptions is the one slot of state_.tasks without an assignment here. It is left to this
  // call, and the check at the end of the constructor throws if it is still empty.
  ConnectOptionsCommand(runtime_, state_);

  // The task window's File items that act on the task store.
  windowContext_.commands.saveTaskAs = [this](taskwindow::MDIchildHestu&) {
    // The window that sent the command is not used: the store gets the shared context and the
    // fixed extension.
    taskstore::SaveTaskAs(taskContext(), "kux");
  };
  windowContext_.commands.exportTaskToZip = [this](taskwindow::MDIchildHestu&) {
    taskstore::ExportTaskToZip(taskContext());
  };
  // This command and the two for the label and the certificate take the task window alone and need
  // nothing from the wiring, so plain functions are assigned without a lambda.
  windowContext_.commands.writeReferenceBuildingProtocol = taskwindow::WriteReferenceBuildingProtocol;
  windowContext_.commands.createEnvelopeLabel = certificate::GenerateEnvelopeLabel;
  windowContext_.commands.globalShadingChange = [this](taskwindow::MDIchildHestu& window) {
    // Fetched when the command runs, and equal to the hooks the pages were registered with.
    taskwindow::OpenGlobalShadingChange(window, shadingCatalogue());
  };
  windowContext_.commands.createCertificate = certificate::GenerateCertificate;
  windowContext_.commands.compareVariants = [this](taskwindow::MDIchildHestu& window) {
    // Put together at the click from the asking window's task and the settings of that moment,
    // read straight from state_ and not through directories_.
    const compare::CompareContext context{window.taskBase(), state_.dirs.DataDirectory,
                                          state_.options.UseImplicitDirectory, state_.decimalSeparator()};
    // placement() is called for each form as it is placed, so a form opened later follows the
    // placement valid then.
    compare::OpenComparison(runtime_, context, [this](vbf::Form& form) { shell::PlaceForm(form, state_.placement()); });
  };
  // The charted calculation protocol inserts the climate, zone and energy charts.
  windowContext_.charts = charts::MainProtocolChartDrawers([this] { return state_.decimalSeparator(); });
}

}  // namespace kalorin
