#include "steelconcrete/Steel_Concrete_Tabel1.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/form.h"

namespace ostrel::steelconcrete {
namespace {

// The control of one table: its grid, or, while no values have been entered, a note saying so in
// its place (empty cells would read as data).
QWidget* buildTable(const ReferenceTable& t, QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName(QString::fromLatin1(t.objectName));
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  auto* table = new QTableWidget(static_cast<int>(t.rows.size()), static_cast<int>(t.columnHeads.size()), box);
  table->setObjectName(QString::fromLatin1(t.objectName) + QStringLiteral("Table"));
  table->setAccessibleName(QString::fromStdString(t.title));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  QStringList heads;
  for (const std::string& h : t.columnHeads) heads << QString::fromStdString(h);
  table->setHorizontalHeaderLabels(heads);
  for (size_t r = 0; r < t.rows.size(); ++r) {
    for (size_t c = 0; c < t.rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(t.rows[r][c]));
      item->setTextAlignment(Qt::AlignCenter);
      table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  column->addWidget(table);
  auto* note = new QLabel(QString::fromUtf8(kNoValuesNote), box);
  note->setObjectName(QString::fromLatin1(t.objectName) + QStringLiteral("Note"));
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  column->addWidget(note, 1);
  const bool filled = hasValues(t);
  table->setVisible(filled);
  note->setVisible(!filled);
  return box;
}

}  // namespace

Steel_Concrete_Tabel1::Steel_Concrete_Tabel1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Steel_Concrete_Tabel1"));
  setWindowTitle(QStringLiteral("组合柱相关表格"));
  setWindowFlags(Qt::Window);
  setFont(ui::namedFont(QStringLiteral("宋体"), 9));
  auto* column = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("TableTitle"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setFont(ui::namedFont(QStringLiteral("宋体"), 10.5, true));
  column->addWidget(title_);
  auto* cell = new QGridLayout;
  Picture2_ = buildTable(referenceTable(ReferenceTableKind::CompositeModulus), this);
  Picture1_ = buildTable(referenceTable(ReferenceTableKind::ConversionFactor), this);
  cell->addWidget(Picture2_, 0, 0);
  cell->addWidget(Picture1_, 0, 0);
  column->addLayout(cell, 1);
  resize(ui::twips(10305), ui::twips(6945));
  showTable(ReferenceTableKind::CompositeModulus);
}

void Steel_Concrete_Tabel1::showTable(ReferenceTableKind kind) {
  const bool modulus = kind == ReferenceTableKind::CompositeModulus;
  Picture2_->setVisible(modulus);
  Picture1_->setVisible(!modulus);
  title_->setText(QString::fromStdString(referenceTable(kind).title));
  title_->setBuddy(modulus ? Picture2_ : Picture1_);
}

}  // namespace ostrel::steelconcrete
