#include "singlebeam/SingleBeam_main.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <optional>
#include <type_traits>

#include "common/numtext.h"
#include "data/strength.h"
#include "singlebeam/beamcase_drawing.h"
#include "ui/dialogs.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"

namespace ostrel::singlebeam {
namespace {

const QString kEdition = QStringLiteral("03-12-22 Edition    ");
const QString kTitle = QStringLiteral("单跨梁设计与计算");

// A rectangular tube has two webs: its shear is carried by twice the wall thickness.
bool isRectangularTube(const QString& sectionType) {
  return sectionType == QStringLiteral("等边矩形管") || sectionType == QStringLiteral("不等边矩形管");
}

// The background of a length box that takes part, or of one that does not.
void setFieldBackground(QLineEdit* edit, bool active) {
  QPalette pal = edit->palette();
  const QPalette app = QGuiApplication::palette();
  pal.setColor(QPalette::Base, active ? app.color(QPalette::Base) : app.color(QPalette::Window));
  edit->setPalette(pal);
}

// A gallery picture depends on its case and its size alone: each is drawn once while the program
// runs and shared by every later opening of the window, which then opens without drawing any.
QIcon galleryIcon(const QString& key, QSize size) {
  // Never destroyed: the pictures must not outlive the application object at exit.
  static auto* drawn = new QHash<QString, QIcon>;
  const QString id = QStringLiteral("%1/%2x%3").arg(key).arg(size.width()).arg(size.height());
  auto it = drawn->constFind(id);
  if (it == drawn->constEnd()) it = drawn->insert(id, beamCaseIcon(ui::s(key), size));
  return *it;
}

}  // namespace

SingleBeam_main::SingleBeam_main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("SingleBeam_main"));
  setWindowTitle(kTitle);
  // A fixed border without a maximize button, like the other calculators.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  buildForm();
  fillCaseLists();
  ui::installStatusBar(*this, kEdition, kTitle);
  connectEvents();
  declareFields();
  declareResults();
  setFixedSize(minimumSizeHint());
  followInputChanges();
  load();
}

SingleBeam_main::~SingleBeam_main() = default;

