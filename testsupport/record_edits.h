// record_edits.h: changes a task's record file through its layout for a test, as the pages write it:
// every record read, the edit applied, the file written back whole.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "common/records/record_file.h"

namespace testsupport {

template <class Layout>
void EditRecords(const std::filesystem::path& path,
                 const std::function<void(std::vector<common::records::Record<Layout>>&)>& edit) {
  auto records = common::records::read_records<Layout>(path);
  ASSERT_TRUE(records.has_value()) << path;
  ASSERT_FALSE(records->empty()) << path;
  edit(*records);
  ASSERT_TRUE(common::records::write_records<Layout>(path, *records).has_value()) << path;
}

// The first record of the file.
template <class Layout>
void EditFirstRecord(const std::filesystem::path& path,
                     const std::function<void(common::records::Record<Layout>&)>& edit) {
  EditRecords<Layout>(path, [&](auto& records) { edit(records.front()); });
}

}  // namespace testsupport
