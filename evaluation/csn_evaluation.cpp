#include "evaluation/csn_evaluation.h"

#include "evaluation/evaluation_strings.h"
#include "evaluation/results_file.h"
#include "platform/rtf/rtf_code_page.h"

namespace evaluation {
namespace {

// The limit D of Uem,N,20 for the building type and the shape factor.
float TypeLimit(bool residential, float area, float volume) {
  if (residential) return 0.5f;
  const float r = area / volume;
  if (r <= 0.2f) return 1.05f;
  if (r >= 1.0f) return 0.45f;
  return 0.3f + 0.15f / r;
}


}  // namespace

CsnResult EvaluateCsn(const CsnInputs& in) {
  const float temperature = in.temperature > 10.0f ? in.temperature : 10.0f;
  const float volume = in.volume > 0.0f ? in.volume : 1.0f;
  float uemN = in.uemN20;
  const float limit = TypeLimit(in.residential, in.area, volume);
  if (uemN > limit) uemN = limit;
  if (temperature < 18.0f || temperature > 22.0f) uemN = uemN * 16.0f / (temperature - 4.0f);
  CsnResult r;
  r.uem = RoundToTwoDecimals(in.uem);
  r.uemN = RoundToTwoDecimals(uemN);
  r.fulfilled = !(r.uem > r.uemN);
  r.envelopeClass = EnvelopeClass(r.uem, r.uemN);
  r.hasIndicator = r.uemN > 0.0f;
  if (r.hasIndicator) r.indicator = r.uem / r.uemN;
  return r;
}

char EnvelopeClass(float uem, float uemN) {
  static constexpr struct {
    char cls;
    float factor;
  } kLimits[] = {{'A', 0.5f}, {'B', 0.75f}, {'C', 1.0f}, {'D', 1.5f}, {'E', 2.0f}, {'F', 2.5f}};
  for (const auto& l : kLimits)
    if (uem <= static_cast<float>(uemN * l.factor)) return l.cls;
  return 'G';
}

int EnvelopeClassDescriptionId(char envelopeClass) {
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
  if (result.hasIndicator) r.Line(Normal, es(411), Sep, Formatted(result.indicator, "##0.0", separator));
  r.Line(ParBlank);
  r.Line(ParBlank);
  r.Close(es(kProductLine));
  return r;
}

}  // namespace evaluation
