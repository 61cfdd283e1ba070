// solar_construction_record.h: SolarConstructionRecord, one special solar construction of a zone, in
// the per-zone file base + "T" + zone number (3,358 bytes per record). No page creates or edits it:
// the calculation reads it, the type pages rename and revalue the construction type it names, the
// certificate updates its requirement values and the heat-capacity sum takes its area. Only the
// fields those readers use are named; the rest is carried as read in reserved blocks.
#pragma once

#include <cstddef>

#include "common/records/record.h"

namespace common::records {

struct SolarConstructionRecordLayout {
  static constexpr std::string_view kName = "SolarConstructionRecord";
  static constexpr std::string_view kFileSuffix = "T";
  static constexpr std::size_t kLength = 3358;
  static constexpr Field kFields[] = {
      text("VersionTag", 0, 10),
      i16("HeaderInt1", 10),             // meaning not used by this system; carried as read
      i16("HeaderInt2", 12),             // meaning not used by this system; carried as read
      text("TypeName", 14, 150),         // construction type (CompositionRecord); blank = not in use
      bytes("Reserved1", 164, 150),
      f32("AreaFactor1", 314),           // the construction's area is AreaFactor1 x AreaFactor2 [m2]
      f32("AreaFactor2", 318),
      i16("ChangeCode", 322),            // changed-construction (renovation) code
      text("TypeCode", 324, 10),         // requirement-type code
      f32("UN20", 334),                  // U,N,20 [W/(m2.K)]
      f32("URq", 338),                   // required U [W/(m2.K)]
      f32("URec", 342),                  // recommended U [W/(m2.K)]
      bytes("Reserved2", 346, 82),
      f32("R", 428),                     // thermal resistance of the type [m2.K/W]
      bytes("Reserved3", 432, 34),
      f32("RCopy", 466),                 // the same resistance again
      bytes("Reserved4", 470, 2888),
  };
};

using SolarConstructionRecord = Record<SolarConstructionRecordLayout>;

// True when the record names a construction type (a blank name marks a record not in use).
[[nodiscard]] bool is_in_use(const SolarConstructionRecord& r);

// The construction's area as the heat-capacity sum takes it: AreaFactor1 x AreaFactor2 [m2].
[[nodiscard]] double construction_area(const SolarConstructionRecord& r);

// Writes the thermal resistance of the construction type into both of its fields.
void set_thermal_resistance(SolarConstructionRecord& r, float resistance);

}  // namespace common::records
