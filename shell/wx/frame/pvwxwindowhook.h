#pragma once

// Makes the toolkit's windows hookable: a hooked window gets an event
// handler pushed in front of its own, which turns focus changes, windows made
// and destroyed below it, its own destruction, mouse buttons and keys into
// hook messages, then lets the window handle the event as before (input a
// hook took excepted). Installed once, at the main
// frame's creation.
void pvInstallWxWindowHooks();
