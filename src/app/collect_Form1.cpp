/*
 * Builds the launcher main window: a menu bar, a fixed toolbar and a grid of buttons that open the
 * sub-programs, a recent-projects menu, and dropping of project files. The kButtons and kTools
 * tables drive the buttons and the toolbar, and every launcher entry is enabled only when
 * moduleOpener returns an opener for its module. Buttons, toolbar actions and menu items built by
 * addItem all end in open, which asks moduleOpener again when clicked. The constructor registers
 * addRecentProject as the project-path handler, so projects opened or saved in any calculator feed
 * the list that refreshRecentMenu rebuilds each time the File menu opens.
 */
#include "app/collect_Form1.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "app/launcher_icons.h"
#include "app/project_files.h"
#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel {
namespace {

// One launcher button; row and column are 1-based and index kRowTop and kColumnLeft.
struct ButtonDef {
  const char* name;
  const char16_t* caption;
  int row, column;
  bool songti;  // "宋体" rather than "华文细黑"
  Module module;
};

// Nine buttons fill a three-by-three grid; the exit button is added separately in row 4, column 3.
constexpr ButtonDef kButtons[] = {
    {"Command1", u"简支梁设计", 1, 1, false, Module::Beam},
    {"Command2", u"截面特性", 1, 2, false, Module::Section},
    {"Command3", u"节点设计", 1, 3, false, Module::Joint},
    {"Command7", u"单跨梁设计", 2, 1, true, Module::SingleBeam},
    {"Command4", u"锚栓设计", 2, 2, false, Module::Anchor},
    {"Command6", u"基础设计", 2, 3, false, Module::Foundation},
    {"Command8", u"插入法求值", 3, 1, true, Module::Evaluation},
    {"Command9", u"组合梁", 3, 2, true, Module::CombinBeam},
    {"Command10", u"钢管混凝土柱", 3, 3, true, Module::SteelConcrete},
};

// key names the toolbar icon and is stored as the action's data; Toolbar1_ButtonClick maps it back
// to the module.
struct ToolDef {
  const char16_t* key;
  const char16_t* tooltip;
  Module module;
};

// Seven tools: the composite beam and the steel-concrete column have buttons and menu items but no
// toolbar action.
constexpr ToolDef kTools[] = {
    {u"Beam", u"简支梁设计", Module::Beam},
    {u"Section", u"截面特性", Module::Section},
    {u"Joint", u"节点设计", Module::Joint},
    {u"Anchor", u"锚栓设计", Module::Anchor},
    {u"Foundation", u"基础设计", Module::Foundation},
    {u"SingleBeam", u"单跨梁设计", Module::SingleBeam},
    {u"Evaluation", u"插入法求值", Module::Evaluation},
};

// The project files among dropped items: local files ending in ".kvr" (any case).
QStringList droppedProjects(const QMimeData* data) {
  QStringList files;
  // A null payload or one without URLs gives an empty list, which both drag handlers treat as a
  // refusal.
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    // toLocalFile gives an empty path for non-local URLs, so those are skipped.
    const QString path = url.toLocalFile();
    if (!path.isEmpty() && path.endsWith(ui::kProjectExtension, Qt::CaseInsensitive)) files << path;
  }
  return files;
}

// Positions in twips, kColumnLeft by column and kRowTop by row, converted by ui::twips when
// placed.
constexpr int kColumnLeft[] = {480, 2520, 4560};
constexpr int kRowTop[] = {840, 1800, 2760, 3840};

}  // namespace

collect_Form1::collect_Form1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("collect_Form1"));
  setWindowTitle(QStringLiteral("Kelvra (Ostrel)"));
  setWindowIcon(launcherIcon(u"Ostrel"));
  resize(ui::twips(7005), ui::twips(4830));
  setAcceptDrops(true);
  // Every project a calculator opens or saves goes to the top of the recent-projects list.
  ui::setProjectPathHandler(addRecentProject);
  buildMenus();
  buildToolbar();
  buildButtons();
}

