// The round tab (tubes and solid bars, recomputed on every change of D or t) and the rectangular
// tube tab (computed by the calculate button).
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "common/rounding.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::section {
using namespace section_form;

namespace {
const std::vector<const char*> kRoundLabels = {"Label174", "Label175", "Label94", "Label95",
                                               "Label168", "Label169", "Label111"};
// Ix, Wx, ix, Sx, Iy, Wy, iy, Sy, A, G, U.
const std::vector<const char*> kRectLabels = {"Label26", "Label27",  "Label28", "Label109", "Label30", "Label31",
                                              "Label32", "Label110", "Label33", "Label34",  "Label116"};
const QColor kLockedBack(0xC0, 0xC0, 0xC0);  // &HC0C0C0

void addTableHint(SectionPictureBox* picture) {
  picture->setFooter(QStringLiteral("点击查看常用规格"));
  picture->setCursor(Qt::PointingHandCursor);
}

void setBase(QLineEdit* edit, const QColor& colour) {
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Active, QPalette::Base, colour);
  pal.setColor(QPalette::Inactive, QPalette::Base, colour);
  pal.setColor(QPalette::Disabled, QPalette::Base, colour);
  edit->setPalette(pal);
}
}  // namespace

QWidget* Section_Main::buildOTab() {
  auto* frame = makeFrame(this, "Frame15", QStringLiteral("圆管及圆钢截面特性"));
  auto* row = new QHBoxLayout(frame);
  Picture6_ = new SectionPictureBox(frame);
  Picture6_->setObjectName(QStringLiteral("Picture6"));
  Picture6_->setMinimumSize(260, 260);
  // The two source pictures that Picture6 shows in turn.
  Picture10_ = new SectionPictureBox(frame);
  Picture10_->setObjectName(QStringLiteral("Picture10"));
  Picture10_->hide();
  Picture11_ = new SectionPictureBox(frame);
  Picture11_->setObjectName(QStringLiteral("Picture11"));
  Picture11_->hide();
  addTableHint(Picture6_);
  row->addWidget(Picture6_, 1);

  auto* right = new QVBoxLayout;
  auto* inputs = makeFrame(frame, "Frame16", QStringLiteral("输入截面参数："));
  auto* gi = new QGridLayout(inputs);
  Option3_ = new QRadioButton(QStringLiteral(" 圆管"), inputs);
  Option3_->setObjectName(QStringLiteral("Option3"));
  Option4_ = new QRadioButton(QStringLiteral(" 圆钢"), inputs);
  Option4_->setObjectName(QStringLiteral("Option4"));
  gi->addWidget(Option3_, 0, 0, 1, 2);
  gi->addWidget(Option4_, 0, 2, 1, 2);
  auto* dCaption = makeLabel(inputs, nullptr, QStringLiteral("直径 D："));
  Text5_ = makeEdit(inputs, "Text5", QString(), 60);
  Text5_->setAccessibleName(QStringLiteral("直径 D"));
  dCaption->setBuddy(Text5_);
  gi->addWidget(dCaption, 1, 0, Qt::AlignRight);
  gi->addWidget(Text5_, 1, 1);
  gi->addWidget(makeLabel(inputs, nullptr, QStringLiteral("mm")), 1, 2);
  Label163_ = makeLabel(inputs, "Label163", QStringLiteral("壁厚 t："));
  Text6_ = makeEdit(inputs, "Text6", QString(), 60);
  Text6_->setAccessibleName(QStringLiteral("壁厚 t"));
  Label163_->setBuddy(Text6_);
  gi->addWidget(Label163_, 2, 0, Qt::AlignRight);
  gi->addWidget(Text6_, 2, 1);
  gi->addWidget(makeLabel(inputs, nullptr, QStringLiteral("mm")), 2, 2);
  gi->setColumnStretch(3, 1);
  right->addWidget(inputs);

  auto* results = makeFrame(frame, "Frame17", QStringLiteral("截面特性："));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(6);
  addValueRow(g, 0, 0, QStringLiteral("轴惯性矩Ix："), "Label174", QStringLiteral("cm4"));
  addValueRow(g, 1, 0, QStringLiteral("        ix："), "Label175", QStringLiteral("cm"));
  addValueRow(g, 2, 0, QStringLiteral("极惯性矩Ip："), "Label94", QStringLiteral("cm4"));
  addValueRow(g, 3, 0, QStringLiteral("抗扭系数Wt："), "Label95", QStringLiteral("cm3"));
  addValueRow(g, 4, 0, QStringLiteral("截面面积 A："), "Label168", QStringLiteral("cm2"));
  addValueRow(g, 5, 0, QStringLiteral("单位重量 g："), "Label169", QStringLiteral("kg/m"));
  addValueRow(g, 6, 0, QStringLiteral("每米外表面积："), "Label111", QStringLiteral("m2/m"));
  g->setColumnStretch(1, 1);
  right->addWidget(results);
  right->addStretch(1);
  row->addLayout(right);
  return frame;
}

