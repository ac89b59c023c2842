// The static look of the composite beam window: frames, captions, fields, result labels, buttons.
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "combinbeam/CombinBeam0.h"
#include "combinbeam/combinbeam_drawing.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::combinbeam {
namespace {

// The steel dimensions typed into the gaps of one caption, "H：  _  *  _  *  _ ...": the caption
// keeps its text, and each box sits over the blanks before an asterisk (the last after the last).
class DimensionRow final : public QWidget {
 public:
  // Moves the caption and the boxes into this row, so each box is placed by hand over the
  // caption's text rather than by a layout. The width is the caption's advance plus three spaces
  // and 40 px, which leaves room for the box after the last asterisk. The height is fixed at 24
  // px, and resizeEvent fits the boxes to it.
  DimensionRow(QLabel* caption, std::vector<QLineEdit*> boxes) : caption_(caption), boxes_(std::move(boxes)) {
    caption_->setParent(this);
    QFont f = caption_->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);  // widens the gaps so a four-digit value fits in each
    caption_->setFont(f);
    for (QLineEdit* b : boxes_) b->setParent(this);
    const QFontMetricsF fm(f);
    const QString text = caption_->text();
    const qreal width = fm.horizontalAdvance(text) + fm.horizontalAdvance(QStringLiteral("   ")) + 40;
    setFixedSize(static_cast<int>(width), 24);
  }

 protected:
  // Finds one gap per box. The first gap starts at the first space, after "H："; each asterisk ends
  // one gap and starts the next, and the last gap runs to the widget's edge. Each asterisk pushes
  // one start and one end, so starts and ends always have the same size and ends[k] is safe. With
  // five asterisks there are six gaps for the six boxes.
  void resizeEvent(QResizeEvent*) override {
    caption_->setGeometry(0, 0, width(), height());
    const QFontMetricsF fm(caption_->font());
    const QString text = caption_->text();
    std::vector<qreal> starts;  // x where each gap begins
    std::vector<qreal> ends;    // x where it ends
    starts.push_back(fm.horizontalAdvance(text.left(static_cast<int>(text.indexOf(QLatin1Char(' '))))));
    for (qsizetype i = text.indexOf(QLatin1Char('*')); i >= 0; i = text.indexOf(QLatin1Char('*'), i + 1)) {
      ends.push_back(fm.horizontalAdvance(text.left(static_cast<int>(i))));
      starts.push_back(fm.horizontalAdvance(text.left(static_cast<int>(i + 1))));
    }
    ends.push_back(width());
    for (size_t k = 0; k < boxes_.size() && k < starts.size(); ++k) {
      // A box is its gap less 4 px, at least 20 px and at most 56 px, set 2 px in from the gap's
      // start. For a gap from 30 to 90 px: 56, placed at x = 32. A gap from 30 to 50 px still gets
      // the 20 px floor, so the box runs past the gap.
      const qreal w = std::max<qreal>(20, ends[k] - starts[k] - 4);
      boxes_[k]->setGeometry(static_cast<int>(starts[k] + 2), 1, static_cast<int>(std::min<qreal>(w, 56)),
                             height() - 2);
    }
  }

 private:
  QLabel* caption_;
  std::vector<QLineEdit*> boxes_;
};

QLabel* unitLabel(const QString& text) { return new QLabel(text); }

// A frame is announced by its own title: without a name of its own, a frame inside another frame
// would be named after the outer one ("钢结构部分的特性" read as "计算结果").
void nameFramesByTitle(QWidget& root) {
  // findChildren searches all descendants by default, so frames nested inside frames get named
  // too. A frame that already has an accessible name keeps it.
  for (QGroupBox* g : root.findChildren<QGroupBox*>())
    if (g->accessibleName().isEmpty()) g->setAccessibleName(g->title());
}

// Caption, value, unit in one grid row (the window's result table names the value by both).
void addResultRow(QGridLayout* g, int row, const QString& captionText, const char* name, const QString& unit) {
  QLabel* value = ui::resultLabel(name, 78);
  // The caption goes in column 0, aligned right, the value in column 1 and the unit in column 2,
  // so the rows of one frame line up.
  g->addWidget(ui::caption(captionText), row, 0, Qt::AlignRight);
  g->addWidget(value, row, 1);
  g->addWidget(unitLabel(unit), row, 2);
}

}  // namespace