void collect_Form1::buildButtons() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralwidget"));
  setCentralWidget(central);
  // The button grid is placed as its fixed layout places it, relative to the client area below the
  // toolbar (420 twips).
  const int toolbarTwips = 420;
  // For example, the button at row 2, column 3 sits at x 4560 and y 1800 − 420 = 1380 twips, and
  // is 1575 twips wide.
  auto place = [&](QPushButton* b, int row, int column, int heightTwips) {
    b->setGeometry(ui::twips(kColumnLeft[column - 1]), ui::twips(kRowTop[row - 1] - toolbarTwips), ui::twips(1575),
                   ui::twips(heightTwips));
  };
  for (const auto& def : kButtons) {
    auto* b = new QPushButton(QString::fromUtf16(def.caption), central);
    b->setObjectName(QString::fromLatin1(def.name));
    b->setFont(ui::namedFont(def.songti ? QStringLiteral("宋体") : QStringLiteral("华文细黑"), 12));
    place(b, def.row, def.column, 735);
    const auto opener = moduleOpener(def.module);
    // The button is still connected when disabled; open looks up the opener again, so it does
    // nothing for a module that has none.
    b->setEnabled(static_cast<bool>(opener));
    const Module m = def.module;
    connect(b, &QPushButton::clicked, this, [this, m] { open(m); });
  }
  auto* exitButton = new QPushButton(QStringLiteral("退出"), central);
  exitButton->setObjectName(QStringLiteral("Command5"));
  exitButton->setFont(ui::namedFont(QStringLiteral("华文细黑"), 12));
  // The exit button is shorter, 495 twips instead of 735, and takes row 4, column 3.
  place(exitButton, 4, 3, 495);
  connect(exitButton, &QPushButton::clicked, this, [] { ui::quitProgram(); });
}

