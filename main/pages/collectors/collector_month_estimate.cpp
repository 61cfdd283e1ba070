/*
 * Supplies the record length and two functions that each decode the raw bytes of one collector
 * record, the first to tell whether it is empty, the second to build its hour model.
 */
#include "main/pages/collectors/collector_month_estimate.h"

#include "common/records/collector_system_record.h"
#include "main/pages/collectors/collector_production_run.h"

namespace pages::collectors {

using common::records::CollectorSystemRecord;

SolarSystemKind CollectorSystemKind() {
  return {common::records::CollectorSystemRecordLayout::kLength,
          [](std::span<const char> bytes) {
            return common::records::is_form_empty(CollectorSystemRecord::from_bytes(bytes));
          },
          [](std::span<const char> bytes) { return CollectorHourModel(CollectorSystemRecord::from_bytes(bytes)); }};
}

}  // namespace pages::collectors
