/*
 * Builds the about dialogs and the version-history dialogs from fixed texts; the six named window
 * classes only pass their texts to the two base constructors. SubAboutWindow stacks an icon and a
 * title column, the description, an optional reference list and an OK button. When it is given a
 * history opener, its version line becomes a clickable label that calls that opener.
 * VersionHistoryWindow shows one label per history line. Both use addOkButton, so each dialog
 * closes through a single button.
 */
#include "app/about_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/launcher_icons.h"
#include "ui/form.h"
#include "ui/window_setup.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// Each label gets an object name so it can be found by name; word wrap lets long texts grow the
// dialog's height instead of its width.
QLabel* addLabel(QDialog* d, QLayout* layout, const char* name, const QString& text) {
  auto* l = new QLabel(text, d);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  layout->addWidget(l);
  return l;
}

// The single button is set as both the default and the cancel button of the dialog, a click closes
// the dialog, and the stretch pushes the button to the right.
QPushButton* addOkButton(QDialog* d, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("确定"), d);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ui::setDefaultButton(ok);
  ui::setCancelButton(*d, ok);
  row->addStretch(1);
  row->addWidget(ok);
  layout->addLayout(row);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::close);
  return ok;
}

// Only the single-beam about window passes this list; the composite-beam window passes its own.
const QString kBooks = QStringLiteral(
    "1.《钢结构设计规范》GB 50017-2003\n"
    "2.《建筑结构荷载规范》GB 50009-2001\n"
    "3.《钢结构设计手册》（第三版）\n"
    "4.《建筑结构静力计算手册》（第二版）");

}  // namespace

SubAboutWindow::SubAboutWindow(const AboutText& text, void (*openHistory)()) {
  setObjectName(QString::fromLatin1(text.objectName));
  setWindowTitle(text.caption);
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("picIcon"));
  icon->setPixmap(launcherIcon(u"Ostrel").pixmap(32, 32));
  head->addWidget(icon);
  auto* titles = new QVBoxLayout;
  QLabel* title = addLabel(this, titles, "lblTitle", text.title);
  title->setFont(ui::namedFont(QStringLiteral("宋体"), 14, true));
  // Only windows given an opener get the clickable version line; the lambda copies the function
  // pointer, so it stays valid after the constructor returns.
  if (openHistory) {
    auto* version = new ui::LinkLabel(text.version, this);
    version->setObjectName(QStringLiteral("lblVersion"));
    titles->addWidget(version);
    connect(version, &ui::LinkLabel::clicked, this, [openHistory] { openHistory(); });
  } else {
    addLabel(this, titles, "lblVersion", text.version);
  }
  head->addLayout(titles, 1);
  layout->addLayout(head);
  // Runs of blanks in a description start new lines, so a list stays a list at any width.
  addLabel(this, layout, "lblDescription", ui::breakAtBlankRuns(text.description));
  // An empty books text leaves out both the heading and the list.
  if (!text.books.isEmpty()) {
    addLabel(this, layout, "Label1", QStringLiteral("参考书目："));
    addLabel(this, layout, "Label2", text.books);
  }
  layout->addStretch(1);
  addOkButton(this, layout);
  // adjustSize runs first so that sizeHint reflects the wrapped labels; the frame is then fixed at
  // that hint, but never smaller than 360 by 240.
  adjustSize();
  ui::setFixedDialogFrame(*this, sizeHint().expandedTo(QSize(360, 240)));
}

VersionHistoryWindow::VersionHistoryWindow(const char* objectName, const QStringList& lines) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QStringLiteral("版本信息"));
  auto* layout = new QVBoxLayout(this);
  addLabel(this, layout, "Label1", QStringLiteral("版本更新记录："));
  // These labels are made directly rather than through addLabel, so they do not wrap.
  for (int i = 0; i < lines.size(); ++i) {
    auto* l = new QLabel(lines.at(i), this);
    // The index suffix gives each history line its own object name: Label2_0, Label2_1 and so on.
    l->setObjectName(QStringLiteral("Label2_%1").arg(i));
    layout->addWidget(l);
  }
  layout->addStretch(1);
  addOkButton(this, layout);
}

