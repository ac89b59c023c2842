// The section window's project record: the tab shown and that tab's inputs.
//
//   field 1      the key of the tab shown ("HSteel" ... "JSteel")
//   fields 2..9  the inputs of that tab in a fixed order, empty where the tab has fewer
//   field 10     the tag "Section"
//
// Reopening selects the tab first, then writes its inputs through the controls, so the same
// handlers run as when the user picks the tab, the layout, the option and the list row.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "common/records.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "ui/files.h"
#include "ui/form.h"

namespace ostrel::section {

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString rowText(const QListWidget* list) {
  const int row = section_form::selectedRow(list);
  return row < 0 ? QString() : list->item(row)->text();
}

// Selects the row of that text (clicking it, as far as its handlers go); an empty text or one not
// in the list leaves no row selected.
void selectRow(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == text && !text.isEmpty()) {
      list->setCurrentRow(i);
      list->scrollToItem(list->item(i));
      return;
    }
  }
  list->clearSelection();
}

bool hasControlCharacter(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

QString Section_Main::shownTabKey() const { return TabStrip1_->tabData(TabStrip1_->currentIndex()).toString(); }

std::vector<std::string> Section_Main::projectRecordFields() const {
  const QString key = shownTabKey();
  std::vector<QString> inputs;
  auto texts = [&](std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) inputs.push_back(box->text());
  };
  if (key == u"HSteel") {
    inputs.push_back(TabStrip2_->tabData(TabStrip2_->currentIndex()).toString());
    texts({Text1_, Text2_, Text3_, Text4_, Text7_, Text8_});
  } else if (key == u"CSteel") {
    // The row only while the labels show it (picking a row disables the calculation until a
    // dimension box is entered): otherwise they show the typed dimensions' calculation.
    texts({Text12_, Text13_, Text14_, Text15_});
    inputs.push_back(Command1_->isEnabled() ? QString() : rowText(List2_));
  } else if (key == u"ZSteel") {
    texts({Text16_, Text17_, Text18_, Text19_});
    inputs.push_back(Command1_->isEnabled() ? QString() : rowText(List6_));
  } else if (key == u"ISteel") {
    inputs.push_back(rowText(List1_));
  } else if (key == u"USteel") {
    inputs.push_back(rowText(List5_));
  } else if (key == u"LSteel") {
    inputs.push_back(Option1_->isChecked() ? kTrue : kFalse);
    inputs.push_back(rowText(List3_));
    inputs.push_back(rowText(List4_));
  } else if (key == u"OSteel") {
    inputs.push_back(Option3_->isChecked() ? kTrue : kFalse);
    texts({Text5_, Text6_});
  } else if (key == u"JSteel") {
    texts({Text9_, Text10_, Text11_});
  }
  std::vector<std::string> fields{ui::s(key)};
  for (const QString& t : inputs) fields.push_back(ui::s(t));
  fields.resize(kSectionRecordTagIndex - 1);
  fields.push_back(kSectionRecordTag);
  return fields;
}

void Section_Main::restoreProjectRecord(const std::vector<std::string>& split) {
  const QString key = QString::fromStdString(recordField(split, 1));
  auto field = [&](int i) { return QString::fromStdString(recordField(split, i)); };
  int tab = -1;
  for (int i = 0; i < TabStrip1_->count(); ++i)
    if (TabStrip1_->tabData(i).toString() == key) tab = i;
  if (tab < 0) return;
  if (TabStrip1_->currentIndex() == tab) {
    TabStrip1_Click();
  } else {
    TabStrip1_->setCurrentIndex(tab);
  }
  auto writeTexts = [&](std::initializer_list<QLineEdit*> boxes, int firstField) {
    int f = firstField;
    for (QLineEdit* box : boxes) box->setText(field(f++));
  };
  if (key == u"HSteel") {
    const int layout = field(2) == u"UnSymmetry" ? 1 : 0;
    if (TabStrip2_->currentIndex() == layout) {
      TabStrip2_Click();
    } else {
      TabStrip2_->setCurrentIndex(layout);
    }
    writeTexts({Text1_, Text2_, Text3_, Text4_, Text7_, Text8_}, 3);
  } else if (key == u"CSteel") {
    writeTexts({Text12_, Text13_, Text14_, Text15_}, 2);
    selectRow(List2_, field(6));
  } else if (key == u"ZSteel") {
    writeTexts({Text16_, Text17_, Text18_, Text19_}, 2);
    selectRow(List6_, field(6));
  } else if (key == u"ISteel") {
    selectRow(List1_, field(2));
  } else if (key == u"USteel") {
    selectRow(List5_, field(2));
  } else if (key == u"LSteel") {
    // The tab starts again from the equal-angle list; the saved option sets the lists it enables.
    if (field(2) == kFalse) {
      Option2_->setChecked(true);
      Option2_Click();
    } else {
      Option1_->setChecked(true);
      Option1_Click();
    }
    selectRow(List3_, field(3));
    selectRow(List4_, field(4));
  } else if (key == u"OSteel") {
    if (field(2) == kFalse) {
      Option4_->setChecked(true);
      Option4_Click();
    } else {
      Option3_->setChecked(true);
      Option3_Click();
    }
    writeTexts({Text5_, Text6_}, 3);
  } else if (key == u"JSteel") {
    writeTexts({Text9_, Text10_, Text11_}, 2);
  }
}

void Section_Main::Command5_Click() {
  const std::vector<std::string> fields = projectRecordFields();
  // A typed text the record cannot hold (a pasted control character) is named, and nothing saved.
  for (const std::string& f : fields) {
    if (hasControlCharacter(f)) {
      for (const ui::FieldSpec& spec : fields_.specs()) {
        if (hasControlCharacter(fields_.utf8(spec.objectName))) {
          ui::showUnsavableField(spec.options.caption);
          return;
        }
      }
    }
  }
  ui::saveProject(buildRecord(fields));
}

void Section_Main::Command6_Click() {
  const auto split = ui::openProject(
      [this](const std::vector<std::string>& f) {
        if (!recordHasTag(f, kSectionRecordTagIndex, kSectionRecordTag)) return false;
        const QString key = QString::fromStdString(recordField(f, 1));
        for (int i = 0; i < TabStrip1_->count(); ++i)
          if (TabStrip1_->tabData(i).toString() == key) return true;
        return false;
      },
      kMaxRecordFields);
  if (!split) return;
  restoreProjectRecord(*split);
}

}  // namespace ostrel::section
