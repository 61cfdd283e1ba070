/*
 * Turns a zone's sub-zones and its 8760-hour columns into the yearly and monthly values of the
 * zone record. StoreZoneTotals writes the sums and the service switches; StoreZoneHourlyValues
 * then reads those switches, so the totals have to be stored first. Each hourly series passes
 * through Column, is reduced to a 13-value table by the aggregate functions and is written with
 * Store. Sub-zones that fail SubZoneCounts take no part in the sums made here.
 */
#include "main/hourly/zone_hourly_values.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "common/file_number.h"
#include "common/hourly_cell.h"
#include "common/hourly_zone_columns.h"
#include "common/number_mask.h"
#include "main/hourly/day_schedules.h"
#include "main/hourly/hourly_aggregates.h"

namespace main_hourly {
namespace {

using common::records::SubZoneRecord;
using common::records::ZoneRecord;
using main_hourly::MonthlyTable;
using Series = std::array<float, 8760>;

// The series of a column: as evaluated when the writer handed it over, else read from the table.
struct Columns {
  // Held by reference, and the map by pointer, so a Columns must not outlive the call that was
  // given them.
  const platform::csv::CsvTable& table;
  const EvaluatedColumns* evaluated;
};

// An evaluated series is taken only when it has at least 8760 values; a shorter one is passed over
// and the column is read from the table's cells instead. Values past the 8760th are ignored.
Series Column(const Columns& source, int column) {
  Series s{};
  if (source.evaluated != nullptr) {
    if (const auto it = source.evaluated->find(column); it != source.evaluated->end() && it->second.size() >= s.size()) {
      std::copy_n(it->second.begin(), s.size(), s.begin());
      return s;
    }
  }
  for (int row = 0; row < 8760; ++row) s[row] = common::HourlyCellNumber(source.table.raw_cell(row, column));
  return s;
}

// Slot 0 is the yearly value and slots 1 to 12 are the months, the order in which the aggregate
// functions fill a MonthlyTable.
void Store(ZoneRecord& z, ZoneRecord::F32 field, const MonthlyTable& t) {
  for (std::size_t i = 0; i < 13; ++i) z.set_f32(field, t[i], i);
}

MonthlyTable Means(const Columns& table, int column) {
  const Series s = Column(table, column);
  MonthlyTable t{};
  main_hourly::MonthlyMeansFromHourly(s, t);
  return t;
}

MonthlyTable Filled(float v) {
  MonthlyTable t;
  t.fill(v);
  return t;
}

// Here rate is first a sum weighted by air volume and becomes a mean when divided by the forced
// air. With 100 m3 natural, 300 m3 forced at 0.2 1/h and 100 m3 forced at 0.6 1/h, the natural
// share is 20 % and the rate (60 + 60) / 400 = 0.3 1/h.
void StoreVentilation(ZoneRecord& z, const std::vector<SubZoneRecord>& sub_zones, const Columns& table) {
  float natural = 0, air = 0, supply = 0, exhaust = 0, rate = 0;
  for (const SubZoneRecord& s : sub_zones) {
    if (!SubZoneCounts(s)) continue;
    air += s.f32("AirVolume");
    if (s.u8("VentilationType") == 0) {
      natural += s.f32("AirVolume");
    } else {
      supply += s.f32("NominalSupplyFlow");
      exhaust += s.f32("NominalExhaustFlow");
      rate += s.f32("AirVolume") * s.f32("NaturalAirChangeOutsideForced");
    }
  }
  // Without a counted sub-zone both sums are 0 and this branch is taken, which keeps the divisions
  // below away from a zero volume.
  if (std::fabs(natural - air) < 0.01f) {
    z.set_i16("TypVetrani", 0);
    z.set_f32("ProcentoPrirozVetrani", 100.0f);
    rate = 0;
  } else if (natural != 0) {
    z.set_i16("TypVetrani", 2);
    z.set_f32("ProcentoPrirozVetrani", 100.0f * natural / air);
    rate /= air - natural;
  } else {
    z.set_i16("TypVetrani", 1);
    z.set_f32("ProcentoPrirozVetrani", 0.0f);
    rate /= air;
  }
  z.set_f32("IntPrirozVetraniMimoProvoz", rate);
  z.set_f32("PrutokINJmen", supply);
  z.set_f32("PrutokOUTJmen", exhaust);
  Store(z, "IntPrirozVetrani", natural > 0 ? Means(table, common::kNaturalAirChangeRate) : Filled(0));
  if (natural >= air) {
    Store(z, "PrumPrutokIN", Filled(0));
    Store(z, "PrumPrutokOUT", Filled(0));
    Store(z, "PodilProvozuNucVetrani", Filled(0));
    return;
  }
  const Series in = Column(table, common::kForcedSupplyFlow), out = Column(table, common::kForcedExhaustFlow);
  MonthlyTable mean_in{}, mean_out{}, share{};
  const float outside = main_hourly::MonthlyActiveHourMeans(in, out, mean_in, mean_out, share, 0.0f, rate, air - natural);
  Store(z, "PrumPrutokIN", mean_in);
  Store(z, "PrumPrutokOUT", mean_out);
  Store(z, "PodilProvozuNucVetrani", share);
  // Overwrites the rate stored further up with the one worked out from the hourly flows, so it has
  // to stay after that write.
  z.set_f32("IntPrirozVetraniMimoProvoz", outside);
}

void StoreLighting(ZoneRecord& z, const std::vector<SubZoneRecord>& sub_zones, const Columns& table) {
  // Sub-zone field -> zone field, weighted by the floor area.
  struct Weighted {
    SubZoneRecord::F32 from;
    ZoneRecord::F32 to;
  };
  // Each pair becomes a floor-area mean: RoomIndex 2 on 50 m2 and 3 on 150 m2 gives (100 + 450) /
  // 200 = 2.75. A further factor of this kind needs only a new pair here, since the sums are sized
  // from this table.
  static constexpr Weighted kWeighted[] = {
      {"LightingSpecificPower", "osv_MernyPrikonOsvetleni"}, {"RoomIndex", "osv_IndexZony"},
      {"ConstantIlluminanceFactor", "osv_CinitelKonstOsv"},  {"DaylightDependencyFactor", "osv_DalsiCinitel"},
      {"ControlSystemFactor", "osv_CinitelRizeni"},          {"LightSourceTypeFactor", "osv_CinitelTypuZdroju"},
      {"LightSourceEfficacy", "osv_UcinnostSvetel"},         {"EmergencyLightingEnergy", "osv_NouzOsv_DodE"},
      {"MaintenanceFactor", "osv_CinitelUdrzby"}};
  std::array<double, std::size(kWeighted)> sums{};
  double area = 0, controlled = 0;
  bool emergency = false;
  for (const SubZoneRecord& s : sub_zones) {
    if (!SubZoneCounts(s)) continue;
    const double a = s.f32("InternalFloorSpace");
    area += a;
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += a * s.f32(kWeighted[k].from);
    // Adds up area and is not divided later, unlike the weighted sums.
    if (s.u8("LightingControl") == 1 || s.u8("LightingControl") == 2) controlled += a;
    emergency = emergency || s.u8("HasEmergencyLighting") == 1;
  }
  for (std::size_t k = 0; k < sums.size(); ++k) z.set_f32(kWeighted[k].to, static_cast<float>(sums[k] / area));
  z.set_f32("osv_DalsiParametr", static_cast<float>(controlled));
  z.set_u8("osv_InstalNouzOsv", emergency ? 1 : 0);
  // Clears the mean that the loop above has just stored, so it must follow that loop.
  if (!emergency) z.set_f32("osv_NouzOsv_DodE", 0.0f);
  const Series lighting = Column(table, common::kLightingIlluminance);
  MonthlyTable day{}, night{};
  main_hourly::MonthlyDayNightMeans(lighting, day, night);
  Store(z, "osv_OsvetlenostDen", day);
  Store(z, "osv_OsvetlenostNoc", night);
}

// Means over the hours above 0 and their shares.
void StoreUse(ZoneRecord& z, const Columns& table, int column, ZoneRecord::F32 means,
              ZoneRecord::F32 shares) {
  const Series s = Column(table, column);
  MonthlyTable m{}, sh{};
  main_hourly::MonthlyMeanAndShare(s, m, sh);
  Store(z, means, m);
  Store(z, shares, sh);
}

// A yearly value as its box shows it after the build, with two decimals: the value the user sees is
// the value stored (the vapour production is later offered for free entry).
float AsShownWithTwoDecimals(float value) {
  // Infinity and NaN have no text in the mask, so they pass through unchanged.
  if (!std::isfinite(value)) return value;
  // Rounds by way of the text: 12.346 becomes "12.35" and is read back as 12.35. The dot is fixed
  // here, whatever separator the task uses; a text that cannot be read back leaves the value
  // unrounded.
  return common::FileNumber(common::FormatNumberMask(value, "#####0.00", '.')).value_or(value);
}

}  // namespace

float PrevailingDesignTemperature(const std::vector<SubZoneRecord>& sub_zones) {
  float best = 0, temperature = 0;
  for (const SubZoneRecord& e : sub_zones) {
    if (!SubZoneCounts(e)) continue;
    // The group is centred on this sub-zone and is not a chain of neighbours. With equal volumes
    // at 20.00, 20.08 and 20.16 °C, only the middle one gathers all three, so 20.08 is returned.
    float group = 0;
    for (const SubZoneRecord& other : sub_zones)
      if (SubZoneCounts(other) &&
          std::fabs(other.f32("DesignInternalTemperature") - e.f32("DesignInternalTemperature")) < 0.1f)
        group += other.f32("Volume");
    // Strictly greater, so an equal later group does not take over, and groups without volume
    // leave the result at 0.
    if (group > best) {
      best = group;
      temperature = e.f32("DesignInternalTemperature");
    }
  }
  return temperature;
}

void StoreZoneTotals(ZoneRecord& z, const std::vector<SubZoneRecord>& sub_zones, const SubZoneTotals& t) {
  z.set_f32("Tim", PrevailingDesignTemperature(sub_zones));
  z.set_f32("V", t.volume);
  z.set_f32("ObjemVzduchu", t.air_volume);
  // 320 m3 of air in a volume of 400 m3 gives 80 %. The guards here and below store 0 where the
  // divisor is not above 0.
  z.set_f32("ProcentoVzduchu", t.volume > 0 ? t.air_volume * 100.0f / t.volume : 0.0f);
  z.set_f32("EnVztPlocha", t.reference_area);
  z.set_f32("CistaPodlPlocha", t.floor_area);
  z.set_f32("CinitelDenniOsv", t.floor_area > 0 ? t.daylight_area_sum / t.floor_area : 0.0f);
  z.set_f32("VypoctenyPocetOsob", t.persons);
  z.set_f32("PocetBJ", t.dwelling_units);
  // A figure shared by the sub-zones is kept as entered, even with no persons; otherwise it is
  // derived, 200 m2 for 8 persons giving 25.
  z.set_f32("PlochaNaOsobu", t.equal_floor_area_per_person ? t.first_floor_area_per_person
                             : t.persons > 0              ? t.floor_area / t.persons
                                                          : 0.0f);
  z.set_u8("TypRefZony", t.other_volume > t.residential_volume ? 1 : 0);
  z.set_u8("Vytapeni", t.heated ? 1 : 0);
  z.set_u8("Chlazeni", t.cooled ? 1 : 0);
  z.set_u8("Zvlhcovani", t.humidified ? 1 : 0);
  z.set_u8("Odvlhcovani", t.dehumidified ? 1 : 0);
}

// Reads Vytapeni, Chlazeni, Zvlhcovani and Odvlhcovani from the record itself, so they must
// already be set for this zone; a stale switch would store fixed values in place of means, or the
// reverse.
void StoreZoneHourlyValues(ZoneRecord& z, const std::vector<SubZoneRecord>& sub_zones,
                           const platform::csv::CsvTable& hourly, const EvaluatedColumns* evaluated) {
  const Columns table{hourly, evaluated};
  Store(z, "vyt_Ti", z.u8("Vytapeni") == 1 ? Means(table, common::kHeatingSetPoint) : Filled(0));
  Store(z, "chlaz_Ti", z.u8("Chlazeni") == 1 ? Means(table, common::kCoolingSetPoint) : Filled(0));
  StoreVentilation(z, sub_zones, table);
  StoreLighting(z, sub_zones, table);
  StoreUse(z, table, common::kGainsPeople, "ZiskOsoby", "PodilPritomnostiOsob");
  StoreUse(z, table, common::kGainsAppliances, "ZiskSpotrebice", "PodilProvozuSpotrebicu");
  // The build shows the yearly shares with two decimals and the zone keeps them as shown.
  z.set_f32("PodilPritomnostiOsob", AsShownWithTwoDecimals(z.f32("PodilPritomnostiOsob", 0)), 0);
  z.set_f32("PodilProvozuSpotrebicu", AsShownWithTwoDecimals(z.f32("PodilProvozuSpotrebicu", 0)), 0);
  const Series hot_water = Column(table, common::kHotWaterVolume);
  MonthlyTable sums{};
  // Sums rather than means, because hourly volumes add up: 0.01 m3 in each of 8760 hours is 87.6
  // m3 a year.
  main_hourly::MonthlySumsFromHourly(hot_water, sums);
  Store(z, "tv_ObjemTV", sums);
  Store(z, "hum_RH", z.u8("Zvlhcovani") == 1 ? Means(table, common::kHumidityMinimum) : Filled(0));
  // Falls back to 100, not 0, because this is an upper limit and 0 would read as the strictest
  // one.
  Store(z, "dehum_RH", z.u8("Odvlhcovani") == 1 ? Means(table, common::kHumidityMaximum) : Filled(100));
  StoreUse(z, table, common::kVapourProduction, "ProdukceVP_m", "PodilProdukceVP");
  // Runs after StoreUse has filled ProdukceVP_m, whose slot 0 it rounds. When PouzitVlhkTridy is
  // not 0 and VlhTrida is 5, the ProdukceVP already in the record is kept.
  if (z.u8("PouzitVlhkTridy") == 0 || z.u8("VlhTrida") != 5) z.set_f32("ProdukceVP", AsShownWithTwoDecimals(z.f32("ProdukceVP_m", 0)));
}

}  // namespace main_hourly
