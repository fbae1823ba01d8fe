#pragma once

#include "platform/ime/pvimecontext.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class PVDocEditor;

// Inline composition: with the setting on, one input context is made at
// start-up and shared by every window that takes text. The composition is
// placed at the caret of the remembered editor and view, in a font matching
// the text, and is completed or handed to the document before the view
// scrolls, resizes or loses the caret.

// Takes the window and the composed text.
using PVImeCharSink = std::function<void(PVImeWindow window, std::u16string_view text)>;
// The font of an editor's source-editor window, when it has one.
using PVImeSourceFont = std::function<std::optional<PVImeFont>(const PVDocEditor* editor)>;

// The shared context from start-up to exit; while none is installed every
// operation below does nothing.
void pvImeInstallContext(std::unique_ptr<PVImeContext> context);
void pvImeRemoveContext();
PVImeContext* pvImeGetContext();
void pvImeSetSourceFont(PVImeSourceFont sourceFont);

// False for a null window or without a context.
bool ImeAssociate(PVImeWindow window);
// True without a window or without a context.
bool ImeDissociate(PVImeWindow window);
// The editor and view type whose caret the composition follows.
bool ImeRemember(const PVDocEditor* editor, int viewType);
// Places the composition window at (x, y - font height) for the remembered
// editor and view only; the font, when given, becomes the composition font.
bool ImePlaceComposition(const PVDocEditor* editor, int viewType, int x, int y, const PVImeFont* font);
// Without a window or a sink the input method is asked to complete the
// composition; otherwise the pending text goes to the sink and the
// composition is cancelled. True without a context.
bool ImeCompleteComposition(PVImeWindow window, const PVImeCharSink& sink);
