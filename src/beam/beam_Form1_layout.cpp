// The static look of beam_Form1: frames, captions, units and tooltips.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "beam/beam_Form1.h"
#include "beam/beam_drawing.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::beam {
namespace {

using ui::caption;
using ui::comboBox;
using ui::frame;
using ui::resultLabel;
using ui::textBox;

// Section properties and thicknesses: no border, right-aligned, as the picker writes them.
QLineEdit* propertyBox(const char* name) {
  // Each section property and thickness box is made here. The width 72 goes to ui::textBox, and
  // then the frame is dropped and the text is right-aligned.
  QLineEdit* e = textBox(name, 72);
  e->setFrame(false);
  e->setAlignment(Qt::AlignRight);
  return e;
}

QPushButton* button(const char* name, const QString& text, const QString& tip = QString()) {
  // An empty tip leaves the tooltip as ui::button made it. Only a given tip is set.
  QPushButton* b = ui::button(name, text);
  if (!tip.isEmpty()) b->setToolTip(tip);
  return b;
}

// A row of the input grids: caption, field, unit.
void inputRow(QGridLayout* grid, int row, const QString& label, QWidget* field, const QString& unit = QString()) {
  // The caption always sits in column 0 and the field in column 1. buildGeometryFrame reads the
  // caption back by its grid position, so this placement must not change.
  grid->addWidget(caption(label, field), row, 0);
  grid->addWidget(field, row, 1);
  // Rows without a unit leave column 2 empty rather than holding an empty label.
  if (!unit.isEmpty()) grid->addWidget(new QLabel(unit), row, 2);
}

}  // namespace

void beam_Form1::buildForm() {
  // The font is set on the window, so child widgets without their own font inherit it.
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(8, 6, 8, 4);
  outer->setSpacing(6);

  auto* top = new QHBoxLayout;
  auto* title = new QLabel(QStringLiteral("简支梁设计验算："));
  title->setObjectName(QStringLiteral("Label28"));
  // Only the title gets the larger face and the blue text.
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 15.75));
  ui::setTextColour(title, QColor(0, 0, 255));
  top->addWidget(title);
  top->addStretch(1);
  Text9_ = textBox("Text9", 150);
  auto* nameCaption = caption(QStringLiteral("简支梁名称:"), Text9_);
  nameCaption->setObjectName(QStringLiteral("Label60"));
  top->addWidget(nameCaption);
  top->addWidget(Text9_);
  Command7_ = button("Command7", QStringLiteral("打开工程&O"));
  top->addSpacing(8);
  top->addWidget(Command7_);
  outer->addLayout(top);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(8);
  auto* left = new QVBoxLayout;
  // Left column from top to bottom: geometry, loads, then the section frame. Only the section
  // frame stretches, taking the spare height.
  left->addWidget(buildGeometryFrame());
  left->addWidget(buildLoadFrame());
  left->addWidget(buildSectionFrame(), 1);
  auto* right = new QVBoxLayout;
  auto* layoutFrame = frame("Frame4", QStringLiteral("简支梁布置简图"));
  auto* layoutBox = new QVBoxLayout(layoutFrame);
  // Created without a parent; adding it to layoutBox reparents it into the layout frame.
  Picture2_ = new ui::PictureBox(nullptr, "Picture2");
  Picture2_->setMinimumHeight(128);
  Picture2_->setPainter([](QPainter& p, const QRectF& r) { drawBeamLayout(p, r); });
  layoutBox->addWidget(Picture2_);
  right->addWidget(layoutFrame);
  // On the right, the result frame takes the spare height; the picture and the buttons keep their
  // natural size.
  right->addWidget(buildResultFrame(), 1);
  right->addWidget(buildButtons());
  columns->addLayout(left, 0);
  // The right column takes stretch 1 and the left column 0, so extra window width goes to the
  // picture and results.
  columns->addLayout(right, 1);
  outer->addLayout(columns, 1);

  // The window clock behind the report header: kept current, never shown.
  clock_ = new QLabel(central);
  clock_->setObjectName(QStringLiteral("Label_Clock"));
  clock_->hide();
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  // Only the one-second interval is set here; the timer is not started in this file.
  Timer1_->setInterval(1000);
}

