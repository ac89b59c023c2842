/*
 * The main section-properties window: a tab strip over eight stacked frames, one per section
 * family, with buttons below for calculate, refresh, print, exit, saving a record, opening a
 * project and the calculation book. The constructor builds the form, connects events, binds the
 * dimension fields to the input structs, binds the result labels, and then loads defaults while
 * loading_ is set. TabStrip1_Click shows the chosen frame and sets calcMode_, which Command1_Click
 * dispatches on; a successful calculation saves the checked field texts, and CommandBook_Click
 * compares them with the current ones. SectionPictureBox is a white framed box that draws through
 * a painter callback, with an optional blue footer.
 */
#include "section/Section_Main.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "common/rounding.h"
#include "section/Section_Main_parts.h"
#include "section/sizetable_drawing.h"
#include "ui/book.h"
#include "ui/files.h"
#include "ui/form.h"

namespace ostrel::section {
using namespace section_form;

namespace {
// The tabs of TabStrip1 in order: caption, key, frame caption.
struct TabDef {
  const char16_t* caption;
  const char16_t* key;
};
// TabStrip1_Click uses the tab position directly as an index into frames_, so this order has to
// agree with the TabH ... TabJ slots that buildForm fills.
constexpr TabDef kTabs[8] = {
    {u"  H型钢  ", u"HSteel"},      {u"  C型钢  ", u"CSteel"},      {u"  Z型钢  ", u"ZSteel"},
    {u"   工字钢   ", u"ISteel"},   {u"   槽钢   ", u"USteel"},     {u"  角钢  ", u"LSteel"},
    {u"  圆钢及圆管  ", u"OSteel"}, {u"   矩形管     ", u"JSteel"},
};
}  // namespace

SectionPictureBox::SectionPictureBox(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void SectionPictureBox::setPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void SectionPictureBox::setFooter(const QString& footer) {
  footer_ = footer;
  update();
}

// When there is a footer, a strip one text height plus 6 pixels tall is taken from the bottom for
// it, and the painter callback gets only the area above. save and restore keep whatever the
// callback changes in the painter inside its call.
void SectionPictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF area(contentsRect());
  if (!footer_.isEmpty()) {
    const qreal line = fontMetrics().height() + 6;
    const QRectF strip(area.left(), area.bottom() - line, area.width(), line);
    area.setBottom(strip.top());
    p.setPen(QColor(0, 0, 0xFF));
    p.drawText(strip, Qt::AlignCenter, footer_);
  }
  if (painter_) {
    p.save();
    painter_(p, area);
    p.restore();
  }
}

void SectionPictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click is emitted only when the left-button release lands inside the box, so pressing and
  // then dragging off cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QFrame::mouseReleaseEvent(event);
}

Section_Main::Section_Main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Section_Main"));
  buildForm();
  connectEvents();
  bindFields();
  bindResults();
  load();
}

Section_Main::~Section_Main() = default;

