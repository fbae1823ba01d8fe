#pragma once

class PVSpan;

// What engine command 72 runs: a prepared list of asset drop commands. The
// asset manager implements it; the engine only runs it inside one undo step.
class PVFxDropCommands {
public:
  virtual ~PVFxDropCommands() = default;
  // Runs every command at the span (null: the commands' own fall-backs); on
  // success the span holds the selection that results. False at the first
  // command that fails.
  virtual bool Run(PVSpan* span) = 0;
};

// The pointer argument of command 72.
struct PVFxDropArgument {
  PVFxDropCommands* commands = nullptr;  // not owned
  PVSpan* span = nullptr;                // not owned, may be null
};
