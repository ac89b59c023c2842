// The H tab: welded H-sections, symmetric or with unequal flanges.
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ostrel::section {
using namespace section_form;

namespace {
// The light grey that a hovered link takes as its background.
const QColor kLinkHover(0xC0, 0xC0, 0xC0);  // &HC0C0C0

// Mouse moves over a frame.
class MouseMoveFilter final : public QObject {
 public:
  // Parented to the watched frame, so the filter is deleted together with it.
  MouseMoveFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

 protected:
  // Runs the handler on every mouse move but never consumes the event: the base filter returns
  // false, so the frame still gets it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove && handler_) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
};

void setBackground(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
}
}  // namespace

// Builds the H tab. On the left are the symmetric/unsymmetric strip, two stacked pictures and the
// input grid; on the right are the geometry and physical value grids, with the two catalogue
// links.
QWidget* Section_Main::buildHTab() {
  auto* frame = makeFrame(this, "Frame1", QStringLiteral("H型钢截面特性"));
  auto* row = new QHBoxLayout(frame);

  auto* left = new QVBoxLayout;
  TabStrip2_ = new QTabBar(frame);
  TabStrip2_->setObjectName(QStringLiteral("TabStrip2"));
  TabStrip2_->setDrawBase(false);
  // TabStrip2_Click compares this tab data, not the captions, so the padded captions can change
  // freely.
  TabStrip2_->setTabData(TabStrip2_->addTab(QStringLiteral("    对称截面   ")), QStringLiteral("Symmetry"));
  TabStrip2_->setTabData(TabStrip2_->addTab(QStringLiteral("   不对称截面   ")), QStringLiteral("UnSymmetry"));
  left->addWidget(TabStrip2_);

  auto* pictures = new QGridLayout;
  Picture1_ = new SectionPictureBox(frame);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  Picture8_ = new SectionPictureBox(frame);
  Picture8_->setObjectName(QStringLiteral("Picture8"));
  // Both pictures share cell 0,0, and setHSymmetricLayout keeps only one of them visible.
  for (SectionPictureBox* p : {Picture1_, Picture8_}) {
    p->setMinimumSize(250, 200);
    pictures->addWidget(p, 0, 0);
  }
  left->addLayout(pictures, 1);

  auto* inputs = makeFrame(frame, "Frame3", QStringLiteral("输入截面参数"));
  auto* grid = new QGridLayout(inputs);
  grid->setHorizontalSpacing(2);
  Label23_ = makeLabel(inputs, "Label23", QStringLiteral("H   h*b*tw*t(mm)"));
  grid->addWidget(Label23_, 0, 0, 1, 7);
  const char* names[] = {"Text1", "Text2", "Text3", "Text4"};
  const QString tips[] = {QStringLiteral("截面高"), QStringLiteral("截面宽"), QStringLiteral("腹板厚"),
                          QStringLiteral("翼缘厚")};
  QLineEdit** boxes[] = {&Text1_, &Text2_, &Text3_, &Text4_};
  for (int i = 0; i < 4; ++i) {
    *boxes[i] = makeEdit(inputs, names[i], tips[i]);
    // Boxes take the even columns 0, 2, 4 and 6, and the asterisks take the odd columns 1, 3 and 5
    // between them.
    grid->addWidget(*boxes[i], 1, 2 * i);
    if (i < 3) grid->addWidget(makeLabel(inputs, nullptr, QStringLiteral("*")), 1, 2 * i + 1, Qt::AlignCenter);
  }
  Label23_->setBuddy(Text1_);
  Label1_ = makeLabel(inputs, "Label1", QStringLiteral("b2："));
  Text7_ = makeEdit(inputs, "Text7");
  Text7_->setAccessibleName(QStringLiteral("b2"));
  Label1_->setBuddy(Text7_);
  Label14_ = makeLabel(inputs, "Label14", QStringLiteral("t2："));
  Text8_ = makeEdit(inputs, "Text8");
  Text8_->setAccessibleName(QStringLiteral("t2"));
  Label14_->setBuddy(Text8_);
  // The b2 caption spans columns 0 and 1, so Text7 lands in column 2 under the width box Text2.
  // The t2 caption spans columns 3 to 5, so Text8 lands in column 6 under the flange thickness box
  // Text4.
  grid->addWidget(Label1_, 2, 0, 1, 2, Qt::AlignRight);
  grid->addWidget(Text7_, 2, 2);
  grid->addWidget(Label14_, 2, 3, 1, 3, Qt::AlignRight);
  grid->addWidget(Text8_, 2, 6);
  // Hidden widgets take no space, so the minimum height keeps row 2's room in the symmetric layout
  // and the grid does not jump when b2 and t2 appear.
  grid->setRowMinimumHeight(2, 24);
  left->addWidget(inputs);
  row->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* geometry = makeFrame(frame, "Frame2", QStringLiteral("几何特性"));
  auto* g = new QGridLayout(geometry);
  g->setVerticalSpacing(5);
  Label5_ = addValueRow(g, 0, 0, QStringLiteral("Ix："), "Label5", QStringLiteral("cm4"));
  Label6_ = addValueRow(g, 1, 0, QStringLiteral("Iy："), "Label6", QStringLiteral("cm4"));
  // These four rows get an empty caption and hand back their caption label (Label18, Label19,
  // Label21, Label22), so the layouts can retitle them between Wx/Sx and Wxmax/Wxmin, Sxmax/Sxmin.
  Label7_ = addValueRow(g, 2, 0, QString(), "Label7", QStringLiteral("cm3"), "Label18", &Label18_);
  Label17_ = addValueRow(g, 3, 0, QString(), "Label17", QStringLiteral("cm3"), "Label19", &Label19_);
  Label8_ = addValueRow(g, 4, 0, QStringLiteral("Wy："), "Label8", QStringLiteral("cm3"));
  Label9_ = addValueRow(g, 5, 0, QStringLiteral("ix："), "Label9", QStringLiteral("cm"));
  Label10_ = addValueRow(g, 6, 0, QStringLiteral("iy："), "Label10", QStringLiteral("cm"));
  Label20_ = addValueRow(g, 7, 0, QString(), "Label20", QStringLiteral("cm3"), "Label21", &Label21_);
  Label16_ = addValueRow(g, 8, 0, QString(), "Label16", QStringLiteral("cm3"), "Label22", &Label22_);
  g->setColumnStretch(1, 1);
  right->addWidget(geometry);

  Frame4_ = makeFrame(frame, "Frame4", QStringLiteral("物理特性"));
  // Without mouse tracking, move events arrive only while a button is held. The filter installed
  // in connectHTab needs them to reset the link backgrounds.
  Frame4_->setMouseTracking(true);
  auto* physical = new QGridLayout(Frame4_);
  physical->setVerticalSpacing(5);
  Label3_ = addValueRow(physical, 0, 0, QStringLiteral("截面面积："), "Label3", QStringLiteral("cm2"));
  Label4_ = addValueRow(physical, 1, 0, QStringLiteral("单位重量："), "Label4", QStringLiteral("kg/m"));
  Label35_ = addValueRow(physical, 2, 0, QStringLiteral("每米表面积："), "Label35", QStringLiteral("m2/m"));
  Label118_ = new ui::LinkLabel(QStringLiteral("查看热轧H型钢、剖分T型钢规格>>"), Frame4_);
  Label118_->setObjectName(QStringLiteral("Label118"));
  Label117_ = new ui::LinkLabel(QStringLiteral("查看高频H型钢规格>>"), Frame4_);
  Label117_->setObjectName(QStringLiteral("Label117"));
  for (ui::LinkLabel* link : {Label118_, Label117_}) ui::setTextColour(link, QColor(0, 0, 0xFF));
  physical->addWidget(Label118_, 3, 0, 1, 3);
  physical->addWidget(Label117_, 4, 0, 1, 3);
  physical->setColumnStretch(1, 1);
  right->addWidget(Frame4_);
  right->addStretch(1);
  row->addLayout(right);
  return frame;
}

void Section_Main::connectHTab() {
  // currentChanged fires only on a real change. A click on a different tab is handled here alone,
  // because the lambda below ignores it.
  connect(TabStrip2_, &QTabBar::currentChanged, this, &Section_Main::TabStrip2_Click);
  // After a caller's unsymmetric designation the layout and the selected tab differ: clicking the
  // selected "对称截面" must still switch the layout.
  connect(TabStrip2_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == TabStrip2_->currentIndex()) TabStrip2_Click();
  });
  connect(Text2_, &QLineEdit::textChanged, this, &Section_Main::Text2_Change);
  connect(Text4_, &QLineEdit::textChanged, this, &Section_Main::Text4_Change);
  connect(Label117_, &ui::LinkLabel::clicked, this, &Section_Main::Label117_Click);
  connect(Label118_, &ui::LinkLabel::clicked, this, &Section_Main::Label118_Click);
  connect(Label117_, &ui::LinkLabel::hovered, this, &Section_Main::Label117_MouseMove);
  connect(Label118_, &ui::LinkLabel::hovered, this, &Section_Main::Label118_MouseMove);
  // Leaving a link straight out of the frame restores it as well.
  connect(Label117_, &ui::LinkLabel::left, this, &Section_Main::Frame4_MouseMove);
  connect(Label118_, &ui::LinkLabel::left, this, &Section_Main::Frame4_MouseMove);
  // The filter is owned by Frame4_, and every move over the frame restores both links.
  Frame4_->installEventFilter(new MouseMoveFilter(Frame4_, [this] { Frame4_MouseMove(); }));
}

