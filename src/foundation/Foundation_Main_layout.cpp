// The static look of the isolated footing window: frames, captions, tooltips and the picture.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/Foundation_Main.h"
#include "ui/fields.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::foundation {
namespace {

// Width handed to every text box and list of the four parameter frames, so their field columns
// line up.
constexpr int kBoxWidth = 58;

// Takes any range whose elements convert to const char* and turns each UTF-8 text into a QString
// in the same order. The four item tables of the lists go through it.
QStringList listOf(const auto& texts) {
  QStringList l;
  for (const char* t : texts) l << QString::fromUtf8(t);
  return l;
}

// Puts the caption in column 0 and the field in column 1 of row r. The caption is returned so a
// caller can keep it in a member. A non-empty tip goes on both the field and its caption; an empty
// one leaves both without a tooltip.
QLabel* row(QGridLayout* grid, int r, const QString& text, QWidget* field, const char* captionName = nullptr,
            const QString& tip = QString()) {
  QLabel* cap = ui::caption(text, field, captionName);
  grid->addWidget(cap, r, 0);
  grid->addWidget(field, r, 1);
  if (!tip.isEmpty()) {
    field->setToolTip(tip);
    cap->setToolTip(tip);
  }
  return cap;
}

// The grid is installed on parent at once. Column 0 gets the stretch, so spare width goes to the
// captions and the fields stay at the right edge.
QGridLayout* compactGrid(QWidget* parent) {
  auto* g = new QGridLayout(parent);
  g->setContentsMargins(6, 4, 6, 4);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(3);
  g->setColumnStretch(0, 1);
  return g;
}

}  // namespace

// Every widget member stays nullptr until this runs, so code that reads those pointers has to run
// after it. The top-to-bottom order is the header, then the three columns, then the result frame.
void Foundation_Main::buildForm() {
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(8, 4, 8, 2);
  outer->setSpacing(4);
  outer->addWidget(buildHeader());

  auto* columns = new QHBoxLayout;
  columns->setSpacing(6);
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(buildSizeFrame());
  left->addWidget(buildLoadFrame());
  left->addStretch(1);
  auto* middle = new QVBoxLayout;
  middle->setSpacing(4);
  middle->addWidget(buildCapacityFrame());
  middle->addWidget(buildOtherFrame());
  middle->addStretch(1);
  // Created without a parent; it gets one when its layout is joined to the central widget's
  // layout.
  Picture1_ = new ui::PictureBox(nullptr, "Picture1");
  Picture1_->setAccessibleName(QStringLiteral("基础平面与剖面"));
  // The picture with the buttons under it on the right; the results across the whole width below,
  // with room right of each judged value for its utilisation.
  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  // The picture takes the column's spare height; the button block keeps its own.
  right->addWidget(Picture1_, 1);
  right->addWidget(buildButtons(), 0);
  // Only the right column stretches, so the picture takes the spare width while the two parameter
  // columns keep their natural width.
  columns->addLayout(left, 0);
  columns->addLayout(middle, 0);
  columns->addLayout(right, 1);
  outer->addLayout(columns, 1);
  // The result frame gets no stretch, so extra height goes to the columns above it.
  outer->addWidget(buildResultFrame(), 0);
}

QWidget* Foundation_Main::buildHeader() {
  auto* w = new QWidget;
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(QStringLiteral("独立基础设计"));
  title->setObjectName(QStringLiteral("Label2"));
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 15.75));
  ui::setTextColour(title, QColor(0, 0, 255));
  h->addWidget(title);
  h->addSpacing(12);
  // These two options sit in the header widget, apart from Option1_ and Option2_, which sit in the
  // capacity frame.
  Option3_ = ui::optionButton("Option3", QStringLiteral("验算基础尺寸"));
  Option4_ = ui::optionButton("Option4", QStringLiteral("自动计算基础尺寸"));
  h->addWidget(Option3_);
  h->addWidget(Option4_);
  h->addStretch(1);
  // The project name is the one box that keeps the caret where the click puts it.
  Text1_ = new QLineEdit;
  Text1_->setObjectName(QStringLiteral("Text1"));
  // Wider than the 60 given to Text2_.
  Text1_->setFixedWidth(90);
  Text2_ = ui::textBox("Text2", 60);
  h->addWidget(ui::caption(QStringLiteral("工程名称："), Text1_));
  h->addWidget(Text1_);
  h->addSpacing(6);
  h->addWidget(ui::caption(QStringLiteral("基础编号："), Text2_));
  h->addWidget(Text2_);
  return w;
}

