#pragma once

#include "platform/com/pvunknown.h"

// Subcommands of qntool. Each takes the arguments after its name and returns
// the exit code: 0 clean, 1 errors in the input, 2 fatal or unusable input,
// 64 wrong usage.
int qnConfigCommand(int argc, char** argv);
int qnEncodeCommand(int argc, char** argv);
int qnParseCommand(int argc, char** argv);
int qnEventsCommand(int argc, char** argv);
int qnResolveCommand(int argc, char** argv);
int qnRoundtripCommand(int argc, char** argv);
int qnDtdCommand(int argc, char** argv);
int qnRulesCommand(int argc, char** argv);
int qnStyleCommand(int argc, char** argv);
int qnStyleNormalizeCommand(int argc, char** argv);
int qnLayoutCommand(int argc, char** argv);
int qnEditCommand(int argc, char** argv);
int qnPrettyCommand(int argc, char** argv);
int qnTypelibCommand(int argc, char** argv);
int qnScriptCommand(int argc, char** argv);
int qnDispatchCommand(int argc, char** argv);
int qnRegisterCommand(int argc, char** argv);
int qnUnregisterCommand(int argc, char** argv);
int qnAssetsCommand(int argc, char** argv);
int qnFxCommand(int argc, char** argv);
int qnLexiconCommand(int argc, char** argv);
int qnFormCommand(int argc, char** argv);
// form dump, roundtrip and new: a .qft form file.
int qnFormFileCommand(int argc, char** argv);

// Loads an in-process server and runs its registration (or unregistration)
// entry point against the class registry in force; its result in hr. False
// (the reason printed) when the library or its entry point cannot be found.
bool qnRunServerRegistration(const char* library, bool registering, HRESULT& hr);

inline constexpr int kExitClean = 0;
inline constexpr int kExitInputErrors = 1;
inline constexpr int kExitFatal = 2;
inline constexpr int kExitUsage = 64;
