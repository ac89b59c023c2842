#include "steelconcrete/Steel_Concrete_Tabel1.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/dialogs.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::steelconcrete {
namespace {

QString& overridePath() {
  static QString path;
  return path;
}

// A tables file is a few kilobytes; anything far larger is not one and is not read.
constexpr qint64 kMaxTablesBytes = 256 * 1024;

ReferenceTables loadTables() {
  const QString path = Steel_Concrete_Tabel1::tablesFilePath();
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kMaxTablesBytes) return emptyTables();
  const auto text = ui::readTextFile(path);
  if (!text) return emptyTables();
  return readTables(*text).value_or(emptyTables());
}

}  // namespace

QString Steel_Concrete_Tabel1::tablesFilePath() {
  if (!overridePath().isEmpty()) return overridePath();
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("steelconcrete-tables.txt"));
}

void Steel_Concrete_Tabel1::setTablesFilePath(const QString& path) { overridePath() = path; }

Steel_Concrete_Tabel1::Steel_Concrete_Tabel1(QWidget* parent) : QWidget(parent), tables_(loadTables()) {
  setObjectName(QStringLiteral("Steel_Concrete_Tabel1"));
  setWindowTitle(QStringLiteral("组合柱相关表格"));
  setWindowFlags(Qt::Window);
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 6, 8, 6);
  column->setSpacing(4);

  auto* top = new QHBoxLayout;
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("TableTitle"));
  title_->setFont(ui::namedFont(QStringLiteral("宋体"), 10.5, true));
  top->addWidget(title_, 1);
  QStringList grades;
  for (const std::string& g : tableGrades()) grades << QString::fromStdString(g);
  grade_ = ui::comboBox("TableGrade", false, grades, 76);
  top->addWidget(ui::caption(QStringLiteral("钢材牌号："), grade_));
  top->addWidget(grade_);
  column->addLayout(top);

  auto* source = new QLabel(QString::fromUtf8(kTableSourceNote), this);
  source->setObjectName(QStringLiteral("TableSource"));
  source->setWordWrap(true);
  column->addWidget(source);

  auto* cell = new QGridLayout;
  Picture2_ = buildTable(ReferenceTableKind::CompositeModulus);
  Picture1_ = buildTable(ReferenceTableKind::ConversionFactor);
  cell->addWidget(Picture2_, 0, 0);
  cell->addWidget(Picture1_, 0, 0);
  column->addLayout(cell, 1);

  auto* buttons = new QHBoxLayout;
  print_ = ui::button("PrintTables", QStringLiteral("界面打印&P"));
  close_ = ui::button("CloseTables", QStringLiteral("关 闭"));
  buttons->addStretch(1);
  buttons->addWidget(print_);
  buttons->addWidget(close_);
  column->addLayout(buttons);
  connect(print_, &QPushButton::clicked, this, [this] { ui::printWindowFlow(*this, ui::PrintWording::B); });
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  connect(grade_, &QComboBox::currentIndexChanged, this, [this] { fill(); });

  resize(ui::twips(10305), ui::twips(6945));
  fill();
  showTable(ReferenceTableKind::CompositeModulus);
}

QWidget* Steel_Concrete_Tabel1::buildTable(ReferenceTableKind kind) {
  const bool modulus = kind == ReferenceTableKind::CompositeModulus;
  auto* box = new QWidget(this);
  box->setObjectName(modulus ? QStringLiteral("Picture2") : QStringLiteral("Picture1"));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  const int rows = 1 + static_cast<int>(tableClasses().size());
  auto* table = new QTableWidget(rows, 1 + kAlphaColumns, box);
  table->setObjectName(box->objectName() + QStringLiteral("Table"));
  table->setAccessibleName(QString::fromStdString(tableTitle(kind)));
  // A click picks a value, so a cell is edited from the keyboard only: a double click would first
  // pick the value it is about to replace.
  table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(19);
  table->horizontalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  const QColor headGround(0xE0, 0xE0, 0xE0);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c <= kAlphaColumns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      if (c == 0) {
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(headGround);
        item->setText(r == 0 ? QStringLiteral("αs =")
                             : QString::fromStdString(tableClasses()[static_cast<size_t>(r - 1)]));
      } else if (r == 0) {
        item->setBackground(headGround);
      }
      table->setItem(r, c, item);
    }
  }
  connect(table, &QTableWidget::itemChanged, this, [this, kind](QTableWidgetItem* item) { cellEdited(kind, item); });
  connect(table, &QTableWidget::cellClicked, this, [this, kind](int r, int c) { cellClicked(kind, r, c); });
  connect(table, &QTableWidget::cellDoubleClicked, this, [this, kind](int r, int c) { cellClicked(kind, r, c); });
  (modulus ? modulusGrid_ : factorGrid_) = table;
  column->addWidget(table);
  return box;
}

QTableWidget* Steel_Concrete_Tabel1::grid(ReferenceTableKind kind) const {
  return kind == ReferenceTableKind::CompositeModulus ? modulusGrid_ : factorGrid_;
}

std::string& Steel_Concrete_Tabel1::cell(ReferenceTableKind kind, int row, int column) {
  ReferenceTable& t = tables_.of(kind);
  const auto c = static_cast<size_t>(column - 1);
  if (row == 0) return t.alphaS[c];
  return t.values[static_cast<size_t>(grade_->currentIndex())][static_cast<size_t>(row - 1)][c];
}

void Steel_Concrete_Tabel1::fill() {
  filling_ = true;
  for (ReferenceTableKind kind : {ReferenceTableKind::CompositeModulus, ReferenceTableKind::ConversionFactor}) {
    QTableWidget* table = grid(kind);
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 1; c < table->columnCount(); ++c)
        table->item(r, c)->setText(QString::fromStdString(cell(kind, r, c)));
  }
  filling_ = false;
}

void Steel_Concrete_Tabel1::showTable(ReferenceTableKind kind) {
  kind_ = kind;
  const bool modulus = kind == ReferenceTableKind::CompositeModulus;
  Picture2_->setVisible(modulus);
  Picture1_->setVisible(!modulus);
  title_->setText(QString::fromStdString(tableTitle(kind)));
  title_->setBuddy(grid(kind));
}

void Steel_Concrete_Tabel1::cellEdited(ReferenceTableKind kind, QTableWidgetItem* item) {
  if (filling_ || item->column() == 0) return;
  std::string& stored = cell(kind, item->row(), item->column());
  const std::string typed = ui::s(item->text());
  filling_ = true;
  if (!isTableValue(typed)) {
    item->setText(QString::fromStdString(stored));
    filling_ = false;
    ui::showInputError();
    return;
  }
  stored = tableValueText(typed);
  item->setText(QString::fromStdString(stored));
  filling_ = false;
  save();
}

void Steel_Concrete_Tabel1::cellClicked(ReferenceTableKind kind, int row, int column) {
  if (row == 0 || column == 0 || !pick_) return;
  const std::string& value = cell(kind, row, column);
  if (!value.empty()) pick_(kind, QString::fromStdString(value));
}

void Steel_Concrete_Tabel1::save() {
  const QString path = tablesFilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QString reason;
  if (!ui::writeTextFile(path, writeTables(tables_), &reason)) ui::showSaveFailure(path, reason);
}

void Steel_Concrete_Tabel1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ostrel::steelconcrete
