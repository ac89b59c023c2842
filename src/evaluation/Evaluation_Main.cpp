#include "evaluation/Evaluation_Main.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "common/numtext.h"
#include "common/rounding.h"
#include "evaluation/evaluation_drawing.h"
#include "evaluation/evaluation_state.h"
#include "ui/book.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::evaluation {
namespace {

const QString kTitle = QStringLiteral("双向插入法求值");
const QString kNote = QStringLiteral(
    "说明：A1、A2、B1、B2为输入的原值；                  X11、X12、X21、X22为对应值。                  "
    "Ai、Bj分别为插入A、B之间的原值；              X1i、Xj1、Xji、Xj2、X2i为求出的对应值。");
const QColor kTitleColour(0, 0, 255);
// The inserted arguments stand out from the known ones.
const QColor kInsertedFieldColour(224, 224, 224);

constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 208;
constexpr int kFieldHeight = 22;

QFrame* blueLine(const char* objectName) {
  auto* line = new QFrame;
  line->setObjectName(QString::fromLatin1(objectName));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  QPalette pal = line->palette();
  pal.setColor(QPalette::WindowText, kTitleColour);
  line->setPalette(pal);
  return line;
}

void setInsertedBackground(QLineEdit* edit) {
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, kInsertedFieldColour);
  edit->setPalette(pal);
}

}  // namespace

Evaluation_Main::Evaluation_Main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Evaluation_Main"));
  setWindowTitle(kTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  buildForm();
  ui::installStatusBar(*this, QStringLiteral("03-09-16 Edition    "), kTitle);
  setFixedSize(ui::twips(9600), ui::twips(6645));
  connectEvents();
  load();
}

Evaluation_Main::~Evaluation_Main() = default;

