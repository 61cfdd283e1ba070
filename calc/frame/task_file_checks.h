// task_file_checks.h: the check of every record file of a task before the calculation uses it. Each
// task-wide file (base + "DT1".."DT9") and each per-zone file of zones 1..ZoneCount that exists is read
// whole through its layout; a file that cannot be read or whose length is not a whole number of records
// stops the run with the input-data message. A sub-zone file of an older format only warns.
#pragma once

#include "calc/frame/run_context.h"

namespace calc {

// Throws FatalError (kInputDataMessage) on the first bad file; the task record and as many zone records
// as the command line names must be there.
void CheckTaskRecordFiles(RunContext& context);

}  // namespace calc
