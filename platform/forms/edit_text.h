// edit_text.h: the text of an edit field with its caret and selection, counted in characters of
// the UTF-8 text, and the edits a keystroke makes. Text boxes and editable combo boxes hold one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vbf {

class EditText {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    // Replaces the whole text; the caret goes to the start.
    void assign(std::string_view text);

    [[nodiscard]] int length() const;
    [[nodiscard]] int selStart() const { return selStart_; }
    [[nodiscard]] int selLength() const { return selLength_; }
    [[nodiscard]] std::string selText() const;
    void setSelStart(int start);    // clamped to the text; clears the selection
    void setSelLength(int length);  // clamped to the text
    // The start and the end of the line (CR LF or LF ends one) that holds the position.
    [[nodiscard]] int lineStart(int at) const;
    [[nodiscard]] int lineEnd(int at) const;

    // The edits of a keystroke: each returns whether the text changed.
    bool replaceSelection(std::string_view inserted);
    // Ctrl+Z: puts back the text before the last edit; a second undo restores the edit (one level,
    // toggling). A text set from code (assign) forgets it. True when the text changed.
    bool undo();
    bool backspace();
    bool deleteForward();

private:
    [[nodiscard]] std::size_t byteAt(int characters) const;
    std::string text_;
    std::optional<std::string> undoText_;
    int undoCaret_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

// The UTF-8 encoding of one code point.
std::string utf8Encode(char32_t c);

}  // namespace vbf
