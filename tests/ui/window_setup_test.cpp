#include "ui/window_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "support/keys.h"
#include "ui/form.h"

namespace ostrel::ui {
namespace {

// A dialog with a text box and two buttons: "ok" is the default, "cancel" the cancel button.
struct Dialog {
  QDialog window;
  QLineEdit* edit = new QLineEdit(&window);
  QPushButton* ok = new QPushButton(QStringLiteral("确定"), &window);
  QPushButton* cancel = new QPushButton(QStringLiteral("取消"), &window);
  int oks = 0;
  int cancels = 0;
  Dialog() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
      layout->addWidget(w);
    QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
    QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
    setDefaultButton(ok);
    setCancelButton(window, cancel);
  }
};

TEST(WindowSetup, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  Dialog d;
  ASSERT_TRUE(test::activate(&d.window));
  d.edit->setFocus();
  test::pressKey(d.edit, Qt::Key_Return);
  EXPECT_EQ(d.oks, 1);
  test::pressKey(d.edit, Qt::Key_Escape);
  EXPECT_EQ(d.cancels, 1);
  EXPECT_EQ(d.oks, 1);
  // A disabled cancel button is not pressed by Esc.
  d.cancel->setEnabled(false);
  test::pressKey(d.edit, Qt::Key_Escape);
  EXPECT_EQ(d.cancels, 1);
}

TEST(WindowSetup, FramesAndPlacement) {
  QWidget dialog;
  setFixedDialogFrame(dialog, QSize(404, 382));
  EXPECT_EQ(dialog.size(), QSize(404, 382));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);

  QWidget window;
  setFixedWindowFrame(window, QSize(500, 300));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.maximumSize(), QSize(500, 300));

  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  moveToTopLeft(window);
  EXPECT_EQ(window.pos(), area.topLeft());
  centreOnScreen(window);
  EXPECT_LE(std::abs(window.x() + window.width() / 2 - area.center().x()), 1);
  EXPECT_LE(std::abs(window.y() + window.height() / 2 - area.center().y()), 1);
}

TEST(WindowSetup, LinksTakeTheHoverLookOneAtATimeAndReturnToRest) {
  QWidget window;
  LinkGroup links;
  auto* mail = new LinkLabel(QStringLiteral("mail"), &window);
  auto* web = new LinkLabel(QStringLiteral("web"), &window);
  links.add(mail);
  links.add(web);
  links.rest();
  const LinkLook look;
  for (LinkLabel* l : {mail, web}) {
    EXPECT_EQ(textColour(l), look.restColour);
    EXPECT_EQ(l->font().pointSizeF(), 9);
  }
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));  // the mouse enters it
  QApplication::sendEvent(web, &enter);
  EXPECT_EQ(textColour(web), QColor(0xC0, 0, 0));
  EXPECT_EQ(web->font().pointSizeF(), 10);
  EXPECT_EQ(textColour(mail), look.restColour);
  links.rest();
  EXPECT_EQ(textColour(web), QColor(0, 0, 0xFF));
  EXPECT_EQ(web->font().pointSizeF(), 9);
}

}  // namespace
}  // namespace ostrel::ui
