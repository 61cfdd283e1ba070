// daily_loop.h: DeliveredEnergyCalculation, the delivered-energy step of a building variant: for the 365
// days and 24 hours it refills the sources' hourly outputs, reads the needs of every included zone back
// from its result block, calls the per-use routines of every zone in their fixed order, and writes the
// delivered-energy columns of the zone hourly files and of the whole-building file.
//
// The routines of the uses that live in their own files (collectors and panels of a zone, heating,
// cooling, humidity treatment, air transport, cogeneration, booking by carrier, shared electricity,
// export, primary energy) are reached through DeliveredEnergyRoutines; PerUseRoutines
// (daily_loop_routines.h) is the calculation's set. The base class does nothing and gives 0, so a test
// of the loop can plug in only the routines it looks at.
#pragma once

#include <vector>

#include "calc/energy/daily_loop_cells.h"
#include "common/records/zone_record.h"

namespace calc {

struct DriverState;

// Results of a zone's collectors in the hour [Wh].
struct CollectorCall {
  float production = 0;  // Qp
  float useful = 0;      // Qu
  float auxiliary = 0;   // Qa
};
struct HumidityCall {
  float humidification = 0;
  float dehumidification = 0;
};
struct AirTransportCall {
  float ventilation = 0;
  float warm_air = 0;
  float cold_air = 0;
  float auxiliary = 0;
};
struct ChpCall {
  float fuel_share = 0;  // F
  float electricity = 0;  // P
};
struct EmissionsCall {
  float primary_energy = 0;  // [Wh]
  float co2 = 0;             // [g]
};

// The zone-hour's record is the prepared zone record, passed unchanged to every call.
using ZoneRecord = common::records::ZoneRecord;

class DeliveredEnergyRoutines {
 public:
  virtual ~DeliveredEnergyRoutines() = default;
  // Once before the pass's first hour, with the included zones and their prepared records (which stay
  // as they are for the whole pass): what a routine reads of them for every hour can be read here once.
  virtual void BeginPass(DeliveredEnergyRun&, const std::vector<int>& /*zones*/, const std::vector<ZoneRecord>& /*records*/) {}
  virtual CollectorCall Collectors(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&) { return {}; }
  virtual float Photovoltaics(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&) { return 0; }
  virtual float Heating(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&, float /*te*/) { return 0; }
  virtual float Cooling(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&, float /*te*/) { return 0; }
  virtual void ShareCollectorSurplus(DeliveredEnergyRun&, int /*zone*/) {}
  virtual HumidityCall Humidity(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&, float /*x*/) {
    return {};
  }
  virtual AirTransportCall AirTransport(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&,
                                        float /*useful*/, float /*auxiliary*/) {
    return {};
  }
  virtual ChpCall ChpProduction(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&) { return {}; }
  virtual void ProducedEnergyUse(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&, float /*hot*/) {}
  // Returns the compensation K; `fuel_share` is F in and out.
  virtual float ChpCompensation(DeliveredEnergyRun&, const DeliveredZoneHour&, const ZoneRecord&,
                                float& /*fuel_share*/) {
    return 0;
  }
  // Variant 1 after all zones: shared PV and CHP electricity; returns the generator fuel G [Wh].
  virtual float SharedElectricityAndGenerators(DeliveredEnergyRun&, const DeliveredZoneHour&) { return 0; }
  // Variant 1: the export limit of the hour and the PV and CHP export.
  virtual void Export(DeliveredEnergyRun&, const DeliveredZoneHour&) {}
  virtual EmissionsCall PrimaryEnergy(DeliveredEnergyRun&, const DeliveredZoneHour&) { return {}; }
};

// Run values the loop needs besides the context.
struct DailyLoopSettings {
  int unheated_space_count = 0;
  char decimal_separator = ',';
  // The zones' days read from their tables on several threads (see daily_loop.cpp).
  bool zones_side_by_side = true;
  // With that, the zones' passes of an hour side by side too, from this many included zones on, when
  // they share nothing within the hour (daily_loop.cpp). A zone's pass of an hour is a microsecond or
  // two: handing ten zones of every hour to the crew took as long as it saved, 99 zones gained a fifth.
  int zone_passes_side_by_side_from = 24;
  // The overall progress of the run, which every day of the loop moves by a 365th of a step; none: the
  // loop shows its day on the step bar only.
  DriverState* progress = nullptr;
};

// The total of a zone-hour [Wh]: the sum of the uses, 0 when negative or not a number, the warm-air and
// cold-air fans once (within the auxiliary energy). Adds it to Zone.Qfuel and writes column 39 with its
// caption.
inline constexpr int kTotalColumn = 39;
inline constexpr const char* kTotalCaption = "Total energy use [Wh]";
struct ZoneUses {
  float lighting = 0, hot_water = 0, heating = 0, cooling = 0, humidification = 0, dehumidification = 0;
  float ventilation = 0, warm_air = 0, cold_air = 0, auxiliary = 0, compensation = 0;
};
[[nodiscard]] float TotalEnergyUseColumn(DeliveredEnergyRun& run, const DeliveredZoneHour& at, const ZoneUses& uses);

// The numbers of the zones included in the calculation, ascending.
[[nodiscard]] std::vector<int> IncludedZones(const RunContext& rc);

void DeliveredEnergyCalculation(RunContext& rc, HourlyFiles& files, int variant, const DailyLoopSettings& settings,
                                DeliveredEnergyRoutines& routines);

}  // namespace calc
