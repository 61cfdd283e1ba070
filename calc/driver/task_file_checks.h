// task_file_checks.h: the check of every record file of a task before the calculation uses it. Each
// task-wide file (base + "DT1".."DT9") and each per-zone file of zones 1..ZoneCount that exists is read
// whole through its layout; a file that cannot be read or whose length is not a whole number of records
// (the sub-zone files included) stops the run with the input-data message and the file's name, and so
// does a record value that is no finite number or lies outside its domain (input_value_gate.h).
#pragma once

#include "calc/model/run_context.h"

namespace calc {

// Throws FatalError on the first bad file or value; the task record and as many zone records as the
// command line names must be there.
void CheckTaskRecordFiles(RunContext& context);

}  // namespace calc
