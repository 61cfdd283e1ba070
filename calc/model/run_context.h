// run_context.h: everything one calculation run owns, held by the worker thread for the whole run: the
// command line, the clocks, the reporting routines with their last-value memories, the task data and
// the module-wide records of the calculation, each part declared in its own header. Nothing of a run
// lives at namespace scope, so tests build a fresh context and several runs can share a process.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "calc/model/building_records.h"
#include "calc/run/command_line.h"
#include "calc/model/element_records.h"
#include "calc/model/energy_carrier_records.h"
#include "calc/numerics/equation_system.h"
#include "calc/model/equipment_file_memo.h"
#include "calc/model/hourly_file_access.h"
#include "calc/run/progress_view.h"
#include "calc/run/reporting.h"
#include "calc/run/run_timing.h"
#include "calc/model/task_data.h"
#include "calc/run/ui_thread.h"
#include "calc/model/zone_data.h"
#include "common/records/zone_link_record.h"

namespace calc {

// Rounding of the run. Loading the zones switches the rest of a run to upward rounding: every rounding of
// a real to an integer gives the next integer up for a value that is not whole (2.1 gives 3, -2.9 gives
// -2), and a value stored as a Single is rounded up in its last place. The processor's rounding mode is
// never changed (it is per thread and would leak into every library); instead the stages route the
// roundings and the Single stores whose results depend on it through these two helpers, which read
// the run-wide flag. Before the switch, integers round to nearest (halves to even) and Singles to
// nearest, the processor's default.
struct FloatRounding {
  bool Upward = false;

  // A real rounded to an integer value under the run's mode.
  [[nodiscard]] double ToInteger(double value) const { return Upward ? std::ceil(value) : std::nearbyint(value); }

  // A real stored as a Single under the run's mode.
  [[nodiscard]] float ToSingle(double value) const {
    float stored = static_cast<float>(value);
    if (Upward && std::isfinite(value) && static_cast<double>(stored) < value) stored = NextSingleUp(stored);
    return stored;
  }

  // The Single just above x (not NaN, below +inf), as std::nextafter(x, +inf) gives it: from its bits,
  // without the library's call, as the hourly sums store every hour of every zone this way.
  [[nodiscard]] static float NextSingleUp(float x) {
    if (x == 0.0f) return std::numeric_limits<float>::denorm_min();  // from either zero
    const auto bits = std::bit_cast<std::uint32_t>(x);
    return std::bit_cast<float>(x > 0.0f ? bits + 1 : bits - 1);
  }

  // acc := acc + value, the addition exact in double and the result stored as a Single.
  void Add(float& acc, double value) const { acc = ToSingle(static_cast<double>(acc) + value); }
};

// Task files the hourly routines would otherwise look up every hour, remembered for the run. Only what a
// run never changes is held: whether a zone has an unheated-space (Z) file at all (its records change
// hour by hour and are read afresh) and the zone-interface records (DT3), which nothing writes.
// The zones of an hour may be calculated side by side, so the memo is filled safely from several threads.
struct HourlyFileMemo {
  // [zone], 1-based: 0 not asked yet, 1 no Z file, 2 a Z file
  std::array<std::atomic<signed char>, kMaxZones + 1> zoneHasUnheatedSpaceFile{};
  std::optional<std::vector<common::records::ZoneLinkRecord>> zoneLinks;  // empty for a missing file
  std::atomic<bool> zoneLinksRead{false};  // zoneLinks holds the records and no longer changes
  std::mutex zoneLinksFill;
};

struct RunContext {
  RunContext(CommandLine line, UiThread& ui, ProgressView& view)
      : options(std::move(line)),
        report(ui, view, timing, options.TaskPrefix),
        carriers(std::clamp(options.ZoneCount, 1, kMaxZones)) {}
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  CommandLine options;  // TaskPrefix, ZoneCount and the switches
  RunTiming timing;
  Reporter report;
  TaskData task;
  // The input values found only unusual and the zones without openings or ground constructions: the
  // end box lists them, and so do the protocol and the results (for the certificate).
  std::vector<std::string> inputWarnings;
  std::string ProtocolFileName;  // the RTF protocol being written
  // Its working file, open from OpenProtocol to CloseProtocol: the sections append to it (protocol_file.h).
  mutable std::ofstream protocolOut;

  FloatRounding rounding;  // switched to upward by LoadZones for the rest of the run

  ZoneArray Zones;
  ZoneModelState zoneModel;
  SupplyTaskValues supply;
  ZoneInterfaceMatrix zoneInterfaces;  // ZoneInterfaceMatrix
  CarrierData carriers;
  BuildingResults buildings;
  UnheatedSpaceElements unheated;
  // The unheated space being solved as a zone model for the node balance: made on first use and reused
  // every hour, since a zone model is too large to build per call.
  std::unique_ptr<Zone> unheatedSpaceModel;
  HourlyFiles hourly;  // the climate, zone and building tables, open for the whole run
  // The dense system of the hourly model; made by the first step that needs it (at full size it takes
  // kMaxEquationUnknowns squared Singles, about 185 MB).
  std::unique_ptr<EquationSystem> equations;
  // A memo, not state of the calculation: filled by routines that only read the context.
  mutable HourlyFileMemo hourlyFileMemo;
  EquipmentFileMemo equipmentFile;  // the sources' hourly outputs, written back at the end of the run
  // The included systems that contribute nothing for want of a value (calc/zones/idle_systems.h), for the
  // protocol: each names its zone and system.
  std::vector<std::string> idleSystemNotices;
};

}  // namespace calc
