#include "foundation/Foundation_Main.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <functional>

#include "common/numtext.h"
#include "common/rounding.h"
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
  connectEvents();
  load();
}

Foundation_Main::~Foundation_Main() = default;

void Foundation_Main::makeFieldTable() {
  // Every input once. The window has no project file: the table serves the reading.
  fields_ = ui::FieldTable(*this, {
      {"Text1", 0, {.checked = false}},
      {"Text2", 0, {.checked = false}},
      {"Text3", 0},
      {"Text4", 0},
      {"Text5", 0},
      {"Text8", 0},
      {"Text9", 0},
      {"Text15", 0},
      {"Text18", 0, {.checked = false}},
      {"Text6", 0},
      {"Text7", 0},
      {"Combo1", 0},
      {"Combo2", 0},
      {"Text16", 0},
      {"Text17", 0},
      {"Text10", 0},
      {"Text13", 0},
      {"Text11", 0},
      {"Text14", 0},
      {"Text12", 0},
      {"Combo3", 0},
      {"Combo4", 0},
  });
}

void Foundation_Main::connectEvents() {
  connect(Command1_, &QPushButton::clicked, this, &Foundation_Main::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Foundation_Main::Command2_Click);
  connect(Command4_, &QPushButton::clicked, this, &Foundation_Main::Command4_Click);
  connect(Combo1_, &QComboBox::activated, this, &Foundation_Main::Combo1_Click);
  connect(Combo2_, &QComboBox::activated, this, &Foundation_Main::Combo2_Click);
  connect(Combo3_, &QComboBox::activated, this, &Foundation_Main::Combo3_Click);
  connect(Combo4_, &QComboBox::activated, this, &Foundation_Main::Combo4_Click);
  for (QComboBox* c : {Combo1_, Combo2_, Combo3_, Combo4_}) {
    c->setCompleter(nullptr);  // typed text stays as typed and never picks an item
    ui::pressOnEnter(c->lineEdit(), Command1_);
  }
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
  for (QLabel* l : {Label25_, Label27_, Label29_, Label13_, Label31_, Label33_, Label39_, Label43_, Label45_}) l->clear();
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

void Foundation_Main::writePressures(const FootingPressures& p) {
  Label25_->setText(ui::q(p.PText));
  Label27_->setText(ui::q(p.PmaxText));
  Label29_->setText(ui::q(p.PminText));
  Label13_->setText(ui::q(p.fText));
  Label31_->setText(ui::q(p.exText));
  Label33_->setText(ui::q(p.eyText));
}

void Foundation_Main::Command1_Click() {
  FootingInput in = stored_;
  in.B = fields_.value("Text9");
  in.d = single(fields_.value("Text5"));
  in.fdirect = fields_.value("Text6");
  in.h0in = single(fields_.value("Text15"));
  const Outcome<FootingResult> o = checkFooting(in);
  if (!o.ok()) {
    ui::showInputError();
    return;
  }
  // Each stage is written as the check reaches it; the warning comes before the reinforcement and
  // a stop or the closing message after everything written.
  const FootingResult& r = o.result;
  if (r.pressures) writePressures(*r.pressures);
  if (r.h0calc) Label39_->setText(ui::q(r.h0calcText));
  std::size_t next = 0;
  if (r.reinforcement) {
    for (; next < r.messagesBeforeReinforcement && next < o.messages.size(); ++next) ui::showMessage(o.messages[next]);
    Label43_->setText(ui::q(r.reinforcement->AsIText));
    Label45_->setText(ui::q(r.reinforcement->AsIIText));
    lastHeight_ = r.h0;
    Picture1_->update();
  }
  for (; next < o.messages.size(); ++next) ui::showMessage(o.messages[next]);
}

void Foundation_Main::Command2_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

void Foundation_Main::Command4_Click() { close(); }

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
