// rich_text_box.h: RichTextBox holding a rich-text document (platform/rtf). TextRTF reads and
// writes the document as RTF, Text is its plain text (paragraphs joined by CR LF). The selection
// (SelStart, SelLength) counts characters of Text; SelText, SelRTF and the Sel* formats read and
// change the selected part of the document. A format read over a selection of mixed formats is
// nullopt (the classic control's Null). A format set on an empty selection applies to what is
// typed next at the caret. Typing (ui::type, SendKeys) edits the document through the same key
// events as a text box. Setting content raises Change when it differs; moving the selection from
// code raises SelChange. Printing: selPrint prints the selection (or everything) over as many
// pages as it needs; formatRange prints one page of the text into a drawing rectangle
// (rich_text_print.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/text_box.h"
#include "platform/host/printer.h"
#include "platform/rtf/rtf_document.h"

namespace vbf {

// SelAlignment values, as the classic control numbers them.
enum class RtfAlign { Left = 0, Right = 1, Center = 2 };

class RichTextBox : public Control, public Editable {
public:
    using Control::Control;

    [[nodiscard]] const platform::rtf::Document& document() const { return document_; }
    [[nodiscard]] std::string textRTF() const;
    // false (nothing changed) when the text is not RTF.
    bool setTextRTF(std::string_view rtf);
    [[nodiscard]] std::string text() const;
    // Replaces the content by plain text in the document's default formatting.
    void setText(std::string_view text);

    [[nodiscard]] int selStart() const { return edit_.selStart(); }
    [[nodiscard]] int selLength() const { return edit_.selLength(); }
    void setSelStart(int v);
    void setSelLength(int v);
    [[nodiscard]] std::string selText() const { return edit_.selText(); }
    // Replaces the selection in the caret's format; the caret goes after the new text.
    void setSelText(std::string_view text);
    [[nodiscard]] std::string selRTF() const;
    // Replaces the selection by the content of an RTF text; false when it is not RTF.
    bool setSelRTF(std::string_view rtf);

    [[nodiscard]] std::optional<std::string> selFontName() const;
    [[nodiscard]] std::optional<double> selFontSize() const;  // points
    [[nodiscard]] std::optional<bool> selBold() const;
    [[nodiscard]] std::optional<bool> selItalic() const;
    [[nodiscard]] std::optional<bool> selUnderline() const;
    [[nodiscard]] std::optional<bool> selStrikethru() const;
    [[nodiscard]] std::optional<Color> selColor() const;  // 0x00BBGGRR; automatic reads as black
    [[nodiscard]] std::optional<RtfAlign> selAlignment() const;
    void setSelFontName(std::string_view name);
    void setSelFontSize(double points);
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    void setSelStrikethru(bool on);
    void setSelColor(Color color);
    void setSelAlignment(RtfAlign align);

    // Prints the selection, or the whole text when nothing is selected, pictures included, into the
    // printer's printable area, starting a new page for each page full. Neither starts nor ends
    // the print job; the selection stays.
    void selPrint(Printer& printer) const;
    // Formatted printing of one page: the text from position `first` that fits into `drawRect`
    // (twips from the printable area's corner) goes onto the printer's current page, without
    // pictures. Returns the position of the first character that did not fit (text length when
    // all did; `first` when not even a line fits). The selection is neither used nor changed.
    [[nodiscard]] int formatRange(Printer& printer, RectTwips drawRect, int first) const;

    bool locked = false;
    bool canFocus() const override { return true; }

    // Editable: the keyboard edits a mirror of Text; textEdited carries the edit into the document.
    EditText& editText() override { return edit_; }
    bool editLocked() const override { return locked; }
    bool multiLine() const override { return true; }
    void textEdited() override;
    void selectionMoved() override { SelChange(); }

    Event<> Change, SelChange;

private:
    using CharFormat = platform::rtf::CharFormat;
    // The formats the selection covers (the caret's format when it is empty).
    [[nodiscard]] std::vector<CharFormat> selectedFormats() const;
    template <class T, class Get>
    [[nodiscard]] std::optional<T> common(Get get) const;
    void formatSelection(const std::function<void(CharFormat&)>& change);
    [[nodiscard]] CharFormat caretFormat() const;
    // Takes a new document: the mirror follows, the selection is kept where it still fits.
    void contentChanged(std::string_view property, int selStart, int selLength);
    [[nodiscard]] int fontNumber(std::string_view name);
    [[nodiscard]] int colorIndex(Color color);

    platform::rtf::Document document_;
    EditText edit_;
    // A format set on an empty selection, for the next text typed at that caret position.
    std::optional<CharFormat> pending_;
    int pendingAt_ = -1;
};

}  // namespace vbf
