// section_test_support.h: a certificate source over hand-written results and a blank task record, and
// the lines a section writer gives for them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/certificate/certificate_sections.h"
#include "testsupport/headless_host.h"

namespace certificate {

class SectionTest : public testsupport::HeadlessTest {
 protected:
  SectionTest() { task.blank_all_texts(); }

  using Writer = std::function<void(DataFile&, const CertificateSource&)>;

  std::vector<std::string> Write(const std::string& inner, char separator, const Writer& writer) {
    common::CXMLFileRead reader(host);
    int32_t error = 0;
    EXPECT_EQ(reader.LoadXMLString("<Building><DataVersion>2023.0</DataVersion>" + inner + "</Building>", error), "");
    (void)reader.Root();
    DataFile file;
    writer(file, CertificateSource{reader, task, options, separator});
    return file.lines();
  }

  common::records::TaskRecord task;
  CertificateOptions options;
};

}  // namespace certificate
