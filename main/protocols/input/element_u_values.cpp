/*
 * Collects the distinct stored U values of the opaque constructions under the name of their
 * composition. ReadElementUValues passes each record of the zones' S files to Add, and Of looks
 * the values up afterwards. Both put the name through NormalName, so they must keep the same
 * normalisation to find each other's entries.
 */
#include "main/protocols/input/element_u_values.h"

#include "common/number_mask.h"
#include "common/records/opaque_record.h"
#include "main/protocols/input/type_usage.h"

namespace protocols {

void ElementUValues::Add(std::string_view composition, float u) {
  const std::string name = NormalName(composition);
  // Written as !(u > 0) the test also drops a NaN, which would break the ordering of the set.
  if (name.empty() || !(u > 0)) return;
  // As the protocol prints it ("0.000"), so a stored 0.1255 is the 0.126 every page shows.
  by_name_[name].insert(common::ValueThroughMask(u, "0.000"));
}

std::set<float> ElementUValues::Of(std::string_view composition) const {
  const auto it = by_name_.find(NormalName(composition));
  return it == by_name_.end() ? std::set<float>{} : it->second;
}

ElementUValues ReadElementUValues(const ProtocolRun& run) {
  using common::records::OpaqueRecord;
  using common::records::OpaqueRecordLayout;
  ElementUValues values;
  for (const auto& path : ZoneFiles(run.task_base, 'S', {"STN"}))
    ForEachRecord<OpaqueRecordLayout>(run.host, path,
                                      [&](const OpaqueRecord& r) { values.Add(r.text("TypeName"), r.f32("UValue")); });
  return values;
}

}  // namespace protocols
