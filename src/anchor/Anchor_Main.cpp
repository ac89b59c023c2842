/*
 * Builds the anchor-bolt window and keeps three states in step: the typed numbers in stored_, the
 * steel in steel_, and the last check in lastBolts_ and inputChecked_. Each keystroke in a number
 * box writes stored_ and repaints the drawing. The check buttons first pass every field through
 * fields_.readInputs, run the calculation on checkedInput(), copy the checked plate size back into
 * stored_ and fill the result tables. resultsCurrent() compares input() with inputChecked_; it
 * decides whether the drawing shows the stress diagram and whether a calculation file may be
 * saved. Saving and opening a project go through the same field table.
 */
#include "anchor/Anchor_Main.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <iterator>

#include "anchor/anchor_report_calc.h"
#include "common/numtext.h"
#include "common/records.h"
#include "ui/clock.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::anchor {
namespace {

const QString kTitle = QStringLiteral("柱脚锚栓设计");

// Takes any range of UTF-8 C strings (the auto parameter makes this a template) and returns them
// in order; the item lists and the entry lookups both use it, so a combo's items and the entries
// it is checked against match.
QStringList listOf(const auto& texts) {
  QStringList items;
  for (const char* t : texts) items << QString::fromUtf8(t);
  return items;
}

}  // namespace

// The order matters: the tables and connections need the widgets that buildForm makes, and load
// comes after connectEvents, so its default texts pass through the textChanged handlers and fill
// stored_ before any check runs.
Anchor_Main::Anchor_Main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Anchor_Main"));
  setWindowTitle(kTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  buildForm();
  ui::installStatusBar(*this, QStringLiteral("03-12-03 Edition    "), kTitle);
  setFixedSize(ui::twips(10590), ui::twips(9690));
  makeFieldTable();
  makeResultTables();
  connectEvents();
  load();
}

Anchor_Main::~Anchor_Main() = default;

void Anchor_Main::makeFieldTable() {
  // A number field feeds its stored value: a box without a number or with a negative value is
  // refused (admissibleValue). The record holds the stored value (see Command6_Click); opening puts
  // back its plain number text, and a field that holds no number as it stands.
  auto number = [this](double AnchorInput::*value, QString caption, QString unit) {
    ui::FieldOptions o = ui::number(stored_, value, std::move(caption), std::move(unit));
    // The inner store runs first; && skips admissibleValue when it fails, and otherwise judges the
    // value that store has just written into stored_.
    o.store = [this, value, inner = o.store](const QString& t) { return inner(t) && admissibleValue(stored_.*value); };
    // On opening, a field whose text reads as a number is rewritten in the plainText form of that
    // number; any other text goes into the box unchanged.
    o.write = [](QWidget* w, const QString& t) {
      const std::optional<double> x = readNumber(ui::s(t));
      static_cast<QLineEdit*>(w)->setText(x ? ui::q(plainText(*x)) : t);
    };
    return o;
  };
  // The steel is saved as "Q235" or "Q345"; any text but "Q345" selects Q235.
  const ui::FieldOptions steel{.read = [this](QWidget*) { return ui::q(steel_); },
                               .write =
                                   [this](QWidget*, const QString& t) {
                                     (t == QString::fromLatin1(kSteelQ345) ? Option2_ : Option1_)->setChecked(true);
                                   },
                               .caption = QStringLiteral("锚栓材质")};
  ui::FieldOptions count =
      ui::listed(stored_, &AnchorInput::boltsPerSide, listOf(kBoltCounts), QStringLiteral("单侧锚栓颗数"));
  // Changing the count through the table repaints the drawing, as a choice made in the list does.
  count.after = [this] { Combo3_Click(); };
  // A count typed apart from blanks is saved as the entry it stands for, so that the record opens
  // again; the start text " 2 颗" is one a record may hold and is saved as it stands.
  count.read = [list = count.entries](QWidget* w) {
    const QString t = static_cast<QComboBox*>(w)->currentText();
    if (list.contains(t) || t == QString::fromUtf8(kStartBoltCount)) return t;
    return ui::listedEntry(list, t).value_or(t);
  };
  // The restoring order is the table order.
  fields_ = ui::FieldTable(
      *this,
      {
          {"Text5", 1, {.checked = false, .caption = QStringLiteral("工程名称")}},
          {"Text7", 2, {.checked = false, .caption = QStringLiteral("锚栓号")}},
          {"Text2", 3, number(&AnchorInput::M, QStringLiteral("弯矩 M"), QStringLiteral("kN·m"))},
          {"Text1", 4, number(&AnchorInput::N, QStringLiteral("轴力 N"), QStringLiteral("kN"))},
          {"Text3", 5, number(&AnchorInput::L, QStringLiteral("底板长 L"), QStringLiteral("mm"))},
          {"Text4", 6, number(&AnchorInput::B, QStringLiteral("底板宽 B"), QStringLiteral("mm"))},
          {"Text6", 7, number(&AnchorInput::d, QStringLiteral("锚栓至边距离 d"), QStringLiteral("mm"))},
          {"Combo1", 8,
           ui::listed(stored_, &AnchorInput::concreteClass, listOf(kConcreteClasses), QStringLiteral("混凝土等级"))},
          {"Combo2", 9, ui::listed(stored_, &AnchorInput::boltSize, listOf(kBoltSizes), QStringLiteral("锚栓大小"))},
          {"Combo3", 10, count},
          {"Option2", 11, steel},
      });
}

