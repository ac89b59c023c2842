#include "foundation/Foundation_Main.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <functional>
#include <utility>

#include "common/numtext.h"
#include "common/records.h"
#include "common/rounding.h"
#include "foundation/Foundation_Sizes.h"
#include "ui/book.h"
#include "ui/dialogs.h"
#include "ui/events.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::foundation {

Foundation_Main::Foundation_Main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Foundation_Main"));
  setWindowTitle(QStringLiteral("基础设计"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  buildForm();
  ui::installStatusBar(*this, QStringLiteral("02-08-07 Edition    "), QStringLiteral("独立基础设计"));
  setFixedSize(ui::twips(10455), ui::twips(8400));
  makeFieldTable();
  makeResultTables();
  connectEvents();
  load();
}

Foundation_Main::~Foundation_Main() = default;

void Foundation_Main::makeFieldTable() {
  // Every input once, bound to the value of the check it feeds, with its field of the project record
  // (the tag "Foundation" follows as field 24). The reading refuses a field without a number before
  // anything is computed; reopening a record writes the fields back in this order, so the choice
  // of "直接输入" comes before the capacity it enables and each list runs its pick.
  FootingInput& in = stored_;
  // The effective height may be left empty (the check then works it out); anything typed must be a
  // number.
  ui::FieldOptions height =
      ui::single(in, &FootingInput::h0in, QStringLiteral("基础有效高度 h0"), QStringLiteral("mm"));
  height.store = [&in, numberStore = height.store](const QString& t) {
    if (!t.trimmed().isEmpty()) return numberStore(t);
    in.h0in = 0;
    return true;
  };
  fields_ = ui::FieldTable(
      *this,
      {
          {"Text1", 1, {.checked = false, .caption = QStringLiteral("工程名称")}},
          {"Text2", 2, {.checked = false, .caption = QStringLiteral("基础编号")}},
          {"Text3", 3, ui::number(in, &FootingInput::ac, QStringLiteral("砼柱截面长 ac"), QStringLiteral("mm"))},
          {"Text4", 4, ui::number(in, &FootingInput::bc, QStringLiteral("砼柱截面宽 bc"), QStringLiteral("mm"))},
          {"Text5", 5, ui::single(in, &FootingInput::d, QStringLiteral("基础埋置深度 d"), QStringLiteral("m"))},
          {"Text8", 6, ui::number(in, &FootingInput::L, QStringLiteral("基础底面长 L"), QStringLiteral("m"))},
          {"Text9", 7, ui::number(in, &FootingInput::B, QStringLiteral("基础底面宽 B"), QStringLiteral("m"))},
          {"Text15", 8, height},
          {"Text18", 9, {.checked = false, .caption = QStringLiteral("自动计算时长宽比 n")}},
          // "True" while the capacity is typed (直接输入), "False" while it is worked out (计算确定).
          {"Option1",
           10,
           {.checked = false,
            .write = [this](
                         QWidget*,
                         const QString& t) { (t == QStringLiteral("True") ? Option1_ : Option2_)->setChecked(true); },
            .caption = QStringLiteral("直接输入")}},
          {"Text6", 11,
           ui::number(in, &FootingInput::fdirect, QStringLiteral("承载力设计值 f"), QStringLiteral("kPa"))},
          {"Text7", 12, ui::single(in, &FootingInput::fk, QStringLiteral("承载力标准值 fk"), QStringLiteral("kPa"))},
          {"Combo1", 13, {.after = [this] { Combo1_Click(); }, .caption = QStringLiteral("宽度修正 ηb")}},
          {"Combo2", 14, {.after = [this] { Combo2_Click(); }, .caption = QStringLiteral("深度修正 ηd")}},
          {"Text16", 15,
           ui::number(in, &FootingInput::gamma, QStringLiteral("基础底面以下土的重度 γ"), QStringLiteral("kN/m3"))},
          {"Text17", 16,
           ui::single(in, &FootingInput::gammaM, QStringLiteral("基础底面以上土的加权平均重度 γm"),
                      QStringLiteral("kN/m3"))},
          {"Text10", 17, ui::number(in, &FootingInput::N, QStringLiteral("轴力 N"), QStringLiteral("kN"))},
          {"Text13", 18, ui::number(in, &FootingInput::Mx, QStringLiteral("弯矩 Mx"), QStringLiteral("kN·m"))},
          {"Text11", 19, ui::number(in, &FootingInput::Vx, QStringLiteral("剪力 Vx"), QStringLiteral("kN"))},
          {"Text14", 20, ui::single(in, &FootingInput::My, QStringLiteral("弯矩 My"), QStringLiteral("kN·m"))},
          {"Text12", 21, ui::number(in, &FootingInput::Vy, QStringLiteral("剪力 Vy"), QStringLiteral("kN"))},
          {"Combo3", 22, {.after = [this] { Combo3_Click(); }, .caption = QStringLiteral("混凝土强度等级")}},
          {"Combo4", 23, {.after = [this] { Combo4_Click(); }, .caption = QStringLiteral("钢筋等级")}},
      });
}

void Foundation_Main::makeResultTables() {
  // The labels of each stage of the check, written as the check reaches that stage, each with its
  // caption and unit for a screen reader.
  using PressureText = std::string FootingPressures::*;
  auto pressure = [](PressureText m) { return [m](const FootingPressures& p) { return p.*m; }; };
  const QString kPa = QStringLiteral("kPa"), m = QStringLiteral("m");
  pressureLabels_ = ui::ResultTable<FootingPressures>(
      *this,
      {
          {"Label25", QStringLiteral("基底平均压力值P(kPa)："), kPa, pressure(&FootingPressures::PText), {}},
          {"Label27", QStringLiteral("基底边缘最大压力值Pmax(kPa)："), kPa, pressure(&FootingPressures::PmaxText), {}},
          {"Label29", QStringLiteral("基底边缘最小压力值Pmin(kPa)："), kPa, pressure(&FootingPressures::PminText), {}},
          {"Label13", QStringLiteral("地基承载力设计值f(kPa)："), kPa, pressure(&FootingPressures::fText), {}},
          {"Label31", QStringLiteral("x方向偏心矩 ex(m)："), m, pressure(&FootingPressures::exText), {}},
          {"Label33", QStringLiteral("y方向偏心矩 ey(m)："), m, pressure(&FootingPressures::eyText), {}},
      });
  // The utilisation of each bearing check beside the pressure it judges: P against f, Pmax against
  // 1.2·f; and of a typed effective height beside the required one.
  pressureLabels_.withRatios({
      {"Label25", [](const FootingPressures& p) { return &p.meanPressure; }},
      {"Label27", [](const FootingPressures& p) { return &p.edgePressure; }},
  });
  heightLabel_ = ui::ResultTable<FootingResult>(*this, {
                                                           {"Label39",
                                                            QStringLiteral("自动计算基础有效高度:"),
                                                            QStringLiteral("mm"),
                                                            [](const FootingResult& r) { return r.h0calcText; },
                                                            {}},
                                                       });
  heightLabel_.withRatios({{"Label39", [](const FootingResult& r) -> const CheckLine* {
                              return r.heightCheck ? &*r.heightCheck : nullptr;
                            }}});
  // Each utilisation in the column right of its value in the result frame.
  auto* grid = qobject_cast<QGridLayout*>(findChild<QWidget*>(QStringLiteral("Frame5"))->layout());
  for (QLabel* ratio : {pressureLabels_.ratioLabelOf("Label25"), pressureLabels_.ratioLabelOf("Label27"),
                        heightLabel_.ratioLabelOf("Label39")}) {
    const QString verdict = ratio->objectName().chopped(QStringLiteral("_ratio").size());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(findChild<QLabel*>(verdict)), &row, &column, &rowSpan, &columnSpan);
    ratio->setMinimumWidth(QFontMetrics(ratio->font()).horizontalAdvance(QStringLiteral("应力比 >99.99")) + 4);
    grid->addWidget(ratio, row, column + 1);
    ratios_.push_back(ratio);
  }
  using BarText = std::string FootingReinforcement::*;
  auto bars = [](BarText member) { return [member](const FootingReinforcement& r) { return r.*member; }; };
  barLabels_ = ui::ResultTable<FootingReinforcement>(*this, {
                                                                {"Label43",
                                                                 QStringLiteral("长边方向配筋AsI(mm2)："),
                                                                 QStringLiteral("mm2"),
                                                                 bars(&FootingReinforcement::AsIText),
                                                                 {}},
                                                                {"Label45",
                                                                 QStringLiteral("短边方向配筋AsII(mm2)："),
                                                                 QStringLiteral("mm2"),
                                                                 bars(&FootingReinforcement::AsIIText),
                                                                 {}},
                                                            });
}

