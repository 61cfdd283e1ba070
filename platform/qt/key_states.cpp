/*
 * Keeps one set of toggle states for the application and updates it from the key presses its event
 * filter sees. The filter picks out the presses that count and hands them to applyKeyPress, which
 * holds the toggle rules and changes only the states passed to it. Presses before the first
 * currentKeyStates call are not counted.
 */
#include "platform/qt/key_states.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>

namespace platform::qt {
namespace {

constexpr quint32 kX11LockMask = 0x2;

class KeyStateFilter : public QObject {
public:
    KeyStates states;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key event goes to the focused object first and then up through its parents; only the
        // first delivery counts, and only a key of the user's (not one the program sends).
        if (event->type() == QEvent::KeyPress && watched == QGuiApplication::focusObject()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->spontaneous()) {
                const QString text = key->text();
                bool lock = false;
                const bool* lockBefore = nullptr;
                if (QGuiApplication::platformName() == "xcb") {
                    // X11 reports the modifiers as they were just before the key, so a Caps Lock
                    // press still carries the old state.
                    lock = (key->nativeModifiers() & kX11LockMask) != 0;
                    lockBefore = &lock;
                }
                applyKeyPress(states, key->key(), key->modifiers().testFlag(Qt::ShiftModifier),
                              key->modifiers().testFlag(Qt::ControlModifier),
                              std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                  static_cast<std::size_t>(text.size())),
                              lockBefore);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

KeyStateFilter* filter() {
    // Lives as long as the application: parented to it, installed once.
    static KeyStateFilter* f = [] {
        auto* made = new KeyStateFilter;
        // The application object must exist by the first call, since installation is tried only
        // once.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            made->setParent(app);
            app->installEventFilter(made);
        }
        return made;
    }();
    return f;
}

}  // namespace

void applyKeyPress(KeyStates& states, int key, bool shift, bool ctrl, std::u16string_view text,
                   const bool* lockBefore) {
    // Must come before the Caps Lock flip, which then starts from the reported state and not from
    // a tracked one.
    if (lockBefore) states.capsLock = *lockBefore;
    if (key == Qt::Key_CapsLock) {
        states.capsLock = !states.capsLock;
        return;
    }
    if (key == Qt::Key_Insert && !shift && !ctrl) {
        states.insert = !states.insert;
        return;
    }
    if (lockBefore || ctrl || text.size() != 1) return;
    const QChar c(text[0]);
    // Characters without two cases, such as digits, say nothing about the lock.
    if (!c.isLetter() || c.toUpper() == c.toLower()) return;
    // Shift inverts the lock: "A" without Shift means on, "A" with Shift means off.
    states.capsLock = c.isUpper() != shift;
}

KeyStates currentKeyStates() { return filter()->states; }

}  // namespace platform::qt
