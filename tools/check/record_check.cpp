#include "record_check.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "anchor/anchor_record_calc.h"
#include "beam/beam_record_calc.h"
#include "common/encoding.h"
#include "foundation/foundation_record_calc.h"
#include "joint/joint_record_calc.h"
#include "singlebeam/singlebeam_record_calc.h"
#include "steelconcrete/steelconcrete_record_calc.h"

namespace ostrel::check {
namespace fs = std::filesystem;

namespace {

// The windows refuse files of 100 MB or more unread.
constexpr std::uintmax_t kMaxFileBytes = 100u * 1024u * 1024u;

RecordCheck unreadable(std::string why) {
  RecordCheck c;
  c.problem = std::move(why);
  return c;
}

// A calculator that computes section values only: its record is known, its check judges nothing.
RecordCheck noVerdict() {
  RecordCheck c;
  c.verdict = RecordVerdict::NoVerdict;
  return c;
}

std::string pathText(const fs::path& p) {
  const std::u8string s = p.generic_u8string();
  return std::string(s.begin(), s.end());
}

}  // namespace

RecordCheck checkRecord(Calculator calculator, const std::vector<std::string>& fields, const std::string& dateTime) {
  switch (calculator) {
    case Calculator::Beam:
      return beam::checkBeamRecord(fields, dateTime);
    case Calculator::SteelConcrete:
      return steelconcrete::checkSteelConcreteRecord(fields);
    case Calculator::Foundation:
      return foundation::checkFoundationRecord(fields);
    case Calculator::CombinBeam:
    case Calculator::Section:
      return noVerdict();
    case Calculator::Anchor:
      return anchor::checkAnchorRecord(fields, dateTime);
    case Calculator::Joint:
      return joint::checkJointRecord(fields, dateTime);
    case Calculator::SingleBeam:
      return singlebeam::checkSingleBeamRecord(fields, dateTime);
  }
  return unreadable("不是任何计算程序的工程文件");
}

std::string clockNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

Row checkRecordText(const std::string& text, const std::string& dateTime) {
  Row row;
  // The windows' own test of a record: at least one separator, never a NUL, fewer than 40 fields.
  const auto fields = text.find(kRecordSeparator) == std::string::npos || text.find('\0') != std::string::npos
                          ? std::nullopt
                          : splitRecord(text, kMaxRecordFields);
  if (!fields) {
    row.check = unreadable("不是工程文件或文件已损坏");
    return row;
  }
  const auto calculator = recordCalculator(*fields);
  if (!calculator) {
    row.check = unreadable("不是任何计算程序的工程文件");
    return row;
  }
  row.calculator = calculatorName(*calculator);
  row.viewerReport = savedFromViewer(*calculator);
  row.check = checkRecord(*calculator, *fields, dateTime);
  return row;
}

Row checkProjectFile(const fs::path& path, const std::string& dateTime) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  Row row;
  if (ec) {
    row.check = unreadable("无法读取该文件");
  } else if (size >= kMaxFileBytes) {
    row.check = unreadable("文件过大（100 MB 以上），不是工程文件");
  } else {
    // Never more than the size found (a file that grows meanwhile is read as it was).
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (in) in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (in || in.eof()) bytes.resize(static_cast<size_t>(in.gcount()));
    const bool readable = in || in.eof();
    if (readable) in.clear();
    const auto text = readable ? gbkToUtf8(bytes) : std::nullopt;
    if (!readable) {
      row.check = unreadable("无法读取该文件");
    } else if (!text) {
      row.check = unreadable("不是工程文件或文件已损坏");
    } else {
      row = checkRecordText(*text, dateTime);
    }
  }
  row.path = pathText(path);
  return row;
}

Collected collectProjectFiles(const std::vector<std::string>& arguments) {
  Collected out;
  auto reportName = [](fs::path relative) { return relative.replace_extension(".doc"); };
  for (const std::string& a : arguments) {
    const fs::path arg = fs::path(std::u8string(a.begin(), a.end()));
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      std::vector<fs::path> found;
      fs::recursive_directory_iterator it(arg, fs::directory_options::skip_permission_denied, ec), end;
      for (; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        std::string ext = pathText(it->path().extension());
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".kvr") found.push_back(it->path());
      }
      std::sort(found.begin(), found.end());
      for (const fs::path& f : found) {
        out.files.push_back(f);
        out.reportNames.push_back(reportName(f.lexically_relative(arg)));
      }
    } else if (fs::exists(arg, ec)) {
      out.files.push_back(arg);
      out.reportNames.push_back(reportName(arg.filename()));
    } else {
      Row row;
      row.path = a;
      row.check = unreadable("文件或文件夹不存在");
      out.missing.push_back(std::move(row));
    }
  }
  return out;
}

const char* verdictWord(RecordVerdict v) {
  switch (v) {
    case RecordVerdict::Passed:
      return "通过";
    case RecordVerdict::Failed:
      return "不通过";
    case RecordVerdict::NoVerdict:
      return "无验算";
    case RecordVerdict::InputError:
      return "无法验算";
  }
  return "";
}

const char* verdictPlain(RecordVerdict v) {
  switch (v) {
    case RecordVerdict::Passed:
      return "pass";
    case RecordVerdict::Failed:
      return "fail";
    case RecordVerdict::NoVerdict:
      return "none";
    case RecordVerdict::InputError:
      return "error";
  }
  return "";
}

