#pragma once

// The cases of testdata/tables/browser-widths.txt, read by the table layout
// test and by the program that takes the browser's figures: one case a
// line, fields apart by a tab (name, width of the block, rows apart by
// " / " and cells by " | ", then the figures); '#' starts a comment line.
#include <fstream>
#include <string>
#include <vector>

namespace browserwidths {

inline std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(by, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + by.size();
  }
}

struct Case {
  std::vector<std::string> fields;              // as the line has them
  std::vector<std::vector<std::string>> rows;   // the cells of each row
};

// Every line but comments, as read: one of fewer than three fields has no rows.
inline std::vector<Case> ReadCases(const std::string& path) {
  std::vector<Case> cases;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    Case c{Split(line, "\t"), {}};
    if (c.fields.size() >= 3)
      for (const std::string& row : Split(c.fields[2], " / ")) c.rows.push_back(Split(row, " | "));
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace browserwidths
