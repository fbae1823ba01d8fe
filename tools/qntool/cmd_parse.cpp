// qntool parse: parses a document and prints the parser's messages, one a
// line ("code severity position: text [inserted text]"). Documents without a
// DTD parse as well: every element name met is declared.
#include "tools/qntool/qntool.h"

#include "base/pvmessages.h"
#include "parser/pveventlog.h"
#include "parser/pvparserstate.h"
#include "platform/text/pvutf.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr PVUInt16 kParseUsage = 8920;
constexpr PVUInt16 kParseUnreadable = 8921;
// The fatal message that only says that a validating parse reported problems.
constexpr PVInt32 kProblemsReported = 105;

void printMessage(PVUInt16 number, const std::string& insert = {}) {
  std::string text = pvToUtf8(pvLoadMessage(number));
  if (std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, insert);
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

int qnParseCommand(int argc, char** argv) {
  bool validating = true, fragment = false;
  const char* file = nullptr;
  for (int i = 0; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--no-validate") {
      validating = false;
    } else if (arg == "--fragment") {
      fragment = true;
    } else if (!file && !arg.starts_with("--")) {
      file = argv[i];
    } else {
      printMessage(kParseUsage);
      return kExitUsage;
    }
  }
  if (!file) {
    printMessage(kParseUsage);
    return kExitUsage;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in.is_open()) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    printMessage(kParseUnreadable, file);
    return kExitFatal;
  }
  PVEventLog log;
  std::u16string path = pvFromUtf8(file);
  bool parsed = log.Parse(bytes, path.c_str(), validating, fragment);
  for (const std::string& line : log.Messages()) std::printf("%s\n", line.c_str());
  if (!parsed && log.FatalCode() != kProblemsReported) return kExitFatal;
  return log.ErrorsSeen() ? kExitInputErrors : kExitClean;
}
