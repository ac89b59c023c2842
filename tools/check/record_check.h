#pragma once
// ostrel-check: saved project files (.kvr) checked again without their windows.
//
//   collectProjectFiles({"a.kvr", "projects/"})   the files named, and every .kvr under each folder
//                                                  (recursively), each folder's files sorted by path
//   checkProjectFile(path)                         read, identify, recompute: one row
//   checkRecordText(text)                          the same from a record's UTF-8 text
//   formatRows(rows, Format::Csv)                  the rows as text, csv or json
//   exitStatus(rows)                               0 all passed (or judged nothing), 1 a check failed,
//                                                  2 a file could not be read or checked
//
// Links the computations only: no window, no Qt.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records.h"

namespace ostrel::check {

struct Row {
  std::string path;           // as given or found, UTF-8
  std::string calculator;     // the calculator's name; empty when the file is no record of one
  bool viewerReport = false;  // its report is saved from the report viewer (savedFromViewer)
  RecordCheck check;          // verdict InputError with `problem` for a file that could not be read
  std::string reportName;     // where --reports writes the calculation file, relative to its folder
};

// The check of one calculator's record; the record's fields as splitRecord gives them. dateTime: what
// a window's clock would show in a report's header ("2026/12/13 20:07:01").
RecordCheck checkRecord(Calculator calculator, const std::vector<std::string>& fields,
                        const std::string& dateTime = {});

// A record's text (UTF-8, as a window reads it from its file).
Row checkRecordText(const std::string& text, const std::string& dateTime = {});
// A file: at most 100 MB, GB18030 without NUL, holding a record (as the windows' open flow reads it).
Row checkProjectFile(const std::filesystem::path& path, const std::string& dateTime = {});

// The local date and time as the windows' clocks write them: "2026/1/5 08:05:09".
std::string clockNow();

struct Collected {
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> reportNames;  // per file: its name below --reports
  std::vector<Row> missing;                        // arguments that name nothing readable
};
Collected collectProjectFiles(const std::vector<std::string>& arguments);

// The words of a verdict: "通过", "不通过", "无验算", "无法验算"; and plain "pass", "fail", "none", "error".
const char* verdictWord(RecordVerdict verdict);
const char* verdictPlain(RecordVerdict verdict);

enum class Format { Text, Csv, Json };
std::string formatRows(const std::vector<Row>& rows, Format format);

int exitStatus(const std::vector<Row>& rows);

// Whether the calculator's window saves its report from the report viewer (the simply supported and
// single-span beams, the filled-tube column) rather than writing it directly.
bool savedFromViewer(Calculator calculator);

// The calculation-file bytes a window writes for a report text: GB18030 of the text and CR LF; saved
// from the report viewer (viewer true), every line break of the text is a CR LF as well.
std::optional<std::string> calcFileBytes(const std::string& report, bool viewer = false);

// The whole program: arguments without the program name; output and errors as UTF-8 text.
//   --format text|csv|json   the rows' form (text: tab-separated with a header line)
//   --reports DIR            each report a window writes as a calculation file, as DIR/<name>.doc
//   --date-time TEXT         the date and time report headers show (default: now)
int run(const std::vector<std::string>& arguments, std::string& out, std::string& err);

}  // namespace ostrel::check