void Foundation_Main::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Foundation_Main::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Foundation_Main::Command2_Click);
  connect(Command4_, &QPushButton::clicked, this, &Foundation_Main::Command4_Click);
  connect(Command5_, &QPushButton::clicked, this, &Foundation_Main::Command5_Click);
  connect(Command6_, &QPushButton::clicked, this, &Foundation_Main::Command6_Click);
  connect(CommandSize_, &QPushButton::clicked, this, &Foundation_Main::CommandSize_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &Foundation_Main::CommandBook_Click);
  connect(Combo1_, &QComboBox::activated, this, &Foundation_Main::Combo1_Click);
  connect(Combo2_, &QComboBox::activated, this, &Foundation_Main::Combo2_Click);
  connect(Combo3_, &QComboBox::activated, this, &Foundation_Main::Combo3_Click);
  connect(Combo4_, &QComboBox::activated, this, &Foundation_Main::Combo4_Click);
  auto onToggle = [this](QRadioButton* b, void (Foundation_Main::*handler)()) {
    connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
      if (on) (this->*handler)();
    });
  };
  onToggle(Option1_, &Foundation_Main::Option1_Click);
  onToggle(Option2_, &Foundation_Main::Option2_Click);
  onToggle(Option3_, &Foundation_Main::Option3_Click);

  // The Change of each number box: its stored value becomes the leading-number reading, in the
  // precision the check holds it.
  const std::pair<QLineEdit*, std::function<void(double)>> changes[] = {
      {Text3_, [this](double x) { stored_.ac = x; }},
      {Text4_, [this](double x) { stored_.bc = x; }},
      {Text5_, [this](double x) { stored_.d = single(x); }},
      {Text7_, [this](double x) { stored_.fk = single(x); }},
      {Text8_, [this](double x) { stored_.L = x; }},
      {Text9_, [this](double x) { stored_.B = x; }},
      {Text10_, [this](double x) { stored_.N = x; }},
      {Text11_, [this](double x) { stored_.Vx = x; }},
      {Text12_, [this](double x) { stored_.Vy = x; }},
      {Text13_, [this](double x) { stored_.Mx = x; }},
      {Text14_, [this](double x) { stored_.My = single(x); }},
      {Text16_, [this](double x) { stored_.gamma = x; }},
      {Text17_, [this](double x) { stored_.gammaM = single(x); }},
  };
  for (const auto& [edit, set] : changes) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit, set] {
      set(val(ui::s(edit->text())));
      Picture1_->update();
    });
  }
  connect(Text15_, &QLineEdit::textChanged, Picture1_, qOverload<>(&QWidget::update));
  Picture1_->setPainter([this](QPainter& p, const QRectF& r) { drawFooting(p, r, pictureView()); });
}

