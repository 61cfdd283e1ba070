// csn_evaluation.h: the evaluation of the average heat transfer coefficient against CSN 73 0540-2:
// the required value Uem,N from Uem,N,20, limited by the building type and the shape factor A/V and
// corrected for the prevailing internal temperature, the verdict, the envelope class A to G with its
// classification indicator, and the report in the report form.
#pragma once

#include <string>

#include "evaluation/report_form.h"

namespace evaluation {

struct CsnInputs {
  float volume = 0, area = 0, temperature = 0;  // as read from page 2 (printed so)
  bool residential = true;                      // "nová obytná budova"
  float uemN20 = 0, uem = 0;
};

struct CsnResult {
  float uemN = 0, uem = 0;  // both rounded to two decimals
  bool fulfilled = false;
  char envelopeClass = 'G';
  float indicator = 0;      // Uem / Uem,N, only when Uem,N > 0
  bool hasIndicator = false;
};

[[nodiscard]] CsnResult EvaluateCsn(const CsnInputs& in);

// The class of Uem against Uem,N ('A' to 'G'), and the text id of a class's description.
[[nodiscard]] char EnvelopeClass(float uem, float uemN);
[[nodiscard]] int EnvelopeClassDescriptionId(char envelopeClass);

[[nodiscard]] ReportForm CsnReport(const std::string& name, const CsnInputs& in, const CsnResult& result,
                                   char separator);

}  // namespace evaluation
