// desktop_check_screen.h: what the desktop check's flows find and press on the screen: the shown form
// of a kind, the task window of a task, a top-level window by its form's name, a button pressed and a
// tab chosen through the screen as the user's clicks, and a pause that lets the windows paint.
#pragma once

// The task window's headers name a member "slots", which Qt's headers would turn into a macro: they
// come first, and this header after every other of the project in a file.
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/forms/runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace kalorin::screen {

inline constexpr int kPollMs = 700;

template <class F>
F* ShownForm(const vbf::Runtime& runtime) {
  for (vbf::Form* form : runtime.forms())
    if (auto* f = dynamic_cast<F*>(form); f && f->shown()) return f;
  return nullptr;
}

inline taskwindow::MDIchildHestu* TaskWindow(const vbf::Runtime& runtime, const std::string& caption_part) {
  for (vbf::Form* form : runtime.forms())
    if (auto* w = dynamic_cast<taskwindow::MDIchildHestu*>(form);
        w && w->shown() && w->caption().find(caption_part) != std::string::npos)
      return w;
  return nullptr;
}

// The same, for a step that cannot go on without it: a missing one ends the step with its reason.
inline taskwindow::MDIchildHestu& OpenTaskWindow(const vbf::Runtime& runtime, const std::string& caption_part) {
  if (auto* w = TaskWindow(runtime, caption_part)) return *w;
  throw std::runtime_error("the task window is not open");
}

template <class F>
F& OpenForm(const vbf::Runtime& runtime, const char* what) {
  if (auto* f = ShownForm<F>(runtime)) return *f;
  throw std::runtime_error(std::string(what) + " is not open");
}

inline QWidget* TopWindow(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->objectName() == QLatin1String(name)) return window;
  return nullptr;
}

// Whether the window is up and is the one waiting for the user (no message box or dialog over it).
inline bool WaitingForUser(const char* name) {
  QWidget* window = TopWindow(name);
  QWidget* modal = QApplication::activeModalWidget();
  return window != nullptr && (modal == nullptr || modal == window);
}

// The page of a node of the task window's tree opened as by the user's double click on it; returns
// when the page closed.
inline void OpenFromTree(taskwindow::MDIchildHestu& w, const std::string& node_key) {
  vbf::Node* node = w.TreeView1.findNode(node_key);
  if (!node) throw std::runtime_error("the tree has no " + node_key);
  w.TreeView1.setSelectedItem(node);
  w.TreeView1_DblClick();
}

// Lets the windows lay themselves out and paint after a change, inside a step.
inline void Settle() {
  QEventLoop loop;
  QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// Settles until `done` holds or `limit_ms` have passed (a slow machine's window manager answers late).
template <typename Done>
bool SettleUntil(Done done, int limit_ms = 3000) {
  for (int waited = 0; !done(); waited += kPollMs) {
    if (waited >= limit_ms) return false;
    Settle();
  }
  return true;
}

// Where a window stands once the window manager has done with it: two looks a poll apart agree
// (or a few seconds have passed).
inline QPoint StableTopLeft(const QWidget& window, int limit_ms = 6000) {
  QPoint last = window.geometry().topLeft();
  for (int waited = 0; waited < limit_ms; waited += kPollMs) {
    Settle();
    const QPoint now = window.geometry().topLeft();
    if (now == last) return now;
    last = now;
  }
  return last;
}

// A command button pressed on the screen, as the user's click: the action runs as the user's own,
// and a dialog it opens has its own modal loop inside it (the press returns when that closed).
inline void PressButton(const char* window_name, const char* button_name) {
  QWidget* window = TopWindow(window_name);
  if (!window) throw std::runtime_error(std::string("no window ") + window_name);
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>(QLatin1String(button_name)))
    if (button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  throw std::runtime_error(std::string("no button ") + button_name);
}

// A tab chosen on the screen, as the user's click on its caption.
inline void ClickTab(const char* window_name, const std::string& caption) {
  QWidget* window = TopWindow(window_name);
  if (!window) throw std::runtime_error(std::string("no window ") + window_name);
  for (QTabBar* bar : window->findChildren<QTabBar*>())
    for (int i = 0; i < bar->count(); ++i)
      if (bar->tabText(i) == QString::fromStdString(caption)) {
        bar->setCurrentIndex(i);
        return;
      }
  throw std::runtime_error("no tab " + caption);
}

inline constexpr int kMoveRight = 41, kMoveDown = 29, kGrowWidth = 36, kGrowHeight = 24;  // pixels

// The window moved and resized by the window manager, as the user's drag of its title and edge: the
// requests go to the X server, the manager carries them out and Qt hears of them as the user's.
inline void MoveAndResizeThroughManager(const QWidget& window) {
  const QString id = QString::number(window.winId());
  // Towards the screen's middle, where the manager keeps the window as asked.
  const QPoint middle = window.screen() ? window.screen()->geometry().center() : QPoint();
  const QPoint centre = window.frameGeometry().center();
  const QPoint to = window.pos() + QPoint(centre.x() > middle.x() ? -kMoveRight : kMoveRight,
                                          centre.y() > middle.y() ? -kMoveDown : kMoveDown);
  const QSize size = window.size() + QSize(kGrowWidth, kGrowHeight);
  if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"), id,
                                                    QString::number(to.x()), QString::number(to.y())}) != 0)
    throw std::runtime_error("xdotool cannot move the window");
  Settle();
  if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), id, QString::number(size.width()),
                                                    QString::number(size.height())}) != 0)
    throw std::runtime_error("xdotool cannot resize the window");
  Settle();
}

// Whether a top-level window's content fills it after the manager sized it: "1", else the sizes seen
// (content laid out for another size than the window's is cut off or leaves a strip uncovered).
inline std::string ContentFitsWindow(const QWidget& window) {
  const auto* main = qobject_cast<const QMainWindow*>(&window);
  const QWidget* content = main ? main->centralWidget() : nullptr;
  if (!content) return "1";
  const QRect r = content->geometry();
  if (r.width() == window.width() && r.bottom() <= window.rect().bottom()) return "1";
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " in " + std::to_string(window.width()) +
         "x" + std::to_string(window.height());
}

// The mouse resting on the first visible control of that name that has a tool tip: the pointer moved
// there on the display and the tip shown as the resting mouse shows it.
inline void RestMouseOn(const char* window_name, const char* control_name) {
  QWidget* window = TopWindow(window_name);
  if (!window) throw std::runtime_error(std::string("no window ") + window_name);
  for (QWidget* control : window->findChildren<QWidget*>(QLatin1String(control_name)))
    if (control->isVisible() && !control->toolTip().isEmpty()) {
      const QPoint at = control->mapToGlobal(QPoint(control->width() / 2, control->height() / 2));
      QCursor::setPos(at);
      Settle();
      QToolTip::showText(at, control->toolTip(), control);
      Settle();
      return;
    }
  throw std::runtime_error(std::string("no control with a tool tip ") + control_name);
}

}  // namespace kalorin::screen
