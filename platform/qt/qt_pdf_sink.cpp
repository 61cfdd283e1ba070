// qt_pdf_sink.cpp: QPdfWriter over the display-list painter of the rasteriser.
#include "platform/qt/qt_pdf_sink.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_rasterizer.h"

namespace platform::qt {
namespace {

// Paints each display list onto its own A4 page of a temporary PDF, then moves that file over the
// target. The writer's page size, margins and resolution must be set before painting starts,
// because the scale of each page is computed from the writer's resulting pixel size.
constexpr int kResolution = 300;  // dpi of the painter's device grid

bool paintPages(QPdfWriter& writer, const std::vector<platform::draw::DisplayList>& pages) {
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect area(0, 0, writer.width(), writer.height());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Beginning the painter already opens the first page, so a new one is requested only from
        // the second list on.
        if (i > 0 && !writer.newPage()) return false;
        const auto& page = pages[i];
        // Scaling accumulates on the painter: without the reset, a factor of 2 would become 4 on
        // the second page.
        painter.resetTransform();
        if (page.size.width > 0 && page.size.height > 0)
            painter.scale(static_cast<double>(area.width()) / page.size.width,
                          static_cast<double>(area.height()) / page.size.height);
        paintDisplayList(painter, page, area);
    }
    return painter.end();
}

}  // namespace

bool writePdf(const std::vector<platform::draw::DisplayList>& pages, const std::string& path,
              const std::string& title, std::string& error) {
    registerBundledFonts();
    const QString target = QString::fromStdString(path);
    const QString temporary = target + QStringLiteral(".part");
    // The inner block destroys the writer, which closes the temporary file before it is renamed or
    // removed.
    bool painted = false;
    {
        QPdfWriter writer(temporary);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kResolution);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Kalorin 2023"));
        painted = !pages.empty() && paintPages(writer, pages);
    }
    if (!painted) {
        QFile::remove(temporary);
        error = "Soubor PDF nelze zapsat: " + path;
        return false;
    }
    // QFile::rename does not overwrite an existing file, so the old PDF has to go first.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        error = "Soubor PDF nelze uložit (je otevřen v jiném programu?): " + path;
        return false;
    }
    return true;
}

}  // namespace platform::qt
