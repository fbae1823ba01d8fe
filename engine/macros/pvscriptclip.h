#pragma once

#include <string>
#include <string_view>

// Script clips: a text that carries its own script as the key "Quenta Script
// Language" (or the older "Parvello Script Language"), one separator, the
// language name, a colon and the script.

// The language named after the key (the first key found anywhere in the
// text); rest is the text after its colon. The empty language without a key
// or without a colon after it, and rest is then empty.
std::u16string pvLookupScriptLanguageValue(std::u16string_view text, std::u16string_view* rest);

// Runs a clip as command 77 (language, script) along the command chain. Only
// a text that starts with the key is a clip, and it runs only when the user
// confirms (message 63991), never while the boxes are off or quiet.
// Clipboard, dropped and link text never come here: the asset code hands
// over the assets of the customization's own folders.
// True when the clip ran.
bool pvRunScriptClip(std::u16string_view text);
