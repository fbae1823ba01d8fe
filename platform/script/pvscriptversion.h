#pragma once

// The version both languages' engines answer (ScriptEngineMajorVersion,
// ScriptEngineMinorVersion, ScriptEngineBuildVersion).
inline constexpr int kPVScriptEngineMajorVersion = 5;
inline constexpr int kPVScriptEngineMinorVersion = 8;
inline constexpr int kPVScriptEngineBuildVersion = 16384;
