// page_entry_desktop_host.cpp: the page entry's host on the Qt desktop (see page_entry_desktop_host.h).
#include "examples/page_entry_desktop_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "platform/forms/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/renderer.h"

namespace examples::entry {

namespace fs = std::filesystem;

namespace {

// Events handled for `ms` milliseconds, or until `done` holds when it is given.
template <class Done>
void ProcessEventsFor(int ms, Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

constexpr int kShowLimitMs = 3000;  // a window that is not up by then is reported as missing
constexpr int kPaintMs = 150;       // lets the window lay itself out and paint once it is visible

}  // namespace

DesktopEntryHost::DesktopEntryHost(FailureSink onFailure, fs::path pictures)
    : vbf::ScriptedHost(std::move(onFailure)), folder_(std::move(pictures)) {
  fs::remove_all(folder_);
  fs::create_directories(folder_);
}

DesktopEntryHost::~DesktopEntryHost() = default;

void DesktopEntryHost::attach(vbf::Runtime& runtime) {
  renderer_ = std::make_unique<platform::qt::FormRenderer>(runtime, qt_);
}

void DesktopEntryHost::runModal(vbf::Form& form) {
  if (!renderer_) return vbf::ScriptedHost::runModal(form);
  photograph(form);
  renderer_->setModal(form, true);
  vbf::ScriptedHost::runModal(form);
  renderer_->setModal(form, false);
}

void DesktopEntryHost::doEvents() {
  vbf::ScriptedHost::doEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DesktopEntryHost::photograph(vbf::Form& form) {
  PagePicture picture;
  picture.page = form.name();
  char name[96];
  std::snprintf(name, sizeof name, "%02zu-%s.png", pictures_.size() + 1, form.name().c_str());
  picture.file = folder_ / name;
  renderer_->syncAll();
  ProcessEventsFor(kShowLimitMs, [&] {
    const platform::qt::FormWindow* w = renderer_->windowFor(form);
    return w != nullptr && w->window() != nullptr && w->window()->isVisible();
  });
  ProcessEventsFor(kPaintMs, [] { return false; });
  if (const platform::qt::FormWindow* w = renderer_->windowFor(form); w != nullptr && w->client() != nullptr) {
    picture.designed = {renderer_->scale().px(form.scaleWidth()), renderer_->scale().px(form.scaleHeight())};
    const QPixmap pixels = w->client()->grab();
    if (!pixels.isNull() && pixels.save(QString::fromStdString(picture.file.string()))) picture.saved = pixels.size();
  }
  pictures_.push_back(std::move(picture));
}

}  // namespace examples::entry