// Every input once, in the order of its project record field: reading, saving and reopening come
// from this table, and the record is formed from it. Reopening writes each field as the user's entry
// would, so its change or click handler runs, even when the text is the one the field holds already.
//
// The fields of the check are bound to the input they feed. Their change handlers keep the input
// current as the user types; "计算" reads them once more through the table, which refuses a field
// without a number, or with a size no beam has, before anything is calculated.
void SingleBeam_main::declareFields() {
  using F = SingleBeamField;
  using Handler = void (SingleBeam_main::*)();
  // The row of record field `field`, with the caption and unit the record's field list gives it.
  auto row = [](const char* name, F field, ui::FieldOptions options) -> ui::FieldSpec {
    options.caption = QString::fromUtf8(fieldCaption(field));
    options.unit = QString::fromUtf8(fieldUnit(field));
    return {name, recordPosition(field), std::move(options)};
  };
  auto edit = [this, row](const char* name, F field, Handler changed, ui::FieldOptions bound = {}) {
    bound.write = [this, changed](QWidget* w, const QString& text) {
      auto* e = static_cast<QLineEdit*>(w);
      if (e->text() != text) {
        e->setText(text);
      } else if (changed) {
        (this->*changed)();
      }
    };
    return row(name, field, std::move(bound));
  };
  // An editable combo takes any text; its handler runs after.
  auto factor = [row](const char* name, F field, std::function<void()> changed, ui::FieldOptions bound = {}) {
    bound.after = std::move(changed);
    return row(name, field, std::move(bound));
  };
  // A drop-down list takes only one of its own items; anything else leaves it as it is.
  auto list = [this, row](const char* name, F field, Handler clicked) {
    return row(name, field, {.write = [this, clicked](QWidget* w, const QString& text) {
                 auto* c = static_cast<QComboBox*>(w);
                 const int index = c->findText(text);
                 if (index < 0) return;
                 c->setCurrentIndex(index);
                 (this->*clicked)();
               }});
  };
  auto loadFactor = [this, factor](const char* name, F field, QComboBox* c, ui::FieldOptions bound) {
    return factor(
        name, field, [this, c] { LoadFactor_Change(c); }, std::move(bound));
  };
  // A number the field feeds into `member` as its change handler does, refused when it has no number
  // or when `acceptable` says no beam has the number typed.
  auto bind = [](auto& member, std::function<double(double)> stored,
                 std::function<bool(double)> acceptable = {}) -> ui::FieldOptions {
    using Member = std::remove_reference_t<decltype(member)>;
    return {.store = [&member, stored = std::move(stored), acceptable = std::move(acceptable)](const QString& t) {
      const std::optional<double> x = readNumber(ui::s(t));
      member = static_cast<Member>(stored(x.value_or(0.0)));
      return x.has_value() && isFiniteNumber(static_cast<double>(member)) && (!acceptable || acceptable(*x));
    }};
  };
  const auto asTyped = [](double x) { return x; };
  const auto positive = [](double x) { return x > 0.0; };
  const auto notNegative = [](double x) { return x >= 0.0; };
  // A typed 0 length is held as 0.0001, the guard of the case formulas.
  const auto length = [](double x) { return nonZero(x); };
  // A total keeps its value while its box shows it; a typed total is rounded as typed totals are.
  auto total = [bind](double& member) {
    return bind(member, [&member](double x) { return x == member ? x : round2(x); });
  };
  BeamInput& in = input_;
  LoadInputs& ld = in.loads;
  LoadTotals& tot = in.totals;
  using W = SingleBeam_main;
  fields_ = ui::FieldTable(
      *this, {
                 edit("Text24", F::ProjectName, nullptr),
                 edit("Text25", F::BeamMark, nullptr),
                 list("Combo11", F::SupportKind, &W::Combo11_Click),
                 edit("Text1", F::CaseKey, &W::Text1_Change, ui::text(in, &BeamInput::key)),
                 edit("Text2", F::L, &W::Text2_Change, bind(in.lengths.L, length, positive)),
                 edit("Text3", F::a, &W::Text3_Change, bind(in.lengths.a, length, notNegative)),
                 edit("Text4", F::b, &W::Text4_Change, bind(in.lengths.b, length, notNegative)),
                 edit("Text5", F::c, &W::Text5_Change, bind(in.lengths.c, length, notNegative)),
                 edit("Text12", F::Mg, &W::Text12_Change, bind(ld.Mg, asTyped)),
                 edit("Text13", F::Mq, &W::Text13_Change, bind(ld.Mq, asTyped)),
                 edit("Text18", F::Mk, &W::Text18_Change, total(tot.Mk)),
                 edit("Text14", F::Md, &W::Text14_Change, total(tot.Md)),
                 loadFactor("Combo5", F::gammaG_M, Combo5_, bind(ld.gammaG_M, asTyped)),
                 loadFactor("Combo6", F::gammaQ_M, Combo6_, bind(ld.gammaQ_M, asTyped)),
                 edit("Text9", F::qg, &W::Text9_Change, bind(ld.qg, asTyped)),
                 edit("Text10", F::qq, &W::Text10_Change, bind(ld.qq, asTyped)),
                 edit("Text17", F::qk, &W::Text17_Change, total(tot.qk)),
                 edit("Text11", F::qd, &W::Text11_Change, total(tot.qd)),
                 loadFactor("Combo3", F::gammaG_q, Combo3_, bind(ld.gammaG_q, asTyped)),
                 loadFactor("Combo4", F::gammaQ_q, Combo4_, bind(ld.gammaQ_q, asTyped)),
                 edit("Text6", F::Pg, &W::Text6_Change, bind(ld.Pg, asTyped)),
                 edit("Text7", F::Pq, &W::Text7_Change, bind(ld.Pq, asTyped)),
                 edit("Text16", F::Pk, &W::Text16_Change, total(tot.Pk)),
                 edit("Text8", F::Pd, &W::Text8_Change, total(tot.Pd)),
                 loadFactor("Combo1", F::gammaG_P, Combo1_, bind(ld.gammaG_P, asTyped)),
                 loadFactor("Combo2", F::gammaQ_P, Combo2_, bind(ld.gammaQ_P, asTyped)),
                 row("Label34", F::SectionType,
                     {.after =
                          [this] {
                            showSectionPictureNamed(Label34_->text());
                            setSectionIsTube(isRectangularTube(Label34_->text()));
                          }}),
                 // The designation is announced by its own text (its description says "截面"): no caption.
                 {"Label25", recordPosition(F::SectionDescription)},
                 // Ix, Wx and tw of 0 are held as 0.0001 by the check and fail it; no beam has a negative one.
                 edit("Text19", F::Ix, &W::Text19_Change, bind(in.Ix, length, notNegative)),
                 edit("Text20", F::Wx, &W::Text20_Change, bind(in.Wx, asTyped, notNegative)),
                 // A first moment or a flange of 0 would let the shear or the strength pass on nothing.
                 edit("Text21", F::Sx, &W::Text21_Change, bind(in.Sx, asTyped, positive)),
                 edit("Text22", F::G, &W::Text22_Change),
                 edit("Text23", F::tf, &W::Text23_Change, bind(in.tf, asTyped, positive)),
                 edit("Text15", F::tw, &W::Text15_Change,
                      bind(
                          in.tw, [this](double x) { return sectionIsTube_ ? 2 * x : x; }, notNegative)),
                 list("Combo10", F::Grade, &W::Combo10_Click),
                 factor(
                     "Combo8", F::gammaX, [this] { Combo8_Change(); }, bind(in.gammaX, asTyped, notNegative)),
                 factor("Combo9", F::DeflectionLimit, [this] { Combo9_Change(); }),
             });
}

