// The controls of SingleBeam_main and their layout: header, case choice, lengths and loads,
// section, parameters, results and buttons.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "section/section_drawing.h"
#include "singlebeam/SingleBeam_main.h"
#include "singlebeam/beamcase_drawing.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::singlebeam {
namespace {

QString name(const char* n) { return QString::fromLatin1(n); }

// A label that is not the caption of an input (a unit, a note, a hidden holder of a text).
QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text) {
  auto* l = new QLabel(text, parent);
  if (objectName) l->setObjectName(name(objectName));
  return l;
}

QLineEdit* makeEdit(QWidget*, int index, int width) {
  return ui::textBox(QByteArray("Text").append(QByteArray::number(index)).constData(), width);
}

QComboBox* makeCombo(QWidget*, int index, bool editable, const QStringList& items) {
  QComboBox* c = ui::comboBox(QByteArray("Combo").append(QByteArray::number(index)).constData(), editable, items, 0);
  c->setCurrentIndex(-1);
  return c;
}

QGroupBox* makeFrame(QWidget*, const char* objectName, const QString& caption) {
  return ui::frame(objectName ? objectName : "", caption);
}

QLabel* caption(QWidget*, const char* objectName, const QString& text, QWidget* buddy) {
  return ui::caption(text, buddy, objectName);
}

const QSize kCaseIconSize(100, 38);
constexpr int kLengthWidth = 64;
constexpr int kLoadWidth = 72;
constexpr int kFactorWidth = 62;

}  // namespace

QWidget* SingleBeam_main::buildHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(4, 2, 4, 2);
  auto* title = makeLabel(header, "Label1", QStringLiteral("单跨梁设计与计算"));
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 15.75));
  ui::setTextColour(title, QColor(0, 0, 255));
  row->addWidget(title);
  row->addStretch(1);

  Text24_ = makeEdit(header, 24, 130);
  Text25_ = makeEdit(header, 25, 80);
  row->addWidget(caption(header, "Label16_16", QStringLiteral("工程名称："), Text24_));
  row->addWidget(Text24_);
  row->addSpacing(8);
  row->addWidget(caption(header, "Label16_17", QStringLiteral("梁编号："), Text25_));
  row->addWidget(Text25_);
  row->addSpacing(12);
  QPushButton* open = ui::button("Command6", QStringLiteral("打开工程"));
  connect(open, &QPushButton::clicked, this, &SingleBeam_main::Command6_Click);
  row->addWidget(open);
  row->addSpacing(12);
  Label65_ = new ui::LinkLabel(QStringLiteral("关于本程序..."), header);
  Label65_->setObjectName(QStringLiteral("Label65"));
  Label65_->setFont(ui::namedFont(QStringLiteral("宋体"), 10.5));
  QFont f = Label65_->font();
  f.setItalic(true);
  Label65_->setFont(f);
  Label65_->setMargin(2);
  Label65_->setFocusPolicy(Qt::TabFocus);
  row->addWidget(Label65_);
  return header;
}

