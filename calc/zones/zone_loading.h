// zone_loading.h: LoadZones, once per run: every zone record of the task becomes the Zone record of
// its number, with the factors derived from it (requirement factor e1, reference factors, persons),
// the set points and the mean internal temperature towards the ground from the zone's hourly file, the
// hot-water needs, the packed system arrays with their sources and devices, the storage-tank losses,
// the collectors and photovoltaics; and the task-wide values the delivered-energy stage reads. It
// switches the run's rounding to upward (FloatRounding) for the rest of the run.
#pragma once

#include "calc/model/input_file_checks.h"
#include "calc/model/run_context.h"
#include "calc/zones/zone_file_totals.h"
#include "calc/zones/source_equipment.h"

namespace calc {

// Totals of a zone's collector (K) and photovoltaic (F) files.
class ZoneSolarFiles {
 public:
  virtual ~ZoneSolarFiles() = default;
  [[nodiscard]] virtual bool NoSolarCollectorData(int zone) const = 0;
  [[nodiscard]] virtual float TotalCollectorSurface(int zone) const = 0;
  [[nodiscard]] virtual int TotalCollectorCount(int zone) const = 0;
  [[nodiscard]] virtual bool NoPhotovoltaicData(int zone) const = 0;
  [[nodiscard]] virtual float PVSurfaceWeightedValue(int zone) const = 0;
  [[nodiscard]] virtual int TotalPVCount(int zone) const = 0;
  [[nodiscard]] virtual float TotalPVSurface(int zone) const = 0;
};

// The totals read from the task's own K and F files (zone_file_totals.h).
class TaskZoneSolarFiles : public ZoneSolarFiles {
 public:
  explicit TaskZoneSolarFiles(std::string task_prefix) : prefix_(std::move(task_prefix)) {}
  [[nodiscard]] bool NoSolarCollectorData(int zone) const override { return calc::NoSolarCollectorData(prefix_, zone); }
  [[nodiscard]] float TotalCollectorSurface(int zone) const override { return calc::TotalCollectorSurface(prefix_, zone); }
  [[nodiscard]] int TotalCollectorCount(int zone) const override { return calc::TotalCollectorCount(prefix_, zone); }
  [[nodiscard]] bool NoPhotovoltaicData(int zone) const override { return calc::NoPhotovoltaicData(prefix_, zone); }
  [[nodiscard]] float PVSurfaceWeightedValue(int zone) const override {
    return calc::PVSurfaceWeightedValue(prefix_, zone);
  }
  [[nodiscard]] int TotalPVCount(int zone) const override { return calc::TotalPVCount(prefix_, zone); }
  [[nodiscard]] float TotalPVSurface(int zone) const override { return calc::TotalPVSurface(prefix_, zone); }

 private:
  std::string prefix_;
};

// Stops the run (FatalError) with the messages of the zone inputs, the hourly file and the checks of
// the sources and devices.
void LoadZones(RunContext& rc, const SourceEquipment& equipment, const ZoneSolarFiles& solar_files);

// e1 for the prevailing design internal temperature [degC]: 1 below 0 or within 18..22, else
// 16/|tim - 4| (1.75 at 4), limited to 0.75..1.75.
[[nodiscard]] float RequirementFactorE1(float tim);

// Month 1..12 of day 1..365 of the reference year (the calendar shared with the pages and the hourly data).
[[nodiscard]] int MonthOfDay(int day);

}  // namespace calc