void Evaluation_Main::buildForm() {
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* central = new QWidget;
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(18, 8, 18, 6);
  outer->setSpacing(4);

  auto* title = new QLabel(kTitle);
  title->setObjectName(QStringLiteral("Label6"));
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 21.75));
  title->setAlignment(Qt::AlignCenter);
  ui::setTextColour(title, kTitleColour);
  outer->addWidget(title);
  outer->addWidget(blueLine("Line1"));
  outer->addSpacing(1);
  outer->addWidget(blueLine("Line2"));
  outer->addSpacing(6);

  Image1_ = new ui::PictureBox(nullptr, "Image1");
  Image1_->setFrameShape(QFrame::NoFrame);
  Image1_->setFixedSize(kPictureWidth, kPictureHeight);
  Image1_->setPainter([](QPainter& p, const QRectF& r) { drawTableLayout(p, r); });
  const QRectF area(0, 0, kPictureWidth, kPictureHeight);
  auto place = [&](QWidget* w, int row, int column) {
    const QRect cell = fieldRect(area, row, column, kFieldHeight).toRect();
    w->setParent(Image1_);
    w->setFixedSize(cell.size());
    w->move(cell.topLeft());
  };
  auto input = [&](QLineEdit*& edit, const char* name, const char* tip, int row, int column) {
    edit = ui::textBox(name);
    edit->setToolTip(QString::fromUtf8(tip));
    edit->setAlignment(Qt::AlignRight);
    place(edit, row, column);
    edit->setAccessibleName(tableSymbol(row, column));
  };
  // A result cell is named by the result table (its symbol and value), never by a fixed name, which a
  // screen reader would announce without the value.
  auto result = [&](QLabel*& label, const char* name, const char* tip, int row, int column) {
    label = ui::resultLabel(name);
    label->setToolTip(QString::fromUtf8(tip));
    label->setAutoFillBackground(true);
    place(label, row, column);
  };
  // Created row by row, so the tab key walks the table as it is read.
  input(Text1_, "Text1", "输入原值A1", 0, 1);
  input(Text9_, "Text9", "输入插入的原值Ai", 0, 2);
  input(Text2_, "Text2", "输入原值A2", 0, 3);
  input(Text3_, "Text3", "输入原值B1", 1, 0);
  input(Text4_, "Text4", "A1与B1的对应值", 1, 1);
  result(Label1_, "Label1", "求得Ai与B1的对应值", 1, 2);
  input(Text5_, "Text5", "A2与B1的对应值", 1, 3);
  input(Text10_, "Text10", "输入插入的原值Bj", 2, 0);
  result(Label2_, "Label2", "求得A1与Bj的对应值", 2, 1);
  result(Label5_, "Label5", "求得Ai与Bj的对应值", 2, 2);
  result(Label4_, "Label4", "求得A2与Bj的对应值", 2, 3);
  input(Text6_, "Text6", "输入原值B2", 3, 0);
  input(Text7_, "Text7", "A1与B2的对应值", 3, 1);
  result(Label3_, "Label3", "求得Ai与B2的对应值", 3, 2);
  input(Text8_, "Text8", "A2与B2的对应值", 3, 3);
  setInsertedBackground(Text9_);
  setInsertedBackground(Text10_);
  QWidget* order[] = {Text1_, Text9_, Text2_, Text3_, Text4_, Text5_, Text10_, Text6_, Text7_, Text8_};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  outer->addWidget(Image1_, 0, Qt::AlignHCenter);

  // The note's blanks end its clauses: at the width of its longest clause each one takes a line.
  auto* note = new QLabel(kNote);
  note->setObjectName(QStringLiteral("Label7"));
  note->setWordWrap(true);
  int clauseWidth = 0;
  for (const QString& clause : kNote.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    clauseWidth = std::max(clauseWidth, note->fontMetrics().horizontalAdvance(clause));
  note->setFixedWidth(clauseWidth + 8);

  Command1_ = ui::button("Command1", QStringLiteral("计 算"));
  Command2_ = ui::button("Command2", QStringLiteral("清 零"));
  Command3_ = ui::button("Command3", QStringLiteral("退 出"));
  CommandBook_ = ui::button("CommandBook", QStringLiteral("计算书&B"));
  Command1_->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(2, 0, 2, 0);
  bottom->addWidget(note);
  bottom->addStretch(1);
  // The three buttons of the window in a row, the calculation book under 计 算.
  auto* buttons = new QGridLayout;
  buttons->setHorizontalSpacing(14);
  buttons->setVerticalSpacing(8);
  int column = 0;
  for (QPushButton* b : {Command1_, Command2_, Command3_}) {
    b->setFixedSize(88, 30);
    buttons->addWidget(b, 0, column++);
  }
  CommandBook_->setFixedSize(88, 30);
  buttons->addWidget(CommandBook_, 1, 0);
  bottom->addSpacing(14);
  bottom->addLayout(buttons);
  auto* bottomWidget = new QWidget;
  bottomWidget->setFixedWidth(kPictureWidth);
  bottomWidget->setLayout(bottom);
  outer->addSpacing(6);
  outer->addWidget(bottomWidget, 0, Qt::AlignHCenter);
  outer->addStretch(1);

  // Each input bound to the value it feeds, captioned by its place in the table.
  auto bound = [this](double Inputs::*member, const char* symbol) {
    return ui::number(typed_, member, QString::fromLatin1(symbol));
  };
  using Texts = std::string Interpolation::*;
  auto shown = [](Texts member) { return [member](const Interpolation& r) { return r.*member; }; };
  resultTable_ = ui::ResultTable<Interpolation>(
      *this, {
                 {"Label1", QStringLiteral("X1i"), {}, shown(&Interpolation::x1iText), {}},
                 {"Label2", QStringLiteral("Xj1"), {}, shown(&Interpolation::xj1Text), {}},
                 {"Label5", QStringLiteral("Xji"), {}, shown(&Interpolation::xjiText), {}},
                 {"Label4", QStringLiteral("Xj2"), {}, shown(&Interpolation::xj2Text), {}},
                 {"Label3", QStringLiteral("X2i"), {}, shown(&Interpolation::x2iText), {}},
             });
  const ui::FieldOptions resultField{.checked = false};
  fields_ = ui::FieldTable(*this, {
                                      {"Text1", 1, bound(&Inputs::a1, "A1")},
                                      {"Text2", 2, bound(&Inputs::a2, "A2")},
                                      {"Text9", 3, bound(&Inputs::ai, "Ai")},
                                      {"Text3", 4, bound(&Inputs::b1, "B1")},
                                      {"Text6", 5, bound(&Inputs::b2, "B2")},
                                      {"Text10", 6, bound(&Inputs::bj, "Bj")},
                                      {"Text4", 7, bound(&Inputs::x11, "X11")},
                                      {"Text5", 8, bound(&Inputs::x12, "X12")},
                                      {"Text7", 9, bound(&Inputs::x21, "X21")},
                                      {"Text8", 10, ui::single(typed_, &Inputs::x22, QStringLiteral("X22"))},
                                      {"Label1", 11, resultField},
                                      {"Label2", 12, resultField},
                                      {"Label5", 13, resultField},
                                      {"Label4", 14, resultField},
                                      {"Label3", 15, resultField},
                                  });
}

void Evaluation_Main::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Evaluation_Main::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Evaluation_Main::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &Evaluation_Main::Command3_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &Evaluation_Main::CommandBook_Click);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, Command3_, &QPushButton::click);
  // Each field's change holds the leading-number reading of its text.
  auto hold = [this](QLineEdit* edit, auto apply) {
    connect(edit, &QLineEdit::textChanged, this,
            [this, apply](const QString& text) { apply(held_, val(ui::s(text))); });
  };
  hold(Text1_, [](Inputs& h, double v) { h.a1 = v; });
  hold(Text2_, [](Inputs& h, double v) { h.a2 = v; });
  hold(Text9_, [](Inputs& h, double v) { h.ai = v; });
  hold(Text3_, [](Inputs& h, double v) { h.b1 = v; });
  hold(Text6_, [](Inputs& h, double v) { h.b2 = v; });
  hold(Text10_, [](Inputs& h, double v) { h.bj = v; });
  hold(Text4_, [](Inputs& h, double v) { h.x11 = v; });
  hold(Text5_, [](Inputs& h, double v) { h.x12 = v; });
  hold(Text7_, [](Inputs& h, double v) { h.x21 = v; });
  hold(Text8_, [](Inputs& h, double v) { h.x22 = single(v); });
}

