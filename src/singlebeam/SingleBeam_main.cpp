#include "singlebeam/SingleBeam_main.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <type_traits>

#include "common/numtext.h"
#include "data/strength.h"
#include "singlebeam/beamcase_drawing.h"
#include "ui/picture_box.h"
#include "ui/widgets.h"
#include "ui/dialogs.h"
#include "ui/events.h"
#include "ui/form.h"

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
  using Handler = void (SingleBeam_main::*)();
  auto edit = [this](const char* name, int position, Handler changed, ui::FieldOptions bound = {}) -> ui::FieldSpec {
    bound.write = [this, changed](QWidget* w, const QString& text) {
      auto* e = static_cast<QLineEdit*>(w);
      if (e->text() != text) {
        e->setText(text);
      } else if (changed) {
        (this->*changed)();
      }
    };
    return {name, position, std::move(bound)};
  };
  // An editable combo takes any text; its handler runs after.
  auto factor = [](const char* name, int position, std::function<void()> changed,
                   ui::FieldOptions bound = {}) -> ui::FieldSpec {
    bound.after = std::move(changed);
    return {name, position, std::move(bound)};
  };
  // A drop-down list takes only one of its own items; anything else leaves it as it is.
  auto list = [this](const char* name, int position, Handler clicked, QString caption) -> ui::FieldSpec {
    return {name, position,
            {.write = [this, clicked](QWidget* w, const QString& text) {
               auto* c = static_cast<QComboBox*>(w);
               const int index = c->findText(text);
               if (index < 0) return;
               c->setCurrentIndex(index);
               (this->*clicked)();
             },
             .caption = std::move(caption)}};
  };
  auto loadFactor = [this, factor](const char* name, int position, int index, ui::FieldOptions bound) {
    return factor(name, position, [this, index] { LoadFactor_Change(combos_[index]); }, std::move(bound));
  };
  // A number the field feeds into `member` as its change handler does, refused when it has no number
  // or when `acceptable` says no beam has the number typed.
  auto bind = [](auto& member, QString caption, QString unit, std::function<double(double)> stored,
                 std::function<bool(double)> acceptable = {}) -> ui::FieldOptions {
    using Member = std::remove_reference_t<decltype(member)>;
    return {.caption = std::move(caption), .unit = std::move(unit),
            .store = [&member, stored = std::move(stored), acceptable = std::move(acceptable)](const QString& t) {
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
  auto total = [bind](double& member, QString caption, QString unit) {
    return bind(member, std::move(caption), std::move(unit), [&member](double x) { return x == member ? x : round2(x); });
  };
  BeamInput& in = input_;
  LoadInputs& ld = in.loads;
  LoadTotals& tot = in.totals;
  // Units as the window's own captions write them.
  const QString kN = QStringLiteral("KN"), kNm = QStringLiteral("KN/M"), kNmm = QStringLiteral("KN.M");
  fields_ = ui::FieldTable(*this, {
      edit("Text24", 1, nullptr, {.caption = QStringLiteral("工程名称")}),
      edit("Text25", 2, nullptr, {.caption = QStringLiteral("梁编号")}),
      list("Combo11", 3, &SingleBeam_main::Combo11_Click, QStringLiteral("单跨梁形式")),
      edit("Text1", 4, &SingleBeam_main::Text1_Change, ui::text(in, &BeamInput::key, QStringLiteral("荷载受力形式"))),
      edit("Text2", 5, &SingleBeam_main::Text2_Change,
           bind(in.lengths.L, QStringLiteral("跨度 l"), QStringLiteral("M"), length, positive)),
      edit("Text3", 6, &SingleBeam_main::Text3_Change,
           bind(in.lengths.a, QStringLiteral("长度 a"), QStringLiteral("M"), length, notNegative)),
      edit("Text4", 7, &SingleBeam_main::Text4_Change,
           bind(in.lengths.b, QStringLiteral("长度 b"), QStringLiteral("M"), length, notNegative)),
      edit("Text5", 8, &SingleBeam_main::Text5_Change,
           bind(in.lengths.c, QStringLiteral("长度 c"), QStringLiteral("M"), length, notNegative)),
      edit("Text12", 9, &SingleBeam_main::Text12_Change, bind(ld.Mg, QStringLiteral("集中弯矩恒载 Mg"), kNmm, asTyped)),
      edit("Text13", 10, &SingleBeam_main::Text13_Change, bind(ld.Mq, QStringLiteral("集中弯矩活载 Mq"), kNmm, asTyped)),
      edit("Text18", 11, &SingleBeam_main::Text18_Change, total(tot.Mk, QStringLiteral("集中弯矩标准值 Mk"), kNmm)),
      edit("Text14", 12, &SingleBeam_main::Text14_Change, total(tot.Md, QStringLiteral("集中弯矩设计值 Md"), kNmm)),
      loadFactor("Combo5", 13, 5, bind(ld.gammaG_M, QStringLiteral("集中弯矩恒载分项系数 γG"), {}, asTyped)),
      loadFactor("Combo6", 14, 6, bind(ld.gammaQ_M, QStringLiteral("集中弯矩活载分项系数 γQ"), {}, asTyped)),
      edit("Text9", 15, &SingleBeam_main::Text9_Change, bind(ld.qg, QStringLiteral("均布荷载恒载 qg"), kNm, asTyped)),
      edit("Text10", 16, &SingleBeam_main::Text10_Change, bind(ld.qq, QStringLiteral("均布荷载活载 qq"), kNm, asTyped)),
      edit("Text17", 17, &SingleBeam_main::Text17_Change, total(tot.qk, QStringLiteral("均布荷载标准值 qk"), kNm)),
      edit("Text11", 18, &SingleBeam_main::Text11_Change, total(tot.qd, QStringLiteral("均布荷载设计值 qd"), kNm)),
      loadFactor("Combo3", 19, 3, bind(ld.gammaG_q, QStringLiteral("均布荷载恒载分项系数 γG"), {}, asTyped)),
      loadFactor("Combo4", 20, 4, bind(ld.gammaQ_q, QStringLiteral("均布荷载活载分项系数 γQ"), {}, asTyped)),
      edit("Text6", 21, &SingleBeam_main::Text6_Change, bind(ld.Pg, QStringLiteral("集中力恒载 Pg"), kN, asTyped)),
      edit("Text7", 22, &SingleBeam_main::Text7_Change, bind(ld.Pq, QStringLiteral("集中力活载 Pq"), kN, asTyped)),
      edit("Text16", 23, &SingleBeam_main::Text16_Change, total(tot.Pk, QStringLiteral("集中力标准值 Pk"), kN)),
      edit("Text8", 24, &SingleBeam_main::Text8_Change, total(tot.Pd, QStringLiteral("集中力设计值 Pd"), kN)),
      loadFactor("Combo1", 25, 1, bind(ld.gammaG_P, QStringLiteral("集中力恒载分项系数 γG"), {}, asTyped)),
      loadFactor("Combo2", 26, 2, bind(ld.gammaQ_P, QStringLiteral("集中力活载分项系数 γQ"), {}, asTyped)),
      {"Label34", 27, {.after = [this] {
                         showSectionPictureNamed(Label34_->text());
                         setSectionIsTube(isRectangularTube(Label34_->text()));
                       },
                       .caption = QStringLiteral("截面类型")}},
      // The designation is announced by its own text (its description says "截面"): no caption.
      {"Label25", 28},
      // Ix, Wx and tw of 0 are held as 0.0001 by the check and fail it; no beam has a negative one.
      edit("Text19", 29, &SingleBeam_main::Text19_Change,
           bind(in.Ix, QStringLiteral("惯性矩 Ix"), QStringLiteral("cm4"), length, notNegative)),
      edit("Text20", 30, &SingleBeam_main::Text20_Change,
           bind(in.Wx, QStringLiteral("截面模量 Wx"), QStringLiteral("cm3"), asTyped, notNegative)),
      // A first moment or a flange of 0 would let the shear or the strength pass on nothing.
      edit("Text21", 31, &SingleBeam_main::Text21_Change,
           bind(in.Sx, QStringLiteral("面积矩 Sx"), QStringLiteral("cm3"), asTyped, positive)),
      edit("Text22", 32, &SingleBeam_main::Text22_Change,
           {.caption = QStringLiteral("单位长度重量 G"), .unit = QStringLiteral("kg/m")}),
      edit("Text23", 33, &SingleBeam_main::Text23_Change,
           bind(in.tf, QStringLiteral("翼缘厚度 tf"), QStringLiteral("mm"), asTyped, positive)),
      edit("Text15", 34, &SingleBeam_main::Text15_Change,
           bind(in.tw, QStringLiteral("腹板厚度 tw"), QStringLiteral("mm"),
                [this](double x) { return sectionIsTube_ ? 2 * x : x; }, notNegative)),
      list("Combo10", 35, &SingleBeam_main::Combo10_Click, QStringLiteral("材质")),
      factor("Combo8", 36, [this] { Combo8_Change(); },
             bind(in.gammaX, QStringLiteral("x轴塑性发展系数 γx"), {}, asTyped, notNegative)),
      factor("Combo9", 37, [this] { Combo9_Change(); }, {.caption = QStringLiteral("挠度控制")}),
  });
}

// Each result label with the caption and unit of its row, so that a screen reader says "支座反力RA
// 46.8 KN" rather than the bare number, and with the verdict that colours it.
void SingleBeam_main::declareResults() {
  using R = BeamCheckResult;
  using Spec = ui::ResultSpec<R>;
  const QString kN = QStringLiteral("KN"), stress = QStringLiteral("N/mm2");
  values_ = ui::ResultTable<R>(*this, std::vector<Spec>{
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
      {"Label30", QStringLiteral("弯曲正应力验算"), {}, [](const R& r) { return r.bending.word; },
       [](const R& r) { return std::optional<bool>(r.bending.failed); }},
      {"Label31", QStringLiteral("A处剪应力验算"), {}, [](const R& r) { return r.shearA.word; },
       [](const R& r) { return std::optional<bool>(r.shearA.failed); }},
      {"Label32", QStringLiteral("B处剪应力验算"), {}, [](const R& r) { return r.shearB.word; },
       [](const R& r) { return std::optional<bool>(r.shearB.failed); }},
      {"Label33", QStringLiteral("挠度验算"), {}, [](const R& r) { return r.deflectionCheck.word; },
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
  auto* grid = static_cast<QGridLayout*>(findChild<QGroupBox*>(QStringLiteral("Frame6"))->layout());
  for (int row = 0; row < 4; ++row) {
    QLabel* ratio = verdicts_.ratioLabelOf(ratios[row].first);
    ratio->setMinimumWidth(ratio->width());
    grid->addWidget(ratio, row, 3);
  }
  grid->setColumnStretch(3, 0);
  grid->setColumnStretch(4, 1);
  // The result frames are announced by their own titles.
  for (const char* frame : {"Frame2", "Frame6"}) {
    auto* box = findChild<QGroupBox*>(QString::fromLatin1(frame));
    box->setAccessibleName(box->title());
  }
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
  connect(combos_[11], &QComboBox::activated, this, &SingleBeam_main::Combo11_Click);
  for (int i = 1; i <= 4; ++i) {
    QListWidget* list = lists_[i];
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) { ListView_Click(list, item); });
    connect(list, &QListWidget::itemActivated, this,
            [this, list](QListWidgetItem* item) { ListView_Click(list, item); });
  }
  connect(texts_[1], &QLineEdit::textChanged, this, &SingleBeam_main::Text1_Change);
  connect(texts_[2], &QLineEdit::textChanged, this, &SingleBeam_main::Text2_Change);
  connect(texts_[3], &QLineEdit::textChanged, this, &SingleBeam_main::Text3_Change);
  connect(texts_[4], &QLineEdit::textChanged, this, &SingleBeam_main::Text4_Change);
  connect(texts_[5], &QLineEdit::textChanged, this, &SingleBeam_main::Text5_Change);
  for (int i = 2; i <= 5; ++i) ui::onFieldLeft(texts_[i], [this] { Length_LostFocus(); });
  connectLoads();
  connectSection();

  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          &SingleBeam_main::Command1_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          &SingleBeam_main::Command2_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
          &SingleBeam_main::Command3_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command4")), &QPushButton::clicked, this,
          &SingleBeam_main::Command4_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command5")), &QPushButton::clicked, this,
          &SingleBeam_main::Command5_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command6")), &QPushButton::clicked, this,
          &SingleBeam_main::Command6_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command7")), &QPushButton::clicked, this,
          &SingleBeam_main::Command7_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command8")), &QPushButton::clicked, this,
          &SingleBeam_main::Command8_Click);
  connect(findChild<QPushButton*>(QStringLiteral("Command9")), &QPushButton::clicked, this,
          &SingleBeam_main::Command9_Click);
  connect(Label65_, &ui::LinkLabel::clicked, this, &SingleBeam_main::Label65_Click);
  connect(Label65_, &ui::LinkLabel::hovered, this, &SingleBeam_main::Label65_MouseMove);
  connect(Label65_, &ui::LinkLabel::left, this, &SingleBeam_main::Form_MouseMove);

  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18}) ui::selectAllOnFocus(texts_[i]);
  // An editable combo would take Enter as "add this text to the list".
  QPushButton* calculate = findChild<QPushButton*>(QStringLiteral("Command1"));
  for (int i : {1, 2, 3, 4, 5, 6, 8, 9}) ui::pressOnEnter(combos_[i]->lineEdit(), calculate);
}

