// The static look of Joint_Main: controls, captions, tooltips, fixed notes and frames.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>

#include "joint/Joint_Main.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::joint {
namespace {

QLabel* named(const char* objectName, const QString& text) {
  auto* l = new QLabel(text);
  l->setObjectName(QString::fromLatin1(objectName));
  return l;
}

QWidget* noBorderFrame(const char* objectName, QLayout* layout) {
  auto* w = new QWidget;
  w->setObjectName(QString::fromLatin1(objectName));
  w->setLayout(layout);
  return w;
}

void tight(QLayout* l, int spacing = 3) {
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(spacing);
}

}  // namespace

void Joint_Main::buildForm() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Joint_Main_form"));
  central->setMouseTracking(true);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(6, 4, 6, 2);
  outer->setSpacing(4);
  outer->addWidget(buildHeader());
  auto* columns = new QHBoxLayout;
  columns->setSpacing(6);
  columns->addWidget(buildLayoutFrame(), 27);
  columns->addWidget(buildBoltFrame(), 36);
  columns->addWidget(buildRightColumn(), 37);
  outer->addLayout(columns, 1);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(1000);
  Label4_ = named("Label4", QString());
  Label4_->setParent(central);
  Label4_->hide();
}

QWidget* Joint_Main::buildHeader() {
  auto* row = new QHBoxLayout;
  tight(row, 6);
  auto* title = named("Label3", QStringLiteral("  拼接节点设计"));
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 15.75));
  ui::setTextColour(title, QColor(0, 0, 255));
  row->addWidget(title);
  row->addSpacing(12);
  Text1_ = ui::textBox("Text1", 150);
  row->addWidget(ui::caption(QStringLiteral("工程名称："), Text1_, "Label1"));
  row->addWidget(Text1_);
  Text2_ = ui::textBox("Text2", 80);
  row->addWidget(ui::caption(QStringLiteral("节点号："), Text2_, "Label2"));
  row->addWidget(Text2_);
  row->addStretch(1);
  auto* kind = new QHBoxLayout;
  tight(kind, 10);
  Option_[7] = ui::optionButton("Option7", QStringLiteral("梁柱连接"));
  Option_[8] = ui::optionButton("Option8", QStringLiteral("梁梁、柱柱连接"));
  kind->addWidget(Option_[7]);
  kind->addWidget(Option_[8]);
  row->addWidget(noBorderFrame("Frame9", kind));
  auto* w = new QWidget;
  w->setLayout(row);
  return w;
}

QGroupBox* Joint_Main::buildLayoutFrame() {
  auto* frame = ui::frame("Frame1", QStringLiteral("高强螺栓布置图"));
  auto* l = new QVBoxLayout(frame);
  tight(l);
  Label34_ = named("Label34", QString());
  Label34_->setFont(ui::namedFont(QStringLiteral("宋体"), 10.5, true));
  l->addWidget(Label34_);
  Image2_ = new ui::PictureBox(nullptr, "Image2");
  Image2_->setAccessibleName(QStringLiteral("高强螺栓布置图"));
  l->addWidget(Image2_, 1);
  return frame;
}

