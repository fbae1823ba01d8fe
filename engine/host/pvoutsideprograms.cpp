#include "engine/host/pvoutsideprograms.h"

#include "base/streams/pvfilesys.h"
#include "base/urls/pvpath.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>

namespace {

constexpr std::u16string_view kLongName = u"%LFN%";
constexpr std::u16string_view kShortName = u"%SFN%";
constexpr char kDesktopOpener[] = "xdg-open";

// The words of a command: blanks separate, double quotes group and are dropped.
std::vector<std::u16string> SplitWords(std::u16string_view command) {
  std::vector<std::u16string> words;
  std::u16string word;
  bool quoted = false, inWord = false;
  for (char16_t c : command) {
    if (c == u'"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == u' ' || c == u'\t') && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

// The position of a file-name placeholder in the word, or npos.
std::size_t FindPlaceholder(const std::u16string& word, std::size_t& length) {
  std::u16string upper = word;
  pvAsciiToUpper(upper);
  for (std::u16string_view token : {kLongName, kShortName}) {
    const std::size_t at = upper.find(token);
    if (at != std::u16string::npos) {
      length = token.size();
      return at;
    }
  }
  return std::u16string::npos;
}

bool Launch(const std::vector<std::u16string>& words) {
  std::vector<std::string> argv;
  argv.reserve(words.size());
  for (const std::u16string& word : words) argv.push_back(pvToUtf8(word));
  return pvProgramLauncher().Launch(argv);
}

int OpenOnDesktop(std::u16string_view file) {
  const std::u16string path(file);
  if (pvIsRunnableFile(path.c_str())) return kProgramNotStarted;
  const std::vector<std::string> argv{kDesktopOpener, pvToUtf8(file)};
  return pvProgramLauncher().Launch(argv) ? kProgramStarted : kProgramNotStarted;
}

// A file that cannot be read is taken relative to the documents folder.
std::u16string ResolveFile(const PVWChar* file) {
  std::u16string name = file ? std::u16string(file) : std::u16string();
  if (name.empty() || pvFileIsReadable(name.c_str()) || pvIsPathSeparator(name.front())) return name;
  const PVSettingText& folder = pvSettings().document_path;
  if (!folder || folder->empty()) return name;
  std::u16string joined = *folder;
  if (!pvIsPathSeparator(joined.back())) joined += u'/';
  return pvNormalizeSeparators(joined + name);
}

std::uint32_t ReadLittle32(const unsigned char* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::vector<std::u16string> pvProgramArguments(std::u16string_view command, std::u16string_view file) {
  std::vector<std::u16string> words = SplitWords(command);
  if (words.empty()) return words;
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::size_t length = 0;
    const std::size_t at = FindPlaceholder(words[i], length);
    if (at == std::u16string::npos) continue;
    words[i].replace(at, length, file);
    if (words[i].empty()) words.erase(words.begin() + std::ptrdiff_t(i));
    return words;
  }
  // Started without a file, the program gets no empty argument in its place.
  if (!file.empty()) words.emplace_back(file);
  return words;
}

int pvRunProgram(const PVWChar* file, const PVWChar* program) {
  const std::u16string_view fileText = pvU16View(file);
  const std::u16string_view programText = pvU16View(program);
  if (fileText.size() + programText.size() > kMaxProgramCommand) return kProgramNotStarted;
  if (!programText.empty()) {
    return Launch(pvProgramArguments(programText, fileText)) ? kProgramStarted : kProgramNotStarted;
  }
  if (fileText.empty()) return kProgramNotStarted;
  return OpenOnDesktop(fileText);
}

int pvOpenWithProgram(const PVWChar* file, const PVWChar* command) {
  const std::u16string longName = ResolveFile(file);
  return pvRunProgram(longName.c_str(), command);
}

bool pvIsRunnableFile(const PVWChar* path) {
  if (!path || !*path) return false;
  const std::string native = pvNativePath(path);
  struct stat info {};
  if (stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if ((info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return true;
  const std::u16string_view name = pvU16View(path);
  constexpr std::u16string_view kDesktopEntry = u".desktop";
  if (name.size() >= kDesktopEntry.size()) {
    std::u16string ending(name.substr(name.size() - kDesktopEntry.size()));
    pvAsciiToLower(ending);
    if (ending == kDesktopEntry) return true;
  }
  return pvIsWin32Executable(path);
}

std::u16string pvQuotePath(std::u16string_view path) {
  std::u16string quoted;
  quoted.reserve(path.size() + 2);
  quoted += u'"';
  quoted += path;
  quoted += u'"';
  return quoted;
}

bool pvIsWin32Executable(const PVWChar* file) {
  if (!file || !*file) return false;
  std::ifstream in(pvNativePath(file), std::ios::binary);
  std::array<unsigned char, 64> dosHeader{};
  if (!in.read(reinterpret_cast<char*>(dosHeader.data()), dosHeader.size())) return false;
  if (dosHeader[0] != 'M' || dosHeader[1] != 'Z') return false;
  constexpr std::size_t kPeHeaderSize = 248;
  std::array<unsigned char, kPeHeaderSize> peHeader{};
  in.seekg(ReadLittle32(&dosHeader[60]));
  if (!in.read(reinterpret_cast<char*>(peHeader.data()), peHeader.size())) return false;
  return peHeader[0] == 'P' && peHeader[1] == 'E' && peHeader[2] == 0 && peHeader[3] == 0;
}

void pvAsciiToLower(std::u16string& text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  }
}

void pvAsciiToUpper(std::u16string& text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  }
}
