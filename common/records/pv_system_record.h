// pv_system_record.h: PvSystemRecord, one photovoltaic system of a zone (a group of identically
// installed panels of one type with its inverter and losses), in the per-zone file base + "F" + zone
// number (6,824 bytes per record, no version tag). Also the record-level rules of the page and the
// calculation: the blank form, the empty and completeness tests, which records carry production data,
// and the values the page stores for the shading factor and the panel count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/records/record.h"

namespace common::records {

struct PvSystemRecordLayout {
  static constexpr std::string_view kName = "PvSystemRecord";
  static constexpr std::string_view kFileSuffix = "F";
  static constexpr std::size_t kLength = 6824;
  static constexpr Field kFields[] = {
      text("ClimateDataName", 0, 500),              // copy of the task's climate data set name
      f32("Latitude", 500),                         // copy of the task's latitude [deg]
      f32("Albedo", 504),                           // copy of the task's ground reflectance, 0..1
      text("PanelName", 508, 500),
      f32("PanelSurface", 1008),                    // surface of one panel [m2]
      f32("PanelEfficiency", 1012),                 // efficiency at standard test conditions [%]
      f32("PowerTemperatureCoefficient", 1016),     // [%/K], negative for real panels
      f32("AngularLossFactor", 1020),               // [-]
      i16("TemperatureMethod", 1024),               // 0 nominal operating temperature, 1 Sandia model
      f32("NominalOperatingTemperature", 1026),     // [°C]
      i16("LayerArrangement", 1030),                // Sandia: 0 glass-cell-glass, 1 glass-cell-foil
      i16("LowIrradianceMethod", 1032),             // 0 known efficiency loss, 1 by cell technology
      f32("LowIrradianceEfficiencyLoss", 1034),     // loss from 1000 to 200 W/m2 [%]
      i16("PanelTechnology", 1038),                 // 0 c-Si, 1 CdTe/CdS, 2 CI(G)S, 3 a-Si
      i16("Orientation", 1040),                     // 0 E .. 7 NE, 8 horizontal, 9 azimuth entered
      f32("PanelAzimuth", 1042),                    // [deg] from south, west positive, -180..180
      f32("PanelTilt", 1046),                       // [deg] from horizontal, 0..90
      i16("MountingType", 1050),                    // 0 open, 1 on a construction, 2 rows on a flat roof
      f32("RowReduction", 1052),                    // [%], only with MountingType 2
      i16("ShadingMode", 1056),                     // 0 none, 1 no direct radiation, 2 by ShadingFactor
      f32("ShadingFactor", 1058),                   // 0..1
      i16("PanelCount", 1062),
      text("InverterName", 1064, 500),
      f32("InverterMaxEfficiency", 1564),           // [%]
      f32("InverterEuroEfficiency", 1568),          // [%]
      f32("DcLosses", 1572),                        // [%]
      f32("AcLosses", 1576),                        // [%]
      f32("OtherLosses", 1580),                     // soiling, snow and similar [%]
      i16("SpareIntegers", 1584, 20),               // reserved, carried as read
      f32("SpareValues", 1624, 50),                 // reserved, carried as read
      text("SpareTexts", 1824, 500, 10),            // reserved, carried as read
  };
};

using PvSystemRecord = Record<PvSystemRecordLayout>;

namespace pv_system {
enum TemperatureMethod : int16_t { kNominalOperatingTemperature = 0, kSandiaModel = 1 };
enum LowIrradianceMethod : int16_t { kKnownEfficiencyLoss = 0, kByCellTechnology = 1 };
enum Orientation : int16_t {
  kEast = 0, kSouthEast, kSouth, kSouthWest, kWest, kNorthWest, kNorth, kNorthEast, kHorizontal,
  kAzimuthEntered = 9,
};
enum MountingType : int16_t { kOpen = 0, kOnConstruction = 1, kRowsOnFlatRoof = 2 };
enum ShadingMode : int16_t { kUnshaded = 0, kNoDirectRadiation = 1, kByShadingFactor = 2 };
}  // namespace pv_system

// The record of a blank form with the task's current climate data name, latitude and albedo:
// orientation south, row reduction 2 %, shading factor 1, one panel, inverter efficiencies 96 and
// 95 %, losses 2 (DC), 1 (AC) and 2 % (other), empty texts, everything else 0.
[[nodiscard]] PvSystemRecord new_pv_system_record(std::string_view climate_data_name, float latitude, float albedo);

// The empty test (IsFormEmpty): PanelCount x PanelSurface x PanelEfficiency is 0.
[[nodiscard]] bool is_form_empty(const PvSystemRecord& r);

// The page's completeness of a record: surface, efficiency and angular loss factor above 0, power
// temperature coefficient not 0, both inverter efficiencies above 0 and, with the nominal operating
// temperature method, that temperature not 0.
[[nodiscard]] bool has_all_parameters(const PvSystemRecord& r);
// The overview list's mark: has_all_parameters and a climate data name that is not blank.
[[nodiscard]] bool is_complete(const PvSystemRecord& r);

// The calculation's test whether a record gives production: surface and count above 0, and the
// inverter efficiencies, nominal operating temperature, power temperature coefficient, efficiency and
// angular loss factor all non-zero. A zone has photovoltaic data when one of its records passes.
[[nodiscard]] bool has_production_data(const PvSystemRecord& r);

// What the page stores for an entered shading factor: clamped to 0..1.
[[nodiscard]] float stored_shading_factor(float entered);
// What the page stores for an entered panel count: the nearest integer (a half to the even
// neighbour), negative values as 0; nullopt when it does not fit the 16-bit field (the field then
// keeps its value).
[[nodiscard]] std::optional<int16_t> stored_panel_count(float entered);

}  // namespace common::records