QGroupBox* Joint_Main::buildBoltFrame() {
  auto* frame = ui::frame("Frame2", QStringLiteral("高强螺栓布置参数"));
  auto* l = new QVBoxLayout(frame);
  tight(l);

  auto* rowsLine = new QHBoxLayout;
  Combo1_ = ui::comboBox("Combo1", true,
                         {QStringLiteral(" 二 排"), QStringLiteral(" 三 排"), QStringLiteral(" 四 排"),
                          QStringLiteral(" 五 排"), QStringLiteral(" 六 排"), QStringLiteral(" 七 排"),
                          QStringLiteral(" 八 排"), QStringLiteral(" 九 排"), QStringLiteral(" 十 排")},
                         80);
  rowsLine->addWidget(ui::caption(QStringLiteral("螺栓排数："), Combo1_, "Label5"));
  rowsLine->addWidget(Combo1_);
  rowsLine->addStretch(1);
  l->addLayout(rowsLine);
  // The arrangement pair has a parent of its own: option buttons choose among the buttons under
  // their parent, the grade pair's frame below included, and the grade must stay a Tab stop of its own.
  auto* arrangement = new QHBoxLayout;
  arrangement->setContentsMargins(0, 0, 0, 0);
  Option_[1] = ui::optionButton("Option1", QStringLiteral("对称布置"));
  Option_[2] = ui::optionButton("Option2", QStringLiteral("不对称布置"));
  arrangement->addWidget(Option_[1]);
  arrangement->addWidget(Option_[2]);
  arrangement->addStretch(1);
  auto* arrangementFrame = new QWidget;
  arrangementFrame->setLayout(arrangement);
  l->addWidget(arrangementFrame);

  auto* positions = ui::frame("Frame3", QStringLiteral("螺栓位置（单位：mm）"));
  auto* grid = new QGridLayout(positions);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  auto put = [&](int row, int col, const char* labelName, const QString& caption, const char* textName,
                 QLabel** captionLabel = nullptr) {
    auto* edit = ui::textBox(textName, 56);
    QLabel* c = ui::caption(caption, edit, labelName);
    if (captionLabel) *captionLabel = c;
    grid->addWidget(c, row, col * 2, Qt::AlignRight);
    grid->addWidget(edit, row, col * 2 + 1);
    return edit;
  };
  static const char* const gapLabels[] = {"Label6",  "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
                                          "Label13", "Label14", "Label15", "Label16", "Label17", "Label18"};
  static const char* const gapTexts[] = {"Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8", "Text9",
                                         "Text10", "Text11", "Text12", "Text13", "Text14", "Text15"};
  for (int k = 1; k <= 13; ++k) {
    const QString caption = k == 5 ? QStringLiteral("ef5") : QStringLiteral("ef%1:").arg(k);
    gaps_[k] = put((k - 1) / 2, (k - 1) % 2, gapLabels[k - 1], caption, gapTexts[k - 1], &gapCaptions_[k]);
  }
  Text16_ = put(7, 0, "Label22", QStringLiteral("b:"), "Text16");
  Text18_ = put(7, 1, "Label24", QStringLiteral("bs:"), "Text18");
  Text17_ = put(8, 0, "Label23", QStringLiteral("ew:"), "Text17");
  Text19_ = put(8, 1, "Label43", QStringLiteral("ef:"), "Text19");
  Text27_ = put(9, 0, "Label56", QStringLiteral("db:"), "Text27");
  Text28_ = put(9, 1, "Label57", QStringLiteral("dc:"), "Text28");
  Text29_ = put(10, 0, "Label58", QStringLiteral("tc:"), "Text29");
  Text23_ = put(10, 1, "Label38", QStringLiteral("tw:"), "Text23");
  Text20_ = put(11, 0, "Label50", QStringLiteral("a:"), "Text20");
  int row = 12;
  for (const auto& [name, text] : {std::pair{"Label28", QStringLiteral("dc、tc、tw-节点域宽度和厚度、梁腹板厚度")},
                                   std::pair{"Label61", QStringLiteral("db -- 斜梁端部高度或节点域高度")},
                                   std::pair{"Label33", QStringLiteral("(当不存在无加劲肋类端板时a 值输入为 0 )")}}) {
    auto* note = named(name, text);
    note->setWordWrap(true);
    grid->addWidget(note, row++, 0, 1, 4);
  }
  l->addWidget(positions);

  auto* sizeLine = new QHBoxLayout;
  Combo2_ = ui::comboBox("Combo2", true,
                         {QStringLiteral(" M16"), QStringLiteral(" M20"), QStringLiteral(" M22"),
                          QStringLiteral(" M24"), QStringLiteral(" M27"), QStringLiteral(" M30")},
                         72);
  sizeLine->addWidget(ui::caption(QStringLiteral("螺栓选用："), Combo2_, "Label19"));
  sizeLine->addWidget(Combo2_);
  sizeLine->addStretch(1);
  // The search for the smallest passing bolt stands beside the list it fills.
  SizingButton_ = ui::button("SizingButton", QStringLiteral("螺栓选型(&Z)"));
  SizingButton_->setToolTip(QStringLiteral("按当前布置与内力找出拉力和抗剪均满足要求的最小螺栓"));
  sizeLine->addWidget(SizingButton_);
  l->addLayout(sizeLine);
  auto* grade = new QHBoxLayout;
  tight(grade, 8);
  grade->addWidget(named("Label20", QStringLiteral("螺栓强度等级：")));
  Option_[3] = ui::optionButton("Option3", QStringLiteral("10.9级"));
  Option_[4] = ui::optionButton("Option4", QStringLiteral("8.8级"));
  grade->addWidget(Option_[3]);
  grade->addWidget(Option_[4]);
  grade->addStretch(1);
  l->addWidget(noBorderFrame("Frame4", grade));
  l->addStretch(1);
  return frame;
}