QWidget* beam_Form1::buildGeometryFrame() {
  auto* g = frame("Frame1", QStringLiteral("几何参数"));
  auto* grid = new QGridLayout(g);
  grid->setVerticalSpacing(3);
  Text1_ = textBox("Text1");
  Text1_->setToolTip(QStringLiteral("简支梁长"));
  Text2_ = textBox("Text2");
  Text2_->setToolTip(QStringLiteral("简支梁间距"));
  inputRow(grid, 0, QStringLiteral("简支梁长（l）："), Text1_, QStringLiteral("( M )"));
  // The spacing caption is long, so it is shaped after the call that created it.
  inputRow(grid, 1, QStringLiteral("简支梁间距（b）：（受荷面宽）"), Text2_, QStringLiteral("( M )"));
  // The long caption breaks after its colon, the note "（受荷面宽）" going to a second line.
  if (auto* spacing = qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget())) {
    spacing->setWordWrap(true);
    // Fixing the width to the text up to the colon, plus 4 px, forces the wrap right after the
    // colon.
    spacing->setFixedWidth(spacing->fontMetrics().horizontalAdvance(QStringLiteral("简支梁间距（b）：")) + 4);
  }
  // Captions take the spare width, so fields and units stay at their own sizes.
  grid->setColumnStretch(0, 1);
  return g;
}

QWidget* beam_Form1::buildLoadFrame() {
  auto* g = frame("Frame2", QStringLiteral("荷载及相关参数"));
  auto* grid = new QGridLayout(g);
  grid->setVerticalSpacing(3);
  Text3_ = textBox("Text3");
  Text4_ = textBox("Text4");
  // Combo1 and Combo2 are editable and start with no items; the tooltip says the factor may be
  // typed.
  Combo1_ = comboBox("Combo1", true, {});
  Combo1_->setToolTip(QStringLiteral("系数可直接输入"));
  Combo2_ = comboBox("Combo2", true, {});
  Combo2_->setToolTip(QStringLiteral("系数可直接输入"));
  // Editable list of deflection limits; a ratio outside the list can be typed.
  Combo3_ =
      comboBox("Combo3", true,
               {QStringLiteral("1/150"), QStringLiteral("1/200"), QStringLiteral("1/250"), QStringLiteral("1/300"),
                QStringLiteral("1/350"), QStringLiteral("1/400"), QStringLiteral("1/500"), QStringLiteral("1/600"),
                QStringLiteral("1/800"), QStringLiteral("1/1000"), QStringLiteral("1/1200")},
               80);
  Combo10_ = ui::gradeList("Combo10", 80);
  // Editable plastic development factors. The tooltip reminds the user that the code decides the
  // value.
  Combo8_ = comboBox("Combo8", true,
                     {QStringLiteral("1.0"), QStringLiteral("1.05"), QStringLiteral("1.15"), QStringLiteral("1.2")});
  Combo8_->setToolTip(QStringLiteral("塑性发展系数应根据规范确定"));
  inputRow(grid, 0, QStringLiteral("恒载标准值（g）："), Text3_, QStringLiteral("(KN/M2)"));
  inputRow(grid, 1, QStringLiteral("活载标准值（q）："), Text4_, QStringLiteral("(KN/M2)"));
  inputRow(grid, 2, QStringLiteral("恒载分项系数(γG)："), Combo1_);
  inputRow(grid, 3, QStringLiteral("活载分项系数(γQ)："), Combo2_);
  inputRow(grid, 4, QStringLiteral("挠度控制："), Combo3_);
  inputRow(grid, 5, QStringLiteral("材质："), Combo10_);
  inputRow(grid, 6, QStringLiteral("x轴塑性发展系数:"), Combo8_);
  grid->setColumnStretch(0, 1);
  // Keeps the unit column at 52 px even in the rows that have no unit, so fields line up across
  // the frame.
  grid->setColumnMinimumWidth(2, 52);
  return g;
}