QWidget* Section_Main::buildJTab() {
  auto* frame = makeFrame(this, "Frame19", QStringLiteral("矩形管截面特性"));
  auto* row = new QHBoxLayout(frame);
  Picture9_ = new SectionPictureBox(frame);
  Picture9_->setObjectName(QStringLiteral("Picture9"));
  Picture9_->setToolTip(QStringLiteral("点击查看常用规格"));
  Picture9_->setMinimumSize(260, 260);
  addTableHint(Picture9_);
  row->addWidget(Picture9_, 1);

  auto* right = new QVBoxLayout;
  auto* inputs = makeFrame(frame, "Frame20", QStringLiteral("输入截面参数："));
  auto* gi = new QHBoxLayout(inputs);
  auto* caption = makeLabel(inputs, nullptr, QStringLiteral("b1*b2*t："));
  Text9_ = makeEdit(inputs, "Text9", QStringLiteral("截面高b1"));
  Text10_ = makeEdit(inputs, "Text10", QStringLiteral("截面宽b2"));
  Text11_ = makeEdit(inputs, "Text11", QStringLiteral("截面厚度t"));
  caption->setBuddy(Text9_);
  gi->addWidget(caption);
  gi->addWidget(Text9_);
  gi->addWidget(makeLabel(inputs, nullptr, QStringLiteral("*")));
  gi->addWidget(Text10_);
  gi->addWidget(makeLabel(inputs, nullptr, QStringLiteral("*")));
  gi->addWidget(Text11_);
  gi->addWidget(makeLabel(inputs, nullptr, QStringLiteral("(mm)")));
  gi->addStretch(1);
  right->addWidget(inputs);

  auto* results = makeFrame(frame, "Frame21", QStringLiteral("截面特性："));
  auto* g = new QGridLayout(results);
  g->setVerticalSpacing(4);
  auto heading = [g, results](int r, const QString& text) {
    auto* l = makeLabel(results, nullptr, text);
    l->setStyleSheet(QStringLiteral("color: #000080;"));
    g->addWidget(l, r, 0, 1, 3);
  };
  heading(0, QStringLiteral("X-X 轴："));
  addValueRow(g, 1, 0, QStringLiteral("Ix："), "Label26", QStringLiteral("cm4"));
  addValueRow(g, 2, 0, QStringLiteral("Wx："), "Label27", QStringLiteral("cm3"));
  addValueRow(g, 3, 0, QStringLiteral("ix："), "Label28", QStringLiteral("cm"));
  addValueRow(g, 4, 0, QStringLiteral("Sx："), "Label109", QStringLiteral("cm3"));
  heading(5, QStringLiteral("Y-Y 轴："));
  addValueRow(g, 6, 0, QStringLiteral("Iy："), "Label30", QStringLiteral("cm4"));
  addValueRow(g, 7, 0, QStringLiteral("Wy："), "Label31", QStringLiteral("cm3"));
  addValueRow(g, 8, 0, QStringLiteral("iy："), "Label32", QStringLiteral("cm"));
  addValueRow(g, 9, 0, QStringLiteral("Sy："), "Label110", QStringLiteral("cm3"));
  g->setRowMinimumHeight(10, 8);
  addValueRow(g, 11, 0, QStringLiteral("截面面积："), "Label33", QStringLiteral("cm2"));
  addValueRow(g, 12, 0, QStringLiteral("单位重量："), "Label34", QStringLiteral("kg/m"));
  addValueRow(g, 13, 0, QStringLiteral("每米外表面积："), "Label116", QStringLiteral("m2/m"));
  g->setColumnStretch(1, 1);
  right->addWidget(results);
  right->addStretch(1);
  row->addLayout(right);
  return frame;
}

