// Tests of the building picture preview, its insertion and removal, and the task comment.
#include <gtest/gtest.h>

#include "common/file_paths.h"
#include "main/shell/picture_preview.h"
#include "main/shell/user_settings.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/draw/bmp.h"
#include "platform/forms/ui.h"

namespace taskwindow {
namespace {

using shell::PicturePlacement;
using shell::PlacePicture;

TEST(PicturePlacementTest, CentresWithProportionsAndMargin) {
  const PicturePlacement wide = PlacePicture(1800, 1485, 4000, 3000);
  EXPECT_NEAR(wide.width, 1636.4, 0.05);
  EXPECT_NEAR(wide.height, 1227.3, 0.05);
  EXPECT_NEAR(wide.left, 81.8, 0.05);
  EXPECT_NEAR(wide.top, 128.9, 0.05);
  const PicturePlacement tall = PlacePicture(1800, 1485, 3000, 4000);
  EXPECT_NEAR(tall.width, 1012.5, 0.05);
  EXPECT_NEAR(tall.height, 1350, 0.05);
  EXPECT_NEAR(tall.left, 393.75, 0.05);
  EXPECT_NEAR(tall.top, 67.5, 0.05);
}

class PictureWindowTest : public TaskWindowTest {};

TEST_F(PictureWindowTest, InsertShowsRemoveClearsAndUnreadablePictureShowsTheNote) {
  MDIchildHestu& w = OpenTask("Dum");
  const auto chosen = dir.path() / "foto" / "dum.bmp";
  std::filesystem::create_directories(chosen.parent_path());
  ASSERT_TRUE(platform::draw::saveBmp(platform::draw::Image({40, 30}, platform::draw::Color{0}), chosen));
  host.expectFileDialog(chosen.string());
  vbf::ui::click(w.imgReadImage);
  // No setting names a folder: the chooser starts beside the task, not where the program started.
  ASSERT_FALSE(host.fileDialogs().empty());
  EXPECT_EQ(std::filesystem::path(host.fileDialogs().back().initDir), tasks);
  EXPECT_EQ(w.lblPicture.caption(), (tasks / "Dum.JPG").string());
  EXPECT_TRUE(common::FilesAreEqual(chosen, tasks / "Dum.JPG", true));
  EXPECT_FALSE(w.SSPanel5.visible());
  EXPECT_FALSE(w.Picture1.canvas().displayList().ops.empty());
  EXPECT_EQ(Stored("PathToImage"), chosen.parent_path().string() + "/");

  Write(tasks / "Dum.JPG", "not a picture");
  w.ShowBuildingPicture(w.lblPicture.caption());
  EXPECT_TRUE(w.SSPanel5.visible());

  vbf::ui::click(w.imgDeleteImage);
  EXPECT_FALSE(common::FileExists(tasks / "Dum.JPG"));
  EXPECT_EQ(w.lblPicture.caption(), "");
  EXPECT_FALSE(w.SSPanel5.visible());
  vbf::ui::click(w.imgDeleteImage);  // already missing: only the preview is cleared
}

TEST_F(PictureWindowTest, CommentRefusesEnterAndIsSavedOnLeavingWithoutTheMark) {
  MDIchildHestu& w = OpenTask("Dum");
  taskstore::TaskFileContents marked;
  marked.mark = true;
  ASSERT_TRUE(taskstore::WriteTaskFile(host, (tasks / "Dum.kux").string(), marked));
  vbf::ui::click(w.txtKomentar);
  vbf::ui::type(w.txtKomentar, "abc\n");
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_EQ(w.txtKomentar.text().find('\r'), std::string::npos);
  vbf::ui::click(w.cmdCollaps);
  const std::string file = Read(tasks / "Dum.kux");
  EXPECT_NE(file.find("abc"), std::string::npos);
  EXPECT_EQ(file.find("ZORODOR"), std::string::npos);
}

// The focus the window gives the comment as it opens leaves the caret at the end, so a key adds to the
// comment; coming back into the box from another control selects it whole.
TEST_F(PictureWindowTest, CommentIsNotSelectedByTheFocusTheOpeningWindowGivesIt) {
  MDIchildHestu& w = OpenTask("Dum");
  host.idle();
  ASSERT_TRUE(w.txtKomentar.setFocus());  // the desktop's first focus in the new window
  EXPECT_EQ(w.txtKomentar.selLength(), 0);
  EXPECT_EQ(w.txtKomentar.selStart(), 12);  // "Komentář Dum": twelve characters
  vbf::ui::type(w.txtKomentar, "!");
  EXPECT_EQ(w.txtKomentar.text(), "Komentář Dum!");
  vbf::ui::click(w.cmdCollaps);
  vbf::ui::click(w.txtKomentar);
  EXPECT_EQ(w.txtKomentar.selStart(), 0);
  EXPECT_EQ(w.txtKomentar.selLength(), 13);
}

// The chooser starts in the last picture folder, else the fixed one, else the data folder, else beside
// the task; a folder that no longer exists is passed over.
TEST_F(PictureWindowTest, ChooserStartsInTheFirstSwitchedOnFolderThatExists) {
  MDIchildHestu& w = OpenTask("Dum");
  const auto last = dir.path() / "last";
  const auto fixed = dir.path() / "fixed";
  const auto data = dir.path() / "data";
  const auto gone = dir.path() / "gone";
  for (const auto& d : {last, fixed, data}) std::filesystem::create_directories(d);
  state.dirs.DataDirectory = data.string();
  struct Case {
    std::filesystem::path last_dir, fixed_dir;
    bool use_last, use_fixed, implicit;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {last, fixed, true, true, true, last},
      {gone, fixed, true, true, true, fixed},
      {gone, gone, true, true, true, data},
      {gone, gone, true, true, false, tasks},
      {last, fixed, false, true, false, fixed},
      {last, fixed, false, false, false, tasks},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(shell::WriteText(state.store, {shell::kSettingsSection, "PathToImage", ""}, c.last_dir.string() + "/"));
    ASSERT_TRUE(shell::WriteText(state.store, shell::keys::FixedPathToImage, c.fixed_dir.string()));
    ASSERT_TRUE(shell::WriteText(state.store, shell::keys::UseLastPathToImage, c.use_last ? "1" : "0"));
    ASSERT_TRUE(shell::WriteText(state.store, shell::keys::UseFixedPathToImage, c.use_fixed ? "1" : "0"));
    state.options.UseImplicitDirectory = c.implicit;
    host.expectFileDialog(std::nullopt);
    vbf::ui::click(w.imgReadImage);
    ASSERT_FALSE(host.fileDialogs().empty());
    std::string init = host.fileDialogs().back().initDir;
    if (init.size() > 1 && init.back() == '/') init.pop_back();
    EXPECT_EQ(init, c.expected.string());
    EXPECT_EQ(w.lblPicture.caption(), "");  // cancelled: nothing copied
  }
}

}  // namespace
}  // namespace taskwindow
