// results_hvac_common_fixture.h (tests): a run of three included zones in a temporary task folder and
// an empty HVAC element, with readers of the written elements by path. Every test ends with a check
// that no element holds a number text that is not a number.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "platform/xml/xml_document.h"
#include "testsupport/temp_dir.h"

namespace calc {

class HvacSectionTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
  platform::xml::Document document;
  platform::xml::Node hvac;

  void SetUp() override {
    CommandLine line;
    line.ZoneCount = 3;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int zone = 1; zone <= 3; ++zone) rc->Zones.At(zone).Zahrnout = true;
    hvac = *document.create_document_element("HVAC");
  }

  void TearDown() override { ExpectOnlyNumbers(hvac); }

  Zone& zone(int number) { return rc->Zones.At(number); }
  Building& building() { return rc->buildings.EvaluatedBuilding; }

  // The text of the element at `path` below HVAC ("Heating/Device_1/Device_Name").
  std::string Value(std::string_view path) {
    const platform::xml::Node node = hvac.select_single_node(path);
    EXPECT_TRUE(node) << path;
    return node ? node.text() : std::string("<missing>");
  }
  bool Has(std::string_view path) { return static_cast<bool>(hvac.select_single_node(path)); }
  // The names of the child elements of the element at `path` (HVAC itself for an empty path).
  std::vector<std::string> ChildNames(std::string_view path) {
    std::vector<std::string> names;
    const platform::xml::Node parent = path.empty() ? hvac : hvac.select_single_node(path);
    for (const platform::xml::Node& child : parent.children())
      if (child.is_element()) names.push_back(child.name());
    return names;
  }

 private:
  static void ExpectOnlyNumbers(const platform::xml::Node& node) {
    for (const platform::xml::Node& child : node.children()) {
      if (!child.is_element()) continue;
      const std::string text = child.own_text();
      EXPECT_EQ(text.find("NAN"), std::string::npos) << child.name();
      EXPECT_EQ(text.find("INF"), std::string::npos) << child.name();
      ExpectOnlyNumbers(child);
    }
  }
};

}  // namespace calc