// Passes a history opener, so a click on the version line opens Joint_Edition.
Joint_frmAbout0::Joint_frmAbout0()
    : SubAboutWindow(
          {"Joint_frmAbout0", QStringLiteral("关于本程序..."), QStringLiteral("关于梁柱拼接节点设计"),
           QStringLiteral("版本  1.2       （02.03.28）"),
           QStringLiteral("本程序适用于各类刚性拼接节点。             主要验算内容： 螺栓抗拉强度、螺栓抗滑移      "
                          "              端板厚度、节点域剪应力、                    构件腹板抗拉强度         "
                          "   目前只适用于螺栓排数为 2-10 排的节点。"),
           QString()},
          [] { ui::openWindow<Joint_Edition>(); }) {}

Anchor_frmAbout::Anchor_frmAbout()
    : SubAboutWindow(
          {"Anchor_frmAbout", QStringLiteral("关于本程序... "), QStringLiteral("柱脚锚栓验算程序"),
           QStringLiteral("版本  1.2"),
           QStringLiteral("本程序适用于整体式刚性柱脚，锚栓直径小于60mm。计算时不考虑锚栓和混凝土基础的弹性性质。"),
           QString()},
          [] { ui::openWindow<Anchor_Edition>(); }) {}

// With nullptr as the opener, the version line stays a plain label.
CombinBeam_frmAbout::CombinBeam_frmAbout()
    : SubAboutWindow(
          {"CombinBeam_frmAbout", QStringLiteral("关于组合梁截面特性"), QStringLiteral("组合梁截面特性"),
           QStringLiteral("版本 ：2004-06-11"),
           QStringLiteral(
               "应用程序描述：本子程序主要应用于计算钢与混凝土组合结构梁的截面特性。其中包括计算钢结构部分的截面面积、"
               "中和轴位置、惯性矩、下翼缘抵抗矩、上翼缘抵抗矩,以及组合截面的面积、中和轴位置、惯性矩、钢筋混凝土板顶边"
               "的截面抵抗矩、钢梁下翼缘的截面抵抗矩。另外根据已知的组合截面特性可以在保持抗弯刚度不变及中和轴不变的情"
               "况"
               "下求得相对应的钢结构截面。"),
           QStringLiteral(
               "1.《钢结构设计规范》GB 50017-2003\n2.《钢-混凝土组合结构设计》\n3.《钢结构设计手册》（第三版）")},
          nullptr) {}

SingleBeam_frmAbout::SingleBeam_frmAbout()
    : SubAboutWindow(
          {"SingleBeam_frmAbout", QStringLiteral("单跨梁设计与计算"), QStringLiteral("关于本子程序"),
           QStringLiteral("版本：2003-10-08 "),
           QStringLiteral("本子程序用于几种常用形式下不同受荷情况的单跨梁设计计算。包括：两端简支、一端简支一端固定、"
                          "两端固定、悬挑等类型。梁的截面形式可根据需要选定，并可直接输入。"),
           kBooks},
          nullptr) {}

Joint_Edition::Joint_Edition()
    : VersionHistoryWindow("Joint_Edition", {QStringLiteral("版本：1.0    02.01.16   原程序"),
                                             QStringLiteral("版本：1.1    02.02.03   增加计算文件"),
                                             QStringLiteral("版本：1.2    02.03.28   增加界面保存"),
                                             QStringLiteral("版本：1.25   03.08.23   调整界面及修改新规范规定"),
                                             QStringLiteral("版本：1.30   03.12.03   增加保存工程、打开工程的操作")}) {}

Anchor_Edition::Anchor_Edition()
    : VersionHistoryWindow(
          "Anchor_Edition",
          {QStringLiteral("版本：1.0    01.12.19  原稿"), QStringLiteral("版本：1.1    02.02.02  增加计算稿"),
           QStringLiteral("版本：1.2    03.09.21  增加“保存工程”及              “打开已有工程”")}) {}

}  // namespace ostrel
