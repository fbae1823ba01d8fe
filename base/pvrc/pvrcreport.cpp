#include "base/pvrc/pvrcreport.h"

#include "base/pvrc/pvconfiglogs.h"
#include "base/pvrc/pvrcstate.h"
#include "base/pvrc/pvsecret.h"
#include "platform/text/pvprintf.h"
#include "platform/text/pvutf.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

struct RcMessage {
  RcError id;
  bool fatal;
  const char16_t* format;
};

constexpr RcMessage kMessages[] = {
    {RcError::AlreadyInited, false, u"Internal error: initrc called after already inited"},
    {RcError::UnknownTraceEnv, false, u"Warning: unknown value \"%s\" for environment variable PVTRACE\n"},
    {RcError::PvdirNotAbsolute, false, u"warning: PVDIR \"%s\" should be an absolute path"},
    {RcError::PvdirStat, true, u"can't stat PVDIR \"%s\""},
    {RcError::PvdirNotDir, true, u"PVDIR \"%s\" exists but is not a directory!"},
    {RcError::NotSet, true,
     u"Error: %s is not set.\nThis can be set with the environment variable %s\nor via the -%s command line option.\n%s"},
    {RcError::FullTraceFromFile, false, u"Warning: PVTRACE pvconfig variable can't give full (\"%s\") tracing;"},
    {RcError::FullTraceHint, false, u"use -pvtrace or the environment variable $PVTRACE instead."},
    {RcError::UnknownTraceFile, false, u"Warning: unknown value \"%s\" for PVCONFIG variable PVTRACE\n"},
    {RcError::ConfigStat, false, u"warning: can't fstat PVCONFIG file \"%s\""},
    {RcError::ConfigIsDir, true, u"PVCONFIG file \"%s\" is a directory!"},
    {RcError::NoName, false, u"%s: %s: pvconfig entries must have a name before the \"%s\""},
    {RcError::UsePlusEquals, false, u"%s: %s: Use += to prepend, =+ to append to variables."},
    {RcError::InstallNullName, false, u"internal error: pvrc/install() called with null name"},
    {RcError::InstallEmptyName, false, u"internal error: pvrc/install() called with empty name"},
    {RcError::GetBeforeInit, true, u"Internal error: getrc called before initrc"},
    {RcError::GetAfterClose, true, u"Internal error: getrc called after closerc"},
    {RcError::LookupNoName, false, u"Internal Error: looking up a%s PVCONFIG name"},
    {RcError::ContainsItself, false, u"PVCONFIG variable \"%s\": value \"%s\" contains itself as ${%s}"},
    {RcError::BadDollar, false, u"PVCONFIG variable \"%s\": value \"%s\": $ must be followed with $ or {name}"},
    {RcError::EndsInsideName, false, u"PVCONFIG variable \"%s\": value \"%s\" ends inside ${name} construct"},
    {RcError::EmptyName, false, u"PVCONFIG variable \"%s\": value \"%s\" contains ${name} with no name"},
    {RcError::UnclosedName, false, u"PVCONFIG Variable \"%s\" contains $%sname%s with no %s"},
    {RcError::OptBeforeInit, true, u"internal error: getrcopt called before initrc"},
    {RcError::TooManyOptions, false, u"getrcopt: too many arguments for program %s, max %s"},
    {RcError::OptionNeedsArgument, true, u"option -%s requires an argument (after a space)"},
    {RcError::OptionNeedsValue, false, u"%s option must be followed by a value"},
    {RcError::NoUserFile, false, u"There is no user configuration file."},
    {RcError::CannotWrite, false, u"Could not open file %s for writing"},
    {RcError::SaveNoTemp, false, u"\n    Unable to save changed preferences.\n    Can't create temporary file %s"},
    {RcError::MemoryExhausted, true, u"Memory exhausted (request for %s bytes)"},
    {RcError::ConfigUnreadable, false, u"warning: can't read PVCONFIG file \"%s\""},
    // Saving leaves the program running where reading would stop it.
    {RcError::SaveTargetIsDir, false, u"PVCONFIG file \"%s\" is a directory!"},
};

struct RcTraceEvent {
  RcTrace id;
  const char16_t* lines[4];  // unused slots are null
};