// Stacks the header, a two-column body and the buttons. The body takes the spare height; inside it
// the right column takes the spare width, and the picture takes the right column's spare height.
// The left column's stretch keeps its two frames at the top.
void CombinBeam0::buildForm() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("CombinBeam0_central"));
  auto* v = new QVBoxLayout(central);
  v->setContentsMargins(8, 6, 8, 4);
  v->setSpacing(6);
  v->addWidget(buildHeader());
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(buildGeometry());
  left->addWidget(buildParameters());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(buildResults());
  right->addWidget(buildPictureAndNotes(), 1);
  body->addLayout(left);
  body->addLayout(right, 1);
  v->addLayout(body, 1);
  v->addWidget(buildButtons());
  setCentralWidget(central);
  // Runs last so every frame built above, nested ones included, exists when the frames are named.
  nameFramesByTitle(*central);
}

QWidget* CombinBeam0::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(QStringLiteral("组合梁截面特性"));
  title->setObjectName(QStringLiteral("Label1"));
  title->setFont(ui::namedFont(QStringLiteral("华文细黑"), 16, true));
  row->addWidget(title);
  // The stretch pushes the about link to the right edge of the header.
  row->addStretch();
  Label65_ = new ui::LinkLabel(QStringLiteral("关于本程序..."), header);
  Label65_->setObjectName(QStringLiteral("Label65"));
  QFont f = ui::namedFont(QStringLiteral("宋体"), 10.5);
  f.setItalic(true);
  Label65_->setFont(f);
  Label65_->setMargin(2);
  Label65_->setAutoFillBackground(true);
  // Reached with Tab like a button; Enter or Space opens the about window.
  Label65_->setFocusPolicy(Qt::TabFocus);
  row->addWidget(Label65_);
  return header;
}

// Builds the steel row, the slab row, the be row, the region choice and the two reinforcement
// fields, in that order from the top.
QWidget* CombinBeam0::buildGeometry() {
  QGroupBox* frame = ui::frame("Frame1", QStringLiteral("基本几何参数"));
  auto* v = new QVBoxLayout(frame);
  v->setSpacing(4);
  v->addWidget(ui::caption(QStringLiteral("H型钢部分：hs*b1*(b2)*tw*t1*(t2)"), nullptr, "Label2_0"));
  std::vector<QLineEdit*> steel;
  const char* steelNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
  const char* steelRoles[] = {"hs", "b1", "b2", "tw", "t1", "t2"};
  for (int i = 0; i < 6; ++i) {
    // DimensionRow sets each of these boxes' geometry itself, so no width is given here.
    QLineEdit* e = ui::textBox(steelNames[i], 0);
    // The accessible names give the boxes the roles hs, b1, b2, tw, t1, t2, in the order of the
    // caption above them.
    e->setAccessibleName(QString::fromLatin1(steelRoles[i]));
    steel.push_back(e);
  }
  // The five asterisks give six gaps, one for each of the six steel boxes in order.
  auto* steelCaption = ui::caption(QStringLiteral("H：       *       *       *       *       *"), nullptr, "Label3_0");
  v->addWidget(new DimensionRow(steelCaption, steel));

  v->addWidget(ui::caption(QStringLiteral("混凝土部分：hc1*hc2"), nullptr, "Label4"));
  auto* concrete = new QHBoxLayout;
  QLineEdit* Text8 = ui::textBox("Text8", 60);
  Text8->setAccessibleName(QStringLiteral("hc1"));
  QLineEdit* Text9 = ui::textBox("Text9", 60);
  Text9->setAccessibleName(QStringLiteral("hc2"));
  // The 24 px indent sets the slab boxes in from the frame's left edge.
  concrete->addSpacing(24);
  concrete->addWidget(Text8);
  concrete->addWidget(new QLabel(QStringLiteral("*")));
  concrete->addWidget(Text9);
  concrete->addStretch();
  v->addLayout(concrete);

  auto* width = new QHBoxLayout;
  QLineEdit* Text7 = ui::textBox("Text7", 70);
  width->addWidget(ui::caption(QStringLiteral("计算宽度be："), Text7, "Label3_27"));
  width->addWidget(Text7);
  // Sits beside Text7, the be field that the effective-width window fills.
  Command5_ = ui::button("Command5", QStringLiteral("<< 计算求得"));
  width->addWidget(Command5_);
  width->addStretch();
  v->addLayout(width);

  Option3_ = ui::optionButton("Option3", QStringLiteral("连续组合梁中部区段截面"));
  Option4_ = ui::optionButton("Option4", QStringLiteral("连续梁近支座部分截面"));
  // The two region buttons share one exclusive group, so checking one unchecks the other. The
  // group is a child of the frame and is deleted with it.
  auto* regions = new QButtonGroup(frame);
  regions->addButton(Option3_);
  regions->addButton(Option4_);
  v->addWidget(Option3_);
  v->addWidget(Option4_);
  auto* bars = new QGridLayout;
  QLineEdit* Text10 = ui::textBox("Text10", 60);
  QLineEdit* Text11 = ui::textBox("Text11", 60);
  // These captions are kept as members, unlike most captions here, so they can be enabled and
  // disabled together with Text10 and Text11.
  Label3_28_ = ui::caption(QStringLiteral("计算宽度be范围内混凝土上层钢筋(mm2)："), Text10, "Label3_28");
  bars->addWidget(Label3_28_, 0, 0);
  bars->addWidget(Text10, 0, 1);
  Label3_29_ = ui::caption(QStringLiteral("钢筋重心离混凝土顶面距离      (mm)："), Text11, "Label3_29");
  bars->addWidget(Label3_29_, 1, 0);
  bars->addWidget(Text11, 1, 1);
  v->addLayout(bars);
  return frame;
}