void Section_Main::buildForm() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(6, 6, 6, 4);
  column->setSpacing(0);

  TabStrip1_ = new QTabBar(central);
  TabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
  TabStrip1_->setExpanding(false);
  TabStrip1_->setDrawBase(false);
  for (const TabDef& tab : kTabs) {
    const int i = TabStrip1_->addTab(QString::fromUtf16(tab.caption));
    TabStrip1_->setTabData(i, QString::fromUtf16(tab.key));
  }
  column->addWidget(TabStrip1_);

  // The eight frames lie on top of each other in one cell; exactly one is shown.
  auto* stack = new QWidget(central);
  stack->setObjectName(QStringLiteral("FrameStack"));
  auto* cell = new QGridLayout(stack);
  cell->setContentsMargins(0, 0, 0, 0);
  frames_[TabH] = buildHTab();
  frames_[TabC] = buildCTab();
  frames_[TabZ] = buildZTab();
  frames_[TabI] = buildITab();
  frames_[TabU] = buildUTab();
  frames_[TabL] = buildLTab();
  frames_[TabO] = buildOTab();
  frames_[TabJ] = buildJTab();
  // Every frame sits in the same grid cell, row 0 column 0; showOnlyFrame decides which one is
  // visible.
  for (QWidget* frame : frames_) {
    frame->setParent(stack);
    cell->addWidget(frame, 0, 0);
  }
  column->addWidget(stack, 1);
  setupPictures();

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 6, 0, 0);
  // Every button is created with its form name, its tooltip and a minimum width of 86; the order
  // they are added to the bottom row below is the order they appear in, not the order they are
  // created.
  auto button = [central](const char* name, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, central);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setMinimumWidth(86);
    return b;
  };
  Command1_ = button("Command1", QStringLiteral("计算&C"), QStringLiteral("计算截面特性"));
  Command1_->setDefault(true);
  Command3_ = button("Command3", QStringLiteral("刷新&N"), QStringLiteral("刷新"));
  Command4_ = button("Command4", QStringLiteral("界面打印&P"), QString());
  Command2_ = button("Command2", QStringLiteral("退出&E"), QStringLiteral("退出程序"));
  Command5_ = button("Command5", QStringLiteral("保存工程记录&K"), QStringLiteral("保存所示截面及其参数"));
  Command6_ = button("Command6", QStringLiteral("打开工程&O"), QStringLiteral("打开已有工程"));
  CommandBook_ = button("CommandBook", QStringLiteral("计算书&B"), QStringLiteral("所示截面的计算书"));
  for (QPushButton* b : {Command1_, Command3_, Command5_, Command6_, CommandBook_, Command4_, Command2_})
    bottom->addWidget(b);
  bottom->addStretch(1);
  Label119_ = makeLabel(central, "Label119", QString());
  Label119_->hide();
  bottom->addWidget(Label119_);
  Label106_ = makeLabel(central, "Label106", QString());
  Label106_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ui::setTextColour(Label106_, QColor(0xC0, 0, 0));
  bottom->addWidget(Label106_);
  column->addLayout(bottom);

  setCentralWidget(central);
  ui::installStatusBar(*this, QStringLiteral("04-04-02 Edition    "), QStringLiteral("截面特性"));
  // The window gets a fixed size worked out from twips, so it cannot be resized.
  setFixedSize(ui::twips(10065) - 8, ui::twips(8715) - 30);
}

void Section_Main::connectEvents() {
  connect(TabStrip1_, &QTabBar::currentChanged, this, &Section_Main::TabStrip1_Click);
  // A click on the tab already selected applies it again (currentChanged stays silent then).
  connect(TabStrip1_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == TabStrip1_->currentIndex()) TabStrip1_Click();
  });
  connect(Command1_, &QPushButton::clicked, this, &Section_Main::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &Section_Main::Command2_Click);
  connect(Command3_, &QPushButton::clicked, this, &Section_Main::Command3_Click);
  connect(Command4_, &QPushButton::clicked, this, &Section_Main::Command4_Click);
  connect(Command5_, &QPushButton::clicked, this, &Section_Main::Command5_Click);
  connect(Command6_, &QPushButton::clicked, this, &Section_Main::Command6_Click);
  connect(CommandBook_, &QPushButton::clicked, this, &Section_Main::CommandBook_Click);
  // Enter presses the focused button, or else the default one (calculate, when it is enabled); Esc
  // presses the cancel button (the exit, with its write-back).
  size_table_view::installDefaultAndCancel(*this, Command1_, Command2_);
  connectHTab();
  connectColdTabs();
  connectRolledTabs();
  connectTubeTabs();
  connectPictures();
}

