// The task dialogs and the field help window rendered offscreen and saved as PNG: every picture has
// the window's size and shows more than a flat colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "main/dialogs/field_help.h"
#include "main/dialogs/frm_help.h"
#include "main/dialogs/layout_check_forms_23.h"
#include "main/shell/import_catalogues_dialog.h"
#include "main/shell/shell_state.h"
#include "main/dialogs/frm_jmeno_ulohy.h"
#include "main/taskstore/fake_task_windows_test_support.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"
#include "testsupport/temp_dir.h"

namespace dialogs {
namespace {

namespace fs = std::filesystem;

class DialogScreenshots : public ::testing::Test {
 protected:
  void SetUp() override { platform::qt::test::app(); }

  void shoot(vbf::Form& form, const std::string& file) {
    form.show();
    QWidget* window = renderer.windowOf(form);
    ASSERT_NE(window, nullptr) << file;
    platform::qt::test::waitUntil([] { return true; });
    const QImage shot = window->grab().toImage();
    fs::create_directories(DIALOGS_SCREENSHOT_FOLDER);
    ASSERT_TRUE(shot.save(QString::fromStdString((fs::path(DIALOGS_SCREENSHOT_FOLDER) / file).string()), "PNG"));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
      for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << file;
    form.unload();
  }

  platform::qt::QtHost host;
  vbf::Runtime rt{host};
  platform::qt::FormRenderer renderer{rt, host};
  testsupport::TempDir tmp;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
};

TEST_F(DialogScreenshots, EveryTaskDialogAsDesigned) {
  for (const auto& entry : TaskDialogLayoutCheckForms()) {
    auto form = entry.make(rt);
    form->load();
    shoot(*form, entry.form + ".png");
  }
}

// Existing dialogs this work changed (their geometry tables come with the forms' layout work).
TEST_F(DialogScreenshots, ChangedExistingDialogs) {
  shell::frmImportCat offer(rt);
  offer.load();
  offer.txtKatMat.setText("/home/uzivatel/Kalorin2019/vivur32.mdb");
  shoot(offer, "frmImportCat.png");
  taskstore::testing::FakeTaskWindows windows;
  taskstore::TaskSession session;
  frmJmenoUlohy newTask(rt, state, windows, session);
  newTask.load();
  shoot(newTask, "frmJmenoUlohy.png");
}

TEST_F(DialogScreenshots, HelpWindowWithAListAndTextOnly) {
  const auto database = HelpDatabaseFile();
  ASSERT_TRUE(database.has_value());
  for (const auto& [topic, file] : {std::pair{13, "frmHELP-list.png"}, {44, "frmHELP-text.png"}}) {
    frmHELP help(rt, state);
    help.zoneHeatCapacityUnit = "kJ/(m2K)";
    help.load();
    ASSERT_TRUE(help.openDatabase(database->string()) && help.findTopic(topic));
    // As the field help shows it: a topic without a list of two or more values is text only.
    if (!help.helpOnly()) help.loadValueList();
    if (help.lstHelp.listCount() >= 2) help.lstHelp.setListIndex(0);
    else help.showTextOnly();
    shoot(help, file);
  }
}

}  // namespace
}  // namespace dialogs