// Each result label with the caption and unit of its row, so that a screen reader says "支座反力RA
// 46.8 KN" rather than the bare number, and with the verdict that colours it.
void SingleBeam_main::declareResults() {
  using R = BeamCheckResult;
  using Spec = ui::ResultSpec<R>;
  const QString kN = QStringLiteral("KN"), stress = QStringLiteral("N/mm2");
  values_ = ui::ResultTable<R>(
      *this,
      std::vector<Spec>{
          {"Label17", QStringLiteral("支座反力RA"), kN, [](const R& r) { return r.raText; }},
          {"Label18", QStringLiteral("支座反力RB"), kN, [](const R& r) { return r.rbText; }},
          {"Label19", QStringLiteral("最大弯矩Mmax"), QStringLiteral("KN.M"), [](const R& r) { return r.mmaxText; }},
          {"Label15", QStringLiteral("弯曲正应力σmax"), stress, [](const R& r) { return r.sigmaText; },
           [](const R& r) { return std::optional<bool>(r.bending.failed); }},
          {"Label20", QStringLiteral("A处剪应力τA"), stress, [](const R& r) { return r.tauAText; },
           [](const R& r) { return std::optional<bool>(r.shearA.failed); }},
          {"Label21", QStringLiteral("B处剪应力τB"), stress, [](const R& r) { return r.tauBText; },
           [](const R& r) { return std::optional<bool>(r.shearB.failed); }},
          {"Label28", QStringLiteral("最大挠度fmax"), QStringLiteral("mm"), [](const R& r) { return r.fmaxText; },
           [](const R& r) { return std::optional<bool>(r.deflectionCheck.failed); }},
          {"Label29", QStringLiteral("相对挠度ν"), {}, [](const R& r) { return r.rText; }},
      });
  verdicts_ = ui::ResultTable<R>(*this, std::vector<Spec>{
                                            {"Label30",
                                             QStringLiteral("弯曲正应力验算"),
                                             {},
                                             [](const R& r) { return r.bending.word; },
                                             [](const R& r) { return std::optional<bool>(r.bending.failed); }},
                                            {"Label31",
                                             QStringLiteral("A处剪应力验算"),
                                             {},
                                             [](const R& r) { return r.shearA.word; },
                                             [](const R& r) { return std::optional<bool>(r.shearA.failed); }},
                                            {"Label32",
                                             QStringLiteral("B处剪应力验算"),
                                             {},
                                             [](const R& r) { return r.shearB.word; },
                                             [](const R& r) { return std::optional<bool>(r.shearB.failed); }},
                                            {"Label33",
                                             QStringLiteral("挠度验算"),
                                             {},
                                             [](const R& r) { return r.deflectionCheck.word; },
                                             [](const R& r) { return std::optional<bool>(r.deflectionCheck.failed); }},
                                        });
  // The utilisation beside each verdict, in a column of its own right of the verdicts.
  auto line = [](int index) {
    return [index](const R& r) -> const CheckLine* {
      return static_cast<size_t>(index) < r.checks.size() ? &r.checks[static_cast<size_t>(index)] : nullptr;
    };
  };
  const std::pair<const char*, int> ratios[4] = {
      {"Label30", kBendingCheck}, {"Label31", kShearACheck}, {"Label32", kShearBCheck}, {"Label33", kDeflectionCheck}};
  std::vector<ui::RatioSpec<R>> ratioSpecs;
  for (const auto& [verdict, index] : ratios) ratioSpecs.push_back({verdict, line(index)});
  verdicts_.withRatios(std::move(ratioSpecs));
  auto* grid = static_cast<QGridLayout*>(Frame6_->layout());
  for (int row = 0; row < 4; ++row) {
    QLabel* ratio = verdicts_.ratioLabelOf(ratios[row].first);
    ratio->setMinimumWidth(ratio->width());
    grid->addWidget(ratio, row, 3);
  }
  grid->setColumnStretch(3, 0);
  grid->setColumnStretch(4, 1);
  // The result frames are announced by their own titles.
  for (QGroupBox* box : {Frame2_, Frame6_}) box->setAccessibleName(box->title());
}