const RcTraceEvent kTraceEvents[] = {
    {RcTrace::InitSet, {u"PVCONFIG: Setting variable %s", u"obtained from %s", u"to \"%s\";"}},
    {RcTrace::MissingFile, {u"Didn't find PVCONFIG file:", u"\"%s\""}},
    {RcTrace::ReadingFile, {u"Reading from PVCONFIG file:", u"\"%s\""}},
    {RcTrace::PvdirRefused, {u"Warning: ignoring attempt to redefine %s", u"to \"%s\" from \"%s\""}},
    {RcTrace::PvconfigRefused, {u"Warning: ignoring attempt to redefine %s", u"to \"%s\" in \"%s\""}},
    {RcTrace::Duplicate,
     {u"Warning: Duplicate PVCONFIG variable \"%s%s%s\"", u"Was \"%s\" from \"%s\"", u"new value \"%s\"",
      u"from \"%s\""}},
    {RcTrace::NewVariable, {u"PVCONFIG variable \"%s%s%s\" =", u"\"%s\""}},
    {RcTrace::TrailingDot,
     {u"PVCONFIG: Warning: asked for variable \"%s\"", u"but this has a trailing dot and", u"can never be matched."}},
    {RcTrace::FoundQualified, {u"PVCONFIG: Retrieving variable \"%s.%s\"", u"from \"%s\";", u"value is \"%s\""}},
    {RcTrace::FoundPlain, {u"PVCONFIG: Retrieving variable \"%s\"", u"from \"%s\";", u"value is \"%s\""}},
    {RcTrace::FoundAny, {u"PVCONFIG: \"*.%s\" matches \"%s.%s\"", u"from \"%s\";", u"value is \"%s\""}},
    {RcTrace::FoundEnvironment, {u"PVCONFIG: Retrieving variable \"%s\"", u"from environment ($%s)", u"value is \"%s\""}},
    {RcTrace::NotFoundProgram, {u"Looked for PVCONFIG variable", u"\"%s.%s\" or \"%s\"", u"but found neither.%s", u"\"%s\""}},
    {RcTrace::NotFoundPlain,
     {u"Looked for PVCONFIG variable \"%s\":", u"But didn't find it. ", u"Using default value:", u"\"%s\""}},
    {RcTrace::JoinWithoutValue, {u"Warning: PVCONFIG variable \"%s%s%s\"", u"set with %s, but had no previous value."}},
    {RcTrace::SelfReference,
     {u"PVCONFIG: Warning: PVCONFIG variable \"%s\"", u"contains itself in ${%s};", u"Using default value \"%s\"",
      u"for the (nested) expansion of ${%s}."}},
    {RcTrace::PrependRelative, {u"Prepending PVDIR to \"%s\"", u"and returning", u"\"%s\"."}},
    {RcTrace::PrependAbsolute, {u"Path \"%s\"", u"already absolute, not prepending PVDIR"}},
    {RcTrace::PrependEmpty, {u"Prepending PVDIR to path...", u"but called with %s path.", u"(no action taken)"}},
    {RcTrace::TraceChanged, {u"PVCONFIG tracing %s %s", u"previous value: %s"}},
};

const RcMessage& messageOf(RcError which) {
  for (const RcMessage& m : kMessages)
    if (m.id == which) return m;
  return kMessages[0];
}

std::size_t insertCount(std::u16string_view format) {
  std::size_t n = 0;
  for (std::size_t at = format.find(u"%s"); at != std::u16string_view::npos; at = format.find(u"%s", at + 2)) ++n;
  return n;
}

}  // namespace

void rcerror(RcError which, std::initializer_list<PVFormatArg> args, bool systemError) {
  const int savedErrno = errno;
  const RcMessage& message = messageOf(which);
  std::u16string text;
  pvAppendFormatted(text, message.format, std::span<const PVFormatArg>(args.begin(), args.size()));
  std::string out = pvToUtf8(text);
  if (systemError && savedErrno != 0) out += std::string(" (") + std::strerror(savedErrno) + ")";
  out += '\n';
  std::fputs(out.c_str(), stderr);
  std::fflush(stderr);
  errno = 0;
  if (message.fatal) std::exit(1);
}

void rcTrace(RcTrace which, std::initializer_list<PVFormatArg> args, std::size_t lineCount) {
  const PVRcState& state = rcState();
  const int needed = which == RcTrace::NewVariable ? 2 : 1;
  if (state.traceSuppressed || state.traceLevel < needed) return;
  const RcTraceEvent* event = nullptr;
  for (const RcTraceEvent& e : kTraceEvents)
    if (e.id == which) event = &e;
  if (!event) return;

  std::vector<std::u16string> lines{u"PV Trace: "};
  const PVFormatArg* next = args.begin();
  for (const char16_t* format : event->lines) {
    if (!format || (lineCount && lines.size() > lineCount)) break;
    std::size_t take = insertCount(format);
    if (take > static_cast<std::size_t>(args.end() - next)) take = static_cast<std::size_t>(args.end() - next);
    std::u16string line;
    pvAppendFormatted(line, format, std::span<const PVFormatArg>(next, take));
    next += take;
    lines.push_back(std::move(line));
  }
  std::vector<const PVWChar*> list;
  for (const std::u16string& line : lines) list.push_back(line.c_str());
  list.push_back(nullptr);
  pvWriteTraceLines(list.data());
}

std::u16string rcShown(std::u16string_view name, std::u16string_view value) {
  return std::u16string(pvShownValue(name, value));
}