void Section_Main::connectTubeTabs() {
  connect(Text5_, &QLineEdit::textChanged, this, &Section_Main::Text5_Change);
  connect(Text6_, &QLineEdit::textChanged, this, &Section_Main::Text6_Change);
  ui::onChecked(Option3_, this, [this] { Option3_Click(); });
  ui::onChecked(Option4_, this, [this] { Option4_Click(); });
  connect(Picture6_, &SectionPictureBox::clicked, this, &Section_Main::Picture6_Click);
  connect(Text9_, &QLineEdit::textChanged, this, &Section_Main::Text9_Change);
  connect(Text10_, &QLineEdit::textChanged, this, &Section_Main::Text10_Change);
  connect(Text11_, &QLineEdit::textChanged, this, &Section_Main::Text11_Change);
  connect(Picture9_, &SectionPictureBox::clicked, this, &Section_Main::Picture9_Click);
}

void Section_Main::loadTubeTabs() {
  tubeNotBar_ = true;
  Option3_->setChecked(true);
  Text5_->setText(QStringLiteral("89"));
  Text6_->setText(QStringLiteral("2.5"));
  // The window opens with the captions it was saved with, not with a fresh calculation.
  roundResults_.write({"63.593", "3.059", "127.186", "28.581", "6.793", "5.332", ".28"});
  Text9_->setText(QStringLiteral("120"));
  Text10_->setText(QStringLiteral("80"));
  Text11_->setText(QStringLiteral("6"));
  lastRectTube_ = {"438.16", "73.03", "4.41", "44.86", "229.01", "57.25", "3.18", "33.58", "22.56", "17.71", "0.4"};
  rectResults_.write(lastRectTube_);
}

void Section_Main::showRoundTube() {
  if (!readDimensions()) return;
  RoundTubeInput in = roundInput_;
  in.bar = !tubeNotBar_;
  if (!tubeNotBar_) in.t = 0;
  ui::showOutcome(computeRoundTube(in), [this](const RoundTubeResult& r) { roundResults_.write(r.text); });
}

void Section_Main::bindTubeResults() {
  using O = RoundTubeTexts;
  roundResults_ = section_form::memberResultTable<O>(*frames_[TabO], kRoundLabels,
                                                     {&O::Ix, &O::ix, &O::Ip, &O::Wt, &O::A, &O::G, &O::U});
  using J = RectTubeTexts;
  rectResults_ = section_form::memberResultTable<J>(
      *frames_[TabJ], kRectLabels,
      {&J::Ix, &J::Wx, &J::ix, &J::Sx, &J::Iy, &J::Wy, &J::iy, &J::Sy, &J::A, &J::G, &J::U});
}

void Section_Main::Text5_Change() { showRoundTube(); }
void Section_Main::Text6_Change() { showRoundTube(); }

void Section_Main::Option3_Click() {
  tubeNotBar_ = true;
  Picture6_->update();
  Label163_->setText(QStringLiteral("壁厚 t："));
  Text6_->setEnabled(true);
  setBase(Text6_, Qt::white);
  if (Text6_->text() == u"0") Text6_->setText(QStringLiteral("2.5"));
}

void Section_Main::Option4_Click() {
  tubeNotBar_ = false;
  Picture6_->update();
  Label163_->setText(QStringLiteral("   ---："));
  Text6_->setEnabled(false);
  setBase(Text6_, kLockedBack);
  // A wall already typed as 0 raises no change, yet the bar must be computed all the same.
  if (Text6_->text() == u"0") {
    showRoundTube();
  } else {
    Text6_->setText(QStringLiteral("0"));
  }
}

void Section_Main::Picture6_Click() { openRoundTubeTable(); }

void Section_Main::Text9_Change() { rectTube_.h = val(ui::s(Text9_->text())); }

void Section_Main::Text10_Change() { rectTube_.b = val(ui::s(Text10_->text())); }

void Section_Main::Text11_Change() { rectTube_.t = single(val(ui::s(Text11_->text()))); }

void Section_Main::Picture9_Click() { openRectTubeTable(); }

bool Section_Main::calculateRectTube() {
  if (!readDimensions()) return false;
  return ui::showOutcome(computeRectTube(rectTube_), [this](const RectTubeResult& r) {
    rectResults_.write(r.text);
    lastRectTube_ = r.text;
  });
}

}  // namespace ostrel::section
