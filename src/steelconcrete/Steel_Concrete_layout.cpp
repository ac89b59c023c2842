// The static look of Steel_Concrete: the header, the two pages, the result frame and the buttons.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "steelconcrete/Steel_Concrete.h"
#include "ui/fields.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::steelconcrete {
namespace {

// Result labels: grey ground, blank until a calculation writes them.
QLabel* result(const char* name, int width = 78) {
  // The grey shows only because auto-fill is switched on here; without it the label would not
  // paint the palette's Window colour set below.
  QLabel* l = ui::resultLabel(name, width);
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  l->setPalette(pal);
  // The "ostrelResult" property marks a label as a result. bindResults sets the same property on
  // the ratio labels it adds, so every result label is treated alike.
  l->setProperty("ostrelResult", true);
  return l;
}

// Each call uses two grid columns: the caption is right-aligned at column and the field sits at
// column + 1. A caller that puts two pairs side by side passes column 2 for the second pair, as
// the factors grid does.
void row(QGridLayout* g, int r, const QString& caption, QWidget* field, int column = 0) {
  g->addWidget(ui::caption(caption, field), r, column, Qt::AlignRight);
  g->addWidget(field, r, column + 1);
}

}  // namespace

// The header, the tab strip, the page area and the button grid are stacked top to bottom in the
// central widget. The page area gets stretch 1, so only it grows when the window is resized. The
// two pages are built by their own methods, and those methods also fill the members that later
// code reads.
void Steel_Concrete::buildForm() {
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(8, 4, 8, 2);
  outer->setSpacing(4);

  auto* top = new QHBoxLayout;
  auto* title = new QLabel(QStringLiteral("钢管混凝土柱"));
  title->setObjectName(QStringLiteral("Label1"));
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 15.75));
  ui::setTextColour(title, QColor(0, 0, 255));
  top->addWidget(title);
  top->addStretch(1);
  QLineEdit* Text15 = ui::textBox("Text15", 120);
  QLineEdit* Text16 = ui::textBox("Text16", 80);
  top->addWidget(ui::caption(QStringLiteral("工程名称："), Text15));
  top->addWidget(Text15);
  top->addSpacing(10);
  top->addWidget(ui::caption(QStringLiteral("柱编号："), Text16));
  top->addWidget(Text16);
  outer->addLayout(top);

  // The tab data, not the padded titles, identify the pages: pageField reads the current tab's
  // data as the saved page key and, on restore, selects the tab whose data matches the key.
  TabStrip1_ = new QTabBar(central);
  TabStrip1_->setObjectName(QStringLiteral("TabStrip1"));
  TabStrip1_->setExpanding(true);
  TabStrip1_->setDrawBase(true);
  // The runs of spaces only widen the tab's text; setTabData follows each addTab, so index 0 is
  // always "Cir" and index 1 is always "Rect".
  TabStrip1_->addTab(QStringLiteral("                圆形钢管混凝土柱                 "));
  TabStrip1_->setTabData(0, QStringLiteral("Cir"));
  TabStrip1_->addTab(QStringLiteral("                 矩形钢管混凝土柱               "));
  TabStrip1_->setTabData(1, QStringLiteral("Rect"));
  outer->addWidget(TabStrip1_);

  auto* stack = new QWidget(central);
  auto* cell = new QGridLayout(stack);
  cell->setContentsMargins(0, 0, 0, 0);
  // Both pages go into the same cell (0, 0) of one grid, so they overlap there; this layout does
  // not hide either of them.
  cell->addWidget(buildCircularPage(), 0, 0);
  cell->addWidget(buildRectangularPage(), 0, 0);
  outer->addWidget(stack, 1);

  // Two rows: the check and its documents above, the project and the window below.
  auto* buttons = new QGridLayout;
  buttons->setHorizontalSpacing(6);
  buttons->setVerticalSpacing(4);
  Command3_ = ui::button("Command3", QStringLiteral("计 算 &C"));
  // Being the default button, the calculate button is the one that Enter triggers in the window.
  Command3_->setDefault(true);
  Command5_ = ui::button("Command5", QStringLiteral("替 换 &R"));
  Command6_ = ui::button("Command6", QStringLiteral("界面打印&P"));
  Command7_ = ui::button("Command7", QStringLiteral("查看计算文件"));
  Command4_ = ui::button("Command4", QStringLiteral("退 出 &E"));
  CommandBook_ = ui::button("CommandBook", QStringLiteral("计算书&B"));
  Command10_ = ui::button("Command10", QStringLiteral("保存工程记录&K"));
  Command11_ = ui::button("Command11", QStringLiteral("打开工程&O"));
  // Each inner list is one grid row, and the position within the list gives the column.
  const QList<QList<QPushButton*>> rows = {{Command3_, Command5_, Command7_, CommandBook_},
                                           {Command10_, Command11_, Command6_, Command4_}};
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) {
      rows[r][c]->setMinimumWidth(110);
      // Columns are shifted by one so that column 0 stays empty for the stretch set below.
      buttons->addWidget(rows[r][c], r, c + 1);
    }
  // Columns 0 and 5 hold no widgets and take all the spare width, which keeps the four button
  // columns 1–4 centred.
  buttons->setColumnStretch(0, 1);
  buttons->setColumnStretch(5, 1);
  outer->addLayout(buttons);
}

