// The bundled example tasks must be exactly what tools/make_example_tasks writes today.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "testsupport/temp_dir.h"

namespace {

// Runs the generator into a temporary directory, then looks up each generated task folder by name
// under EXAMPLES_DIR and compares the two through read_all and file_count.
std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t file_count(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(ExampleTask, BundledFilesMatchTheGenerator) {
  testsupport::TempDir dir;
  const std::string cmd = std::string(MAKE_EXAMPLE_TASKS) + " " + dir.path().string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::size_t tasks = 0;
  for (const auto& task : std::filesystem::directory_iterator(dir.path())) {
    ++tasks;
    const std::filesystem::path bundled = std::filesystem::path(EXAMPLES_DIR) / task.path().filename();
    ASSERT_TRUE(std::filesystem::is_directory(bundled)) << bundled << " is missing";
    for (const auto& entry : std::filesystem::directory_iterator(task.path())) {
      const auto name = entry.path().filename();
      // Stops here because read_all would return an empty string for a file it cannot open.
      ASSERT_TRUE(std::filesystem::exists(bundled / name)) << name << " is missing from " << bundled;
      // Comparing inside EXPECT_TRUE keeps whole file contents out of the failure message.
      EXPECT_TRUE(read_all(entry.path()) == read_all(bundled / name))
          << name << " differs: run build/tools/make_example_tasks examples";
    }
    // The loop above sees only generated names; equal counts also rule out extra bundled files.
    EXPECT_EQ(file_count(task.path()), file_count(bundled)) << bundled;
  }
  // With no generated task the loop would compare nothing and pass.
  EXPECT_GE(tasks, 1u);
}

}  // namespace