QWidget* beam_Form1::buildSectionFrame() {
  auto* g = frame("Frame7", QStringLiteral("选择受荷截面"));
  auto* box = new QGridLayout(g);
  box->setContentsMargins(8, 6, 8, 8);
  box->setVerticalSpacing(4);
  auto* typeRow = new QHBoxLayout;
  // The only non-editable list here: the section kind must be one of the five items.
  Combo7_ = comboBox("Combo7", false,
                     {QStringLiteral("H型钢"), QStringLiteral("工字钢"), QStringLiteral("槽钢"),
                      QStringLiteral("矩形管"), QStringLiteral("自定义")},
                     80);
  typeRow->addWidget(caption(QStringLiteral("截面类型："), Combo7_));
  typeRow->addWidget(Combo7_);
  typeRow->addStretch(1);
  Command9_ = button("Command9", QStringLiteral("优选截面(&S)"), QStringLiteral("按单位重量选出满足全部验算的截面"));
  typeRow->addWidget(Command9_);
  box->addLayout(typeRow, 0, 0, 1, 2);
  // The section picture sits beside the property grid (row 1, column 0) and is at least 108 px
  // square.
  Picture1_ = new ui::PictureBox(nullptr, "Picture1");
  Picture1_->setMinimumSize(108, 108);
  box->addWidget(Picture1_, 1, 0);
  // The designation label spans both columns under the picture and the properties, drawn as a
  // sunken panel.
  Label25_ = new QLabel;
  Label25_->setObjectName(QStringLiteral("Label25"));
  Label25_->setFrameShape(QFrame::Panel);
  Label25_->setFrameShadow(QFrame::Sunken);
  Label25_->setAutoFillBackground(true);
  Label25_->setMinimumHeight(20);
  // A screen reader announces the designation itself ("H型钢：350*200*6*8"), the role in the
  // description.
  Label25_->setAccessibleDescription(QStringLiteral("截面"));
  box->addWidget(Label25_, 2, 0, 1, 2);
  // Parented to the frame but not put in the layout, so it stays hidden and takes no space.
  Label34_ = new QLabel(g);
  Label34_->setObjectName(QStringLiteral("Label34"));
  Label34_->hide();

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(4);
  // The six boxes form a nested grid in row 1, column 1, beside the picture.
  Text19_ = propertyBox("Text19");
  Text20_ = propertyBox("Text20");
  Text21_ = propertyBox("Text21");
  Text22_ = propertyBox("Text22");
  Text22_->setToolTip(QStringLiteral("已计入梁的自重"));
  Text23_ = propertyBox("Text23");
  Text15_ = propertyBox("Text15");
  Text15_->setToolTip(QStringLiteral("腹板厚度"));
  inputRow(grid, 0, QStringLiteral("Ix(cm4):"), Text19_);
  inputRow(grid, 1, QStringLiteral("Wx(cm3):"), Text20_);
  inputRow(grid, 2, QStringLiteral("Sx(cm3):"), Text21_);
  inputRow(grid, 3, QStringLiteral("G(kg/m):"), Text22_);
  inputRow(grid, 4, QStringLiteral("翼缘厚度:"), Text23_, QStringLiteral("mm"));
  inputRow(grid, 5, QStringLiteral("腹板厚度:"), Text15_, QStringLiteral("mm"));
  box->addLayout(grid, 1, 1);
  box->setColumnStretch(0, 1);
  // Row 1, with the picture and properties, takes the frame's spare height.
  box->setRowStretch(1, 1);
  return g;
}

