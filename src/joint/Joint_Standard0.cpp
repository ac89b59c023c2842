#include "joint/Joint_Standard0.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/form.h"
#include "ui/widgets.h"

namespace ostrel::joint {

Joint_Standard0::Joint_Standard0(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Joint_Standard0"));
  setWindowTitle(QStringLiteral("规范规定"));
  setFixedSize(ui::twips(6285), ui::twips(5085));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(8, 6, 8, 6);
  l->setSpacing(3);
  const std::pair<const char*, QString> texts[] = {
      {"Label1", QStringLiteral("《门式刚架轻型房屋钢结构技术规程》  CECS 102：2002")},
      {"Label2", QStringLiteral("对 节点设计 做如下规定：")},
      {"Label3", QStringLiteral("7.2.2  端板连接应按所受最大内力设计。当内力较小时，端板连        "
                                "接应按能够承受不小于较小被连接截面承载力的一半设计。")},
      {"Label4", QStringLiteral("7.2.4  端板连接的螺栓应成对对称布置。在斜梁的拼接处，应采        "
                                "用将端板两端伸出截面高度范围以外的外伸式连接。在斜        "
                                "梁与刚架柱连接处的受拉区，宜采用端板外伸式连接。当        "
                                "采用端板外伸式连接时，宜使翼缘内外的螺栓群中心与翼        缘的中心重合或接近。")},
      {"Label5", QStringLiteral("7.2.5  螺栓中心至翼缘板表面的距离，应满足拧紧螺栓时的施工        "
                                "要求，不宜小于35mm。螺栓端距不应小于2倍螺栓孔距。")},
      {"Label6", QStringLiteral("7.2.6  在门式刚架中，受压翼缘的螺栓不宜少于两排。")},
      {"Label7",
       QStringLiteral("7.2.7  ... 当端板上两对螺栓间的最大距离大于400mm时，应在端        板的中部增设一对螺栓。")},
      {"Label8", QStringLiteral("7.2.10  在门式刚架斜梁与柱相交的节点域，应按下列公式验算剪         应力：") +
                     QChar(0x3000) + QStringLiteral("τ≤fv  (τ=1.2M/(db*dc*tc))")},
  };
  for (const auto& [name, text] : texts) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const bool heading = std::string_view(name) == "Label1";
    label->setFont(ui::namedFont(QStringLiteral("宋体"), heading ? 9.5 : 8.5, heading));
    l->addWidget(label);
  }
  l->addStretch(1);
  auto* ok = ui::button("OKButton", QStringLiteral("确定"));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  l->addLayout(row);
}

}  // namespace ostrel::joint
