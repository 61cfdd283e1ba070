// task_window_picture.cpp: the building picture of the task (base + "JPG" beside the task files): its
// preview in the task window, inserting one from a file dialog and removing it; and the task comment,
// written into the task index file when the comment box loses the focus and when the task closes,
// never selected whole by the focus the window takes as it opens.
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
#include "main/taskwindow/picture_files.h"
#include "platform/text/utf8.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

void MDIchildHestu::wirePictureAndComment() {
  lblPicture.Change += [this] { ShowBuildingPicture(lblPicture.caption()); };
  imgReadImage.Click += [this] { InsertBuildingPicture(); };
  imgDeleteImage.Click += [this] { RemoveBuildingPicture(); };
  // The focus the window gives the comment as it opens or comes to the front leaves the caret at the
  // end: a key pressed then must not replace the whole comment. Moving into the box from another
  // control of the window selects the comment, ready to be typed over.
  const auto withActivation = std::make_shared<bool>(true);
  Activate += [withActivation] { *withActivation = true; };
  txtKomentar.LostFocus += [withActivation] { *withActivation = false; };
  txtKomentar.GotFocus += [this, withActivation] {
    const int length = static_cast<int>(platform::text::character_count(txtKomentar.text()));
    txtKomentar.setSelStart(*withActivation ? length : 0);
    txtKomentar.setSelLength(*withActivation ? 0 : length);
    *withActivation = false;
  };
  // One line of comment, wrapped at the box's width so that all of it is seen; Enter adds no line.
  txtKomentar.setMultiLine(true);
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
  // An existing file that is no readable picture shows the panel instead.
  if (!DrawPicturePreview(Picture1, path)) SSPanel5.setVisible(true);
}

void MDIchildHestu::InsertBuildingPicture() {
  shell::SettingsStore& store = ctx_.store();
  ComDialog.cancelError = false;
  ComDialog.fileName.clear();
  ComDialog.filter = common::str(9518);
  ComDialog.dialogTitle = common::str(9519);
  ComDialog.initDir = PictureDialogFolder(store, ctx_.shell, taskBase());
  if (!ComDialog.showOpen()) return;
  const std::string chosen = ComDialog.fileName;
  RememberPictureFolder(store, chosen);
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
  contents.certificate = KeptCertificate;
  if (wrkTaskName.caption().empty()) return;
  (void)taskstore::WriteTaskFile(ctx_.host(), wrkTaskName.caption(), contents);
}

}  // namespace taskwindow
