/*
 * Answers yes-or-no questions about a zone's record files by searching for the first record that
 * meets a condition. The public checks differ in record layout and condition, and the "no data"
 * ones negate the search, so a file without records counts as no data.
 */
#include "calc/frame/input_file_checks.h"

#include <functional>

#include "calc/frame/fatal_error.h"
#include "calc/frame/input_data_message.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_file_name.h"

namespace calc {

namespace {

using common::records::OpaqueRecordLayout;
using common::records::Record;
using common::records::TransparentRecordLayout;

// True when some record of the zone's file of layout L satisfies `counts`; false for a missing file.
template <class L>
bool AnyRecord(const std::string& task_prefix, int zone, const std::function<bool(const Record<L>&)>& counts) {
  const auto path = common::records::zone_file_path(task_prefix, L::kFileSuffix[0], zone);
  auto records = common::records::read_records<L>(path);
  // An empty result means the file could not be read. A missing file has to arrive as a list
  // without records, which the loop below answers with false.
  if (!records) throw FatalError(kInputDataMessage);
  for (const auto& record : *records)
    if (counts(record)) return true;
  return false;
}

// Only exactly 1 includes a record; 0, -1 or 2 leave it out.
bool Included(int16_t flag) { return flag == 1; }

}  // namespace

bool NoOpaqueConstructionData(const std::string& task_prefix, int zone) {
  return !AnyRecord<OpaqueRecordLayout>(task_prefix, zone, [](const auto& r) {
    // One positive value is enough: a U-value of 0.2 with an area of 0 is already data.
    return Included(r.i16("IncludeInCalculation")) && (r.f32("NetSurface") > 0 || r.f32("UValue") > 0);
  });
}

bool NoWindowData(const std::string& task_prefix, int zone) {
  return !AnyRecord<TransparentRecordLayout>(task_prefix, zone, [](const auto& r) {
    return Included(r.i16("IncludeInCalculation")) &&
           (r.f32("Width") > 0 || r.f32("Height") > 0 || r.f32("UValue") > 0 || r.f32("SolarTransmittance") > 0);
  });
}

bool AnyOpaqueConstructionUsed(const std::string& task_prefix, int zone) {
  return AnyRecord<OpaqueRecordLayout>(task_prefix, zone,
                                       [](const auto& r) { return Included(r.i16("IncludeInCalculation")); });
}

bool AnyWindowUsed(const std::string& task_prefix, int zone) {
  return AnyRecord<TransparentRecordLayout>(task_prefix, zone,
                                            [](const auto& r) { return Included(r.i16("IncludeInCalculation")); });
}

bool AnyWindowJunctionBridge(const std::string& task_prefix, int zone) {
  return AnyRecord<TransparentRecordLayout>(task_prefix, zone, [](const auto& r) {
    // The inclusion flag is not asked here, so a record left out of the calculation counts too, as
    // does a negative transmittance.
    return r.f32("PsiJamb") != 0 || r.f32("PsiHead") != 0 || r.f32("PsiSill") != 0;
  });
}

}  // namespace calc
