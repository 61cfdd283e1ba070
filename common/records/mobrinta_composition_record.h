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
      bytes("Rezerva3", 446, 2),
      // The auxiliary data of the layers, shaped as the CompositionRecord's fields of the same names
      // with 10 layer slots for its 20: element (layer, k) at layer + 10 k.
      i16("VypL_Volby", 448, 10 * 6),         // (layer, 0..5) 0 = conductivity from an auxiliary calculation
      f32("VypL_Vzduch", 568, 10 * 14),
      f32("VypL_Rozmery", 1128, 10 * 8),
      text("VypL_Texty", 1448, 30, 10 * 10),
      f32("VypL_Hodnoty", 4448, 10 * 22),
      f32("VypL_C", 5328, 10 * 6),
      f32("VypL_Ro", 5568, 10 * 6),
      i16("VypL_Volby2", 5808, 10 * 6),       // (layer, 0..5) 5 = thickness from an auxiliary calculation
      f32("Spad1", 5928, 10 * 20),
      f32("Spad2", 6728, 10 * 20),
      f32("Spad3", 7528, 10 * 20),
      text("Nazev", 8328, 100),          // name of the construction
      bytes("Rezerva4", 8428, 4),
      f32("Rse", 8432),                  // external surface resistance [m²·K/W]
      bytes("Rezerva5", 8436, 568),
  };
};

using MobrintaCompositionRecord = Record<MobrintaCompositionRecordLayout>;

}  // namespace common::records