QWidget* Foundation_Main::buildSizeFrame() {
  auto* f = ui::frame("Frame1", QStringLiteral("设计基本参数"));
  QGridLayout* g = compactGrid(f);
  Text3_ = ui::textBox("Text3", kBoxWidth);
  Text4_ = ui::textBox("Text4", kBoxWidth);
  Text5_ = ui::textBox("Text5", kBoxWidth);
  Text8_ = ui::textBox("Text8", kBoxWidth);
  Text9_ = ui::textBox("Text9", kBoxWidth);
  Text15_ = ui::textBox("Text15", kBoxWidth);
  Text18_ = ui::textBox("Text18", kBoxWidth);
  row(g, 0, QStringLiteral("砼柱截面长ac(mm)："), Text3_);
  row(g, 1, QStringLiteral("砼柱截面宽bc(mm)："), Text4_);
  row(g, 2, QStringLiteral("基础埋置深度d(m)："), Text5_, nullptr, QStringLiteral("一般自室外地面标高算起"));
  row(g, 3, QStringLiteral("基础底面长  L(m)："), Text8_, nullptr, QStringLiteral("边长应为100的倍数"));
  row(g, 4, QStringLiteral("基础底面宽  B(m)："), Text9_, nullptr, QStringLiteral("边长应为100的倍数"));
  row(g, 5, QStringLiteral("基础有效高度h0(mm)："), Text15_, nullptr, QStringLiteral("当不输入时程序将自动计算"));
  // Of this frame's captions, only the one for n is stored; the others are reachable only through
  // their fields.
  Label35_ =
      row(g, 6, QStringLiteral("自动计算时长宽比n："), Text18_, "Label35", QStringLiteral("一般为2，最大不应大于3"));
  return f;
}

QWidget* Foundation_Main::buildLoadFrame() {
  auto* f = ui::frame("Frame4", QStringLiteral("基础内力值"));
  QGridLayout* g = compactGrid(f);
  // The boxes are made in row order, so their numbers do not follow the rows: Text13_ (Mx) comes
  // above Text11_ (Vx), and Text14_ (My) above Text12_ (Vy).
  Text10_ = ui::textBox("Text10", kBoxWidth);
  Text13_ = ui::textBox("Text13", kBoxWidth);
  Text11_ = ui::textBox("Text11", kBoxWidth);
  Text14_ = ui::textBox("Text14", kBoxWidth);
  Text12_ = ui::textBox("Text12", kBoxWidth);
  row(g, 0, QStringLiteral("轴力 N (KN)："), Text10_);
  row(g, 1, QStringLiteral("弯矩 Mx(KN.M)："), Text13_, nullptr, QStringLiteral("应与图示方向保持一致"));
  row(g, 2, QStringLiteral("剪力 Vx (KN)："), Text11_, nullptr, QStringLiteral("当与图示方向相反时取负值"));
  // The My and Vy captions are the only ones of the load frame kept as members.
  MyCaption_ = row(g, 3, QStringLiteral("弯矩 My(KN.M)："), Text14_, nullptr, QStringLiteral("应与图示方向保持一致"));
  VyCaption_ =
      row(g, 4, QStringLiteral("剪力 Vy (KN)："), Text12_, nullptr, QStringLiteral("当与图示方向相反时取负值"));
  return f;
}

// The four lists offer only their items: their values change only when an item is picked, so a
// typed text that would be shown without being used cannot be entered.
QWidget* Foundation_Main::buildCapacityFrame() {
  auto* f = ui::frame("Frame2", QStringLiteral("地基承载力设计值"));
  QGridLayout* g = compactGrid(f);
  Option1_ = ui::optionButton("Option1", QStringLiteral("直接输入"));
  Option2_ = ui::optionButton("Option2", QStringLiteral("计算确定"));
  auto* options = new QHBoxLayout;
  options->addWidget(Option1_);
  options->addWidget(Option2_);
  options->addStretch(1);
  // The pair of options spans both grid columns in row 0, above the f box.
  g->addLayout(options, 0, 0, 1, 2);
  Text6_ = ui::textBox("Text6", kBoxWidth);
  Label4_ = row(g, 1, QStringLiteral("承载力设计值 f(kPa)："), Text6_, "Label4");
  // The formula is a caption spanning both columns and is kept as Label8_.
  Label8_ = new QLabel(QStringLiteral("f=fk+ηb*γ*(b-3)+ηd *γm*(d-0.5)"));
  Label8_->setObjectName(QStringLiteral("Label8"));
  g->addWidget(Label8_, 2, 0, 1, 2);
  Text7_ = ui::textBox("Text7", kBoxWidth);
  // The name given to row becomes the caption's object name, and the returned caption is kept, for
  // each caption of this frame that has a member.
  Label9_ = row(g, 3, QStringLiteral("承载力标准值fk(kPa)："), Text7_, "Label9");
  Combo1_ = ui::comboBox("Combo1", false, listOf(kWidthFactors), kBoxWidth);
  Label10_ = row(g, 4, QStringLiteral("宽度修正ηb："), Combo1_, "Label10");
  Combo2_ = ui::comboBox("Combo2", false, listOf(kDepthFactors), kBoxWidth);
  Label11_ = row(g, 5, QStringLiteral("深度修正ηd："), Combo2_, "Label11");
  Text16_ = ui::textBox("Text16", kBoxWidth);
  Label23_ = row(g, 6, QStringLiteral("γ："), Text16_, "Label23",
                 QStringLiteral("基础底面以下土的重度，地下水位以下取浮重度"));
  Text17_ = ui::textBox("Text17", kBoxWidth);
  Label24_ = row(g, 7, QStringLiteral("γm："), Text17_, "Label24",
                 QStringLiteral("基础底面以上土的加权平均重度，地下水位以下取浮重度"));
  return f;
}

