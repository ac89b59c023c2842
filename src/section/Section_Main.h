#pragma once
// The section properties window "截面特性": eight tabs, one kind of steel section each.
//
//   H, rectangular tube, lipped C, lipped Z: typed dimensions -> compute*() (section_calc.h) -> labels
//   round tube or bar:                       every change of D or t -> computeRoundTube() -> labels
//   C, Z, I-beam, channel, angles:           a catalogue row (data/catalogue.h) -> labels
//
// It also serves the beam windows as their section picker (section_picker.h): startPicking restricts
// it to one kind, shows the notice in `Label106` and prefills it from the caller; its exit button
// hands the caller the section of its last computation.
#include <QFrame>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "section/section_calc.h"
#include "section/section_picker.h"
#include "ui/fields.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabBar;
class QGroupBox;

namespace ostrel::ui {
class LinkLabel;
}  // namespace ostrel::ui

namespace ostrel::section {

// The tab key first, up to eight inputs of that tab, then the tag "Section".
inline constexpr int kSectionRecordTagIndex = 10;

// A picture box drawn by a painter function; reports clicks.
class SectionPictureBox final : public QFrame {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, const QRectF&)>;
  explicit SectionPictureBox(QWidget* parent = nullptr);
  void setPainter(Painter painter);
  const Painter& painter() const { return painter_; }
  // A line written along the bottom edge, below the drawing ("点击查看常用规格").
  void setFooter(const QString& footer);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Painter painter_;
  QString footer_;
};

class Section_Main final : public QMainWindow {
  Q_OBJECT
 public:
  explicit Section_Main(QWidget* parent = nullptr);
  ~Section_Main() override;
  Section_Main(const Section_Main&) = delete;
  Section_Main& operator=(const Section_Main&) = delete;

  // calcMode: what the calculate button computes.
  enum CalcMode { CalcH = 0, CalcRectTube = 1, CalcLippedChannel = 2, CalcLippedZ = 3 };
  // pickKind: 0 free use, else the kind the caller asked for.
  enum PickKind { PickNone = 0, PickH = 1, PickIBeam = 2, PickChannel = 3, PickRectTube = 4 };

  // Section picking: restricts the window to the kind, for the caller (or none), and shows the
  // notice that tells the user so in Label106. The caller is the window the exit button hands the
  // picked section to.
  void startPicking(PickerCaller who, PickedKind kind, SectionPickerCaller* caller = nullptr);
  // A notice of one's own in Label106: the window stays in (or returns to) free use.
  void setNotice(const QString& notice);
  // Shows the notice and disables the tab strip, as every picking session opens.
  void showNotice();
  // The caller's end of a session: closes the window when a notice is set, else gives back the tab
  // strip and hides the notice.
  void releaseNotice();

  int calcMode() const { return calcMode_; }
  int pickKind() const { return pickKind_; }
  bool hSymmetric() const { return hSymmetric_; }
  bool tubeNotBar() const { return tubeNotBar_; }
  // The caller kind the picking session was opened for; nothing in free use.
  std::optional<PickerCaller> pickerCaller() const { return pickerCaller_; }
  // The key of the tab shown ("HSteel" ... "JSteel").
  QString shownTabKey() const;
  // The project record's fields: the tab key, that tab's inputs (fields 2 to 9), the tag (field 10).
  std::vector<std::string> projectRecordFields() const;
  // The dimension fields of every tab, each bound to the input of the computation it feeds.
  const ui::FieldTable& fieldTable() const { return fields_; }

  // Events, named after their control.
  void TabStrip1_Click();
  void TabStrip2_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();     // 保存工程记录
  void Command6_Click();     // 打开工程
  void CommandBook_Click();  // 计算书

  void Text2_Change();
  void Text4_Change();
  void Label117_Click();
  void Label118_Click();
  void Label117_MouseMove();
  void Label118_MouseMove();
  void Frame4_MouseMove();

  void List2_Click();
  void List6_Click();
  void ColdInput_GotFocus();  // Text12 to Text19

  void List1_Click();
  void List5_Click();
  void Option1_Click();
  void Option2_Click();
  void List3_Click();
  void List4_Click();

