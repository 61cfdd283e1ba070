// source_loading.h: the technical systems of one zone turned into the source and device lists of its
// Zone record, with the checks that stop a run whose inputs would make the later calculation
// meaningless. Heat, cooling and hot-water sources are listed once whatever system uses them (same
// trimmed name, placement and changed-source mark); devices keep the order of the zone record. Each
// loader clears its list and puts the reference defaults first, so a reload starts clean.
#pragma once

#include "calc/model/run_context.h"
#include "calc/zones/source_equipment.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {

// `zone` is the zone number (1..99) the messages name; `r` its prepared zone record.
void LoadHeatingSources(Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment);
void LoadHotWaterSources(Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment);
// Also sets the use of waste heat of cooling; a use that only adiabatic or free cooling could feed is
// refused with a warning.
void LoadCoolingSources(Reporter& report, Zone& z, int zone, const ZoneRecord& r, const SourceEquipment& equipment);
// Reads TypRefZony of `z` for the reference heat recovery.
void LoadAirHandlingDevices(Zone& z, const ZoneRecord& r);
void LoadHumidifiers(Zone& z, int zone, const ZoneRecord& r);
void LoadDehumidifiers(Zone& z, int zone, const ZoneRecord& r);

}  // namespace calc