QWidget* CombinBeam0::buildParameters() {
  QGroupBox* frame = ui::frame("Frame2", QStringLiteral("相关参数"));
  auto* g = new QGridLayout(frame);
  QStringList grades;
  // The box lists the grade names in the order of kConcreteGrades.
  for (const ConcreteGrade& c : kConcreteGrades) grades << QString::fromLatin1(c.name);
  Combo1_ = ui::comboBox("Combo1", true, grades, 80);
  g->addWidget(ui::caption(QStringLiteral("混凝土强度："), Combo1_, "Label5"), 0, 0, Qt::AlignRight);
  g->addWidget(Combo1_, 0, 1);
  // Ec and αE are shown as results next to the inputs that decide them, not in the results frame.
  QLabel* Label7 = ui::resultLabel("Label7", 70);
  g->addWidget(ui::caption(QStringLiteral("混凝土弹性模量Ec："), nullptr, "Label6"), 1, 0, Qt::AlignRight);
  g->addWidget(Label7, 1, 1);
  g->addWidget(unitLabel(QStringLiteral("N/mm2")), 1, 2);
  QLabel* Label9 = ui::resultLabel("Label9", 70);
  g->addWidget(ui::caption(QStringLiteral("弹性模量比值 αE："), nullptr, "Label8"), 2, 0, Qt::AlignRight);
  g->addWidget(Label9, 2, 1);
  Option1_ = ui::optionButton("Option1", QStringLiteral("考虑混凝土徐变"));
  Option2_ = ui::optionButton("Option2", QStringLiteral("不考虑混凝土徐变"));
  // The creep pair gets its own group, so it is exclusive apart from the region pair.
  auto* creep = new QButtonGroup(frame);
  creep->addButton(Option1_);
  creep->addButton(Option2_);
  g->addWidget(Option1_, 3, 0, 1, 3);
  g->addWidget(Option2_, 4, 0, 1, 3);
  return frame;
}

// Puts the steel part's properties (Label10 to Label14) beside the composite section's (Label15 to
// Label19). These two frames nested in "计算结果" are why frames are named by their own titles.
QWidget* CombinBeam0::buildResults() {
  QGroupBox* frame = ui::frame("Frame3", QStringLiteral("计算结果"));
  auto* h = new QHBoxLayout(frame);
  QGroupBox* steel = ui::frame("Frame4", QStringLiteral("钢结构部分的特性"));
  auto* gs = new QGridLayout(steel);
  addResultRow(gs, 0, QStringLiteral("As："), "Label10", QStringLiteral("cm2"));
  addResultRow(gs, 1, QStringLiteral("Ys："), "Label11", QStringLiteral("cm"));
  addResultRow(gs, 2, QStringLiteral("Is："), "Label12", QStringLiteral("cm4"));
  addResultRow(gs, 3, QStringLiteral("Ws1："), "Label13", QStringLiteral("cm3"));
  addResultRow(gs, 4, QStringLiteral("Ws2："), "Label14", QStringLiteral("cm3"));
  QGroupBox* composite = ui::frame("Frame5", QStringLiteral("组合截面的截面特性"));
  auto* gc = new QGridLayout(composite);
  addResultRow(gc, 0, QStringLiteral("Ao："), "Label15", QStringLiteral("cm2"));
  addResultRow(gc, 1, QStringLiteral("Yx："), "Label16", QStringLiteral("cm"));
  addResultRow(gc, 2, QStringLiteral("Io："), "Label17", QStringLiteral("cm4"));
  addResultRow(gc, 3, QStringLiteral("Woc："), "Label18", QStringLiteral("cm3"));
  addResultRow(gc, 4, QStringLiteral("Wos："), "Label19", QStringLiteral("cm3"));
  h->addWidget(steel);
  h->addWidget(composite);
  return frame;
}

