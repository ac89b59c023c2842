/*
 * Runs the connection check of a beam end in a non-modal, fixed-size dialog. Bolt count, plate
 * thickness and plate width are typed; bolt size and slip coefficient are picked from lists; the
 * plate grade is set by two option buttons. Change handlers keep input_ current as the user types.
 * Command1_Click reads the bound fields again through fields_, runs checkConnection and, on a
 * result, writes the verdict labels and records input, grade, bolt size and result in checked_.
 * calculationBook builds a report only while the window still holds exactly those inputs.
 */
#include "beam/beam_Form2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "beam/beam_Form1.h"
#include "beam/beam_drawing.h"
#include "common/numtext.h"
#include "common/rounding.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"
#include "ui/windows.h"

namespace ostrel::beam {
using namespace Qt::StringLiterals;

// The order matters: widgets must exist before connectEvents and the field and result tables bind
// to them. load runs last, so its setText calls already reach the connected change handlers.
beam_Form2::beam_Form2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("beam_Form2"));
  setWindowTitle(QStringLiteral("连接节点验算"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  buildForm();
  // Size given in twips through ui::twips, then fixed, so the layout cannot grow the dialog.
  setFixedSize(ui::twips(6045), ui::twips(6555));
  connectEvents();
  // The fields read again when the check runs, with the guards their change handlers apply: a count
  // must be one whole number of at least 0, thickness and width at least 0 (a 0 becomes 0.0001).
  // The lists are not bound: only a picked item sets the bolt size or the slip coefficient.
  fields_ = ui::FieldTable(*this, {
                                      {"Text1",
                                       0,
                                       {.caption = u"高强螺栓数量"_s,
                                        .unit = u"颗"_s,
                                        .store =
                                            [this](const QString& t) {
                                              // The guard here is stricter than Text1_Change. A
                                              // text that is not a number, is out of range or is
                                              // negative fails the read, so the check does not run
                                              // on it.
                                              const BoltCountReading reading = readBoltCount(ui::s(t));
                                              if (!reading.number || reading.outOfRange || reading.n < 0) return false;
                                              input_.n = reading.n;
                                              return true;
                                            }}},
                                      {"Text2",
                                       0,
                                       {.caption = u"连接板厚度"_s,
                                        .unit = u"mm"_s,
                                        .store =
                                            [this](const QString& t) {
                                              const auto x = readNumber(ui::s(t));
                                              if (!x || *x < 0) return false;
                                              // input_.fvp is recomputed from the stored thickness
                                              // so strength and thickness always agree when the
                                              // check runs.
                                              input_.t = plateThickness(ui::s(t));
                                              input_.fvp = plateShearStrength(grade_, input_.t);
                                              return true;
                                            }}},
                                      {"Text3",
                                       0,
                                       {.caption = u"连接板宽度L"_s,
                                        .unit = u"mm"_s,
                                        .store =
                                            [this](const QString& t) {
                                              const auto x = readNumber(ui::s(t));
                                              if (!x || *x < 0) return false;
                                              input_.Lp = plateWidth(ui::s(t));
                                              // Reports failure when plateWidth yields a value
                                              // that is not finite, even though the text passed
                                              // the number guard.
                                              return isFiniteNumber(input_.Lp);
                                            }}},
                                  });
  // The verdicts of the message, kept on the window with the utilisation of each.
  using R = ConnectionResult;
  // Turns a pointer to a Verdict member into a reader of its failed flag, so both verdict rows
  // share one definition.
  auto failed = [](Verdict R::*v) { return [v](const R& r) { return std::optional<bool>((r.*v).failed); }; };
  results_ = ui::ResultTable<ConnectionResult>(*this, {
                                                          {"Label_BoltCheck", u"螺栓抗剪验算"_s, QString(),
                                                           [](const R& r) { return r.bolts.word; }, failed(&R::bolts)},
                                                          {"Label_PlateCheck", u"连接板抗剪验算"_s, QString(),
                                                           [](const R& r) { return r.plate.word; }, failed(&R::plate)},
                                                      });
  // line(i) gives the i-th check line of a result, or nullptr when the result holds fewer than i+1
  // lines.
  auto line = [](size_t i) {
    return [i](const R& r) -> const CheckLine* { return i < r.checks.size() ? &r.checks[i] : nullptr; };
  };
  results_.withRatios({{"Label_BoltCheck", line(0)}, {"Label_PlateCheck", line(1)}});
  // The ratio labels go in column 1 of the same rows as their verdicts: bolts in row 0, plate in
  // row 1, matching buildForm.
  for (auto [verdict, row] : {std::pair{"Label_BoltCheck", 0}, std::pair{"Label_PlateCheck", 1}})
    resultGrid_->addWidget(results_.ratioLabelOf(verdict), row, 1);
  // Runs after the bindings so the seeded texts reach input_ through the connected change
  // handlers.
  load();
}

beam_Form2::~beam_Form2() = default;

void beam_Form2::buildForm() {
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(10, 8, 10, 10);
  Picture1_ = new ui::PictureBox(nullptr, "Picture1");
  Picture1_->setMinimumHeight(120);
  // The connection picture takes the spare height (stretch 1); the frames below keep their natural
  // size.
  outer->addWidget(Picture1_, 1);

  auto* frame = ui::frame("Frame1", QStringLiteral("节点参数："));
  auto* grid = new QGridLayout(frame);
  grid->setVerticalSpacing(6);
  auto edit = [](const char* name) { return ui::textBox(name, 70); };
  auto combo = [](const char* name, const QStringList& items) { return ui::comboBox(name, true, items, 70); };
  using ui::caption;
  Text1_ = edit("Text1");
  Text2_ = edit("Text2");
  Text3_ = edit("Text3");
  QStringList sizes;
  // The list texts come from boltSizes and slipCoefficients. Combo2_Click looks the picked name up
  // again with findBoltSize.
  for (const BoltSize& s : boltSizes()) sizes << ui::q(s.name);
  Combo2_ = combo("Combo2", sizes);
  Combo2_->setAccessibleName(QStringLiteral("高强螺栓规格"));
  QStringList slips;
  for (const std::string& s : slipCoefficients()) slips << ui::q(s);
  Combo1_ = combo("Combo1", slips);
  Option1_ = ui::optionButton("Option1", QStringLiteral("Q235"));
  Option2_ = ui::optionButton("Option2", QStringLiteral("Q345"));

  grid->addWidget(caption(QStringLiteral("高强螺栓选用："), Text1_), 0, 0);
  auto* boltRow = new QHBoxLayout;
  boltRow->addWidget(Text1_);
  boltRow->addWidget(new QLabel(QStringLiteral("颗")));
  boltRow->addSpacing(8);
  boltRow->addWidget(Combo2_);
  boltRow->addStretch(1);
  grid->addLayout(boltRow, 0, 1);
  grid->addWidget(caption(QStringLiteral("抗滑移系数："), Combo1_), 1, 0);
  grid->addWidget(Combo1_, 1, 1, Qt::AlignLeft);
  grid->addWidget(caption(QStringLiteral("连接板厚度："), Text2_), 2, 0);
  auto* tRow = new QHBoxLayout;
  tRow->addWidget(Text2_);
  tRow->addWidget(new QLabel(QStringLiteral("mm")));
  tRow->addStretch(1);
  grid->addLayout(tRow, 2, 1);
  grid->addWidget(caption(QStringLiteral("连接板宽度L："), Text3_), 3, 0);
  auto* lRow = new QHBoxLayout;
  lRow->addWidget(Text3_);
  lRow->addWidget(new QLabel(QStringLiteral("mm")));
  lRow->addStretch(1);
  grid->addLayout(lRow, 3, 1);
  grid->addWidget(caption(QStringLiteral("连接板材质："), Option1_), 4, 0);
  auto* gradeRow = new QHBoxLayout;
  gradeRow->addWidget(Option1_);
  gradeRow->addSpacing(12);
  gradeRow->addWidget(Option2_);
  gradeRow->addStretch(1);
  grid->addLayout(gradeRow, 4, 1);
  grid->setColumnStretch(1, 1);
  outer->addWidget(frame);

  // The two verdicts of the last check; empty until the first.
  auto* results = ui::frame("Frame2", QStringLiteral("验算结果："));
  // Kept as a member so the constructor can add the ratio labels beside the verdicts.
  resultGrid_ = new QGridLayout(results);
  resultGrid_->setContentsMargins(8, 2, 8, 4);
  resultGrid_->setVerticalSpacing(2);
  boltVerdict_ = new QLabel;
  boltVerdict_->setObjectName(QStringLiteral("Label_BoltCheck"));
  plateVerdict_ = new QLabel;
  plateVerdict_->setObjectName(QStringLiteral("Label_PlateCheck"));
  resultGrid_->addWidget(boltVerdict_, 0, 0);
  resultGrid_->addWidget(plateVerdict_, 1, 0);
  resultGrid_->setColumnStretch(0, 1);
  outer->addWidget(results);

  auto* buttons = new QHBoxLayout;
  Command1_ = ui::button("Command1", QStringLiteral("验算(&C)"));
  Command1_->setDefault(true);
  // Only Command1 is auto-default. With the others set off, focusing Return or the book button
  // does not make it the default, so Enter keeps running the check.
  Command1_->setAutoDefault(true);
  Command2_ = ui::button("Command2", QStringLiteral("返回(&R)"));
  Command2_->setAutoDefault(false);
  CommandBook_ = ui::button("CommandBook", QStringLiteral("计算书(&B)"));
  CommandBook_->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(Command1_);
  buttons->addSpacing(16);
  buttons->addWidget(CommandBook_);
  buttons->addSpacing(16);
  buttons->addWidget(Command2_);
  buttons->addStretch(1);
  outer->addLayout(buttons);
}

void beam_Form2::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &beam_Form2::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &beam_Form2::Command2_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &beam_Form2::CommandBook_Click);
  // activated fires only on a user pick, not on programmatic changes. That is why load sets P, d0
  // and mu itself.
  connect(Combo1_, &QComboBox::activated, this, &beam_Form2::Combo1_Click);
  connect(Combo2_, &QComboBox::activated, this, &beam_Form2::Combo2_Click);
  ui::onChecked(Option1_, this, [this] { Option1_Click(); });
  ui::onChecked(Option2_, this, [this] { Option2_Click(); });
  connect(Text1_, &QLineEdit::textChanged, this, &beam_Form2::Text1_Change);
  connect(Text2_, &QLineEdit::textChanged, this, &beam_Form2::Text2_Change);
  connect(Text3_, &QLineEdit::textChanged, this, &beam_Form2::Text3_Change);
  for (QComboBox* c : {Combo1_, Combo2_}) {
    // The filter goes on each editable combo and its line edit, since typed keys reach the line
    // edit first.
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
  }
  // The painter reads input_.n at paint time, so a repaint after a count change draws the new
  // number of bolts.
  Picture1_->setPainter([this](QPainter& p, const QRectF& r) { drawSecondaryConnection(p, r, input_.n); });
}

