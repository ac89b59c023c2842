#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>
#include <utility>

namespace ostrel {
namespace {
constexpr int kWaitMs = 2000;
// A message is the paths, each ended by a newline (a path holds no newline on the systems the
// program runs on; a path that does is not handed over).
constexpr char kEnd = '\n';
}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), name_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverNameForUser() {
  const QByteArray home = QDir::homePath().toUtf8();
  return QStringLiteral("Ostrel-") +
         QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(16));
}

bool SingleInstance::handOver(const QStringList& files) const {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  QByteArray message;
  for (const QString& file : files) {
    if (file.contains(QLatin1Char(kEnd))) continue;
    message += file.toUtf8();
    message += kEnd;
  }
  // An empty message still tells the running program to come to the front.
  message += kEnd;
  socket.write(message);
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
  return true;
}

bool SingleInstance::listen() {
  if (server_) return server_->isListening();
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // No program answered under this name (handOver comes first), so what holds it is a socket left
    // by a run that ended without removing it.
    if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) return false;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      auto deliver = [this, socket, buffer] {
        buffer->append(socket->readAll());
        // The message ends with an empty line; a sender that stops short hands nothing over.
        if (!buffer->endsWith(QByteArray(2, kEnd)) && *buffer != QByteArray(1, kEnd)) return;
        QStringList files;
        for (const QByteArray& line : buffer->split(kEnd))
          if (!line.isEmpty()) files << QString::fromUtf8(line);
        buffer->clear();
        emit filesReceived(files);
      };
      connect(socket, &QLocalSocket::readyRead, this, deliver);
      connect(socket, &QLocalSocket::disconnected, this, [socket, deliver] {
        deliver();
        socket->deleteLater();
      });
      if (socket->bytesAvailable() > 0) deliver();
    }
  });
  return true;
}

}  // namespace ostrel
