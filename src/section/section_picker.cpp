// The section-picking service: the notice that restricts Section_Main to one kind, the prefill from
// the caller's designation, and the write-back into the caller on exit.
#include "section/section_picker.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <variant>

#include "common/numtext.h"
#include "data/catalogue.h"
#include "section/Section_Main.h"
#include "section/Section_Main_parts.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ostrel::section {

namespace {
const QString kSimplyName = QStringLiteral("简支梁");
const QString kSingleName = QStringLiteral("单跨梁");
const QString kHPrefix = QStringLiteral("H型钢：");
const QString kRectPrefix = QStringLiteral("矩形管：□");

const char16_t* kindText(PickedKind kind) {
  switch (kind) {
    case PickedKind::HSection:
      return u"H型钢";
    case PickedKind::IBeam:
      return u"工字钢";
    case PickedKind::Channel:
      return u"槽钢";
    case PickedKind::RectTube:
      return u"矩形管";
  }
  return u"";
}

// Up to six pieces between the asterisks; missing pieces are empty.
QStringList pieces(const QString& text, int count) {
  QStringList p = text.split(QLatin1Char('*'));
  while (p.size() < count) p << QString();
  return p.mid(0, count);
}

// A designation's parenthesised piece "(150)" without its first and last character.
QString inner(const QString& piece) { return piece.size() < 2 ? QString() : piece.mid(1, piece.size() - 2); }
}  // namespace

std::optional<PickedKind> pickedKindFromText(const QString& text) {
  for (PickedKind kind : {PickedKind::HSection, PickedKind::IBeam, PickedKind::Channel, PickedKind::RectTube}) {
    if (text == QString::fromUtf16(kindText(kind))) return kind;
  }
  return std::nullopt;
}

QString pickerNotice(PickerCaller caller, PickedKind kind) {
  const QString who = caller == PickerCaller::SimplySupportedBeam ? kSimplyName : kSingleName;
  return QStringLiteral("正被") + who + QStringLiteral("程序调用“") + QString::fromUtf16(kindText(kind)) +
         QStringLiteral("” 仅能调整选定的类型");
}

Section_Main* openSectionPicker(const QString& notice) {
  Section_Main* w = ui::loadWindow<Section_Main>();
  w->setNotice(notice);
  w->showNotice();
  return ui::openWindow<Section_Main>();
}

Section_Main* openSectionPicker(SectionPickerCaller& caller, PickerCaller who, PickedKind kind) {
  Section_Main* w = ui::loadWindow<Section_Main>();
  w->startPicking(who, kind, &caller);
  w->showNotice();
  return ui::openWindow<Section_Main>();
}

void releaseSectionPicker() {
  if (Section_Main* w = ui::findWindow<Section_Main>()) w->releaseNotice();
}

// ---- Section_Main's side ------------------------------------------------------------------------

void Section_Main::setNotice(const QString& notice) {
  caller_ = nullptr;
  callerObject_ = nullptr;
  pickerCaller_.reset();
  pickKind_ = PickNone;
  noticeSet_ = !notice.isEmpty();
  Label106_->setText(notice);
  for (QPushButton* b : {Command5_, Command6_}) b->show();
}

void Section_Main::startPicking(PickerCaller who, PickedKind kind, SectionPickerCaller* caller) {
  caller_ = caller;
  callerObject_ = caller ? dynamic_cast<QObject*>(caller) : nullptr;
  pickerCaller_ = who;
  noticeSet_ = true;
  Label106_->setText(pickerNotice(who, kind));
  // A picker serves the beam window's section, not a project of its own: the project buttons give
  // their place to the notice.
  for (QPushButton* b : {Command5_, Command6_}) b->hide();
  // The tab strip shows the kind's tab, with its buttons, before the kind is restricted.
  static const char16_t* const keys[] = {u"", u"HSteel", u"ISteel", u"USteel", u"JSteel"};
  selectTabSilently(QString::fromUtf16(keys[static_cast<int>(kind)]));
  TabStrip1_Click();
  pickKind_ = static_cast<int>(kind);
  hideSectionTabel();
  const QString designation = liveCaller() ? liveCaller()->pickerDesignation() : QString();
  if (kind == PickedKind::HSection) {
    calcMode_ = CalcH;
    if (designation.startsWith(kHPrefix)) prefillH(designation.mid(kHPrefix.size()));
  } else if (kind == PickedKind::RectTube) {
    calcMode_ = CalcRectTube;
    if (designation.startsWith(kRectPrefix)) prefillRectTube(designation.mid(kRectPrefix.size()));
  }
}

void Section_Main::showNotice() {
  Label106_->show();
  TabStrip1_->setEnabled(false);
}

void Section_Main::releaseNotice() {
  if (noticeSet_) {
    close();
    return;
  }
  Label106_->hide();
  TabStrip1_->setEnabled(true);
}

