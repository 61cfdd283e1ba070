// The Insert and Caps Lock toggles as the status-bar panels show them.
#include "platform/qt/key_states.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/qt_test_app.h"

namespace platform::qt {
namespace {

TEST(KeyStates, TogglesFollowTheKeys) {
    struct Press {
        int key;
        bool shift, ctrl;
        std::u16string_view text;
        int lock;  // -1: the platform gives no lock state
        bool caps, insert;
    } presses[] = {
        {Qt::Key_A, false, false, u"a", -1, false, false},
        {Qt::Key_CapsLock, false, false, u"", -1, true, false},
        {Qt::Key_Insert, false, false, u"", -1, true, true},
        {Qt::Key_Insert, true, false, u"", -1, true, true},   // Shift+Insert pastes
        {Qt::Key_Insert, false, true, u"", -1, true, true},   // Ctrl+Insert copies
        {Qt::Key_A, false, false, u"a", -1, false, true},     // lower case without Shift: the lock is off
        {Qt::Key_B, true, false, u"b", -1, true, true},       // lower case with Shift: on
        {Qt::Key_1, false, false, u"1", -1, true, true},      // a digit tells nothing
        {Qt::Key_A, false, false, u"A", 0, false, true},      // the platform's lock state wins
        {Qt::Key_CapsLock, false, false, u"", 0, true, true}, // the lock key flips the state before it
        {Qt::Key_Insert, false, false, u"", 1, true, false},
    };
    KeyStates states;
    int i = 0;
    for (const Press& p : presses) {
        const bool lock = p.lock == 1;
        applyKeyPress(states, p.key, p.shift, p.ctrl, p.text, p.lock < 0 ? nullptr : &lock);
        EXPECT_EQ(states.capsLock, p.caps) << "press " << i;
        EXPECT_EQ(states.insert, p.insert) << "press " << i;
        ++i;
    }
}

TEST(KeyStates, TheApplicationFilterSeesTheUsersKeysOnce) {
    test::app();
    const KeyStates before = currentKeyStates();
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    ASSERT_TRUE(test::waitUntil([&] { return QGuiApplication::focusObject() == &edit; }));
    QKeyEvent sent(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &sent);
    EXPECT_EQ(currentKeyStates().insert, before.insert) << "a key the program sends is not the user's";
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&typed);
    (void)QCoreApplication::instance()->notify(&edit, &typed);
    EXPECT_EQ(currentKeyStates().insert, !before.insert) << "one press, one toggle";
}

}  // namespace
}  // namespace platform::qt
