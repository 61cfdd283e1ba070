// qt_host.cpp: the Host services on Qt.
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <exception>

#include "platform/forms/form.h"
#include "platform/process/process.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_printer.h"

namespace platform::qt {

QtHost::QtHost() : clipboard_(std::make_unique<QtClipboard>()), printer_(std::make_unique<QtPrinter>()) {}

QtHost::~QtHost() = default;

namespace {

// Whether `window` is `modal` or a window opened over it (owned by it through its parents).
bool ownedBy(const QWidget* window, const QWidget* modal) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal) return true;
    return false;
}

}  // namespace

// A dialog belongs to the window that must be answered. While a modal window runs, the window
// manager may still have the activation on a window the modal one blocks (the click that opened the
// box reached the program before the window manager's focus change): a box owned by that window
// was kept over it but under the modal window, which then sat blocked by a box nobody saw.
QWidget* QtHost::dialogParent() const {
    QWidget* active = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !ownedBy(active, modal)) return modal;
    if (active) return active;
    return windows_ ? windows_->activeFormWindow() : nullptr;
}

// When a dialog closes, the window manager gives the activation to a window of its choosing, or to
// none: the window under the dialog then ignored clicks into its fields (Qt moves the focus only in
// the active window) until a key was pressed.
template <class Run>
auto QtHost::overParent(Run run) {
    const QPointer<QWidget> parent = dialogParent();
    auto result = run(parent.data());
    if (parent && parent->isVisible()) parent->window()->activateWindow();
    return result;
}

vbf::MsgResult QtHost::msgBox(std::string_view text, vbf::MsgButtons buttons, vbf::MsgIcon icon,
                              std::string_view title) {
    return overParent([&](QWidget* parent) { return runMessageBox(parent, text, buttons, icon, title); });
}

std::optional<std::string> QtHost::inputBox(std::string_view prompt, std::string_view title,
                                            std::string_view defaultText) {
    return overParent([&](QWidget* parent) { return runInputBox(parent, prompt, title, defaultText); });
}

void QtHost::beep() { QApplication::beep(); }

std::optional<std::string> QtHost::fileDialog(const vbf::FileDialogSpec& spec) {
    return overParent([&](QWidget* parent) { return runFileDialog(parent, spec); });
}

std::optional<std::string> QtHost::folderDialog(std::string_view title, std::string_view initialFolder) {
    return overParent([&](QWidget* parent) {
        return runFolderDialog(parent, std::string(title), std::string(initialFolder));
    });
}

std::optional<vbf::FontSpec> QtHost::fontDialog(const vbf::FontSpec& current, const std::string& title, bool effects) {
    return overParent([&](QWidget* parent) { return runFontDialog(parent, current, title, effects); });
}

std::optional<vbf::Color> QtHost::colorDialog(vbf::Color current, const std::string& title) {
    return overParent([&](QWidget* parent) { return runColorDialog(parent, current, title); });
}

std::optional<vbf::PrintSpec> QtHost::printDialog(const vbf::PrintSpec& current, bool setupOnly) {
    QPrinter printer;
    // The file printed into last is proposed again, before the caller's proposal.
    vbf::PrintSpec asked = current;
    if (!lastOutputFile_.empty()) asked.outputFile = lastOutputFile_;
    auto chosen = overParent([&](QWidget* parent) { return runPrintDialog(parent, printer, asked, setupOnly); });
    // The choice holds for this program's printing only; the system's default printer stays.
    if (chosen) printer_->applyChoice(*chosen);
    if (chosen && !chosen->outputFile.empty()) lastOutputFile_ = chosen->outputFile;
    return chosen;
}

void QtHost::runModal(vbf::Form& form) {
    if (windows_) windows_->setModal(form, true);
    // Every change of the form happens while an event is handled, so waiting for the next event
    // and looking again is enough; no timer is needed.
    QEventLoop loop;
    while (form.shown()) loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    if (windows_) windows_->setModal(form, false);
}

void QtHost::popupMenu(vbf::Form& form, vbf::Menu& menu) {
    if (windows_) windows_->popupMenu(form, menu);
}

void QtHost::doEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::doEventsWithoutInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::post(std::function<void()> work) {
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

vbf::ScreenInfo QtHost::screen() {
    vbf::ScreenInfo info;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return info;
    const double dpi = s->logicalDotsPerInch() > 0 ? s->logicalDotsPerInch() : 96.0;
    info.dpi = static_cast<int>(dpi + 0.5);
    info.twipsPerPixelX = info.twipsPerPixelY = 1440.0 / dpi;
    info.width = s->geometry().width() * info.twipsPerPixelX;
    info.height = s->geometry().height() * info.twipsPerPixelY;
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (caption > 0) info.captionHeight = caption * info.twipsPerPixelY;
    info.fonts.clear();
    for (const QString& family : QFontDatabase::families()) info.fonts.push_back(family.toStdString());
    return info;
}

void QtHost::runAndWait(const std::vector<std::string>& argv) { (void)platform::process::run_and_wait(argv); }

bool QtHost::startProcess(const std::vector<std::string>& argv) { return platform::process::start(argv); }

bool QtHost::shellOpen(std::string_view target) { return platform::process::open_document(target); }

void QtHost::help(vbf::HelpCommand, int) {
    // No help viewer on this desktop: the help file opens in no program, the request is dropped.
}

vbf::Clipboard& QtHost::clipboard() { return *clipboard_; }

vbf::Printer& QtHost::printer() { return *printer_; }

void QtHost::exitProcess(int code) { std::exit(code); }

void QtHost::invokeOnUi(std::function<void()> work) {
    if (QThread::currentThread() == qApp->thread()) {
        work();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace platform::qt
