// The C and Z tabs: cold-formed lipped channels and lipped Z sections, picked from the catalogue or
// computed from typed dimensions.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ostrel::section {
using namespace section_form;

namespace {
// Value labels of the C tab in the order h, b, c, t, Ix, Wx, ix, Iy, Wymax, Wymin, iy, x0, A, G.
const std::vector<const char*> kColdChannelLabels = {"Label83",  "Label85",  "Label87",  "Label89",  "Label101",
                                                     "Label102", "Label103", "Label112", "Label113", "Label114",
                                                     "Label115", "Label122", "Label92",  "Label93"};
// Value labels of the Z tab in the order h, b, c, t, A, G, θ, Ix1, ix1, Wx1 (x1), Iy1, iy1, Wy1 (y1),
// Ix, ix, Wx1, Wx2, Iy, iy, Wy1, Wy2.
const std::vector<const char*> kZLabels = {"Label52",  "Label51", "Label50", "Label13", "Label2",  "Label11",
                                           "Label88",  "Label53", "Label64", "Label54", "Label90", "Label96",
                                           "Label91",  "Label70", "Label86", "Label82", "Label84", "Label97",
                                           "Label105", "Label98", "Label100"};

// "C：" [h] "*" [b] "*" [c] "*" [t]: the four boxes between the asterisks of the caption.
QHBoxLayout* dimensionRow(QWidget* parent, const QString& letter, QLineEdit* const boxes[4]) {
  // Builds the caption row "C：h*b*c*t". The letter gets a full-width colon, and the loop puts an
  // asterisk label before every box but the first, so four boxes get three separators.
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  row->addWidget(makeLabel(parent, nullptr, letter + QStringLiteral("：")));
  for (int i = 0; i < 4; ++i) {
    if (i > 0) row->addWidget(makeLabel(parent, nullptr, QStringLiteral("*")));
    row->addWidget(boxes[i]);
  }
  // The trailing stretch takes the spare width, so the caption and the four boxes stay together at
  // the left.
  row->addStretch(1);
  return row;
}

// Draws a navy heading across six grid columns, so it covers both value rows that the tabs place
// side by side at columns 0 and 3.
QLabel* sectionHeading(QGridLayout* grid, int row, const QString& text) {
  auto* l = makeLabel(grid->parentWidget(), nullptr, text);
  l->setStyleSheet(QStringLiteral("color: #000080;"));
  grid->addWidget(l, row, 0, 1, 6);
  return l;
}
}  // namespace