// A colour function returns an empty optional to leave a label's colour as it is, or the failed
// flag; only the bolt tension and the verdict labels follow the bolt check's verdict.
void Anchor_Main::makeResultTables() {
  using R = AnchorResult;
  using Text = std::function<std::string(const R&)>;
  using Colour = std::function<std::optional<bool>(const R&)>;
  const Colour asItIs = [](const R&) { return std::optional<bool>(); };
  const Colour verdict = [](const R& r) { return std::optional<bool>(r.verdict.failed); };
  auto number = [](double R::*v) { return Text([v](const R& r) { return plainText(r.*v); }); };
  const QString stress = QStringLiteral("N/mm2");
  const QString mm = QStringLiteral("mm");
  results_ = ui::ResultTable<R>(
      *this,
      {
          {"Label24", QStringLiteral("最大压应力 σmax"), stress, number(&R::sigmaMax), asItIs},
          {"Label25", QStringLiteral("最小压应力 σmin"), stress, number(&R::sigmaMin), asItIs},
          {"Label26", QStringLiteral("压应力分布长度 e"), mm, number(&R::e), asItIs},
          {"Label27", QStringLiteral("压应力合力至锚栓距离 x"), mm, number(&R::x), asItIs},
          {"Label28", QStringLiteral("压应力合力至轴心压力距离 a"), mm, number(&R::a), asItIs},
          {"Label23", QStringLiteral("锚栓所受最大拉力 Nt"), QStringLiteral("KN"), number(&R::Nt), verdict},
          {"Label31", QStringLiteral("锚栓验算"), QString(), Text([](const R& r) { return r.verdict.word; }), verdict},
      });
  // Adds a utilisation label beside the verdict label, fed from the result's CheckLine.
  results_.withRatios({{"Label31", [](const R& r) -> const CheckLine* { return &r.check; }}});
  using C = ConcreteResult;
  using CText = std::function<std::string(const C&)>;
  using CColour = std::function<std::optional<bool>(const C&)>;
  // The concrete table has the single verdict row: "Ok!" or "False!", coloured as failed when the
  // check did not pass.
  concreteResults_ =
      ui::ResultTable<C>(*this, {{"ConcreteVerdict", QStringLiteral("混凝土验算"), QString(),
                                  CText([](const C& r) { return std::string(r.passed ? "Ok!" : "False!"); }),
                                  CColour([](const C& r) { return std::optional<bool>(!r.passed); })}});
  concreteResults_.withRatios({{"ConcreteVerdict", [](const C& r) -> const CheckLine* { return &r.check; }}});
  // Runs only after both tables have made their ratio labels.
  placeRatioLabels();
}