// The galleries get their cases at once; their pictures are drawn when a gallery is first shown
// (drawCaseIcons), since drawing all 55 of them would hold up the window's opening.
void SingleBeam_main::fillCaseLists() {
  for (int kind = 1; kind <= 4; ++kind) {
    for (const BeamCase* bc : casesOfKind(kind)) {
      auto* item = new QListWidgetItem(ui::q(bc->listText));
      item->setData(Qt::UserRole, ui::q(bc->key));
      item->setToolTip(ui::q(bc->listText));
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      lists_[kind]->addItem(item);
    }
  }
}

void SingleBeam_main::connectEvents() {
  connect(Combo11_, &QComboBox::activated, this, &SingleBeam_main::Combo11_Click);
  for (int i = 1; i <= 4; ++i) {
    QListWidget* list = lists_[i];
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) { ListView_Click(list, item); });
    connect(list, &QListWidget::itemActivated, this,
            [this, list](QListWidgetItem* item) { ListView_Click(list, item); });
  }
  connect(Text1_, &QLineEdit::textChanged, this, &SingleBeam_main::Text1_Change);
  connect(Text2_, &QLineEdit::textChanged, this, &SingleBeam_main::Text2_Change);
  connect(Text3_, &QLineEdit::textChanged, this, &SingleBeam_main::Text3_Change);
  connect(Text4_, &QLineEdit::textChanged, this, &SingleBeam_main::Text4_Change);
  connect(Text5_, &QLineEdit::textChanged, this, &SingleBeam_main::Text5_Change);
  for (QLineEdit* e : {Text2_, Text3_, Text4_, Text5_}) ui::onFieldLeft(e, [this] { Length_LostFocus(); });
  connectLoads();
  connectSection();

  // The buttons are connected where they are made.
  connect(Label65_, &ui::LinkLabel::clicked, this, &SingleBeam_main::Label65_Click);
  connect(Label65_, &ui::LinkLabel::hovered, this, &SingleBeam_main::Label65_MouseMove);
  connect(Label65_, &ui::LinkLabel::left, this, &SingleBeam_main::Form_MouseMove);

  for (QLineEdit* e : {Text1_, Text2_, Text3_, Text4_, Text5_, Text6_, Text7_, Text8_, Text9_, Text10_, Text11_,
                       Text12_, Text13_, Text14_, Text16_, Text17_, Text18_})
    ui::selectAllOnFocus(e);
  // An editable combo would take Enter as "add this text to the list".
  for (QComboBox* c : {Combo1_, Combo2_, Combo3_, Combo4_, Combo5_, Combo6_, Combo8_, Combo9_})
    ui::pressOnEnter(c->lineEdit(), Command1_);
}

