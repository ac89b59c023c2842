#pragma once
// The sub-programs' about windows and the two version-history windows. They compute nothing; each is
// modeless and exists once. A click on the version line of the joint and anchor about windows opens
// their version history.
#include <QDialog>
#include <QString>
#include <QStringList>

namespace ostrel {

struct AboutText {
  const char* objectName;
  QString caption;
  QString title;
  QString version;
  QString description;
  QString books;  // empty: no reference-book list
};

class SubAboutWindow : public QDialog {
  Q_OBJECT
 public:
  SubAboutWindow(const AboutText& text, void (*openHistory)());
  SubAboutWindow(const SubAboutWindow&) = delete;
  SubAboutWindow& operator=(const SubAboutWindow&) = delete;
};

class VersionHistoryWindow : public QDialog {
  Q_OBJECT
 public:
  VersionHistoryWindow(const char* objectName, const QStringList& lines);
  VersionHistoryWindow(const VersionHistoryWindow&) = delete;
  VersionHistoryWindow& operator=(const VersionHistoryWindow&) = delete;
};

class Joint_frmAbout0 final : public SubAboutWindow {
  Q_OBJECT
 public:
  Joint_frmAbout0();
};
class Anchor_frmAbout final : public SubAboutWindow {
  Q_OBJECT
 public:
  Anchor_frmAbout();
};
class CombinBeam_frmAbout final : public SubAboutWindow {
  Q_OBJECT
 public:
  CombinBeam_frmAbout();
};
class SingleBeam_frmAbout final : public SubAboutWindow {
  Q_OBJECT
 public:
  SingleBeam_frmAbout();
};
class Joint_Edition final : public VersionHistoryWindow {
  Q_OBJECT
 public:
  Joint_Edition();
};
class Anchor_Edition final : public VersionHistoryWindow {
  Q_OBJECT
 public:
  Anchor_Edition();
};

}  // namespace ostrel
