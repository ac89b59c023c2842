// The single-span beam's diagram window and the pictures of its report.
#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "singlebeam/diagram_drawing.h"
#include "singlebeam/singlebeam_window_fixture.h"
#include "ui/Cal_file.h"

namespace ostrel::singlebeam {
namespace {

using singlebeam::SingleBeam_Diagrams;
using ui::Icon;

class SingleBeamDiagrams : public SingleBeamWindow {
 protected:
  QPushButton* button(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
  void calculate() { button("Command1")->click(); }
  void pressDiagrams() { button("Command7")->click(); }

  // The mark text's value after "name=" up to the first blank.
  static std::string markValue(const singlebeam::DiagramMark& m, const std::string& name) {
    EXPECT_EQ(m.text.rfind(name + "=", 0), 0u) << m.text;
    const std::string rest = m.text.substr(name.size() + 1);
    return rest.substr(0, rest.find(' '));
  }

  // The reactions and Mmax are the first marks of their diagrams (the values at jumps, fixed ends and
  // in the span follow them).
  void expectMarksMatchLabels(const singlebeam::BeamDiagrams& d) {
    ASSERT_TRUE(d.ok);
    ASSERT_GE(d.shear.marks.size(), 2u);
    EXPECT_EQ(markValue(d.shear.marks[0], "RA"), text("Label17"));
    EXPECT_EQ(markValue(d.shear.marks[1], "RB"), text("Label18"));
    ASSERT_GE(d.moment.marks.size(), 1u);
    EXPECT_EQ(markValue(d.moment.marks[0], "Mmax"), text("Label19"));
    ASSERT_EQ(d.deflection.marks.size(), 1u);
    EXPECT_EQ(markValue(d.deflection.marks[0], "fmax"), text("Label28"));
  }
};

TEST_F(SingleBeamDiagrams, BeforeAnyCheckTheButtonSaysSoAndOpensNothing) {
  ASSERT_NE(button("Command7"), nullptr);
  EXPECT_EQ(button("Command7")->text(), QStringLiteral("内力图"));
  pressDiagrams();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The same words as the report button before a check.
  button("Command4")->click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, dialogs.messages[1].text);
  EXPECT_EQ(dialogs.messages[0].title, dialogs.messages[1].title);
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Exclamation);
  EXPECT_EQ(ui::findWindow<SingleBeam_Diagrams>(), nullptr);
}

TEST_F(SingleBeamDiagrams, AfterACheckShowTheCheckedValuesAndFollowTheNextCheck) {
  clickCase(1, "1-2");
  type("Text3", "2");
  type("Text4", "4");
  calculate();
  ASSERT_FALSE(text("Label17").empty());
  pressDiagrams();
  SingleBeam_Diagrams* d = ui::findWindow<SingleBeam_Diagrams>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  expectMarksMatchLabels(d->diagrams());
  const std::string firstMoment = d->diagrams().moment.marks[0].text;
  if (const char* png = std::getenv("OSTREL_DIAGRAMS_PNG")) d->grab().save(QString::fromLocal8Bit(png));

  // A changed input alone leaves the diagrams of the last check; the next check redraws them.
  type("Text3", "1");
  type("Text4", "5");
  EXPECT_EQ(d->diagrams().moment.marks[0].text, firstMoment);
  calculate();
  ASSERT_EQ(ui::findWindow<SingleBeam_Diagrams>(), d);
  EXPECT_NE(d->diagrams().moment.marks[0].text, firstMoment);
  expectMarksMatchLabels(d->diagrams());
}

// Loads that stand where the lengths put them, though b does not close the span (1-4 with its forces
// in either order), a patch away from midspan (1-9), a moment inside the span (1-15): the labels show
// the values of the diagrams beside them.
struct StandingLoads {
  const char* name;
  int kind;
  const char* key;
  const char* L;
  const char* a;
  const char* b;
  const char* c;
};

class LabelsAgreeWithDiagrams : public SingleBeamDiagrams, public ::testing::WithParamInterface<StandingLoads> {};

TEST_P(LabelsAgreeWithDiagrams, ForTheLoadsAsTheyStand) {
  const StandingLoads& t = GetParam();
  clickCase(t.kind, t.key);
  type("Text2", t.L);
  type("Text3", t.a);
  type("Text4", t.b);
  type("Text5", t.c);
  calculate();
  ASSERT_TRUE(w->lastResult().calculated);
  pressDiagrams();
  SingleBeam_Diagrams* d = ui::findWindow<SingleBeam_Diagrams>();
  ASSERT_NE(d, nullptr);
  expectMarksMatchLabels(d->diagrams());
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelsAgreeWithDiagrams,
                         ::testing::Values(StandingLoads{"TwoForcesSwapped", 1, "1-4", "6", "4", "2", "4"},
                                           StandingLoads{"TwoForcesBTooLong", 1, "1-4", "6", "1", "3", "3"},
                                           StandingLoads{"PatchOffMidspan", 1, "1-9", "6", "2", "4", "1"},
                                           StandingLoads{"MomentInTheSpan", 1, "1-15", "6", "2", "4", ""},
                                           StandingLoads{"MomentNearB", 1, "1-15", "6", "4.5", "1.5", ""}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// 1-4 with its forces the other way round: the reactions carry the load there is, and the report
// repeats the values and texts of the labels.
TEST_F(SingleBeamDiagrams, SwappedForcesCarryTheirOwnLoadIntoTheReport) {
  clickCase(1, "1-4");
  type("Text3", "4");
  type("Text4", "2");
  type("Text5", "4");
  calculate();
  EXPECT_EQ(text("Label17"), "93.6");
  EXPECT_EQ(text("Label18"), "93.6");
  EXPECT_EQ(text("Label19"), "187.2");
  button("Command4")->click();
  Cal_file* viewer = ui::findWindow<Cal_file>();
  ASSERT_NE(viewer, nullptr);
  const QStringList lines = QString::fromStdString(viewer->reportText()).split(QLatin1Char('\r'));
  ASSERT_GE(lines.size(), 22);
  EXPECT_EQ(lines[19], QStringLiteral("     1、支座反力      RA = Pd / L * (L - a + c) =93.6 KN"));
  EXPECT_EQ(lines[20], QStringLiteral("     2、支座反力      RB = Pd / L * (L + a - c) =93.6 KN"));
  EXPECT_EQ(lines[21], QStringLiteral("     3、最大弯矩    Mmax = Pd * (L - c) / L * (L - a + c) =187.2 KN.M"));
}

// The diagrams say so while the inputs beside them are not those they were drawn for.
TEST_F(SingleBeamDiagrams, SayWhenTheyAreOfAnEarlierCheck) {
  calculate();
  pressDiagrams();
  SingleBeam_Diagrams* d = ui::findWindow<SingleBeam_Diagrams>();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->earlier());
  type("Text7", "40");
  EXPECT_TRUE(d->earlier());
  type("Text7", "36");  // back to what was checked
  EXPECT_FALSE(d->earlier());
  pick("Combo2", "1.3");
  EXPECT_TRUE(d->earlier());
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d->findChild<QWidget*>(QStringLiteral("Picture1")));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->text(QAccessible::Description).startsWith(QString::fromUtf8(kEarlierCheckNote)));
  if (const char* png = std::getenv("OSTREL_EARLIER_PNG")) d->grab().save(QString::fromLocal8Bit(png));
  calculate();  // the next check redraws them for the inputs shown
  EXPECT_FALSE(d->earlier());
}

