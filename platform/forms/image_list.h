// image_list.h: ImageList, the pictures a toolbar's buttons name by key or by 1-based index (as
// text, the way a button's Image field holds it). A picture is a file path, as elsewhere in the
// runtime; the desktop loads it and leaves the mask colour transparent. A missing key is Error
// 35601, a duplicate one Error 35602, as in the other keyed collections.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/error.h"
#include "platform/host/host_types.h"

namespace vbf {

struct ListImage {
    int index = 0;  // 1-based
    std::string key;
    std::string picture;  // file path
};

class ImageList {
public:
    ListImage& add(std::string_view key, std::string_view picture) {
        if (!key.empty() && find(key)) throw Error(err::KeyNotUnique);
        images_.push_back(ListImage{count() + 1, std::string(key), std::string(picture)});
        return images_.back();
    }
    void clear() { images_.clear(); }
    [[nodiscard]] int count() const { return static_cast<int>(images_.size()); }

    // The image a button's Image field names: its key, else a 1-based index written as a number;
    // nullptr when there is none (an empty name included).
    [[nodiscard]] const ListImage* find(std::string_view keyOrIndex) const {
        if (keyOrIndex.empty()) return nullptr;
        for (const ListImage& image : images_)
            if (image.key == keyOrIndex) return &image;
        int index = 0;
        const auto [end, error] = std::from_chars(keyOrIndex.data(), keyOrIndex.data() + keyOrIndex.size(), index);
        if (error != std::errc() || end != keyOrIndex.data() + keyOrIndex.size()) return nullptr;
        if (index < 1 || index > count()) return nullptr;
        return &images_[static_cast<std::size_t>(index - 1)];
    }
    [[nodiscard]] const ListImage& image(std::string_view keyOrIndex) const {
        const ListImage* found = find(keyOrIndex);
        if (!found) throw Error(err::ElementNotFound);
        return *found;
    }

    // Pixels of this colour are left transparent when useMaskColor is set.
    Color maskColor{0x00FF00FF};  // magenta
    bool useMaskColor = true;

private:
    std::vector<ListImage> images_;
};

}  // namespace vbf
