/*
 * Turns stored codes into printed texts and marks the equipment types that zones and unheated
 * spaces name. Each lookup tests its code against the table and has a fixed answer outside it, so
 * a code from a record cannot index past the end. EquipmentReferences gathers the names from the
 * task files, and MarkEquipmentInUse compares each type's name with them and stores the result in
 * InUse.
 */
#include "main/protocols/input/equipment_names.h"

#include <iterator>
#include <string_view>

#include "common/enex_kinds.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/protocols/input/type_usage.h"

namespace protocols {
namespace {

using namespace common::records;

// The ids are not ascending with the codes.
constexpr int kCarrierTextIds[] = {3428, 3422, 3421, 3425, 3424, 3429, 3427,
                                   3426, 3436, 3434, 3432, 3431, 3433, 3435};

// N is deduced from the array, so the limit follows the table when entries are added.
template <class T, std::size_t N>
bool InTable(const T (&)[N], int code) {
  return code >= 0 && code < static_cast<int>(N);
}

// Adds every entry of a repeated text field; the number of entries comes from the field's own
// layout.
void AddNames(UsedNames& used, const ZoneRecord& z, ZoneRecord::Txt field) {
  const std::size_t count = field.field().count;
  for (std::size_t i = 0; i < count; ++i) used.Add(z.text(field, i));
}

UsedNames EquipmentReferences(const ProtocolRun& run) {
  UsedNames used;
  ForEachRecord<UnheatedSpaceUseRecordLayout>(run.host, TaskFile(run.task_base, "DT4"),
                                              [&](const UnheatedSpaceUseRecord& r) { used.Add(r.text("DeviceTypeName")); });
  ForEachRecord<ZoneRecordLayout>(run.host, TaskFile(run.task_base, "DT2"), [&](const ZoneRecord& z) {
    used.Add(z.text("vyt_TypVZT"));
    AddNames(used, z, "vyt_Zdroj.Nazev");
    AddNames(used, z, "vent_Zarizeni.Nazev");
    AddNames(used, z, "hum_Zarizeni.Nazev");
    AddNames(used, z, "dehum_Zarizeni.Nazev");
    AddNames(used, z, "tv_Zdroj.Nazev");
    used.Add(z.text("chl_TypVZT"));
    AddNames(used, z, "chl_Zdroj.Nazev");
    if (z.i16("ZdrojElektriny") == 1) used.Add(z.text("gen_Nazev"));
  });
  return used;
}

}  // namespace

std::string EquipmentCarrierName(int code) {
  return InTable(kCarrierTextIds, code) ? common::str(kCarrierTextIds[code]) : std::string();
}

// The register's kinds as the equipment page lists them after its item 0, which the protocol leaves
// empty; a code beyond the list reads as the list's last kind, "Jiný zdroj tepla".
std::string HeatSourceEnexName(int code) {
  constexpr int kKinds = static_cast<int>(std::size(common::kHeatSourceEnexKinds));
  if (code == 0) return {};
  // Code 1 is entry 0 of the array. Negative codes and codes past the list both end at its last
  // entry.
  return std::string(common::kHeatSourceEnexKinds[code > 0 && code <= kKinds ? code - 1 : kKinds - 1]);
}

std::string ColdSourceEnexName(int code) {
  if (code <= 0 || code > static_cast<int>(std::size(common::kColdSourceEnexKinds))) return {};
  return std::string(common::kColdSourceEnexKinds[code - 1]);
}

// Ids 702 to 713 hold the months in order, so index 1 gives 703.
std::string MonthName(int index) { return index >= 0 && index <= 11 ? common::str(702 + index) : std::string(); }

void MarkEquipmentInUse(const ProtocolRun& run, std::vector<EquipmentRecord>& types) {
  const UsedNames used = EquipmentReferences(run);
  // The flag is written for every type, so a repeated call also clears marks that no longer apply.
  for (EquipmentRecord& e : types) e.set_i16("InUse", used.Contains(e.text("Name")) ? 1 : 0);
}

}  // namespace protocols
