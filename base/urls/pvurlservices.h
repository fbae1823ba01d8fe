#pragma once

#include "base/core/pvtypes.h"

// What the URL functions need of the rest of the editor, as seams that
// start empty and are filled when the editor starts.

// urls_default_to_relative: links to local files are made relative to the
// document's folder while it is set (the default). The HTML aids' settings
// loader sets it at start-up.
extern bool gUrlsDefaultToRelative;

// The path or URL of the active document ("" when it has none), as the
// editing engine gives it; the text stays owned by the engine.
using PVDocumentPathSource = const PVWChar* (*)();
// Null: no active document.
void pvSetDocumentPathSource(PVDocumentPathSource source);
// The active document's path or URL; the empty text when there is none.
const PVWChar* pvActiveDocumentPath();
