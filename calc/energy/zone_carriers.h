// zone_carriers.h: one zone-hour booked by energy carrier. The per-use routines of the hour leave their
// delivered energy in the zone's sources and devices; this step registers each one's carrier in the
// zone's list (in a fixed order, so the list order is the order of first use), adds the delivered
// energy with its non-renewable primary energy and CO2 under the use, books ambient energy, solar
// energy and PV electricity that heated water on the produced-energy carriers, decides how the zone's
// PV and CHP electricity are used in the hour, and (evaluated building) lets the zone use them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calc/energy/own_electricity_use.h"
#include "calc/energy/own_electricity.h"
#include "calc/model/run_context.h"
#include "common/carrier_factors.h"
#include "common/records/zone_record.h"

namespace calc {

// The carrier names of the protocol: by code (evaluated building) and the reference heading.
struct CarrierNames {
  std::string (*by_code)(int code) = nullptr;
  std::string (*heading)(int code, common::FactorEdition edition) = nullptr;
};

// The same names looked up once for every code: a zone-hour's booking names each of its carriers, and
// making those texts anew for every zone-hour was a noticeable share of the pass.
class CarrierNameTable {
 public:
  explicit CarrierNameTable(const CarrierNames& names);
  [[nodiscard]] const std::string& ByCode(uint8_t code) const { return by_code_[code]; }
  [[nodiscard]] const std::string& Heading(uint8_t code, common::FactorEdition edition) const {
    return heading_[static_cast<std::size_t>(edition)][code];
  }

 private:
  std::array<std::string, 256> by_code_;
  std::array<std::array<std::string, 256>, 2> heading_;  // [FactorEdition][code]
};

inline constexpr const char* kAmbientEnergyName = "energie okolního prostředí";
inline constexpr const char* kSolarEnergyName = "solární energie";
inline constexpr const char* kPvUsedName = "elektřina z FV užitá v budově";
inline constexpr const char* kChpUsedName = "elektřina z KVET užitá v budově";

struct ZoneHourReading;  // zone_hour_reading.h

// The hour's position handed to the booking.
struct ZoneHour {
  uint8_t variant = 1;  // 1 evaluated, 2 reference, 3 second reference building
  int zone = 1;
  int day = 1;    // 1..365
  int hour = 1;   // 1..24
  int month = 1;  // 1..12
};

// The carrier entry of each source and device of a zone, as its first booking in a pass found or added
// it (-1: not booked yet). An entry once found stays the one its source finds for the rest of the pass:
// the booking only adds entries, and adds one only for a carrier no entry matches (carrier_records.h),
// which the entry found would match as well. Held by the pass for each of its zones, it spares every
// zone-hour the search of the entries by code and name.
struct ZoneCarrierEntries {
  std::array<int8_t, 9> heating, cooling, cooling_heat, hot_water;  // by source
  std::array<int8_t, 3> ventilation, humidifiers, dehumidifiers;   // by device
  int8_t warm_air_fans, cold_air_fans, grid;
  ZoneCarrierEntries() { Clear(); }
  void Clear() {
    for (auto* list : {&heating, &cooling, &cooling_heat, &hot_water}) list->fill(-1);
    for (auto* list : {&ventilation, &humidifiers, &dehumidifiers}) list->fill(-1);
    warm_air_fans = cold_air_fans = grid = -1;
  }
};

// Steps of the booking without the own use: reset, heating, cooling, hot water, ventilation with the
// warm-air and air-cooling fans, humidity treatment, lighting, auxiliary energy, and the use modes.
// A zone needing more carrier entries than the list holds stops the run (FatalError). `held` is what
// the delivered-energy pass read ahead of the zone-hour from rc.hourly (nullptr: read it there);
// `entries` the zone's entries the pass found in its earlier hours (nullptr: searched for every one).
void BookZoneHourCarriers(RunContext& rc, const CarrierNameTable& names, const ZoneHour& at, float hot_water_energy,
                          const common::records::ZoneRecord& record, ZoneHourReading* held = nullptr,
                          ZoneCarrierEntries* entries = nullptr);

// The booking and, in the evaluated building, the use of the zone's own PV and CHP electricity.
// `lists`: the record's purpose lists read ahead for the pass (nullptr: read from the record).
void ZoneHourProducedEnergyUse(RunContext& rc, BuildingHourPools& pools, const CarrierNameTable& names,
                               const ZoneHour& at, float hot_water_energy,
                               const common::records::ZoneRecord& record, ZoneHourReading* held = nullptr,
                               ZoneCarrierEntries* entries = nullptr, const ZoneOwnElectricityLists* lists = nullptr);

}  // namespace calc
