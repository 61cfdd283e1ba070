// export_electricity.h: the electricity the building's photovoltaic panels and CHP units send to the
// network in an hour of the evaluated building: the limit of decree 264/2020 (§5, point 2d: at most
// twice the building's delivered energy of the hour, when the run asks for it), the possible and the
// counted export, its share back to the zones, and the accumulation in the export records. PV comes
// first; CHP gets what the limit leaves.
#pragma once

#include <cstdint>
#include <span>

#include <string>

#include "calc/model/energy_carrier_records.h"
#include "calc/model/run_context.h"

namespace calc {

// One included zone's produced electricity of the hour [Wh] as the export sees it.
struct ZoneExportHour {
  bool has_producer = false;  // PV: fv_PanelyZadany; CHP: always true
  uint8_t use_mode = 100;     // FV_Vyuziti / KVET_Vyuziti
  bool may_export = false;    // aktivniFV_out / aktivniKVET_out
  float produced = 0;         // akt_Qfv / akt_QelCHP
  float for_export = 0;       // akt_QfvProExport / akt_QelCHPproExport
  float final_export = 0;     // out: akt_Qfv_FinExport / akt_QelCHP_FinExport
};

// Delivered energy of an unheated space over the year [kWh] (QfuelL, QfuelF, QfuelOther, element 0).
struct UnheatedSpaceDelivered {
  float lighting = 0, fans = 0, other = 0;
};

// Limit [Wh]: 2 × Σ zone delivered energy of the hour (akt_Qfuel) + 2 × Σ unheated-space annual
// delivered energy × 1000 / 8760.
[[nodiscard]] float HourlyExportLimit(std::span<const float> zone_delivered,
                                      std::span<const UnheatedSpaceDelivered> unheated);

// PV export of the hour into `pv` (PvExport): the possible export (for_export with use modes 2 and 4,
// else all produced), counted in full or up to `limit` when `limit_applies`, shared to the zones in
// proportion to for_export; month 1..12. An hour without possible export leaves the record untouched.
void BuildingHourPvExport(EN_export& pv, std::span<ZoneExportHour> zones, int month, float limit, bool limit_applies,
                          common::FactorEdition edition);

// CHP export of the hour into `chp` (ChpExport), within what the hour's PV export left of the limit.
void BuildingHourChpExport(EN_export& chp, const EN_export& pv, std::span<ZoneExportHour> zones, int month,
                           float limit, bool limit_applies, common::FactorEdition edition);

// Zones whose electricity comes from their own generator (ZdrojElektriny 1) and that have a grid
// entry: the generation losses e / efficiency - e of the entry's hour booked as generator fuel (with
// the generator's factors, also for the rest of the entry from now on), added to the zone's sums and to
// columns 36 and 39 of its evaluated-building block. Returns the generator fuel of the hour over the
// zones [Wh]. A generator without a positive efficiency books no losses (instead of dividing by zero).
[[nodiscard]] float ZoneHourGeneratorElectricity(RunContext& rc, std::string (*carrier_name)(int code), int day,
                                                 int hour, int month, char decimal_separator);

}  // namespace calc