void Section_Main::loadHTab() {
  hSymmetric_ = true;
  setHSymmetricLayout(true);
  // Signals are blocked so that selecting the first tab does not run TabStrip2_Click, which would
  // overwrite Text7, Text8 and the captions. The earlier blocking state is restored rather than
  // forced off.
  const bool was = TabStrip2_->blockSignals(true);
  TabStrip2_->setCurrentIndex(0);
  TabStrip2_->blockSignals(was);
  // The symmetric layout is set above, so Text7 is already hidden when Text2 and Text4 change, the
  // state that Text2_Change and Text4_Change test before mirroring them into Text7 and Text8.
  Text1_->setText(QStringLiteral("300"));
  Text2_->setText(QStringLiteral("200"));
  Text3_->setText(QStringLiteral("6"));
  Text4_->setText(QStringLiteral("8"));
  for (QLabel* value : {Label3_, Label4_, Label5_, Label6_, Label7_, Label8_, Label9_, Label10_, Label20_, Label35_})
    value->clear();
  section_form::setCaption(Label18_, QStringLiteral("   Wx："));
  section_form::setCaption(Label19_, QStringLiteral("----"));
  Label17_->setText(QStringLiteral("--"));
  Label17_->setEnabled(false);
  section_form::setCaption(Label21_, QStringLiteral("   Sx："));
  section_form::setCaption(Label22_, QStringLiteral("----"));
  Label16_->clear();
  Label16_->setEnabled(false);
  // With no stored Wxmin, switching to the unsymmetric layout shows plainText(0.0) until the next
  // calculation.
  lastWxmin_.reset();
  Frame4_MouseMove();
}

