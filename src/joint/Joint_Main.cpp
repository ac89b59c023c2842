#include "joint/Joint_Main.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "common/numtext.h"
#include "common/records.h"
#include "joint/Joint_Standard0.h"
#include "joint/joint_drawing.h"
#include "joint/joint_record_calc.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/events.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"
#include "ui/windows.h"

namespace ostrel::joint {
namespace {

const QString kTitle = QStringLiteral("拼接节点设计");
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kLinkGround(224, 224, 224);

// A disabled field still shows its value (a mirrored or stored gap is read, not typed): its text is a
// dark grey that stands out from the grey ground, not the toolkit's pale disabled text.
const QColor kDisabledText(72, 72, 72);

void setGround(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
  w->setPalette(pal);
}

// A text as a project record writes a number: " 0" or " 1".
QString flag(bool one) { return QString::fromStdString(signedText(one ? 1.0 : 0.0)); }

const char* const kRowCaptions[] = {"二 排 ：", "三 排 ：", "四 排 ：", "五 排 ：", "六 排 ：",
                                    "七 排 ：", "八 排 ：", "九 排 ：", "十 排 ："};

}  // namespace

Joint_Main::Joint_Main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Joint_Main"));
  setWindowTitle(kTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setMouseTracking(true);
  buildForm();
  ui::installStatusBar(*this, QStringLiteral("03-12-03 Edition    "), kTitle);
  setFixedSize(ui::twips(12315), ui::twips(9450));
  makeFieldTable();
  connectEvents();
  makeResultTable();
  load();
}

Joint_Main::~Joint_Main() = default;

void Joint_Main::connectEvents() {
  connect(Combo1_, &QComboBox::activated, this, &Joint_Main::Combo1_Click);
  connect(Combo3_, &QComboBox::activated, this, &Joint_Main::Combo3_Click);
  connect(Combo3_->lineEdit(), &QLineEdit::textEdited, this, &Joint_Main::Combo3_Change);
  using Handler = void (Joint_Main::*)();
  const std::pair<int, Handler> options[] = {{1, &Joint_Main::Option1_Click},
                                             {2, &Joint_Main::Option2_Click},
                                             {7, &Joint_Main::Option7_Click},
                                             {8, &Joint_Main::Option8_Click}};
  for (const auto& [i, handler] : options)
    connect(Option_[i], &QRadioButton::toggled, this, [this, handler = handler](bool on) {
      if (on) (this->*handler)();
    });
  connect(Option_[3], &QRadioButton::toggled, this,
          [this](bool on) { input_.grade = on ? BoltGrade::G10_9 : BoltGrade::G8_8; });
  connect(Option_[5], &QRadioButton::toggled, this,
          [this](bool on) { input_.steel = on ? JointSteel::Q235 : JointSteel::Q345; });
  for (const Follower& f : followers_) {
    auto* edit = static_cast<QLineEdit*>(fields_.widget(f.objectName));
    connect(edit, &QLineEdit::textChanged, this, [this, edit, follow = f.follow] { Text_Change(edit, follow); });
    ui::selectAllOnFocus(edit);
  }
  ui::selectAllOnFocus(Text1_);
  ui::selectAllOnFocus(Text2_);
  ui::onFieldLeft(Text16_, [this] { Text16_LostFocus(); });
  ui::onFieldLeft(Text17_, [this] { Text17_LostFocus(); });
  ui::onFieldLeft(Text19_, [this] { Text19_LostFocus(); });
  ui::onFieldLeft(Text27_, [this] { Text27_LostFocus(); });
  ui::onFieldLeft(Text28_, [this] { Text28_LostFocus(); });
  ui::onFieldLeft(Text29_, [this] { Text29_LostFocus(); });

  const std::pair<QPushButton*, Handler> buttons[] = {
      {Command1_, &Joint_Main::Command1_Click},   {Command2_, &Joint_Main::Command2_Click},
      {Command3_, &Joint_Main::Command3_Click},   {Command4_, &Joint_Main::Command4_Click},
      {Command5_, &Joint_Main::Command5_Click},   {Command6_, &Joint_Main::Command6_Click},
      {SizingButton_, &Joint_Main::Sizing_Click}, {CommandBook_, &Joint_Main::CommandBook_Click}};
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
  connect(Label32_, &ui::LinkLabel::clicked, this, &Joint_Main::Label32_Click);
  connect(Label65_, &ui::LinkLabel::clicked, this, &Joint_Main::Label65_Click);
  for (ui::LinkLabel* link : {Label32_, Label65_}) {
    connect(link, &ui::LinkLabel::hovered, this, [this, link] { Link_MouseMove(link); });
    connect(link, &ui::LinkLabel::left, this, &Joint_Main::Form_MouseMove);
  }
  connect(Timer1_, &QTimer::timeout, this, &Joint_Main::Timer1_Timer);

  Image2_->setPainter([this](QPainter& p, const QRectF& r) {
    BoltLayoutPicture pic;
    pic.n = n_;
    pic.b = input_.b;
    pic.ew = input_.ew;
    pic.ef = input_.ef;
    pic.ef[13] = input_.ef13;
    drawBoltLayout(p, r, pic);
  });
  Image1_->setPainter([this](QPainter& p, const QRectF& r) {
    drawSupportConditions(p, r, {input_.b, input_.bs, input_.ew, input_.efFlange, input_.a});
  });
}

namespace {

// A number field bound to the input value it feeds: refused when it holds no number, a value beyond
// what the value's type holds, or a negative value (admissibleValue). A field whose leaving turned a
// typed 0 into the guard 0.00001 keeps the guard while its text is still 0.
template <class T>
ui::FieldOptions bound(T& place, QString caption, QString unit = {}, bool keepsGuard = false) {
  return {.caption = std::move(caption), .unit = std::move(unit), .store = [&place, keepsGuard](const QString& t) {
            const std::optional<double> x = readNumber(t.toStdString());
            const T v = static_cast<T>(x.value_or(0.0));
            if (!(keepsGuard && v == 0 && place == static_cast<T>(kZeroGuard))) place = v;
            return x.has_value() && admissibleValue(static_cast<double>(v));
          }};
}

ui::FieldOptions unchecked(QString caption, QString unit = {}) {
  return {.checked = false, .caption = std::move(caption), .unit = std::move(unit)};
}

}  // namespace

void Joint_Main::makeFieldTable() {
  // One option pair as one record field: " 1" selects the second button (any number but 0), with the
  // click handling of the button selected even when it already was.
  auto pair = [this](int first, int second, QString caption) {
    return ui::FieldOptions{.read = [this, second](QWidget*) { return flag(Option_[second]->isChecked()); },
                            .write =
                                [this, first, second](QWidget*, const QString& t) {
                                  QRadioButton* chosen = val(ui::s(t)) != 0 ? Option_[second] : Option_[first];
                                  if (chosen->isChecked()) {
                                    emit chosen->toggled(true);
                                  } else {
                                    chosen->setChecked(true);
                                  }
                                },
                            .caption = std::move(caption)};
  };
  auto notChecked = [](ui::FieldOptions o) {
    o.checked = false;
    return o;
  };
  // A typed field bound to the input value it feeds: read at the check (bound), and followed as the
  // user types by the leading-number reading, so the drawings show what is typed.
  const QString mm = QStringLiteral("mm");
  auto typed = [this]<class T>(const char* name, int position, T& place, QString caption, QString unit,
                               bool keepsGuard = false) {
    followers_.push_back({name, [&place](double v) { place = static_cast<T>(v); }});
    return ui::FieldSpec{name, position, bound(place, std::move(caption), std::move(unit), keepsGuard)};
  };
  // ef1 and ef2 (Text3, Text4) feed the layout drawing and the report, not the check: followed as
  // typed, never refused.
  auto outerGap = [this, &mm](const char* name, int position, int k) {
    double& place = input_.ef[static_cast<size_t>(k)];
    followers_.push_back({name, [&place](double v) { place = v; }});
    return ui::FieldSpec{name, position, unchecked(QStringLiteral("ef%1").arg(k), mm)};
  };
  // The row list: its text must be one of the entries (a typed entry is picked before the reading,
  // see takeTypedRows).
  ui::FieldOptions rows{.after =
                            [this] {
                              if (Combo1_->currentIndex() >= 0) Combo1_Click();
                            },
                        .caption = QStringLiteral("螺栓排数"),
                        .entries = ui::comboEntries(Combo1_)};
  rows.store = [list = rows.entries](const QString& t) { return ui::listedEntry(list, t).has_value(); };
  // The bolt size: a typed text is the listed size it matches apart from blanks and letter case.
  ui::FieldOptions size{.caption = QStringLiteral("螺栓选用"), .entries = ui::comboEntries(Combo2_)};
  size.store = [this, list = size.entries](const QString& t) {
    const std::optional<QString> e = ui::listedEntry(list, t);
    input_.boltSize = e ? static_cast<int>(list.indexOf(*e)) : -1;
    return e.has_value();
  };
  ui::FieldOptions mu = bound(input_.mu, QStringLiteral("摩擦面抗滑移系数 μ"));
  mu.after = [this] {
    Combo3_Change();
    if (Combo3_->currentIndex() >= 0) Combo3_Click();
  };
  followers_.clear();
  std::vector<ui::FieldSpec> specs = {
      {"Text1", 1, unchecked(QStringLiteral("工程名称"))},
      {"Text2", 2, unchecked(QStringLiteral("节点号"))},
      {"Option8", 3, pair(7, 8, QStringLiteral("节点连接类型"))},
      {"Option2", 4, notChecked(pair(1, 2, QStringLiteral("螺栓布置")))},
      {"Combo1", 5, rows},
      outerGap("Text3", 6, 1),
      outerGap("Text4", 7, 2),
      typed("Text5", 8, input_.ef[3], QStringLiteral("ef3"), mm),
      typed("Text6", 9, input_.ef[4], QStringLiteral("ef4"), mm),
      typed("Text7", 10, input_.ef[5], QStringLiteral("ef5"), mm),
      typed("Text8", 11, input_.ef[6], QStringLiteral("ef6"), mm),
      typed("Text9", 12, input_.ef[7], QStringLiteral("ef7"), mm),
      typed("Text10", 13, input_.ef[8], QStringLiteral("ef8"), mm),
      typed("Text11", 14, input_.ef[9], QStringLiteral("ef9"), mm),
      typed("Text12", 15, input_.ef[10], QStringLiteral("ef10"), mm),
      typed("Text13", 16, input_.ef[11], QStringLiteral("ef11"), mm),
      typed("Text14", 17, input_.ef[12], QStringLiteral("ef12"), mm),
      typed("Text15", 18, input_.ef13, QStringLiteral("ef13"), mm),
      typed("Text16", 19, input_.b, QStringLiteral("端板宽度 b"), mm),
      typed("Text18", 20, input_.bs, QStringLiteral("加劲肋板宽度 bs"), mm),
      typed("Text17", 21, input_.ew, QStringLiteral("螺栓中心至腹板距离 ew"), mm),
      typed("Text19", 22, input_.efFlange, QStringLiteral("螺栓中心至翼缘距离 ef"), mm, true),
      typed("Text27", 23, input_.db, QStringLiteral("节点域高度 db"), mm, true),
      typed("Text28", 24, input_.dc, QStringLiteral("节点域宽度 dc"), mm, true),
      typed("Text29", 25, input_.tc, QStringLiteral("节点域厚度 tc"), mm, true),
      typed("Text23", 26, input_.tw, QStringLiteral("梁腹板厚度 tw"), mm),
      typed("Text20", 27, input_.a, QStringLiteral("螺栓间距 a"), mm),
      {"Combo2", 28, size},
      {"Option4", 29, pair(3, 4, QStringLiteral("螺栓强度等级"))},
      {"Combo3", 30, mu},
      {"Option6", 31, pair(5, 6, QStringLiteral("连接构件材质"))},
      typed("Text21", 32, input_.M, QStringLiteral("弯矩 M"), QStringLiteral("kN·m")),
      typed("Text22", 33, input_.V, QStringLiteral("剪力 V"), QStringLiteral("kN")),
  };
  fields_ = ui::FieldTable(*this, std::move(specs));
}

namespace {

// The texts of the results shown before the result message (Nt, and τ for the beam-to-column kind:
// the panel check is made for that kind only); the other results follow the message.
std::string spliceNtText(const SpliceResult& r) { return plainText(r.Nt); }
std::string spliceTauText(const SpliceResult& r) {
  return findCheck(r, kPanelCheck) ? plainText(r.tau) : std::string();
}

}  // namespace

void Joint_Main::makeResultTable() {
  using R = SpliceResult;
  using Text = std::function<std::string(const R&)>;
  using Colour = std::function<std::optional<bool>(const R&)>;
  // The values keep their colour: the verdicts are in the message and beside them the utilisations.
  const Colour asItIs = [](const R&) { return std::optional<bool>(); };
  const QString kN = QStringLiteral("KN");
  const Text t = [](const R& r) { return r.tIsSingle ? plainText(static_cast<float>(r.t)) : plainText(r.t); };
  results_ = ui::ResultTable<R>(
      *this, {
                 {"Label29", QStringLiteral("受力最大螺栓承受的拉力 Nt"), kN, Text(spliceNtText), asItIs},
                 {"Label45", QStringLiteral("高强度螺栓设计预拉力值 P"), kN,
                  Text([](const R& r) { return plainText(r.P); }), asItIs},
                 {"Label27", QStringLiteral("每个高强螺栓承受的剪力 Nv"), kN,
                  Text([](const R& r) { return plainText(r.Nv); }), asItIs},
                 {"Label46", QStringLiteral("每个高强螺栓抗剪承载力设计值 Nvb"), kN,
                  Text([](const R& r) { return plainText(r.Nvb); }), asItIs},
                 {"Label60", QStringLiteral("节点域剪应力 τ"), QStringLiteral("N/mm2"), Text(spliceTauText), asItIs},
                 {"Label55", QStringLiteral("端板所需厚度 t≥"), QStringLiteral("mm"), t, asItIs},
             });
  results_.withRatios({{"Label29", [](const R& r) { return findCheck(r, kTensionCheck); }},
                       {"Label27", [](const R& r) { return findCheck(r, kShearCheck); }},
                       {"Label60", [](const R& r) { return findCheck(r, kPanelCheck); }}});
  placeRatioLabels();
}

void Joint_Main::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  input_ = SpliceInput{};
  Option_[7]->setChecked(true);
  Option_[1]->setChecked(true);
  Option_[2]->setEnabled(false);
  Option_[3]->setChecked(true);
  Option_[5]->setChecked(true);
  ui::setListedText(Combo1_, QStringLiteral(" 四 排"));
  ui::setListedText(Combo2_, QStringLiteral(" M20"));
  ui::setListedText(Combo3_, QStringLiteral(" 0.35"));
  input_.mu = 0.35f;
  n_ = 4;
  Label34_->setText(QString::fromUtf8(kRowCaptions[2]));
  const std::pair<const char*, const char*> starts[] = {
      {"Text5", "50"},   {"Text6", "50"},  {"Text7", "60"},  {"Text8", "60"},   {"Text9", "230"},  {"Text16", "220"},
      {"Text18", "100"}, {"Text17", "61"}, {"Text19", "50"}, {"Text27", "400"}, {"Text28", "400"}, {"Text29", "6"},
      {"Text23", "6"},   {"Text20", "0"},  {"Text21", "90"}, {"Text22", "15"}};
  for (const auto& [name, t] : starts) fields_.write(name, QString::fromLatin1(t));
  for (int k = 1; k <= 13; ++k) setGapEnabled(k, k == 3 || k == 5 || k == 7);
  for (QLineEdit* e : {Text16_, Text18_, Text17_, Text19_, Text27_, Text28_, Text29_, Text23_, Text20_})
    setGround(e, kWhite);
  Label35_->hide();
  Form_MouseMove();
  Timer1_Timer();
  Timer1_->start();
}