void SingleBeam_main::connectLoads() {
  connect(texts_[6], &QLineEdit::textChanged, this, &SingleBeam_main::Text6_Change);
  connect(texts_[7], &QLineEdit::textChanged, this, &SingleBeam_main::Text7_Change);
  connect(texts_[9], &QLineEdit::textChanged, this, &SingleBeam_main::Text9_Change);
  connect(texts_[10], &QLineEdit::textChanged, this, &SingleBeam_main::Text10_Change);
  connect(texts_[12], &QLineEdit::textChanged, this, &SingleBeam_main::Text12_Change);
  connect(texts_[13], &QLineEdit::textChanged, this, &SingleBeam_main::Text13_Change);
  for (int i = 1; i <= 6; ++i) {
    QComboBox* c = combos_[i];
    connect(c, &QComboBox::activated, this, [this, c](int index) { LoadFactor_Click(c, index); });
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c] { LoadFactor_Change(c); });
  }
  connect(texts_[16], &QLineEdit::textChanged, this, &SingleBeam_main::Text16_Change);
  connect(texts_[8], &QLineEdit::textChanged, this, &SingleBeam_main::Text8_Change);
  connect(texts_[17], &QLineEdit::textChanged, this, &SingleBeam_main::Text17_Change);
  connect(texts_[11], &QLineEdit::textChanged, this, &SingleBeam_main::Text11_Change);
  connect(texts_[18], &QLineEdit::textChanged, this, &SingleBeam_main::Text18_Change);
  connect(texts_[14], &QLineEdit::textChanged, this, &SingleBeam_main::Text14_Change);
}