void Anchor_Main::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Anchor_Main::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Anchor_Main::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &Anchor_Main::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &Anchor_Main::Command4_Click);
  connect(Command5_, &QPushButton::clicked, this, &Anchor_Main::Command5_Click);
  connect(Command6_, &QPushButton::clicked, this, &Anchor_Main::Command6_Click);
  connect(Command7_, &QPushButton::clicked, this, &Anchor_Main::Command7_Click);
  connect(Combo3_, &QComboBox::activated, this, &Anchor_Main::Combo3_Click);
  connect(SizingButton_, &QPushButton::clicked, this, &Anchor_Main::Sizing_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &Anchor_Main::CommandBook_Click);
  connect(Timer1_, &QTimer::timeout, this, &Anchor_Main::Timer1_Timer);
  connect(Label15_, &ui::LinkLabel::clicked, this, &Anchor_Main::Label15_Click);
  connect(Label15_, &ui::LinkLabel::hovered, this, &Anchor_Main::Label15_MouseMove);
  connect(Label15_, &ui::LinkLabel::left, this, &Anchor_Main::Form_MouseMove);

  const std::pair<QLineEdit*, double AnchorInput::*> numbers[] = {
      {Text2_, &AnchorInput::M}, {Text1_, &AnchorInput::N}, {Text3_, &AnchorInput::L},
      {Text4_, &AnchorInput::B}, {Text6_, &AnchorInput::d},
  };
  // Each change stores the value read from the text at once, even one that readInputs will later
  // refuse; a check only runs once readInputs accepts every field.
  for (const auto& [edit, value] : numbers) {
    connect(edit, &QLineEdit::textChanged, this, [this, value](const QString& t) {
      stored_.*value = val(ui::s(t));
      Picture1_->update();
    });
  }
  // The drawing follows the bolt count as typed too, and every input that it shows.
  for (QComboBox* c : {Combo1_, Combo2_, Combo3_})
    connect(c, &QComboBox::currentTextChanged, Picture1_, [this] { Picture1_->update(); });
  // Changing the steel fires both radio handlers: only the one turning on sets steel_, and both
  // repaint.
  connect(Option1_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) steel_ = kSteelQ235;
    Picture1_->update();
  });
  connect(Option2_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) steel_ = kSteelQ345;
    Picture1_->update();
  });

  Picture1_->setPainter([this](QPainter& p, const QRectF& r) { drawColumnBase(p, r, pictureView()); });
  // The three fixed pictures draw 2, 3 and 4 bolts per side from the same inputs, always without a
  // stress diagram, because the result is cleared.
  const std::pair<ui::PictureBox*, int> fixed[] = {{Picture2_, 2}, {Picture3_, 3}, {Picture4_, 4}};
  for (const auto& [box, bolts] : fixed) {
    box->setPainter([this, bolts](QPainter& p, const QRectF& r) {
      ColumnBaseView v = pictureView();
      v.bolts = bolts;
      v.result.reset();
      drawColumnBase(p, r, v);
    });
  }
}

void Anchor_Main::load() {
  // The window moves to the top-left corner of the available screen area only when there is a
  // primary screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  // The items are added before the start texts are set, so setListedText can find them.
  Combo1_->addItems(listOf(kConcreteClasses));
  Combo2_->addItems(listOf(kBoltSizes));
  Combo3_->addItems(listOf(kBoltCounts));
  Text5_->setText(QStringLiteral("工程一"));
  Text7_->setText(QStringLiteral("M1"));
  Text2_->setText(QStringLiteral("50"));
  Text1_->setText(QStringLiteral("100"));
  Text3_->setText(QStringLiteral("700"));
  Text4_->setText(QStringLiteral("300"));
  Text6_->setText(QStringLiteral("650"));
  ui::setListedText(Combo1_, QStringLiteral("C25"));
  ui::setListedText(Combo2_, QStringLiteral("M24"));
  ui::setListedText(Combo3_, QString::fromUtf8(kStartBoltCount));
  Option1_->setChecked(true);
  steel_ = kSteelQ235;
  // Every result label and both ratio labels start empty; Label34 and Label35 stay hidden until
  // Command5_Click saves a file.
  for (QLabel* l : {Label23_, Label24_, Label25_, Label26_, Label27_, Label28_, Label31_, Label34_, ConcreteVerdict_})
    l->clear();
  results_.ratioLabelOf("Label31")->clear();
  concreteResults_.ratioLabelOf("ConcreteVerdict")->clear();
  Label34_->hide();
  Label35_->hide();
  Form_MouseMove();
  // Fills in the clock at once instead of at the timer's first timeout.
  Timer1_Timer();
  Timer1_->start();
}

// Takes the combo texts as they are shown, so typing in a combo changes input() and makes
// resultsCurrent() false until the next check.
AnchorInput Anchor_Main::input() const {
  AnchorInput in = stored_;
  in.concreteClass = ui::s(Combo1_->currentText());
  in.boltSize = ui::s(Combo2_->currentText());
  in.boltsPerSide = ui::s(Combo3_->currentText());
  in.steel = steel_;
  return in;
}

AnchorInput Anchor_Main::checkedInput() const {
  AnchorInput in = stored_;
  in.steel = steel_;
  return in;
}

// False before the first bolt check, and after any change to a number box, a combo text or the
// steel since then.
bool Anchor_Main::resultsCurrent() const { return lastBolts_ && input() == inputChecked_; }

ColumnBaseView Anchor_Main::pictureView() const {
  const AnchorInput in = input();
  ColumnBaseView v;
  // A count typed apart from blanks draws the bolts of the entry it stands for, as the check counts.
  v.bolts = boltsPerSide(ui::s(ui::listedEntry(listOf(kBoltCounts), ui::q(in.boltsPerSide)).value_or(QString())));
  v.L = in.L;
  v.B = in.B;
  v.d = in.d;
  v.M = in.M;
  v.N = in.N;
  // The stress diagram appears only while the inputs still equal those of the last check.
  if (resultsCurrent()) v.result = lastBolts_;
  return v;
}

void Anchor_Main::Timer1_Timer() {
  Label33_->setText(ui::currentDateText() + QLatin1Char(' ') + ui::currentTimeText());
}

