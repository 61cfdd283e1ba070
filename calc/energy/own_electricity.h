// own_electricity.h: how much of a zone's delivered energy in the current hour electricity produced in
// the building (photovoltaics, cogeneration) may replace: the purposes the user listed for the zone
// (or for the zone that shares its electricity), optionally only where grid electricity is used, and
// for photovoltaics with a storage that heats water the whole hot-water energy of the hour. Valid after
// the delivered energy of the hour is known per carrier and before the own electricity is distributed.
#pragma once

#include <array>
#include <string>

#include "calc/model/run_context.h"
#include "common/records/zone_record.h"

namespace calc {

// OwnElectricityPurposes and SharedOwnElectricity live in energy_carrier_records.h, beside the hour's
// pools that hold the shared lists.

// The photovoltaic and the cogeneration lists of a zone record.
[[nodiscard]] OwnElectricityPurposes PvPurposesOf(const common::records::ZoneRecord& record);
[[nodiscard]] OwnElectricityPurposes ChpPurposesOf(const common::records::ZoneRecord& record);

// Both lists of a zone record, read once for a pass (the record's texts do not change during a run).
struct ZoneOwnElectricityLists {
  OwnElectricityPurposes pv;
  OwnElectricityPurposes chp;
};
[[nodiscard]] ZoneOwnElectricityLists OwnElectricityListsOf(const common::records::ZoneRecord& record);

// Replaceable use [same unit as the carriers' current-hour values] of `zone` for PV electricity by the
// zone record's own list; with `storage` and the zone's storage kind 2, 3 or 4 the hot-water part is
// replaced by `hotWaterTotal`, the zone's whole hot-water energy of the hour.
[[nodiscard]] float PvReplaceableUse(const RunContext& rc, int zone, const common::records::ZoneRecord& record,
                                     bool storage, float hotWaterTotal);
[[nodiscard]] float ChpReplaceableUse(const RunContext& rc, int zone, const common::records::ZoneRecord& record);
// The same by lists already read from the zone record.
[[nodiscard]] float PvReplaceableUse(const RunContext& rc, int zone, const OwnElectricityPurposes& list, bool storage,
                                     float hotWaterTotal);
[[nodiscard]] float ChpReplaceableUse(const RunContext& rc, int zone, const OwnElectricityPurposes& list);
// The same by the supplying zone's lists; with `storage` and AnyPvSharingWithStorage the hot-water
// total is the zone's own sum over its carriers.
[[nodiscard]] float SharedPvReplaceableUse(const RunContext& rc, const SharedOwnElectricity& shared, int zone,
                                           bool storage);
[[nodiscard]] float SharedChpReplaceableUse(const RunContext& rc, const SharedOwnElectricity& shared, int zone);

// An included zone with panels shares its PV electricity (usage 3 or 4) and heats water by its storage
// (kind 2, 3 or 4).
[[nodiscard]] bool AnyPvSharingWithStorage(const RunContext& rc);
// An included zone with panels shares its PV electricity (usage 3 or 4).
[[nodiscard]] bool AnyZoneSharesOwnElectricity(const RunContext& rc);

// fv_NahraditelnaSpotreba of every included zone without panels: its replaceable use by the shared list.
void UpdateZonesOwnUse(RunContext& rc, const SharedOwnElectricity& shared);

}  // namespace calc
