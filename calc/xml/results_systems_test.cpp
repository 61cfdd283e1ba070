// Tests of the technical systems section: HVAC last below evlBuilding, the system writers called once
// each in their fixed order below it, an empty writer skipped, a failing writer reported without
// stopping the others.
#include "calc/xml/results_systems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/run/recording_progress_view.h"
#include "platform/xml/xml_document.h"

namespace calc {
namespace {

using platform::xml::Document;
using platform::xml::Node;

struct SystemsFixture : ::testing::Test {
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc = std::make_unique<RunContext>(CommandLine{}, ui, view);
  Document doc;
  Node evl = *doc.create_document_element("evlBuilding");
};

// A writer that appends its sections and reports the result given.
SystemSectionWriter Appending(std::vector<const char*> names, bool result = true) {
  return [names, result](Node hvac, RunContext&, char) {
    for (const char* name : names) EXPECT_TRUE(hvac.append_element(name).has_value());
    return result;
  };
}

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node& child : node.children()) names.push_back(child.name());
  return names;
}

TEST_F(SystemsFixture, SectionsInTheirOrderBelowTheLastChild) {
  ASSERT_TRUE(evl.append_element("CO2_Emissions").has_value());
  SystemSectionWriters writers;
  // Assigned out of order: the order of the section is fixed by the frame.
  writers.photovoltaics = Appending({"PhotovoltaicPanels"});
  writers.heating = Appending({"Heating"});
  writers.humidityTreatment = Appending({"Humidification", "Dehumidification"});
  writers.cooling = Appending({"Cooling"});
  writers.ventilation = Appending({"Ventilation"});
  writers.hotWater = Appending({"HotWaterPreparation"});
  writers.lighting = Appending({"Lighting"});
  writers.cogeneration = Appending({"CombinedHeatPower"});
  writers.solarCollectors = Appending({"SolarCollectors"});
  ASSERT_TRUE(WriteTechnicalSystemsResults(evl, *rc, ',', writers));
  EXPECT_EQ(ChildNames(evl), (std::vector<std::string>{"CO2_Emissions", "HVAC"}));
  EXPECT_EQ(ChildNames(evl.select_single_node("HVAC")),
            (std::vector<std::string>{"Heating", "Cooling", "Ventilation", "Humidification", "Dehumidification",
                                      "HotWaterPreparation", "Lighting", "CombinedHeatPower", "SolarCollectors",
                                      "PhotovoltaicPanels"}));
}

TEST_F(SystemsFixture, EmptyWritersLeaveAnEmptySectionAndAFailureIsReported) {
  ASSERT_TRUE(WriteTechnicalSystemsResults(evl, *rc, '.', SystemSectionWriters{}));
  EXPECT_TRUE(evl.select_single_node("HVAC"));
  EXPECT_FALSE(evl.select_single_node("HVAC").has_children());

  SystemSectionWriters writers;
  writers.cooling = Appending({"Cooling"}, false);
  writers.lighting = Appending({"Lighting"});
  Document again;
  Node other = *again.create_document_element("evlBuilding");
  EXPECT_FALSE(WriteTechnicalSystemsResults(other, *rc, '.', writers));
  EXPECT_EQ(ChildNames(other.select_single_node("HVAC")), (std::vector<std::string>{"Cooling", "Lighting"}));
}

}  // namespace
}  // namespace calc
