/*
 * Compares a building's average heat transfer coefficient with its required value and sets the
 * outcome as a report. EvaluateCsn fills a CsnResult from the inputs; CsnReport evaluates nothing
 * itself and prints that result beside the raw inputs, so both arguments must belong to the same
 * evaluation.
 */
#include "evaluation/csn_evaluation.h"

#include "common/envelope_requirement.h"

#include "evaluation/evaluation_strings.h"
#include "evaluation/results_file.h"
#include "platform/rtf/rtf_code_page.h"

namespace evaluation {
CsnResult EvaluateCsn(const CsnInputs& in) {
  // Temperatures under 10 are evaluated as 10, though the report prints the input unchanged: with
  // 8, 10 is used and 8 is printed.
  const float temperature = in.temperature > 10.0f ? in.temperature : 10.0f;
  // A volume of zero or less becomes 1, so the shape factor A/V has a divisor above zero.
  const float volume = in.volume > 0.0f ? in.volume : 1.0f;
  const float uemN = common::RequiredAverageTransmittance(
      in.uemN20, common::AverageTransmittanceLimit(in.residential, in.area, volume), temperature);
  CsnResult r;
  // Rounding comes first, so verdict, class and indicator rest on the same figures: 0.504 against
  // 0.50 becomes 0.50 against 0.50, which is fulfilled.
  r.uem = RoundToTwoDecimals(in.uem);
  r.uemN = RoundToTwoDecimals(uemN);
  r.fulfilled = !(r.uem > r.uemN);
  r.envelopeClass = EnvelopeClass(r.uem, r.uemN);
  // A required value that rounds to 0 gives no indicator, which avoids a division by zero.
  r.hasIndicator = r.uemN > 0.0f;
  if (r.hasIndicator) r.indicator = r.uem / r.uemN;
  return r;
}

char EnvelopeClass(float uem, float uemN) { return static_cast<char>('A' + common::EnvelopeClassOf(uem, uemN)); }

int EnvelopeClassDescriptionId(char envelopeClass) {
  // 'C' gives 422; 'G' and any character outside A to F give 426.
  if (envelopeClass >= 'A' && envelopeClass <= 'F') return 420 + (envelopeClass - 'A');
  return 426;
}

ReportForm CsnReport(const std::string& name, const CsnInputs& in, const CsnResult& result, char separator) {
  using namespace line;
  ReportForm r(TabsB);
  r.Line(Title, es(400), End1);
  r.Line(Par);
  r.Line(Caption, es(302), NameGap, "  ", platform::rtf::escape_text(TrimBlanks(name)));
  r.Line(ParBlank);
  r.Line(Caption, es(303));
  r.Line(Normal, es(401), Sep, Formatted(in.volume, "#####0.0", separator), " m3");
  r.Line(Normal, es(402), Sep, Formatted(in.area, "#####0.0", separator), " m2");
  r.Line(Normal, es(403), Sep, Formatted(in.temperature, "#####0.0", separator), " C");
  r.Line(Gap4);
  r.Line(Normal, es(310));
  r.Line(Normal, es(311));
  r.Line(ParBlank);
  r.Line(Heading, es(404), End3);
  r.Line(Gap5);
  r.Line(Bold, es(370));
  r.Line(TabsE);
  r.Line(Normal, es(405), Sep, Formatted(result.uemN, "fixed", separator), " W/m2K");
  r.Line(Gap5);
  r.Line(Bold, es(374));
  r.Line(Normal, es(406), Sep, Formatted(result.uem, "fixed", separator), " W/m2K");
  r.Line(Gap8);
  r.Line(Bold, es(result.fulfilled ? 408 : 407));
  r.Line(Normal);
  r.Line(Heading, es(409), End1);
  r.Line(Gap5);
  r.Line(TabsF);
  r.Line(Normal, es(375), Sep, std::string(1, result.envelopeClass));
  r.Line(Normal, es(410), Sep, es(EnvelopeClassDescriptionId(result.envelopeClass)));
  // Left out without an indicator, since the field then holds just its default 0.
  if (result.hasIndicator) r.Line(Normal, es(411), Sep, Formatted(result.indicator, "##0.0", separator));
  r.Line(ParBlank);
  r.Line(ParBlank);
  r.Close(es(kProductLine));
  return r;
}

}  // namespace evaluation
