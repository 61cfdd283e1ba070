#include "calc/qt_progress_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>

namespace calc {

namespace {

constexpr int kInnerWidth = 497;
constexpr int kInnerHeight = 316;
constexpr int kOuterHeightWithWarnings = 530;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  return label;
}

QProgressBar* AddBar(QWidget* parent, const char* name, const QRect& geometry, const char* hint) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setGeometry(geometry);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setToolTip(QString::fromUtf8(hint));
  return bar;
}

void AddLine(QWidget* parent, const QRect& geometry) {
  auto* line = new QFrame(parent);
  line->setGeometry(geometry);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
}

void AddIcon(QWidget* parent, QStyle::StandardPixmap icon, const QPoint& at, int size) {
  auto* image = new QLabel(parent);
  image->setGeometry(QRect(at, QSize(size, size)));
  image->setPixmap(parent->style()->standardIcon(icon).pixmap(size, size));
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
  setFixedSize(kInnerWidth, kInnerHeight);
  BuildControls();
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void QtProgressWindow::BuildControls() {
  AddIcon(this, QStyle::SP_MessageBoxInformation, QPoint(26, 32), 32);
  info_ = AddLabel(this, "lblInfo", QRect(88, 24, 385, 20), QString::fromUtf8(kInitialInfo));
  step_bar_ = AddBar(this, "ProgressBar1", QRect(88, 48, 385, 13), kStepProgressHint);
  header_ = AddLabel(this, "lblHeader", QRect(26, 82, 447, 20), QString::fromUtf8(kInitialHeader));
  header_->setWordWrap(false);
  SetBold(header_);
  main_bar_ = AddBar(this, "ProgressBar", QRect(26, 105, 447, 18), kMainProgressHint);
  remaining_ = AddLabel(this, "Label4", QRect(26, 130, 447, 23), QString());
  auto* note = AddLabel(this, "Label1", QRect(26, 171, 447, 22), QString::fromUtf8(kMethodNote));
  note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  button_ = new QPushButton(QString::fromUtf8(kStornoCaption), this);
  button_->setObjectName("btnStorno");
  button_->setGeometry(201, 199, 98, 26);
  button_->setToolTip(QString::fromUtf8(kStornoHint));
  button_->setFocus();
  connect(button_, &QPushButton::clicked, this, [this] { OnButton(); });
  AddLine(this, QRect(26, 246, 447, 7));
  // Shown only once the window grows at the end of a run with warnings.
  AddLine(this, QRect(26, 321, 447, 7));
  AddIcon(this, QStyle::SP_MessageBoxWarning, QPoint(26, 334), 16);
  auto* caption = AddLabel(this, "Label3", QRect(48, 334, 425, 20), QString::fromUtf8(kWarningsCaption));
  SetBold(caption);
  warnings_ = new QPlainTextEdit(this);
  warnings_->setObjectName("Memo1");
  warnings_->setGeometry(26, 360, 447, 121);
  warnings_->setReadOnly(true);
  warnings_->setLineWrapMode(QPlainTextEdit::NoWrap);
  warnings_->setFrameShape(QFrame::Box);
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
  OnGuiThread([&] {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), Text(text), QMessageBox::Ok, this);
    box.exec();
  });
}

void QtProgressWindow::ErrorBox(const std::string& text) {
  OnGuiThread([&] {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), Text(text), QMessageBox::Ok, this);
    box.exec();
  });
}

void QtProgressWindow::ShowWarningsAndWait(const std::vector<std::string>& warnings) {
  OnGuiThread([&] {
    ShowWarnings(warnings);
    // The window stays responsive while it waits: the user reads the list, then presses "OK".
    QEventLoop loop;
    waiting_for_ok_ = &loop;
    loop.exec();
    waiting_for_ok_ = nullptr;
  });
}

void QtProgressWindow::ShowWarnings(const std::vector<std::string>& warnings) {
  const int frame_height = frameGeometry().height() - geometry().height();
  setFixedSize(kInnerWidth, kOuterHeightWithWarnings - frame_height);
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
}

void QtProgressWindow::closeEvent(QCloseEvent* event) {
  // No close box: the run ends through "Storno", "OK" or by itself.
  event->ignore();
}

}  // namespace calc