void Joint_Main::setFieldEnabled(QLineEdit* edit, QLabel* caption, bool enabled) {
  edit->setEnabled(enabled);
  if (caption) caption->setEnabled(enabled);
  setGround(edit, enabled ? kWhite : kGrey);
}

void Joint_Main::setGapEnabled(int k, bool enabled) { setFieldEnabled(gaps_[k], gapCaptions_[k], enabled); }

void Joint_Main::Combo1_Click() {
  const int p = Combo1_->currentIndex();
  if (p < 0) return;
  const int n = p + 2;
  for (int k = 3; k <= 13; ++k) setGapEnabled(k, false);
  Label34_->setText(QString::fromUtf8(kRowCaptions[p]));
  n_ = n;
  input_.n = static_cast<float>(n);
  if (Option_[1]->isChecked()) {
    setGapEnabled(3, true);
    setGapEnabled(5, true);
    for (int k = 7, need = 4; k <= 13; k += 2, need += 2)
      if (n >= need) setGapEnabled(k, true);
    gaps_[4]->setText(gaps_[3]->text());
    for (int k = 5, need = 3; k <= 11; k += 2, need += 2)
      if (n >= need) gaps_[k + 1]->setText(gaps_[k]->text());
  } else {
    for (int k = 3; k <= n + 3; ++k) setGapEnabled(k, true);
  }
  for (int k = n + 4; k <= 13; ++k) gaps_[k]->clear();
  Image2_->update();
}