// The section picture stands at the left. The grid on its right holds the four inputs, then the
// three stiffness results, then the replacement-tube results. The frame is returned so buildForm
// can place it, and it is also kept in Frame1_.
QWidget* Steel_Concrete::buildCircularPage() {
  Frame1_ = ui::frame("Frame1", QStringLiteral("圆形钢管"));
  auto* h = new QHBoxLayout(Frame1_);
  Picture2_ = new ui::PictureBox(Frame1_, "Picture2");
  Picture2_->setFixedSize(250, 250);
  Picture2_->setAccessibleName(QStringLiteral("圆形截面"));
  h->addWidget(Picture2_, 0, Qt::AlignTop);

  auto* g = new QGridLayout;
  g->setVerticalSpacing(8);
  row(g, 0, QStringLiteral("柱直径d(mm)："), ui::textBox("Text1", 90));
  row(g, 1, QStringLiteral("组合轴压弹性模量Esc："), ui::textBox("Text2", 90));
  Command1_ = ui::button("Command1", QStringLiteral("<<查表求得"));
  // The lookup button sits in column 2 of the Esc row, to the right of the field it fills.
  g->addWidget(Command1_, 1, 2);
  row(g, 2, QStringLiteral("换算系数 Kh2："), ui::textBox("Text3", 90));
  Command2_ = ui::button("Command2", QStringLiteral("<<查表求得"));
  g->addWidget(Command2_, 2, 2);
  row(g, 3, QStringLiteral("截面抵抗矩系数 αs："), ui::textBox("Text4", 90));
  // Row 4 holds no widgets; its minimum height only opens a gap between the inputs and the
  // results.
  g->setRowMinimumHeight(4, 16);
  row(g, 5, QStringLiteral("截面面积Asc(mm2)："), result("Label3", 130));
  row(g, 6, QStringLiteral("轴向刚度EA=Esc*Asc："), result("Label4", 130));
  row(g, 7, QStringLiteral("弯曲刚度EI："), result("Label5", 130));
  g->setRowMinimumHeight(8, 16);
  row(g, 9, QStringLiteral("替换截面："), result("Label6", 130));
  // Label7 has no caption and sits under Label6 in the field column. bindResults binds Label6 and
  // Label7 as the replacement's size text and error-ratio text.
  g->addWidget(result("Label7", 130), 10, 1);
  // The stretch on the empty row 11 pushes all rows to the top of the frame.
  g->setRowStretch(11, 1);
  h->addLayout(g, 1);
  return Frame1_;
}

