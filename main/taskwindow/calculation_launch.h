// calculation_launch.h: the calculation of a task from its task window. The launch refuses damaged
// record files and a building without an included zone, offers the limited calculation when a zone
// lacks a source or device it needs, puts the hourly zone files right, takes the options from the
// dialog frmTypVyp (or fixed defaults), runs the calculation module Kalorin2023CM with its eleven
// arguments and waits for it (the windows repaint meanwhile), and then handles what the module left in
// the task directory.
#pragma once

#include <string>
#include <vector>

#include "common/entered_production.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/taskwindow/calculation_command_line.h"
#include "platform/host/host.h"

namespace taskwindow {

class MDIchildHestu;

// False when base + "DT2" is missing, damaged or empty, or an included zone lacks a source or device
// that its systems need (common::SystemsIncomplete, on which the calculation module limits its run).
[[nodiscard]] bool ZonesHaveRequiredSystems(vbf::Host& host, const std::string& task_base);
// False when base + "DT2" is missing, damaged or empty, or a named heat or cold source of an included
// zone has a nominal output of exactly 0.
[[nodiscard]] bool SourcesHaveNominalOutputs(vbf::Host& host, const std::string& task_base);

// Hours of an included zone's hourly file that hold no production although the zone takes it as
// entered hour by hour (common::UsesEnteredProduction): a file cut short and rebuilt, or lost and made
// anew, has its computed columns back but not what the user entered, and the module reads a blank as 0.
struct EnteredProductionGap {
  int zone = 0;
  common::EnteredProduction kind = common::EnteredProduction::Photovoltaics;
  int blank_hours = 0;       // of the year's 8,760
  int first_blank_hour = 0;  // 1..8,760
};
// The gaps of the task's zones, zone by zone, photovoltaics before collectors; a file that does not
// load counts as blank in every hour.
[[nodiscard]] std::vector<EnteredProductionGap> EnteredProductionGaps(const main_hourly::HourlyZoneTask& task);
// The warning on the gaps, ending in the question whether to compute all the same.
[[nodiscard]] std::string EnteredProductionGapsText(const std::vector<EnteredProductionGap>& gaps);

// True while a task window carries out the calculation of the task (its options, the module's run,
// during which the windows repaint without the user's input, and the protocols after it): the window
// refuses to close until the launch has ended.
[[nodiscard]] bool CalculationLaunchedFor(const std::string& task_base);

// The main window's word while the launch writes a zone's hourly file: the zone page's progress text for
// the hourly data, the zone and the zone count ("… Zóna č. 12 / 99").
[[nodiscard]] std::string HourlyFilesProgressText(int zone, int zones);

// The launch on the task of the window; returns when the module has ended and its outcome is handled.
void StartCalculation(MDIchildHestu& window, const std::string& task_base);

// The calculation command of the task window: the launch on its task, then the output status in the
// main window and the tree with its results panel built afresh.
void CalculateTask(MDIchildHestu& window);

}  // namespace taskwindow