QWidget* Foundation_Main::buildOtherFrame() {
  auto* f = ui::frame("Frame3", QStringLiteral("其他选用参数"));
  QGridLayout* g = compactGrid(f);
  // Neither caption here is kept; only the two lists are stored.
  Combo3_ = ui::comboBox("Combo3", false, listOf(kConcreteGrades), kBoxWidth);
  Combo4_ = ui::comboBox("Combo4", false, listOf(kReinforcementGrades), kBoxWidth);
  row(g, 0, QStringLiteral("混凝土强度等级："), Combo3_);
  row(g, 1, QStringLiteral("钢筋等级："), Combo4_);
  return f;
}

QWidget* Foundation_Main::buildResultFrame() {
  auto* f = ui::frame("Frame5", QStringLiteral("计算结果"));
  QGridLayout* g = compactGrid(f);
  g->setVerticalSpacing(2);
  struct Row {
    const char* caption;
    const char* name;
    QLabel** label;
  };
  // ex and ey are worked out and shown in metres. The result tables (Foundation_Main.cpp) give each
  // label its caption and unit for a screen reader.
  const Row rows[] = {
      {"基底平均压力值P(kPa)：", "Label25", &Label25_},        {"基底边缘最大压力值Pmax(kPa)：", "Label27", &Label27_},
      {"基底边缘最小压力值Pmin(kPa)：", "Label29", &Label29_}, {"地基承载力设计值f(kPa)：", "Label13", &Label13_},
      {"x方向偏心矩 ex(m)：", "Label31", &Label31_},           {"y方向偏心矩 ey(m)：", "Label33", &Label33_},
      {"自动计算基础有效高度:", "Label39", &Label39_},         {"长边方向配筋AsI(mm2)：", "Label43", &Label43_},
      {"短边方向配筋AsII(mm2)：", "Label45", &Label45_},
  };
  // Pressures and capacity on the left, eccentricities, height and bars on the right; the column
  // right of each value holds the utilisation of a check (makeResultTables).
  g->setColumnStretch(0, 0);
  // This resets compactGrid's stretch on column 0. Column 3, at least 10 wide, takes all spare
  // width and keeps the two halves apart.
  g->setColumnStretch(3, 1);
  g->setColumnMinimumWidth(3, 10);
  int i = 0;
  for (const Row& x : rows) {
    QLabel* value = ui::resultLabel(x.name, 64);
    *x.label = value;
    const QString text = QString::fromUtf8(x.caption);
    // The first four rows fill column 0. The rest start again at row 0 in column 4; for example, i
    // = 6 (Label39) goes to row 2, column 4, with its value in column 5.
    const int column = i < 4 ? 0 : 4;
    const int r = i < 4 ? i : i - 4;
    // Captions of the results are neither named nor stored.
    g->addWidget(new QLabel(text), r, column);
    g->addWidget(value, r, column + 1);
    ++i;
  }
  return f;
}

QWidget* Foundation_Main::buildButtons() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  // Each button gets the tip as its tooltip beside the text with its & shortcut.
  auto make = [](const char* name, const QString& text, const QString& tip) {
    QPushButton* b = ui::button(name, text);
    b->setToolTip(tip);
    return b;
  };
  Command1_ = make("Command1", QStringLiteral("计算&C"), QStringLiteral("计算"));
  Command2_ = make("Command2", QStringLiteral("界面打印&P"), QStringLiteral("界面打印"));
  Command3_ = make("Command3", QStringLiteral("计算文件保存&S"), QStringLiteral("计算文件保存"));
  Command4_ = make("Command4", QStringLiteral("退出&E"), QStringLiteral("退出"));
  Command5_ = make("Command5", QStringLiteral("保存工程记录&K"), QStringLiteral("保存工程记录"));
  Command6_ = make("Command6", QStringLiteral("打开工程&O"), QStringLiteral("打开已有工程"));
  CommandSize_ = make("CommandSize", QStringLiteral("自动确定尺寸&A"), QStringLiteral("满足承载力要求的最小基础尺寸"));
  CommandBook_ = make("CommandBook", QStringLiteral("计算书&B"), QStringLiteral("计算书"));
  Command1_->setDefault(true);
  Command1_->setAutoDefault(true);
  // Two columns of compact buttons, leaving the picture above them taller than wide (plan over section).
  g->setSpacing(3);
  int i = 0;
  // Placed by i/2 and i%2 in this order rather than the order of creation: Command1 and
  // CommandSize share row 0, CommandBook and Command5 row 1, Command6 and Command2 row 2, and
  // Command3 and Command4 row 3.
  for (QPushButton* b :
       {Command1_, CommandSize_, CommandBook_, Command5_, Command6_, Command2_, Command3_, Command4_}) {
    // A fixed height keeps the four rows of buttons short under the picture.
    b->setFixedHeight(23);
    g->addWidget(b, i / 2, i % 2);
    ++i;
  }
  return w;
}

}  // namespace ostrel::foundation
