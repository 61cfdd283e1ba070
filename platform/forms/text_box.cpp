// text_box.cpp: the text box's text, selection and Change.
#include "platform/forms/text_box.h"

namespace vbf {

void TextBox::setText(std::string_view text) {
    if (text == edit_.text()) return;
    edit_.assign(text);
    textEdited();
}

void TextBox::showDataText(std::string_view text) {
    dataChanged = false;
    if (text == edit_.text()) return;
    edit_.assign(text);
    changed("Text");
    Change();
}

void TextBox::setSelText(std::string_view text) {
    if (edit_.replaceSelection(text)) textEdited();
}

void TextBox::textEdited() {
    dataChanged = true;
    changed("Text");
    Change();
}

}  // namespace vbf
