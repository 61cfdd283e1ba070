// qt_dialogs.cpp: QFileDialog, QFontDialog, QColorDialog, QPrintDialog and QPageSetupDialog set up
// from the system's dialog properties.
#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <cstdlib>

#include "platform/draw/color.h"
#include "platform/qt/binding.h"
#include "platform/qt/qt_font.h"

namespace platform::qt {
namespace {

// Flags of the classic open/save dialog that change what Qt's dialog does.
constexpr long kOverwritePrompt = 0x2;
constexpr long kFileMustExist = 0x1000;
// Flags of the classic print dialog: the selection chosen, no selection choice, no page range.
constexpr long kPrintSelection = 0x1;
constexpr long kPrintNoSelection = 0x4;
constexpr long kPrintNoPageNums = 0x8;

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QStringList qtNameFilters(const std::string& filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        patterns = patterns.simplified();
        const QString description = parts[i].trimmed();
        if (description.endsWith('(' + patterns + ')')) out << description;
        else out << QString("%1 (%2)").arg(description, patterns);
    }
    if (parts.size() % 2 == 1 && !parts.back().isEmpty()) out << QString("%1 (*)").arg(parts.back());
    return out;
}

// A file dialog given no start folder opens where the user last chose a file, as the desktop's own
// dialogs do, and not in whatever folder the program was started from.
namespace {
QString& lastFileDialogFolder() {
    static QString folder;
    return folder;
}
}  // namespace

void setUpFileDialog(QFileDialog& dialog, const vbf::FileDialogSpec& spec) {
    dialog.setWindowTitle(qs(spec.title));
    const bool save = spec.kind == vbf::FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !(spec.flags & kFileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !(spec.flags & kOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(spec.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp(spec.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    // A start "folder" that names a file (a path box's full path handed over as it stands) starts in
    // that file's folder: the dialog would otherwise show an empty listing with no location.
    QString start = spec.initDir.empty() ? QString() : qs(spec.initDir);
    if (!start.isEmpty() && !QFileInfo(start).isDir() && QFileInfo(start).absoluteDir().exists())
        start = QFileInfo(start).absolutePath();
    if (!start.isEmpty())
        dialog.setDirectory(start);
    else if (!lastFileDialogFolder().isEmpty())
        dialog.setDirectory(lastFileDialogFolder());
    if (!spec.defaultExt.empty()) dialog.setDefaultSuffix(qs(spec.defaultExt));
    if (!spec.fileName.empty()) dialog.selectFile(qs(spec.fileName));
    dialog.setLabelText(QFileDialog::Accept, save ? "Uložit" : "Otevřít");
    dialog.setLabelText(QFileDialog::Reject, "Storno");
}

std::optional<std::string> runFileDialog(QWidget* parent, const vbf::FileDialogSpec& spec) {
    QFileDialog dialog(parent);
    setUpFileDialog(dialog, spec);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastFileDialogFolder() = dialog.directory().absolutePath();
    return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> runFolderDialog(QWidget* parent, const std::string& title, const std::string& initialFolder) {
    QFileDialog dialog(parent, qs(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!initialFolder.empty()) dialog.setDirectory(qs(initialFolder));
    dialog.setLabelText(QFileDialog::Accept, "Vybrat");
    dialog.setLabelText(QFileDialog::Reject, "Storno");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

namespace {

vbf::Color fromQColor(const QColor& c) { return vbf::Color{platform::draw::rgb(c.red(), c.green(), c.blue()).v}; }

// The font the dialog starts on. The dialog finds its style by Qt's translated style text ("Tučné
// Kurzíva" in Czech), which matches none of the face's own style names, and then keeps whatever style
// it showed last: the face's own style of that weight and slant is named instead, of normal width and
// of the weight nearest to the regular or the bold one.
QFont dialogStartFont(const vbf::FontSpec& current) {
    QFont font = controlFont(current);
    const QString family = font.family();
    const int target = current.bold ? QFont::Bold : QFont::Normal;
    int best = -1;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 10);
        if (face.bold() != current.bold || face.italic() != current.italic) continue;
        const int distance = std::abs(face.weight() - target) + (face.stretch() == QFont::Unstretched ? 0 : 1000);
        if (best < 0 || distance < best) {
            best = distance;
            font.setStyleName(style);
        }
    }
    return font;
}

// A face this machine lacks is shown as the family Qt stands in for it; taking that stand-in back when
// the user left the family alone would change the face of text whose face nobody chose to change.
vbf::FontSpec readFont(const QFont& chosen, const QString& shownFamily, vbf::FontSpec out) {
    if (out.name.empty() || chosen.family() != shownFamily) out.name = chosen.family().toStdString();
    out.size = chosen.pointSizeF();
    out.bold = chosen.bold();
    out.italic = chosen.italic();
    out.underline = chosen.underline();
    out.strikethru = chosen.strikeOut();
    return out;
}

void showSwatch(QPushButton& button, const QColor& color) {
    QPixmap swatch(button.fontMetrics().height() * 3, button.fontMetrics().height());
    swatch.fill(color);
    button.setIcon(QIcon(swatch));
    button.setIconSize(swatch.size());
}

}  // namespace

std::optional<vbf::FontSpec> runFontDialog(QWidget* parent, const vbf::FontSpec& current, const std::string& title,
                                           bool effects) {
    if (!effects) {
        QFontDialog dialog(dialogStartFont(current), parent);
        if (!title.empty()) dialog.setWindowTitle(qs(title));
        const QString shown = dialog.currentFont().family();
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return readFont(dialog.selectedFont(), shown, current);
    }
    // Qt's font dialog has no colour of its own: it is embedded with a colour choice beside it.
    QDialog dialog(parent);
    if (!title.empty()) dialog.setWindowTitle(qs(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(dialogStartFont(current), &dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    const QString shown = fonts->currentFont().family();
    fonts->setWindowFlags(Qt::Widget);
    // The embedded dialog still takes Esc (and Enter) itself, which would only hide it inside an
    // empty window: its answer is the whole dialog's.
    QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);
    QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
    layout->addWidget(fonts);
    auto* colorRow = new QHBoxLayout;
    auto* colorButton = new QPushButton(&dialog);
    colorButton->setObjectName("fontColor");
    auto* colorLabel = new QLabel("&Barva:", &dialog);
    colorLabel->setBuddy(colorButton);
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorButton);
    colorRow->addStretch();
    layout->addLayout(colorRow);
    QColor color = qcolor(current.color);
    showSwatch(*colorButton, color);
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor picked = QColorDialog::getColor(color, &dialog, "Barva");
        if (!picked.isValid()) return;
        color = picked;
        showSwatch(*colorButton, color);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText("Storno");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    vbf::FontSpec out = readFont(fonts->currentFont(), shown, current);
    out.color = fromQColor(color);
    return out;
}

std::optional<vbf::Color> runColorDialog(QWidget* parent, vbf::Color current, const std::string& title) {
    const QColor start = qcolor(current);
    const QColor chosen = title.empty() ? QColorDialog::getColor(start, parent) : QColorDialog::getColor(start, parent, qs(title));
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

std::optional<vbf::PrintSpec> runPrintDialog(QWidget* parent, QPrinter& printer, const vbf::PrintSpec& current,
                                             bool setupOnly) {
    // A name no installed printer has (the model's stand-in when there is none) is not asked for.
    if (!current.printerName.empty() && !QPrinterInfo::printerInfo(qs(current.printerName)).isNull())
        printer.setPrinterName(qs(current.printerName));
    printer.setCopyCount(std::max(1, current.copies));
    printer.setPageOrientation(current.orientation == vbf::Orientation::Landscape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
    if (current.fromPage > 0) printer.setFromTo(current.fromPage, std::max(current.fromPage, current.toPage));
    if (setupOnly) {
        QPageSetupDialog dialog(&printer, parent);
        if (!current.title.empty()) dialog.setWindowTitle(qs(current.title));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    } else {
        QPrintDialog dialog(&printer, parent);
        if (!current.title.empty()) dialog.setWindowTitle(qs(current.title));
        // The callers print whole documents: a page range or a selection they ask not to be
        // offered would be chosen and then ignored. Printing into a file stays offered even when the
        // caller asks to hide it: on a desktop without an installed printer it is the only printer.
        if (current.flags & kPrintNoSelection) dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        // A caller with a selection has the dialog open on it; the printer keeps its range between
        // dialogs, so one without a selection starts again from the whole document.
        if (current.flags & kPrintSelection) {
            dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
            printer.setPrintRange(QPrinter::Selection);
        } else if (printer.printRange() == QPrinter::Selection) {
            printer.setPrintRange(QPrinter::AllPages);
        }
        // Printing into a file proposes the caller's file (in the document's folder) in place of
        // the desktop's proposal in the home folder; the printer chosen stays the one it was.
        if (!current.outputFile.empty())
            QMetaObject::invokeMethod(
                &dialog,
                [&dialog, file = qs(current.outputFile)] {
                    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
                        if (e->objectName() == QLatin1String("filename")) e->setText(file);
                },
                Qt::QueuedConnection);
        if (current.flags & kPrintNoPageNums) {
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
            // Qt's own dialog of this desktop keeps its "pages from" choice enabled whatever the
            // option says; it is disabled once the dialog has set up its controls.
            QMetaObject::invokeMethod(
                &dialog,
                [&dialog] {
                    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
                        if (b->objectName() == QLatin1String("printRange")) b->setEnabled(false);
                },
                Qt::QueuedConnection);
        }
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    }
    vbf::PrintSpec out = current;
    out.printerName = printer.printerName().toStdString();
    out.copies = printer.copyCount();
    out.fromPage = printer.fromPage();
    out.toPage = printer.toPage();
    out.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? vbf::Orientation::Landscape
                                                                                   : vbf::Orientation::Portrait;
    out.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
    // As it lies in portrait, in whole twips from the paper's exact size: Qt's points are rounded to
    // whole points (A4 595 x 842), which would shift every margin computed from the paper.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    out.paperWidth = std::round(paper.width() * 1440.0 / 25.4);
    out.paperHeight = std::round(paper.height() * 1440.0 / 25.4);
    return out;
}

}  // namespace platform::qt
