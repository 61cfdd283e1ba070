// task_tree_pictures.h: the pictures of the task tree. Its nodes name a picture by its fixed index
// (1 to 42) in the window's image list; the files are the shipped 16x16 bitmaps of images/toolbar.
#pragma once

#include <string_view>

#include "platform/forms/image_list.h"

namespace taskwindow {

inline constexpr int kTreePictureCount = 42;

// The bitmap shown for the index ("BUILDING.bmp"); empty for an index that no node uses or one out of
// range.
[[nodiscard]] std::string_view TreePictureFile(int index);

// Fills the list with the 42 pictures in index order. An index without a picture, or whose file is
// missing, keeps its place with no picture, so that every other index still means its picture.
void LoadTreePictures(vbf::ImageList& list);

}  // namespace taskwindow