void Section_Main::bindFields() {
  // Every dimension is a length in mm of at least 0: a 0 meets the computations' own guards, a
  // negative length is refused like a field without a number.
  auto length = [](double& member, const QString& caption) {
    ui::FieldOptions o{.caption = caption, .unit = QStringLiteral("mm")};
    // An unreadable text stores 0 and refuses. A negative number is stored but refused: "-5"
    // leaves -5 in the member and returns false. Only a number of 0 or more is accepted.
    o.store = [&member](const QString& t) {
      const auto x = readNumber(ui::s(t));
      member = x.value_or(0.0);
      return x.has_value() && *x >= 0;
    };
    return o;
  };
  ui::FieldOptions wall{.caption = QStringLiteral("截面厚度t"), .unit = QStringLiteral("mm")};
  // The wall thickness is stored through single(), and any value whose single-precision form is
  // not finite is refused too.
  wall.store = [this](const QString& t) {
    const auto x = readNumber(ui::s(t));
    rectTube_.t = single(x.value_or(0.0));
    return x.has_value() && *x >= 0 && isFiniteNumber(rectTube_.t);
  };
  fields_ = ui::FieldTable(*this, {
                                      {"Text1", 0, length(hInput_.h, QStringLiteral("截面高 h"))},
                                      {"Text2", 0, length(hInput_.b1, QStringLiteral("截面宽 b"))},
                                      {"Text3", 0, length(hInput_.tw, QStringLiteral("腹板厚 tw"))},
                                      {"Text4", 0, length(hInput_.t1, QStringLiteral("翼缘厚 t"))},
                                      {"Text7", 0, length(hInput_.b2, QStringLiteral("b2"))},
                                      {"Text8", 0, length(hInput_.t2, QStringLiteral("t2"))},
                                      {"Text5", 0, length(roundInput_.D, QStringLiteral("直径 D"))},
                                      {"Text6", 0, length(roundInput_.t, QStringLiteral("壁厚 t"))},
                                      {"Text9", 0, length(rectTube_.h, QStringLiteral("截面高b1"))},
                                      {"Text10", 0, length(rectTube_.b, QStringLiteral("截面宽b2"))},
                                      {"Text11", 0, wall},
                                      {"Text12", 0, length(channelInput_.h, QStringLiteral("C型钢 h"))},
                                      {"Text13", 0, length(channelInput_.b, QStringLiteral("C型钢 b"))},
                                      {"Text14", 0, length(channelInput_.c, QStringLiteral("C型钢 c"))},
                                      {"Text15", 0, length(channelInput_.t, QStringLiteral("C型钢 t"))},
                                      {"Text16", 0, length(zInput_.h, QStringLiteral("Z型钢 h"))},
                                      {"Text17", 0, length(zInput_.b, QStringLiteral("Z型钢 b"))},
                                      {"Text18", 0, length(zInput_.c, QStringLiteral("Z型钢 c"))},
                                      {"Text19", 0, length(zInput_.t, QStringLiteral("Z型钢 t"))},
                                  });
}

void Section_Main::bindResults() {
  bindHResults();
  bindTubeResults();
  bindColdResults();
  bindRolledResults();
}

bool Section_Main::readDimensions() {
  // While the window loads its defaults, a field not yet filled is no reason for a message.
  if (loading_) return !fields_.store();
  return fields_.readInputs();
}

void Section_Main::load() {
  // loading_ stays set through the whole load, so that readDimensions raises no message for fields
  // that are still empty.
  loading_ = true;
  setWindowTitle(QStringLiteral("截面特性"));
  loadHTab();
  loadColdTabs();
  loadRolledTabs();
  loadTubeTabs();
  calcMode_ = CalcH;
  pickKind_ = PickNone;
  pickerCaller_.reset();
  noticeSet_ = false;
  Label106_->setText(QString());
  Label106_->hide();
  TabStrip1_->setCurrentIndex(TabH);
  // Called directly because setCurrentIndex emits nothing when the index is already TabH; this way
  // the frame, buttons and calcMode_ are always set.
  TabStrip1_Click();
  // The window opens at the top-left corner of the available area of its screen.
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().topLeft());
  loading_ = false;
}

void Section_Main::showOnlyFrame(QWidget* frame) {
  for (QWidget* f : frames_) {
    if (f != frame) f->hide();
  }
  frame->show();
}

void Section_Main::hideSectionTabel() { section_form::hideRectTubeTable(); }

// Signals are blocked so that choosing the tab does not run TabStrip1_Click; the earlier blocked
// state is then restored rather than simply cleared.
void Section_Main::selectTabSilently(const QString& key) {
  for (int i = 0; i < TabStrip1_->count(); ++i) {
    if (TabStrip1_->tabData(i).toString() == key) {
      const bool was = TabStrip1_->blockSignals(true);
      TabStrip1_->setCurrentIndex(i);
      TabStrip1_->blockSignals(was);
    }
  }
}

