// rich_text_box.cpp: the rich-text box's content as RTF and as plain text.
#include "platform/forms/rich_text_box.h"

#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

namespace vbf {

std::string RichTextBox::textRTF() const { return platform::rtf::write_rtf(document_); }

bool RichTextBox::setTextRTF(std::string_view rtf) {
    auto read = platform::rtf::read_rtf(rtf);
    if (!read.document) return false;
    if (*read.document == document_) return false;
    document_ = std::move(*read.document);
    changed("TextRTF");
    Change();
    return true;
}

std::string RichTextBox::text() const { return platform::rtf::plain_text(document_); }

void RichTextBox::setText(std::string_view text) {
    if (text == this->text()) return;
    platform::rtf::Document doc;
    doc.fonts = document_.fonts;
    doc.colors = document_.colors;
    doc.default_font = document_.default_font;
    doc.paragraphs.clear();
    // Paragraphs split at CR LF (or LF), as plain_text joins them.
    std::size_t from = 0;
    while (true) {
        const std::size_t lf = text.find('\n', from);
        std::string_view line = text.substr(from, lf == std::string_view::npos ? std::string_view::npos : lf - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        platform::rtf::Paragraph p;
        if (!line.empty()) {
            platform::rtf::Run run;
            run.text = std::string(line);
            p.runs.push_back(std::move(run));
        }
        doc.paragraphs.push_back(std::move(p));
        if (lf == std::string_view::npos) break;
        from = lf + 1;
    }
    document_ = std::move(doc);
    changed("Text");
    Change();
}

}  // namespace vbf
