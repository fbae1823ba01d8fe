#pragma once

#include <string_view>

class PVDocEditor;

// The event macros of the forms and controls declared for a document's
// elements. Whether the target's document macros, else the application's,
// hold a macro of the name (false for an empty name).
bool pvIsDocMacroDefined(PVDocEditor* target, std::u16string_view name);
// Runs the macro by name (command 341) with the target as the current
// document for the time of the call and macro recording suspended; nothing
// for an empty name.
void pvRunDocMacro(PVDocEditor* target, std::u16string_view name);
// Runs a script text in its language (command 77) in the same way.
void pvRunDocScript(PVDocEditor* target, std::u16string_view language, std::u16string_view script);