void SingleBeam_main::connectLoads() {
  connect(Text6_, &QLineEdit::textChanged, this, &SingleBeam_main::Text6_Change);
  connect(Text7_, &QLineEdit::textChanged, this, &SingleBeam_main::Text7_Change);
  connect(Text9_, &QLineEdit::textChanged, this, &SingleBeam_main::Text9_Change);
  connect(Text10_, &QLineEdit::textChanged, this, &SingleBeam_main::Text10_Change);
  connect(Text12_, &QLineEdit::textChanged, this, &SingleBeam_main::Text12_Change);
  connect(Text13_, &QLineEdit::textChanged, this, &SingleBeam_main::Text13_Change);
  for (QComboBox* c : {Combo1_, Combo2_, Combo3_, Combo4_, Combo5_, Combo6_}) {
    connect(c, &QComboBox::activated, this, [this, c](int index) { LoadFactor_Click(c, index); });
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c] { LoadFactor_Change(c); });
  }
  connect(Text16_, &QLineEdit::textChanged, this, &SingleBeam_main::Text16_Change);
  connect(Text8_, &QLineEdit::textChanged, this, &SingleBeam_main::Text8_Change);
  connect(Text17_, &QLineEdit::textChanged, this, &SingleBeam_main::Text17_Change);
  connect(Text11_, &QLineEdit::textChanged, this, &SingleBeam_main::Text11_Change);
  connect(Text18_, &QLineEdit::textChanged, this, &SingleBeam_main::Text18_Change);
  connect(Text14_, &QLineEdit::textChanged, this, &SingleBeam_main::Text14_Change);
}

void SingleBeam_main::connectSection() {
  connect(Combo7_, &QComboBox::activated, this, &SingleBeam_main::Combo7_Click);
  connect(Text19_, &QLineEdit::textChanged, this, &SingleBeam_main::Text19_Change);
  connect(Text20_, &QLineEdit::textChanged, this, &SingleBeam_main::Text20_Change);
  connect(Text21_, &QLineEdit::textChanged, this, &SingleBeam_main::Text21_Change);
  connect(Text22_, &QLineEdit::textChanged, this, &SingleBeam_main::Text22_Change);
  connect(Text23_, &QLineEdit::textChanged, this, &SingleBeam_main::Text23_Change);
  connect(Text15_, &QLineEdit::textChanged, this, &SingleBeam_main::Text15_Change);
  connect(Combo10_, &QComboBox::activated, this, &SingleBeam_main::Combo10_Click);
  connect(Combo8_, &QComboBox::activated, this, &SingleBeam_main::Combo8_Change);
  connect(Combo8_->lineEdit(), &QLineEdit::textEdited, this, &SingleBeam_main::Combo8_Change);
  connect(Combo9_, &QComboBox::activated, this, &SingleBeam_main::Combo9_Change);
  connect(Combo9_->lineEdit(), &QLineEdit::textEdited, this, &SingleBeam_main::Combo9_Change);
}