QWidget* Section_Main::buildCTab() {
  auto* frame = makeFrame(this, "Frame10", QStringLiteral("C型钢截面特性"));
  auto* row = new QHBoxLayout(frame);
  auto* left = new QVBoxLayout;
  Picture3_ = new SectionPictureBox(frame);
  Picture3_->setObjectName(QStringLiteral("Picture3"));
  Picture3_->setMinimumSize(200, 160);
  left->addWidget(Picture3_, 1);
  left->addWidget(makeLabel(frame, nullptr, QStringLiteral("选择截面型号（应优先选择列表内规格）：")));
  const char* names[] = {"Text12", "Text13", "Text14", "Text15"};
  const QString roles[] = {QStringLiteral("h"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("t")};
  // Pointers to the member pointers let the loop assign Text12_ to Text15_ themselves, not copies.
  QLineEdit** boxes[] = {&Text12_, &Text13_, &Text14_, &Text15_};
  for (int i = 0; i < 4; ++i) {
    *boxes[i] = makeEdit(frame, names[i], QString(), 40);
    (*boxes[i])->setAccessibleName(roles[i]);
  }
  // Built only after the loop: taken before it, this array would hold the null pointers the
  // members start with.
  QLineEdit* const dims[] = {Text12_, Text13_, Text14_, Text15_};
  left->addLayout(dimensionRow(frame, QStringLiteral("C"), dims));
  // List row i is handed to recordAt as catalogue position i, so the list must keep the
  // catalogue's own order.
  List2_ = makeList(frame, "List2", SectionCatalogue::listTexts(SectionFamily::CSteel));
  List2_->setToolTip(QStringLiteral("除3.0厚型号外均参考自CECS102：2002"));
  left->addWidget(List2_, 1);
  row->addLayout(left);

  // These label object names must match kColdChannelLabels, because bindColdResults binds the
  // labels by name under frames_[TabC].
  auto* results = makeFrame(frame, "Frame11", QStringLiteral("截面特性"));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(4);
  sectionHeading(g, 0, QStringLiteral("截面尺寸："));
  addValueRow(g, 1, 0, QStringLiteral("h："), "Label83", QStringLiteral("mm"));
  addValueRow(g, 1, 3, QStringLiteral("b："), "Label85", QStringLiteral("mm"));
  addValueRow(g, 2, 0, QStringLiteral("c："), "Label87", QStringLiteral("mm"));
  addValueRow(g, 2, 3, QStringLiteral("t："), "Label89", QStringLiteral("mm"));
  sectionHeading(g, 3, QStringLiteral("X-X轴"));
  addValueRow(g, 4, 0, QStringLiteral("Ix："), "Label101", QStringLiteral("cm4"));
  addValueRow(g, 4, 3, QStringLiteral("Wx："), "Label102", QStringLiteral("cm3"));
  addValueRow(g, 5, 0, QStringLiteral("ix："), "Label103", QStringLiteral("cm"));
  sectionHeading(g, 6, QStringLiteral("Y-Y轴"));
  addValueRow(g, 7, 0, QStringLiteral("Iy："), "Label112", QStringLiteral("cm4"));
  // iy sits beside Iy, and Wymax and Wymin share the next row. The grid order need not follow the
  // binding order, since binding goes by name.
  addValueRow(g, 7, 3, QStringLiteral("iy："), "Label115", QStringLiteral("cm"));
  addValueRow(g, 8, 0, QStringLiteral("Wymax："), "Label113", QStringLiteral("cm3"));
  addValueRow(g, 8, 3, QStringLiteral("Wymin："), "Label114", QStringLiteral("cm3"));
  addValueRow(g, 9, 0, QStringLiteral("x0："), "Label122", QStringLiteral("cm"));
  // Row 10 stays empty as a gap between the axis values and the area and weight row.
  g->setRowMinimumHeight(10, 10);
  addValueRow(g, 11, 0, QStringLiteral("截面面积："), "Label92", QStringLiteral("cm2"));
  addValueRow(g, 11, 3, QStringLiteral("单位重量："), "Label93", QStringLiteral("kg/m"));
  // The stretch row takes the spare height and keeps the grid packed at the top of the frame.
  g->setRowStretch(12, 1);
  row->addWidget(results, 1);
  return frame;
}

// Lays out the Z tab like the C tab. Its results grid is split into the X1/Y1 axes and the
// principal axes, and its label names must match kZLabels.
QWidget* Section_Main::buildZTab() {
  auto* frame = makeFrame(this, "Frame22", QStringLiteral("Z型钢截面特性"));
  auto* row = new QHBoxLayout(frame);
  auto* left = new QVBoxLayout;
  Picture12_ = new SectionPictureBox(frame);
  Picture12_->setObjectName(QStringLiteral("Picture12"));
  Picture12_->setMinimumSize(200, 160);
  left->addWidget(Picture12_, 1);
  left->addWidget(makeLabel(frame, nullptr, QStringLiteral("选择截面型号（应优先选择列表内规格）：")));
  const char* names[] = {"Text16", "Text17", "Text18", "Text19"};
  const QString roles[] = {QStringLiteral("h"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("t")};
  QLineEdit** boxes[] = {&Text16_, &Text17_, &Text18_, &Text19_};
  for (int i = 0; i < 4; ++i) {
    *boxes[i] = makeEdit(frame, names[i], QString(), 40);
    (*boxes[i])->setAccessibleName(roles[i]);
  }
  QLineEdit* const dims[] = {Text16_, Text17_, Text18_, Text19_};
  left->addLayout(dimensionRow(frame, QStringLiteral("Z"), dims));
  List6_ = makeList(frame, "List6", SectionCatalogue::listTexts(SectionFamily::ZSteel));
  List6_->setToolTip(QStringLiteral("列表中型号均参考自CECS102：2002"));
  left->addWidget(List6_, 1);
  row->addLayout(left);

  auto* results = makeFrame(frame, "Frame23", QStringLiteral("截面特性"));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(4);
  sectionHeading(g, 0, QStringLiteral("截面尺寸："));
  addValueRow(g, 1, 0, QStringLiteral("h："), "Label52", QStringLiteral("mm"));
  addValueRow(g, 1, 3, QStringLiteral("b："), "Label51", QStringLiteral("mm"));
  addValueRow(g, 2, 0, QStringLiteral("c："), "Label50", QStringLiteral("mm"));
  addValueRow(g, 2, 3, QStringLiteral("t："), "Label13", QStringLiteral("mm"));
  sectionHeading(g, 3, QStringLiteral("X1-X1、Y1-Y1轴"));
  addValueRow(g, 4, 0, QStringLiteral("Ix1："), "Label53", QStringLiteral("cm4"));
  addValueRow(g, 4, 3, QStringLiteral("Iy1："), "Label90", QStringLiteral("cm4"));
  addValueRow(g, 5, 0, QStringLiteral("Wx1："), "Label54", QStringLiteral("cm3"));
  addValueRow(g, 5, 3, QStringLiteral("Wy1："), "Label91", QStringLiteral("cm3"));
  addValueRow(g, 6, 0, QStringLiteral("ix1："), "Label64", QStringLiteral("cm"));
  addValueRow(g, 6, 3, QStringLiteral("iy1："), "Label96", QStringLiteral("cm"));
  sectionHeading(g, 7, QStringLiteral("X-X、Y-Y轴（主轴）"));
  addValueRow(g, 8, 0, QStringLiteral("Ix："), "Label70", QStringLiteral("cm4"));
  addValueRow(g, 8, 3, QStringLiteral("Iy："), "Label97", QStringLiteral("cm4"));
  // Two captions read "Wx1". Label54 above shows the X1-axis member Wxx1, and Label82 here shows
  // the principal-axis Wx1.
  addValueRow(g, 9, 0, QStringLiteral("Wx1："), "Label82", QStringLiteral("cm3"));
  addValueRow(g, 9, 3, QStringLiteral("Wy1："), "Label98", QStringLiteral("cm3"));
  addValueRow(g, 10, 0, QStringLiteral("Wx2："), "Label84", QStringLiteral("cm3"));
  addValueRow(g, 10, 3, QStringLiteral("Wy2："), "Label100", QStringLiteral("cm3"));
  addValueRow(g, 11, 0, QStringLiteral("ix："), "Label86", QStringLiteral("cm"));
  addValueRow(g, 11, 3, QStringLiteral("iy："), "Label105", QStringLiteral("cm"));
  addValueRow(g, 12, 0, QStringLiteral("θ："), "Label88", QStringLiteral("（°）"));
  g->setRowMinimumHeight(13, 8);
  addValueRow(g, 14, 0, QStringLiteral("截面面积："), "Label2", QStringLiteral("cm2"));
  addValueRow(g, 14, 3, QStringLiteral("单位重量："), "Label11", QStringLiteral("kg/m"));
  g->setRowStretch(15, 1);
  row->addWidget(results, 1);
  return frame;
}

// Selection changes cover keyboard moves. Clicks cover a click on the row already selected, which
// changes no selection but must show that row again after a typed calculation. One click can run
// the handler twice, which just shows the same row twice.
void Section_Main::connectColdTabs() {
  connect(List2_, &QListWidget::itemSelectionChanged, this, &Section_Main::List2_Click);
  connect(List2_, &QListWidget::itemClicked, this, &Section_Main::List2_Click);
  connect(List6_, &QListWidget::itemSelectionChanged, this, &Section_Main::List6_Click);
  connect(List6_, &QListWidget::itemClicked, this, &Section_Main::List6_Click);
  // Focus in any of the eight boxes re-enables the calculate button that a list pick disabled.
  for (QLineEdit* box : {Text12_, Text13_, Text14_, Text15_, Text16_, Text17_, Text18_, Text19_})
    ui::onFocusIn(box, [this] { ColdInput_GotFocus(); });
}

void Section_Main::loadColdTabs() {
  const QString defaults[] = {QStringLiteral("160"), QStringLiteral("60"), QStringLiteral("20"), QStringLiteral("2.5")};
  QLineEdit* const channel[] = {Text12_, Text13_, Text14_, Text15_};
  QLineEdit* const z[] = {Text16_, Text17_, Text18_, Text19_};
  for (int i = 0; i < 4; ++i) {
    // Both tabs open with the same dimensions, the ones of the catalogue rows looked up below. If
    // a row is not found, its labels keep their built state.
    channel[i]->setText(defaults[i]);
    z[i]->setText(defaults[i]);
  }
  // The lists start with no row selected, showing the row of the default dimensions.
  if (auto row = SectionCatalogue::findRow(SectionFamily::CSteel, " C160*60*20*2.5")) showLippedChannelRow(*row);
  if (auto row = SectionCatalogue::findRow(SectionFamily::ZSteel, " Z160*60*20*2.5")) showLippedZRow(*row);
}

// Shows a catalogue row in the C tab. A position with no record leaves the labels as they are.
// std::get expects the C family to hold LippedChannelRecord entries and throws
// std::bad_variant_access on any other alternative.
void Section_Main::showLippedChannelRow(int position) {
  const auto record = SectionCatalogue::recordAt(SectionFamily::CSteel, position);
  if (!record) return;
  const auto& r = std::get<LippedChannelRecord>(*record);
  // A catalogue row is shown as the computation's texts would be, through the same result table.
  channelResults_.write({signedText(r.h), signedText(r.b), signedText(r.c), signedText(r.t), signedText(r.Ix),
                         signedText(r.Wx), signedText(r.ix), signedText(r.Iy), signedText(r.Wymax), signedText(r.Wymin),
                         signedText(r.iy), signedText(r.x0), signedText(r.A), signedText(r.G)});
}

// Goes through showLippedZ rather than zResults_ directly, so zTheta_ follows the row. The braced
// list fills LippedZTexts member by member, so it must follow that struct's member order: for
// example, r.Wx1_x1 lands in the slot bound to Label54.
void Section_Main::showLippedZRow(int position) {
  const auto record = SectionCatalogue::recordAt(SectionFamily::ZSteel, position);
  if (!record) return;
  const auto& r = std::get<LippedZRecord>(*record);
  showLippedZ({signedText(r.h),   signedText(r.b),     signedText(r.c),      signedText(r.t),   signedText(r.A),
               signedText(r.G),   signedText(r.theta), signedText(r.Ix1),    signedText(r.ix1), signedText(r.Wx1_x1),
               signedText(r.Iy1), signedText(r.iy1),   signedText(r.Wy1_y1), signedText(r.Ix),  signedText(r.ix),
               signedText(r.Wx1), signedText(r.Wx2),   signedText(r.Iy),     signedText(r.iy),  signedText(r.Wy1),
               signedText(r.Wy2)});
}

// Both a catalogue row and a computation show their Z texts through this one method, so the labels
// and the drawn angle cannot disagree.
void Section_Main::showLippedZ(const LippedZTexts& texts) {
  zResults_.write(texts);
  // The picture draws the principal axes at the angle shown.
  zTheta_ = texts.theta;
}

// A negative selected row means nothing is selected, for instance after the selection is cleared,
// and nothing is shown then.
void Section_Main::List2_Click() {
  if (selectedRow(List2_) < 0) return;
  // A catalogue row is shown as tabulated; calculating again needs a typed dimension first.
  Command1_->setEnabled(false);
  showLippedChannelRow(selectedRow(List2_));
}

void Section_Main::List6_Click() {
  if (selectedRow(List6_) < 0) return;
  // As on the C list, a picked row disables calculating until a Z box takes focus.
  Command1_->setEnabled(false);
  showLippedZRow(selectedRow(List6_));
}

// Command1_ is one button for every calculating tab, so focus in a C box or a Z box enables it.
void Section_Main::ColdInput_GotFocus() { Command1_->setEnabled(true); }

// readDimensions fills channelInput_ from the shown tab's bound fields. A bad field stops here
// with false before any computation, and the labels change only in the lambda handed to
// showOutcome.
bool Section_Main::calculateLippedChannel() {
  if (!readDimensions()) return false;
  return ui::showOutcome(computeLippedChannel(channelInput_),
                         [this](const LippedChannelResult& r) { channelResults_.write(r.text); });
}

// The computed texts also go through showLippedZ, so the principal-axis angle drawn in Picture12
// follows the calculation.
bool Section_Main::calculateLippedZ() {
  if (!readDimensions()) return false;
  return ui::showOutcome(computeLippedZ(zInput_), [this](const LippedZResult& r) { showLippedZ(r.text); });
}

// Each result table pairs the names and the member pointers by position, so the two lists must
// keep the same length and order. The fourth name, Label89, shows C::t, and the tenth Z name,
// Label54, shows Z::Wxx1. frames_ must already hold the built tabs.
void Section_Main::bindColdResults() {
  using C = LippedChannelTexts;
  channelResults_ = section_form::memberResultTable<C>(
      *frames_[TabC], kColdChannelLabels,
      {&C::h, &C::b, &C::c, &C::t, &C::Ix, &C::Wx, &C::ix, &C::Iy, &C::Wymax, &C::Wymin, &C::iy, &C::x0, &C::A, &C::G});
  using Z = LippedZTexts;
  zResults_ = section_form::memberResultTable<Z>(
      *frames_[TabZ], kZLabels,
      {&Z::h,   &Z::b,    &Z::c,  &Z::t,  &Z::A,   &Z::G,   &Z::theta, &Z::Ix1, &Z::ix1, &Z::Wxx1, &Z::Iy1,
       &Z::iy1, &Z::Wyy1, &Z::Ix, &Z::ix, &Z::Wx1, &Z::Wx2, &Z::Iy,    &Z::iy,  &Z::Wy1, &Z::Wy2});
}

}  // namespace ostrel::section
