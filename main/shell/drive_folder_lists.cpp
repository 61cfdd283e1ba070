#include "main/shell/drive_folder_lists.h"

#include <filesystem>
#include <system_error>

#include "common/file_error.h"

namespace shell {
std::string CurrentFolder() {
  std::error_code ec;
  auto here = std::filesystem::current_path(ec);
  return ec ? std::string("/") : here.string();
}

void FollowDriveChange(vbf::Host& host, vbf::DriveList& drives, vbf::DirList& folders) {
  // Giving up returns to the drive of the current folder (its own change moves the folder list there).
  if (!RunUnderFileErrorRule(host, [&] { folders.setPath(drives.drive()); }))
    SkipFailingStep([&] { drives.setDrive(CurrentFolder()); });
}

void PointDriveAndFolderLists(vbf::DriveList& drives, vbf::DirList& folders, const std::string& directory) {
  SkipFailingStep([&] { drives.setDrive(directory); });
  SkipFailingStep([&] { folders.setPath(directory); });
}

}  // namespace shell