// The upper band holds the picture, the section and material grid, and a right column with loads,
// factors and the replacement result. The result frame from buildResultFrame fills the rest of the
// page below them.
QWidget* Steel_Concrete::buildRectangularPage() {
  Frame2_ = ui::frame("Frame2", QStringLiteral("矩形钢管"));
  auto* v = new QVBoxLayout(Frame2_);
  v->setContentsMargins(6, 4, 6, 4);
  v->setSpacing(4);
  auto* top = new QHBoxLayout;
  Picture3_ = new ui::PictureBox(Frame2_, "Picture3");
  Picture3_->setFixedSize(190, 176);
  Picture3_->setAccessibleName(QStringLiteral("矩形截面"));
  top->addWidget(Picture3_, 0, Qt::AlignTop);

  auto* section = new QGridLayout;
  section->setVerticalSpacing(3);
  row(section, 0, QStringLiteral("a(mm)："), ui::textBox("Text5", 70));
  row(section, 1, QStringLiteral("b(mm)："), ui::textBox("Text6", 70));
  Text7_ = ui::textBox("Text7", 70);
  row(section, 2, QStringLiteral("t(mm)："), Text7_);
  Combo2_ = ui::comboBox(
      "Combo2", false, {QStringLiteral("Q235"), QStringLiteral("Q345"), QStringLiteral("Q390"), QStringLiteral("Q420")},
      76);
  row(section, 3, QStringLiteral("钢材牌号："), Combo2_);
  QStringList classes;
  // The concrete list is built from concreteTable, so its items are exactly the table's grades in
  // table order. Opening a project checks a saved grade against these items with findText.
  for (const ConcreteRow& r : concreteTable()) classes << QString::fromLatin1(r.grade);
  Combo1_ = ui::comboBox("Combo1", false, classes, 76);
  row(section, 4, QStringLiteral("混凝土强度等级："), Combo1_);
  QStringList seismic;
  // The seismic items come from kSeismicChoices as UTF-8 text.
  for (const char* c : kSeismicChoices) seismic << QString::fromUtf8(c);
  Combo3_ = ui::comboBox("Combo3", false, seismic, 76);
  row(section, 5, QStringLiteral("抗震："), Combo3_);
  section->setRowStretch(6, 1);
  top->addLayout(section);

  auto* right = new QVBoxLayout;
  QGroupBox* Frame4 = ui::frame("Frame4", QStringLiteral("内力参数"));
  auto* loads = new QGridLayout(Frame4);
  loads->setVerticalSpacing(3);
  row(loads, 0, QStringLiteral("N(KN)："), ui::textBox("Text8", 70));
  row(loads, 1, QStringLiteral("Mx(KN.M)："), ui::textBox("Text9", 70));
  row(loads, 2, QStringLiteral("My(KN.M)："), ui::textBox("Text10", 70));
  right->addWidget(Frame4);
  auto* factors = new QGridLayout;
  factors->setVerticalSpacing(3);
  struct Tipped {
    const char* name;
    const char* caption;
    const char* tip;
    int r, c;
  };
  // Two caption and field pairs share each row: β values in row 0 and the lengths in row 1, at
  // grid columns 0–1 and 2–3.
  const Tipped tipped[] = {{"Text13", "βx：", "平面内等效弯矩系数", 0, 0},
                           {"Text14", "βy：", "平面外等效弯矩系数", 0, 2},
                           {"Text11", "Lox：", "X方向计算长度", 1, 0},
                           {"Text12", "Loy：", "Y方向计算长度", 1, 2}};
  for (const Tipped& t : tipped) {
    QLineEdit* e = ui::textBox(t.name, 56);
    e->setToolTip(QString::fromUtf8(t.tip));
    row(factors, t.r, QString::fromUtf8(t.caption), e, t.c);
  }
  right->addLayout(factors);
  auto* replacement = new QGridLayout;
  // Label12 and Label13 are bound in bindResults to the rectangular replacement's size and ratio,
  // as Label6 and Label7 are on the circular page.
  row(replacement, 0, QStringLiteral("替换截面："), result("Label12", 150));
  replacement->addWidget(result("Label13", 150), 1, 1);
  right->addLayout(replacement);
  right->addStretch(1);
  top->addLayout(right, 1);
  v->addLayout(top);
  // The result frame gets stretch 1, so it takes all the vertical space the upper band leaves.
  v->addWidget(buildResultFrame(), 1);
  return Frame2_;
}

