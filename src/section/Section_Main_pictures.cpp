// The section pictures of the tabs: each is drawn from the dimensions its tab holds, so it follows
// what is typed or picked.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "section/section_drawing.h"
#include "ui/form.h"

namespace ostrel::section {
using section_form::selectedRow;

namespace {
SectionPictureBox::Painter fixedPicture(SectionPicture kind) {
  return [kind](QPainter& p, const QRectF& area) { drawSection(p, area, kind); };
}
}  // namespace

void Section_Main::setupPictures() {
  auto number = [this](int box) { return val(ui::s(text(box)->text())); };
  Picture1_->setPainter([number](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = number(1), d.b = number(2), d.tw = number(3), d.t = number(4);
    drawSection(p, area, SectionPicture::HSymmetric, d);
  });
  Picture8_->setPainter([number](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = number(1), d.b = number(2), d.tw = number(3), d.t = number(4), d.b2 = number(7), d.t2 = number(8);
    drawSection(p, area, SectionPicture::HUnsymmetric, d);
  });
  auto cold = [number](SectionPicture kind, int first) {
    return [number, kind, first](QPainter& p, const QRectF& area) {
      SectionDims d;
      d.h = number(first), d.b = number(first + 1), d.c = number(first + 2), d.t = number(first + 3);
      drawSection(p, area, kind, d);
    };
  };
  findChild<SectionPictureBox*>(QStringLiteral("Picture3"))->setPainter(cold(SectionPicture::LippedChannel, 12));
  // The Z picture also shows the principal axes at the angle its results show.
  findChild<SectionPictureBox*>(QStringLiteral("Picture12"))
      ->setPainter([this, number](QPainter& p, const QRectF& area) {
        SectionDims d;
        d.h = number(16), d.b = number(17), d.c = number(18), d.t = number(19);
        if (const auto* theta = findChild<QLabel*>(QStringLiteral("Label88"))) d.thetaDeg = val(ui::s(theta->text()));
        drawSection(p, area, SectionPicture::LippedZ, d);
      });

  // Rolled sections are drawn from the picked row, or the row the tab shows at load.
  findChild<SectionPictureBox*>(QStringLiteral("Picture2"))->setPainter([this](QPainter& p, const QRectF& area) {
    const int row = selectedRow(List1_) >= 0 ? selectedRow(List1_)
                                               : SectionCatalogue::findRow(SectionFamily::ISteel, "I20a").value_or(-1);
    SectionDims d;
    if (auto rec = SectionCatalogue::recordAt(SectionFamily::ISteel, row)) {
      const auto& r = std::get<IBeamRecord>(*rec);
      d.h = r.h, d.b = r.b, d.tw = r.d, d.t = r.t, d.r = r.R;
    }
    drawSection(p, area, SectionPicture::IBeam, d);
  });
  findChild<SectionPictureBox*>(QStringLiteral("Picture7"))->setPainter([this](QPainter& p, const QRectF& area) {
    const int row = selectedRow(List5_) >= 0
                        ? selectedRow(List5_)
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
    d.D = number(5);
    if (tubeNotBar_) d.t = number(6);
    drawSection(p, area, tubeNotBar_ ? SectionPicture::RoundTube : SectionPicture::RoundBar, d);
  });
  findChild<SectionPictureBox*>(QStringLiteral("Picture10"))->setPainter(fixedPicture(SectionPicture::RoundTube));
  findChild<SectionPictureBox*>(QStringLiteral("Picture11"))->setPainter(fixedPicture(SectionPicture::RoundBar));
  Picture9_->setPainter([this](QPainter& p, const QRectF& area) {
    SectionDims d;
    d.h = rectTube_.h, d.b = rectTube_.b, d.t = rectTube_.t;
    drawSection(p, area, SectionPicture::RectTube, d);
  });
}

void Section_Main::connectPictures() {
  for (int i : {1, 2, 3, 4, 7, 8}) {
    connect(text(i), &QLineEdit::textChanged, Picture1_, qOverload<>(&QWidget::update));
    connect(text(i), &QLineEdit::textChanged, Picture8_, qOverload<>(&QWidget::update));
  }
  auto* picture3 = findChild<SectionPictureBox*>(QStringLiteral("Picture3"));
  auto* picture12 = findChild<SectionPictureBox*>(QStringLiteral("Picture12"));
  for (int i = 12; i <= 15; ++i) connect(text(i), &QLineEdit::textChanged, picture3, qOverload<>(&QWidget::update));
  for (int i = 16; i <= 19; ++i) connect(text(i), &QLineEdit::textChanged, picture12, qOverload<>(&QWidget::update));
  connect(List6_, &QListWidget::itemSelectionChanged, picture12, qOverload<>(&QWidget::update));
  connect(Command1_, &QPushButton::clicked, picture12, qOverload<>(&QWidget::update));
  connect(List1_, &QListWidget::itemSelectionChanged, findChild<SectionPictureBox*>(QStringLiteral("Picture2")),
          qOverload<>(&QWidget::update));
  connect(List5_, &QListWidget::itemSelectionChanged, findChild<SectionPictureBox*>(QStringLiteral("Picture7")),
          qOverload<>(&QWidget::update));
  for (int i : {5, 6}) connect(text(i), &QLineEdit::textChanged, Picture6_, qOverload<>(&QWidget::update));
  for (int i : {9, 10, 11}) connect(text(i), &QLineEdit::textChanged, Picture9_, qOverload<>(&QWidget::update));
}

}  // namespace ostrel::section