void beam_Form2::load() {
  // Centres the dialog on the primary screen's available area. With no screen the position is left
  // as it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  // input_ is reset, then given the bolt and slip values directly. setListedText below does not
  // pass through Combo1_Click or Combo2_Click.
  input_ = ConnectionInput{};
  input_.P = 155;
  input_.d0 = 22;
  input_.mu = single(0.35);
  input_.t = 10;
  grade_ = PlateGrade::Q235;
  input_.fvp = 125;
  ui::setListedText(Combo2_, QStringLiteral("M20"));
  ui::setListedText(Combo1_, QStringLiteral("0.35"));
  // Signals are blocked so Option1_Click does not run. grade_ and fvp are already set above.
  Option1_->blockSignals(true);
  Option1_->setChecked(true);
  Option1_->blockSignals(false);
  // Each setText fires its change handler. grade_ is set before Text2, so the fvp computed there
  // uses Q235.
  Text1_->setText(QStringLiteral("3"));
  Text2_->setText(QStringLiteral("10"));
  // The support shear and the section (whose height sets the plate width offered) of the beam's
  // last check.
  std::string designation;
  // With no beam window, or one without a check, V keeps its default from ConnectionInput{} and
  // the designation stays empty.
  if (const beam_Form1* beam = ui::findWindow<beam_Form1>(); beam && beam->lastCheck()) {
    input_.V = beam->lastCheck()->result.Vmax;
    designation = beam->lastCheck()->designation;
  }
  // The width is set last, so Text3_Change stores the value derived from the designation into
  // input_.Lp.
  Text3_->setText(ui::q(plainText(defaultPlateWidth(designation))));
}

