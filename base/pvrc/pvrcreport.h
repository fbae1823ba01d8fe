#pragma once

// The configuration library's error messages (written to the standard error
// stream) and trace events (written to the trace log while tracing is on).

#include "platform/text/pvformatarg.h"

#include <initializer_list>
#include <string>
#include <string_view>

enum class RcError {
  AlreadyInited, UnknownTraceEnv, PvdirNotAbsolute, PvdirStat, PvdirNotDir, NotSet, FullTraceFromFile,
  FullTraceHint, UnknownTraceFile, ConfigStat, ConfigIsDir, NoName, UsePlusEquals, InstallNullName,
  InstallEmptyName, GetBeforeInit, GetAfterClose, LookupNoName, ContainsItself, BadDollar,
  EndsInsideName, EmptyName, UnclosedName, OptBeforeInit, TooManyOptions, OptionNeedsArgument,
  OptionNeedsValue, NoUserFile, CannotWrite, SaveNoTemp, MemoryExhausted, ConfigUnreadable,
  SaveTargetIsDir,
};

enum class RcTrace {
  InitSet, MissingFile, ReadingFile, PvdirRefused, PvconfigRefused, Duplicate, NewVariable,
  TrailingDot, FoundQualified, FoundPlain, FoundAny, FoundEnvironment, NotFoundProgram,
  NotFoundPlain, JoinWithoutValue, SelfReference, PrependRelative, PrependAbsolute, PrependEmpty,
  TraceChanged,
};

// Writes the message with its inserts (each "%s" takes the next argument);
// systemError adds the text of the current errno. A fatal message ends the
// process with exit code 1.
void rcerror(RcError which, std::initializer_list<PVFormatArg> args = {}, bool systemError = false);

// At trace level 1 or more (level 2 for NewVariable), writes "PV Trace: " and
// the event's lines. lineCount cuts the event short for the forms whose last
// lines are optional (0: all lines).
void rcTrace(RcTrace which, std::initializer_list<PVFormatArg> args, std::size_t lineCount = 0);

// The value as the trace and the messages may show it: masked for a variable
// whose name marks a secret.
std::u16string rcShown(std::u16string_view name, std::u16string_view value);
