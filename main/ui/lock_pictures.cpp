/*
 * Resolves the lock bitmap's path once and gives it to each image at the indexes the control array
 * itself reports.
 */
#include "main/ui/lock_pictures.h"

#include "common/program_folder.h"

namespace pages {

std::string LockPicturePath() { return common::ToolbarPicturePath("LOCK.bmp"); }

void SetLockPictures(vbf::ControlArray<vbf::ImageBox>& locks) {
  const std::string picture = LockPicturePath();
  for (int i : locks.indexes()) {
    locks[i].setPicture(picture);
    locks[i].setStretch(true);
  }
}

}  // namespace pages