void SingleBeam_main::connectSection() {
  connect(combos_[7], &QComboBox::activated, this, &SingleBeam_main::Combo7_Click);
  connect(texts_[19], &QLineEdit::textChanged, this, &SingleBeam_main::Text19_Change);
  connect(texts_[20], &QLineEdit::textChanged, this, &SingleBeam_main::Text20_Change);
  connect(texts_[21], &QLineEdit::textChanged, this, &SingleBeam_main::Text21_Change);
  connect(texts_[22], &QLineEdit::textChanged, this, &SingleBeam_main::Text22_Change);
  connect(texts_[23], &QLineEdit::textChanged, this, &SingleBeam_main::Text23_Change);
  connect(texts_[15], &QLineEdit::textChanged, this, &SingleBeam_main::Text15_Change);
  connect(combos_[10], &QComboBox::activated, this, &SingleBeam_main::Combo10_Click);
  connect(combos_[8], &QComboBox::activated, this, &SingleBeam_main::Combo8_Change);
  connect(combos_[8]->lineEdit(), &QLineEdit::textEdited, this, &SingleBeam_main::Combo8_Change);
  connect(combos_[9], &QComboBox::activated, this, &SingleBeam_main::Combo9_Change);
  connect(combos_[9]->lineEdit(), &QLineEdit::textEdited, this, &SingleBeam_main::Combo9_Change);
}

