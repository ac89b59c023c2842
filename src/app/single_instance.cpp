#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

// On Unix the hand-over is a plain local (AF_UNIX) socket watched by QSocketNotifier, so the program
// does not load Qt's network library and the Kerberos and proxy libraries it pulls in: the launcher
// starts measurably sooner. Elsewhere it is QLocalServer/QLocalSocket.

namespace ostrel {
namespace {
constexpr int kWaitMs = 2000;
// A message is the paths, each ended by a newline (a path holds no newline on the systems the
// program runs on; a path that does is not handed over), and an empty line.
constexpr char kEnd = '\n';

QByteArray messageOf(const QStringList& files) {
  QByteArray message;
  for (const QString& file : files) {
    if (file.contains(QLatin1Char(kEnd))) continue;
    message += file.toUtf8();
    message += kEnd;
  }
  // An empty message still tells the running program to come to the front.
  message += kEnd;
  return message;
}

// Whether a message is whole: it ends with an empty line (a sender that stops short hands nothing).
bool isWhole(const QByteArray& buffer) { return buffer.endsWith(QByteArray(2, kEnd)) || buffer == QByteArray(1, kEnd); }

QStringList filesOf(const QByteArray& message) {
  QStringList files;
  for (const QByteArray& line : message.split(kEnd))
    if (!line.isEmpty()) files << QString::fromUtf8(line);
  return files;
}

#ifdef Q_OS_UNIX
// The socket address of a path; false when the path does not fit.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

sockaddr* asSockaddr(sockaddr_un& address) { return reinterpret_cast<sockaddr*>(&address); }
#endif
}  // namespace

#ifdef Q_OS_UNIX
struct SingleInstance::Listener {
  int fd = -1;
  QByteArray path;
  QSocketNotifier* notifier = nullptr;
  ~Listener() {
    if (fd >= 0) {
      ::close(fd);
      ::unlink(path.constData());
    }
  }
};
#else
struct SingleInstance::Listener {
  QLocalServer* server = nullptr;
};
#endif

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), name_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverNameForUser() {
  const QByteArray home = QDir::homePath().toUtf8();
  return QStringLiteral("Ostrel-") +
         QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(16));
}

QString SingleInstance::socketPath(const QString& serverName) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(serverName);
}

void SingleInstance::deliver(const QByteArray& message) { emit filesReceived(filesOf(message)); }

#ifdef Q_OS_UNIX

bool SingleInstance::handOver(const QStringList& files) const {
  sockaddr_un address;
  if (!addressOf(QFile::encodeName(socketPath(name_)), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::connect(fd, asSockaddr(address), sizeof(address)) != 0) {
    ::close(fd);
    return false;
  }
  const QByteArray message = messageOf(files);
  qsizetype written = 0;
  while (written < message.size()) {
    pollfd ready{fd, POLLOUT, 0};
    const int polled = ::poll(&ready, 1, kWaitMs);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    const ssize_t n =
        ::send(fd, message.constData() + written, static_cast<size_t>(message.size() - written), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      break;
    }
    written += n;
  }
  ::close(fd);
  return written == message.size();
}

bool SingleInstance::listen() {
  if (listener_) return listener_->fd >= 0;
  listener_ = std::make_unique<Listener>();
  const QByteArray path = QFile::encodeName(socketPath(name_));
  sockaddr_un address;
  if (!addressOf(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool bound = ::bind(fd, asSockaddr(address), sizeof(address)) == 0;
  if (!bound && errno == EADDRINUSE) {
    // No program answered under this name (handOver comes first), so what holds it is a socket left
    // by a run that ended without removing it. Only a socket of this user's is removed.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) {
      ::unlink(path.constData());
      bound = ::bind(fd, asSockaddr(address), sizeof(address)) == 0;
    }
  }
  if (!bound || ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
    if (bound) ::unlink(path.constData());
    ::close(fd);
    return false;
  }
  listener_->fd = fd;
  listener_->path = path;
  listener_->notifier = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, this);
  connect(listener_->notifier, &QSocketNotifier::activated, this, [this] {
    for (;;) {
      const int client = ::accept4(listener_->fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (client < 0) {
        if (errno == EINTR) continue;
        return;  // nothing more waiting (EAGAIN) or the connection went away
      }
      auto* reader = new QSocketNotifier(static_cast<qintptr>(client), QSocketNotifier::Read, this);
      connect(reader, &QObject::destroyed, [client] { ::close(client); });
      auto buffer = std::make_shared<QByteArray>();
      connect(reader, &QSocketNotifier::activated, this, [this, reader, client, buffer] {
        // Quiet while the files are handed on: a message box the opening shows runs its own event
        // loop, which must not come back in here.
        reader->setEnabled(false);
        bool ended = false;
        char chunk[4096];
        for (;;) {
          const ssize_t n = ::recv(client, chunk, sizeof(chunk), 0);
          if (n > 0) {
            buffer->append(chunk, static_cast<qsizetype>(n));
            continue;
          }
          if (n < 0 && errno == EINTR) continue;
          ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
          break;
        }
        if (isWhole(*buffer)) deliver(std::exchange(*buffer, QByteArray()));
        if (ended)
          reader->deleteLater();
        else
          reader->setEnabled(true);
      });
    }
  });
  return true;
}

#else

bool SingleInstance::handOver(const QStringList& files) const {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(messageOf(files));
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
  return true;
}

bool SingleInstance::listen() {
  if (listener_) return listener_->server->isListening();
  listener_ = std::make_unique<Listener>();
  listener_->server = new QLocalServer(this);
  QLocalServer* server = listener_->server;
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(name_)) {
    if (server->serverError() != QAbstractSocket::AddressInUseError) return false;
    QLocalServer::removeServer(name_);
    if (!server->listen(name_)) return false;
  }
  connect(server, &QLocalServer::newConnection, this, [this, server] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      auto take = [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (isWhole(*buffer)) deliver(std::exchange(*buffer, QByteArray()));
      };
      connect(socket, &QLocalSocket::readyRead, this, take);
      connect(socket, &QLocalSocket::disconnected, this, [socket, take] {
        take();
        socket->deleteLater();
      });
      if (socket->bytesAvailable() > 0) take();
    }
  });
  return true;
}

#endif

}  // namespace ostrel
