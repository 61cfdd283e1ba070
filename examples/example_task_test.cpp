// The bundled example task must be exactly what make_example_task writes today.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "testsupport/temp_dir.h"

namespace {

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExampleTask, BundledFilesMatchTheGenerator) {
  testsupport::TempDir dir;
  const std::string cmd = std::string(MAKE_EXAMPLE_TASK) + " " + dir.path().string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::filesystem::path bundled = EXAMPLE_DIR;
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    const auto name = entry.path().filename();
    ASSERT_TRUE(std::filesystem::exists(bundled / name)) << name << " is missing from examples/RodinnyDum";
    EXPECT_TRUE(read_all(entry.path()) == read_all(bundled / name))
        << name << " differs: run build/examples/make_example_task examples/RodinnyDum";
  }
  EXPECT_EQ(files, static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(bundled), {})));
}

}  // namespace
