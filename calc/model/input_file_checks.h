// input_file_checks.h: whether a per-zone or task-wide record file holds usable data, asked before a
// reader of the calculation touches it. A missing file means no data, never an error; a file that
// exists but cannot be read (locked, damaged, not a whole number of records) stops the run with the
// input-data message. The format check of the sub-zone files is in subzone_format_check.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/unheated_space_record.h"

namespace calc {

// --- No-data tests: true when the file holds no usable record. ---

// No included S record has an area or a U-value above 0.
[[nodiscard]] bool NoOpaqueConstructionData(const std::string& task_prefix, int zone);
// No included O record has a width, height, U or glazing g above 0.
[[nodiscard]] bool NoWindowData(const std::string& task_prefix, int zone);
// No included C record has a section area, section U, required or recommended U above 0.
[[nodiscard]] bool NoCurtainWallData(const std::string& task_prefix, int zone);
// No included P record holds ground data (GroundRecordEmpty).
[[nodiscard]] bool NoGroundContactData(const std::string& task_prefix, int zone);
// The record describes its space by some value (an empty form does not).
[[nodiscard]] bool HasUnheatedSpaceValues(const common::records::UnheatedSpaceRecord& r);
// No Z record in use (its in-use value rounds to 1) describes the space by some value.
[[nodiscard]] bool NoUnheatedSpaceData(const std::string& task_prefix, int zone);
// No DT3 record describes a zone interface (air flow, ground transfer, constructions or bridges).
[[nodiscard]] bool NoZoneInterfaceData(const std::string& task_prefix);
// No DT4 record in use gives a ventilation share, other electricity, lighting or a floor area.
[[nodiscard]] bool NoVentilationDeviceData(const std::string& task_prefix);
// No F record gives all of area, count, inverter efficiencies, operating temperature, temperature
// coefficient, module efficiency and angular loss factor (seven values are not enough).
[[nodiscard]] bool NoPhotovoltaicData(const std::string& task_prefix, int zone);
// No K record gives all of aperture, count, mean fluid temperature, eta0 and a1.
[[nodiscard]] bool NoSolarCollectorData(const std::string& task_prefix, int zone);
// No J record has a linear bridge in use with a length or psi, or a point bridge in use with a chi.
// With `approximate_bridges` (the zone's VazbyPriblizne) true at once, without opening the file.
[[nodiscard]] bool NoThermalBridgeData(const std::string& task_prefix, int zone, bool approximate_bridges);

// True when the ground-contact record has no data by its method and case; the include flag is not looked at.
[[nodiscard]] bool GroundRecordEmpty(const common::records::FloorRecord& record);

// --- Presence tests: true when some record has it; false for a missing file. ---

[[nodiscard]] bool AnyOpaqueConstructionUsed(const std::string& task_prefix, int zone);
[[nodiscard]] bool AnyWindowUsed(const std::string& task_prefix, int zone);
[[nodiscard]] bool AnyCurtainWallUsed(const std::string& task_prefix, int zone);
// A linear bridge in use with a psi other than 0.
[[nodiscard]] bool AnyLinearBridge(const std::string& task_prefix, int zone);
// Some O record gives a junction linear transmittance (jambs, head or sill) other than 0.
[[nodiscard]] bool AnyWindowJunctionBridge(const std::string& task_prefix, int zone);
// A point bridge in use with a chi other than 0.
[[nodiscard]] bool AnyPointBridge(const std::string& task_prefix, int zone);
// Some DT3 record has an interface construction entered. DT3 is expected to exist: a missing one stops
// the run with the input-data message.
[[nodiscard]] bool AnyInterfaceFlag(const std::string& task_prefix);
// Some DT3 record has an interface bridge entered with a psi other than 0; a missing DT3 stops the run.
[[nodiscard]] bool AnyInterfaceFlag2(const std::string& task_prefix);

// What the envelope of a zone holds; the skip switches are the no-data answers of S, O, C and J.
struct EnvelopePresence {
  bool constructions = false;
  bool linear_bridges = false;
  bool point_bridges = false;
};
[[nodiscard]] EnvelopePresence ZoneEnvelopeDataPresent(const std::string& task_prefix, int zone, bool skip_s,
                                                       bool skip_o, bool skip_c, bool skip_j);

// The twelve monthly specific fan powers of an air-handling device of the equipment file (DT5) whose
// name equals `name` (both trimmed) and whose monthly fan power is given; the last such record wins.
struct VentilationSourceData {
  bool found = false;
  std::array<float, 12> values{};
};
[[nodiscard]] VentilationSourceData FindVentilationSourceData(const std::string& task_prefix,
                                                              const std::string& name);
// The same over records already read (the run's equipment file held in memory).
[[nodiscard]] VentilationSourceData FindVentilationSourceData(
    const std::vector<common::records::EquipmentRecord>& records, const std::string& name);

}  // namespace calc