namespace {
// items before this index are laid out four to a row, and from this index on two to a row.
constexpr int kFirstCheck = 22;  // 强度一, the first of the six check values
}  // namespace

// This method fills rectangularRows_ and rectangularTips_ from the items table. bindResults reads
// rectangularRows_ and looks up this frame by its object name "Frame3", so it must run after this
// method.
QWidget* Steel_Concrete::buildResultFrame() {
  QGroupBox* Frame3 = ui::frame("Frame3", QStringLiteral("各参数计算结果"));
  auto* g = new QGridLayout(Frame3);
  g->setVerticalSpacing(2);
  g->setHorizontalSpacing(4);
  g->setContentsMargins(6, 2, 6, 4);
  struct Item {
    const char* caption;
    const char* tip;  // empty: none
    const char* name;
    const char* unit;
    // A pointer to the CfstTexts member whose text this label shows; the same pointer is captured
    // in the row's lambda and stored beside the label.
    ResultText CfstTexts::*text;
  };
  const Item items[] = {
      {"As：", "钢管截面面积", "Label8", "mm2", &CfstTexts::As},
      {"Ac：", "混凝土截面面积", "Label9", "mm2", &CfstTexts::Ac},
      {"EA：", "轴向刚度", "Label10", "N", &CfstTexts::EA},
      {"EI：", "弯曲刚度", "Label11", "N.mm2", &CfstTexts::EI},
      {"Nu：", "轴心受压承载力", "Label14", "N", &CfstTexts::Nu},
      {"αc：", "混凝土工作承担系数", "Label15", "", &CfstTexts::alphaC},
      {"dnx：", "混凝土绕X受压区高度", "Label16", "mm", &CfstTexts::dnx},
      {"dny：", "混凝土绕Y受压区高度", "Label17", "mm", &CfstTexts::dny},
      {"Mux：", "绕X轴抗弯承载力", "Label18", "N.mm", &CfstTexts::Mux},
      {"Muy：", "绕Y轴抗弯承载力", "Label19", "N.mm", &CfstTexts::Muy},
      {"Isx：", "钢管X轴截面惯性矩", "Label20", "mm4", &CfstTexts::Isx},
      {"Isy：", "钢管Y轴截面惯性矩", "Label21", "mm4", &CfstTexts::Isy},
      {"Icx：", "混凝土X轴截面惯性矩", "Label22", "mm4", &CfstTexts::Icx},
      {"Icy：", "混凝土Y轴截面惯性矩", "Label23", "mm4", &CfstTexts::Icy},
      {"φx：", "绕X轴心受压稳定系数", "Label24", "", &CfstTexts::phiX},
      {"φy：", "绕Y轴心受压稳定系数", "Label25", "", &CfstTexts::phiY},
      {"γx：", "", "Label26", "mm", &CfstTexts::ix},
      {"γy：", "", "Label27", "mm", &CfstTexts::iy},
      {"λx：", "X方向长细比", "Label28", "", &CfstTexts::lambdaX},
      {"λy：", "Y方向长细比", "Label29", "", &CfstTexts::lambdaY},
      {"NEx：", "绕X轴欧拉临界力", "Label30", "N", &CfstTexts::NEx},
      {"NEy：", "绕X轴欧拉临界力", "Label31", "N", &CfstTexts::NEy},
      {"强度一：", "", "Label32", "", &CfstTexts::S1},
      {"强度二：", "", "Label33", "", &CfstTexts::S2},
      {"X稳定一:", "", "Label42", "", &CfstTexts::X1},
      {"X稳定二:", "", "Label43", "", &CfstTexts::X2},
      {"Y稳定一:", "", "Label44", "", &CfstTexts::Y1},
      {"Y稳定二:", "", "Label45", "", &CfstTexts::Y2},
  };
  int i = 0;
  for (const Item& it : items) {
    const QString caption = QString::fromUtf8(it.caption);
    QLabel* value = result(it.name, 82);
    QLabel* cap = ui::caption(caption, value);
    // The pointer is copied into a local so that the lambda captures it by value, rather than
    // capturing the loop reference.
    ResultText CfstTexts::*text = it.text;
    // Every member given: GCC 12 fails on the defaulted verdict member of this template.
    rectangularRows_.push_back(ui::ResultSpec<CfstResult>{it.name, caption, QString::fromUtf8(it.unit),
                                                          [text](const CfstResult& r) { return (r.texts.*text).text; },
                                                          nullptr});
    rectangularTips_.push_back({value, text});
    // Empty tips, such as those of γx, γy and the six check rows, leave the caption without a
    // tooltip.
    if (*it.tip) cap->setToolTip(QString::fromUtf8(it.tip));
    // Four results a row; the six check values two a row, each with room on its right for its
    // utilisation (bindResults).
    const int r = i < kFirstCheck ? i / 4 : kFirstCheck / 4 + 1 + (i - kFirstCheck) / 2;
    const int c = i < kFirstCheck ? (i % 4) * 2 : ((i - kFirstCheck) % 2) * 4;
    g->addWidget(cap, r, c, Qt::AlignRight);
    g->addWidget(value, r, c + 1);
    ++i;
  }
  // The value columns 1, 3, 5 and 7 share the spare width equally, while the caption columns keep
  // their natural width.
  for (int c = 1; c < 8; c += 2) g->setColumnStretch(c, 1);
  return Frame3;
}