void Foundation_Main::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  stored_ = FootingInput{};
  lastHeight_.reset();
  Text1_->setText(QStringLiteral("工程一"));
  Text2_->setText(QStringLiteral("ZJ-1"));
  Option3_->setChecked(true);
  Option4_->setEnabled(false);
  Text3_->setText(QStringLiteral("700"));
  Text4_->setText(QStringLiteral("500"));
  Text5_->setText(QStringLiteral("1.2"));
  Text8_->setText(QStringLiteral("2"));
  Text9_->setText(QStringLiteral("2"));
  Text15_->clear();
  Text18_->setText(QStringLiteral("1.5"));
  Option2_->setChecked(true);
  Text6_->setText(QStringLiteral("120"));
  Text7_->setText(QStringLiteral("70"));
  ui::setListedText(Combo1_, QStringLiteral("0"));
  ui::setListedText(Combo2_, QStringLiteral("1.0"));
  Text16_->setText(QStringLiteral("20"));
  Text17_->setText(QStringLiteral("20"));
  Text10_->setText(QStringLiteral("100"));
  Text13_->setText(QStringLiteral("50"));
  Text11_->setText(QStringLiteral("10"));
  Text14_->setText(QStringLiteral("0"));
  Text12_->setText(QStringLiteral("0"));
  ui::setListedText(Combo3_, QStringLiteral("C20"));
  ui::setListedText(Combo4_, QString::fromUtf8(kReinforcementGrades[0]));
  stored_.ft = 1.1;
  stored_.fy = 210;
  stored_.etaB = 0;
  stored_.etaD = 1.0f;
  stored_.direct = false;
  for (QLabel* l : {Label25_, Label27_, Label29_, Label13_, Label31_, Label33_, Label39_, Label43_, Label45_})
    l->clear();
  for (QLabel* l : ratios_) l->clear();
  lastResult_.reset();
  checkedTexts_.clear();
  for (QWidget* w : std::initializer_list<QWidget*>{Text7_, Combo1_, Combo2_, Label8_, Label9_, Label10_, Label11_})
    w->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Text6_, Label4_, Text18_, Label35_, Text14_, MyCaption_, Text12_,
                                                    VyCaption_, Command3_})
    w->setEnabled(false);
  Picture1_->update();
}

