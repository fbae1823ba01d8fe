#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcreport.h"
#include "base/pvrc/pvrcstate.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cstring>
#include <functional>

namespace {

// Entry 0 of the program options is the program itself.
constexpr std::size_t kMaxProgramOptions = 150;

bool isWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The program's name from argument 0: no folder, no extension, lower case.
std::u16string baseProgramName(const char* argument0) {
  std::u16string name = pvFromUtf8(argument0 ? argument0 : "");
  const std::size_t slash = name.find_last_of(u"/\\");
  if (slash != std::u16string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.rfind(u'.');
  if (dot != std::u16string::npos && dot > 0) name.erase(dot);
  for (char16_t& c : name) c = pvToLower(c);
  return name;
}

// Tokens separated by white space; text in single or double quotes is one
// token, without its quotes.
std::vector<std::u16string> splitOptions(std::u16string_view text) {
  std::vector<std::u16string> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isWhite(text[at])) ++at;
    if (at == text.size()) break;
    std::u16string token;
    while (at < text.size() && !isWhite(text[at])) {
      const char16_t c = text[at++];
      if (c != u'"' && c != u'\'') {
        token += c;
        continue;
      }
      const std::size_t close = text.find(c, at);
      const std::size_t end = close == std::u16string_view::npos ? text.size() : close;
      token += text.substr(at, end - at);
      at = end == text.size() ? end : end + 1;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

void loadProgramOptions(PVRcState& state, const char* argument0) {
  const std::u16string program = baseProgramName(argument0);
  state.programOptions = {program};
  for (const PVRcVariable& record : state.variables) {
    if (!(record.kind & kRcOptions) || record.name != program) continue;
    bool reported = false;
    for (std::u16string& token : splitOptions(record.value)) {
      if (state.programOptions.size() < kMaxProgramOptions) {
        state.programOptions.push_back(std::move(token));
      } else if (!reported) {
        rcerror(RcError::TooManyOptions, {program, std::to_string(kMaxProgramOptions)});
        reported = true;
      }
    }
    break;
  }
}

int nextOption(PVRcState& state, std::size_t count, const std::function<std::u16string(std::size_t)>& element,
               const char* letters) {
  state.optionArgument.reset();
  const std::size_t index = static_cast<std::size_t>(state.optionIndex);
  if (index >= count) return -1;
  const std::u16string word = element(index);
  if (word == u"--") {
    ++state.optionIndex;
    return -1;
  }
  if (word.empty() || word[0] != u'-') return -1;
  ++state.optionIndex;
  const char* letter = word.size() == 2 && word[1] < 0x80 && word[1] != u':' && letters
                           ? std::strchr(letters, static_cast<char>(word[1]))
                           : nullptr;
  if (!letter || !*letter) return '?';
  if (letter[1] == ':') {
    if (static_cast<std::size_t>(state.optionIndex) >= count)
      rcerror(RcError::OptionNeedsArgument, {std::string(1, *letter)});
    state.optionArgument = element(static_cast<std::size_t>(state.optionIndex++));
  }
  return static_cast<unsigned char>(*letter);
}

}  // namespace

int getrcopt(int argc, char** argv, const char* letters) {
  PVRcState& state = rcState();
  if (!rcIsInitialised()) rcerror(RcError::OptBeforeInit);
  if (!state.optionsStarted) {
    state.optionsStarted = true;
    loadProgramOptions(state, argc > 0 && argv ? argv[0] : nullptr);
    state.optionIndex = 1;
  }
  if (!state.onCommandLine) {
    const auto& options = state.programOptions;
    const int letter =
        nextOption(state, options.size(), [&](std::size_t i) { return options[i]; }, letters);
    if (letter != -1) return letter;
    state.onCommandLine = true;
    state.optionIndex = 1;
  }
  const std::size_t count = argc > 0 ? static_cast<std::size_t>(argc) : 0;
  return nextOption(state, count, [&](std::size_t i) { return pvFromUtf8(argv[i] ? argv[i] : ""); }, letters);
}

const PVWChar* rcoptarg() {
  const auto& argument = rcState().optionArgument;
  return argument ? argument->c_str() : nullptr;
}

int rcoptind() { return rcState().optionIndex; }