void SingleBeam_main::load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());

  // Lengths that were never typed are already "0 stored as 0.0001".
  input_.lengths = CaseLengths{0.0001, 0.0001, 0.0001, 0.0001};
  Image1_->setCaseKey("1-1");
  Image1_->setLengths(input_.lengths);

  // Defaults through the fields, so that their events run as a user's entry would.
  for (int i : {1, 3, 5}) {
    ui::setComboText(combos_[i], QStringLiteral("1.2"));
    LoadFactor_Change(combos_[i]);
  }
  for (int i : {2, 4, 6}) {
    ui::setComboText(combos_[i], QStringLiteral("1.4"));
    LoadFactor_Change(combos_[i]);
  }
  ui::setComboText(combos_[8], QStringLiteral("1.05"));
  Combo8_Change();
  ui::setComboText(combos_[9], QStringLiteral("L/250"));
  Combo9_Change();
  ui::setComboText(combos_[10], QStringLiteral("Q235"));
  Combo10_Click();
  ui::setComboText(combos_[11], QStringLiteral("简支梁"));
  Combo11_Click();
  texts_[1]->setText(QStringLiteral("1-1"));
  texts_[2]->setText(QStringLiteral("6"));
  for (int i : {3, 4, 5}) texts_[i]->clear();
  texts_[15]->setText(QStringLiteral("6"));
  texts_[24]->setText(QStringLiteral("工程一"));
  texts_[25]->setText(QStringLiteral("LL1"));
  texts_[19]->setText(QStringLiteral("11221.81"));
  texts_[20]->setText(QStringLiteral("641.24"));
  texts_[21]->setText(QStringLiteral("357.26"));
  texts_[22]->setText(QStringLiteral("40.85"));
  texts_[23]->setText(QStringLiteral("8"));
  Label34_->setText(QStringLiteral("H型钢"));
  Label25_->setText(QStringLiteral("H型钢：350*200*6*8"));
  setSectionBoxesLocked(true);
  setPictureNumber(1);
  const char* loads[12][2] = {{"6", "36"},  {"7", "36"},  {"16", "72"},  {"8", "93.6"},
                              {"9", "6"},   {"10", "6"},  {"17", "12"},  {"11", "15.6"},
                              {"12", "108"}, {"13", "108"}, {"18", "216"}, {"14", "280.8"}};
  for (const auto& l : loads) texts_[std::atoi(l[0])]->setText(QString::fromLatin1(l[1]));
  loadFrames_[1]->hide();
  loadFrames_[2]->hide();
  Form_MouseMove();
  calculatedInput_ = input_;
}

