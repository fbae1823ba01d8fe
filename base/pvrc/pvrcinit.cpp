#include "base/memory/pvheap.h"
#include "base/streams/pvfilesys.h"
#include "base/pvrc/pvrc.h"
#include "base/pvrc/pvrcpath.h"
#include "base/pvrc/pvrcreport.h"
#include "base/pvrc/pvrcstate.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/os/pvconfigvalues.h"
#include "platform/os/pvprocess.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>

namespace {

constexpr std::u16string_view kPvdirHint =
    u"This should normally be set to the name of the directory that\nthe %s distribution was installed in.\n";
constexpr std::u16string_view kPvconfigHint =
    u"This should be set to a file containing the configuration variables\nfor this application.\n";

struct PVDirChoice {
  std::u16string value;
  std::u16string source;
};

std::u16string lowerCase(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = pvToLower(c);
  return out;
}

// The trace words: 0 off, 1 on, 2 full, -1 for anything else.
int traceWord(std::u16string_view value) {
  const std::u16string word = lowerCase(value);
  if (word == u"on" || word == u"1" || word == u"yes") return 1;
  if (word == u"off" || word == u"0" || word == u"no") return 0;
  if (word == u"2" || word == u"all" || word == u"full") return 2;
  return -1;
}

void removeArguments(int& argc, char** argv, int at, int count) {
  for (int i = at; i + count <= argc; ++i) argv[i] = argv[i + count];
  argc -= count;
}

// Takes the option and its value out of the argument vector, looking up to a
// lone "--".
std::optional<std::u16string> takeOption(int& argc, char** argv, const char* option) {
  for (int i = 1; i < argc && argv[i]; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (strcasecmp(argv[i], option) != 0) continue;
    if (i + 1 < argc && argv[i + 1]) {
      std::u16string value = pvFromUtf8(argv[i + 1]);
      removeArguments(argc, argv, i, 2);
      return value;
    }
    rcerror(RcError::OptionNeedsValue, {option});
    removeArguments(argc, argv, i, 1);
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::u16string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return pvFromUtf8(value);
}

void takeTraceLevel(int& argc, char** argv) {
  std::optional<std::u16string> value = takeOption(argc, argv, "-pvtrace");
  if (!value) value = environmentValue("PVTRACE");
  if (!value) return;
  const int level = traceWord(*value);
  if (level < 0) {
    rcerror(RcError::UnknownTraceEnv, {value->empty() ? u"[empty string]" : *value});
    return;
  }
  pvSetTrace(level);
}

// The data folder installed beside the program (share/quenta next to its bin
// folder), else the source tree's when the program runs from its build.
PVDirChoice defaultPvdir() {
  const std::string exeDir = pvExecutableDir();
  const std::size_t slash = exeDir.rfind('/');
  if (slash != std::string::npos) {
    const std::u16string installed = pvFromUtf8(exeDir.substr(0, slash) + "/share/quenta");
    if (pvIsDirectory(installed.c_str())) return {installed, u"application directory"};
  }
  return {pvFromUtf8(QN_DATA_DIR), u"source tree's data folder"};
}

PVDirChoice choosePvdir(int& argc, char** argv) {
  if (auto option = takeOption(argc, argv, "-pvdir"); option && !option->empty())
    return {*option, u"-pvdir command-line option"};
  if (auto environment = environmentValue("PVDIR")) return {*environment, u"environment variable $PVDIR"};
  return defaultPvdir();
}

void setPvdir(PVRcState& state, int& argc, char** argv) {
  PVDirChoice dir = choosePvdir(argc, argv);
  state.pvdir = dir.value;
  state.pvdirSource = dir.source;
  rcTrace(RcTrace::InitSet, {u"PVDIR", state.pvdirSource, state.pvdir});
  if (state.pvdir.empty()) {
    const std::u16string hint = pvFromUtf8(argv && argv[0] ? argv[0] : "");
    std::u16string filled(kPvdirHint);
    filled.replace(filled.find(u"%s"), 2, hint);
    rcerror(RcError::NotSet, {u"PVDIR", u"PVDIR", u"pvdir", filled});
  }
  if (!rcIsAbsolutePath(state.pvdir)) rcerror(RcError::PvdirNotAbsolute, {state.pvdir});
  struct stat st;
  errno = 0;
  if (stat(pvToUtf8(state.pvdir).c_str(), &st) != 0) rcerror(RcError::PvdirStat, {state.pvdir}, true);
  if (!S_ISDIR(st.st_mode)) rcerror(RcError::PvdirNotDir, {state.pvdir});
  rcInstall(u"", u"PVDIR", state.pvdir, kRcOrdinary | kRcNoExpand, state.pvdirSource, kRcOriginInit, false);
}

// A folder's file named after the program: as the program is named, else,
// when only that is there, in lower case, as the files of the data folder
// are named here (the program "Quenta4" reads the "quenta4.ini" that the
// command-line driver "quenta4" reads too).
std::u16string programFile(std::u16string_view dir, const std::u16string& programName) {
  const std::u16string named = rcJoinPath(dir, programName + u".ini");
  const std::u16string lower = rcJoinPath(dir, lowerCase(programName) + u".ini");
  struct stat st;
  if (stat(pvToUtf8(named).c_str(), &st) != 0 && stat(pvToUtf8(lower).c_str(), &st) == 0) return lower;
  return named;
}

// The per-user file first, then the installation's; a folder that is not
// known gives no entry.
std::u16string defaultPvconfig(const PVRcState& state, std::u16string_view userDir) {
  std::u16string list;
  for (std::u16string_view dir : {userDir, std::u16string_view(state.pvdir)}) {
    if (dir.empty()) continue;
    if (!list.empty()) list += u';';
    list += programFile(dir, state.programName);
  }
  return list;
}

void setPvconfig(PVRcState& state, const std::optional<std::u16string>& value, std::u16string_view source,
                 bool expand) {
  state.pvconfig = expand ? rcExpandText(u"PVCONFIG", *value, std::nullopt) : value;
  state.pvconfigSource = source;
  if (!state.pvconfig) return;
  rcTrace(RcTrace::InitSet, {u"PVCONFIG", state.pvconfigSource, *state.pvconfig});
  rcInstall(u"", u"PVCONFIG", *state.pvconfig, kRcOrdinary, state.pvconfigSource, kRcOriginInit, false);
}

void choosePvconfig(PVRcState& state, int& argc, char** argv, std::u16string_view userDir) {
  setPvconfig(state, defaultPvconfig(state, userDir), u"installation-derived default", false);
  if (auto environment = environmentValue("PVCONFIG"))
    setPvconfig(state, environment, u"environment variable $PVCONFIG", true);
  if (auto option = takeOption(argc, argv, "-pvconfig"))
    setPvconfig(state, option, u"-pvconfig command-line option", true);
  if (!state.pvconfig)
    rcerror(RcError::NotSet, {u"PVCONFIG", u"PVCONFIG", u"pvconfig", std::u16string(kPvconfigHint)});
}

// The last entry is read first, so that the first entry, the user's own
// file, is read last and its values win.
void readConfigFiles(PVRcState& state) {
  const std::vector<std::u16string> files = rcListItems(*state.pvconfig);
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    state.userFile = *file;
    rcReadFile(*file);
  }
}

void traceLevelFromConfig(PVRcState& state) {
  state.traceSuppressed = true;
  const std::optional<std::u16string> value = rcLookup(u"PVTRACE", std::nullopt, 0);
  state.traceSuppressed = false;
  if (!value) return;
  switch (traceWord(*value)) {
    case 0: break;
    case 1:
      if (!state.traceExplicit) state.traceLevel = 1;
      break;
    case 2:
      if (state.traceLevel != 2) {
        rcerror(RcError::FullTraceFromFile, {*value});
        rcerror(RcError::FullTraceHint);
      }
      break;
    default: rcerror(RcError::UnknownTraceFile, {*value});
  }
}

}  // namespace

