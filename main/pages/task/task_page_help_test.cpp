// Every help index the task page sets as a Tag has its record in the shipped help database.
#include <gtest/gtest.h>

#include <set>

#include "main/dialogs/field_help.h"
#include "main/pages/task/task_page_test_fixture.h"
#include "platform/db/database.h"

namespace pages::testing {
namespace {

using TaskPageHelpTest = TaskPageTest;

TEST_F(TaskPageHelpTest, EveryTagOfThePageHasAHelpRecord) {
  const auto file = dialogs::HelpDatabaseFile();
  ASSERT_TRUE(file) << "no HELP32.MDB";
  auto database = platform::db::Database::open(*file, platform::db::Access::ReadOnly);
  ASSERT_TRUE(database);
  auto& p = Open(Base());
  std::set<std::string> tags;
  for (const vbf::Control* c : p.controls())
    if (!c->tag().empty()) tags.insert(c->tag());
  EXPECT_GE(tags.size(), 30u);
  for (const std::string& tag : tags) {
    auto found = database->open_recordset("SELECT HelpIndex FROM help WHERE HelpIndex = ?", {std::stoi(tag)});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->record_count(), 1u) << "help index " << tag;
  }
}

}  // namespace
}  // namespace pages::testing
