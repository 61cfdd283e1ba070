// zone_required_systems.h: whether an included zone names every source and device that its inputs ask
// for. The calculation module limits its run to the energy needs when some zone does not (and names
// what it lacks), and the task window asks before the launch whether such a limited run is wanted; both
// ask this one test, so the launch never promises a complete calculation that the module then cuts down.
//
// The test reads only inclusion, the switches of the systems, the hot-water temperatures and volume, the
// counts of systems and the names; the module's preparation of a zone record leaves all of them alone,
// so the raw record of the task file and the prepared one give the same answer.
#pragma once

#include <vector>

#include "common/records/zone_record.h"

namespace common {

// For each system or device an included zone lacks, the number of the text that names it ("není zadáno
// žádné zařízení pro dopravu vzduchu ve vzduchovém chladícím systému." for a cold-air cooling without
// its device), in this order: heating, cooling or hot water with a system that names none of its three
// sources (hot water only when (warm − cold water temperature) × yearly volume is above 0); mechanical
// or combined ventilation, humidifying or dehumidifying without any named device; warm-air heating or
// cold-air cooling without its air device. Empty for a complete or excluded zone.
[[nodiscard]] std::vector<int> MissingSystemTexts(const records::ZoneRecord& r);

// True when MissingSystemTexts names something.
[[nodiscard]] bool SystemsIncomplete(const records::ZoneRecord& r);

// The zone is included, ventilated mechanically or in combination, and names no air-handling device.
[[nodiscard]] bool LacksVentilationDevice(const records::ZoneRecord& r);

}  // namespace common
