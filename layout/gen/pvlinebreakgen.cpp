// Writes the line-break class table of the 65536 UTF-16 code units from the
// Unicode line-breaking property file (LineBreak.txt), in the numbering of
// our line breaker. Classes newer than that numbering are folded into the
// class whose behaviour they refine; code units the file does not list get
// the file's documented defaults (ideographic ranges ID, the currency block
// PR, all else XX).
//
//   pvlinebreakgen LineBreak.txt output.inc
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

// Our numbering: 0 OP ... 28 XX.
const std::map<std::string, int> kClasses = {
    {"OP", 0},  {"CL", 1},  {"QU", 2},  {"GL", 3},  {"NS", 4},  {"EX", 5},  {"SY", 6},  {"IS", 7},
    {"PR", 8},  {"PO", 9},  {"NU", 10}, {"AL", 11}, {"ID", 12}, {"IN", 13}, {"HY", 14}, {"BA", 15},
    {"BB", 16}, {"B2", 17}, {"ZW", 18}, {"CM", 19}, {"BK", 20}, {"CR", 21}, {"LF", 22}, {"SP", 23},
    {"SA", 24}, {"CB", 25}, {"AI", 26}, {"SG", 27}, {"XX", 28},
    // Newer classes, folded.
    {"CP", 1},   // closing parenthesis: a closing punctuation
    {"WJ", 3},   // word joiner: glue
    {"CJ", 4},   // small kana: non-starters
    {"HL", 11},  // Hebrew letters: alphabetic
    {"RI", 11},  // regional indicators: alphabetic
    {"H2", 12}, {"H3", 12}, {"JL", 12}, {"JV", 12}, {"JT", 12},  // Hangul: ideographic
    {"EB", 12}, {"EM", 12},                                      // emoji bases and modifiers
    {"ZWJ", 19},  // zero width joiner: a combining mark
    {"NL", 20},   // next line: a mandatory break
};
constexpr int kID = 12, kPR = 8, kXX = 28;

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  const auto e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

void setDefaults(std::vector<int>& table) {
  for (int& c : table) c = kXX;
  const auto fill = [&](unsigned from, unsigned to, int cls) {
    for (unsigned c = from; c <= to; ++c) table[c] = cls;
  };
  fill(0x3400, 0x4DBF, kID);
  fill(0x4E00, 0x9FFF, kID);
  fill(0xF900, 0xFAFF, kID);
  fill(0x20A0, 0x20CF, kPR);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pvlinebreakgen LineBreak.txt output.inc\n";
    return 64;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "pvlinebreakgen: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::vector<int> table(0x10000);
  setDefaults(table);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const auto semicolon = line.find(';');
    if (semicolon == std::string::npos) continue;
    const std::string range = trim(line.substr(0, semicolon));
    const std::string name = trim(line.substr(semicolon + 1));
    const auto dots = range.find("..");
    char* end = nullptr;
    const unsigned long first = std::strtoul(range.c_str(), &end, 16);
    const unsigned long last = dots == std::string::npos ? first : std::strtoul(range.c_str() + dots + 2, &end, 16);
    const auto cls = kClasses.find(name);
    if (cls == kClasses.end()) {
      std::cerr << argv[1] << ":" << lineNumber << ": unknown line-break class " << name << "\n";
      return 1;
    }
    for (unsigned long c = first; c <= last && c < 0x10000; ++c) table[c] = cls->second;
  }
  std::ofstream out(argv[2]);
  out << "// Generated from " << argv[1] << " by pvlinebreakgen; do not edit.\n";
  for (std::size_t i = 0; i < table.size(); ++i) out << table[i] << ((i + 1) % 32 == 0 ? ",\n" : ",");
  if (!out) {
    std::cerr << "pvlinebreakgen: cannot write " << argv[2] << "\n";
    return 2;
  }
  return 0;
}