void Joint_Main::mirror(int k) {
  if (!Option_[1]->isChecked()) return;
  if (k == 1 || k == 3) {
    gaps_[k + 1]->setText(gaps_[k]->text());
  } else if (k == 5 || k == 7 || k == 9 || k == 11) {
    const bool middle = k == n_ + 3;
    if (middle) {
      gaps_[k + 1]->clear();
    } else {
      gaps_[k + 1]->setText(gaps_[k]->text());
    }
  }
}

void Joint_Main::Text_Change(QLineEdit* edit, const std::function<void(double)>& follow) {
  follow(val(ui::s(edit->text())));
  for (int k = 1; k <= 13; ++k)
    if (gaps_[k] == edit) mirror(k);
  Image1_->update();
  Image2_->update();
}

void Joint_Main::Option1_Click() {
  input_.arrangement = Arrangement::Symmetric;
  setGapEnabled(2, false);
  gaps_[2]->setText(gaps_[1]->text());
  setGapEnabled(4, false);
  gaps_[4]->setText(gaps_[3]->text());
  for (int k = 6, need = 3; k <= 12; k += 2, need += 2) {
    if (n_ < need) continue;
    setGapEnabled(k, false);
    gaps_[k]->setText(gaps_[k - 1]->text());
  }
}

void Joint_Main::Option2_Click() {
  input_.arrangement = Arrangement::Asymmetric;
  setGapEnabled(2, true);
  setGapEnabled(4, true);
  for (int k = 6, need = 3; k <= 12; k += 2, need += 2)
    if (n_ >= need) setGapEnabled(k, true);
}

