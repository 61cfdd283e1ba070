// mobrinta_composition_record.h: MobrintaCompositionRecord, one construction of the simulation program
// Mobrinta's composition file (task base + "dt2", 9,004 bytes per record, up to 10 layers), as far as
// the composition import reads it. Everything else is carried as read.
#pragma once

#include <cstddef>

#include "common/records/record.h"

namespace common::records {

struct MobrintaCompositionRecordLayout {
  static constexpr std::string_view kName = "MobrintaCompositionRecord";
  static constexpr std::size_t kLength = 9004;
  static constexpr Field kFields[] = {
      bytes("Rezerva1", 0, 6),
      f32("Rsi", 6),                     // internal surface resistance [m²·K/W]
      bytes("Rezerva2", 10, 56),
      i16("Pouzit", 66, 10),             // per layer: 1 = the layer is part of the composition
      text("NazevVrstvy", 86, 20, 10),   // per layer: name
      f32("D", 286, 10),                 // per layer: thickness [m]
      f32("La", 326, 10),                // per layer: thermal conductivity [W/(m·K)]
      f32("C", 366, 10),                 // per layer: specific heat capacity [J/(kg·K)]
      f32("Ro", 406, 10),                // per layer: density [kg/m³]
      bytes("Rezerva3", 446, 7882),
      text("Nazev", 8328, 100),          // name of the construction
      bytes("Rezerva4", 8428, 4),
      f32("Rse", 8432),                  // external surface resistance [m²·K/W]
      bytes("Rezerva5", 8436, 568),
  };
};

using MobrintaCompositionRecord = Record<MobrintaCompositionRecordLayout>;

}  // namespace common::records