// ---- Case choice -----------------------------------------------------------------------------

void SingleBeam_main::Combo11_Click() {
  const int position = combos_[11]->currentIndex();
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
    item->setIcon(beamCaseIcon(ui::s(item->data(Qt::UserRole).toString()), list->iconSize()));
  }
}

void SingleBeam_main::ListView_Click(QListWidget* list, QListWidgetItem* item) {
  if (!list || !item) return;
  input_.key = ui::s(item->data(Qt::UserRole).toString());
  ApplyLoadCase();
  texts_[1]->setText(ui::q(input_.key));
}

void SingleBeam_main::Text1_Change() {
  input_.key = ui::s(texts_[1]->text());
  if (findBeamCase(input_.key)) ApplyLoadCase();
}

void SingleBeam_main::ApplyLoadCase() {
  const BeamCase* bc = findBeamCase(input_.key);
  if (!bc) return;
  // A key of another support kind, typed or opened, brings its kind along: the gallery, the
  // deflection limit's "L/" or "2L/" and the check all follow the case.
  const int kind = static_cast<int>(bc->kind);
  if (kind != input_.kind && kind >= 1 && kind <= 4) {
    combos_[11]->setCurrentIndex(kind - 1);
    input_.kind = kind;
    ShowListView();
  }
  const int shown = bc->load == LoadKind::Force ? 0 : bc->load == LoadKind::Uniform ? 1 : 2;
  for (int i = 0; i < 3; ++i) loadFrames_[i]->setVisible(i == shown);
  Image1_->setCaseKey(bc->key);
  if (texts_[1]->text() != ui::q(bc->key)) texts_[1]->setText(ui::q(bc->key));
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
  const char* captions[3] = {"Label5", "Label6", "Label7"};
  for (int i = 0; i < 3; ++i) {
    label(QString::fromLatin1(captions[i]))->setEnabled(on[i]);
    label(QStringLiteral("Label22_%1").arg(i + 1))->setEnabled(on[i]);
    texts_[3 + i]->setEnabled(on[i]);
    setFieldBackground(texts_[3 + i], on[i]);
  }
}

// ---- Lengths ---------------------------------------------------------------------------------

