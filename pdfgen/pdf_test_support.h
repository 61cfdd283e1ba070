// pdf_test_support.h: the PDF tools (pdftotext, pdfinfo, pdfimages of poppler-utils) run on a written
// document, and the text comparisons the generator's tests share.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdfgen/page_writer.h"

namespace pdfgen {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;
  std::string out, err;
};

inline ToolRun Start(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

inline QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

inline std::string ReadBytes(const fs::path& path) {
  std::stringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

inline std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The text of one page (or of all with page 0), whitespace collapsed.
inline std::string PdfText(const fs::path& pdf, int page = 0) {
  QStringList args{"-enc", "UTF-8"};
  if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
  args << Q(pdf) << "-";
  const ToolRun run = Start("pdftotext", args);
  EXPECT_EQ(run.exitCode, 0) << "pdftotext (poppler-utils, scripts/setup.sh) must be installed";
  return Collapsed(run.out);
}

// The lines of one page (or of all with page 0) as pdftotext lays them out: the pieces of one row of
// the page stay on one line, in their order from left to right.
inline std::vector<std::string> PdfLayoutLines(const fs::path& pdf, int page = 0) {
  QStringList args{"-layout", "-enc", "UTF-8"};
  if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
  args << Q(pdf) << "-";
  std::istringstream text(Start("pdftotext", args).out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

inline int PdfPages(const fs::path& pdf) {
  const ToolRun run = Start("pdfinfo", {Q(pdf)});
  std::smatch m;
  const std::regex pages("Pages:\\s+(\\d+)");
  return std::regex_search(run.out, m, pages) ? std::stoi(m[1]) : -1;
}

inline int PdfImages(const fs::path& pdf) {
  const ToolRun run = Start("pdfimages", {"-list", Q(pdf)});
  return static_cast<int>(std::count(run.out.begin(), run.out.end(), '\n')) - 2;  // two head lines
}

// Whether every word of a field stands in the text (a long cell may be wrapped over lines).
inline bool Present(const std::string& text, const std::string& field) {
  std::istringstream words(Collapsed(JoinedLines(field)));
  for (std::string word; words >> word;)
    if (text.find(word) == std::string::npos) return false;
  return true;
}

}  // namespace pdfgen
