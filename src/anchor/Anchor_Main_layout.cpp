// The static look of the column-base window: its frames, controls and captions.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "anchor/Anchor_Main.h"
#include "ui/fields.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::anchor {
namespace {

void setGround(QWidget* w, const QColor& colour) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
}

}  // namespace

void Anchor_Main::buildForm() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Anchor_Main_form"));
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(8, 6, 8, 4);
  outer->setSpacing(6);
  outer->addWidget(buildHeader());

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildDesignFrame());
  left->addWidget(buildBoltFrame());
  left->addWidget(buildResultFrame());
  left->addStretch(1);
  body->addLayout(left);
  body->addWidget(buildPictureFrame(), 1);
  outer->addLayout(body, 1);
  outer->addWidget(buildButtons());

  // The hidden clock of the report header and the three drawings the bolt count chooses from.
  Label33_ = new QLabel(central);
  Label33_->setObjectName(QStringLiteral("Label33"));
  Label33_->hide();
  Picture2_ = new ui::PictureBox(central, "Picture2");
  Picture3_ = new ui::PictureBox(central, "Picture3");
  Picture4_ = new ui::PictureBox(central, "Picture4");
  for (ui::PictureBox* hidden : {Picture2_, Picture3_, Picture4_}) hidden->hide();
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(1000);
}

QWidget* Anchor_Main::buildHeader() {
  auto* header = new QWidget;
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(QStringLiteral("柱脚锚栓设计"));
  title->setObjectName(QStringLiteral("Label32"));
  title->setFont(ui::namedFont(QStringLiteral("楷体_GB2312"), 15.75));
  ui::setTextColour(title, QColor(0, 0, 255));
  grid->addWidget(title, 0, 0, 1, 4, Qt::AlignLeft);

  Label15_ = new ui::LinkLabel(QStringLiteral("关于。。。"));
  Label15_->setObjectName(QStringLiteral("Label15"));
  QFont italic = Label15_->font();
  italic.setItalic(true);
  Label15_->setFont(italic);
  Label15_->setToolTip(QStringLiteral("关于主题"));
  Label15_->setFocusPolicy(Qt::StrongFocus);  // a Tab stop: Enter or Space opens it as a click does
  Label15_->setMargin(2);
  Label15_->setMinimumWidth(Label15_->sizeHint().width() + 8);
  setGround(Label15_, QColor(192, 192, 192));
  grid->addWidget(Label15_, 0, 4, Qt::AlignRight);

  Text5_ = ui::textBox("Text5", 160);
  Text7_ = ui::textBox("Text7", 80);
  grid->addWidget(ui::caption(QStringLiteral("工程名称："), Text5_, "Label36"), 1, 0);
  grid->addWidget(Text5_, 1, 1);
  grid->addWidget(ui::caption(QStringLiteral("锚栓号："), Text7_, "Label37"), 1, 2);
  grid->addWidget(Text7_, 1, 3, Qt::AlignLeft);
  grid->setColumnStretch(3, 1);
  return header;
}

QWidget* Anchor_Main::buildDesignFrame() {
  QGroupBox* frame = ui::frame("Frame1", QStringLiteral("基础设计参数"));
  auto* grid = new QGridLayout(frame);
  struct Row {
    const char* caption;
    const char* captionName;
    QLineEdit** edit;
    const char* name;
    const char* unit;
    const char* unitName;
  };
  const Row rows[] = {
      {"弯矩 M：", "Label2", &Text2_, "Text2", "(KN.M)", "Label9"},
      {"轴力 N ：", "Label1", &Text1_, "Text1", "(KN)", "Label8"},
      {"底板长 L：", "Label3", &Text3_, "Text3", "(mm)", "Label10"},
      {"底板宽 B：", "Label4", &Text4_, "Text4", "(mm)", "Label11"},
      {"锚栓至边距离d：", "Label6", &Text6_, "Text6", "(mm)", "Label13"},
  };
  int line = 0;
  for (const Row& r : rows) {
    *r.edit = ui::textBox(r.name, 90);
    grid->addWidget(ui::caption(QString::fromUtf8(r.caption), *r.edit, r.captionName), line, 0);
    grid->addWidget(*r.edit, line, 1);
    grid->addWidget(ui::caption(QString::fromUtf8(r.unit), nullptr, r.unitName), line, 2);
    ++line;
  }
  Combo1_ = ui::comboBox("Combo1", true, {}, 90);
  grid->addWidget(ui::caption(QStringLiteral("混凝土等级："), Combo1_, "Label7"), line, 0);
  grid->addWidget(Combo1_, line, 1);
  grid->setColumnStretch(2, 1);
  return frame;
}

