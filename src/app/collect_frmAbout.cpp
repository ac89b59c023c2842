/*
 * Builds the about dialog once, in the constructor: an icon and title block, the wrapped
 * description and disclaimer, a grid of three clickable contact links, and a close button. load()
 * then fills the caption, title and version. A click on a link hands its address to the shared
 * dialogs service, which opens it outside the program. The hover look is kept by the LinkGroup
 * links_: link_MouseMove marks one link as hovered, and any mouse move over the dialog itself puts
 * all links back at rest.
 */
#include "app/collect_frmAbout.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/launcher_icons.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace ostrel {
namespace {
// Makes a word-wrapped label owned by parent, with an object name so it can be looked up with
// findChild.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  return l;
}
}  // namespace

collect_frmAbout::collect_frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("collect_frmAbout"));
  // The fixed frame size is given in twips and converted by ui::twips.
  ui::setFixedDialogFrame(*this, QSize(ui::twips(6060), ui::twips(5730)));
  // Without mouse tracking, mouseMoveEvent would arrive only while a mouse button is held, and the
  // links would not go back to rest when the pointer leaves them.
  setMouseTracking(true);

  auto* layout = new QVBoxLayout(this);
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("picIcon"));
  icon->setPixmap(launcherIcon(u"Ostrel").pixmap(32, 32));
  auto* head = new QHBoxLayout;
  head->addWidget(icon);
  auto* titles = new QVBoxLayout;
  // The title and version labels start empty and are kept in members, because load() fills them
  // after the layout is built.
  lblTitle_ = label(this, "lblTitle", QString());
  auto* lblTitle = lblTitle_;
  lblTitle->setFont(ui::namedFont(QStringLiteral("宋体"), 14, true));
  lblVersion_ = label(this, "lblVersion", QString());
  auto* lblVersion = lblVersion_;
  lblVersion->setToolTip(QStringLiteral("以最近一次增改为准"));
  titles->addWidget(lblTitle);
  titles->addWidget(lblVersion);
  head->addLayout(titles, 1);
  layout->addLayout(head);

  // The text's runs of blanks start new lines ("程序说明：" heads its own line).
  layout->addWidget(label(this, "lblDescription",
                          ui::breakAtBlankRuns(QStringLiteral(
                              "程序说明：                                  本程序由数个子程序组合而成，并且彼此独立。"
                              "在应用时互不影响。因此，允许多个子程序同时运行。   现阶段只添加了部分相对完整的内容。"
                              "未完成部分待日后不断完善，同时也将不断增强她的功能。"))));
  layout->addWidget(label(this, "Label5", QStringLiteral("编者按：")));
  layout->addWidget(label(
      this, "lblDisclaimer",
      QStringLiteral("感谢您使用本程序！欢迎将使用中的意见和建议发送给我们。程序的更新请留意产品网站和论坛。"
                     "本程序的计算结果仅供设计参考，使用者应自行校核；因使用本程序造成的任何损失，编者不承担责任。")));

  auto* contacts = new QGridLayout;
  contacts->addWidget(label(this, "Label4_0", QStringLiteral("E-Mail：")), 0, 0);
  Label2_ = new ui::LinkLabel(QString::fromUtf16(kContactMail), this);
  Label2_->setObjectName(QStringLiteral("Label2"));
  contacts->addWidget(Label2_, 0, 1);
  contacts->addWidget(label(this, "Label4_1", QStringLiteral("QQ：")), 1, 0);
  contacts->addWidget(label(this, "Label3", QStringLiteral("（暂无）")), 1, 1);
  contacts->addWidget(label(this, "Label4_2", QStringLiteral("网站：")), 2, 0);
  Label6_ = new ui::LinkLabel(QString::fromUtf16(kContactWeb), this);
  Label6_->setObjectName(QStringLiteral("Label6"));
  contacts->addWidget(Label6_, 2, 1);
  contacts->addWidget(label(this, "Label4_3", QStringLiteral("论坛：")), 3, 0);
  Label7_ = new ui::LinkLabel(QString::fromUtf16(kContactForum), this);
  Label7_->setObjectName(QStringLiteral("Label7"));
  contacts->addWidget(Label7_, 3, 1);
  contacts->setColumnStretch(1, 1);
  layout->addLayout(contacts);
  layout->addStretch(1);

  auto* buttons = new QHBoxLayout;
  auto* cmdSysInfo = new QPushButton(QStringLiteral("系统信息(&S)..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo->setEnabled(false);
  auto* cmdOK = new QPushButton(QStringLiteral("关 闭"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // The one close button is both the default and the cancel button.
  ui::setDefaultButton(cmdOK);
  ui::setCancelButton(*this, cmdOK);
  buttons->addStretch(1);
  // It is added before cmdSysInfo, so after the stretch the close button sits to the left of the
  // disabled button.
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
  connect(Label2_, &ui::LinkLabel::clicked, this, &collect_frmAbout::Label2_Click);
  connect(Label6_, &ui::LinkLabel::clicked, this, &collect_frmAbout::Label6_Click);
  connect(Label7_, &ui::LinkLabel::clicked, this, &collect_frmAbout::Label7_Click);
  // The group is filled only after all three links exist. load() on the next line calls
  // Form_MouseMove, which resets the group, so the links must already be in it.
  for (ui::LinkLabel* link : {Label2_, Label6_, Label7_}) links_.add(link);
  load();
}

void collect_frmAbout::load() {
  setWindowTitle(QStringLiteral("关于 ") + QStringLiteral("Kelvra Ostrel"));
  lblTitle_->setText(QStringLiteral("Kelvra Ostrel"));
  lblVersion_->setText(QStringLiteral("版本 ") + QStringLiteral(" 2007-06-01"));
  // Gives every link its resting look once at start, before any mouse move arrives.
  Form_MouseMove();
}

void collect_frmAbout::Label2_Click() {
  // The mail value gets a mailto: prefix so that it opens as a mail link. The web and forum values
  // are passed unchanged.
  ui::dialogs().openExternally(QStringLiteral("mailto:") + QString::fromUtf16(kContactMail));
}
void collect_frmAbout::Label6_Click() { ui::dialogs().openExternally(QString::fromUtf16(kContactWeb)); }
void collect_frmAbout::Label7_Click() { ui::dialogs().openExternally(QString::fromUtf16(kContactForum)); }

void collect_frmAbout::link_MouseMove(ui::LinkLabel* link) { links_.hover(link); }

void collect_frmAbout::Form_MouseMove() { links_.rest(); }

void collect_frmAbout::mouseMoveEvent(QMouseEvent* event) {
  // A move that reaches the dialog itself means no link is under the pointer, so all links go back
  // to rest before the base class handles the event.
  Form_MouseMove();
  QDialog::mouseMoveEvent(event);
}

}  // namespace ostrel