void Joint_Main::Option7_Click() {
  input_.kind = JointKind::BeamToColumn;
  for (QLineEdit* e : {Text27_, Text28_, Text29_}) setFieldEnabled(e, nullptr, true);
}

void Joint_Main::Option8_Click() {
  input_.kind = JointKind::BeamToBeam;
  for (QLineEdit* e : {Text27_, Text28_, Text29_}) {
    e->clear();
    setFieldEnabled(e, nullptr, false);
  }
}

void Joint_Main::Combo3_Click() {
  input_.mu = listedMu(Combo3_->currentIndex(), static_cast<float>(val(ui::s(Combo3_->currentText()))));
}

void Joint_Main::Combo3_Change() { input_.mu = static_cast<float>(val(ui::s(Combo3_->currentText()))); }

void Joint_Main::warn(const char* message) {
  ui::dialogs().message(QString::fromUtf8(message), QString::fromUtf8(kWarningTitle), ui::Buttons::Ok,
                        ui::Icon::Exclamation);
}

void Joint_Main::Text16_LostFocus() {
  if (const char* m = widthLeftWarning(input_.b)) warn(m);
}

void Joint_Main::Text17_LostFocus() {
  if (const char* m = ewLeftWarning(input_.ew)) warn(m);
}

template <class T>
void Joint_Main::guardLeftZero(T& stored) {
  if (const char* m = guardZeroOnLeaving(stored)) warn(m);
}

