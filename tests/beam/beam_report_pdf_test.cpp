// The simply supported beam's report saved as PDF carries the beam picture after its text.
#include <QFile>
#include <QPushButton>

#include "beam/beam_window_fixture.h"
#include "ui/report_pdf.h"

namespace ostrel::beam {
namespace {

qint64 pdfSize(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.read(5) != "%PDF-") return -1;
  return f.size();
}

TEST_F(BeamWindowTest, ReportPdfHoldsTheBeamPicture) {
  w->show();
  child<QPushButton>("Command1")->click();
  fake.messages.clear();
  child<QPushButton>("Command8")->click();
  Cal_file* viewer = ui::findWindow<Cal_file>();
  ASSERT_NE(viewer, nullptr);
  fake.savePaths.push_back(path("report.pdf"));
  viewer->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  EXPECT_TRUE(fake.messages.empty());
  const qint64 withPicture = pdfSize(path("report.pdf"));
  ASSERT_GT(withPicture, 0);
  ASSERT_TRUE(ui::writeReportPdf(path("bare.pdf"), viewer->reportText(), {}));
  EXPECT_GT(withPicture, pdfSize(path("bare.pdf")) + 1000);
}

}  // namespace
}  // namespace ostrel::beam
