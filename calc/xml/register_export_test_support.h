// register_export_test_support.h (tests): a run context of a task in a temporary folder and the
// look-ups the register export's tests share.
#pragma once

#include <memory>
#include <string>

#include "calc/run/recording_progress_view.h"
#include "calc/model/run_context.h"
#include "platform/xml/xml_document.h"
#include "testsupport/temp_dir.h"

namespace calc::register_test {

// A run of the task "Dum" with `zone_count` zones, all touched and none included.
struct TestRun {
  explicit TestRun(int zone_count) : rc(Line(dir, zone_count), ui, view) {
    for (int n = 1; n <= zone_count; ++n) rc.Zones.At(n).Zahrnout = false;
  }
  static CommandLine Line(const testsupport::TempDir& dir, int zone_count) {
    CommandLine line;
    line.TaskPrefix = (dir.path() / "Dum.").string();
    line.ZoneCount = zone_count;
    return line;
  }

  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  RunContext rc;
};

// A document with an empty root penb.
inline platform::xml::Document PenbDocument() {
  platform::xml::Document doc;
  (void)doc.create_document_element("penb");
  return doc;
}

inline platform::xml::Node Penb(const platform::xml::Document& doc) { return doc.document_element(); }

inline std::string TextAt(const platform::xml::Node& from, const std::string& path) {
  return from.select_single_node(path).text();
}

inline std::string AttributeAt(const platform::xml::Node& from, const std::string& path, const char* name) {
  return from.select_single_node(path).attribute(name).value_or("<none>");
}

}  // namespace calc::register_test