TEST_F(SingleBeamDiagrams, OpenedAfterAChangeSayItAtOnce) {
  calculate();
  type("Text6", "50");
  pressDiagrams();
  SingleBeam_Diagrams* d = ui::findWindow<SingleBeam_Diagrams>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->earlier());
}

// A cantilever's "RA=0 KN" stands right of its point, not over the letter A left of the axis: no
// text of the marks' red left of the diagram's axis.
TEST_F(SingleBeamDiagrams, ACantileversRAKeepsOffTheLetterA) {
  pick("Combo11", "悬臂梁");
  clickCase(4, "4-1");
  calculate();
  pressDiagrams();
  SingleBeam_Diagrams* d = ui::findWindow<SingleBeam_Diagrams>();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->diagrams().shear.marks[0].text, "RA=0 KN");
  QImage image(620, 540, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    drawBeamDiagrams(p, QRectF(0, 0, 620, 540), d->diagrams());
  }
  if (const char* png = std::getenv("OSTREL_CANTILEVER_PNG")) image.save(QString::fromLocal8Bit(png));
  int redLeftOfAxis = 0;
  int redElsewhere = 0;
  for (int y = 0; y < image.height() / 3; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool red = c.red() > 150 && c.green() < 90 && c.blue() < 90;
      if (red) ++(x < 37 ? redLeftOfAxis : redElsewhere);
    }
  }
  EXPECT_EQ(redLeftOfAxis, 0);
  EXPECT_GT(redElsewhere, 0);  // the marks are drawn
}

TEST_F(SingleBeamDiagrams, CloseWithTheWindow) {
  calculate();
  pressDiagrams();
  ASSERT_NE(ui::findWindow<SingleBeam_Diagrams>(), nullptr);
  button("Command2")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ui::findWindow<SingleBeam_Diagrams>(), nullptr);
}

bool startsWithPdf(const QString& path, qint64* size) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  *size = f.size();
  return f.read(5) == "%PDF-";
}

TEST_F(SingleBeamDiagrams, ReportCarriesTheCaseAndTheThreeDiagramsIntoItsPdf) {
  calculate();
  button("Command4")->click();
  Cal_file* viewer = ui::findWindow<Cal_file>();
  ASSERT_NE(viewer, nullptr);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  dialogs.savePaths.push_back(path);
  viewer->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  qint64 withFigures = 0;
  ASSERT_TRUE(startsWithPdf(path, &withFigures));

  // The same text without pictures makes a smaller file: the figures are in the PDF.
  const QString bare = dir.filePath(QStringLiteral("bare.pdf"));
  ASSERT_TRUE(ui::writeReportPdf(bare, viewer->reportText(), {}));
  qint64 textOnly = 0;
  ASSERT_TRUE(startsWithPdf(bare, &textOnly));
  EXPECT_GT(withFigures, textOnly + 2000);
  if (std::getenv("OSTREL_KEEP_PDF")) QFile::copy(path, QString::fromLocal8Bit(std::getenv("OSTREL_KEEP_PDF")));
}

}  // namespace
}  // namespace ostrel::singlebeam
