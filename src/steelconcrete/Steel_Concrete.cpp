#include "steelconcrete/Steel_Concrete.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
  ui::installStatusBar(*this, QStringLiteral("04-11-08 Edition    "), QStringLiteral("钢管混凝土柱"));
  setFixedSize(ui::twips(10035), ui::twips(8895));
  fields_ = ui::FieldTable(*this, {
                                      {"Text1", 0, {.checked = false}},
                                      {"Text2", 0, {.checked = false}},
                                      {"Text3", 0, {.checked = false}},
                                      {"Text4", 0, {.checked = false}},
                                      {"Text5", 0},
                                      {"Text6", 0},
                                      {"Text7", 0},
                                      {"Combo2", 0, {.after = [this] { Combo2_Click(); }}},
                                      {"Combo1", 0, {.after = [this] { Combo1_Click(); }}},
                                      {"Combo3", 0, {.after = [this] { Combo3_Click(); }}},
                                      {"Text8", 0},
                                      {"Text9", 0},
                                      {"Text10", 0},
                                      {"Text13", 0},
                                      {"Text14", 0},
                                      {"Text11", 0},
                                      {"Text12", 0},
                                      {"Text15", 0, {.checked = false}},
                                      {"Text16", 0, {.checked = false}},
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
  // The drawings follow the sizes as they are typed.
  connect(qobject_cast<QLineEdit*>(fields_.widget("Text1")), &QLineEdit::textChanged, Picture2_,
          [this] { Picture2_->update(); });
  for (const char* name : {"Text5", "Text6", "Text7"}) {
    connect(qobject_cast<QLineEdit*>(fields_.widget(name)), &QLineEdit::textChanged, Picture3_,
            [this] { Picture3_->update(); });
  }
  for (const char* name : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                           "Text14"})
    ui::selectAllOnFocus(qobject_cast<QLineEdit*>(fields_.widget(name)));
  Picture2_->setPainter([this](QPainter& p, const QRectF& r) { drawCircularSection(p, r, fields_.value("Text1")); });
  Picture3_->setPainter([this](QPainter& p, const QRectF& r) {
    drawRectangularSection(p, r, fields_.value("Text5"), fields_.value("Text6"), single(fields_.value("Text7")));
  });
}

void Steel_Concrete::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  shape_ = Shape::Circular;
  grade_ = "Q345";
  concrete_ = "C30";
  gammaRE_ = 1.0f;
  steel_ = {310, 345};
  const struct {
    const char* name;
    const char* text;
  } defaults[] = {{"Text15", "工程一"}, {"Text16", "GZ-1"}, {"Text1", "500"},   {"Text2", "50000"},
                  {"Text3", "1.2"},     {"Text4", "0.12"},  {"Text5", "500"},   {"Text6", "500"},
                  {"Text7", "14"},      {"Text8", "300"},   {"Text9", "1000"},  {"Text10", "500"},
                  {"Text13", "1.0"},    {"Text14", "1.0"},  {"Text11", "6000"}, {"Text12", "6000"}};
  for (const auto& d : defaults)
    qobject_cast<QLineEdit*>(fields_.widget(d.name))->setText(QString::fromUtf8(d.text));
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
  if (i >= 0 && i < static_cast<int>(rows.size())) concrete_ = rows[static_cast<size_t>(i)].grade;
}

void Steel_Concrete::Combo2_Click() {
  const int i = Combo2_->currentIndex();
  if (i >= 0 && i < static_cast<int>(std::size(kSteelGrades))) grade_ = kSteelGrades[i];
}

void Steel_Concrete::Combo3_Click() {
  if (Combo3_->currentIndex() == 0) gammaRE_ = 1.0f;
  if (Combo3_->currentIndex() == 1) gammaRE_ = 0.75f;
}

void Steel_Concrete::warnThickness() {
  if (warning_) return;
  warning_ = true;
  ui::showMessage(warning(kThicknessText));
  warning_ = false;
}