void SingleBeam_main::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());

  // Lengths that were never typed are already "0 stored as 0.0001".
  input_.lengths = CaseLengths{0.0001, 0.0001, 0.0001, 0.0001};
  Image1_->setCaseKey("1-1");
  Image1_->setLengths(input_.lengths);

  // Defaults through the fields, so that their events run as a user's entry would.
  for (QComboBox* c : {Combo1_, Combo3_, Combo5_}) {
    ui::setComboText(c, QStringLiteral("1.2"));
    LoadFactor_Change(c);
  }
  for (QComboBox* c : {Combo2_, Combo4_, Combo6_}) {
    ui::setComboText(c, QStringLiteral("1.4"));
    LoadFactor_Change(c);
  }
  ui::setComboText(Combo8_, QStringLiteral("1.05"));
  Combo8_Change();
  ui::setComboText(Combo9_, QStringLiteral("L/250"));
  Combo9_Change();
  ui::setComboText(Combo10_, QStringLiteral("Q235"));
  Combo10_Click();
  ui::setComboText(Combo11_, QStringLiteral("简支梁"));
  Combo11_Click();
  Text1_->setText(QStringLiteral("1-1"));
  Text2_->setText(QStringLiteral("6"));
  for (QLineEdit* e : {Text3_, Text4_, Text5_}) e->clear();
  Text15_->setText(QStringLiteral("6"));
  Text24_->setText(QStringLiteral("工程一"));
  Text25_->setText(QStringLiteral("LL1"));
  Text19_->setText(QStringLiteral("11221.81"));
  Text20_->setText(QStringLiteral("641.24"));
  Text21_->setText(QStringLiteral("357.26"));
  Text22_->setText(QStringLiteral("40.85"));
  Text23_->setText(QStringLiteral("8"));
  Label34_->setText(QStringLiteral("H型钢"));
  Label25_->setText(QStringLiteral("H型钢：350*200*6*8"));
  setSectionBoxesLocked(true);
  setPictureNumber(1);
  const std::pair<QLineEdit*, const char*> loads[12] = {
      {Text6_, "36"},  {Text7_, "36"},    {Text16_, "72"},  {Text8_, "93.6"}, {Text9_, "6"},    {Text10_, "6"},
      {Text17_, "12"}, {Text11_, "15.6"}, {Text12_, "108"}, {Text13_, "108"}, {Text18_, "216"}, {Text14_, "280.8"}};
  for (const auto& [box, text] : loads) box->setText(QString::fromLatin1(text));
  loadFrames_[1]->hide();
  loadFrames_[2]->hide();
  Form_MouseMove();
  calculatedInput_ = input_;
}

// ---- Case choice -----------------------------------------------------------------------------

void SingleBeam_main::Combo11_Click() {
  const int position = Combo11_->currentIndex();
  if (position < 0) return;
  input_.kind = position + 1;
  ShowListView();
}

void SingleBeam_main::ShowListView() {
  for (int i = 1; i <= 4; ++i) lists_[i]->hide();
  if (input_.kind >= 1 && input_.kind <= 4) {
    drawCaseIcons(input_.kind);
    lists_[input_.kind]->show();
  }
}

// The pictures of one support kind's gallery, drawn once, the first time it is shown.
void SingleBeam_main::drawCaseIcons(int kind) {
  if (kind < 1 || kind > 4 || iconsDrawn_[kind]) return;
  iconsDrawn_[kind] = true;
  QListWidget* list = lists_[kind];
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    item->setIcon(galleryIcon(item->data(Qt::UserRole).toString(), list->iconSize()));
  }
}