QWidget* SingleBeam_main::buildCaseChoice() {
  auto* box = makeFrame(this, nullptr, QStringLiteral("荷载受力形式"));
  auto* col = new QVBoxLayout(box);

  auto* grid = new QGridLayout;
  Combo11_ = makeCombo(box, 11, false,
                       {QStringLiteral("简支梁"), QStringLiteral("一端简支一端固定梁"), QStringLiteral("两端固定梁"),
                        QStringLiteral("悬臂梁")});
  Text1_ = makeEdit(box, 1, 70);
  grid->addWidget(caption(box, "Label16_5", QStringLiteral("单跨梁形式："), Combo11_), 0, 0);
  grid->addWidget(Combo11_, 0, 1);
  grid->addWidget(caption(box, "Label3", QStringLiteral("选择荷载受力形式："), Text1_), 1, 0);
  grid->addWidget(Text1_, 1, 1, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  col->addLayout(grid);

  Image1_ = new BeamCaseView(box);
  Image1_->setObjectName(QStringLiteral("Image1"));
  Image1_->setAccessibleName(QStringLiteral("荷载受力形式图"));
  Image1_->setFixedSize(336, 206);
  col->addWidget(Image1_, 0, Qt::AlignHCenter);

  // The four case lists lie at the same place; one is visible at a time.
  auto* lists = new QWidget(box);
  auto* stack = new QStackedLayout(lists);
  stack->setStackingMode(QStackedLayout::StackAll);
  for (int i = 1; i <= 4; ++i) {
    auto* list = new QListWidget(lists);
    list->setObjectName(QStringLiteral("ListView%1").arg(i));
    list->setAccessibleName(ui::q(supportKindText(i)));
    list->setViewMode(QListView::IconMode);
    list->setIconSize(kCaseIconSize);
    list->setGridSize(QSize(kCaseIconSize.width() + 12, kCaseIconSize.height() + 24));
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    lists_[i] = list;
    stack->addWidget(list);
  }
  lists->setMinimumSize(3 * (kCaseIconSize.width() + 12) + 24, 3 * (kCaseIconSize.height() + 24) + 6);
  col->addWidget(lists, 1);
  return box;
}

QGroupBox* SingleBeam_main::buildLoadFrame(int which) {
  struct Names {
    const char* frame;
    const char* caption;
    int permanentNumber, variableNumber, standardNumber, designNumber, gammaGNumber, gammaQNumber;
    QLineEdit* SingleBeam_main::*permanent;
    QLineEdit* SingleBeam_main::*variable;
    QLineEdit* SingleBeam_main::*standard;
    QLineEdit* SingleBeam_main::*design;
    QComboBox* SingleBeam_main::*gammaG;
    QComboBox* SingleBeam_main::*gammaQ;
    const char* permanentLabel;
    const char* permanentCaption;
    const char* variableLabel;
    const char* variableCaption;
    const char* totalLabel;
    const char* totalCaption;
  };
  static const Names names[3] = {
      {"Frame3",
       "集中力：",
       6,
       7,
       16,
       8,
       1,
       2,
       &SingleBeam_main::Text6_,
       &SingleBeam_main::Text7_,
       &SingleBeam_main::Text16_,
       &SingleBeam_main::Text8_,
       &SingleBeam_main::Combo1_,
       &SingleBeam_main::Combo2_,
       "Label11_0",
       "恒载（KN）：",
       "Label12_0",
       "活载（KN）：",
       "Label9",
       "合计（KN）："},
      {"Frame4",
       "均布荷载：",
       9,
       10,
       17,
       11,
       3,
       4,
       &SingleBeam_main::Text9_,
       &SingleBeam_main::Text10_,
       &SingleBeam_main::Text17_,
       &SingleBeam_main::Text11_,
       &SingleBeam_main::Combo3_,
       &SingleBeam_main::Combo4_,
       "Label11_1",
       "恒载（KN/M）：",
       "Label12_1",
       "活载（KN/M）：",
       "Label13",
       "合计（KN/M）："},
      {"Frame5",
       "集中弯矩：",
       12,
       13,
       18,
       14,
       5,
       6,
       &SingleBeam_main::Text12_,
       &SingleBeam_main::Text13_,
       &SingleBeam_main::Text18_,
       &SingleBeam_main::Text14_,
       &SingleBeam_main::Combo5_,
       &SingleBeam_main::Combo6_,
       "Label2",
       "恒载（KN.M）：",
       "Label23",
       "活载（KN.M）：",
       "Label24",
       "合计（KN.M）："},
  };
  const Names& n = names[which];
  auto* frame = makeFrame(this, n.frame, QString::fromUtf8(n.caption));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(4);
  const QStringList gammaG = {QStringLiteral("0.9"), QStringLiteral("1.0"), QStringLiteral("1.2"),
                              QStringLiteral("1.35")};
  const QStringList gammaQ = {QStringLiteral("1.3"), QStringLiteral("1.4")};

  QLineEdit* permanent = this->*n.permanent = makeEdit(frame, n.permanentNumber, kLoadWidth);
  QLineEdit* variable = this->*n.variable = makeEdit(frame, n.variableNumber, kLoadWidth);
  QLineEdit* standard = this->*n.standard = makeEdit(frame, n.standardNumber, kLoadWidth);
  QLineEdit* design = this->*n.design = makeEdit(frame, n.designNumber, kLoadWidth);
  QComboBox* factorG = this->*n.gammaG = makeCombo(frame, n.gammaGNumber, true, gammaG);
  QComboBox* factorQ = this->*n.gammaQ = makeCombo(frame, n.gammaQNumber, true, gammaQ);
  for (QComboBox* c : {factorG, factorQ}) {
    c->setFixedWidth(kFactorWidth);
    c->setToolTip(QStringLiteral("荷载分项系数"));
  }
  factorG->setAccessibleName(QStringLiteral("γG"));
  factorQ->setAccessibleName(QStringLiteral("γQ"));
  for (QLineEdit* t : {permanent, variable, standard}) t->setToolTip(QStringLiteral("荷载标准值"));
  if (which != 2) design->setToolTip(QStringLiteral("荷载设计值"));
  design->setAccessibleName(QStringLiteral("设计值"));

  grid->addWidget(caption(frame, n.permanentLabel, QString::fromUtf8(n.permanentCaption), permanent), 0, 0);
  grid->addWidget(permanent, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("*"), frame), 0, 2);
  grid->addWidget(factorG, 0, 3);
  grid->addWidget(caption(frame, n.variableLabel, QString::fromUtf8(n.variableCaption), variable), 1, 0);
  grid->addWidget(variable, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("*"), frame), 1, 2);
  grid->addWidget(factorQ, 1, 3);
  grid->addWidget(caption(frame, n.totalLabel, QString::fromUtf8(n.totalCaption), standard), 2, 0);
  grid->addWidget(standard, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("— 标准值"), frame), 2, 2, 1, 2);
  grid->addWidget(design, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("— 设计值"), frame), 3, 2, 1, 2);
  grid->setColumnStretch(4, 1);
  return frame;
}