void Section_Main::setHSymmetricLayout(bool symmetric) {
  hSymmetric_ = symmetric;
  Picture1_->setVisible(symmetric);
  Picture8_->setVisible(!symmetric);
  Label23_->setText(symmetric ? QStringLiteral("H   h*b*tw*t(mm)") : QStringLiteral("H   h*b1*(b2)*tw*t1*(t2)(mm)"));
  // The braced list mixes QLabel* and QLineEdit*, so it needs the explicit element type to deduce
  // at all.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1_, Label14_, Text7_, Text8_}) {
    w->setVisible(!symmetric);
  }
}

// Switches the H layout by the clicked tab's data key. Any other key changes nothing.
void Section_Main::TabStrip2_Click() {
  const QString key = TabStrip2_->tabData(TabStrip2_->currentIndex()).toString();
  if (key == u"Symmetry") {
    setHSymmetricLayout(true);
    // The hidden b2 and t2 take b and t, so the second flange equals the first.
    Text7_->setText(Text2_->text());
    Text8_->setText(Text4_->text());
    section_form::setCaption(Label18_, QStringLiteral("   Wx："));
    section_form::setCaption(Label19_, QStringLiteral("----"));
    Label17_->setText(QStringLiteral("--"));
    Label17_->setEnabled(false);
    section_form::setCaption(Label21_, QStringLiteral("   Sx："));
    section_form::setCaption(Label22_, QStringLiteral("----"));
    Label16_->setText(QStringLiteral("--"));
    Label16_->setEnabled(false);
  } else if (key == u"UnSymmetry") {
    setHSymmetricLayout(false);
    // A caller's unsymmetric flange 2 survives the switch; otherwise start from a typical one.
    if (Text7_->text().isEmpty() || pickKind_ != PickH) {
      // For example, in free use with b=200 and t=8, switching gives b2=150 and t2=10.
      Text7_->setText(QStringLiteral("150"));
      Text8_->setText(QStringLiteral("10"));
    }
    section_form::setCaption(Label18_, QStringLiteral("Wxmax："));
    section_form::setCaption(Label19_, QStringLiteral("Wxmin："));
    Label17_->setEnabled(true);
    // Wxmin shows the last calculated value, or the zero text when there is none yet.
    Label17_->setText(ui::q(lastWxmin_.value_or(plainText(0.0))));
    section_form::setCaption(Label21_, QStringLiteral("Sxmax："));
    section_form::setCaption(Label22_, QStringLiteral("Sxmin："));
    Label16_->setEnabled(true);
    Label16_->setText(QStringLiteral("0"));
  }
}

