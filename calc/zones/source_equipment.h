// source_equipment.h: what the source loaders need from outside the zone record: the heat-pump curve of
// an equipment type, the heat source that drives a heat-driven cooling source, and the type names the
// register file uses for sources. EquipmentFileLookups answers the first two with the look-ups of the
// task's equipment file (base + "DT5", calc/zones/equipment_lookup.h) and names the register kinds by
// the lists the equipment page offers (common/enex_kinds.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/zones/equipment_lookup.h"
#include "common/enex_kinds.h"
#include "calc/model/system_records.h"

namespace calc {

class SourceEquipment {
 public:
  virtual ~SourceEquipment() = default;
  // The heating curve (heating true) or the hot-water curve of the equipment type of that name.
  [[nodiscard]] virtual HeatPumpCurve HeatPumpCurveOf(const std::string& name, bool heating) const = 0;
  // The heat source of that name, for a cooling source driven by heat; a stop when its data are unusable.
  [[nodiscard]] virtual ZdrojTeplaProChlazeni HeatSourceForCooling(const std::string& name) const = 0;
  [[nodiscard]] virtual std::string HeatSourceTypeName(uint8_t) const { return {}; }
  [[nodiscard]] virtual std::string CoolingSourceTypeName(uint8_t) const { return {}; }
};

// The look-ups on base + "DT5": a missing file finds nothing; a file that cannot be read stops the run.
class EquipmentFileLookups : public SourceEquipment {
 public:
  explicit EquipmentFileLookups(std::string task_prefix) : task_prefix_(std::move(task_prefix)) {}
  [[nodiscard]] HeatPumpCurve HeatPumpCurveOf(const std::string& name, bool heating) const override {
    return FindHeatPumpCurve(task_prefix_, name, heating);
  }
  [[nodiscard]] ZdrojTeplaProChlazeni HeatSourceForCooling(const std::string& name) const override {
    return FindHeatSourceData(task_prefix_, name);
  }
  [[nodiscard]] std::string HeatSourceTypeName(uint8_t code) const override {
    return common::HeatSourceEnexKindName(code);
  }
  [[nodiscard]] std::string CoolingSourceTypeName(uint8_t code) const override {
    return common::ColdSourceEnexKindName(code);
  }

 private:
  std::string task_prefix_;
};

}  // namespace calc
