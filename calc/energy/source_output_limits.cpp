// source_output_limits.cpp: output draws and required outputs of heating and cooling sources (see the
// header).
#include "calc/energy/source_output_limits.h"

#include "calc/run/reporting.h"

namespace calc {

// Limits what a named heating or cooling source can deliver within the hour. A draw writes the
// reduced output back, so the order of draws matters: from 1000, a demand of 400 leaves 600, and a
// following 700 gets 600 with the flag set. The required-output query changes nothing and stops
// the run where a draw would simply grant the demand.
OutputDraw DrawOutput(SourceHourOutputs& outputs, OutputKind kind, std::string_view name, float demand) {
  const std::optional<float> c = outputs.Output(kind, name);
  if (!c || *c <= kNoOutputThreshold) return {demand, false};
  if (demand >= *c) {
    outputs.SetOutput(kind, name, 0);
    return {*c, true};
  }
  outputs.SetOutput(kind, name, *c - demand);
  return {demand, false};
}

// An unknown name gives 0 with `found` false, which the caller can tell from a known source; a
// known source with too small an output halts with a message for its kind.
float RequiredOutput(const RunContext& rc, const SourceHourOutputs& outputs, OutputKind kind, std::string_view name,
                     bool& found) {
  // Checked before the lookup, so that absent data is not reported as an unknown name.
  if (!outputs.FileExists() || !outputs.HasRecords())
    ErrorHalt("Výpočet nelze provést, chybí soubor s popisem technických zařízení v budově " +
              TrimmedName(rc.options.TaskPrefix + "DT5") + ".");
  const std::optional<float> c = outputs.Output(kind, name);
  found = c.has_value();
  if (!c) return 0;
  if (*c >= kNoOutputThreshold) return *c;
  if (kind == OutputKind::Heating)
    ErrorHalt(std::string("Výpočet nelze provést.\r\nPro zdroj tepla \"") + std::string(name) +
              "\" není zadán tepelný výkon pro vytápění, takže nemůže být ověřeno, do jaké míry může tento zdroj "
              "pokrýt potřebnou dodávku tepla.\r\n\r\nDoplňte prosím výkon zdroje tepla, nebo zvolte procentuální "
              "rozdělení dodávky tepla mezi zdroje (tj. nepoužívejte rozdělení na hlavní a pomocné zdroje).");
  ErrorHalt(std::string("Výpočet nelze provést.\r\nPro zdroj chladu \"") + std::string(name) +
            "\" není zadán chladící výkon, takže nemůže být ověřeno, do jaké míry může tento zdroj pokrýt "
            "potřebnou dodávku chladu.\r\n\r\nDoplňte prosím výkon zdroje chladu, nebo zvolte procentuální "
            "rozdělení dodávky chladu mezi zdroje (tj. nepoužívejte rozdělení na hlavní a pomocné zdroje).");
}

}  // namespace calc
