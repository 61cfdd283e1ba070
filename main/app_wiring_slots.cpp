// app_wiring_slots.cpp: the named lists of the hook slots the main program's wiring fills.
#include "main/app_wiring_slots.h"

#include <functional>
#include <stdexcept>

#include "main/calculators/thermalresistance/program_services.h"

namespace kalorin {
namespace {

// The size of a struct made of `n` slots; a struct that grows beyond its list fails to build.
constexpr std::size_t SlotsSize(std::size_t n) { return n * sizeof(std::function<void()>); }

// Each number is a count of std::function members. The sizes can be compared because std::function
// takes the same space for every signature in the usual standard libraries. A thirteenth task hook
// makes the struct larger than SlotsSize(12) and stops the build until the number is raised; the
// matching add() line in WiringSlots belongs to the same change.
static_assert(sizeof(shell::TaskCommandHooks) == SlotsSize(12), "list the new task hook below");
static_assert(sizeof(shell::WindowHook) == SlotsSize(3), "list the new window hook part below");
// Eight window hooks of three functions each and the single prepareOwnCatalogues: 8 * 3 + 1 = 25.
// The 3 relies on the assertion above.
static_assert(sizeof(shell::CatalogueWindows) == SlotsSize(8 * 3 + 1), "list the new catalogue window below");
static_assert(sizeof(taskwindow::TaskMenuCommands) == SlotsSize(7), "list the new task menu command below");
static_assert(sizeof(taskwindow::ProtocolChartDrawers) == SlotsSize(9), "list the new protocol chart below");
static_assert(sizeof(calculators::ResistanceCalculatorServices) == SlotsSize(3),
              "list the new resistance calculator service below");

// Gathers the rows of one struct under a common prefix. add() returns the list itself, so a struct
// is written as one chain on a temporary, and appendTo() ends the chain by copying the rows out
// before the temporary is gone.
class SlotList {
 public:
  explicit SlotList(std::string prefix) : prefix_(std::move(prefix)) {}
  // Serves std::function members of any signature. Their conversion to bool tells whether a target
  // is set, and it is explicit, hence the cast.
  template <class F>
  SlotList& add(const char* name, const F& slot) {
    slots_.push_back({prefix_ + "." + name, static_cast<bool>(slot)});
    return *this;
  }
  // Wins over the template for a WindowHook, because a plain overload is preferred when both match
  // equally well.
  SlotList& add(const char* name, const shell::WindowHook& hook) {
    // The three parts make one row: a hook with get and loaded but without unload counts as
    // unassigned.
    slots_.push_back({prefix_ + "." + name, hook.get && hook.loaded && hook.unload});
    return *this;
  }
  void appendTo(std::vector<WiringSlot>& all) { all.insert(all.end(), slots_.begin(), slots_.end()); }

 private:
  std::string prefix_;
  std::vector<WiringSlot> slots_;
};

}  // namespace

// The rows hold flags, not references to the slots, so the list shows the moment of the call and
// must be asked for again after a change. The five chains give 12 + 9 + 7 + 9 + 3 = 40 rows.
std::vector<WiringSlot> WiringSlots(vbf::Runtime& runtime, shell::ShellState& state,
                                    const taskwindow::TaskWindowContext& windows) {
  std::vector<WiringSlot> all;
  const shell::TaskCommandHooks& t = state.tasks;
  SlotList("tasks")
      .add("createNewTask", t.createNewTask)
      .add("openTaskWithDialog", t.openTaskWithDialog)
      .add("openTaskFromStartDialog", t.openTaskFromStartDialog)
      .add("importZorodor", t.importZorodor)
      .add("importPreviousVersionTask", t.importPreviousVersionTask)
      .add("showDataDirectoryDialog", t.showDataDirectoryDialog)
      .add("openTaskByPath", t.openTaskByPath)
      .add("loadRecentFilesMenu", t.loadRecentFilesMenu)
      .add("showOptions", t.showOptions)
      .add("showAbout", t.showAbout)
      .add("choosePictureDirectory", t.choosePictureDirectory)
      .add("activeTaskBase", t.activeTaskBase)
      .appendTo(all);
  const shell::CatalogueWindows& c = state.catalogues;
  SlotList("catalogues")
      .add("frmKatalog", c.frmKatalog)
      .add("frmKatalogKci", c.frmKatalogKci)
      .add("frmKatMosty", c.frmKatMosty)
      .add("frmKatPodm", c.frmKatPodm)
      .add("frmKatHodDat", c.frmKatHodDat)
      .add("frmKatHodProf", c.frmKatHodProf)
      .add("frmKatFV", c.frmKatFV)
      .add("frmSetKat", c.frmSetKat)
      .add("prepareOwnCatalogues", c.prepareOwnCatalogues)
      .appendTo(all);
  const taskwindow::TaskMenuCommands& m = windows.commands;
  SlotList("taskWindow.commands")
      .add("saveTaskAs", m.saveTaskAs)
      .add("exportTaskToZip", m.exportTaskToZip)
      .add("writeReferenceBuildingProtocol", m.writeReferenceBuildingProtocol)
      .add("compareVariants", m.compareVariants)
      .add("createCertificate", m.createCertificate)
      .add("createEnvelopeLabel", m.createEnvelopeLabel)
      .add("globalShadingChange", m.globalShadingChange)
      .appendTo(all);
  const taskwindow::ProtocolChartDrawers& d = windows.charts;
  SlotList("taskWindow.charts")
      .add("climate_temperature", d.climate_temperature)
      .add("radiation", d.radiation)
      .add("zone_free_floating", d.zone_free_floating)
      .add("zone_climate", d.zone_climate)
      .add("zone_climate_nominal", d.zone_climate_nominal)
      .add("energy_need", d.energy_need)
      .add("delivered_energy", d.delivered_energy)
      .add("monthly_delivered", d.monthly_delivered)
      .add("delivered_primary", d.delivered_primary)
      .appendTo(all);
  // These services are not kept in the state or the window context, so they are built here just to
  // see that each one has a target.
  const calculators::ResistanceCalculatorServices r = calculators::ProgramResistanceServices(runtime, state);
  SlotList("resistanceCalculator")
      .add("chooseMaterial", r.chooseMaterial)
      .add("chooseConstruction", r.chooseConstruction)
      .add("conductivity", r.conductivity)
      .appendTo(all);
  return all;
}

// Goes through the whole list before it throws, so a single message names every gap, joined as in
// "tasks.showOptions, catalogues.frmKatFV". An empty list passes.
void ValidateWiring(const std::vector<WiringSlot>& slots) {
  std::string missing;
  for (const WiringSlot& slot : slots)
    if (!slot.assigned) missing += (missing.empty() ? "" : ", ") + slot.name;
  if (!missing.empty()) throw std::logic_error("the program's wiring leaves hook slots unassigned: " + missing);
}

}  // namespace kalorin
