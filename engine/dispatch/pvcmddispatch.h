#pragma once

class PVCmdTarget;
class PVCommand;

// Carries a command out along the chain of command targets from `target`:
// each target's factory is asked in turn, then its parent's. The handled
// value ends dispatch at once. An operation runs inside the answering
// target's wait cursor and update bracket: it takes its arguments, the
// target's veto is asked, it runs its Do, the target's after hook runs, and
// then it joins the document's history when it is kept there, else it is
// released. A failure raised by a factory, the arguments, the veto, Do or the
// after hook is reported at that target and cleared; running out of memory
// is reported as the out-of-memory failure. A command that no target
// carries out is reported at `target` (message 63060).
// An argument list is read from its first argument again at every target.
// True when the command was carried out.
bool pvDispatchCommand(PVCmdTarget& target, PVCommand& command);

// The same along the command chain: the active document's editor, else the
// engine (the editor's parent). A command that no target takes is not
// reported, so that the caller can route it on; taken says whether one did.
bool pvDispatchToChain(PVCommand& command, bool* taken = nullptr);