FootingView Foundation_Main::pictureView() const {
  FootingView v;
  v.ac = stored_.ac;
  v.bc = stored_.bc;
  v.L = stored_.L;
  v.B = stored_.B;
  v.d = stored_.d;
  const double typed = val(ui::s(Text15_->text()));
  if (typed != 0) {
    v.h0 = typed;
  } else {
    v.h0 = lastHeight_;
  }
  return v;
}

void Foundation_Main::setDirect(bool direct) {
  stored_.direct = direct;
  Text6_->setEnabled(direct);
  Label4_->setEnabled(direct);
  for (QWidget* w : std::initializer_list<QWidget*>{Text7_, Combo1_, Combo2_, Text16_, Text17_, Label8_, Label9_,
                                                    Label10_, Label11_, Label23_, Label24_})
    w->setEnabled(!direct);
}

void Foundation_Main::Option1_Click() { setDirect(true); }
void Foundation_Main::Option2_Click() { setDirect(false); }

void Foundation_Main::Option3_Click() {
  Text18_->setEnabled(false);
  Label35_->setEnabled(false);
}

void Foundation_Main::Combo1_Click() { stored_.etaB = val(ui::s(Combo1_->currentText())); }
void Foundation_Main::Combo2_Click() { stored_.etaD = single(val(ui::s(Combo2_->currentText()))); }

void Foundation_Main::Combo3_Click() {
  if (const auto ft = concreteTensileStrength(ui::s(Combo3_->currentText()))) stored_.ft = *ft;
}

void Foundation_Main::Combo4_Click() {
  if (const auto fy = reinforcementStrength(ui::s(Combo4_->currentText()))) stored_.fy = *fy;
}

void Foundation_Main::Command1_Click() {
  // Every field is read afresh; one without a number stops the calculation before anything changes.
  if (!fields_.readInputs()) return;
  const Outcome<FootingResult> o = checkFooting(stored_);
  if (!o.ok()) {
    ui::showInputError();
    return;
  }
  // Each stage is written as the check reaches it; the warning comes before the reinforcement and
  // a stop or the closing message after everything written.
  const FootingResult& r = o.result;
  // A run that stops part-way is no full check: the book waits for the next full one.
  lastResult_.reset();
  if (r.reinforcement) {
    lastResult_ = r;
    checkedTexts_ = bookKey();
    // The messages of the run, the typed-height warning (when given) before the closing one.
    conclusion_.clear();
    for (const Message& m : o.messages)
      conclusion_ += (conclusion_.isEmpty() ? QString() : QStringLiteral("\r")) + QString::fromStdString(m.text);
  }
  if (r.pressures) pressureLabels_.write(*r.pressures);
  if (r.h0calc) heightLabel_.write(r);
  std::size_t next = 0;
  if (r.reinforcement) {
    for (; next < r.messagesBeforeReinforcement && next < o.messages.size(); ++next) ui::showMessage(o.messages[next]);
    barLabels_.write(*r.reinforcement);
    lastHeight_ = r.h0;
    Picture1_->update();
  }
  for (; next < o.messages.size(); ++next) ui::showMessage(o.messages[next]);
}

void Foundation_Main::Command2_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

void Foundation_Main::Command4_Click() { close(); }

