// qt_message_box.cpp: QMessageBox with our own buttons (no Qt standard buttons, whose captions
// would follow Qt's translations) and QInputDialog with Czech captions.
#include "platform/qt/qt_message_box.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

namespace platform::qt {
namespace {

using vbf::MsgButtons;
using vbf::MsgResult;

constexpr int kInputBoxWidth = 360;  // pixels

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QMessageBox::Icon qtIcon(vbf::MsgIcon icon) {
    switch (icon) {
        case vbf::MsgIcon::Critical: return QMessageBox::Critical;
        case vbf::MsgIcon::Question: return QMessageBox::Question;
        case vbf::MsgIcon::Exclamation: return QMessageBox::Warning;
        case vbf::MsgIcon::Information: return QMessageBox::Information;
        case vbf::MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole roleOf(MsgResult r) {
    switch (r) {
        case MsgResult::OK: return QMessageBox::AcceptRole;
        case MsgResult::Yes: return QMessageBox::YesRole;
        case MsgResult::No: return QMessageBox::NoRole;
        case MsgResult::Retry: return QMessageBox::AcceptRole;
        case MsgResult::Cancel: break;
    }
    return QMessageBox::RejectRole;
}

// The width a box needs for its whole title: the window frame draws the title in its own type, bold
// and commonly larger than the forms' type, beside its icon and its buttons.
int titleRoomWidth(const QString& title, int screenWidth) {
    constexpr int kFrameRoom = 140;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() < 10) font.setPointSizeF(10);
    font.setBold(true);
    const int wanted = QFontMetrics(font).horizontalAdvance(title) + kFrameRoom;
    return screenWidth > 0 ? std::min(wanted, screenWidth * 9 / 10) : wanted;
}

// The usable width of the screen the box opens on (0 when there is no screen).
int screenWidthOf(const QWidget* parent) {
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

}  // namespace

std::vector<MsgButton> messageButtons(MsgButtons buttons) {
    const QString ok = "OK", cancel = "Storno", yes = "Ano", no = "Ne", retry = "Opakovat";
    switch (buttons) {
        case MsgButtons::OK: return {{ok, MsgResult::OK}};
        case MsgButtons::OKCancel: return {{ok, MsgResult::OK}, {cancel, MsgResult::Cancel}};
        case MsgButtons::YesNoCancel:
            return {{yes, MsgResult::Yes, Qt::Key_A}, {no, MsgResult::No, Qt::Key_N}, {cancel, MsgResult::Cancel}};
        case MsgButtons::YesNo: return {{yes, MsgResult::Yes, Qt::Key_A}, {no, MsgResult::No, Qt::Key_N}};
        case MsgButtons::RetryCancel:
            return {{retry, MsgResult::Retry, Qt::Key_O}, {cancel, MsgResult::Cancel}};
    }
    return {{ok, MsgResult::OK}};
}

MsgResult escapeResult(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK: return MsgResult::OK;
        case MsgButtons::YesNo: return MsgResult::No;
        default: return MsgResult::Cancel;
    }
}

MsgResult runMessageBox(QWidget* parent, std::string_view text, MsgButtons buttons, vbf::MsgIcon icon,
                        std::string_view title) {
    QMessageBox box(parent);
    box.setIcon(qtIcon(icon));
    box.setWindowTitle(qs(title));
    box.setText(qs(text));
    box.setTextFormat(Qt::PlainText);
    const std::vector<MsgButton> set = messageButtons(buttons);
    std::vector<std::pair<QAbstractButton*, MsgResult>> made;
    for (const MsgButton& b : set) {
        QPushButton* button = box.addButton(b.caption, roleOf(b.result));
        // The box presses a button whose shortcut's key is typed, with or without Alt.
        if (b.key != 0) button->setShortcut(QKeySequence(b.key));
        made.emplace_back(button, b.result);
    }
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    // A box narrower than its title would show the title cut short: the frame elides it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int room = titleRoomWidth(box.windowTitle(), screenWidthOf(parent));
        grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    const MsgResult onEscape = escapeResult(buttons);
    for (const auto& [button, result] : made)
        if (result == onEscape) box.setEscapeButton(button);
    // Shown, the box takes the activation from whatever window the window manager left it on.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    return onEscape;
}

std::optional<std::string> runInputBox(QWidget* parent, std::string_view prompt, std::string_view title,
                                       std::string_view defaultText) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(qs(title));
    dialog.setLabelText(qs(prompt));
    dialog.setTextValue(qs(defaultText));
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Storno");
    // As wide as the system's input box at least, and wide enough for its whole title beside the title
    // bar's buttons (a narrow box cut "Přejmenování úlohy" short).
    // The dialog's layout sizes it from its contents, so the text field carries the width.
    const int width = std::max(kInputBoxWidth, titleRoomWidth(dialog.windowTitle(), screenWidthOf(parent)));
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    if (auto* field = dialog.findChild<QLineEdit*>()) field->setMinimumWidth(width - margins.left() - margins.right());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

}  // namespace platform::qt
