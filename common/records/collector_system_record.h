// collector_system_record.h: CollectorSystemRecord, one solar thermal collector system of a zone (a
// group of identical collectors with the same orientation, tilt and shading), in the per-zone file
// base + "K" + zone number (6,372 bytes per record, no version tag). Also the record-level rules shared
// by the page, the zone page, the protocol and the calculation: the blank form, the empty and
// completeness tests, which records give heat, the incidence-angle modifier of the stored curves, and
// the values the page stores for the shading factor and the collector count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct CollectorSystemRecordLayout {
  static constexpr std::string_view kName = "CollectorSystemRecord";
  static constexpr std::string_view kFileSuffix = "K";
  static constexpr std::size_t kLength = 6372;
  static constexpr Field kFields[] = {
      text("ClimateDataName", 0, 500),            // copy of the task's climate data set name
      f32("Latitude", 500),                       // copy of the task's latitude [deg]
      f32("GroundAlbedo", 504),                   // copy of the task's ground reflectance
      text("CollectorName", 508, 500),
      f32("CollectorAperture", 1008),             // aperture area of one collector [m2]
      f32("Eta0", 1012),                          // optical efficiency [-]
      f32("LossCoefficientA1", 1016),             // [W/(m2.K)]
      f32("LossCoefficientA2", 1020),             // [W/(m2.K2)]
      f32("MeanFluidTemperature", 1024),          // [°C]
      i16("LongitudinalModifierEntry", 1028),     // 0 all values, 1 from the 50° value, 2 estimate
      f32("LongitudinalModifiers", 1030, 10),     // element k for 10 x k degrees
      i16("TransverseModifierEntry", 1070),       // 0 all values, 1 estimate
      f32("TransverseModifiers", 1072, 10),       // element k for 10 x k degrees
      i16("CollectorOrientation", 1112),          // 0 E .. 7 NE, 8 horizontal, 9 azimuth entered
      f32("CollectorAzimuth", 1114),              // [deg], 0 south, west positive
      f32("CollectorTilt", 1118),                 // [deg] from horizontal
      i16("CollectorType", 1122),                 // 0 flat glazed, 1..3 tube collectors
      i16("ShadingMode", 1124),                   // 0 none, 1 no beam radiation, 2 by ShadingFactor
      f32("ShadingFactor", 1126),                 // 0..1
      i16("CollectorCount", 1130),
      bytes("Reserved1", 1132, 40),               // reserved, carried as read
      bytes("Reserved2", 1172, 200),              // reserved, carried as read
      text("ReservedTexts", 1372, 500, 10),       // reserved, carried as read
  };
};

using CollectorSystemRecord = Record<CollectorSystemRecordLayout>;

namespace collector_system {
constexpr std::size_t kModifierCount = 10;  // modifiers at 0, 10, ..., 90 degrees
enum CollectorType : int16_t {
  kFlatGlazed = 0,
  kTubeFlatAbsorber = 1,
  kTubeCylindricalAbsorber = 2,
  kTubeCylindricalAbsorberReflector = 3,
};
enum ShadingMode : int16_t { kUnshaded = 0, kNoBeamRadiation = 1, kByShadingFactor = 2 };
enum LongitudinalEntry : int16_t { kAllLongitudinalValues = 0, kFromValueAt50 = 1, kLongitudinalEstimate = 2 };
enum TransverseEntry : int16_t { kAllTransverseValues = 0, kTransverseEstimate = 1 };
enum Orientation : int16_t {
  kEast = 0, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest, kNorth, kNorthEast, kHorizontal,
  kAzimuthEntered = 9,
};
enum class ModifierCurve { Longitudinal, Transverse };
}  // namespace collector_system

// The record of a blank form with the task's current climate data name, latitude and albedo: blank
// name, shading factor 1, one collector, type 0, orientation south, no shading, both entry modes 0,
// both modifier curves 1 at 0 degrees and 0 elsewhere, everything else 0.
[[nodiscard]] CollectorSystemRecord new_collector_system_record(std::string_view climate_data_name, float latitude,
                                                                float albedo);

// The empty test (IsFormEmpty) of the collectors page and the zone page: count x aperture x eta0 is 0
// in single precision, or none of aperture, eta0, a1 and mean fluid temperature is positive.
[[nodiscard]] bool is_form_empty(const CollectorSystemRecord& r);

// The page's completeness: aperture, eta0, a1 and mean fluid temperature positive, a positive
// longitudinal modifier among 10..80 degrees and, for a tube collector, a positive transverse one too.
[[nodiscard]] bool has_all_parameters(const CollectorSystemRecord& r);
// The overview list's mark: has_all_parameters and a climate data name that is not blank.
[[nodiscard]] bool is_complete(const CollectorSystemRecord& r);

// The calculation's test whether a record gives heat: aperture, count, mean fluid temperature, eta0
// and a1 all positive.
[[nodiscard]] bool has_production_data(const CollectorSystemRecord& r);

// Incidence-angle modifier of a stored curve at `angle_deg` [deg]: linear between the elements at
// 10-degree steps; 1 at 0 degrees or less and 0 at 90 degrees or more, whatever the curve holds.
[[nodiscard]] double incidence_angle_modifier(const CollectorSystemRecord& r, collector_system::ModifierCurve curve,
                                              double angle_deg);
// The beam's modifier: the longitudinal curve at longitudinal_deg, times the transverse curve at
// transverse_deg when the collector has a biaxial modifier.
[[nodiscard]] double beam_incidence_modifier(const CollectorSystemRecord& r, bool biaxial, double longitudinal_deg,
                                             double transverse_deg);

// What the page stores for an entered shading factor: clamped to 0..1.
[[nodiscard]] float stored_collector_shading_factor(float entered);
// What the page stores for an entered collector count: the nearest integer (a half to the even
// neighbour), negative values as 0; nullopt when it does not fit the 16-bit field (the field then
// keeps its value).
[[nodiscard]] std::optional<int16_t> stored_collector_count(float entered);

}  // namespace common::records
