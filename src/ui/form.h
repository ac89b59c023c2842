#pragma once
// Helpers every window uses to behave alike: whole-text selection on focus, focus
// loss handlers, locked fields, verdict colours, link labels, the five-panel status bar, fonts, and
// conversions between the core's UTF-8 texts and Qt.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>
#include <string>

class QLineEdit;
class QMainWindow;
class QWidget;
class QComboBox;

namespace ostrel::ui {

inline QString q(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string s(const QString& text) { return text.toStdString(); }
// A core text with carriage-return line breaks, for a widget that wants "\n".
QString displayText(const std::string& utf8WithCr);

// The text box selects its whole text when it gets the focus, so typing replaces it.
void selectAllOnFocus(QLineEdit* edit);
// Runs handler when the widget loses the focus.
void onFocusOut(QWidget* widget, std::function<void()> handler);
// Runs handler when the widget gets the focus.
void onFocusIn(QWidget* widget, std::function<void()> handler);

// True when the text holds a number for a check (common/numtext.h readNumber): "12", " -.5", "3kg";
// false for "", "abc", a full-width "６" or "1e400", which a check refuses rather than read as 0.
bool holdsNumber(const QString& text);

// A text that used runs of blanks to push its next words onto a new line of a narrow label: each run
// of three or more blanks becomes a line break, so the lines end where the words end at any width.
QString breakAtBlankRuns(const QString& text);

// A locked text box: read-only, with the inactive-border background.
void setLocked(QLineEdit* edit, bool locked);

// Verdict colours: red for a failed check, blue for a passed one.
inline const QColor kFailColour = QColor(255, 0, 0);
inline const QColor kPassColour = QColor(0, 0, 255);
void setTextColour(QWidget* widget, const QColor& colour);
// A link label's text and ground colours: the hover and rest looks of the windows' links.
void setLinkColours(QWidget* link, const QColor& text, const QColor& ground);
void setVerdictColour(QWidget* widget, bool failed);
QColor textColour(const QWidget* widget);

// The five panels along the bottom edge, filled once: "程序运行中...", date, time, edition, and
// "Kelvra之" + title (the texts are their own tooltips).
void installStatusBar(QMainWindow& window, const QString& edition, const QString& title);

// Fonts by their names (宋体, 楷体_GB2312, ...), falling back to the installed CJK fonts.
QFont namedFont(const QString& family, double pointSize, bool bold = false);

// Sets a combo's text (editable combos) or selects the item with that text (lists).
void setComboText(QComboBox* combo, const QString& text);

// A label that works as a link: it reports clicks and the mouse entering it. Mouse moves over it stay
// with it, so a window that resets its links on a mouse move over its background does not undo the
// hover colour at once. Given Qt::TabFocus, it is reached with Tab, shows its hover look while it
// has the focus, and Enter or Space clicks it.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(const QString& text = QString(), QWidget* parent = nullptr);
 signals:
  void clicked();
  void hovered();
  void left();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// Twips (the unit the window sizes are given in) to pixels at 96 DPI.
constexpr int twips(int t) { return t / 15; }

}  // namespace ostrel::ui
