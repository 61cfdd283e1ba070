// lock_pictures.h: the small lock beside a value the page fills in itself and the user cannot type.
#pragma once

#include <string>

#include "platform/forms/control_array.h"
#include "platform/forms/static_controls.h"

namespace pages {

[[nodiscard]] std::string LockPicturePath();

// Every lock of the array gets the picture, drawn to its size.
void SetLockPictures(vbf::ControlArray<vbf::ImageBox>& locks);

}  // namespace pages
