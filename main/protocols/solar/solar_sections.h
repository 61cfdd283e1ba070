// solar_sections.h: the sections both solar protocols open with: the title block with the task's
// data, and the climate data (which data set, latitude, ground reflectance, and the charts of the
// outdoor temperature and the solar radiation when the file loads).
#pragma once

#include <filesystem>

#include "common/records/task_record.h"
#include "main/protocols/solar/solar_protocol_run.h"
#include "main/protocols/solar/solar_rtf.h"

namespace solar {

void WriteSolarTitle(protocols::ProtocolText& text, const SolarProtocolRun& run,
                     const common::records::TaskRecord& task, const rtf::TitleTexts& titles);
void WriteClimateSection(protocols::ProtocolText& text, const SolarProtocolRun& run,
                         const common::records::TaskRecord& task, const std::filesystem::path& climate_file,
                         bool climate_loaded);

// A chart drawn on a clean white canvas and, when it drew, its picture line.
template <class Draw>
void WriteChart(protocols::ProtocolText& text, const SolarProtocolRun& run, Draw draw) {
  platform::draw::Canvas canvas;
  canvas.setBackColor(platform::draw::rgb(255, 255, 255));
  if (draw(canvas)) text.Line(run.picture(canvas));
}

}  // namespace solar