void Evaluation_Main::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  // No state, or none that can be read, shows "0" everywhere.
  const StateValues values = loadStateFile().value_or(StateValues{});
  const auto texts = stateTexts(values);
  for (const ui::FieldSpec& spec : fields_.specs())
    fields_.write(spec.objectName, ui::q(texts[static_cast<size_t>(spec.recordPosition - 1)]));
  // Writing a field that already shows its text runs no change: the held inputs are read whole.
  held_ = Inputs{fields_.value("Text1"), fields_.value("Text2"),        fields_.value("Text9"), fields_.value("Text3"),
                 fields_.value("Text6"), fields_.value("Text10"),       fields_.value("Text4"), fields_.value("Text5"),
                 fields_.value("Text7"), single(fields_.value("Text8"))};
  results_ = Results{values[10], values[11], values[12], values[13], single(values[14])};
}

void Evaluation_Main::writeResults(const Interpolation& r) {
  if (!r.computed) return;
  held_ = r.held;
  results_ = r.results;
  resultTable_.write(r);
}

QLineEdit* Evaluation_Main::focusField(Focus focus) const {
  switch (focus) {
    case Focus::Ai:
      return Text9_;
    case Focus::Bj:
      return Text10_;
    case Focus::None:
      break;
  }
  return nullptr;
}

void Evaluation_Main::Command1_Click() {
  // Every field must hold a number. The calculation then runs on the held values: they are the same
  // numbers, except that a widened A2 or B2 stays widened until its field changes.
  if (!fields_.readInputs()) return;
  const Outcome<Interpolation> o = interpolate(held_);
  if (ui::showOutcome(o, [this](const Interpolation& r) { writeResults(r); }))
    calculatedTexts_ = fields_.checkedTexts();
  if (QLineEdit* field = o.ok() ? focusField(o.result.focus) : nullptr) field->setFocus();
}

// The calculation book of the values shown: refused until they have been calculated from the fields
// as they stand. Its figure is the window's table with every value in its cell.
void Evaluation_Main::CommandBook_Click() {
  if (calculatedTexts_.empty() || calculatedTexts_ != fields_.checkedTexts()) {
    ui::refuseBookBeforeCheck();
    return;
  }
  struct Cell {
    QRectF place;  // in parts of the picture's width and height
    QString text;
  };
  std::vector<Cell> cells;
  const QSizeF size = Image1_->size();
  for (QWidget* c : std::initializer_list<QWidget*>{Text1_, Text9_, Text2_, Text3_, Text10_, Text6_, Text4_, Text5_,
                                                    Text7_, Text8_, Label1_, Label2_, Label3_, Label4_, Label5_}) {
    const QRectF g = c->geometry();
    const QString t =
        qobject_cast<QLineEdit*>(c) ? static_cast<QLineEdit*>(c)->text() : static_cast<QLabel*>(c)->text();
    cells.push_back(
        {QRectF(g.x() / size.width(), g.y() / size.height(), g.width() / size.width(), g.height() / size.height()),
         t.trimmed()});
  }
  ui::Book book;
  book.calculator = windowTitle();
  book.inputs = ui::bookInputs(fields_);
  book.figures = {{QStringLiteral("插值表"),
                   [cells](QPainter& p, const QRectF& r) {
                     drawTableLayout(p, r);
                     for (const Cell& c : cells)
                       p.drawText(QRectF(r.x() + c.place.x() * r.width(), r.y() + c.place.y() * r.height(),
                                         c.place.width() * r.width() - 4, c.place.height() * r.height()),
                                  Qt::AlignRight | Qt::AlignVCenter, c.text);
                   },
                   size.height() / size.width()}};
  book.results = resultTable_.bookRows<ui::BookRow>();
  ui::saveCalculationBook(book);
}

void Evaluation_Main::Command2_Click() {
  for (const ui::FieldSpec& spec : fields_.specs()) fields_.write(spec.objectName, QStringLiteral("0"));
  held_ = Inputs{};
  results_ = Results{};
}

void Evaluation_Main::Command3_Click() {
  saveStateFile(buildStateRecord(held_, results_));
  close();
}

void Evaluation_Main::keyPressEvent(QKeyEvent* event) {
  // The calculate button is the window's default button: Enter in any field calculates; on another
  // button Enter presses that button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1_)->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ostrel::evaluation