  void Text5_Change();
  void Text6_Change();
  void Option3_Click();
  void Option4_Click();
  void Picture6_Click();
  void Text9_Change();
  void Text10_Change();
  void Text11_Change();
  void Picture9_Click();

 private:
  // The tabs in their strip order; frames_ holds each tab's frame.
  enum TabIndex { TabH, TabC, TabZ, TabI, TabU, TabL, TabO, TabJ };
  void buildForm();
  QWidget* buildHTab();
  QWidget* buildCTab();
  QWidget* buildZTab();
  QWidget* buildITab();
  QWidget* buildUTab();
  QWidget* buildLTab();
  QWidget* buildOTab();
  QWidget* buildJTab();
  void setupPictures();
  void connectPictures();
  void connectEvents();
  void connectHTab();
  void connectColdTabs();
  void connectRolledTabs();
  void connectTubeTabs();
  void bindFields();
  void bindResults();  // one part per tab file: H, tubes, cold-formed
  void bindHResults();
  void bindTubeResults();
  void bindColdResults();
  void bindRolledResults();
  // Reads the bound fields of the shown tab; false (after the input error, unless the window is still
  // loading) when one holds no number or a negative dimension.
  bool readDimensions();
  void load();
  void loadHTab();
  void loadColdTabs();
  void loadRolledTabs();
  void loadTubeTabs();

  void showOnlyFrame(QWidget* frame);
  void hideSectionTabel();
  void selectTabSilently(const QString& key);
  void restoreProjectRecord(const std::vector<std::string>& split);
  void setHSymmetricLayout(bool symmetric);

  bool calculateH();
  bool calculateRectTube();
  bool calculateLippedChannel();
  bool calculateLippedZ();
  void showRoundTube();
  void showLippedChannelRow(int position);
  void showLippedZRow(int position);
  void showLippedZ(const LippedZTexts& texts);
  void showIBeamRow(int position);
  void showChannelRow(int position);

  void prefillH(const QString& designation);
  void prefillRectTube(const QString& designation);
  SectionPickerCaller* liveCaller() const;
  // The section the restricted window shows, as its caller receives it; nothing in free use.
  std::optional<PickedSection> pickedSection();

  QTabBar* TabStrip1_ = nullptr;
  QTabBar* TabStrip2_ = nullptr;
  QWidget* frames_[8] = {};
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QPushButton* Command6_ = nullptr;
  QPushButton* CommandBook_ = nullptr;
  QLabel* Label106_ = nullptr;
  QLabel* Label119_ = nullptr;
  // The H tab: the captions its layouts change (Label1, Label14, Label23 of the inputs; Label18,
  // Label19, Label21, Label22 of Wx and Sx) and its value labels.
  QLabel *Label1_ = nullptr, *Label14_ = nullptr, *Label23_ = nullptr, *Label18_ = nullptr, *Label19_ = nullptr,
         *Label21_ = nullptr, *Label22_ = nullptr;
  QLabel *Label3_ = nullptr, *Label4_ = nullptr, *Label5_ = nullptr, *Label6_ = nullptr, *Label7_ = nullptr,
         *Label8_ = nullptr, *Label9_ = nullptr, *Label10_ = nullptr, *Label16_ = nullptr, *Label17_ = nullptr,
         *Label20_ = nullptr, *Label35_ = nullptr;
  QLabel* Label163_ = nullptr;  // the round tube's wall caption
  // The angle tab's captions that follow the equal/unequal option.
  QLabel *Label36_94_ = nullptr, *Label36_95_ = nullptr, *Label36_97_ = nullptr, *Label135_ = nullptr,
         *Label156_ = nullptr, *Label158_ = nullptr, *Label178_ = nullptr;
  // The dimension boxes: H section Text1-Text4, Text7, Text8; round tube Text5, Text6; rectangular
  // tube Text9-Text11; lipped channel Text12-Text15; lipped Z Text16-Text19.
  QLineEdit *Text1_ = nullptr, *Text2_ = nullptr, *Text3_ = nullptr, *Text4_ = nullptr, *Text5_ = nullptr,
            *Text6_ = nullptr, *Text7_ = nullptr, *Text8_ = nullptr, *Text9_ = nullptr, *Text10_ = nullptr,
            *Text11_ = nullptr, *Text12_ = nullptr, *Text13_ = nullptr, *Text14_ = nullptr, *Text15_ = nullptr,
            *Text16_ = nullptr, *Text17_ = nullptr, *Text18_ = nullptr, *Text19_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  ui::LinkLabel* Label117_ = nullptr;
  ui::LinkLabel* Label118_ = nullptr;
  SectionPictureBox* Picture1_ = nullptr;
  SectionPictureBox* Picture8_ = nullptr;
  SectionPictureBox* Picture4_ = nullptr;
  SectionPictureBox* Picture5_ = nullptr;
  SectionPictureBox* Picture6_ = nullptr;
  SectionPictureBox* Picture9_ = nullptr;
  SectionPictureBox* Picture2_ = nullptr;   // I-beam
  SectionPictureBox* Picture3_ = nullptr;   // lipped channel
  SectionPictureBox* Picture7_ = nullptr;   // channel
  SectionPictureBox* Picture10_ = nullptr;  // round tube (source of Picture6)
  SectionPictureBox* Picture11_ = nullptr;  // round bar (source of Picture6)
  SectionPictureBox* Picture12_ = nullptr;  // lipped Z
  QListWidget* List1_ = nullptr;
  QListWidget* List2_ = nullptr;
  QListWidget* List3_ = nullptr;
  QListWidget* List4_ = nullptr;
  QListWidget* List5_ = nullptr;
  QListWidget* List6_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;

