#pragma once
// The calculation report of the column-base window's start values, line by line, as the report
// tests of the core and of the window expect it.
#include <string>
#include <vector>

namespace ostrel::anchor::testing {

inline std::string dashes(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "－";
  return s;
}

// concreteLine: the concrete check's line (empty without one); verdict: the closing verdict.
inline std::vector<std::string> expectedDefaults(const std::string& concreteLine, const std::string& verdict) {
  const std::string sp10(10, ' ');
  return {
      std::string(30, ' ') + "柱脚锚栓设计",
      dashes(35),
      "        工程名称：工程一     锚栓编号：M1     2024-01-02 10:11:12",
      "",
      "   一、基础设计参数：",
      sp10 + "弯矩          M： 50   KN.M",
      sp10 + "轴力          N： 100   KN",
      sp10 + "底板长        L： 700   mm",
      sp10 + "底板宽        B： 300   mm",
      sp10 + "锚栓至边距离  d： 650   mm",
      sp10 + "混凝土等级     ： C25",
      "",
      "   二、选用锚栓：",
      sp10 + "锚栓大小       ： M24",
      sp10 + "单侧锚栓颗数   ： 2 颗",
      sp10 + "锚栓材质       ： Q235",
      "",
      "   三、计算结果：",
      sp10 + "最大压应力    σmax=N/(B*L)+6*M/(B*L^2)= 2.51   N/mm2",
      sp10 + "最小压应力    σmin=N/(B*L)-6*M/(B*L^2)=-1.57   N/mm2",
      sp10 + "压应力分布长度e=σmax/(σmax+|σmin|)*L= 430.63   mm",
      sp10 + "压应力合力至锚栓距离            x=d-e/3= 506.45   mm",
      sp10 + "压应力合力至轴心压力距离      a=L/2-e/3= 206.45   mm",
      sp10 + "锚栓所受最大拉力           Nt=(M-N*a)/x= 57.96   KN",
      "   四、验算结果：",
      sp10 + "锚栓所受最大拉力 Nt =  57.96KN  <  2Ntk= 2* 49.4= 98.8 KN   Ok!",
      sp10 + concreteLine,
      "",
      sp10 + verdict,
      dashes(12) + "kelvra之柱脚锚栓设计" + dashes(12),
  };
}

// The same lines as the file holds them: carriage returns between the lines, CR LF at the end.
inline std::string expectedDefaultsFile(const std::string& concreteLine, const std::string& verdict) {
  std::string text;
  for (const std::string& l : expectedDefaults(concreteLine, verdict)) text += l + "\r";
  return text.substr(0, text.size() - 1) + "\r\n";
}

}  // namespace ostrel::anchor::testing