// Mirrors the width into b2 only while Text7 is hidden, so in the unsymmetric layout b2 stays its
// own value. Text4_Change tests the same box, because Text7 and Text8 are shown and hidden
// together.
void Section_Main::Text2_Change() {
  if (Text7_->isHidden()) Text7_->setText(Text2_->text());
}

void Section_Main::Text4_Change() {
  if (Text7_->isHidden()) Text8_->setText(Text4_->text());
}

// Writes hSymmetric_ with the texts, so a symmetric section shows "---" for Wxmin and Sxmin. It
// also stores Wxmin for a later unsymmetric switch, and all the texts for the picker.
bool Section_Main::calculateH() {
  if (!readDimensions()) return false;
  return ui::showOutcome(computeHSection(hInput_), [this](const HSectionResult& r) {
    hResults_.write({r.text, hSymmetric_});
    lastWxmin_ = r.text.Wxmin;
    lastH_ = r.text;
  });
}

void Section_Main::bindHResults() {
  using T = HSectionTexts;
  // Turns a member pointer into a getter of that member of the shown texts.
  auto shown = [](std::string T::*m) { return [m](const HShown& s) { return s.text.*m; }; };
  // Wxmin and Sxmin have no value of their own in a symmetric section.
  auto unsymmetric = [](std::string T::*m) {
    return [m](const HShown& s) { return s.symmetric ? std::string("---") : s.text.*m; };
  };
  // Names and getters pair by position, twelve of each: the sixth name, Label17, shows Wxmin, and
  // the last, Label16, shows Sxmin.
  hResults_ = section_form::resultTable<HShown>(
      *frames_[TabH],
      {"Label3", "Label4", "Label5", "Label6", "Label7", "Label17", "Label8", "Label9", "Label10", "Label20", "Label35",
       "Label16"},
      {shown(&T::A), shown(&T::G), shown(&T::Ix), shown(&T::Iy), shown(&T::Wxmax), unsymmetric(&T::Wxmin),
       shown(&T::Wy), shown(&T::ix), shown(&T::iy), shown(&T::Sxmax), shown(&T::U), unsymmetric(&T::Sxmin)});
}

// Each link opens its catalogue table of H sections.
void Section_Main::Label117_Click() { openWeldedHTable(); }
void Section_Main::Label118_Click() { openHotRolledHTable(); }

void Section_Main::Label117_MouseMove() { setBackground(Label117_, kLinkHover); }
void Section_Main::Label118_MouseMove() { setBackground(Label118_, kLinkHover); }

// Resets both links to the window palette's button colour, the background they have when not
// hovered.
void Section_Main::Frame4_MouseMove() {
  const QColor face = palette().color(QPalette::Button);
  setBackground(Label117_, face);
  setBackground(Label118_, face);
}

}  // namespace ostrel::section