QWidget* Anchor_Main::buildBoltFrame() {
  QGroupBox* frame = ui::frame("Frame2", QStringLiteral("选用锚栓"));
  auto* grid = new QGridLayout(frame);
  Combo2_ = ui::comboBox("Combo2", true, {}, 90);
  Combo3_ = ui::comboBox("Combo3", true, {}, 90);
  grid->addWidget(ui::caption(QStringLiteral("锚栓大小："), Combo2_, "Label14"), 0, 0);
  grid->addWidget(Combo2_, 0, 1, 1, 2, Qt::AlignLeft);
  grid->addWidget(ui::caption(QStringLiteral("单侧锚栓颗数："), Combo3_, "Label18"), 1, 0);
  grid->addWidget(Combo3_, 1, 1, 1, 2, Qt::AlignLeft);
  Option1_ = ui::optionButton("Option1", QString::fromLatin1(kSteelQ235));
  Option2_ = ui::optionButton("Option2", QString::fromLatin1(kSteelQ345));
  auto* steelCaption = ui::caption(QStringLiteral("锚栓材质："), Option1_, "Label17");
  grid->addWidget(steelCaption, 2, 0);
  grid->addWidget(Option1_, 2, 1);
  grid->addWidget(Option2_, 2, 2);
  // The search for the smallest passing size and count stands beside the lists it fills.
  SizingButton_ = ui::button("SizingButton", QStringLiteral("锚栓选型&Z"));
  SizingButton_->setToolTip(QStringLiteral("按当前底板与内力找出满足要求的最小锚栓大小与颗数"));
  grid->addWidget(SizingButton_, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  grid->setColumnStretch(3, 1);
  return frame;
}

QWidget* Anchor_Main::buildResultFrame() {
  QGroupBox* frame = ui::frame("frame3", QStringLiteral("计算结果"));
  auto* grid = new QGridLayout(frame);
  struct Row {
    const char* caption;
    const char* captionName;
    QLabel** label;
    const char* name;
    const char* unit;
  };
  const Row rows[] = {
      {"最大压应力           σmax：", "Label21", &Label24_, "Label24", "N/mm2"},
      {"最小压应力           σmin：", "Label20", &Label25_, "Label25", "N/mm2"},
      {"压应力分布长度           e：", "Label19", &Label26_, "Label26", "mm"},
      {"压应力合力至锚栓距离     x：", "Label12", &Label27_, "Label27", "mm"},
      {"压应力合力至轴心压力距离 a：", "Label5", &Label28_, "Label28", "mm"},
      {"锚栓所受最大拉力        Nt：", "Label22", &Label23_, "Label23", "KN"},
  };
  int line = 0;
  for (const Row& r : rows) {
    *r.label = ui::resultLabel(r.name, 70);
    setGround(*r.label, QColor(224, 224, 224));
    const QString caption = QString::fromUtf8(r.caption);
    const QString unit = QString::fromUtf8(r.unit);
    ui::describeResult(*r.label, caption, unit);
    grid->addWidget(ui::caption(caption, nullptr, r.captionName), line, 0);
    grid->addWidget(*r.label, line, 1);
    grid->addWidget(new QLabel(unit), line, 2);
    ++line;
  }
  Label31_ = new QLabel;
  Label31_->setObjectName(QStringLiteral("Label31"));
  Label31_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(Label31_, line, 1);
  // The concrete check's verdict: its message says it, this line keeps it beside the bolts' one.
  ConcreteVerdict_ = new QLabel;
  ConcreteVerdict_->setObjectName(QStringLiteral("ConcreteVerdict"));
  ConcreteVerdict_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(ui::caption(QStringLiteral("混凝土验算："), nullptr, "ConcreteCaption"), line + 1, 0);
  grid->addWidget(ConcreteVerdict_, line + 1, 1);
  return frame;
}

void Anchor_Main::placeRatioLabels() {
  // Each utilisation stands right of its verdict, in the unit column.
  auto* grid = static_cast<QGridLayout*>(findChild<QGroupBox*>(QStringLiteral("frame3"))->layout());
  for (QLabel* verdict : {Label31_, ConcreteVerdict_}) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(verdict), &row, &column, &rows, &columns);
    QLabel* ratio =
        verdict == Label31_ ? results_.ratioLabelOf("Label31") : concreteResults_.ratioLabelOf("ConcreteVerdict");
    grid->addWidget(ratio, row, 2);
  }
}

QWidget* Anchor_Main::buildPictureFrame() {
  QGroupBox* frame = ui::frame("Frame4", QStringLiteral("刚接柱脚形式及尺寸图"));
  auto* box = new QVBoxLayout(frame);
  Picture1_ = new ui::PictureBox(frame, "Picture1");
  Picture1_->setMinimumSize(280, 420);
  Picture1_->setAccessibleName(QStringLiteral("刚接柱脚形式及尺寸图"));
  box->addWidget(Picture1_);
  return frame;
}

QWidget* Anchor_Main::buildButtons() {
  auto* panel = new QWidget;
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  Command1_ = ui::button("Command1", QStringLiteral("锚栓验算&C"));
  Command2_ = ui::button("Command2", QStringLiteral("混凝土验算&H"));
  Command4_ = ui::button("Command4", QStringLiteral("界面打印&P"));
  Command3_ = ui::button("Command3", QStringLiteral("退出&E"));
  Command5_ = ui::button("Command5", QStringLiteral("保存计算文件&S"));
  Command6_ = ui::button("Command6", QStringLiteral("保存工程记录&K"));
  Command7_ = ui::button("Command7", QStringLiteral("打开已有工程&O"));
  Command1_->setDefault(true);
  int column = 0;
  for (QPushButton* b : {Command1_, Command2_, Command5_, Command6_, Command7_, Command4_, Command3_})
    grid->addWidget(b, 0, column++);
  Label34_ = new QLabel;
  Label34_->setObjectName(QStringLiteral("Label34"));
  Label34_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Label35_ = ui::caption(QStringLiteral("计算文件路径："), nullptr, "Label35");
  // The calculation book opens the second line, the path of the last calculation file follows it.
  CommandBook_ = ui::button("CommandBook", QStringLiteral("计算书&B"));
  CommandBook_->setToolTip(QStringLiteral("保存可打印、可编辑的计算书"));
  grid->addWidget(CommandBook_, 1, 0);
  grid->addWidget(Label35_, 1, 1);
  grid->addWidget(Label34_, 1, 2, 1, column - 2);
  return panel;
}

}  // namespace ostrel::anchor
