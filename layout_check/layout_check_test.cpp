// The layout check over every window of every program: each one passes the layout rules, and its
// picture is saved for a look. The rules themselves are tested on small forms in platform/qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "layout_check/all_layout_forms.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "layout_check_test";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = new QApplication(argc, argv);  // never destroyed, as Qt wants
  return *app;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "  " + line + "\n";
  return all;
}

void Judge(const std::string& program, const std::string& form, const platform::qt::LayoutCheckResult& result) {
  const std::filesystem::path folder = LAYOUT_PICTURES;
  std::filesystem::create_directories(folder);
  if (!result.picture.isNull())
    result.picture.save(QString::fromStdString((folder / (program + "-" + form + ".png")).string()));
  for (size_t i = 0; i < result.otherTabs.size(); ++i)
    result.otherTabs[i].save(
        QString::fromStdString((folder / (program + "-" + form + "-tab" + std::to_string(i + 1) + ".png")).string()));
  EXPECT_TRUE(result.problems.empty()) << program << " " << form << ":\n" << Lines(result.problems);
}

TEST(LayoutCheck, EveryWindowOfEveryProgramKeepsTheLayoutRules) {
  App();
  const layout_check::AllWindows all = layout_check::AllLayoutForms();
  ASSERT_FALSE(all.forms.empty());
  for (const vbf::LayoutCheckEntry& entry : all.forms) Judge(entry.program, entry.form, platform::qt::runLayoutCheck(entry));
  for (const platform::qt::WidgetCheckEntry& entry : all.widgetWindows)
    Judge(entry.program, entry.form, platform::qt::runLayoutCheck(entry));
}

}  // namespace
