// page_entry_desktop_host.cpp: the page entry's host on the Qt desktop (see page_entry_desktop_host.h).
#include "examples/page_entry_desktop_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "platform/forms/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/renderer.h"

namespace examples::entry {

namespace fs = std::filesystem;

namespace {

// Events handled for `ms` milliseconds, or until `done` holds when it is given.
template <class Done>
void ProcessEventsFor(int ms, Done done) {
  // `done` is tested before each pass, so nothing is processed if it already holds. A `done` that
  // is always false turns the call into a plain wait that keeps the windows painting.
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

constexpr int kShowLimitMs = 3000;  // a window that is not up by then is reported as missing
constexpr int kPaintMs = 150;       // lets the window lay itself out and paint once it is visible
constexpr int kBoxPollMs = 50;      // how often a message box is looked for until it shows
constexpr int kBoxAttempts = 60;    // about three seconds

}  // namespace

// The base is initialised before the members, so it gets its copy of the sink before failure_
// takes the original by move.
DesktopEntryHost::DesktopEntryHost(FailureSink onFailure, fs::path pictures)
    : vbf::ScriptedHost(onFailure), failure_(std::move(onFailure)), folder_(std::move(pictures)) {
  // Deletes the folder with everything in it, so `pictures` must name a folder used for nothing
  // else. A folder that does not exist yet is no error.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
}

// Defined here because the header only declares FormRenderer, and unique_ptr needs the complete
// type to delete it.
DesktopEntryHost::~DesktopEntryHost() = default;

void DesktopEntryHost::attach(vbf::Runtime& runtime) {
  // The renderer is given qt_, which is declared before renderer_ and therefore outlives it on
  // destruction.
  renderer_ = std::make_unique<platform::qt::FormRenderer>(runtime, qt_);
}

void DesktopEntryHost::runModal(vbf::Form& form) {
  if (!renderer_) return vbf::ScriptedHost::runModal(form);
  // The picture has to come first, since the script's handler may close the page.
  photograph(form);
  renderer_->setModal(form, true);
  vbf::ScriptedHost::runModal(form);
  renderer_->setModal(form, false);
}

void DesktopEntryHost::doEvents() {
  vbf::ScriptedHost::doEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

vbf::MsgResult DesktopEntryHost::msgBox(std::string_view text, vbf::MsgButtons buttons, vbf::MsgIcon icon,
                                        std::string_view title) {
  const vbf::MsgResult answer = vbf::ScriptedHost::msgBox(text, buttons, icon, title);
  if (!renderer_) return answer;
  // Armed before the box opens, because the call below returns only once the box is answered; the
  // timer then fires from the box's own event loop.
  QTimer::singleShot(kBoxPollMs, [this, buttons, answer] { answerShownBox(buttons, answer, kBoxAttempts); });
  const vbf::MsgResult pressed = qt_.msgBox(text, buttons, icon, title);
  if (pressed != answer && failure_) failure_("the desktop's box \"" + std::string(text) + "\" gave another answer");
  // The script's answer is returned even after a mismatch, so the run stays on the scripted path.
  return answer;
}

void DesktopEntryHost::answerShownBox(vbf::MsgButtons buttons, vbf::MsgResult answer, int attempts) {
  // Found among the top-level windows rather than as the active one: without a window manager the
  // activation may lag behind the showing.
  QMessageBox* box = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(window); b != nullptr && b->isVisible()) box = b;
  if (box == nullptr) {
    // Each miss arms a new timer with one attempt fewer, so the looking stops after about three
    // seconds and the failure is reported once.
    if (attempts > 0)
      QTimer::singleShot(kBoxPollMs, [this, buttons, answer, attempts] { answerShownBox(buttons, answer, attempts - 1); });
    else if (failure_)
      failure_("a message box did not show on the desktop");
    return;
  }
  ProcessEventsFor(kPaintMs, [] { return false; });
  // A box has no designed size, so its own size stands in for it.
  PagePicture picture{kMessageBoxPicture, nextPicture(kMessageBoxPicture), box->size(), {}};
  const QPixmap pixels = box->grab();
  if (!pixels.isNull() && pixels.save(QString::fromStdString(picture.file.string()))) picture.saved = pixels.size();
  pictures_.push_back(std::move(picture));
  // The answer is turned into its caption and the button is found by that text, so the captions
  // here must equal those on the box.
  for (const platform::qt::MsgButton& b : platform::qt::messageButtons(buttons))
    if (b.result == answer)
      for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == b.caption) return button->click();
  // With no matching button the box is still closed, so the waiting msgBox can return.
  box->reject();
}

fs::path DesktopEntryHost::nextPicture(const std::string& name) const {
  char file[96];
  // Pages and boxes share one numbering taken from the pictures stored so far: after two pictures,
  // a box gets "03-MsgBox.png". Each picture must be stored before the next name is asked for.
  std::snprintf(file, sizeof file, "%02zu-%s.png", pictures_.size() + 1, name.c_str());
  return folder_ / file;
}

void DesktopEntryHost::photograph(vbf::Form& form) {
  PagePicture picture;
  picture.page = form.name();
  picture.file = nextPicture(form.name());
  renderer_->syncAll();
  // The window is looked up anew on each pass, as it may not exist yet. The wait ends as soon as
  // it is visible.
  ProcessEventsFor(kShowLimitMs, [&] {
    const platform::qt::FormWindow* w = renderer_->windowFor(form);
    return w != nullptr && w->window() != nullptr && w->window()->isVisible();
  });
  ProcessEventsFor(kPaintMs, [] { return false; });
  if (const platform::qt::FormWindow* w = renderer_->windowFor(form); w != nullptr && w->client() != nullptr) {
    picture.designed = {renderer_->scale().px(form.scaleWidth()), renderer_->scale().px(form.scaleHeight())};
    // Only the client area is grabbed, without the window frame, so that its size can be compared
    // with the designed one.
    const QPixmap pixels = w->client()->grab();
    if (!pixels.isNull() && pixels.save(QString::fromStdString(picture.file.string()))) picture.saved = pixels.size();
  }
  // Stored even if no window came up or the file was not written; the empty sizes then tell which.
  pictures_.push_back(std::move(picture));
}

}  // namespace examples::entry