void Foundation_Main::Command5_Click() {
  std::vector<std::string> record = fields_.recordFields();
  record.push_back(kFoundationRecordTag);
  ui::saveProject(fields_, buildRecord(record));
}

void Foundation_Main::Command6_Click() {
  // The results stay as they are: they belong to the last calculation, which a user repeats with
  // "计算" for the reopened inputs.
  const auto split = ui::openTaggedProject(kFoundationRecordTagIndex, kFoundationRecordTag);
  if (!split) return;
  // The four lists take no typed text: a record whose list field is off its list (a file edited by
  // hand) would leave a list empty and its value at whatever it was, so it is not opened.
  for (const auto& [combo, field] : {std::pair{Combo1_, 13}, {Combo2_, 14}, {Combo3_, 22}, {Combo4_, 23}}) {
    if (combo->findText(QString::fromStdString(recordField(*split, field))) < 0) {
      ui::showUnreadableProject();
      return;
    }
  }
  fields_.restore(*split);
}

void Foundation_Main::CommandSize_Click() {
  // The search starts from the inputs as they are typed: a field without a number stops it.
  if (!fields_.readInputs()) return;
  std::vector<SizedFooting> sizes;
  std::vector<std::string> none;
  std::vector<std::pair<SizeShape, double>> asked;
  if (const auto n = typedRatio(stored_); n && *n != 1) asked.emplace_back(SizeShape::KeepRatio, *n);
  asked.emplace_back(SizeShape::Square, 1.0);
  for (const auto& [shape, ratio] : asked) {
    if (auto s = smallestFooting(stored_, shape, ratio)) {
      sizes.push_back(std::move(*s));
    } else {
      none.push_back(noSizeLine(shape, ratio));
    }
  }
  auto* list = new Foundation_Sizes(this, std::move(sizes), none, [this](const SizedFooting& s) { applySize(s); });
  list->open();
}

void Foundation_Main::applySize(const SizedFooting& size) {
  // Written as typed, so the change handlers store exactly the values the list was computed for.
  fields_.write("Text8", QString::fromStdString(size.LText));
  fields_.write("Text9", QString::fromStdString(size.BText));
}

std::vector<std::string> Foundation_Main::bookKey() const {
  std::vector<std::string> key = fields_.checkedTexts();
  key.push_back(Option1_->isChecked() ? "True" : "False");
  return key;
}

void Foundation_Main::CommandBook_Click() {
  // A book pairs the inputs shown with the results of one full check of them.
  if (!lastResult_ || bookKey() != checkedTexts_) {
    ui::refuseBookBeforeCheck();
    return;
  }
  ui::saveCalculationBook(calculationBook());
}

ui::Book Foundation_Main::calculationBook() const {
  ui::Book book;
  book.calculator = windowTitle();
  // The inputs of the check: a field that is disabled (the capacity not chosen, n, My and Vy) enters
  // none; the choice of capacity is named by its option.
  for (ui::BookRow row : ui::bookInputs(fields_)) {
    bool disabled = false;
    for (const ui::FieldSpec& spec : fields_.specs())
      if (spec.options.caption == row.caption && !fields_.widget(spec.objectName)->isEnabled()) disabled = true;
    // An effective height left empty is worked out: it is among the results, not the inputs.
    if (disabled || row.value.isEmpty()) continue;
    if (row.caption == QStringLiteral("直接输入")) {
      row.caption = QStringLiteral("地基承载力设计值");
      row.value = (Option1_->isChecked() ? Option1_ : Option2_)->text();
    }
    book.inputs.push_back(row);
  }
  book.figures = {{QStringLiteral("基础平面与剖面"),
                   [view = pictureView()](QPainter& p, const QRectF& r) { drawFooting(p, r, view); }, 0.55}};
  book.results = pressureLabels_.bookRows<ui::BookRow>();
  for (const auto& rows : {heightLabel_.bookRows<ui::BookRow>(), barLabels_.bookRows<ui::BookRow>()})
    book.results.insert(book.results.end(), rows.begin(), rows.end());
  if (lastResult_) book.checks = lastResult_->checks;
  book.conclusion = conclusion_;
  return book;
}

void Foundation_Main::keyPressEvent(QKeyEvent* event) {
  // The calculate button is the window's default button: Enter in any field calculates; on another
  // button Enter presses that button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ostrel::foundation
