// element_test_fixture.h: a task folder written with the test task builder and a fresh run context over
// it, for the tests of the element builders; helpers that write construction types.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "common/records/composition_record.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {

struct TestLayer {
  float d, la, c, ro;
};

class ElementBuilderTest : public ::testing::Test {
 protected:
  ElementBuilderTest() : builder(dir.path(), "Dum") {}

  // Writes the task and makes a run context over it; zones 1..zone_count included.
  RunContext& Run(int zone_count = 1, bool five_node = false) {
    builder.write();
    CommandLine line;
    line.TaskPrefix = builder.base().string();
    line.ZoneCount = zone_count;
    line.FiveNodeModelEverywhere = five_node;
    rc = std::make_unique<RunContext>(line, ui, view);
    for (int z = 1; z <= zone_count; ++z) rc->Zones.At(z).Zahrnout = true;
    return *rc;
  }

  // A layered composition (code WallExtH11, Rsi 0.13, Rse 0.04, absorptance 0.6, emissivity 0.9).
  common::records::CompositionRecord& AddLayered(const std::string& name, const std::vector<TestLayer>& layers) {
    auto& c = builder.add<common::records::CompositionRecordLayout>(common::records::new_composition_record());
    c.set_text("Nazev", name);
    c.set_text("KodTypu", "WallExtH11");
    c.set_f32("Rsi", 0.13f);
    c.set_f32("Rse", 0.04f);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      c.set_i16("Pouzit", 1, i);
      c.set_text("NazevVrstvy", "vrstva " + std::to_string(i + 1), i);
      c.set_f32("D", layers[i].d, i);
      c.set_f32("La", layers[i].la, i);
      c.set_f32("C", layers[i].c, i);
      c.set_f32("Ro", layers[i].ro, i);
    }
    return c;
  }

  // A composition given by its U alone, with a heat-capacity class and a mass distribution class.
  common::records::CompositionRecord& AddUOnly(const std::string& name, int16_t capacity_class,
                                               int16_t distribution_class, const std::string& code = "WallExtH11") {
    auto& c = builder.add<common::records::CompositionRecordLayout>(common::records::new_composition_record());
    c.set_text("Nazev", name);
    c.set_text("KodTypu", code);
    c.set_i16("ZadaniU", 1);
    c.set_i16("CharakterKce", capacity_class);
    c.set_i16("Usporadani", distribution_class);
    return c;
  }

  testsupport::TempDir dir;
  testsupport::TaskBuilder builder;
  UiThread ui;
  RecordingProgressView view;
  std::unique_ptr<RunContext> rc;
};

}  // namespace calc
