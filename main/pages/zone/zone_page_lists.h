// zone_page_lists.h: the zone page's visible lists of sources, devices and tank coverage (lstTZB(0..26))
// over its hidden equipment grids, with what follows them: the commands of each list, the count of
// tanks (none while no system in use has a source), the water temperatures while a source is given
// by its range, the warning pictures of the system and tank tabs and the tanks' coverage shares kept
// adding up to 100 %. The lists hold nothing of their own: every refresh rebuilds them from the grids.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/pages/zone/zone_source_lists.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"

namespace pages::zone {

class frmFilebox2;

// A kind of system with sources and tanks: heating, hot water, cooling.
enum class SystemWithTanks { Heating, HotWater, Cooling };

class ZoneSourceLists {
 public:
  // Creates the lists, the tank notes and the ventilation warning on the page's system tabs.
  explicit ZoneSourceLists(frmFilebox2& page);
  // The page's choices that rebuild the lists (counts of systems and tanks, tank inputs, ventilation
  // type, the air devices' boxes): wired after the page's own handlers, so the lists follow them.
  void WireChoices();
  ZoneSourceLists(const ZoneSourceLists&) = delete;
  ZoneSourceLists& operator=(const ZoneSourceLists&) = delete;
  ~ZoneSourceLists();

  [[nodiscard]] vbf::ListView& list(int index) { return *lists_.at(static_cast<std::size_t>(index)); }

  // The list rebuilds: the kind's source lists with their commands, the marks of its system tabs, the
  // cogeneration settings, the rule of the tank count and the tank lists.
  void FillHeatingLists();
  void FillHotWaterLists();
  void FillCoolingLists();
  void FillVentilationList();
  void FillHumidifierList();
  void FillDehumidifierList();
  // The coverage shares of the kind's tanks in use made whole, the tank tabs' pictures, the list or
  // the note of every tank.
  void RefreshTankCoverage(SystemWithTanks kind);
  // Everything, after a zone was shown or a source or device changed.
  void RefreshAll();

  // The warning pictures of the tabs of systems in use without a source or device, and the warning
  // beside a shown ventilation device list that is empty.
  void MarkHeatingSystemTabs() { markSystemTabs(SystemWithTanks::Heating); }
  void MarkCoolingSystemTabs() { markSystemTabs(SystemWithTanks::Cooling); }
  void MarkHotWaterSystemTabs() { markSystemTabs(SystemWithTanks::HotWater); }
  void MarkHumidificationTab() { markHumidityTab(0); }
  void MarkDehumidificationTab() { markHumidityTab(1); }
  void ShowVentilationDeviceWarning();

  // The pictures of the page's tabs: a warning, and shares that were rewritten.
  [[nodiscard]] static std::string WarningPicture();
  [[nodiscard]] static std::string AdjustedSharesPicture();

 private:
  void create();
  void wire();
  void markSystemTabs(SystemWithTanks kind);
  void markHumidityTab(int tab);
  void fillSystems(SystemWithTanks kind, const std::array<ListLines, 3>& systems);
  void fillTanks(SystemWithTanks kind);
  void applyTankCountRule(SystemWithTanks kind);
  void fillDevices(int list, const ListLines& lines, int add, int edit, int remove);
  void markTank(SystemWithTanks kind, int tank, bool clear);
  [[nodiscard]] bool loading() const;

  frmFilebox2& page_;
  std::vector<std::unique_ptr<vbf::ListView>> lists_;
  std::map<int, std::unique_ptr<vbf::Label>> notes_;  // by tank list: Label1(520..524, 530..534, 540..544)
  std::unique_ptr<vbf::ImageBox> ventilationWarning_;  // imgWarn(0)
};

// Shows `lines` in `list`: emptied, then a line per item with its sub-items and mark, none selected.
void ShowListLines(vbf::ListView& list, const ListLines& lines);

}  // namespace pages::zone
