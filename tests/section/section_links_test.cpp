// The section window's two links keep their hover colour while the mouse moves over them and lose
// it over their frame, with the mouse events a user's mouse sends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "section/Section_Main.h"
#include "support/fake_dialogs.h"

namespace ostrel::section {
namespace {

void moveOver(QWidget* w) {
  const QPointF at(2, 2);
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void enter(QWidget* w) {
  const QPointF at(2, 2);
  QEnterEvent e(at, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
}

QColor background(const QWidget* w) { return w->palette().color(QPalette::Window); }

TEST(SectionLinks, StayLitWhileTheMouseMovesOverThemAndFadeOverTheirFrame) {
  ui::FakeDialogs dialogs;
  auto w = std::make_unique<Section_Main>();
  w->show();
  const QColor hover(0xC0, 0xC0, 0xC0);
  for (const char* name : {"Label117", "Label118"}) {
    auto* link = w->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(link, nullptr) << name;
    const QColor face = background(link);
    ASSERT_NE(face, hover);
    enter(link);
    moveOver(link);
    moveOver(link);
    EXPECT_EQ(background(link), hover) << name;
    moveOver(w->findChild<QWidget*>(QStringLiteral("Frame4")));
    EXPECT_EQ(background(link), face) << name;
  }
}

}  // namespace
}  // namespace ostrel::section
