// qt_clipboard.h: the clipboard model mirrored to the desktop's clipboard: text, rich text (as
// "text/rtf" and "application/rtf") and pictures. Reading asks the desktop, so what another
// program copied is seen.
#pragma once

#include "platform/host/clipboard.h"

namespace platform::qt {

class QtClipboard final : public vbf::Clipboard {
public:
    void clear() override;
    void setText(std::string text) override;
    void setRtf(std::string rtf) override;
    void setBitmap(vbf::Bitmap bitmap) override;
    [[nodiscard]] std::string text() const override;
    [[nodiscard]] std::optional<std::string> rtf() const override;
    [[nodiscard]] std::optional<vbf::Bitmap> bitmap() const override;
};

}  // namespace platform::qt
