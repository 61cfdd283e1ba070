#include "main/ui/lock_pictures.h"

#include "common/program_folder.h"

namespace pages {

std::string LockPicturePath() { return (common::program_folder() / "images" / "toolbar" / "LOCK.bmp").string(); }

void SetLockPictures(vbf::ControlArray<vbf::ImageBox>& locks) {
  const std::string picture = LockPicturePath();
  for (int i : locks.indexes()) {
    locks[i].setPicture(picture);
    locks[i].setStretch(true);
  }
}

}  // namespace pages
