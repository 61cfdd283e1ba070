// task_data.h: the task's general data as the calculation holds it for the whole run: the task record
// (base + "DT1") and the values taken from it once when it is loaded.
#pragma once

#include <ctime>
#include <string>

#include "common/carrier_factors.h"
#include "common/records/task_record.h"

namespace calc {

struct TaskData {
  common::records::TaskRecord Record;  // the task buffer, read only after loading
  int ReferenceVariantCode = 0;        // "Uroven": 0, 1 or 2; 2 computes one reference building only
  float SiteLatitude = 0.0f;           // [deg], positive north
  float SiteLongitude = 0.0f;          // [deg], positive east
  float SiteTimeZone = 0.0f;           // [h]
  float GroundAlbedo = 0.0f;           // [-]
  // The carrier factors in force on the task's processing date ("Datum"; today when it holds no date).
  common::FactorEdition Factors = common::FactorEdition::kDecree2020;
};

// Reads base + "DT1" into `task` (the factors by its date, else by `today`); a missing or unreadable file throws FatalError with the input-data
// message.
void LoadTaskRecord(const std::string& task_prefix, TaskData& task, std::time_t today = std::time(nullptr));

}  // namespace calc