void Joint_Main::Text19_LostFocus() { guardLeftZero(input_.efFlange); }
void Joint_Main::Text27_LostFocus() { guardLeftZero(input_.db); }
void Joint_Main::Text28_LostFocus() { guardLeftZero(input_.dc); }
void Joint_Main::Text29_LostFocus() { guardLeftZero(input_.tc); }

void Joint_Main::takeTypedRows() {
  // A row count typed into the list is the entry it matches, picked as a user's choice would be, so
  // that its gaps are enabled and read.
  const std::optional<QString> entry = ui::listedEntry(ui::comboEntries(Combo1_), Combo1_->currentText());
  if (!entry) return;
  const int p = Combo1_->findText(*entry);
  if (p < 0 || p == n_ - kMinRows) return;
  Combo1_->setCurrentIndex(p);
  Combo1_Click();
}

void Joint_Main::Command2_Click() {
  takeTypedRows();
  if (!fields_.readInputs()) return;
  if (const char* m = calculationWarning(input_.b)) warn(m);
  input_.n = static_cast<float>(n_);
  const Outcome<SpliceResult> o = CheckSplice(input_);
  if (!o.ok()) {
    ui::showInputError();
    return;
  }
  const SpliceResult& r = o.result;
  input_.b = r.b;
  input_.db = r.db;
  input_.dc = r.dc;
  input_.tc = r.tc;
  input_.ew = r.ew;
  input_.tw = r.tw;
  last_ = r;
  checkedTexts_ = fields_.checkedTexts();

  // Nt and τ stand on screen while the message is read; the other values and the utilisations
  // follow the message (the labels above are unchanged by it).
  Label29_->setText(ui::q(spliceNtText(r)));
  Label60_->setText(ui::q(spliceTauText(r)));
  for (const Message& m : o.messages) ui::showMessage(m);
  results_.write(r);
}

