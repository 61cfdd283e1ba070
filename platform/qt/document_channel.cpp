// document_channel.cpp: the local socket of DocumentChannel and the raising of a window.
#include "platform/qt/document_channel.h"

#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

namespace platform::qt {
namespace {

// Request and answer are one line each; the newline is part of the comparison on both sides and
// lets the listener tell a whole request from part of one.
constexpr char kRequest[] = "show\n";
constexpr char kAnswer[] = "ok\n";

QString ChannelName(const std::string& program, const std::string& document) {
  const QFileInfo file(QString::fromStdString(document));
  // An existing file gets its canonical path, so a symbolic link and its target give one name;
  // canonicalFilePath() is empty for a missing file, hence the absolute path there.
  const QString path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
  const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
  return QString::fromStdString(program) + "-" + QString::number(::getuid()) + "-" + QString::fromLatin1(digest);
}

}  // namespace

DocumentChannel::DocumentChannel(const std::string& program, const std::string& document, QObject* parent)
    : QObject(parent), name_(ChannelName(program, document)) {}

// Defined here, where QLocalServer is a complete type, because the unique_ptr in the header needs
// that to delete it.
DocumentChannel::~DocumentChannel() = default;

bool DocumentChannel::handOver(int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // sizeof counts the terminating zero, so this waits for 4 - 1 = 3 bytes; the answer may arrive
  // in pieces.
  while (socket.bytesAvailable() < static_cast<qint64>(sizeof kAnswer - 1))
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.readAll() == kAnswer;
}

// Call this after handOver() has returned false: the retry removes whatever socket holds the name,
// even one that a running start listens on.
bool DocumentChannel::listen(std::function<void()> received) {
  received_ = std::move(received);
  server_ = std::make_unique<QLocalServer>();
  // Limits access to the same user; it has to be set before listen() to take effect.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // A socket left by a start that ended without closing it: nobody answered the hand-over.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) {
      server_.reset();
      return false;
    }
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // The server owns its pending sockets; without this, finished ones would stay until the
      // server is destroyed.
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) return;
        const bool request = socket->readLine() == kRequest;
        socket->write(kAnswer);
        socket->flush();
        // From the event loop, not inside the socket's handler: what it runs may open a message box.
        if (request && received_) QTimer::singleShot(0, this, [this] { received_(); });
      });
    }
  });
  return true;
}

void RaiseWindow(const std::string& objectName) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->objectName() != QString::fromStdString(objectName)) continue;
    // Raising alone would leave a minimised window minimised.
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
  }
}

}  // namespace platform::qt