QWidget* SingleBeam_main::buildLengthsAndLoads() {
  auto* frame = makeFrame(this, "Frame1", QStringLiteral("输入基本参数："));
  auto* col = new QVBoxLayout(frame);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  const char* captions[4][2] = {{"Label4", "l："}, {"Label5", "a："}, {"Label6", "b："}, {"Label7", "c："}};
  const char* units[4] = {"Label22_0", "Label22_1", "Label22_2", "Label22_3"};
  QLineEdit** boxes[4] = {&Text2_, &Text3_, &Text4_, &Text5_};
  QLabel** captionLabels[4] = {nullptr, &Label5_, &Label6_, &Label7_};
  QLabel** unitLabels[4] = {nullptr, &Label22_1_, &Label22_2_, &Label22_3_};
  for (int i = 0; i < 4; ++i) {
    QLineEdit* box = *boxes[i] = makeEdit(frame, 2 + i, kLengthWidth);
    const int r = i / 2;
    const int c = (i % 2) * 4;
    QLabel* boxCaption = caption(frame, captions[i][0], QString::fromUtf8(captions[i][1]), box);
    QLabel* unit = makeLabel(frame, units[i], QStringLiteral("(M)"));
    if (captionLabels[i]) *captionLabels[i] = boxCaption;
    if (unitLabels[i]) *unitLabels[i] = unit;
    grid->addWidget(boxCaption, r, c, Qt::AlignRight);
    grid->addWidget(box, r, c + 1);
    grid->addWidget(unit, r, c + 2);
  }
  grid->setColumnMinimumWidth(3, 16);
  grid->setColumnStretch(7, 1);
  col->addLayout(grid);
  col->addWidget(makeLabel(frame, "Label8", QStringLiteral("荷载部分：")));

  // The three load frames lie at the same place; the case's load kind shows one.
  auto* loads = new QWidget(frame);
  auto* stack = new QStackedLayout(loads);
  stack->setStackingMode(QStackedLayout::StackAll);
  for (int i = 0; i < 3; ++i) {
    loadFrames_[i] = buildLoadFrame(i);
    loadFrames_[i]->setParent(loads);
    stack->addWidget(loadFrames_[i]);
  }
  col->addWidget(loads);
  return frame;
}

