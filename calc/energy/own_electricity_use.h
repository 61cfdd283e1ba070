// own_electricity_use.h: a zone of the evaluated building uses its own photovoltaic and cogeneration
// electricity of the hour: it replaces the delivered energy of the purposes the zone lists (in slot
// order or in proportion to the consumptions), a battery covers what PV leaves open, a PV surplus
// charges the battery and heats the hot-water tank, and what is left is left unused, offered for
// export or put into the building pool for the zones without production. Also the building pools of
// one hour that the sharing between zones reads.
#pragma once

#include "calc/energy/own_electricity.h"
#include "calc/model/run_context.h"
#include "common/records/zone_record.h"

namespace calc {

// The zone's own PV electricity (akt_Qfv) replaces delivered energy on its carriers and on FV_in;
// `hot_water_energy` is the zone's whole hot-water energy of the hour [Wh].
// `list`: the record's PV list read ahead (nullptr: read from the record).
void UseOwnPVElectricity(RunContext& rc, BuildingHourPools& pools, int zone, float hot_water_energy,
                         const common::records::ZoneRecord& record, const OwnElectricityPurposes* list = nullptr);

// The same with the zone's CHP electricity (akt_QelCHP) on KVET_in, without storage.
void UseOwnCHPElectricity(RunContext& rc, BuildingHourPools& pools, int zone,
                          const common::records::ZoneRecord& record, const OwnElectricityPurposes* list = nullptr);

}  // namespace calc
