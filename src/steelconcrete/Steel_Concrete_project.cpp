// The filled-tube column's project record: save and open through the shared file flows.
#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "common/records.h"
#include "steelconcrete/Steel_Concrete.h"
#include "steelconcrete/steelconcrete_record_calc.h"
#include "ui/files.h"
#include "ui/widgets.h"

namespace ostrel::steelconcrete {

ui::FieldOptions Steel_Concrete::pageField() {
  return {.checked = false,
          .read = [this](QWidget*) { return TabStrip1_->tabData(TabStrip1_->currentIndex()).toString(); },
          .write =
              [this](QWidget*, const QString& key) {
                for (int i = 0; i < TabStrip1_->count(); ++i)
                  if (TabStrip1_->tabData(i).toString() == key) TabStrip1_->setCurrentIndex(i);
              },
          .caption = QStringLiteral("页面")};
}

void Steel_Concrete::buildProjectButtons() {
  // The buttons stand in the window's rows of buttons (Steel_Concrete_layout.cpp).
  connect(Command10_, &QPushButton::clicked, this, &Steel_Concrete::Command10_Click);
  connect(Command11_, &QPushButton::clicked, this, &Steel_Concrete::Command11_Click);
}

void Steel_Concrete::Command10_Click() {
  std::vector<std::string> record = fields_.recordFields();
  record.push_back(kSteelConcreteRecordTag);
  ui::saveProject(fields_, buildRecord(record));
}

void Steel_Concrete::Command11_Click() {
  // The results stay as they are: they belong to the last calculation, which "计 算" repeats for the
  // reopened inputs.
  const auto split = ui::openTaggedProject(kSteelConcreteRecordTagIndex, kSteelConcreteRecordTag);
  if (!split) return;
  // The page key and the three lists take no other text: a record edited by hand with one off its
  // list would leave the window half written, so it is not opened.
  const std::string page = recordField(*split, kPageRecordField);
  bool readable = page == kCircularPageKey || page == kRectangularPageKey;
  for (const auto& [combo, field] : {std::pair{Combo2_, 11}, {Combo1_, 12}, {Combo3_, 13}})
    readable = readable && combo->findText(QString::fromStdString(recordField(*split, field))) >= 0;
  if (!readable) {
    ui::showUnreadableProject();
    return;
  }
  fields_.restore(*split);
}

}  // namespace ostrel::steelconcrete
