// old_task_record.h: OldTaskRecord, the single record of the previous version's task data file
// (base + "DT1", 32,348 bytes), and where its fields lie in the current TaskRecord. The import reads
// it; nothing writes it.
#pragma once

#include "common/records/block_moves.h"
#include "common/records/task_record.h"

namespace common::records {

struct OldTaskRecordLayout {
  static constexpr std::string_view kName = "OldTaskRecord";
  static constexpr std::string_view kFileSuffix = "DT1";
  static constexpr std::size_t kLength = 32348;
  static constexpr Field kFields[] = {
      text("Verze", 0, 10),
      text("NazevBudovy", 10, 150),
      text("Zakazka", 160, 100),
      text("Zpracovatel", 260, 100),
      text("Datum", 360, 20),
      i16("TypBudovy", 380),
      i16("TypVypoctu", 382),              // interpreted differently now: not taken over
      i16("Uroven", 384),
      i16("Pozadavek", 386),
      i16("KlimaData", 388),               // not taken over
      text("NazevLokality", 390, 150),     // not taken over
      bytes("Nepouzito540", 540, 528),
      f32("TeNavrhova", 1068),
      f32("ZemSirka", 1072),
      f32("RozdilOblohy", 1076),
      bytes("Nepouzito1080", 1080, 48),
      f32("RychlostVetru", 1128),
      f32("Teren", 1132),
      f32("Kryti", 1136),
      i16("Nepouzito1140", 1140),
      bytes("Prukaz", 1142, 15806),        // certificate, building, project, measures and specialist
      bytes("Rezerva", 16948, 400),
      text("UcelPENB", 17348, 100),
      text("RezervaText", 17448, 400),
      text("RezervaTexty", 17848, 500, 29),
  };
};
static_assert(OldTaskRecordLayout::kLength == 32348);

using OldTaskRecord = Record<OldTaskRecordLayout>;

// What carries over into the current task record; the 15,806-byte block moves whole from 1142 to 814.
inline constexpr BlockMove kOldTaskRecordMoves[] = {
    {"NazevBudovy", "NazevBudovy"}, {"Zakazka", "Zakazka"},       {"Zpracovatel", "Zpracovatel"},
    {"Datum", "Datum"},             {"UcelPENB", "UcelPENB"},     {"TypBudovy", "TypBudovy"},
    {"Uroven", "Uroven"},           {"Pozadavek", "Pozadavek"},   {"TeNavrhova", "TeNavrhova"},
    {"ZemSirka", "ZemSirka"},       {"RozdilOblohy", "RozdilOblohy"}, {"RychlostVetru", "RychlostVetru"},
    {"Teren", "Teren"},             {"Kryti", "Kryti"},           {"Prukaz", "EvidCisloPENB"},
};
static_assert(moves_are_sound<OldTaskRecordLayout, TaskRecordLayout>(kOldTaskRecordMoves));

}  // namespace common::records
