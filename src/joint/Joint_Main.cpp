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
#include <iterator>

#include "common/numtext.h"
#include "common/records.h"
#include "joint/Joint_Standard0.h"
#include "joint/joint_drawing.h"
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
  connectEvents();
  makeFieldTable();
  makeResultTable();
  load();
}

Joint_Main::~Joint_Main() = default;

QLineEdit* Joint_Main::text(int index) const { return texts_[index]; }
QLabel* Joint_Main::label(int index) const { return labels_[index]; }

void Joint_Main::connectEvents() {
  connect(Combo1_, &QComboBox::activated, this, &Joint_Main::Combo1_Click);
  connect(Combo3_, &QComboBox::activated, this, &Joint_Main::Combo3_Click);
  connect(Combo3_->lineEdit(), &QLineEdit::textEdited, this, &Joint_Main::Combo3_Change);
  using Handler = void (Joint_Main::*)();
  const std::pair<int, Handler> options[] = {{1, &Joint_Main::Option1_Click}, {2, &Joint_Main::Option2_Click},
                                             {7, &Joint_Main::Option7_Click}, {8, &Joint_Main::Option8_Click}};
  for (const auto& [i, handler] : options)
    connect(Option_[i], &QRadioButton::toggled, this, [this, handler = handler](bool on) {
      if (on) (this->*handler)();
    });
  connect(Option_[3], &QRadioButton::toggled, this, [this](bool on) { input_.grade = on ? BoltGrade::G10_9 : BoltGrade::G8_8; });
  connect(Option_[5], &QRadioButton::toggled, this, [this](bool on) { input_.steel = on ? JointSteel::Q235 : JointSteel::Q345; });
  for (int i = 3; i <= 29; ++i) {
    if (!texts_[i]) continue;
    connect(texts_[i], &QLineEdit::textChanged, this, [this, i] { Text_Change(i); });
    ui::selectAllOnFocus(texts_[i]);
  }
  ui::selectAllOnFocus(texts_[1]);
  ui::selectAllOnFocus(texts_[2]);
  ui::onFieldLeft(texts_[16], [this] { Text16_LostFocus(); });
  ui::onFieldLeft(texts_[17], [this] { Text17_LostFocus(); });
  for (int i : {19, 27, 28, 29})
    ui::onFieldLeft(texts_[i], [this, i] { NotZero_LostFocus(i); });

  const std::pair<const char*, Handler> buttons[] = {
      {"Command1", &Joint_Main::Command1_Click}, {"Command2", &Joint_Main::Command2_Click},
      {"Command3", &Joint_Main::Command3_Click}, {"Command4", &Joint_Main::Command4_Click},
      {"Command5", &Joint_Main::Command5_Click}, {"Command6", &Joint_Main::Command6_Click},
      {"SizingButton", &Joint_Main::Sizing_Click}, {"CommandBook", &Joint_Main::CommandBook_Click}};
  for (const auto& [name, handler] : buttons)
    connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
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
    return ui::FieldOptions{
        .read = [this, second](QWidget*) { return flag(Option_[second]->isChecked()); },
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
  // The row list: its text must be one of the entries (a typed entry is picked before the reading,
  // see takeTypedRows).
  ui::FieldOptions rows{.after = [this] {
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
  const QString mm = QStringLiteral("mm");
  std::vector<ui::FieldSpec> specs = {
      {"Text1", 1, unchecked(QStringLiteral("工程名称"))},
      {"Text2", 2, unchecked(QStringLiteral("节点号"))},
      {"Option8", 3, pair(7, 8, QStringLiteral("节点连接类型"))},
      {"Option2", 4, notChecked(pair(1, 2, QStringLiteral("螺栓布置")))},
      {"Combo1", 5, rows},
      {"Text3", 6, unchecked(QStringLiteral("ef1"), QStringLiteral("mm"))},
      {"Text4", 7, unchecked(QStringLiteral("ef2"), QStringLiteral("mm"))},
  };
  static const char* const gapFields[] = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                                          "Text12", "Text13", "Text14"};
  for (int k = 3; k <= 12; ++k)
    specs.push_back({gapFields[k - 3], k + 5, bound(input_.ef[static_cast<size_t>(k)], QStringLiteral("ef%1").arg(k), mm)});
  specs.push_back({"Text15", 18, bound(input_.ef13, QStringLiteral("ef13"), mm)});
  const std::vector<ui::FieldSpec> rest = {
      {"Text16", 19, bound(input_.b, QStringLiteral("端板宽度 b"), mm)},
      {"Text18", 20, bound(input_.bs, QStringLiteral("加劲肋板宽度 bs"), mm)},
      {"Text17", 21, bound(input_.ew, QStringLiteral("螺栓中心至腹板距离 ew"), mm)},
      {"Text19", 22, bound(input_.efFlange, QStringLiteral("螺栓中心至翼缘距离 ef"), mm, true)},
      {"Text27", 23, bound(input_.db, QStringLiteral("节点域高度 db"), mm, true)},
      {"Text28", 24, bound(input_.dc, QStringLiteral("节点域宽度 dc"), mm, true)},
      {"Text29", 25, bound(input_.tc, QStringLiteral("节点域厚度 tc"), mm, true)},
      {"Text23", 26, bound(input_.tw, QStringLiteral("梁腹板厚度 tw"), mm)},
      {"Text20", 27, bound(input_.a, QStringLiteral("螺栓间距 a"), mm)},
      {"Combo2", 28, size},
      {"Option4", 29, pair(3, 4, QStringLiteral("螺栓强度等级"))},
      {"Combo3", 30, mu},
      {"Option6", 31, pair(5, 6, QStringLiteral("连接构件材质"))},
      {"Text21", 32, bound(input_.M, QStringLiteral("弯矩 M"), QStringLiteral("kN·m"))},
      {"Text22", 33, bound(input_.V, QStringLiteral("剪力 V"), QStringLiteral("kN"))},
  };
  specs.insert(specs.end(), rest.begin(), rest.end());
  fields_ = ui::FieldTable(*this, std::move(specs));
}

void Joint_Main::makeResultTable() {
  using R = SpliceResult;
  using Text = std::function<std::string(const R&)>;
  using Colour = std::function<std::optional<bool>(const R&)>;
  // The values keep their colour: the verdicts are in the message and beside them the utilisations.
  const Colour asItIs = [](const R&) { return std::optional<bool>(); };
  const QString kN = QStringLiteral("KN");
  const Text tau = [](const R& r) { return findCheck(r, kPanelCheck) ? plainText(r.tau) : std::string(); };
  const Text t = [](const R& r) { return r.tIsSingle ? plainText(static_cast<float>(r.t)) : plainText(r.t); };
  // τ is shown for the beam-to-column kind only; the panel check is made for that kind only.
  results_ = ui::ResultTable<R>(
      *this, {
                 {"Label29", QStringLiteral("受力最大螺栓承受的拉力 Nt"), kN, Text([](const R& r) { return plainText(r.Nt); }), asItIs},
                 {"Label45", QStringLiteral("高强度螺栓设计预拉力值 P"), kN, Text([](const R& r) { return plainText(r.P); }), asItIs},
                 {"Label27", QStringLiteral("每个高强螺栓承受的剪力 Nv"), kN, Text([](const R& r) { return plainText(r.Nv); }), asItIs},
                 {"Label46", QStringLiteral("每个高强螺栓抗剪承载力设计值 Nvb"), kN, Text([](const R& r) { return plainText(r.Nvb); }), asItIs},
                 {"Label60", QStringLiteral("节点域剪应力 τ"), QStringLiteral("N/mm2"), tau, asItIs},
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
  label(34)->setText(QString::fromUtf8(kRowCaptions[2]));
  const std::pair<int, const char*> starts[] = {
      {5, "50"},   {6, "50"},   {7, "60"},   {8, "60"},   {9, "230"}, {16, "220"}, {18, "100"}, {17, "61"},
      {19, "50"},  {27, "400"}, {28, "400"}, {29, "6"},   {23, "6"},  {20, "0"},   {21, "90"},  {22, "15"}};
  for (const auto& [i, t] : starts) text(i)->setText(QString::fromLatin1(t));
  for (int k = 1; k <= 13; ++k) setGapEnabled(k, k == 3 || k == 5 || k == 7);
  for (int i : {16, 18, 17, 19, 27, 28, 29, 23, 20}) setGround(text(i), kWhite);
  for (int i : {29, 45, 27, 46, 60, 55}) label(i)->clear();
  for (const char* verdict : {"Label29", "Label27", "Label60"}) results_.ratioLabelOf(verdict)->clear();
  label(35)->hide();
  label(37)->clear();
  Form_MouseMove();
  Timer1_Timer();
  Timer1_->start();
}

void Joint_Main::setFieldEnabled(QLineEdit* edit, QLabel* caption, bool enabled) {
  edit->setEnabled(enabled);
  if (caption) caption->setEnabled(enabled);
  setGround(edit, enabled ? kWhite : kGrey);
}

void Joint_Main::setGapEnabled(int k, bool enabled) { setFieldEnabled(gap(k), gapLabel(k), enabled); }

void Joint_Main::Combo1_Click() {
  const int p = Combo1_->currentIndex();
  if (p < 0) return;
  const int n = p + 2;
  for (int k = 3; k <= 13; ++k) setGapEnabled(k, false);
  label(34)->setText(QString::fromUtf8(kRowCaptions[p]));
  n_ = n;
  input_.n = static_cast<float>(n);
  if (Option_[1]->isChecked()) {
    setGapEnabled(3, true);
    setGapEnabled(5, true);
    for (int k = 7, need = 4; k <= 13; k += 2, need += 2)
      if (n >= need) setGapEnabled(k, true);
    gap(4)->setText(gap(3)->text());
    for (int k = 5, need = 3; k <= 11; k += 2, need += 2)
      if (n >= need) gap(k + 1)->setText(gap(k)->text());
  } else {
    for (int k = 3; k <= n + 3; ++k) setGapEnabled(k, true);
  }
  for (int k = n + 4; k <= 13; ++k) gap(k)->clear();
  Image2_->update();
}

void Joint_Main::mirror(int k) {
  if (!Option_[1]->isChecked()) return;
  if (k == 1 || k == 3) {
    gap(k + 1)->setText(gap(k)->text());
  } else if (k == 5 || k == 7 || k == 9 || k == 11) {
    const bool middle = k == n_ + 3;
    if (middle) {
      gap(k + 1)->clear();
    } else {
      gap(k + 1)->setText(gap(k)->text());
    }
  }
}

void Joint_Main::Text_Change(int index) {
  const double v = val(ui::s(text(index)->text()));
  if (index >= 3 && index <= 15) {
    const int k = index - 2;
    if (k == 13) {
      input_.ef13 = static_cast<float>(v);
    } else {
      input_.ef[static_cast<size_t>(k)] = v;
    }
    mirror(k);
  }
  switch (index) {
    case 16: input_.b = v; break;
    case 18: input_.bs = static_cast<float>(v); break;
    case 17: input_.ew = v; break;
    case 19: input_.efFlange = v; break;
    case 27: input_.db = v; break;
    case 28: input_.dc = v; break;
    case 29: input_.tc = static_cast<float>(v); break;
    case 23: input_.tw = static_cast<float>(v); break;
    case 20: input_.a = v; break;
    case 21: input_.M = static_cast<float>(v); break;
    case 22: input_.V = v; break;
    default: break;
  }
  Image1_->update();
  Image2_->update();
}

void Joint_Main::Option1_Click() {
  input_.arrangement = Arrangement::Symmetric;
  setGapEnabled(2, false);
  gap(2)->setText(gap(1)->text());
  setGapEnabled(4, false);
  gap(4)->setText(gap(3)->text());
  for (int k = 6, need = 3; k <= 12; k += 2, need += 2) {
    if (n_ < need) continue;
    setGapEnabled(k, false);
    gap(k)->setText(gap(k - 1)->text());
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
  for (int i : {27, 28, 29}) setFieldEnabled(text(i), nullptr, true);
}

void Joint_Main::Option8_Click() {
  input_.kind = JointKind::BeamToBeam;
  for (int i : {27, 28, 29}) {
    text(i)->clear();
    setFieldEnabled(text(i), nullptr, false);
  }
}

void Joint_Main::Combo3_Click() {
  input_.mu = static_cast<float>(val(ui::s(Combo3_->currentText())));
  const int p = Combo3_->currentIndex();
  if (p >= 0 && p < static_cast<int>(std::size(kListedMu))) input_.mu = kListedMu[p];
}

void Joint_Main::Combo3_Change() { input_.mu = static_cast<float>(val(ui::s(Combo3_->currentText()))); }

void Joint_Main::warn(const QString& message) {
  ui::dialogs().message(message, QString::fromUtf8(kWarningTitle), ui::Buttons::Ok, ui::Icon::Exclamation);
}

void Joint_Main::Text16_LostFocus() {
  if (!(input_.b > 0)) warn(QString::fromUtf8(kWidthNotPositive));
}

void Joint_Main::Text17_LostFocus() {
  if (!(input_.ew > 0)) warn(QString::fromUtf8(kEwNotPositive));
}

void Joint_Main::NotZero_LostFocus(int index) {
  double* stored = nullptr;
  switch (index) {
    case 19: stored = &input_.efFlange; break;
    case 27: stored = &input_.db; break;
    case 28: stored = &input_.dc; break;
    default: break;
  }
  const bool zero = stored ? *stored == 0 : input_.tc == 0;
  if (!zero) return;
  warn(QString::fromUtf8(kNotPositive));
  if (stored) {
    *stored = kZeroGuard;
  } else {
    input_.tc = static_cast<float>(kZeroGuard);
  }
}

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
  if (input_.b == 0) warn(QString::fromUtf8(kWidthZero));
  for (int k = 1; k <= 2; ++k) input_.ef[static_cast<size_t>(k)] = val(ui::s(gap(k)->text()));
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

  label(29)->setText(ui::q(plainText(r.Nt)));
  label(60)->setText(input_.kind == JointKind::BeamToColumn ? ui::q(plainText(r.tau)) : QString());
  for (const Message& m : o.messages) ui::showMessage(m);
  // The other values and the utilisations follow the message (the labels above are unchanged by it).
  results_.write(r);
}

SpliceReportTexts Joint_Main::reportTexts() {
  Timer1_Timer();
  SpliceReportTexts x;
  x.projectName = ui::s(text(1)->text());
  x.nodeNumber = ui::s(text(2)->text());
  x.clock = ui::s(label(4)->text());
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
    warn(QString::fromUtf8(kNotCalculated));
    return;
  }
  const std::optional<QString> written = ui::saveCalcFileAs(buildSpliceReport(reportTexts(), input_, *last_));
  if (!written) return;
  label(37)->setText(*written);
  label(35)->show();
  label(37)->show();
}

void Joint_Main::Command5_Click() {
  std::vector<std::string> record = fields_.recordFields();
  record.push_back(kJointRecordTag);
  ui::saveProject(fields_, buildRecord(record), 2);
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

void Joint_Main::Link_MouseMove(ui::LinkLabel* link) {
  QPalette pal = link->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
  pal.setColor(QPalette::Window, kLinkGround);
  link->setPalette(pal);
}

void Joint_Main::Form_MouseMove() {
  for (ui::LinkLabel* link : {Label32_, Label65_}) {
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
    pal.setColor(QPalette::Window, kGrey);
    link->setPalette(pal);
  }
}

void Joint_Main::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  QMainWindow::mouseMoveEvent(event);
}

void Joint_Main::Timer1_Timer() { label(4)->setText(ui::currentDateText() + QLatin1Char(' ') + ui::currentTimeText()); }

void Joint_Main::keyPressEvent(QKeyEvent* event) {
  // Enter runs the calculation, the window's default button; on another button Enter presses that one.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : findChild<QPushButton*>(QStringLiteral("Command2")))->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ostrel::joint
