/*
 * Bundles the length of a photovoltaic record, its empty test and its hour model, so that an
 * estimate can work on raw bytes without knowing PvSystemRecord.
 */
#include "main/pages/pv/pv_month_estimate.h"

#include "common/records/pv_system_record.h"
#include "main/pages/pv/pv_production_run.h"

namespace pages::pv {

using common::records::PvSystemRecord;

SolarSystemKind PvSystemKind() {
  return {common::records::PvSystemRecordLayout::kLength,
          [](std::span<const char> bytes) { return common::records::is_form_empty(PvSystemRecord::from_bytes(bytes)); },
          [](std::span<const char> bytes) { return PvHourModel(PvSystemRecord::from_bytes(bytes)); }};
}

}  // namespace pages::pv
