/*
 * Asks the open zone page first and reads the stored zone record only when the page gives no
 * answer.
 */
#include "main/registration/zone_junction_input.h"

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"

namespace pages {

bool ZoneJunctionInput(const std::string& task_base, int16_t zone, const ZonePageLink* zone_page) {
  namespace rec = common::records;
  if (zone_page != nullptr)
    if (const auto on = zone_page->chkUmoznitZadaniPsi()) return *on;
  const auto zones = rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(task_base, "DT2"));
  // Zones count from 1, records from 0: with three records, zone 3 reads index 2 and zone 4 gives
  // true.
  if (!zones || zone < 1 || static_cast<std::size_t>(zone) > zones->size()) return true;
  return (*zones)[static_cast<std::size_t>(zone - 1)].u8("UmoznitZadaniPsi") == 1;
}

}  // namespace pages