void SingleBeam_main::ListView_Click(QListWidget* list, QListWidgetItem* item) {
  if (!list || !item) return;
  input_.key = ui::s(item->data(Qt::UserRole).toString());
  ApplyLoadCase();
  Text1_->setText(ui::q(input_.key));
}

void SingleBeam_main::Text1_Change() {
  input_.key = ui::s(Text1_->text());
  if (findBeamCase(input_.key)) ApplyLoadCase();
}

void SingleBeam_main::ApplyLoadCase() {
  const BeamCase* bc = findBeamCase(input_.key);
  if (!bc) return;
  // A key of another support kind, typed or opened, brings its kind along: the gallery, the
  // deflection limit's "L/" or "2L/" and the check all follow the case.
  const int kind = static_cast<int>(bc->kind);
  if (kind != input_.kind && kind >= 1 && kind <= 4) {
    Combo11_->setCurrentIndex(kind - 1);
    input_.kind = kind;
    ShowListView();
  }
  const int shown = bc->load == LoadKind::Force ? 0 : bc->load == LoadKind::Uniform ? 1 : 2;
  for (int i = 0; i < 3; ++i) loadFrames_[i]->setVisible(i == shown);
  Image1_->setCaseKey(bc->key);
  if (Text1_->text() != ui::q(bc->key)) Text1_->setText(ui::q(bc->key));
  highlightCase(*bc);
  EnableLengthFields();
}

// A case chosen by typing its key or by opening a project is also marked in its gallery, so the
// picture list and the key box never disagree. Selecting here runs no click handler.
void SingleBeam_main::highlightCase(const BeamCase& bc) {
  const int kind = static_cast<int>(bc.kind);
  if (kind < 1 || kind > 4) return;
  // Only the case's own gallery keeps a highlight, so no other kind's list shows a case not chosen.
  for (int other = 1; other <= 4; ++other) {
    if (other == kind) continue;
    const QSignalBlocker blockOther(lists_[other]);
    lists_[other]->setCurrentRow(-1);
    lists_[other]->clearSelection();
  }
  QListWidget* list = lists_[kind];
  const QSignalBlocker block(list);
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->data(Qt::UserRole).toString() == ui::q(bc.key)) {
      list->setCurrentRow(row);
      list->scrollToItem(list->item(row));
      return;
    }
  }
}

void SingleBeam_main::EnableLengthFields() {
  const LengthsUsed used = caseLengthsUsed(input_.key);
  const bool on[3] = {used.a, used.b, used.c};
  QLabel* const captions[3] = {Label5_, Label6_, Label7_};
  QLabel* const units[3] = {Label22_1_, Label22_2_, Label22_3_};
  QLineEdit* const boxes[3] = {Text3_, Text4_, Text5_};
  for (int i = 0; i < 3; ++i) {
    captions[i]->setEnabled(on[i]);
    units[i]->setEnabled(on[i]);
    boxes[i]->setEnabled(on[i]);
    setFieldBackground(boxes[i], on[i]);
  }
}

// ---- Lengths ---------------------------------------------------------------------------------

// The case picture follows the lengths as they are typed.
void SingleBeam_main::Text2_Change() {
  input_.lengths.L = storedLength(ui::s(Text2_->text()));
  Image1_->setLengths(input_.lengths);
}
void SingleBeam_main::Text3_Change() {
  input_.lengths.a = storedLength(ui::s(Text3_->text()));
  Image1_->setLengths(input_.lengths);
}
void SingleBeam_main::Text4_Change() {
  input_.lengths.b = storedLength(ui::s(Text4_->text()));
  Image1_->setLengths(input_.lengths);
}
void SingleBeam_main::Text5_Change() {
  input_.lengths.c = storedLength(ui::s(Text5_->text()));
  Image1_->setLengths(input_.lengths);
}

