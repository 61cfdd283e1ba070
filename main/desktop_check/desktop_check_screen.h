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
#include <QEventLoop>
#include <QTabBar>
#include <QTimer>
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

// Lets the windows lay themselves out and paint after a change, inside a step.
inline void Settle() {
  QEventLoop loop;
  QTimer::singleShot(kPollMs, &loop, &QEventLoop::quit);
  loop.exec();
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

}  // namespace kalorin::screen
