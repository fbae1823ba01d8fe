#pragma once

#include <functional>

class PVCommand;
class PVEngineServices;
class PVOperation;

// The HTML tools' commands, asked before the engine's own: the page shown in
// a browser, the style-sheet editor and the asset viewer started on what the
// page names, window cycling, and the macro-recording toggles. An
// operation, the handled value, or null for a command that is not one of them.
PVOperation* pvCreateHtmlOperation(PVEngineServices& engine, PVCommand& command);

// The application's side of the recording toggles: sends an application
// command (20817 starts or stops recording). None installed: nothing is sent.
void pvSetApplicationCommandSender(std::function<void(int)> send);