void collect_Form1::buildMenus() {
  auto addItem = [this](QMenu* menu, const char* name, const QString& caption, Module m) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(static_cast<bool>(moduleOpener(m)));
    connect(a, &QAction::triggered, this, [this, m] { open(m); });
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
  file->setObjectName(QStringLiteral("file"));
  // recent_ is kept so that refreshRecentMenu can rebuild it; it is filled once here so the
  // submenu is never empty before the first refresh.
  recent_ = file->addMenu(QStringLiteral("最近打开的工程(&R)"));
  recent_->setObjectName(QStringLiteral("recent"));
  connect(file, &QMenu::aboutToShow, this, &collect_Form1::refreshRecentMenu);
  refreshRecentMenu();
  file->addSeparator();
  QAction* exitAction = file->addAction(QStringLiteral("退出(&E)"));
  exitAction->setObjectName(QStringLiteral("exit"));
  connect(exitAction, &QAction::triggered, this, [] { ui::quitProgram(); });

  QMenu* program = menuBar()->addMenu(QStringLiteral("程序(&P)"));
  program->setObjectName(QStringLiteral("program"));
  addItem(program, "joint", QStringLiteral("节点设计...(&J)"), Module::Joint);
  addItem(program, "beam", QStringLiteral("简支梁设计...(&B)"), Module::Beam);
  addItem(program, "anchor", QStringLiteral("柱脚锚栓设计...(&A)"), Module::Anchor);
  addItem(program, "Foundation", QStringLiteral("基础设计...(&F)"), Module::Foundation);
  addItem(program, "singlebeam", QStringLiteral("单跨梁设计...(&S)"), Module::SingleBeam);

  QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
  tools->setObjectName(QStringLiteral("tools"));
  addItem(tools, "section", QStringLiteral("截面特性(&S)"), Module::Section);
  addItem(tools, "CombinBeam", QStringLiteral("组合梁(&O)"), Module::CombinBeam);
  // Shown as typed: no access-key marker in this caption.
  addItem(tools, "SteelConcrete", QStringLiteral("组合柱(T)"), Module::SteelConcrete);
  QMenu* cal = tools->addMenu(QStringLiteral("插入法求值(&C)"));
  cal->setObjectName(QStringLiteral("cal"));
  // One-way interpolation is a special case of the two-way window: both items open it.
  addItem(cal, "Single_Insert", QStringLiteral("单向插入法求值(&S)"), Module::Evaluation);
  addItem(cal, "Double_Insert", QStringLiteral("双向插入法求值(&D)"), Module::Evaluation);

  QMenu* others = menuBar()->addMenu(QStringLiteral("其他(&O)"));
  others->setObjectName(QStringLiteral("others"));
  // Both entries are created disabled; their trigger goes to others_Click, which only shows a
  // not-finished message.
  for (auto [name, caption] : {std::pair{"cdrom", u"CDROM(&R)"}, std::pair{"srceenchief", u"屏幕保护(&S)"}}) {
    QAction* a = others->addAction(QString::fromUtf16(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { others_Click(); });
  }

  QMenu* help = menuBar()->addMenu(QStringLiteral("关于本程序(&H)"));
  help->setObjectName(QStringLiteral("help"));
  // About goes through moduleOpener like the sub-programs, so it too is disabled when no opener
  // exists.
  addItem(help, "about", QStringLiteral("关于本程序(A)"), Module::About);
}

void collect_Form1::buildToolbar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("Toolbar1"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(ui::twips(420));
  bar->setIconSize(QSize(20, 20));
  addToolBar(Qt::TopToolBarArea, bar);
  for (const auto& def : kTools) {
    const QString key = QString::fromUtf16(def.key);
    QAction* a = bar->addAction(launcherIcon(def.key), QString::fromUtf16(def.tooltip));
    // Object names are "Toolbar1_" plus the key, such as Toolbar1_Beam.
    a->setObjectName(QStringLiteral("Toolbar1_") + key);
    a->setData(key);
    a->setToolTip(QString::fromUtf16(def.tooltip));
    a->setEnabled(static_cast<bool>(moduleOpener(def.module)));
    connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
  }
}

// A key that matches no tool is ignored.
void collect_Form1::Toolbar1_ButtonClick(const QString& key) {
  for (const auto& def : kTools) {
    if (key == QString::fromUtf16(def.key)) {
      open(def.module);
      return;
    }
  }
}

void collect_Form1::open(Module m) {
  // A module without an opener is silently ignored.
  if (const auto opener = moduleOpener(m)) opener();
}

void collect_Form1::refreshRecentMenu() {
  // The menu is cleared and refilled from recentProjects each time, so paths added by any
  // calculator show up at the next opening.
  recent_->clear();
  const QStringList files = recentProjects();
  if (files.isEmpty()) {
    // An empty list shows one disabled placeholder named recent0 instead of an empty submenu.
    QAction* none = recent_->addAction(QStringLiteral("（无）"));
    none->setObjectName(QStringLiteral("recent0"));
    none->setEnabled(false);
    return;
  }
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QString caption = QDir::toNativeSeparators(path);
    // Ampersands in paths are doubled so they print instead of marking an access key; the prefix
    // gives keys 1, 2, 3, so the third entry reads "&3 " followed by the path.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = recent_->addAction(QStringLiteral("&%1 ").arg(i + 1) + caption);
    a->setObjectName(QStringLiteral("recent%1").arg(i + 1));
    a->setData(path);
    // The lambda copies the stored path, not the caption, so native separators and doubled
    // ampersands never reach openRecentProject.
    connect(a, &QAction::triggered, this, [path] { openRecentProject(path); });
  }
}

void collect_Form1::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry at least one project file are accepted, so other drops do not reach
  // dropEvent.
  if (!droppedProjects(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void collect_Form1::dropEvent(QDropEvent* event) {
  const QStringList files = droppedProjects(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: a message shown inside the drop would hold the dragging program.
  QTimer::singleShot(0, this, [files] {
    for (const QString& file : files) openProjectFile(file);
  });
}

// The only handler for the two disabled entries of the Others menu.
void collect_Form1::others_Click() {
  ui::dialogs().message(QStringLiteral("抱歉，此部分还未完成。"), QStringLiteral("...."), ui::Buttons::Ok,
                        ui::Icon::Information);
}

}  // namespace ostrel