SpliceReportTexts Joint_Main::reportTexts() {
  Timer1_Timer();
  SpliceReportTexts x;
  x.projectName = ui::s(Text1_->text());
  x.nodeNumber = ui::s(Text2_->text());
  x.clock = ui::s(clockText());
  x.rows = ui::s(Combo1_->currentText());
  x.boltSize = ui::s(Combo2_->currentText());
  x.mu = ui::s(Combo3_->currentText());
  x.kind = Option_[7]->isChecked() ? JointKind::BeamToColumn : JointKind::BeamToBeam;
  x.grade = Option_[3]->isChecked() ? BoltGrade::G10_9 : BoltGrade::G8_8;
  x.steel = Option_[5]->isChecked() ? JointSteel::Q235 : JointSteel::Q345;
  x.n = n_;
  return x;
}

void Joint_Main::Command4_Click() {
  // A report shows the inputs of its own calculation: after a change of any input that enters the
  // computation it waits for the next calculation, as before the first.
  if (!resultsCurrent()) {
    warn(kNotCalculated);
    return;
  }
  const std::optional<QString> written = ui::saveCalcFileAs(buildSpliceReport(reportTexts(), input_, *last_));
  if (!written) return;
  Label37_->setText(*written);
  Label35_->show();
  Label37_->show();
}

void Joint_Main::Command5_Click() {
  ui::saveProject(fields_, buildRecord(taggedJointRecord(fields_.recordFields())), 2);
}

void Joint_Main::Command6_Click() {
  const auto split = ui::openTaggedProject(kJointRecordTagIndex, kJointRecordTag, 2);
  if (!split) return;
  fields_.restore(*split);
}

void Joint_Main::Command3_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

void Joint_Main::Command1_Click() { close(); }

void Joint_Main::Label32_Click() { ui::openWindow<Joint_Standard0>(); }

void Joint_Main::Label65_Click() {
  if (openAbout) openAbout();
}

void Joint_Main::Link_MouseMove(ui::LinkLabel* link) { ui::setLinkColours(link, QColor(0, 0, 255), kLinkGround); }

void Joint_Main::Form_MouseMove() {
  for (ui::LinkLabel* link : {Label32_, Label65_})
    ui::setLinkColours(link, palette().color(QPalette::ButtonText), kGrey);
}

void Joint_Main::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QMainWindow::mouseMoveEvent(event);
}

QString Joint_Main::clockText() { return ui::currentDateText() + QLatin1Char(' ') + ui::currentTimeText(); }

void Joint_Main::Timer1_Timer() { Label4_->setText(clockText()); }

void Joint_Main::keyPressEvent(QKeyEvent* event) {
  // Enter runs the calculation, the window's default button; on another button Enter presses that one.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command2_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ostrel::joint
