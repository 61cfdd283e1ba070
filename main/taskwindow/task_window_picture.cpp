// task_window_picture.cpp: the building picture of the task (base + "JPG" beside the task files): its
// preview in the task window, inserting one from a file dialog and removing it; and the task comment,
// written into the task index file when the comment box loses the focus and when the task closes.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/task_file.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_window_picture_size.h"
#include "platform/draw/image.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;

constexpr shell::SettingKey kPathToImage{shell::kSettingsSection, "PathToImage", ""};

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool Switched(const shell::SettingsStore& store, const shell::SettingKey& key) {
  return shell::ReadInt16(store, key) != 0;
}

// The folder the picture dialog opens in; "" for none.
std::string PictureDialogFolder(const shell::SettingsStore& store, const shell::ShellState& state) {
  const std::string last = Trimmed(shell::ReadText(store, kPathToImage));
  if (!last.empty() && Switched(store, shell::keys::UseLastPathToImage) && common::DirectoryExists(last)) return last;
  const std::string fixed = Trimmed(shell::ReadText(store, shell::keys::FixedPathToImage));
  if (!fixed.empty() && Switched(store, shell::keys::UseFixedPathToImage) && common::DirectoryExists(fixed))
    return fixed;
  if (state.options.UseImplicitDirectory) return state.dirs.DataDirectory;
  return {};
}

}  // namespace

void MDIchildHestu::wirePictureAndComment() {
  lblPicture.Change += [this] { ShowBuildingPicture(lblPicture.caption()); };
  imgReadImage.Click += [this] { InsertBuildingPicture(); };
  imgDeleteImage.Click += [this] { RemoveBuildingPicture(); };
  txtKomentar.GotFocus += [this] {
    txtKomentar.setSelStart(0);
    txtKomentar.setSelLength(static_cast<int>(txtKomentar.text().size()));
  };
  txtKomentar.KeyPress += [this](int& key) {
    if (key == 13) {
      key = 0;
      ctx_.host().beep();
    }
  };
  txtKomentar.LostFocus += [this] { SaveTaskComment(); };
}

void MDIchildHestu::ShowBuildingPicture(const std::string& path) {
  Picture1.canvas().cls();
  SSPanel5.setVisible(false);
  const std::string trimmed = Trimmed(path);
  if (trimmed.empty() || !common::FileExists(trimmed)) return;
  const auto size = ReadPictureSize(trimmed);
  if (!size) {
    Picture1.canvas().cls();
    SSPanel5.setVisible(true);
    return;
  }
  const PicturePlacement place = PlacePicture(Picture1.width(), Picture1.height(), size->width_twips, size->height_twips);
  Picture1.autoRedraw = true;
  Picture1.canvas().resetScale();
  auto picture = std::make_shared<platform::draw::Image>(
      platform::draw::PixelSize{size->width_pixels, size->height_pixels}, platform::draw::Color{0xFFFFFF});
  Picture1.canvas().paintPicture(picture, place.left, place.top, place.width, place.height);
  Picture1.setPicture(trimmed);
}

void MDIchildHestu::InsertBuildingPicture() {
  shell::SettingsStore& store = ctx_.store();
  ComDialog.cancelError = false;
  ComDialog.fileName.clear();
  ComDialog.filter = common::str(9518);
  ComDialog.dialogTitle = common::str(9519);
  ComDialog.initDir = PictureDialogFolder(store, ctx_.shell);
  if (!ComDialog.showOpen()) return;
  const std::string chosen = ComDialog.fileName;
  const auto separator = chosen.find_last_of(fs::path::preferred_separator);
  (void)shell::WriteText(store, kPathToImage, separator == std::string::npos ? "" : chosen.substr(0, separator + 1));
  if (!common::FileExists(chosen)) return;
  const std::string target = taskBase() + "JPG";
  std::error_code ignored;
  fs::copy_file(chosen, target, fs::copy_options::overwrite_existing, ignored);
  lblPicture.setCaption("");
  lblPicture.setCaption(target);
}

void MDIchildHestu::RemoveBuildingPicture() {
  common::DeleteFileIfExists(lblPicture.caption());
  lblPicture.setCaption("");
  Picture1.canvas().cls();
  Picture1.setPicture("");
}

void MDIchildHestu::SaveTaskComment() {
  taskstore::TaskFileContents contents;
  // A pasted line break would split the lines of the task index file.
  std::string comment = txtKomentar.text();
  for (char& c : comment)
    if (c == '\r' || c == '\n') c = ' ';
  contents.comment = Trimmed(comment);
  contents.zone_count = static_cast<int16_t>(common::TextToNumber(PZ.caption(), ctx_.shell.decimalSeparator()));
  contents.opening_id = common::TextToNumber(constrID.caption(), ctx_.shell.decimalSeparator());
  contents.mark = false;
  contents.last_line = Trimmed(lblDopVar.caption());
  if (wrkTaskName.caption().empty()) return;
  (void)taskstore::WriteTaskFile(ctx_.host(), wrkTaskName.caption(), contents);
}

}  // namespace taskwindow