QWidget* Joint_Main::buildMembersFrame() {
  auto* members = ui::frame("Frame5", QStringLiteral("连接构件参数"));
  auto* ml = new QGridLayout(members);
  ml->setContentsMargins(4, 2, 4, 2);
  Combo3_ = ui::comboBox("Combo3", true,
                         {QStringLiteral(" 0.30"), QStringLiteral(" 0.35"), QStringLiteral(" 0.40"),
                          QStringLiteral(" 0.45"), QStringLiteral(" 0.50")},
                         72);
  Combo3_->setToolTip(QStringLiteral("系数可直接输入"));
  ml->addWidget(ui::caption(QStringLiteral("摩擦面抗滑移系数："), Combo3_, "Label21"), 0, 0);
  ml->addWidget(Combo3_, 0, 1, 1, 2);
  auto* steel = new QHBoxLayout;
  tight(steel, 8);
  Option_[5] = ui::optionButton("Option5", QStringLiteral("Q235"));
  Option_[6] = ui::optionButton("Option6", QStringLiteral("Q345"));
  steel->addWidget(Option_[5]);
  steel->addWidget(Option_[6]);
  auto* steelFrame = new QWidget;
  steelFrame->setLayout(steel);
  ml->addWidget(named("Label26", QStringLiteral("连接构件材质：")), 1, 0);
  ml->addWidget(steelFrame, 1, 1, 1, 2);
  return members;
}

QWidget* Joint_Main::buildForcesFrame() {
  auto* forces = ui::frame("Frame6", QStringLiteral("输入节点内力"));
  auto* fl = new QHBoxLayout(forces);
  tight(fl, 4);
  auto* M = ui::textBox("Text21", 60);
  auto* V = ui::textBox("Text22", 60);
  fl->addWidget(ui::caption(QStringLiteral("弯矩  M："), M, "Label30"));
  fl->addWidget(M);
  fl->addWidget(named("Label48", QStringLiteral("KN.M")));
  fl->addSpacing(8);
  fl->addWidget(ui::caption(QStringLiteral("剪力  V："), V, "Label31"));
  fl->addWidget(V);
  fl->addWidget(named("Label49", QStringLiteral("KN")));
  return forces;
}

QWidget* Joint_Main::buildSupportFrame() {
  auto* support = ui::frame("Frame7", QStringLiteral("端板支撑条件"));
  auto* sl = new QVBoxLayout(support);
  tight(sl);
  Image1_ = new ui::PictureBox(nullptr, "Image1");
  Image1_->setAccessibleName(QStringLiteral("端板支撑条件"));
  Image1_->setMinimumHeight(150);
  sl->addWidget(Image1_);
  return support;
}

namespace {

// The result cells, two a line: caption, value and, beside Nt, Nv and τ, their utilisation. What a
// screen reader says of each value (caption, value, unit) comes from the window's result table.
struct JointResultCell {
  const char* name;
  const char16_t* caption;
  const char16_t* tip;
};
const JointResultCell kJointResultCells[] = {
    {"Label29", u"Nt：", u"受力最大螺栓承受的拉力"},
    {"Label45", u"P：", u"高强度螺栓设计预拉力值"},
    {"Label27", u"Nv：", u"每个高强螺栓承受的剪力"},
    {"Label46", u"Nvb：", u"每个高强螺栓抗剪承载力设计值"},
    {"Label60", u"τ：", u"节点域剪应力"},
    {"Label55", u"t≥", u"比较结果所需端板厚度"},
};
constexpr int kJointResultCellCount = static_cast<int>(std::size(kJointResultCells));

int jointCellRow(int i) { return i / 2; }
int jointCellColumn(int i) { return (i % 2) * 3; }

}  // namespace

