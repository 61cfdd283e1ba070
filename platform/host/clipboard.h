// clipboard.h: the clipboard as a model: text, rich text and a bitmap. The Qt host mirrors it
// to the desktop's clipboard; headless, it simply holds what was put there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vbf {

// Pixels as 0x00RRGGBB, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear();
    virtual void setText(std::string text);
    virtual void setRtf(std::string rtf);
    virtual void setBitmap(Bitmap bitmap);
    [[nodiscard]] virtual std::string text() const;  // "" when none
    [[nodiscard]] virtual std::optional<std::string> rtf() const;
    [[nodiscard]] virtual std::optional<Bitmap> bitmap() const;

private:
    std::optional<std::string> text_;
    std::optional<std::string> rtf_;
    std::optional<Bitmap> bitmap_;
};

}  // namespace vbf
