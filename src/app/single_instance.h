#pragma once
// One running program per user: a second start hands its project files to the running program over a
// local socket and ends. A socket left behind by a run that crashed does not stop the next start.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace ostrel {

class SingleInstance final : public QObject {
  Q_OBJECT
 public:
  // serverName: the per-user name of the program (serverNameForUser()); tests give their own.
  explicit SingleInstance(QString serverName, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Hands the files (absolute paths, possibly none) to a program already running under this name.
  // True when one took them: this start then ends.
  bool handOver(const QStringList& files) const;
  // Becomes the running program: later starts hand their files here (filesReceived). A stale socket
  // of a crashed run is removed first. False when the name cannot be taken (the program then runs
  // alone, without the hand-over).
  bool listen();

  // "Ostrel-" and a hash of the user's home folder: one program per user on a shared machine.
  static QString serverNameForUser();
  // Where the socket of a name lives: in the user's own runtime folder (XDG_RUNTIME_DIR, or the
  // per-user folder Qt makes with owner-only access), never in a folder other users can write to.
  // Empty when there is no such folder: the program then runs alone.
  static QString socketPath(const QString& serverName);

 signals:
  // The files of a later start, in order; empty when it gave none (the launcher is then brought up).
  void filesReceived(const QStringList& files);

 private:
  struct Listener;
  void deliver(const QByteArray& message);

  QString name_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace ostrel