QWidget* Joint_Main::buildResultsFrame() {
  auto* results = ui::frame("Frame8", QStringLiteral("验算结果"));
  resultsGrid_ = new QGridLayout(results);
  resultsGrid_->setContentsMargins(4, 2, 4, 2);
  resultsGrid_->setVerticalSpacing(3);
  for (int i = 0; i < kJointResultCellCount; ++i) {
    const JointResultCell& cell = kJointResultCells[i];
    const QString caption = QString::fromUtf16(cell.caption);
    const QString tip = QString::fromUtf16(cell.tip);
    auto* value = ui::resultLabel(cell.name, 64);
    value->setAutoFillBackground(true);
    QPalette pal = value->palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    value->setPalette(pal);
    value->setToolTip(tip);
    if (i == 0) Label29_ = value;
    if (i == 4) Label60_ = value;
    auto* cap = new QLabel(caption);
    cap->setToolTip(tip);
    // Two results a line; the column after a value holds the utilisation of the left one (Nt, Nv, τ).
    resultsGrid_->addWidget(cap, jointCellRow(i), jointCellColumn(i), Qt::AlignRight);
    resultsGrid_->addWidget(value, jointCellRow(i), jointCellColumn(i) + 1);
  }
  resultsGrid_->addWidget(named("Label63", QStringLiteral("t--端板所需厚度")), 3, 0, 1, 3);
  resultsGrid_->addWidget(named("Label64", QStringLiteral("τ--节点域剪应力 ")), 3, 3, 1, 2);
  return results;
}

void Joint_Main::placeRatioLabels() {
  for (int i = 0; i < kJointResultCellCount; ++i)
    if (QLabel* ratio = results_.ratioLabelOf(kJointResultCells[i].name))
      resultsGrid_->addWidget(ratio, jointCellRow(i), jointCellColumn(i) + 2);
}

QLayout* Joint_Main::buildButtons() {
  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  Command2_ = ui::button("Command2", QStringLiteral("验算(&C)"));
  Command2_->setDefault(true);
  Command2_->setToolTip(QStringLiteral("验算"));
  Command3_ = ui::button("Command3", QStringLiteral("界面打印(&P)"));
  Command3_->setToolTip(QStringLiteral("打印界面"));
  Command4_ = ui::button("Command4", QStringLiteral("保存计算文件(&S)"));
  Command4_->setToolTip(QStringLiteral("保存计算结果文件"));
  Command1_ = ui::button("Command1", QStringLiteral("退出(&E)"));
  Command1_->setToolTip(QStringLiteral("退出程序"));
  CommandBook_ = ui::button("CommandBook", QStringLiteral("计算书(&B)"));
  CommandBook_->setToolTip(QStringLiteral("保存可打印、可编辑的计算书"));
  Command5_ = ui::button("Command5", QStringLiteral("保存工程记录(&K)"));
  Command6_ = ui::button("Command6", QStringLiteral("打开工程(&O)"));
  buttons->addWidget(Command2_, 0, 0);
  buttons->addWidget(Command4_, 0, 1);
  buttons->addWidget(CommandBook_, 1, 0);
  buttons->addWidget(Command3_, 1, 1);
  buttons->addWidget(Command5_, 2, 0);
  buttons->addWidget(Command6_, 2, 1);
  buttons->addWidget(Command1_, 3, 1);
  return buttons;
}

QLayout* Joint_Main::buildLinks() {
  auto* links = new QHBoxLayout;
  Label65_ = new ui::LinkLabel(QStringLiteral("关于本程序..."));
  Label65_->setObjectName(QStringLiteral("Label65"));
  QFont italic = Label65_->font();
  italic.setItalic(true);
  Label65_->setFont(italic);
  Label32_ = new ui::LinkLabel(QStringLiteral("查看规范有关规定..."));
  Label32_->setObjectName(QStringLiteral("Label32"));
  QFont bold = Label32_->font();
  bold.setBold(true);
  Label32_->setFont(bold);
  // The links are Tab stops: Enter or Space opens them as a click does.
  for (ui::LinkLabel* link : {Label65_, Label32_}) link->setFocusPolicy(Qt::StrongFocus);
  links->addWidget(Label65_);
  links->addStretch(1);
  links->addWidget(Label32_);
  return links;
}

QWidget* Joint_Main::buildRightColumn() {
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(buildMembersFrame());
  column->addWidget(buildForcesFrame());
  column->addWidget(buildSupportFrame(), 1);
  column->addWidget(buildResultsFrame());
  column->addLayout(buildButtons());
  column->addLayout(buildLinks());
  auto* path = new QHBoxLayout;
  Label35_ = named("Label35", QStringLiteral("路径："));
  path->addWidget(Label35_);
  Label37_ = named("Label37", QString());
  Label37_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  path->addWidget(Label37_, 1);
  column->addLayout(path);

  auto* w = new QWidget;
  w->setLayout(column);
  return w;
}

}  // namespace ostrel::joint
