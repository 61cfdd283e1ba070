// rich_text_box.h: RichTextBox holding a rich-text document (platform/rtf). TextRTF reads and
// writes the document as RTF, Text is its plain text. Setting TextRTF or Text raises Change when
// the content differs. Editing by selection (SelBold and the like) is not built yet.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/rtf/rtf_document.h"

namespace vbf {

class RichTextBox : public Control {
public:
    using Control::Control;

    [[nodiscard]] const platform::rtf::Document& document() const { return document_; }
    [[nodiscard]] std::string textRTF() const;
    // false (nothing changed) when the text is not RTF.
    bool setTextRTF(std::string_view rtf);
    [[nodiscard]] std::string text() const;
    // Replaces the content by plain text in the document's default formatting.
    void setText(std::string_view text);

    bool locked = false;
    bool canFocus() const override { return true; }

    Event<> Change, SelChange;

private:
    platform::rtf::Document document_;
};

}  // namespace vbf