// This method must run after buildForm. It needs rectangularRows_ already filled and the Frame3
// frame with its grid layout already present among this window's descendants.
void Steel_Concrete::bindResults() {
  circularResults_ =
      ui::ResultTable<CircularResult>(*this, {
                                                 {"Label3", QStringLiteral("截面面积Asc"), QStringLiteral("mm2"),
                                                  [](const CircularResult& r) { return r.texts.Asc; }, nullptr},
                                                 {"Label4", QStringLiteral("轴向刚度EA"), QString(),
                                                  [](const CircularResult& r) { return r.texts.EA; }, nullptr},
                                                 {"Label5", QStringLiteral("弯曲刚度EI"), QString(),
                                                  [](const CircularResult& r) { return r.texts.EI; }, nullptr},
                                             });
  // The lambda builds a two-row table for a given pair of label names, so the circular and
  // rectangular replacement results share one layout of rows.
  const auto replacement = [this](const char* size, const char* ratio) {
    return ui::ResultTable<Replacement>(
        *this,
        {
            {size, QStringLiteral("替换截面"), QString(), [](const Replacement& r) { return r.sizeLabel; }, nullptr},
            {ratio, QStringLiteral("误差率"), QString(), [](const Replacement& r) { return r.ratioLabel; }, nullptr},
        });
  };
  circularReplacement_ = replacement("Label6", "Label7");
  rectangularReplacement_ = replacement("Label12", "Label13");
  rectangularResults_ = ui::ResultTable<CfstResult>(*this, rectangularRows_);
  // The utilisation of each check value, coloured as its formula's verdict, in the cell right of it.
  const char* checks[] = {"Label32", "Label33", "Label42", "Label43", "Label44", "Label45"};
  std::vector<ui::RatioSpec<CfstResult>> ratios;
  for (size_t i = 0; i < std::size(checks); ++i)
    ratios.push_back({checks[i], [i](const CfstResult& r) { return i < r.checks.size() ? &r.checks[i] : nullptr; }});
  rectangularResults_.withRatios(std::move(ratios));
  auto* grid = qobject_cast<QGridLayout*>(findChild<QWidget*>(QStringLiteral("Frame3"))->layout());
  for (const char* name : checks) {
    QLabel* ratio = rectangularResults_.ratioLabelOf(name);
    ratio->setProperty("ostrelResult", true);  // blank at load, as every result
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // The ratio's cell is found from where the check value's own label sits, so the ratio always
    // lands immediately to the right of it. For example, Label33 at row 6, column 5 puts its ratio
    // in columns 6–7.
    grid->getItemPosition(grid->indexOf(findChild<QLabel*>(QString::fromLatin1(name))), &row, &column, &rowSpan,
                          &columnSpan);
    grid->addWidget(ratio, row, column + 1, 1, 2);
  }
}

}  // namespace ostrel::steelconcrete