void Section_Main::prefillH(const QString& designation) {
  Label119_->setText(designation);
  const QStringList p = pieces(designation, 6);
  if (!p[5].isEmpty()) {
    // Unsymmetric: h*b1*(b2)*tw*t1*(t2).
    setHSymmetricLayout(false);
    Text1_->setText(p[0]);
    Text2_->setText(p[1]);
    Text3_->setText(p[3]);
    Text4_->setText(p[4]);
    Text7_->setText(inner(p[2]));
    Text8_->setText(inner(p[5]));
  } else {
    setHSymmetricLayout(true);
    Text1_->setText(p[0]);
    Text2_->setText(p[1]);
    Text3_->setText(p[2]);
    Text4_->setText(p[3]);
    Text7_->setText(Text2_->text());
    Text8_->setText(Text4_->text());
  }
}

void Section_Main::prefillRectTube(const QString& designation) {
  const QStringList p = pieces(designation, 3);
  Text9_->setText(p[0]);
  Text10_->setText(p[1]);
  Text11_->setText(p[2]);
}

SectionPickerCaller* Section_Main::liveCaller() const { return callerObject_ ? caller_ : nullptr; }

std::optional<PickedSection> Section_Main::pickedSection() {
  auto pickDefaultRow = [](QListWidget* list, SectionFamily family, const char* row) {
    if (section_form::selectedRow(list) >= 0) return;
    if (auto position = SectionCatalogue::findRow(family, row)) list->setCurrentRow(*position);
  };
  auto listText = [](QListWidget* list) {
    const int row = section_form::selectedRow(list);
    return row >= 0 ? list->item(row)->text() : QString();
  };
  const QString star = QStringLiteral("*");

  PickedSection s;
  switch (pickKind_) {
    case PickH:
      if (hSymmetric_) {
        s.picture = kPictureSymmetricH;
        s.kind = QStringLiteral("对称H型钢");
        s.designation =
            kHPrefix + Text1_->text() + star + Text2_->text() + star + Text3_->text() + star + Text4_->text();
      } else {
        s.picture = kPictureUnsymmetricH;
        s.kind = QStringLiteral("不对称H型钢");
        s.designation = kHPrefix + Text1_->text() + star + Text2_->text() + QStringLiteral("*(") + Text7_->text() +
                        QStringLiteral(")*") + Text3_->text() + star + Text4_->text() + QStringLiteral("*(") +
                        Text8_->text() + QStringLiteral(")");
      }
      s.webThickness = Text3_->text();
      s.flangeThickness = Text4_->text();
      // The values of the last calculation; none before the first.
      if (lastH_) {
        s.Ix = ui::q(lastH_->Ix);
        s.Wx = ui::q(lastH_->Wxmax);
        s.Sx = ui::q(lastH_->Sxmax);
        s.G = ui::q(lastH_->G);
      }
      return s;
    case PickIBeam: {
      pickDefaultRow(List1_, SectionFamily::ISteel, "I20a");
      const auto record = SectionCatalogue::recordAt(SectionFamily::ISteel, section_form::selectedRow(List1_));
      if (!record) return std::nullopt;
      // The row as the tab shows it, in blank-signed number text.
      const auto& r = std::get<IBeamRecord>(*record);
      s = {QStringLiteral("工字钢：") + listText(List1_),
           QStringLiteral("工字钢"),
           kPictureIBeam,
           ui::q(signedText(r.d)),
           ui::q(signedText(r.t)),
           ui::q(signedText(r.Ix)),
           ui::q(signedText(r.Wx)),
           ui::q(signedText(r.Sx)),
           ui::q(signedText(r.G))};
      return s;
    }
    case PickChannel: {
      pickDefaultRow(List5_, SectionFamily::USteel, " [ 20a ");
      const auto record = SectionCatalogue::recordAt(SectionFamily::USteel, section_form::selectedRow(List5_));
      if (!record) return std::nullopt;
      // The row as the tab shows it, in plain number text.
      const auto& r = std::get<ChannelRecord>(*record);
      s = {QStringLiteral("槽钢：") + listText(List5_),
           QStringLiteral("槽钢"),
           kPictureChannel,
           ui::q(plainText(r.d)),
           ui::q(plainText(r.t)),
           ui::q(plainText(r.Ix)),
           ui::q(plainText(r.Wx)),
           ui::q(plainText(r.Sx)),
           ui::q(plainText(r.G))};
      return s;
    }
    case PickRectTube: {
      const bool unequal = Text10_->text() != Text9_->text();
      s = {kRectPrefix + Text9_->text() + star + Text10_->text() + star + Text11_->text(),
           unequal ? QStringLiteral("不等边矩形管") : QStringLiteral("等边矩形管"),
           unequal ? kPictureRectTube : kPictureSquareTube,
           Text11_->text(),
           Text11_->text(),
           ui::q(lastRectTube_.Ix),
           ui::q(lastRectTube_.Wx),
           ui::q(lastRectTube_.Sx),
           ui::q(lastRectTube_.G)};
      return s;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace ostrel::section
