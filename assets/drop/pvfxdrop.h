#pragma once

#include <string_view>

class PVDocEditor;
class PVFxContext;
class PVSpan;

// Runs the context's commands in the editor's document as engine command
// 72, one undo step (span null: the context's fall-backs). True when every
// command ran; otherwise the document is as it was.
bool pvRunFxContext(PVDocEditor& editor, PVFxContext& context, PVSpan* span);

// Where dropped asset text comes from.
enum class PVFxDropOrigin {
  kLocalFolder,   // an item of a local asset folder, dragged in this process
  kRemoteFolder,  // an item of a web asset folder, dragged in this process
};

// Dropped asset text run at the span: a script item's text as a script
// (from a web folder only once the author confirms), a drag message as
// drop commands (from a local folder only). True when it ran.
bool pvRunAssetDropText(PVDocEditor& editor, PVSpan* span, std::u16string_view text, PVFxDropOrigin origin);