int initrc(int& argc, char** argv, const PVWChar* userDir) {
  PVRcState& state = rcState();
  if (state.initCount > 0) {
    rcerror(RcError::AlreadyInited);
    return -1;
  }
  state.closed = false;
  state.initCount = 1;
  state.initialising = true;
  takeTraceLevel(argc, argv);
  setPvdir(state, argc, argv);
  choosePvconfig(state, argc, argv, pvU16View(userDir));
  state.initialising = false;
  readConfigFiles(state);
  traceLevelFromConfig(state);
  return 0;
}

namespace {

// The look-up that component servers read the configuration through.
std::optional<std::u16string> lookUpInitialisedConfig(std::u16string_view name) {
  if (!rcIsInitialised()) return std::nullopt;
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetConfigVar(std::u16string(name).c_str(), nullptr));
  if (!value) return std::nullopt;
  return std::u16string(pvU16View(value.get()));
}

}  // namespace

int pvInitConfig(const PVWChar* programName, int& argc, char** argv, const PVWChar* userDir) {
  PVRcState& state = rcState();
  if (programName && *programName && state.initCount == 0) state.programName = pvU16View(programName);
  pvSetConfigLookup(lookUpInitialisedConfig);
  return initrc(argc, argv, userDir);
}

bool rcIsInitialised() {
  const PVRcState& state = rcState();
  return state.initCount > 0 && !state.closed;
}

void closerc() {
  PVRcState& state = rcState();
  state = PVRcState();
  state.closed = true;
}

void pvSetTrace(int level) {
  PVRcState& state = rcState();
  const int previous = state.traceLevel;
  if (previous != 0)
    rcTrace(RcTrace::TraceChanged, {(previous != 0) == (level != 0) ? u"is" : u"turned", level ? u"on" : u"off",
                                    previous ? u"on" : u"off"});
  state.traceLevel = level;
  state.traceExplicit = true;
}

int pvGetTraceLevel() { return rcState().traceLevel; }
