// solar_sections.cpp: the title and climate sections of the solar protocols.
#include "main/protocols/solar/solar_sections.h"

#include "common/string_table.h"
#include "main/protocols/charts/climate_charts.h"

namespace solar {

using common::str;

void WriteSolarTitle(protocols::ProtocolText& text, const SolarProtocolRun& run,
                     const common::records::TaskRecord& task, const rtf::TitleTexts& titles) {
  rtf::WriteProtocolHead(text, run.run.grey, titles, task.text("NazevBudovy"), task.text("Zpracovatel"),
                         task.text("Zakazka"), task.text("Datum"));
}

// The section can be written without loaded climate data, as when all listed zones have entered
// production; it then ends after the three data lines and a paragraph.
void WriteClimateSection(protocols::ProtocolText& text, const SolarProtocolRun& run,
                         const common::records::TaskRecord& task, const std::filesystem::path& climate_file,
                         bool climate_loaded) {
  rtf::WriteSectionHeading(text, 23263, "\\pard\\tx0\\tx300\\tx2300");
  // Zero selects a fixed text alone; another value selects a label followed by the task's location
  // name.
  const std::string data = task.i16("KlimaData") != 0 ? str(19876) + " " + task.text("NazevLokality") : str(19875);
  rtf::LabelledLine(text, 23264, data);
  rtf::LabelledLine(text, 23266, text.F(task.f32("ZemSirka"), "###0.0#") + " °");
  rtf::LabelledLine(text, 23267, text.F(task.f32("Albedo"), "###0.0#"));
  text.Line(rtf::kPar);
  if (!climate_loaded) return;
  const char separator = run.run.decimal_separator;
  text.Line(std::string(rtf::kNormal) + str(23268));
  text.Line(rtf::kPar);
  // The chart gets the path of the climate file, not the loaded year. If drawing reports false,
  // the caption above stays and no picture line follows. The lambda may capture by reference
  // because WriteChart calls it before returning.
  WriteChart(text, run, [&](auto& c) { return charts::DrawClimateTemperatureChart(c, climate_file, separator); });
  text.Line(rtf::kPar);
  text.Line(std::string(rtf::kNormal) + str(23270));
  text.Line(rtf::kPar);
  WriteChart(text, run, [&](auto& c) { return charts::DrawRadiationChart(c, climate_file, separator); });
  text.Line(rtf::kPar);
  text.Line(rtf::kPar);
}

}  // namespace solar