void SingleBeam_main::Length_LostFocus() {
  if (readingInputs_) return;
  LengthFields fields;
  LengthField* f[4] = {&fields.L, &fields.a, &fields.b, &fields.c};
  const QLineEdit* const boxes[4] = {Text2_, Text3_, Text4_, Text5_};
  for (int i = 0; i < 4; ++i) {
    f[i]->enabled = boxes[i]->isEnabled();
    f[i]->empty = boxes[i]->text().isEmpty();
  }
  for (const std::string& warning : CheckGeometry(input_.key, input_.lengths, fields))
    ui::showMessage({warning, kLengthWarningTitle, MessageIcon::Exclamation});
}

// ---- Loads -----------------------------------------------------------------------------------

void SingleBeam_main::runTotalLoad() {
  input_.totals = Total_Load(input_.loads);
  // The totals are already rounded: their boxes show them and keep them as they are.
  writingTotals_ = true;
  const std::pair<QLineEdit*, double> boxes[6] = {{Text16_, input_.totals.Pk}, {Text8_, input_.totals.Pd},
                                                  {Text17_, input_.totals.qk}, {Text11_, input_.totals.qd},
                                                  {Text18_, input_.totals.Mk}, {Text14_, input_.totals.Md}};
  for (const auto& [box, value] : boxes) box->setText(ui::q(plainText(value)));
  writingTotals_ = false;
}

void SingleBeam_main::Text6_Change() {
  input_.loads.Pg = val(ui::s(Text6_->text()));
  runTotalLoad();
}
void SingleBeam_main::Text7_Change() {
  input_.loads.Pq = static_cast<float>(val(ui::s(Text7_->text())));
  runTotalLoad();
}
void SingleBeam_main::Text9_Change() {
  input_.loads.qg = val(ui::s(Text9_->text()));
  runTotalLoad();
}
void SingleBeam_main::Text10_Change() {
  input_.loads.qq = static_cast<float>(val(ui::s(Text10_->text())));
  runTotalLoad();
}
void SingleBeam_main::Text12_Change() {
  input_.loads.Mg = val(ui::s(Text12_->text()));
  runTotalLoad();
}
void SingleBeam_main::Text13_Change() {
  input_.loads.Mq = static_cast<float>(val(ui::s(Text13_->text())));
  runTotalLoad();
}

void SingleBeam_main::LoadFactor_Click(QComboBox* c, int index) {
  if (index < 0) return;
  c->setEditText(c->itemText(index));
  LoadFactor_Change(c);
}

void SingleBeam_main::LoadFactor_Change(QComboBox* c) {
  const double factor = val(ui::s(c->currentText()));
  LoadInputs& l = input_.loads;
  if (c == Combo1_)
    l.gammaG_P = factor;
  else if (c == Combo2_)
    l.gammaQ_P = factor;
  else if (c == Combo3_)
    l.gammaG_q = factor;
  else if (c == Combo4_)
    l.gammaQ_q = factor;
  else if (c == Combo5_)
    l.gammaG_M = factor;
  else if (c == Combo6_)
    l.gammaQ_M = static_cast<float>(factor);
  else
    return;
  runTotalLoad();
}

void SingleBeam_main::Text16_Change() {
  if (!writingTotals_) input_.totals.Pk = typedTotal(ui::s(Text16_->text()));
}
void SingleBeam_main::Text8_Change() {
  if (!writingTotals_) input_.totals.Pd = typedTotal(ui::s(Text8_->text()));
}
void SingleBeam_main::Text17_Change() {
  if (!writingTotals_) input_.totals.qk = typedTotal(ui::s(Text17_->text()));
}
void SingleBeam_main::Text11_Change() {
  if (!writingTotals_) input_.totals.qd = typedTotal(ui::s(Text11_->text()));
}
void SingleBeam_main::Text18_Change() {
  if (!writingTotals_) input_.totals.Mk = typedTotal(ui::s(Text18_->text()));
}
void SingleBeam_main::Text14_Change() {
  if (!writingTotals_) input_.totals.Md = typedTotal(ui::s(Text14_->text()));
}

}  // namespace ostrel::singlebeam