void Steel_Concrete::Text7_Change() {
  if (val(ui::s(Text7_->text())) <= 100) return;
  warnThickness();
  Text7_->setFocus();
}

void Steel_Concrete::Text7_LostFocus() {
  if (warning_ || !isVisible() || val(ui::s(Text7_->text())) <= 100) return;
  warnThickness();
  // The focus is still on its way to the next control: send it back once it has arrived.
  QTimer::singleShot(0, Text7_, [this] { Text7_->setFocus(); });
}

CfstInput Steel_Concrete::rectangularInput() const {
  CfstInput in;
  in.a = fields_.value("Text5");
  in.b = fields_.value("Text6");
  in.t = single(fields_.value("Text7"));
  in.grade = grade_;
  in.concrete = concrete_;
  in.gammaRE = gammaRE_;
  in.N = fields_.value("Text8");
  in.Mx = fields_.value("Text9");
  in.My = single(fields_.value("Text10"));
  in.Lox = fields_.value("Text11");
  in.Loy = single(fields_.value("Text12"));
  in.betaX = fields_.value("Text13");
  in.betaY = single(fields_.value("Text14"));
  return in;
}

void Steel_Concrete::writeRectangular(const CfstResult& r) {
  for (const LabelText& l : rectangularLabels(r)) {
    auto* label = findChild<QLabel*>(QString::fromLatin1(l.objectName));
    label->setText(ui::q(l.text));
    label->setToolTip(ui::q(l.toolTip));
  }
}

void Steel_Concrete::Command3_Click() {
  if (shape_ == Shape::Circular) {
    CircularInput in;
    in.d = single(fields_.value("Text1"));
    in.Esc = single(fields_.value("Text2"));
    in.Kh2 = single(fields_.value("Text3"));
    in.alphaS = single(fields_.value("Text4"));
    ui::showOutcome(ComputeCircularStiffness(in), [this](const CircularResult& r) {
      circular_ = r;
      findChild<QLabel*>(QStringLiteral("Label3"))->setText(ui::q(plainText(r.Asc)));
      findChild<QLabel*>(QStringLiteral("Label4"))->setText(ui::q(plainText(r.EA)));
      findChild<QLabel*>(QStringLiteral("Label5"))->setText(ui::q(plainText(r.EI)));
    });
    return;
  }
  const CfstInput in = rectangularInput();
  const Outcome<CfstResult> o = CheckRectangularColumn(in, steel_);
  ui::showOutcome(o, [&](const CfstResult& r) {
    steel_ = r.steel;
    rectangular_ = std::make_pair(in, r);
    checkedTexts_ = fields_.checkedTexts();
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
  findChild<QLabel*>(QString::fromLatin1(circular ? "Label6" : "Label12"))->setText(ui::q(o.result.sizeLabel));
  findChild<QLabel*>(QString::fromLatin1(circular ? "Label7" : "Label13"))->setText(ui::q(o.result.ratioLabel));
}

void Steel_Concrete::Command7_Click() {
  if (!rectangular_ || findChild<QLabel*>(QStringLiteral("Label45"))->text().isEmpty()) {
    ui::showMessage(warning(kNotComputedText));
    return;
  }
  // A report pairs the inputs with the results of one check: it is refused once an input differs.
  if (fields_.checkedTexts() != checkedTexts_) {
    ui::showMessage(warning(kChangedSinceText));
    return;
  }
  Cal_file::showReport(
      buildRectangularReport(fields_.utf8("Text15"), fields_.utf8("Text16"), rectangular_->first, rectangular_->second));
}

void Steel_Concrete::Command1_Click() { ui::openWindow<Steel_Concrete_Tabel1>()->showTable(ReferenceTableKind::CompositeModulus); }

void Steel_Concrete::Command2_Click() { ui::openWindow<Steel_Concrete_Tabel1>()->showTable(ReferenceTableKind::ConversionFactor); }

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
