#include "steelconcrete/Steel_Concrete.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <functional>

#include "common/numtext.h"
#include "common/rounding.h"
#include "steelconcrete/Steel_Concrete_Tabel1.h"
#include "steelconcrete/steelconcrete_drawing.h"
#include "steelconcrete/steelconcrete_report_calc.h"
#include "ui/Cal_file.h"
#include "ui/book.h"
#include "ui/dialogs.h"
#include "ui/events.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/windows.h"

namespace ostrel::steelconcrete {

Steel_Concrete::Steel_Concrete(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Steel_Concrete"));
  setWindowTitle(QStringLiteral("钢管混凝土柱"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  buildForm();
  buildProjectButtons();
  bindResults();
  ui::installStatusBar(*this, QStringLiteral("04-11-08 Edition    "), QStringLiteral("钢管混凝土柱"));
  setFixedSize(ui::twips(10035), ui::twips(8895));
  // The circular page's inputs enter no report: they are not part of the checked texts.
  const auto circular = [](ui::FieldOptions o) {
    o.checked = false;
    return o;
  };
  QStringList classes;
  for (const ConcreteRow& r : concreteTable()) classes << QString::fromLatin1(r.grade);
  QStringList grades;
  for (const char* g : kSteelGrades) grades << QString::fromLatin1(g);
  ui::FieldOptions seismic{.after = [this] { Combo3_Click(); },
                           .caption = QStringLiteral("抗震"),
                           .store =
                               [this](const QString& t) {
                                 const auto g = seismicGammaRE(t.toStdString());
                                 if (g) rectIn_.gammaRE = *g;
                                 return g.has_value();
                               }};
  ui::FieldOptions grade = ui::listed(rectIn_, &CfstInput::grade, grades, QStringLiteral("钢材牌号"));
  grade.after = [this] { Combo2_Click(); };
  ui::FieldOptions concrete = ui::listed(rectIn_, &CfstInput::concrete, classes, QStringLiteral("混凝土强度等级"));
  concrete.after = [this] { Combo1_Click(); };
  fields_ = ui::FieldTable(
      *this,
      {
          // Field 3 of the project record: the page shown ("Cir" / "Rect"), chosen before its fields.
          {"TabStrip1", 3, pageField()},
          {"Text1", 4,
           circular(ui::single(circularIn_, &CircularInput::d, QStringLiteral("柱直径d"), QStringLiteral("mm")))},
          {"Text2", 5,
           circular(ui::single(circularIn_, &CircularInput::Esc, QStringLiteral("组合轴压弹性模量Esc"),
                               QStringLiteral("N/mm2")))},
          {"Text3", 6, circular(ui::single(circularIn_, &CircularInput::Kh2, QStringLiteral("换算系数 Kh2")))},
          {"Text4", 7, circular(ui::single(circularIn_, &CircularInput::alphaS, QStringLiteral("截面抵抗矩系数 αs")))},
          {"Text5", 8, ui::number(rectIn_, &CfstInput::a, QStringLiteral("a"), QStringLiteral("mm"))},
          {"Text6", 9, ui::number(rectIn_, &CfstInput::b, QStringLiteral("b"), QStringLiteral("mm"))},
          {"Text7", 10, ui::single(rectIn_, &CfstInput::t, QStringLiteral("t"), QStringLiteral("mm"))},
          {"Combo2", 11, grade},
          {"Combo1", 12, concrete},
          {"Combo3", 13, seismic},
          {"Text8", 14, ui::number(rectIn_, &CfstInput::N, QStringLiteral("N"), QStringLiteral("kN"))},
          {"Text9", 15, ui::number(rectIn_, &CfstInput::Mx, QStringLiteral("Mx"), QStringLiteral("kN·m"))},
          {"Text10", 16, ui::single(rectIn_, &CfstInput::My, QStringLiteral("My"), QStringLiteral("kN·m"))},
          {"Text13", 19, ui::number(rectIn_, &CfstInput::betaX, QStringLiteral("βx"))},
          {"Text14", 20, ui::single(rectIn_, &CfstInput::betaY, QStringLiteral("βy"))},
          {"Text11", 17, ui::number(rectIn_, &CfstInput::Lox, QStringLiteral("Lox"), QStringLiteral("mm"))},
          {"Text12", 18, ui::single(rectIn_, &CfstInput::Loy, QStringLiteral("Loy"), QStringLiteral("mm"))},
          {"Text15", 1, {.checked = false, .caption = QStringLiteral("工程名称")}},
          {"Text16", 2, {.checked = false, .caption = QStringLiteral("柱编号")}},
      });
  connectEvents();
  load();
}

Steel_Concrete::~Steel_Concrete() {
  // The focus leaves t while the window is taken apart: that is no LostFocus of the user's.
  delete lostFocusFilter_;
}

void Steel_Concrete::connectEvents() {
  connect(TabStrip1_, &QTabBar::currentChanged, this, &Steel_Concrete::TabStrip1_Click);
  connect(Combo1_, &QComboBox::activated, this, &Steel_Concrete::Combo1_Click);
  connect(Combo2_, &QComboBox::activated, this, &Steel_Concrete::Combo2_Click);
  connect(Combo3_, &QComboBox::activated, this, &Steel_Concrete::Combo3_Click);
  connect(Text7_, &QLineEdit::textChanged, this, &Steel_Concrete::Text7_Change);
  lostFocusFilter_ = ui::onFieldLeft(Text7_, [this] { Text7_LostFocus(); });
  connect(Command1_, &QPushButton::clicked, this, &Steel_Concrete::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Steel_Concrete::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &Steel_Concrete::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &Steel_Concrete::Command4_Click);
  connect(Command5_, &QPushButton::clicked, this, &Steel_Concrete::Command5_Click);
  connect(Command6_, &QPushButton::clicked, this, &Steel_Concrete::Command6_Click);
  connect(Command7_, &QPushButton::clicked, this, &Steel_Concrete::Command7_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &Steel_Concrete::CommandBook_Click);
  // The drawings follow the sizes as they are typed.
  connect(qobject_cast<QLineEdit*>(fields_.widget("Text1")), &QLineEdit::textChanged, Picture2_,
          [this] { Picture2_->update(); });
  for (const char* name : {"Text5", "Text6", "Text7"}) {
    connect(qobject_cast<QLineEdit*>(fields_.widget(name)), &QLineEdit::textChanged, Picture3_,
            [this] { Picture3_->update(); });
  }
  for (const char* name :
       {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"})
    ui::selectAllOnFocus(qobject_cast<QLineEdit*>(fields_.widget(name)));
  Picture2_->setPainter([this](QPainter& p, const QRectF& r) { drawCircularSection(p, r, fields_.value("Text1")); });
  Picture3_->setPainter([this](QPainter& p, const QRectF& r) {
    drawRectangularSection(p, r, fields_.value("Text5"), fields_.value("Text6"), single(fields_.value("Text7")));
  });
}

void Steel_Concrete::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  shape_ = Shape::Circular;
  circularIn_ = {};
  rectIn_ = {};
  steel_ = {310, 345};
  const struct {
    const char* name;
    const char* text;
  } defaults[] = {{"Text15", "工程一"}, {"Text16", "GZ-1"}, {"Text1", "500"},   {"Text2", "50000"},
                  {"Text3", "1.2"},     {"Text4", "0.12"},  {"Text5", "500"},   {"Text6", "500"},
                  {"Text7", "14"},      {"Text8", "300"},   {"Text9", "1000"},  {"Text10", "500"},
                  {"Text13", "1.0"},    {"Text14", "1.0"},  {"Text11", "6000"}, {"Text12", "6000"}};
  for (const auto& d : defaults) qobject_cast<QLineEdit*>(fields_.widget(d.name))->setText(QString::fromUtf8(d.text));
  Combo2_->setCurrentIndex(Combo2_->findText(QStringLiteral("Q345")));
  Combo1_->setCurrentIndex(Combo1_->findText(QStringLiteral("C30")));
  Combo3_->setCurrentIndex(0);
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("ostrelResult").toBool()) l->clear();
  TabStrip1_->setCurrentIndex(0);
  Frame1_->show();
  Frame2_->hide();
}

void Steel_Concrete::TabStrip1_Click() {
  const QString key = TabStrip1_->tabData(TabStrip1_->currentIndex()).toString();
  if (key == QStringLiteral("Cir")) {
    Frame1_->show();
    Frame2_->hide();
    shape_ = Shape::Circular;
  } else if (key == QStringLiteral("Rect")) {
    Frame2_->show();
    Frame1_->hide();
    shape_ = Shape::Rectangular;
  }
}

void Steel_Concrete::Combo1_Click() {
  const int i = Combo1_->currentIndex();
  const auto& rows = concreteTable();
  if (i >= 0 && i < static_cast<int>(rows.size())) rectIn_.concrete = rows[static_cast<size_t>(i)].grade;
}

void Steel_Concrete::Combo2_Click() {
  const int i = Combo2_->currentIndex();
  if (i >= 0 && i < static_cast<int>(std::size(kSteelGrades))) rectIn_.grade = kSteelGrades[i];
}

void Steel_Concrete::Combo3_Click() {
  if (const auto g = seismicGammaRE(ui::s(Combo3_->currentText()))) rectIn_.gammaRE = *g;
}

void Steel_Concrete::warnThickness() {
  if (warning_) return;
  warning_ = true;
  ui::showMessage(warning(kThicknessText));
  warning_ = false;
}

void Steel_Concrete::Text7_Change() {
  if (!beyondSteelTable(val(ui::s(Text7_->text())))) return;
  warnThickness();
  Text7_->setFocus();
}

void Steel_Concrete::Text7_LostFocus() {
  if (warning_ || !isVisible() || !beyondSteelTable(val(ui::s(Text7_->text())))) return;
  warnThickness();
  // The focus is still on its way to the next control: send it back once it has arrived.
  QTimer::singleShot(0, Text7_, [this] { Text7_->setFocus(); });
}

void Steel_Concrete::writeRectangular(const CfstResult& r) {
  rectangularResults_.write(r);
  for (const auto& [label, text] : rectangularTips_) label->setToolTip(ui::q((r.texts.*text).toolTip));
}

void Steel_Concrete::Command3_Click() {
  // Only the page shown is judged: the other page's fields are hidden.
  if (!fields_.readInputs()) return;
  if (shape_ == Shape::Circular) {
    ui::showOutcome(ComputeCircularStiffness(circularIn_), [this](const CircularResult& r) {
      circular_ = r;
      circularTexts_ = circularInputTexts();
      circularReplaced_ = false;
      circularResults_.write(r);
    });
    return;
  }
  const CfstInput in = rectIn_;
  const Outcome<CfstResult> o = CheckRectangularColumn(in, steel_);
  ui::showOutcome(o, [&](const CfstResult& r) {
    steel_ = r.steel;
    rectangular_ = std::make_pair(in, r);
    checkedTexts_ = fields_.checkedTexts();
    rectangularReplaced_ = false;
    writeRectangular(r);
  });
}

void Steel_Concrete::Command5_Click() {
  const bool circular = shape_ == Shape::Circular;
  double EA = 0;
  double EI = 0;
  if (circular) {
    EA = circular_.EA;
    EI = circular_.EI;
  } else if (rectangular_) {
    EA = rectangular_->second.EA;
    EI = rectangular_->second.EI;
  }
  const Outcome<Replacement> o = FindReplacementTube(shape_, EA, EI);
  for (const Message& m : o.messages) ui::showMessage(m);
  if (!o.result.found) return;
  (circular ? circularReplacement_ : rectangularReplacement_).write(o.result);
  (circular ? circularReplaced_ : rectangularReplaced_) = true;
}

void Steel_Concrete::Command7_Click() {
  if (!rectangular_) {
    ui::showMessage(warning(kNotComputedText));
    return;
  }
  // A report pairs the inputs with the results of one check: it is refused once an input differs.
  if (fields_.checkedTexts() != checkedTexts_) {
    ui::showMessage(warning(kChangedSinceText));
    return;
  }
  Cal_file::showReport(buildRectangularReport(fields_.utf8("Text15"), fields_.utf8("Text16"), rectangular_->first,
                                              rectangular_->second));
}

std::vector<std::string> Steel_Concrete::circularInputTexts() const {
  std::vector<std::string> texts;
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) texts.push_back(fields_.utf8(name));
  return texts;
}

void Steel_Concrete::CommandBook_Click() {
  // The book of the page shown, for the inputs of its last computation only: refused as the report
  // is refused on the rectangular page, and before a computation of these inputs on the circular one.
  const bool circular = shape_ == Shape::Circular;
  if (circular ? circular_.EI == 0 || circularInputTexts() != circularTexts_ : !rectangular_) {
    if (circular) {
      ui::refuseBookBeforeCheck();
    } else {
      ui::showMessage(warning(kNotComputedText));
    }
    return;
  }
  if (!circular && fields_.checkedTexts() != checkedTexts_) {
    ui::showMessage(warning(kChangedSinceText));
    return;
  }
  ui::saveCalculationBook(calculationBook());
}

ui::Book Steel_Concrete::calculationBook() const {
  const bool circular = shape_ == Shape::Circular;
  ui::Book book;
  book.calculator = windowTitle();
  book.inputs = ui::bookInputs(fields_);
  if (circular) {
    book.figures = {
        {QString::fromUtf8(kCircularTitle),
         [d = static_cast<double>(circularIn_.d)](QPainter& p, const QRectF& r) { drawCircularSection(p, r, d); },
         0.5}};
    book.results = circularResults_.bookRows<ui::BookRow>();
    if (circularReplaced_) {
      const auto rows = circularReplacement_.bookRows<ui::BookRow>();
      book.results.insert(book.results.end(), rows.begin(), rows.end());
    }
  } else if (rectangular_) {
    const auto& [in, r] = *rectangular_;
    book.figures = {{QString::fromUtf8(kRectangularTitle),
                     [a = in.a, b = in.b, t = static_cast<double>(in.t)](QPainter& p, const QRectF& area) {
                       drawRectangularSection(p, area, a, b, t);
                     },
                     0.5}};
    book.results = rectangularResults_.bookRows<ui::BookRow>();
    if (rectangularReplaced_) {
      const auto rows = rectangularReplacement_.bookRows<ui::BookRow>();
      book.results.insert(book.results.end(), rows.begin(), rows.end());
    }
    book.checks = r.checks;
    book.conclusion = ui::q(r.message);  // the three verdicts, as the message box gives them
    book.appendix = ui::q(buildRectangularReport(fields_.utf8("Text15"), fields_.utf8("Text16"), in, r));
  }
  return book;
}

void Steel_Concrete::openTables(ReferenceTableKind kind) {
  Steel_Concrete_Tabel1* tables = ui::openWindow<Steel_Concrete_Tabel1>();
  tables->showTable(kind);
  // A value clicked in either table goes to its field here, as if typed; not once this window is gone.
  tables->setPick([window = QPointer<Steel_Concrete>(this)](ReferenceTableKind k, const QString& value) {
    if (window) window->fields_.write(k == ReferenceTableKind::CompositeModulus ? "Text2" : "Text3", value);
  });
}

void Steel_Concrete::Command1_Click() { openTables(ReferenceTableKind::CompositeModulus); }

void Steel_Concrete::Command2_Click() { openTables(ReferenceTableKind::ConversionFactor); }

void Steel_Concrete::Command6_Click() { ui::printWindowFlow(*this, ui::PrintWording::B); }

void Steel_Concrete::Command4_Click() { close(); }

void Steel_Concrete::keyPressEvent(QKeyEvent* event) {
  // Calculate is the default button: Enter in a field calculates; on another button Enter presses
  // that button. Exit is the cancel button: Esc closes the window.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command3_)->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    Command4_->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace ostrel::steelconcrete
