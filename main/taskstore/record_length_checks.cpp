/*
 * Decides whether stored task files fit the current record layouts. The public checks only pair a
 * file with its record length and warning text; check_file does the test and the warning, and
 * check_zones applies it to one zone's file or to a run of them. IsCurrentResultFile stands apart:
 * it reads a version value from XML and reports through its result alone.
 */
#include "main/taskstore/record_length_checks.h"

#include "common/file_paths.h"
#include "common/records/collector_system_record.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/solar_construction_record.h"
#include "common/records/sub_zone_record.h"
#include "common/records/task_record.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_link_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "common/xml_file_read.h"
#include "main/taskstore/task_naming.h"
#include "platform/text/fixed_text.h"

namespace taskstore {
namespace r = common::records;
namespace {

bool check_file(vbf::Host& host, const std::string& path, std::size_t record_length, int text_id) {
  if (!common::FileExists(path)) return true;
  // Only the length is examined, never the contents. With a record length of 100, 300 bytes leave
  // no remainder and pass, while 250 leave 50 and warn. An empty file passes too, since 0 leaves
  // no remainder.
  if (common::FileSize(path) % record_length == 0) return true;
  host.beep();
  host.msgBox(common::str(text_id), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
  return false;
}

bool check_zones(vbf::Host& host, const std::string& base, char letter, int16_t zone, int16_t zone_count,
                 std::size_t record_length, int text_id) {
  // A zone other than 0 is checked alone and zone_count is not looked at, so a zone above the
  // count is still checked.
  if (zone != 0) return check_file(host, ZoneFilePath(base, letter, zone), record_length, text_id);
  bool ok = true;
  for (int z = 1; z <= zone_count; ++z) {
    // The loop does not stop at the first bad file, so the user is warned of each one in a single
    // pass. With a zone_count of 0 nothing is checked and the result is true.
    if (!check_file(host, ZoneFilePath(base, letter, z), record_length, text_id)) ok = false;
  }
  return ok;
}

}  // namespace

// The length comes from the same layout type that describes the record, so a changed layout
// changes the check with it. The number is the string table entry shown as the warning.
bool CheckDT1Format(vbf::Host& h, const std::string& p) { return check_file(h, p, r::TaskRecordLayout::kLength, 17550); }
bool CheckDT2Format(vbf::Host& h, const std::string& p) { return check_file(h, p, r::ZoneRecordLayout::kLength, 17552); }
bool CheckDT3Format(vbf::Host& h, const std::string& p) { return check_file(h, p, r::ZoneLinkRecordLayout::kLength, 17553); }
bool CheckDT4Format(vbf::Host& h, const std::string& p) {
  return check_file(h, p, r::UnheatedSpaceUseRecordLayout::kLength, 17554);
}
bool CheckDT5Format(vbf::Host& h, const std::string& p) { return check_file(h, p, r::EquipmentRecordLayout::kLength, 17710); }
bool CheckDT6Format(vbf::Host& h, const std::string& p) {
  return check_file(h, p, r::CompositionRecordLayout::kLength, 17556);
}
bool CheckDT7Format(vbf::Host& h, const std::string& p) { return check_file(h, p, r::WindowTypeRecordLayout::kLength, 17557); }
bool CheckDT8Format(vbf::Host& h, const std::string& p) {
  return check_file(h, p, r::CurtainWallTypeRecordLayout::kLength, 17558);
}
bool CheckDT9Format(vbf::Host& h, const std::string& p) {
  return check_file(h, p, r::UsageProfileRecordLayout::kLength, 17773);
}

// Defines one public per-zone check. The letter, the layout and the text must belong to the same
// file kind: a wrong layout here still compiles but measures the file against another record's
// length.
#define KALORIN_ZONE_CHECK(Name, Letter, Layout, TextId)                                      \
  bool Name(vbf::Host& h, const std::string& base, int16_t zone, int16_t zone_count) {         \
    return check_zones(h, base, Letter, zone, zone_count, r::Layout::kLength, TextId);          \
  }
KALORIN_ZONE_CHECK(CheckCxxFormat, 'C', CurtainWallRecordLayout, 17563)
KALORIN_ZONE_CHECK(CheckDxxFormat, 'D', SubZoneRecordLayout, 18061)
KALORIN_ZONE_CHECK(CheckFxxFormat, 'F', PvSystemRecordLayout, 17567)
KALORIN_ZONE_CHECK(CheckJxxFormat, 'J', ThermalBridgeRecordLayout, 17564)
KALORIN_ZONE_CHECK(CheckKxxFormat, 'K', CollectorSystemRecordLayout, 17568)
KALORIN_ZONE_CHECK(CheckOxxFormat, 'O', TransparentRecordLayout, 17560)
KALORIN_ZONE_CHECK(CheckPxxFormat, 'P', FloorRecordLayout, 17561)
KALORIN_ZONE_CHECK(CheckSxxFormat, 'S', OpaqueRecordLayout, 17559)
KALORIN_ZONE_CHECK(CheckTxxFormat, 'T', SolarConstructionRecordLayout, 17566)
KALORIN_ZONE_CHECK(CheckZxxFormat, 'Z', UnheatedSpaceRecordLayout, 17562)
#undef KALORIN_ZONE_CHECK

bool IsCurrentResultFile(vbf::Host& host, const std::string& path) {
  // Each failed step returns false at once: no file, a load that gives back a non-empty text, or a
  // document without a root.
  if (!common::FileExists(path)) return false;
  common::CXMLFileRead reader(host);
  int32_t error = 0;
  if (!reader.LoadXMLFile(path, error).empty()) return false;
  bool found = false;
  if (reader.Root().empty()) return false;
  const std::string version = reader.GetNodeValue("//Building/DataVersion", false, found);
  // The node must exist, and its value is compared as text once blanks are trimmed: " 2023.0 " is
  // current, while "2023" would not be.
  return found && platform::text::trim_blanks(version) == "2023.0";
}

}  // namespace taskstore