bool beam_Form2::eventFilter(QObject* watched, QEvent* event) {
  // Only a picked item sets the bolt size or the slip coefficient. Enter on typed text would make the
  // combo pick the matching item; here it presses the default button and picks nothing.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter is consumed even when Command1 is disabled, so an out-of-range count cannot be
      // checked by pressing Enter either.
      if (Command1_->isEnabled()) Command1_->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void beam_Form2::Text1_Change() {
  // Only an out-of-range count disables the check. Any other text, including one that is not a
  // number, re-enables it and stores reading.n; the field guard in Command1_Click then rejects bad
  // text.
  const BoltCountReading reading = readBoltCount(ui::s(Text1_->text()));
  if (reading.outOfRange) {
    ui::showMessage({kBoltCountOutOfRangeMessage, kBoltCountOutOfRangeTitle, MessageIcon::Stop});
    Command1_->setEnabled(false);
    return;
  }
  Command1_->setEnabled(true);
  input_.n = reading.n;
  Picture1_->update();
}

void beam_Form2::Text2_Change() {
  // No range check here; the bound field's guard applies when the check runs.
  input_.t = plateThickness(ui::s(Text2_->text()));
  // The plate's shear strength depends on its thickness: follow it here, not only on a grade click.
  input_.fvp = plateShearStrength(grade_, input_.t);
}

void beam_Form2::Text3_Change() { input_.Lp = plateWidth(ui::s(Text3_->text())); }

void beam_Form2::Combo1_Click() { input_.mu = slipCoefficient(ui::s(Combo1_->currentText())); }

void beam_Form2::Combo2_Click() {
  // A name that findBoltSize does not know leaves P and d0 unchanged.
  if (const auto size = findBoltSize(ui::s(Combo2_->currentText()))) {
    input_.P = size->P;
    input_.d0 = size->d0;
  }
}

void beam_Form2::Option1_Click() {
  // Either grade recomputes fvp with the current thickness, so switching grade and changing
  // thickness give the same result in any order.
  grade_ = PlateGrade::Q235;
  input_.fvp = plateShearStrength(grade_, input_.t);
}

void beam_Form2::Option2_Click() {
  grade_ = PlateGrade::Q345;
  input_.fvp = plateShearStrength(grade_, input_.t);
}

void beam_Form2::Command1_Click() {
  // Stops when any bound field fails its guard, leaving the last results and checked_ as they
  // were.
  if (!fields_.readInputs()) return;
  Picture1_->update();
  // The verdicts stay on the window with their utilisation; the message tells them as before.
  ui::showOutcome(checkConnection(input_), [this](const ConnectionResult& r) {
    results_.write(r);
    // The bolt size text is recorded because the book lists it and compares it. P and d0 alone are
    // not checked as the picked name.
    checked_ = Checked{input_, grade_, Combo2_->currentText(), r};
  });
}

std::optional<ui::Book> beam_Form2::calculationBook() {
  // The fields as they stand now (a typed text not yet checked counts): the book is only for the
  // inputs of the last check.
  const bool read = !fields_.store();
  // Any difference refuses the book. For example, checking with thickness 10 and then typing 12
  // makes input_.t differ from checked_->input.t.
  if (!checked_ || !read || !(checked_->input == input_) || checked_->grade != grade_ ||
      checked_->boltSize != Combo2_->currentText())
    return std::nullopt;
  const ConnectionInput& in = checked_->input;
  const ConnectionResult& r = checked_->result;
  // Single-precision values are written with their 7 digits, as the window's numbers are.
  auto number = [](auto x) { return ui::q(plainText(x)); };
  ui::Book book;
  book.calculator = windowTitle();
  book.inputs = {{QStringLiteral("支座剪力 V"), number(in.V), QStringLiteral("kN")},
                 {QStringLiteral("高强螺栓规格"), checked_->boltSize, QString()},
                 {QStringLiteral("预拉力 P"), number(in.P), QStringLiteral("kN")},
                 {QStringLiteral("孔径 d0"), number(in.d0), QStringLiteral("mm")},
                 {QStringLiteral("抗滑移系数 μ"), number(in.mu), QString()}};
  // The bound fields' rows follow the fixed rows, and the plate grade and fvp come after them.
  for (const ui::BookRow& row : ui::bookInputs(fields_)) book.inputs.push_back(row);
  book.inputs.push_back({QStringLiteral("连接板材质"),
                         checked_->grade == PlateGrade::Q235 ? QStringLiteral("Q235") : QStringLiteral("Q345"),
                         QString()});
  book.inputs.push_back({QStringLiteral("连接板抗剪强度 fvp"), number(in.fvp), QStringLiteral("N/mm2")});
  // The count is copied into the figure's painter, so a later edit to input_.n does not change the
  // figure in the book.
  const int bolts = in.n;
  book.figures = {{QStringLiteral("连接节点"),
                   [bolts](QPainter& p, const QRectF& rect) {
                     p.fillRect(rect, Qt::white);
                     drawSecondaryConnection(p, rect, bolts);
                   },
                   0.45}};
  book.results = {{QStringLiteral("单个螺栓抗滑移承载力 Nvb=0.9μP"), number(r.Nvb), QStringLiteral("kN")},
                  {QStringLiteral("螺栓抗剪承载力 n·Nvb"), number(r.boltsNvb), QStringLiteral("kN")}};
  for (const ui::BookRow& row : results_.bookRows<ui::BookRow>()) book.results.push_back(row);
  book.checks = r.checks;
  // Carriage returns in the message become "；", so the conclusion reads as one line.
  book.conclusion = ui::q(r.message).replace(QLatin1Char('\r'), QStringLiteral("；"));
  return book;
}

void beam_Form2::CommandBook_Click() {
  const std::optional<ui::Book> book = calculationBook();
  // With no book for the current inputs, the user is told to check first and nothing is saved.
  if (!book) {
    ui::refuseBookBeforeCheck();
    return;
  }
  ui::saveCalculationBook(*book);
}

// Only closes; the dialog is non-modal, so the beam window stays usable throughout.
void beam_Form2::Command2_Click() { close(); }

}  // namespace ostrel::beam