namespace {

// Text for any output: bytes that are not UTF-8 (a file name in another encoding) become U+FFFD,
// control characters a blank, so one row stays one line.
std::string printable(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool ok = n > 0 && i + n <= s.size();
    for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (!ok) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (n == 1 && (c < 0x20 || c == 0x7F)) {
      out += ' ';
    } else {
      out.append(s, i, n);
    }
    i += n;
  }
  return out;
}

struct Governing {
  std::string name;
  std::string ratio;  // ratioText: "0.83", ">99.99" (a text in json too)
  bool present = false;
};

Governing governingOf(const RecordCheck& c) {
  Governing g;
  if (const CheckLine* line = governing(c.checks)) {
    g.name = line->name;
    g.ratio = ratioText(line->ratio);
    g.present = true;
  }
  return g;
}

std::string csvField(const std::string& s) {
  const std::string p = printable(s);
  if (p.find_first_of(",\"") == std::string::npos && p.find(' ') != 0) return p;
  std::string out = "\"";
  for (char c : p) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : printable(s)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string formatRows(const std::vector<Row>& rows, Format format) {
  std::ostringstream o;
  if (format == Format::Json) {
    o << "[";
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      const Governing g = governingOf(r.check);
      o << (i ? ",\n " : "\n ") << "{\"path\": " << jsonString(r.path)
        << ", \"calculator\": " << jsonString(r.calculator) << ", \"member\": " << jsonString(r.check.member)
        << ", \"verdict\": " << jsonString(verdictWord(r.check.verdict))
        << ", \"result\": " << jsonString(verdictPlain(r.check.verdict))
        << ", \"governing\": " << (g.present ? jsonString(g.name) : std::string("null"))
        << ", \"ratio\": " << (g.present ? jsonString(g.ratio) : std::string("null"))
        << ", \"problem\": " << jsonString(r.check.problem) << "}";
    }
    o << (rows.empty() ? "]\n" : "\n]\n");
    return o.str();
  }
  const char sep = format == Format::Csv ? ',' : '\t';
  auto field = [&](const std::string& s) { return format == Format::Csv ? csvField(s) : printable(s); };
  if (format == Format::Csv) {
    o << "path,calculator,member,verdict,result,governing,ratio,problem\n";
  } else {
    o << "文件\t计算程序\t构件\t结论\t控制验算\t应力比\t说明\n";
  }
  for (const Row& r : rows) {
    const Governing g = governingOf(r.check);
    o << field(r.path) << sep << field(r.calculator) << sep << field(r.check.member) << sep
      << verdictWord(r.check.verdict) << sep;
    if (format == Format::Csv) o << verdictPlain(r.check.verdict) << sep;
    o << field(g.name) << sep << g.ratio << sep << field(r.check.problem) << "\n";
  }
  return o.str();
}

int exitStatus(const std::vector<Row>& rows) {
  int status = 0;
  for (const Row& r : rows) {
    if (r.check.verdict == RecordVerdict::InputError) return 2;
    if (r.check.verdict == RecordVerdict::Failed) status = 1;
  }
  return status;
}

bool savedFromViewer(Calculator calculator) {
  return calculator == Calculator::Beam || calculator == Calculator::SingleBeam ||
         calculator == Calculator::SteelConcrete;
}

std::optional<std::string> calcFileBytes(const std::string& report, bool viewer) {
  if (!viewer) return utf8ToGbk(report + "\r\n");
  std::string text;
  for (size_t i = 0; i < report.size(); ++i) {
    const char c = report[i];
    if (c == '\r' || c == '\n') {
      text += "\r\n";
      if (c == '\r' && i + 1 < report.size() && report[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return utf8ToGbk(text + "\r\n");
}

namespace {

constexpr const char* kUsage =
    "用法：ostrel-check [--format text|csv|json] [--reports 文件夹] [--date-time 日期时间] 工程文件或文件夹…\n";

// Written whole or not at all: a temporary file beside the target, renamed over it.
bool writeFileAtomically(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".ostrel-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
  Format format = Format::Text;
  std::optional<fs::path> reports;
  std::string dateTime = clockNow();
  std::vector<std::string> inputs;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--format" || a == "--reports" || a == "--date-time") {
      if (i + 1 >= arguments.size()) {
        err += kUsage;
        return 2;
      }
      const std::string& v = arguments[++i];
      if (a == "--reports") {
        reports = fs::path(std::u8string(v.begin(), v.end()));
      } else if (a == "--date-time") {
        dateTime = v;
      } else if (v == "text") {
        format = Format::Text;
      } else if (v == "csv") {
        format = Format::Csv;
      } else if (v == "json") {
        format = Format::Json;
      } else {
        err += kUsage;
        return 2;
      }
    } else if (a == "--help" || a == "-h") {
      out += kUsage;
      return 0;
    } else {
      inputs.push_back(a);
    }
  }
  if (inputs.empty()) {
    err += kUsage;
    return 2;
  }
  const Collected collected = collectProjectFiles(inputs);
  std::vector<Row> rows = collected.missing;
  for (size_t i = 0; i < collected.files.size(); ++i) {
    Row row = checkProjectFile(collected.files[i], dateTime);
    if (reports && row.check.report) {
      const fs::path target = *reports / collected.reportNames[i];
      const auto bytes = calcFileBytes(*row.check.report, row.viewerReport);
      if (!bytes || !writeFileAtomically(target, *bytes)) {
        row.check.verdict = RecordVerdict::InputError;
        row.check.problem = "计算文件无法写入：" + pathText(target);
      } else {
        row.reportName = pathText(collected.reportNames[i]);
      }
    }
    rows.push_back(std::move(row));
  }
  out += formatRows(rows, format);
  return exitStatus(rows);
}

}  // namespace ostrel::check
