// document_channel.h: one window per document across program starts. The first start of a program on
// a document listens under a name made of the program, the user and the document's canonical path; a
// later start on the same document hands the document to it and ends, so that the user sees one
// window that shows the document as it now is, not a second window over a stale first one.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace platform::qt {

class DocumentChannel : public QObject {
 public:
  // A child of `parent` (the application, so that it ends with it).
  DocumentChannel(const std::string& program, const std::string& document, QObject* parent);
  ~DocumentChannel() override;

  // True when a running start of the program on the document took it over (it answered within
  // `timeoutMs`); false when there is none, or it did not answer.
  bool handOver(int timeoutMs = 3000);
  // Listens for later starts; `received` runs on the UI thread for each of them. False when the name
  // cannot be taken (the program then simply runs without it).
  bool listen(std::function<void()> received);

  [[nodiscard]] const QString& name() const { return name_; }

 private:
  QString name_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> received_;
};

// Brings the program's shown top-level window of that object name to the front (restored when it is
// minimised).
void RaiseWindow(const std::string& objectName);

}  // namespace platform::qt
