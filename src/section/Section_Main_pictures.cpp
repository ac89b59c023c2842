// The section pictures of the tabs: each is drawn from the dimensions its tab holds, so it follows
// what is typed or picked.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "section/section_drawing.h"
#include "ui/form.h"

namespace ostrel::section {
using section_form::selectedRow;

namespace {
// Painter for a picture that ignores the tab's inputs: it is drawn with default SectionDims and
// never needs a repaint connection.
SectionPictureBox::Painter fixedPicture(SectionPicture kind) {
  return [kind](QPainter& p, const QRectF& area) { drawSection(p, area, kind); };
}
}  // namespace

void Section_Main::setupPictures() {
  // The painters read the box texts at paint time. The picture therefore follows typing only when
  // it is repainted, which connectPictures arranges.
  auto number = [](const QLineEdit* box) { return val(ui::s(box->text())); };
  // Picture1_ and Picture8_ share the first four boxes; the unsymmetric picture also takes b2 and
  // t2 from Text7_ and Text8_.
  Picture1_->setPainter([this, number](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = number(Text1_), d.b = number(Text2_), d.tw = number(Text3_), d.t = number(Text4_);
    drawSection(p, area, SectionPicture::HSymmetric, d);
  });
  Picture8_->setPainter([this, number](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = number(Text1_), d.b = number(Text2_), d.tw = number(Text3_), d.t = number(Text4_), d.b2 = number(Text7_),
    d.t2 = number(Text8_);
    drawSection(p, area, SectionPicture::HUnsymmetric, d);
  });
  // h, b, c, t of a cold-formed section from its four boxes.
  auto cold = [number](SectionPicture kind, std::array<const QLineEdit*, 4> boxes) {
    return [number, kind, boxes](QPainter& p, const QRectF& area) {
      SectionDims d;
      d.h = number(boxes[0]), d.b = number(boxes[1]), d.c = number(boxes[2]), d.t = number(boxes[3]);
      drawSection(p, area, kind, d);
    };
  };
  Picture3_->setPainter(cold(SectionPicture::LippedChannel, {Text12_, Text13_, Text14_, Text15_}));
  // The Z picture also shows the principal axes at the angle its results show.
  Picture12_->setPainter([this](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = val(ui::s(Text16_->text())), d.b = val(ui::s(Text17_->text())), d.c = val(ui::s(Text18_->text())),
    d.t = val(ui::s(Text19_->text()));
    d.thetaDeg = val(zTheta_);
    drawSection(p, area, SectionPicture::LippedZ, d);
  });

  // Rolled sections are drawn from the picked row, or the row the tab shows at load.
  Picture2_->setPainter([this](QPainter& p, const QRectF& area) {
    // With no row picked, the painter falls back to the catalogue row of "I20a", which is the row
    // loadRolledTabs writes at start. The dimensions are filled only when recordAt returns a
    // record; otherwise the defaults of SectionDims are drawn.
    const int row = selectedRow(List1_) >= 0 ? selectedRow(List1_)
                                             : SectionCatalogue::findRow(SectionFamily::ISteel, "I20a").value_or(-1);
    SectionDims d;
    if (auto rec = SectionCatalogue::recordAt(SectionFamily::ISteel, row)) {
      const auto& r = std::get<IBeamRecord>(*rec);
      d.h = r.h, d.b = r.b, d.tw = r.d, d.t = r.t, d.r = r.R;
    }
    drawSection(p, area, SectionPicture::IBeam, d);
  });
  Picture7_->setPainter([this](QPainter& p, const QRectF& area) {
    // The fallback text " [ 20a " includes its spaces because findRow compares it with the list
    // texts as the catalogue gives them.
    const int row = selectedRow(List5_) >= 0 ? selectedRow(List5_)
                                             : SectionCatalogue::findRow(SectionFamily::USteel, " [ 20a ").value_or(-1);
    SectionDims d;
    if (auto rec = SectionCatalogue::recordAt(SectionFamily::USteel, row)) {
      const auto& r = std::get<ChannelRecord>(*rec);
      d.h = r.h, d.b = r.b, d.tw = r.d, d.t = r.t, d.r = r.R;
    }
    drawSection(p, area, SectionPicture::Channel, d);
  });
  Picture4_->setPainter(fixedPicture(SectionPicture::AngleEqual));
  Picture5_->setPainter(fixedPicture(SectionPicture::AngleUnequal));

  Picture6_->setPainter([this, number](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.D = number(Text5_);
    // A bar sets only D; the wall thickness is read only for a tube, and tubeNotBar_ also chooses
    // the picture kind.
    if (tubeNotBar_) d.t = number(Text6_);
    drawSection(p, area, tubeNotBar_ ? SectionPicture::RoundTube : SectionPicture::RoundBar, d);
  });
  Picture10_->setPainter(fixedPicture(SectionPicture::RoundTube));
  Picture11_->setPainter(fixedPicture(SectionPicture::RoundBar));
  // The rectangular tube is drawn from the rectTube_ member, not from the boxes. connectPictures
  // repaints it when Text9_ to Text11_ change.
  Picture9_->setPainter([this](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = rectTube_.h, d.b = rectTube_.b, d.t = rectTube_.t;
    drawSection(p, area, SectionPicture::RectTube, d);
  });
}

void Section_Main::connectPictures() {
  // Connects every box in the list to every picture. Example: six H boxes and two H pictures make
  // twelve connections, so an edit in any box repaints both H pictures.
  auto redraws = [this](std::initializer_list<QLineEdit*> boxes, std::initializer_list<QWidget*> pictures) {
    for (QLineEdit* box : boxes)
      for (QWidget* picture : pictures) connect(box, &QLineEdit::textChanged, picture, qOverload<>(&QWidget::update));
  };
  redraws({Text1_, Text2_, Text3_, Text4_, Text7_, Text8_}, {Picture1_, Picture8_});
  redraws({Text12_, Text13_, Text14_, Text15_}, {Picture3_});
  redraws({Text16_, Text17_, Text18_, Text19_}, {Picture12_});
  // Besides its four boxes, the Z picture is repainted when List6_'s selection changes and when
  // Command1_ is clicked, so the angle in zTheta_ is read again.
  connect(List6_, &QListWidget::itemSelectionChanged, Picture12_, qOverload<>(&QWidget::update));
  connect(Command1_, &QPushButton::clicked, Picture12_, qOverload<>(&QWidget::update));
  // The I-beam and channel pictures depend on the selected row, so they repaint when the selection
  // changes.
  connect(List1_, &QListWidget::itemSelectionChanged, Picture2_, qOverload<>(&QWidget::update));
  connect(List5_, &QListWidget::itemSelectionChanged, Picture7_, qOverload<>(&QWidget::update));
  redraws({Text5_, Text6_}, {Picture6_});
  redraws({Text9_, Text10_, Text11_}, {Picture9_});
}

}  // namespace ostrel::section