void Section_Main::TabStrip1_Click() {
  const int index = TabStrip1_->currentIndex();
  if (index < 0) return;
  const QString key = TabStrip1_->tabData(index).toString();
  showOnlyFrame(frames_[index]);
  // Only the H, C, Z and rectangular-tube tabs calculate from typed dimensions, and refresh is
  // enabled on the H tab only. On other tabs calcMode_ keeps its last value.
  const bool calculates = key == u"HSteel" || key == u"CSteel" || key == u"ZSteel" || key == u"JSteel";
  Command1_->setEnabled(calculates);
  Command3_->setEnabled(key == u"HSteel");
  if (key == u"HSteel") calcMode_ = CalcH;
  if (key == u"CSteel") calcMode_ = CalcLippedChannel;
  if (key == u"ZSteel") calcMode_ = CalcLippedZ;
  if (key == u"JSteel") calcMode_ = CalcRectTube;
  // The rectangular tube table stays beside its own tab only.
  if (key != u"JSteel") hideSectionTabel();
  if (key == u"LSteel") {
    // The option buttons keep their state; the lists and pictures start again from equal angles.
    Picture4_->show();
    Picture5_->hide();
    List3_->setEnabled(true);
    List4_->setEnabled(false);
  }
}

// Unknown modes calculate nothing. calculatedTexts_ changes only after a successful calculation,
// so a failed one keeps the texts of the last good run.
void Section_Main::Command1_Click() {
  bool calculated = false;
  switch (calcMode_) {
    case CalcH:
      calculated = calculateH();
      break;
    case CalcRectTube:
      calculated = calculateRectTube();
      break;
    case CalcLippedChannel:
      calculated = calculateLippedChannel();
      break;
    case CalcLippedZ:
      calculated = calculateLippedZ();
      break;
    default:
      break;
  }
  if (calculated) calculatedTexts_ = fields_.checkedTexts();
}

// The calculation book of the section the shown tab holds: its kind, its dimensions, its picture and
// its properties as shown. A tab that calculates from typed dimensions gives its book only once the
// dimensions shown have been calculated; a section picked from a list is always shown as picked.
void Section_Main::CommandBook_Click() {
  // On a calculating tab, the book needs the field texts saved at the last successful calculation
  // to match the current ones. For example, after calculating with h = 200 and then typing 250,
  // the texts differ and the book is refused.
  if (Command1_->isEnabled() && (calculatedTexts_.empty() || calculatedTexts_ != fields_.checkedTexts())) {
    ui::refuseBookBeforeCheck();
    return;
  }
  const int index = TabStrip1_->currentIndex();
  if (index < 0) return;
  QWidget* frame = frames_[index];
  QString kind = TabStrip1_->tabText(index);
  // The '&' mnemonic markers are removed, and trimming drops the caption's padding blanks, so "
  // H型钢  " becomes "H型钢".
  kind.remove(QLatin1Char('&'));
  ui::Book book;
  book.calculator = windowTitle();
  book.inputs.push_back({QStringLiteral("截面类型"), kind.trimmed(), {}});
  for (const ui::BookRow& row : ui::bookInputs(fields_)) book.inputs.push_back(row);
  for (SectionPictureBox* box : frame->findChildren<SectionPictureBox*>()) {
    // Boxes that are hidden within the frame, have no painter, or have zero width are skipped; the
    // width check keeps the height ÷ width ratio finite.
    if (!box->isVisibleTo(frame) || !box->painter() || box->width() <= 0) continue;
    book.figures.push_back({kind.trimmed(), box->painter(), double(box->height()) / box->width()});
  }
  book.results = ui::describedResults(*frame);
  ui::saveCalculationBook(book);
}

void Section_Main::Command3_Click() {
  // Refresh clears only the H-section dimensions and the H results.
  for (QLineEdit* box : {Text1_, Text2_, Text3_, Text4_}) box->clear();
  // The emptied results are no longer a section to hand to a caller.
  lastH_.reset();
  for (QLabel* value : {Label3_, Label4_, Label5_, Label6_, Label7_, Label8_, Label9_, Label10_, Label20_})
    value->clear();
}

void Section_Main::Command4_Click() { ui::printWindowFlow(*this, ui::PrintWording::A); }

void Section_Main::Command2_Click() {
  // Before closing, a caller that is still live receives the section currently picked; with no
  // caller, or nothing picked, the window just closes.
  if (SectionPickerCaller* caller = liveCaller()) {
    if (const std::optional<PickedSection> picked = pickedSection()) caller->takeSection(*picked);
  }
  close();
}

}  // namespace ostrel::section
