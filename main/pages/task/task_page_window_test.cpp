// The task page from the task window's data command: the user's change reaches the task file and the
// task window drops the results computed without it; a page opened and closed without input keeps them.
#include <gtest/gtest.h>

#include "main/registration/task_page_registration.h"
#include "main/taskwindow/data_pages.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"

namespace pages::testing {
namespace {

namespace fs = std::filesystem;
namespace ui = vbf::ui;
using vbf::Contains;
using vbf::Title;

class TaskPageFromTaskWindow : public taskwindow::TaskWindowTest {
 protected:
  TaskPageFromTaskWindow() {
    state.options.DataChangeCheck = true;
    state.options.CheckFormsOnClose = true;
    state.options.InsertSpecialist = false;
    RegisterTaskPage(context, pages);
  }
  // The example's record, stored and shown once so that the monthly values are the page's own.
  taskwindow::MDIchildHestu& ExampleTask() {
    auto& w = OpenTask("RodinnyDum");
    fs::copy_file(fs::path(KALORIN_EXAMPLES) / "RodinnyDum" / "RodinnyDum.DT1", tasks / "RodinnyDum.DT1",
                  fs::copy_options::overwrite_existing);
    host.onModal("frmFilebox1", [](vbf::Form& f) { (void)f.unload(); });
    (void)taskwindow::OpenDataPage(w, context.pages, {});
    Write(tasks / "RodinnyDum.out", "protokol");
    return w;
  }
  ProgramPages pages{state};
};

TEST_F(TaskPageFromTaskWindow, RenamedBuildingIsStoredAndTheResultsAreDropped) {
  auto& w = ExampleTask();
  host.onModal("frmFilebox1", [this](vbf::Form& f) {
    auto& page = dynamic_cast<frmFilebox1&>(f);
    ui::click(page.txtString[0]);
    page.txtString[0].setText("Rodinný dům po úpravě");
    ui::click(page.txtString[1]);
    host.expectMsgBox(Title("Zavřít okno"), Contains("Chcete opravdu zavřít"), vbf::MsgResult::Yes);
    ui::menu(page.mnuKonec);
  });
  ui::click(w.imgData);
  EXPECT_FALSE(fs::exists(tasks / "RodinnyDum.out"));
  std::ifstream in(tasks / "RodinnyDum.DT1", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 32420u);
  EXPECT_EQ(common::records::TaskRecord::from_bytes(bytes).text("NazevBudovy"), "Rodinný dům po úpravě");
  EXPECT_FALSE(fs::exists(tasks / "RodinnyDum_dt1.tst"));
}

TEST_F(TaskPageFromTaskWindow, PageClosedWithoutInputKeepsTheResults) {
  auto& w = ExampleTask();
  host.onModal("frmFilebox1", [](vbf::Form& f) { (void)f.unload(); });
  ui::click(w.imgData);
  EXPECT_TRUE(fs::exists(tasks / "RodinnyDum.out"));
}

}  // namespace
}  // namespace pages::testing