QWidget* SingleBeam_main::buildSection() {
  auto* frame = makeFrame(this, "Frame7", QStringLiteral("选择受荷截面"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(6);
  Combo7_ = makeCombo(frame, 7, false,
                      {QStringLiteral("H型钢"), QStringLiteral("工字钢"), QStringLiteral("槽钢"),
                       QStringLiteral("矩形管"), QStringLiteral("自定义")});
  auto* kindRow = new QHBoxLayout;
  kindRow->addWidget(caption(frame, "Label16_6", QStringLiteral("截面类型："), Combo7_));
  kindRow->addWidget(Combo7_);
  kindRow->addStretch(1);
  // The lightest sections of the chosen type that pass the check as the loads and limits stand.
  QPushButton* sizing = ui::button("Command8", QStringLiteral("优选截面"));
  sizing->setToolTip(QStringLiteral("按当前荷载、跨度、材质及挠度控制，列出满足全部验算的同类截面"));
  connect(sizing, &QPushButton::clicked, this, &SingleBeam_main::Command8_Click);
  kindRow->addWidget(sizing);
  grid->addLayout(kindRow, 0, 0, 1, 2);

  Picture1_ = new ui::PictureBox(frame, "Picture1");
  Picture1_->setPainter([this](QPainter& p, const QRectF& r) { section::drawGallerySection(p, r, sectionPicture_); });
  Picture1_->setAccessibleName(QStringLiteral("截面图"));
  Picture1_->setFixedSize(110, 96);
  auto* label27 = makeLabel(Picture1_, "Label27", QStringLiteral("图片类型："));
  label27->hide();
  Label34_ = makeLabel(Picture1_, "Label34", QString());
  Label34_->hide();
  grid->addWidget(Picture1_, 1, 0, 3, 1, Qt::AlignTop);

  Label25_ = makeLabel(frame, "Label25", QString());
  Label25_->setWordWrap(true);
  ui::setTextColour(Label25_, QColor(0, 0, 128));
  grid->addWidget(Label25_, 1, 1);

  auto* values = new QGridLayout;
  values->setHorizontalSpacing(0);
  values->setVerticalSpacing(1);
  // The caption is one text over the four boxes: each box takes the width of its part of it.
  const QString heading = QStringLiteral("Ix(cm4)   Wx(cm3)  Sx(cm3)  G(kg/m)");
  auto* label26 = makeLabel(frame, "Label26", heading);
  values->addWidget(label26, 0, 0, 1, 4);
  const QFontMetrics metrics(font());
  const QString parts[4] = {QStringLiteral("Ix(cm4)   "), QStringLiteral("Wx(cm3)  "), QStringLiteral("Sx(cm3)  "),
                            QStringLiteral("G(kg/m)")};
  const char* roles[4] = {"Ix", "Wx", "Sx", "G"};
  QLineEdit** boxes[4] = {&Text19_, &Text20_, &Text21_, &Text22_};
  for (int i = 0; i < 4; ++i) {
    QLineEdit* box = *boxes[i] = makeEdit(frame, 19 + i, 0);
    box->setAccessibleName(QString::fromLatin1(roles[i]));
    box->setMinimumWidth(metrics.horizontalAdvance(parts[i]) - 4);
    values->addWidget(box, 1, i);
    values->setColumnMinimumWidth(i, metrics.horizontalAdvance(parts[i]));
  }
  values->setColumnStretch(4, 1);
  Text22_->setToolTip(QStringLiteral("梁的自重尚未计入"));
  grid->addLayout(values, 2, 1);

  auto* thick = new QHBoxLayout;
  Text23_ = makeEdit(frame, 23, 40);
  Text15_ = makeEdit(frame, 15, 40);
  Text15_->setToolTip(QStringLiteral("腹板厚度"));
  thick->addWidget(caption(frame, "Label16_13", QStringLiteral("翼缘厚度:"), Text23_));
  thick->addWidget(Text23_);
  thick->addWidget(new QLabel(QStringLiteral("mm"), frame));
  thick->addSpacing(10);
  thick->addWidget(caption(frame, "Label16_11", QStringLiteral("腹板厚度:"), Text15_));
  thick->addWidget(Text15_);
  thick->addWidget(new QLabel(QStringLiteral("mm"), frame));
  thick->addStretch(1);
  grid->addLayout(thick, 3, 1);
  grid->setColumnStretch(1, 1);

  for (QLineEdit* t : {Text19_, Text20_, Text21_, Text22_, Text23_, Text15_}) {
    t->setFrame(false);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  return frame;
}

QWidget* SingleBeam_main::buildParameters() {
  auto* frame = makeFrame(this, "Frame8", QStringLiteral("相关参数"));
  auto* grid = new QGridLayout(frame);
  Combo10_ = ui::gradeList("Combo10", 0);
  Combo10_->setCurrentIndex(-1);
  Combo8_ = makeCombo(frame, 8, true,
                      {QStringLiteral("1.0"), QStringLiteral("1.05"), QStringLiteral("1.15"), QStringLiteral("1.2")});
  QStringList limits;
  for (const char* l : {"L/100", "L/150", "L/180", "L/200", "L/240", "L/250", "L/300", "L/350", "L/400", "L/500",
                        "L/600", "L/750", "L/1000"})
    limits << QString::fromLatin1(l);
  Combo9_ = makeCombo(frame, 9, true, limits);
  Combo9_->setToolTip(QStringLiteral("可直接修改输入"));
  for (QComboBox* c : {Combo10_, Combo8_, Combo9_}) c->setFixedWidth(90);
  grid->addWidget(caption(frame, "Label14", QStringLiteral("材质："), Combo10_), 0, 0, Qt::AlignRight);
  grid->addWidget(Combo10_, 0, 1);
  grid->addWidget(caption(frame, "Label16_8", QStringLiteral("x轴塑性发展系数："), Combo8_), 1, 0, Qt::AlignRight);
  grid->addWidget(Combo8_, 1, 1);
  grid->addWidget(caption(frame, "Label16_12", QStringLiteral("挠度控制："), Combo9_), 2, 0, Qt::AlignRight);
  grid->addWidget(Combo9_, 2, 1);
  grid->setColumnStretch(2, 1);
  return frame;
}

QWidget* SingleBeam_main::buildResults() {
  auto* column = new QWidget(this);
  auto* col = new QVBoxLayout(column);
  col->setContentsMargins(0, 0, 0, 0);

  auto valueLabel = [](QWidget*, const char* objectName) { return ui::resultLabel(objectName, 70); };

  auto* forces = Frame2_ = makeFrame(column, "Frame2", QStringLiteral("内力计算结果"));
  auto* fg = new QGridLayout(forces);
  const char* forceRows[3][2] = {
      {"Label16_0", "支座反力RA（KN）："}, {"Label16_1", "支座反力RB（KN）："}, {"Label16_2", "最大弯矩Mmax(KN.M)："}};
  const char* forceValues[3] = {"Label17", "Label18", "Label19"};
  for (int r = 0; r < 3; ++r) {
    QLabel* value = valueLabel(forces, forceValues[r]);
    fg->addWidget(caption(forces, forceRows[r][0], QString::fromUtf8(forceRows[r][1]), value), r, 0);
    fg->addWidget(value, r, 1);
  }
  fg->setColumnStretch(2, 1);
  col->addWidget(forces);

  auto* checks = Frame6_ = makeFrame(column, "Frame6", QStringLiteral("强度及刚度验算结果"));
  auto* cg = new QGridLayout(checks);
  struct Row {
    const char* caption;
    const char* text;
    const char* value;
    const char* verdict;
  };
  const Row rows[5] = {{"Label16_3", "弯曲正应力σmax(N/mm2)", "Label15", "Label30"},
                       {"Label16_4", "A处剪应力τA(N/mm2):", "Label20", "Label31"},
                       {"Label16_9", "B处剪应力τB(N/mm2):", "Label21", "Label32"},
                       {"Label16_7", "最大挠度  fmax(mm):", "Label28", "Label33"},
                       {"Label16_10", "相对挠度        ν:", "Label29", nullptr}};
  for (int r = 0; r < 5; ++r) {
    QLabel* value = valueLabel(checks, rows[r].value);
    cg->addWidget(caption(checks, rows[r].caption, QString::fromUtf8(rows[r].text), value), r, 0);
    cg->addWidget(value, r, 1);
    if (rows[r].verdict) {
      QLabel* verdict = makeLabel(checks, rows[r].verdict, QString());
      verdict->setMinimumWidth(48);
      cg->addWidget(verdict, r, 2);
    }
  }
  cg->setColumnStretch(3, 1);
  col->addWidget(checks);
  return column;
}

QWidget* SingleBeam_main::buildButtons() {
  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(4, 0, 4, 0);
  // The note wraps after "稳定，" where a phrase ends, not inside "稳定", and with no blanks to force
  // the break.
  auto* note = makeLabel(area, "Label16_18",
                         QStringLiteral("说明：本子程序未计入梁的整体稳定及局部稳定，在应用时应做进一步验算。"));
  note->setWordWrap(true);
  note->setFixedWidth(
      QFontMetrics(font()).horizontalAdvance(QStringLiteral("说明：本子程序未计入梁的整体稳定及局部稳定，")) + 6);
  ui::setTextColour(note, QColor(128, 0, 0));
  row->addWidget(note);
  row->addStretch(1);
  // The diagrams of the last check: beside the described buttons, on their left.
  QPushButton* diagrams = ui::button("Command7", QStringLiteral("内力图"));
  diagrams->setMinimumWidth(72);
  diagrams->setToolTip(QStringLiteral("剪力图、弯矩图、挠度图"));
  connect(diagrams, &QPushButton::clicked, this, &SingleBeam_main::Command7_Click);
  row->addWidget(diagrams);
  struct Button {
    const char* objectName;
    const char* text;
    void (SingleBeam_main::*clicked)();
  };
  const Button buttons[6] = {{"Command1", "计算", &SingleBeam_main::Command1_Click},
                             {"Command3", "界面打印", &SingleBeam_main::Command3_Click},
                             {"Command4", "查看计算结果", &SingleBeam_main::Command4_Click},
                             {"Command9", "计算书", &SingleBeam_main::Command9_Click},
                             {"Command5", "保存工程", &SingleBeam_main::Command5_Click},
                             {"Command2", "退出", &SingleBeam_main::Command2_Click}};
  for (const Button& b : buttons) {
    QPushButton* button = ui::button(b.objectName, QString::fromUtf8(b.text));
    button->setMinimumWidth(84);
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, b.clicked);
    if (b.clicked == &SingleBeam_main::Command1_Click) Command1_ = button;
  }
  Command1_->setDefault(true);
  return area;
}

void SingleBeam_main::buildForm() {
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(6, 4, 6, 4);
  outer->setSpacing(4);
  outer->addWidget(buildHeader());

  auto* body = new QHBoxLayout;
  body->setSpacing(6);
  body->addWidget(buildCaseChoice(), 0);

  auto* middle = new QVBoxLayout;
  middle->addWidget(buildLengthsAndLoads());
  middle->addWidget(buildSection());
  middle->addStretch(1);
  body->addLayout(middle, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(buildParameters());
  right->addWidget(buildResults());
  right->addStretch(1);
  body->addLayout(right, 1);
  outer->addLayout(body, 1);
  outer->addWidget(buildButtons());
}

}  // namespace ostrel::singlebeam
