#include "main/pages/zone/zone_subzone_rebuild.h"

#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/pages/zone/zone_requirements.h"

namespace pages::zone {
namespace {

constexpr float kNoTemperature = -100.0f;

float StoredDesignTemperature(const std::string& task_base, int zone) {
  namespace rec = common::records;
  const auto zones = rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(task_base, "DT2"));
  if (!zones || zone < 1 || zone > static_cast<int>(zones->size())) return kNoTemperature;
  return (*zones)[static_cast<std::size_t>(zone - 1)].f32("Tim");
}

}  // namespace

subzones::RequirementUpdate ZoneRequirementUpdate(vbf::Host& host, std::string task_base) {
  return [&host, base = std::move(task_base)](int zone, float theta) {
    UpdateConstructionRequirements(host, base, zone, theta,
                                   [&base](int other) { return StoredDesignTemperature(base, other); });
  };
}

}  // namespace pages::zone
