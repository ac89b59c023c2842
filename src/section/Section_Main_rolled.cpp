// The catalogue tabs of hot-rolled sections: I-beams, channels, equal and unequal angles. Nothing is
// computed here: a picked row is shown as the catalogue holds it.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::section {
using namespace section_form;

namespace {
// I-beam value labels in the order h, b, d, t, R, Ix, Wx, ix, Ix/Sx, Sx, Iy, Wy, iy, A, G.
const std::vector<const char*> kIBeamLabels = {"Label37", "Label80", "Label81", "Label43", "Label45",
                                               "Label61", "Label62", "Label65", "Label66", "Label107",
                                               "Label74", "Label75", "Label76", "Label47", "Label49"};
// Channel value labels in the order h, t, b, R, d, Ix, Wx, ix, Sx, Iy, Wy, iy, Iy1, z0, A, G.
const std::vector<const char*> kRolledChannelLabels = {
    "Label182", "Label183", "Label184", "Label185", "Label186", "Label187", "Label188", "Label189",
    "Label108", "Label191", "Label192", "Label193", "Label198", "Label200", "Label194", "Label195"};
// Angle value labels in the order R, z0 (zx), zy, Ix, Iy, Wxmax, Wxmin, ix, ix0, iy, iy0, A, G.
// This order must match the member list in bindRolledResults and the row order in buildLTab.
const std::vector<const char*> kAngleValues = {"Label137", "Label138", "Label139", "Label140", "Label141",
                                               "Label157", "Label159", "Label142", "Label179", "Label143",
                                               "Label144", "Label130", "Label131"};

// The heading spans six columns, which covers the two value rows at columns 0 and 3 with three
// columns each.
QLabel* heading(QGridLayout* grid, int row, const QString& text) {
  auto* l = makeLabel(grid->parentWidget(), nullptr, text);
  l->setStyleSheet(QStringLiteral("color: #000080;"));
  grid->addWidget(l, row, 0, 1, 6);
  return l;
}

// A caption written top to bottom, one character a line.
QLabel* verticalLabel(QWidget* parent, const QString& text) {
  QStringList chars;
  for (QChar c : text) chars << QString(c);
  auto* l = makeLabel(parent, nullptr, chars.join(QLatin1Char('\n')));
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return l;
}

// The minimum size keeps room for the drawing when the list or the result frame takes most of the
// row.
SectionPictureBox* picture(QWidget* parent, const char* name) {
  auto* p = new SectionPictureBox(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setMinimumSize(200, 180);
  return p;
}
}  // namespace

// The value labels get the names in kIBeamLabels, so this tab must be built before
// bindRolledResults. That function looks up their captions and units through valueCaption. The
// list caption is made the list's buddy, so it names the list.
QWidget* Section_Main::buildITab() {
  auto* frame = makeFrame(this, "Frame5", QStringLiteral("工字钢截面特性"));
  auto* row = new QHBoxLayout(frame);
  auto* left = new QVBoxLayout;
  Picture2_ = picture(frame, "Picture2");
  left->addWidget(Picture2_, 1);
  auto* caption = makeLabel(frame, nullptr, QStringLiteral("选择工字钢截面："));
  left->addWidget(caption);
  List1_ = makeList(frame, "List1", SectionCatalogue::listTexts(SectionFamily::ISteel));
  caption->setBuddy(List1_);
  left->addWidget(List1_, 1);
  row->addLayout(left);

  auto* results = makeFrame(frame, "Frame6_0", QStringLiteral("几何特性："));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(4);
  addValueRow(g, 0, 0, QStringLiteral("h："), "Label37", QStringLiteral("mm"));
  addValueRow(g, 0, 3, QStringLiteral("b："), "Label80", QStringLiteral("mm"));
  addValueRow(g, 1, 0, QStringLiteral("d："), "Label81", QStringLiteral("mm"));
  addValueRow(g, 1, 3, QStringLiteral("t："), "Label43", QStringLiteral("mm"));
  addValueRow(g, 2, 0, QStringLiteral("R："), "Label45", QStringLiteral("mm"));
  heading(g, 3, QStringLiteral("X-X轴"));
  addValueRow(g, 4, 0, QStringLiteral("Ix："), "Label61", QStringLiteral("cm4"));
  addValueRow(g, 4, 3, QStringLiteral("Wx："), "Label62", QStringLiteral("cm3"));
  addValueRow(g, 5, 0, QStringLiteral("ix："), "Label65", QStringLiteral("cm"));
  addValueRow(g, 5, 3, QStringLiteral("Ix/Sx："), "Label66", QStringLiteral("cm"));
  addValueRow(g, 6, 0, QStringLiteral("Sx："), "Label107", QStringLiteral("cm3"));
  heading(g, 7, QStringLiteral("Y-Y轴"));
  addValueRow(g, 8, 0, QStringLiteral("Iy："), "Label74", QStringLiteral("cm4"));
  addValueRow(g, 8, 3, QStringLiteral("Wy："), "Label75", QStringLiteral("cm3"));
  addValueRow(g, 9, 0, QStringLiteral("iy："), "Label76", QStringLiteral("cm"));
  // An empty spacer row separates the area and weight rows from the axis properties.
  g->setRowMinimumHeight(10, 10);
  addValueRow(g, 11, 0, QStringLiteral("截面面积："), "Label47", QStringLiteral("cm2"));
  addValueRow(g, 11, 3, QStringLiteral("单位重量："), "Label49", QStringLiteral("kg/m"));
  // The stretch on the last row keeps the rows at the top of the frame instead of spreading them
  // out.
  g->setRowStretch(12, 1);
  row->addWidget(results, 1);
  return frame;
}

// Laid out like the I-beam tab, except that the list sits between two vertical labels instead of
// having a buddy caption. For that reason the list gets an accessible name of its own.
QWidget* Section_Main::buildUTab() {
  auto* frame = makeFrame(this, "Frame18", QStringLiteral("槽钢截面特性"));
  auto* row = new QHBoxLayout(frame);
  auto* left = new QVBoxLayout;
  Picture7_ = picture(frame, "Picture7");
  left->addWidget(Picture7_, 1);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(verticalLabel(frame, QStringLiteral("选择槽钢截面：")));
  List5_ = makeList(frame, "List5", SectionCatalogue::listTexts(SectionFamily::USteel));
  List5_->setAccessibleName(QStringLiteral("热轧普通槽钢"));
  listRow->addWidget(List5_, 1);
  listRow->addWidget(verticalLabel(frame, QStringLiteral("热轧普通槽钢")));
  left->addLayout(listRow, 1);
  row->addLayout(left);

  auto* results = makeFrame(frame, "Frame6_1", QStringLiteral("几何特性："));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(4);
  addValueRow(g, 0, 0, QStringLiteral("h："), "Label182", QStringLiteral("mm"));
  addValueRow(g, 0, 3, QStringLiteral("b："), "Label184", QStringLiteral("mm"));
  addValueRow(g, 1, 0, QStringLiteral("d："), "Label186", QStringLiteral("mm"));
  addValueRow(g, 1, 3, QStringLiteral("t："), "Label183", QStringLiteral("mm"));
  addValueRow(g, 2, 0, QStringLiteral("R："), "Label185", QStringLiteral("mm"));
  heading(g, 3, QStringLiteral("X-X轴"));
  addValueRow(g, 4, 0, QStringLiteral("Ix："), "Label187", QStringLiteral("cm4"));
  addValueRow(g, 4, 3, QStringLiteral("Wx："), "Label188", QStringLiteral("cm3"));
  addValueRow(g, 5, 0, QStringLiteral("ix："), "Label189", QStringLiteral("cm"));
  addValueRow(g, 5, 3, QStringLiteral("Sx："), "Label108", QStringLiteral("cm3"));
  heading(g, 6, QStringLiteral("Y-Y轴"));
  addValueRow(g, 7, 0, QStringLiteral("Iy："), "Label191", QStringLiteral("cm4"));
  addValueRow(g, 7, 3, QStringLiteral("Wy："), "Label192", QStringLiteral("cm3"));
  addValueRow(g, 8, 0, QStringLiteral("iy："), "Label193", QStringLiteral("cm"));
  addValueRow(g, 8, 3, QStringLiteral("Iy1："), "Label198", QStringLiteral("cm4"));
  addValueRow(g, 9, 0, QStringLiteral("z0："), "Label200", QStringLiteral("cm"));
  g->setRowMinimumHeight(10, 10);
  addValueRow(g, 11, 0, QStringLiteral("截面面积："), "Label194", QStringLiteral("cm2"));
  addValueRow(g, 11, 3, QStringLiteral("单位重量："), "Label195", QStringLiteral("kg/M"));
  g->setRowStretch(12, 1);
  row->addWidget(results, 1);
  return frame;
}

// Picture4_ and Picture5_ share grid cell 0,0. Option1_Click and Option2_Click show one and hide
// the other, and they enable one of the two lists.
QWidget* Section_Main::buildLTab() {
  auto* frame = makeFrame(this, "Frame12", QStringLiteral("角钢截面特性"));
  auto* row = new QHBoxLayout(frame);
  auto* left = new QVBoxLayout;
  auto* pictures = new QGridLayout;
  Picture4_ = picture(frame, "Picture4");
  Picture5_ = picture(frame, "Picture5");
  pictures->addWidget(Picture4_, 0, 0);
  pictures->addWidget(Picture5_, 0, 0);
  left->addLayout(pictures, 1);
  auto* choose = makeFrame(frame, "Frame14", QStringLiteral("选择角钢截面"));
  auto* lists = new QGridLayout(choose);
  Option1_ = new QRadioButton(QStringLiteral("等边角钢"), choose);
  Option1_->setObjectName(QStringLiteral("Option1"));
  Option2_ = new QRadioButton(QStringLiteral("不等边角钢"), choose);
  Option2_->setObjectName(QStringLiteral("Option2"));
  List3_ = makeList(choose, "List3", SectionCatalogue::listTexts(SectionFamily::LSteelEqual));
  List3_->setAccessibleName(QStringLiteral("等边角钢"));
  List4_ = makeList(choose, "List4", SectionCatalogue::listTexts(SectionFamily::LSteelUnequal));
  List4_->setAccessibleName(QStringLiteral("不等边角钢"));
  lists->addWidget(Option1_, 0, 0);
  lists->addWidget(Option2_, 0, 1);
  lists->addWidget(List3_, 1, 0);
  lists->addWidget(List4_, 1, 1);
  left->addWidget(choose, 1);
  row->addLayout(left, 1);

  auto* results = makeFrame(frame, "Frame13", QStringLiteral("截面特性"));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(4);
  addValueRow(g, 0, 0, QStringLiteral("圆角    R："), "Label137", QStringLiteral("mm"));
  // Rows whose captions depend on the angle kind start with an empty caption. The caption label is
  // kept in a member so Option1_Click and Option2_Click can set it through setCaption, which also
  // renames the value for a screen reader.
  addValueRow(g, 1, 0, QString(), "Label138", QStringLiteral("mm"), "Label36_94", &Label36_94_);
  addValueRow(g, 2, 0, QString(), "Label139", QStringLiteral("mm"), "Label36_95", &Label36_95_);
  addValueRow(g, 3, 0, QStringLiteral("惯性矩 Ix："), "Label140", QStringLiteral("cm4"));
  addValueRow(g, 4, 0, QString(), "Label141", QStringLiteral("cm4"), "Label36_97", &Label36_97_);
  // This label is a plain heading above the two section-modulus rows and is not tied to any value.
  g->addWidget(makeLabel(results, nullptr, QStringLiteral("截面抵抗矩")), 5, 0);
  addValueRow(g, 6, 0, QString(), "Label157", QStringLiteral("cm3"), "Label156", &Label156_);
  addValueRow(g, 7, 0, QString(), "Label159", QStringLiteral("cm3"), "Label158", &Label158_);
  addValueRow(g, 8, 0, QStringLiteral("回转半径 ix："), "Label142", QStringLiteral("cm"));
  addValueRow(g, 9, 0, QString(), "Label179", QStringLiteral("cm"), "Label178", &Label178_);
  addValueRow(g, 10, 0, QString(), "Label143", QStringLiteral("cm"), "Label135", &Label135_);
  addValueRow(g, 11, 0, QStringLiteral("       iy0："), "Label144", QStringLiteral("cm"));
  g->setRowMinimumHeight(12, 8);
  addValueRow(g, 13, 0, QStringLiteral("截面积 A："), "Label130", QStringLiteral("cm2"));
  addValueRow(g, 14, 0, QStringLiteral("单位重量 g："), "Label131", QStringLiteral("kg/m"));
  g->setRowStretch(15, 1);
  row->addWidget(results);
  return frame;
}

// A click on the row that is already selected does not change the selection, so itemClicked covers
// that case. A click that does change it runs the handler twice, and both runs write the same
// texts.
void Section_Main::connectRolledTabs() {
  connect(List1_, &QListWidget::itemSelectionChanged, this, &Section_Main::List1_Click);
  connect(List1_, &QListWidget::itemClicked, this, &Section_Main::List1_Click);
  connect(List5_, &QListWidget::itemSelectionChanged, this, &Section_Main::List5_Click);
  connect(List5_, &QListWidget::itemClicked, this, &Section_Main::List5_Click);
  connect(List3_, &QListWidget::itemSelectionChanged, this, &Section_Main::List3_Click);
  connect(List3_, &QListWidget::itemClicked, this, &Section_Main::List3_Click);
  connect(List4_, &QListWidget::itemSelectionChanged, this, &Section_Main::List4_Click);
  connect(List4_, &QListWidget::itemClicked, this, &Section_Main::List4_Click);
  // A click on the option already chosen applies it again: switching tabs re-enables the equal-angle
  // list without moving the option buttons.
  ui::onChecked(Option1_, this, [this] { Option1_Click(); });
  connect(Option1_, &QRadioButton::clicked, this, &Section_Main::Option1_Click);
  ui::onChecked(Option2_, this, [this] { Option2_Click(); });
  connect(Option2_, &QRadioButton::clicked, this, &Section_Main::Option2_Click);
}

// Writes through the result tables, so bindRolledResults must have run first. Option1_Click is
// called directly so the captions, the pictures and the list states are applied even when
// setChecked changes nothing.
void Section_Main::loadRolledTabs() {
  // The window opens with the rows it was saved with: the I20a and [20a rows in their saved texts.
  iBeamResults_.write({" 200", " 100", " 7", " 11.4", " 9", " 2370", " 237", " 8.15", " 17.2", " 136.1", " 158",
                       " 31.5", " 2.12", " 35.5", " 27.9"});
  rolledChannelResults_.write({"200", "11", "73", "11", "7.0", "1780", "178", "7.86", "104.7", "128", "24.2", "2.11",
                               "244", "2.01", "28.8", "22.6"});
  const std::string none = "--";
  // Thirteen entries, one for each label in kAngleValues; the list handlers then change only the
  // fields of their kind.
  angleShown_ = {none, none, none, none, none, none, none, none, none, none, none, none, none};
  angleResults_.write(angleShown_);
  Option1_->setChecked(true);
  Option1_Click();
}

// When recordAt gives no record for the position, the labels keep their texts.
void Section_Main::showIBeamRow(int position) {
  const auto record = SectionCatalogue::recordAt(SectionFamily::ISteel, position);
  if (!record) return;
  const auto& r = std::get<IBeamRecord>(*record);
  // The braced list initialises IBeamRowTexts in its declaration order, so its order must follow
  // that struct and not the label order.
  iBeamResults_.write({signedText(r.h), signedText(r.b), signedText(r.d), signedText(r.t), signedText(r.R),
                       signedText(r.Ix), signedText(r.Wx), signedText(r.ix), signedText(r.IxSx), signedText(r.Sx),
                       signedText(r.Iy), signedText(r.Wy), signedText(r.iy), signedText(r.A), signedText(r.G)});
}

void Section_Main::showChannelRow(int position) {
  const auto record = SectionCatalogue::recordAt(SectionFamily::USteel, position);
  if (!record) return;
  const auto& r = std::get<ChannelRecord>(*record);
  // The list follows ChannelRowTexts' declaration order, in which t comes before b and R before d,
  // as in kRolledChannelLabels.
  rolledChannelResults_.write({plainText(r.h), plainText(r.t), plainText(r.b), plainText(r.R), plainText(r.d),
                               plainText(r.Ix), plainText(r.Wx), plainText(r.ix), plainText(r.Sx), plainText(r.Iy),
                               plainText(r.Wy), plainText(r.iy), plainText(r.Iy1), plainText(r.z0), plainText(r.A),
                               plainText(r.G)});
}

// Pairs each label name with a member by position; resultTable stops at the shorter list. The
// lengths are 15, 16 and 13 on both sides. frames_ must already hold the built tabs, because the
// captions are read from their labels.
void Section_Main::bindRolledResults() {
  using I = IBeamRowTexts;
  iBeamResults_ = section_form::memberResultTable<I>(*frames_[TabI], kIBeamLabels,
                                                     {&I::h, &I::b, &I::d, &I::t, &I::R, &I::Ix, &I::Wx, &I::ix,
                                                      &I::IxSx, &I::Sx, &I::Iy, &I::Wy, &I::iy, &I::A, &I::G});
  using U = ChannelRowTexts;
  rolledChannelResults_ =
      section_form::memberResultTable<U>(*frames_[TabU], kRolledChannelLabels,
                                         {&U::h, &U::t, &U::b, &U::R, &U::d, &U::Ix, &U::Wx, &U::ix, &U::Sx, &U::Iy,
                                          &U::Wy, &U::iy, &U::Iy1, &U::z0, &U::A, &U::G});
  using L = AngleRowTexts;
  angleResults_ = section_form::memberResultTable<L>(
      *frames_[TabL], kAngleValues,
      {&L::R, &L::z0, &L::zy, &L::Ix, &L::Iy, &L::Wxmax, &L::Wxmin, &L::ix, &L::ix0, &L::iy, &L::iy0, &L::A, &L::G});
}

// The guard leaves the labels as they are when a selection change leaves no row selected.
void Section_Main::List1_Click() {
  if (selectedRow(List1_) >= 0) showIBeamRow(selectedRow(List1_));
}

void Section_Main::List5_Click() {
  if (selectedRow(List5_) >= 0) showChannelRow(selectedRow(List5_));
}

// An angle row writes the values of its kind; the labels of the other kind's values keep what the
// option shows there ("--").
void Section_Main::List3_Click() {
  // Returns without change when recordAt gives no record for the selected row, including when
  // nothing is selected.
  const auto record = SectionCatalogue::recordAt(SectionFamily::LSteelEqual, selectedRow(List3_));
  if (!record) return;
  const auto& r = std::get<EqualAngleRecord>(*record);
  AngleRowTexts& a = angleShown_;
  // Only the equal-angle fields are written. zy, Iy and iy keep the "--" that Option1_Click set,
  // matching their dashed captions.
  a.R = plainText(r.R), a.z0 = plainText(r.z0), a.Ix = plainText(r.Ix), a.Wxmax = plainText(r.Wxmax);
  a.Wxmin = plainText(r.Wxmin), a.ix = plainText(r.ix), a.ix0 = plainText(r.ix0), a.iy0 = plainText(r.iy0);
  a.A = plainText(r.A), a.G = plainText(r.G);
  angleResults_.write(angleShown_);
}

void Section_Main::List4_Click() {
  const auto record = SectionCatalogue::recordAt(SectionFamily::LSteelUnequal, selectedRow(List4_));
  if (!record) return;
  const auto& r = std::get<UnequalAngleRecord>(*record);
  AngleRowTexts& a = angleShown_;
  // The unequal angle's zx goes into the z0 field, which is shown in the row whose caption
  // Option2_Click sets to zx. Wxmax, Wxmin and ix0 keep the "--" that Option2_Click set.
  a.R = plainText(r.R), a.z0 = plainText(r.zx), a.zy = plainText(r.zy), a.Ix = plainText(r.Ix);
  a.Iy = plainText(r.Iy), a.ix = plainText(r.ix), a.iy = plainText(r.iy), a.iy0 = plainText(r.iy0);
  a.A = plainText(r.A), a.G = plainText(r.G);
  angleResults_.write(angleShown_);
}

// The captions switch to the equal-angle names, and the three rows equal angles do not use show
// dashes. The other value fields keep whatever the last picked row wrote into angleShown_.
void Section_Main::Option1_Click() {
  Picture4_->show();
  Picture5_->hide();
  List3_->setEnabled(true);
  List4_->setEnabled(false);
  const std::pair<QLabel*, const char*> captions[] = {{Label36_94_, "重心距 z0："}, {Label36_95_, "      -----"},
                                                      {Label36_97_, "      -----"}, {Label135_, "      -----"},
                                                      {Label156_, "     Wxmax："},  {Label158_, "     Wxmin："},
                                                      {Label178_, "       ix0："}};
  for (const auto& [caption, text] : captions) setCaption(caption, QString::fromUtf8(text));
  // These are the values in the rows whose captions were just dashed (Label36_95_, Label36_97_,
  // Label135_).
  angleShown_.zy = angleShown_.Iy = angleShown_.iy = "--";
  angleResults_.write(angleShown_);
}

void Section_Main::Option2_Click() {
  Picture4_->hide();
  Picture5_->show();
  List3_->setEnabled(false);
  List4_->setEnabled(true);
  // Dashes the captions of the Wxmax, Wxmin and ix0 rows, and then their values, before the
  // unequal-angle captions are set.
  for (QLabel* caption : {Label156_, Label158_, Label178_}) setCaption(caption, QStringLiteral("     -----"));
  angleShown_.Wxmax = angleShown_.Wxmin = angleShown_.ix0 = "--";
  angleResults_.write(angleShown_);
  const std::pair<QLabel*, const char*> captions[] = {{Label36_94_, "重心距 zx："},
                                                      {Label36_95_, "重心距 zy："},
                                                      {Label36_97_, "       Iy："},
                                                      {Label135_, "       iy："}};
  for (const auto& [caption, text] : captions) setCaption(caption, QString::fromUtf8(text));
}

}  // namespace ostrel::section