  int calcMode_ = CalcH;
  int pickKind_ = PickNone;
  bool hSymmetric_ = true;
  bool tubeNotBar_ = true;
  std::optional<PickerCaller> pickerCaller_;  // as the opening call gave it
  bool noticeSet_ = false;                    // a notice is shown in Label106
  SectionPickerCaller* caller_ = nullptr;
  QPointer<QObject> callerObject_;  // the caller's window, to know it is still open
  RectTubeInput rectTube_;
  HSectionInput hInput_;
  RoundTubeInput roundInput_;
  LippedChannelInput channelInput_;
  LippedZInput zInput_;
  ui::FieldTable fields_;
  // The fields as the results of a calculating tab were last calculated from (empty: not yet).
  std::vector<std::string> calculatedTexts_;
  bool loading_ = false;
  // The text of the last computed H-section Wxmin, shown again by the unsymmetric layout.
  std::optional<std::string> lastWxmin_;
  // What the last computations gave, as the labels show it: the picker hands these back. The H
  // section has none before its first calculation (or after a refresh); the rectangular tube starts
  // with the captions the window opens with.
  std::optional<HSectionTexts> lastH_;
  RectTubeTexts lastRectTube_;
  std::string zTheta_;  // the lipped Z's principal-axis angle shown (°), drawn in its picture
  // The result labels of the computed tabs, each bound to the result text it shows. The H tab shows
  // "---" for Wxmin and Sxmin while its layout is symmetric.
  struct HShown {
    HSectionTexts text;
    bool symmetric = true;
  };
  ui::ResultTable<HShown> hResults_;
  ui::ResultTable<RoundTubeTexts> roundResults_;
  ui::ResultTable<RectTubeTexts> rectResults_;
  ui::ResultTable<LippedChannelTexts> channelResults_;
  ui::ResultTable<LippedZTexts> zResults_;
  // The catalogue tabs: a picked row as the catalogue holds it, in the tab's number texts.
  struct IBeamRowTexts {
    std::string h, b, d, t, R, Ix, Wx, ix, IxSx, Sx, Iy, Wy, iy, A, G;
  };
  struct ChannelRowTexts {
    std::string h, t, b, R, d, Ix, Wx, ix, Sx, Iy, Wy, iy, Iy1, z0, A, G;
  };
  // Equal angles show z0 (as zx of the unequal), Wxmax, Wxmin, ix0; unequal angles zy, Iy, iy; the
  // values the shown kind has not stay "--".
  struct AngleRowTexts {
    std::string R, z0, zy, Ix, Iy, Wxmax, Wxmin, ix, ix0, iy, iy0, A, G;
  };
  ui::ResultTable<IBeamRowTexts> iBeamResults_;
  ui::ResultTable<ChannelRowTexts> rolledChannelResults_;
  ui::ResultTable<AngleRowTexts> angleResults_;
  AngleRowTexts angleShown_;
};

}  // namespace ostrel::section
