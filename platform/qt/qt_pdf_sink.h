// qt_pdf_sink.h: pages drawn as display lists, written as one PDF file through QPdfWriter. Each list
// is stretched over a whole A4 page (its pixel size is the page's drawing grid). The file is written
// beside its place under a temporary name and renamed at the end, so a failed run leaves no PDF.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/display_list.h"

namespace platform::qt {

// Needs a QGuiApplication (the text). False, with `error` saying why in Czech, when the file could
// not be written.
[[nodiscard]] bool writePdf(const std::vector<platform::draw::DisplayList>& pages, const std::string& path,
                            const std::string& title, std::string& error);

}  // namespace platform::qt