void Anchor_Main::keyPressEvent(QKeyEvent* event) {
  // The check button is the default button: Enter in any field runs the anchor-bolt check; on
  // another button Enter presses that button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter clicks the focused push button; when no push button has focus, it clicks Command1.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Anchor_Main::Combo3_Click() { Picture1_->update(); }

// Writes only stored_: the B and L boxes keep their typed text, while the record and later checks
// use the values the check took.
void Anchor_Main::takeGuardedPlate(const AnchorInput& checked) {
  stored_.B = checked.B;
  stored_.L = checked.L;
}

// When readInputs refuses a field, nothing runs and the earlier results stay.
void Anchor_Main::Command1_Click() {
  if (!fields_.readInputs()) return;
  const Outcome<AnchorResult> o = CheckAnchorBolts(checkedInput());
  ui::showOutcome(o, [this](const AnchorResult& r) {
    // The guarded plate goes into stored_ before inputChecked_ is taken, so input() still equals
    // inputChecked_ right after a check; the other way round, resultsCurrent() would turn false at
    // once whenever a guard changed B or L.
    takeGuardedPlate(r.input);
    lastBolts_ = r;
    inputChecked_ = input();
    results_.write(r);
    Picture1_->update();
  });
}

// The concrete result is not part of resultsCurrent(): it sets only lastConcrete_ and its own
// table.
void Anchor_Main::Command2_Click() {
  // The concrete check reads its numbers afresh from the boxes.
  if (!fields_.readInputs()) return;
  const Outcome<ConcreteResult> o = CheckBaseConcrete(checkedInput());
  ui::showOutcome(o, [this](const ConcreteResult& r) {
    takeGuardedPlate(r.input);
    lastConcrete_ = r;
    concreteResults_.write(r);
  });
  // Repaints whether the check ran or not.
  Picture1_->update();
}

void Anchor_Main::Command3_Click() { close(); }

void Anchor_Main::Command4_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

// A calculation file is written only for the inputs of the last bolt check; when reportText gives
// nothing, the input error is shown instead.
void Anchor_Main::Command5_Click() {
  if (!resultsCurrent()) {
    ui::dialogs().message(QString::fromUtf8(kNotCheckedText), QString::fromUtf8(kNotCheckedTitle), ui::Buttons::Ok,
                          ui::Icon::Exclamation);
    return;
  }
  const std::optional<std::string> report = reportText();
  if (!report) {
    ui::showInputError();
    return;
  }
  // Label34 and Label35 appear only once a save gives back a path.
  if (const std::optional<QString> path = ui::saveCalcFileAs(*report)) {
    Label34_->setText(*path);
    Label35_->show();
    Label34_->show();
  }
}

// Every other field is saved as the table reads it; only the five numbers are replaced below.
void Anchor_Main::Command6_Click() {
  // Opening knows a record of this window by its bolt count: a count off the list is not saved.
  if (!ui::listedEntry(listOf(kBoltCounts), Combo3_->currentText())) {
    ui::showInputError();
    Combo3_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Fields 3 ... 7 hold the stored numbers as blank-signed texts: a plate width or length replaced by
  // its guard is saved as the guard.
  std::vector<std::string> record = fields_.recordFields();
  const double AnchorInput::*numbers[] = {&AnchorInput::M, &AnchorInput::N, &AnchorInput::L, &AnchorInput::B,
                                          &AnchorInput::d};
  // Record indices 2 to 6 are the fields numbered 3 to 7 in the table, the boxes for M, N, L, B
  // and d, in the same order as numbers[].
  for (size_t i = 0; i < std::size(numbers); ++i) record.at(2 + i) = signedText(stored_.*numbers[i]);
  ui::saveProject(fields_, buildRecord(record), 2);
}

void Anchor_Main::Command7_Click() {
  // Only a text that isAnchorRecord accepts, within kMaxAnchorRecordFields fields, is restored; a
  // cancelled or refused open leaves the fields unchanged.
  const auto fields = ui::openProject(isAnchorRecord, kMaxAnchorRecordFields, 2);
  if (fields) fields_.restore(*fields);
}

void Anchor_Main::Label15_Click() {
  // openAbout is set from outside and may be empty; the click does nothing then.
  if (openAbout) openAbout();
}

void Anchor_Main::Label15_MouseMove() { ui::setLinkColours(Label15_, QColor(0, 0, 255), QColor(224, 224, 224)); }

void Anchor_Main::Form_MouseMove() {
  // The resting colours: the link takes the palette's button-text colour, the same one as at load.
  ui::setLinkColours(Label15_, palette().color(QPalette::ButtonText), QColor(192, 192, 192));
}

}  // namespace ostrel::anchor
