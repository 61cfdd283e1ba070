// decree_report.h: the report of the assessment against decree 264/2020. The calculation made the
// assessment and stored it in the results (Assessment, ModifiedElements); the report restates it with
// fixed texts and only decides which texts apply, from the requirement type and the elements present.
#pragma once

#include "evaluation/report_form.h"
#include "evaluation/results_file.h"

namespace evaluation {

// Writes the whole report. When the Uem section is written, `evaluatedUem` becomes the evaluated
// building's Uem of the assessment (the value the standard's evaluation then takes).
[[nodiscard]] ReportForm DecreeReport(const ResultsSummary& summary, ResultsFile& file, char separator,
                                      float& evaluatedUem);

}  // namespace evaluation
