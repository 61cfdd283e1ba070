// edit_text.cpp: caret, selection and edits over UTF-8 text.
#include "platform/forms/edit_text.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace vbf {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx. In "ř" (C5 99), C5 masks to
// C0 and counts as a start; 99 masks to 80 and does not.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int countCharacters(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

}  // namespace

std::string utf8Encode(char32_t c) {
    std::string out;
    platform::text::append_utf8(out, c);
    return out;
}

void EditText::assign(std::string_view text) {
    text_ = std::string(text);
    undoText_.reset();
    selStart_ = 0;
    selLength_ = 0;
}

int EditText::length() const { return countCharacters(text_); }

// In "dř1" character 2 is at byte 3, as "ř" takes two bytes. A position at or past the end gives
// the size of the text, so callers can cut there.
std::size_t EditText::byteAt(int characters) const {
    std::size_t i = 0;
    for (int seen = 0; i < text_.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text_[i]))) continue;
        if (seen++ == characters) return i;
    }
    return text_.size();
}

int EditText::lineStart(int at) const {
    const std::size_t from = byteAt(std::clamp(at, 0, length()));
    // Starts one byte back, so a newline at the position itself still belongs to the line it ends:
    // in "ab\ncd" position 2 gives 0 and position 4 gives 3. The test for 0 keeps the subtraction
    // from wrapping.
    const std::size_t newline = from == 0 ? std::string::npos : text_.rfind('\n', from - 1);
    return newline == std::string::npos ? 0 : countCharacters(std::string_view(text_).substr(0, newline + 1));
}

int EditText::lineEnd(int at) const {
    const std::size_t from = byteAt(std::clamp(at, 0, length()));
    std::size_t end = text_.find_first_of("\r\n", from);
    if (end == std::string::npos) end = text_.size();
    return countCharacters(std::string_view(text_).substr(0, end));
}

std::string EditText::selText() const {
    const std::size_t from = byteAt(selStart_);
    return text_.substr(from, byteAt(selStart_ + selLength_) - from);
}

void EditText::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, length());
    selLength_ = 0;
}

void EditText::setSelLength(int length) {
    // Depends on the start being within the text, so set the start first; setSelStart also clears
    // the length.
    selLength_ = std::clamp(length, 0, this->length() - selStart_);
}

bool EditText::replaceSelection(std::string_view inserted) {
    const std::size_t from = byteAt(selStart_);
    const std::size_t to = byteAt(selStart_ + selLength_);
    if (to == from && inserted.empty()) return false;
    // Putting in the same text returns false and keeps the older undo step, yet the caret still
    // moves past it and the selection ends.
    const bool same = text_.compare(from, to - from, inserted) == 0;
    if (!same) {
        undoText_ = text_;
        undoCaret_ = selStart_;
    }
    text_.replace(from, to - from, inserted);
    selStart_ += countCharacters(inserted);
    selLength_ = 0;
    return !same;
}

bool EditText::undo() {
    if (!undoText_) return false;
    // Swaps the two texts, which is what makes a second undo bring the edit back. The caret goes
    // to the place saved at the edit, limited to the restored text's length.
    std::string edited = std::move(text_);
    text_ = std::move(*undoText_);
    undoText_ = std::move(edited);
    selStart_ = std::min(undoCaret_, length());
    selLength_ = 0;
    return text_ != *undoText_;
}

bool EditText::backspace() {
    if (selLength_ == 0) {
        if (selStart_ == 0) return false;
        // Selects the character before the caret, so that replaceSelection does the removal and
        // keeps the undo step.
        --selStart_;
        selLength_ = 1;
    }
    return replaceSelection({});
}

bool EditText::deleteForward() {
    if (selLength_ == 0) {
        if (selStart_ >= length()) return false;
        selLength_ = 1;
    }
    return replaceSelection({});
}

}  // namespace vbf
