#include "calc/qt_progress_window.h"
#include "calc/qt_progress_window_layout.h"
#include "platform/qt/widget_layout.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>

namespace calc {

namespace {

constexpr int kOuterHeightWithWarnings = 530;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

// A bar in its own colour on white: the step's light blue above the run's navy.
QProgressBar* AddBar(QWidget* parent, const char* name, const char* hint, QColor colour) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setToolTip(QString::fromUtf8(hint));
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Highlight, colour);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Window, Qt::white);
  bar->setPalette(palette);
  return bar;
}

QFrame* AddLine(QWidget* parent, const char* name) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QLabel* AddIcon(QWidget* parent, const char* name, QStyle::StandardPixmap icon, int size) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setPixmap(parent->style()->standardIcon(icon).pixmap(size, size));
  return image;
}

void SetBold(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
}

}  // namespace

QtProgressWindow::QtProgressWindow(std::function<void()> on_storno)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      on_storno_(std::move(on_storno)) {
  setObjectName("frmVypocet");
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  BuildControls();
  platform::qt::applyWidgetLayout(*this, kProgressWindowLayout);
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void QtProgressWindow::BuildControls() {
  AddIcon(this, "imgInfo", QStyle::SP_MessageBoxInformation, 32);
  info_ = AddLabel(this, "lblInfo", QString::fromUtf8(kInitialInfo));
  step_bar_ = AddBar(this, "ProgressBar1", kStepProgressHint, QColor(166, 202, 240));
  header_ = AddLabel(this, "lblHeader", QString::fromUtf8(kInitialHeader));
  header_->setWordWrap(false);
  SetBold(header_);
  main_bar_ = AddBar(this, "ProgressBar", kMainProgressHint, QColor(0, 0, 128));
  remaining_ = AddLabel(this, "Label4", QString());
  auto* note = AddLabel(this, "Label1", QString::fromUtf8(kMethodNote));
  note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  button_ = new QPushButton(QString::fromUtf8(kStornoCaption), this);
  button_->setObjectName("btnStorno");
  button_->setToolTip(QString::fromUtf8(kStornoHint));
  // The button holds the focus from the start, and Enter presses it as Space does: "Storno" during the
  // run, "OK" under the warnings at its end (outside a dialog class Qt would leave Enter unanswered).
  button_->setAutoDefault(true);
  button_->setFocus();
  connect(button_, &QPushButton::clicked, this, [this] { OnButton(); });
  AddLine(this, "Line1");
  auto* credit = AddLabel(this, "Label2", QString::fromUtf8(kCreditLine));
  credit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Shown only once the window grows at the end of a run with warnings.
  warning_parts_ = {AddLine(this, "Line2"), AddIcon(this, "imgWarning", QStyle::SP_MessageBoxWarning, 16)};
  auto* caption = AddLabel(this, "Label3", QString::fromUtf8(kWarningsCaption));
  SetBold(caption);
  warnings_ = new QPlainTextEdit(this);
  warnings_->setObjectName("Memo1");
  warnings_->setReadOnly(true);
  warnings_->setLineWrapMode(QPlainTextEdit::NoWrap);
  warnings_->setFrameShape(QFrame::Box);
  warning_parts_.push_back(caption);
  warning_parts_.push_back(warnings_);
  for (QWidget* part : warning_parts_) part->hide();
}

void QtProgressWindow::OnGuiThread(const std::function<void()>& work) {
  if (QThread::currentThread() == thread()) {
    work();
    return;
  }
  QMetaObject::invokeMethod(this, [&work] { work(); }, Qt::BlockingQueuedConnection);
}

void QtProgressWindow::SetMainProgress(int percent) {
  OnGuiThread([&] { main_bar_->setValue(std::clamp(percent, 0, 100)); });
}

void QtProgressWindow::SetStepProgress(int percent) {
  OnGuiThread([&] { step_bar_->setValue(std::clamp(percent, 0, 100)); });
}

void QtProgressWindow::SetHeader(const std::string& text) {
  OnGuiThread([&] { header_->setText(Text(text)); });
}

void QtProgressWindow::SetInfo(const std::string& text) {
  OnGuiThread([&] { info_->setText(Text(text)); });
}

void QtProgressWindow::SetRemainingTime(const std::string& text) {
  OnGuiThread([&] { remaining_->setText(Text(text)); });
}

void QtProgressWindow::Beep() {
  OnGuiThread([] { QApplication::beep(); });
}

void QtProgressWindow::WarningBox(const std::string& text) {
  OnGuiThread([&] { ShowBox(QMessageBox::Warning, "Warning", text); });
}

void QtProgressWindow::ErrorBox(const std::string& text) {
  OnGuiThread([&] { ShowBox(QMessageBox::Critical, "Error", text); });
}

void QtProgressWindow::ShowBox(int icon, const char* caption, const std::string& text) {
  if (answer_every_wait_) return;
  QMessageBox box(static_cast<QMessageBox::Icon>(icon), QString::fromUtf8(caption), Text(text), QMessageBox::Ok,
                  this);
  open_box_ = &box;
  box.exec();
  open_box_ = nullptr;
}

void QtProgressWindow::ShowWarningsAndWait(const std::vector<std::string>& warnings) {
  OnGuiThread([&] {
    ShowWarnings(warnings);
    if (answer_every_wait_) return;
    // The window stays responsive while it waits: the user reads the list, then presses "OK".
    QEventLoop loop;
    waiting_for_ok_ = &loop;
    loop.exec();
    waiting_for_ok_ = nullptr;
  });
}

void QtProgressWindow::AnswerEveryWait() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        answer_every_wait_ = true;
        if (auto* box = qobject_cast<QMessageBox*>(open_box_)) box->done(QMessageBox::Ok);
        if (waiting_for_ok_ != nullptr) waiting_for_ok_->quit();
      },
      Qt::QueuedConnection);
}

void QtProgressWindow::ShowWarnings(const std::vector<std::string>& warnings) {
  const int frame_height = frameGeometry().height() - geometry().height();
  setFixedSize(width(), kOuterHeightWithWarnings - frame_height);
  for (QWidget* part : warning_parts_) part->show();
  button_->setText(QStringLiteral("OK"));
  button_->setToolTip(QString());
  for (const std::string& line : warnings) warnings_->appendPlainText(Text(line));
}

void QtProgressWindow::OnButton() {
  if (waiting_for_ok_ != nullptr) {
    waiting_for_ok_->quit();
    return;
  }
  if (on_storno_) on_storno_();
  // The calculation stops at once, at the worker's next report; what the module then does before it
  // ends (its working copy of the task removed, its memory returned) takes a large task a few hundred
  // milliseconds, which the user need not watch: the window leaves the screen as the run stops.
  hide();
}

void QtProgressWindow::closeEvent(QCloseEvent* event) {
  // No close box: the run ends through "Storno", "OK" or by itself.
  event->ignore();
}

}  // namespace calc