QWidget* CombinBeam0::buildPictureAndNotes() {
  auto* box = new QWidget;
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  auto* pictureColumn = new QVBoxLayout;
  Picture1_ = new ui::PictureBox(nullptr, "Picture1");
  Picture1_->setMinimumSize(230, 190);
  Picture1_->setAccessibleName(QStringLiteral("截面形式"));
  pictureColumn->addWidget(ui::caption(QStringLiteral("截面形式："), nullptr, "Label20"));
  // The picture takes the column's spare height and keeps at least 230 by 190 px.
  pictureColumn->addWidget(Picture1_, 1);
  h->addLayout(pictureColumn, 1);

  QGroupBox* notes = ui::frame("Frame6", QStringLiteral("说明"));
  auto* nv = new QVBoxLayout(notes);
  // Each pair gives a note's object name and its text.
  for (const auto& [name, text] :
       {std::pair{"Label3_23",
                  QStringLiteral(
                      "As、Ys、Is、Ws1、Ws2-钢结构部分的截面面积、中和轴位置、惯性矩、下翼缘抵抗矩、上翼缘抵抗矩")},
        std::pair{
            "Label3_24",
            QStringLiteral(
                "Ao、Yx、Io、Woc、Wos-"
                "组合截面的截面面积、中和轴位置、惯性矩、钢筋混凝土板顶边的截面抵抗矩、钢梁下翼缘的截面抵抗矩")}}) {
    QLabel* l = ui::caption(text, nullptr, name);
    // Word wrap lets the long legend lines fit the notes frame's fixed 220 px width.
    l->setWordWrap(true);
    nv->addWidget(l);
  }
  nv->addStretch();
  notes->setFixedWidth(220);
  h->addWidget(notes);
  return box;
}

QWidget* CombinBeam0::buildButtons() {
  auto* box = new QWidget;
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  // The replacement row sits above the main buttons: the button, the caption for the steel format,
  // then the found section in Label21 and Label24.
  auto* replacement = new QHBoxLayout;
  Command4_ = ui::button("Command4", QStringLiteral("替 换 &R ..."));
  Command4_->setToolTip(QStringLiteral("根据抗弯刚度不变及中和轴不变的原则替换为钢结构截面"));
  replacement->addWidget(Command4_);
  replacement->addWidget(ui::caption(QStringLiteral("H型钢：hs*b1*(b2)*tw*t1*(t2)"), nullptr, "Label2_1"));
  Label21_ = ui::resultLabel("Label21", 220);
  Label21_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui::describeResult(Label21_, QStringLiteral("H型钢："));
  Label24_ = ui::resultLabel("Label24", 110);
  Label24_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ui::describeResult(Label24_, QStringLiteral("误差率"));
  // Label21 takes the row's spare width, since the section text it shows can be long.
  replacement->addWidget(Label21_, 1);
  replacement->addWidget(Label24_);
  v->addLayout(replacement);

  auto* row = new QHBoxLayout;
  Command1_ = ui::button("Command1", QStringLiteral("计 算 &C"));
  // Enter runs the calculation.
  Command1_->setDefault(true);
  Command3_ = ui::button("Command3", QStringLiteral("打印界面&P"));
  Command2_ = ui::button("Command2", QStringLiteral("退 出 &E"));
  Command6_ = ui::button("Command6", QStringLiteral("保存工程记录&K"));
  Command7_ = ui::button("Command7", QStringLiteral("打开工程&O"));
  CommandBook_ = ui::button("CommandBook", QStringLiteral("计算书&B"));
  row->addStretch();
  // The buttons are added in a different order from the one they were made in. The stretch before
  // them pushes the row to the right, and each button keeps at least 96 px.
  for (QPushButton* b : {Command1_, Command6_, Command7_, CommandBook_, Command3_, Command2_}) {
    b->setMinimumWidth(96);
    row->addWidget(b);
  }
  v->addLayout(row);
  return box;
}

}  // namespace ostrel::combinbeam
