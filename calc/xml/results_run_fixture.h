// results_run_fixture.h: test support of the results file's sections: a run context over a temporary
// task folder with zones filled by hand, and reading values of a written document by element path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "platform/xml/xml_document.h"
#include "testsupport/temp_dir.h"

namespace calc {

[[nodiscard]] inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ResultsRunFixture : ::testing::Test {
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  platform::xml::Document doc;
  platform::xml::Node evl;

  // zone_count zones, all included and unnamed; the document holds Building/evlBuilding.
  void MakeRun(int zone_count, bool mean_u_only) {
    CommandLine line;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = zone_count;
    line.AverageTransmittanceOnly = mean_u_only;
    rc = std::make_unique<RunContext>(line, ui, view);
    rc->report.SetWorkerRunning(true);
    for (int z = 1; z <= zone_count; ++z) {
      rc->Zones.At(z).Zahrnout = true;
      // the run's hourly table of the zone, empty: every hour reads as 0
      rc->hourly.ZoneCsv[static_cast<std::size_t>(z - 1)] = std::make_unique<platform::csv::CsvTable>();
    }
    rc->zoneModel.IncludedZoneCount = zone_count;
    doc = platform::xml::Document();
    evl = *doc.create_document_element("Building")->append_element("evlBuilding");
  }
  void SetUp() override { MakeRun(1, true); }

  [[nodiscard]] std::string At(const std::string& path) const {
    const platform::xml::Node node = evl.select_single_node(path);
    EXPECT_TRUE(static_cast<bool>(node)) << path;
    return node ? node.own_text() : std::string("<missing>");
  }
  [[nodiscard]] bool Has(const std::string& path) const { return static_cast<bool>(evl.select_single_node(path)); }
};

}  // namespace calc
