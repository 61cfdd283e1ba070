// mobrinta_composition_record.h: MobrintaCompositionRecord, one construction of a task of the maker's
// summer-stability program (its "dt2" file, 9,004 bytes per record): up to ten layers and the name.
// Only the composition import reads it; the other bytes are carried as read.
#pragma once

#include <cstddef>

#include "common/records/record.h"

namespace common::records {

struct MobrintaCompositionRecordLayout {
  static constexpr std::string_view kName = "MobrintaCompositionRecord";
  static constexpr std::string_view kFileSuffix = "dt2";
  static constexpr std::size_t kLength = 9004;
  static constexpr Field kFields[] = {
      bytes("Hlavicka", 0, 66),         // the program's own values, carried as read
      i16("Pouzit", 66, 10),            // per layer: 1 = the layer is part of the composition
      text("NazevVrstvy", 86, 20, 10),  // per layer: name
      f32("D", 286, 10),                // per layer: thickness [m]
      f32("La", 326, 10),               // per layer: thermal conductivity [W/(m·K)]
      bytes("Rezerva1", 366, 7962),     // carried as read
      text("Nazev", 8328, 100),         // name of the construction
      bytes("Rezerva2", 8428, 576),     // carried as read
  };
};

using MobrintaCompositionRecord = Record<MobrintaCompositionRecordLayout>;

inline constexpr std::size_t kMobrintaLayers = 10;

}  // namespace common::records
