// old_u_file_record.h: OldUFileRecord, the previous version's storage of photovoltaic electricity
// (base + "U" + zone number, 8,538 bytes). The current layout keeps these fields in the ZoneRecord;
// the import reads record 1 and folds it in.
#pragma once

#include "common/records/block_moves.h"
#include "common/records/zone_record.h"

namespace common::records {

struct OldUFileRecordLayout {
  static constexpr std::string_view kName = "OldUFileRecord";
  static constexpr std::string_view kFileSuffix = "U";
  static constexpr std::size_t kLength = 8538;
  static constexpr Field kFields[] = {
      bytes("Nepouzito0", 0, 950),
      i16("PouzitAkumulaci", 950),         // 1 = storage in use
      text("Oznaceni", 952, 500),          // storage device name; the zone record keeps 75 characters
      f32("Hodnoty", 1452, 3),
      i16("Pocet", 1464),
      f32("Ztraty", 1466, 3),
      bytes("Nepouzito1478", 1478, 2060),
      text("Texty", 3538, 500, 10),
  };
};
static_assert(OldUFileRecordLayout::kLength == 8538);

using OldUFileRecord = Record<OldUFileRecordLayout>;

inline constexpr BlockMove kOldUFileMoves[] = {
    {"Hodnoty", "fv_bat_Kapacita"},
    {"Pocet", "fv_bat_Pocet"},
    {"Ztraty", "fv_bat_ZtrataKonverzeACDC"},
};
static_assert(moves_are_sound<OldUFileRecordLayout, ZoneRecordLayout>(kOldUFileMoves));

}  // namespace common::records