QWidget* beam_Form1::buildResultFrame() {
  auto* g = frame("Frame5", QStringLiteral("验算结果"));
  auto* grid = new QGridLayout(g);
  // Kept so placeRatioLabels can add the utilisation labels later; it must run after this frame is
  // built.
  resultGrid_ = grid;
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(6);
  grid->setHorizontalSpacing(3);
  Label13_ = resultLabel("Label13");
  Label15_ = resultLabel("Label15");
  Label58_ = resultLabel("Label58");
  Label17_ = resultLabel("Label17");
  Label19_ = resultLabel("Label19");
  Label21_ = resultLabel("Label21");
  Label23_ = resultLabel("Label23");
  Label11_ = resultLabel("Label11");
  Label27_ = resultLabel("Label27");
  Label29_ = resultLabel("Label29");
  // The three verdict labels are plain QLabels, not result labels.
  Label50_ = new QLabel;
  Label50_->setObjectName(QStringLiteral("Label50"));
  Label51_ = new QLabel;
  Label51_->setObjectName(QStringLiteral("Label51"));
  Label52_ = new QLabel;
  Label52_->setObjectName(QStringLiteral("Label52"));
  // verdict is null for rows that have no verdict, so column 3 is filled only for σ, τ and f.
  struct Row {
    const char* caption;
    QLabel* value;
    const char* unit;
    QLabel* verdict;
  };
  // The table order fixes the grid rows. σ, τ and f end up in rows 6, 7 and 8, the rows
  // placeRatioLabels uses.
  const Row rows[] = {
      {"荷载标准值    qk：", Label13_, "（KN/M2）", nullptr},
      {"荷载设计值    qd：", Label15_, "（KN/M2）", nullptr},
      {" 单元长度        荷载标准值  qkl：", Label58_, "（KN/M）", nullptr},
      {" 单元长度         荷载设计值  qdl：", Label17_, "（KN/M）", nullptr},
      {"跨中弯矩   M max：", Label19_, "（KN.M）", nullptr},
      {"支座剪力   V max：", Label21_, "（ KN ）", nullptr},
      {"弯曲正应力  σ：", Label23_, "（N/mm2）", Label50_},
      {"支座剪应力  τ：", Label11_, " （N/mm2）", Label51_},
      {"跨中挠度     f：", Label27_, "（mm）", Label52_},
  };
  int r = 0;
  for (const Row& row : rows) {
    // "单元长度" stands on its own line above the rest, as its blanks meant; the other captions' blanks
    // only align their symbols.
    QString caption = QString::fromUtf8(row.caption);
    // Only captions starting with " 单元长度" are split at their blank runs and trimmed. The others
    // keep their blanks for alignment.
    if (caption.startsWith(QStringLiteral(" 单元长度"))) caption = ui::breakAtBlankRuns(caption).trimmed();
    grid->addWidget(new QLabel(caption), r, 0);
    grid->addWidget(row.value, r, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(row.unit)), r, 2);
    if (row.verdict) grid->addWidget(row.verdict, r, 3);
    ++r;
  }
  // After the loop r is 9, so the deflection ratio gets row 9 with "L/" in front of its value.
  grid->addWidget(new QLabel(QStringLiteral("相对挠度L/［］：")), r, 0);
  auto* ratio = new QHBoxLayout;
  ratio->setSpacing(2);
  ratio->addWidget(new QLabel(QStringLiteral("L/")));
  // The value gets stretch 1 in the small row, so "L/" stays tight against it.
  ratio->addWidget(Label29_, 1);
  grid->addLayout(ratio, r, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnMinimumWidth(3, 40);
  // The empty row 10 takes spare height and keeps the result rows packed at the top.
  grid->setRowStretch(r + 1, 1);
  return g;
}

QWidget* beam_Form1::buildButtons() {
  auto* w = new QWidget;
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(0, 0, 0, 0);
  Command1_ = button("Command1", QStringLiteral("构件验算(&C)"), QStringLiteral("验算截面"));
  Command1_->setDefault(true);
  Command5_ = button("Command5", QStringLiteral("连接节点验算(&J)"));
  Command8_ = button("Command8", QStringLiteral("查看计算结果"));
  Command6_ = button("Command6", QStringLiteral("保存工程记录(&K)"));
  Command2_ = button("Command2", QStringLiteral("界面打印(&P)"), QStringLiteral("界面打印"));
  Command3_ = button("Command3", QStringLiteral("退出(&E)"), QStringLiteral("退出程序"));
  CommandBook_ = button("CommandBook", QStringLiteral("计算书(&B)"), QStringLiteral("输出计算书（PDF或可编辑的ODT）"));
  // Two rows of buttons; the exit button spans the last two columns of the second row.
  grid->addWidget(Command1_, 0, 0);
  grid->addWidget(Command5_, 0, 1);
  grid->addWidget(Command8_, 0, 2);
  grid->addWidget(CommandBook_, 0, 3);
  grid->addWidget(Command6_, 1, 0);
  grid->addWidget(Command2_, 1, 1);
  grid->addWidget(Command3_, 1, 2, 1, 2);
  return w;
}

void beam_Form1::placeRatioLabels() {
  // The utilisation stands right of its verdict, in a column of its own.
  const std::pair<const char*, int> rows[] = {{"Label50", 6}, {"Label51", 7}, {"Label52", 8}};
  for (const auto& [verdict, row] : rows) {
    // A verdict without a ratio label is skipped, leaving column 4 empty in that row.
    if (QLabel* ratio = results_.ratioLabelOf(verdict)) resultGrid_->addWidget(ratio, row, 4);
  }
  // Column 4 keeps 70 px even before any ratio is shown, so the grid does not shift when one
  // appears.
  resultGrid_->setColumnMinimumWidth(4, 70);
}

}  // namespace ostrel::beam