// The case picture follows the lengths as they are typed.
void SingleBeam_main::Text2_Change() {
  input_.lengths.L = storedLength(ui::s(texts_[2]->text()));
  Image1_->setLengths(input_.lengths);
}
void SingleBeam_main::Text3_Change() {
  input_.lengths.a = storedLength(ui::s(texts_[3]->text()));
  Image1_->setLengths(input_.lengths);
}
void SingleBeam_main::Text4_Change() {
  input_.lengths.b = storedLength(ui::s(texts_[4]->text()));
  Image1_->setLengths(input_.lengths);
}
void SingleBeam_main::Text5_Change() {
  input_.lengths.c = storedLength(ui::s(texts_[5]->text()));
  Image1_->setLengths(input_.lengths);
}

void SingleBeam_main::Length_LostFocus() {
  if (readingInputs_) return;
  LengthFields fields;
  LengthField* f[4] = {&fields.L, &fields.a, &fields.b, &fields.c};
  for (int i = 0; i < 4; ++i) {
    f[i]->enabled = texts_[2 + i]->isEnabled();
    f[i]->empty = texts_[2 + i]->text().isEmpty();
  }
  for (const std::string& warning : CheckGeometry(input_.key, input_.lengths, fields))
    ui::showMessage({warning, kLengthWarningTitle, MessageIcon::Exclamation});
}

// ---- Loads -----------------------------------------------------------------------------------

void SingleBeam_main::runTotalLoad() {
  input_.totals = Total_Load(input_.loads);
  // The totals are already rounded: their boxes show them and keep them as they are.
  writingTotals_ = true;
  const std::pair<int, double> boxes[6] = {{16, input_.totals.Pk}, {8, input_.totals.Pd},  {17, input_.totals.qk},
                                           {11, input_.totals.qd}, {18, input_.totals.Mk}, {14, input_.totals.Md}};
  for (const auto& [box, value] : boxes) texts_[box]->setText(ui::q(plainText(value)));
  writingTotals_ = false;
}

void SingleBeam_main::Text6_Change() {
  input_.loads.Pg = val(ui::s(texts_[6]->text()));
  runTotalLoad();
}
void SingleBeam_main::Text7_Change() {
  input_.loads.Pq = static_cast<float>(val(ui::s(texts_[7]->text())));
  runTotalLoad();
}
void SingleBeam_main::Text9_Change() {
  input_.loads.qg = val(ui::s(texts_[9]->text()));
  runTotalLoad();
}
void SingleBeam_main::Text10_Change() {
  input_.loads.qq = static_cast<float>(val(ui::s(texts_[10]->text())));
  runTotalLoad();
}
void SingleBeam_main::Text12_Change() {
  input_.loads.Mg = val(ui::s(texts_[12]->text()));
  runTotalLoad();
}
void SingleBeam_main::Text13_Change() {
  input_.loads.Mq = static_cast<float>(val(ui::s(texts_[13]->text())));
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
  if (c == combos_[1]) l.gammaG_P = factor;
  else if (c == combos_[2]) l.gammaQ_P = factor;
  else if (c == combos_[3]) l.gammaG_q = factor;
  else if (c == combos_[4]) l.gammaQ_q = factor;
  else if (c == combos_[5]) l.gammaG_M = factor;
  else if (c == combos_[6]) l.gammaQ_M = static_cast<float>(factor);
  else return;
  runTotalLoad();
}

void SingleBeam_main::Text16_Change() {
  if (!writingTotals_) input_.totals.Pk = typedTotal(ui::s(texts_[16]->text()));
}
void SingleBeam_main::Text8_Change() {
  if (!writingTotals_) input_.totals.Pd = typedTotal(ui::s(texts_[8]->text()));
}
void SingleBeam_main::Text17_Change() {
  if (!writingTotals_) input_.totals.qk = typedTotal(ui::s(texts_[17]->text()));
}
void SingleBeam_main::Text11_Change() {
  if (!writingTotals_) input_.totals.qd = typedTotal(ui::s(texts_[11]->text()));
}
void SingleBeam_main::Text18_Change() {
  if (!writingTotals_) input_.totals.Mk = typedTotal(ui::s(texts_[18]->text()));
}
void SingleBeam_main::Text14_Change() {
  if (!writingTotals_) input_.totals.Md = typedTotal(ui::s(texts_[14]->text()));
}

}  // namespace ostrel::singlebeam
