// zone_hourly_values.h: the zone values that follow from its sub-zones and the hourly input columns of
// its file: the zone totals (volumes, areas, persons, dwelling units, zone type, prevailing design
// temperature), the period means of the set points, the air change and the humidity limits, the
// forced-ventilation means over the operating hours, the lighting day and night means, the gains and
// vapour means over the hours of use with their shares, the hot-water sums, and the ventilation and
// lighting values weighted over the active sub-zones. The import stores them into the zone record; the
// zone page shows them after it built the columns. Nothing of the hourly computation is done twice:
// the series are read back from the table the column writers filled, or taken as they were evaluated.
#pragma once

#include <map>
#include <vector>

#include "common/records/sub_zone_record.h"
#include "common/records/zone_record.h"
#include "main/hourly/subzone_totals.h"
#include "platform/csv/csv_table.h"

namespace main_hourly {

// The design temperature of the largest volume of included sub-zones whose temperatures lie within
// 0.1 K of each other; the first sub-zone wins a tie. 0 without an included sub-zone.
[[nodiscard]] float PrevailingDesignTemperature(const std::vector<common::records::SubZoneRecord>& sub_zones);

// The zone totals of the included sub-zones into the zone record: Tim, V, ObjemVzduchu,
// ProcentoVzduchu, EnVztPlocha, CistaPodlPlocha, CinitelDenniOsv, VypoctenyPocetOsob, PocetBJ,
// PlochaNaOsobu, TypRefZony and the four service switches (the last included sub-zone's).
void StoreZoneTotals(common::records::ZoneRecord& zone, const std::vector<common::records::SubZoneRecord>& sub_zones,
                     const SubZoneTotals& totals);

// Column -> its hourly values as the writers evaluated them (before any raise); columns not in it are
// read from the table.
using EvaluatedColumns = std::map<int, std::vector<float>>;

void StoreZoneHourlyValues(common::records::ZoneRecord& zone,
                           const std::vector<common::records::SubZoneRecord>& sub_zones,
                           const platform::csv::CsvTable& hourly, const EvaluatedColumns* evaluated = nullptr);

}  // namespace main_hourly
