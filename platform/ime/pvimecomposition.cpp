/*
 * Holds the program's one input context and puts the editor's composition calls through to it.
 * ImeRemember names the editor and view type that may place the composition, and
 * ImePlaceComposition refuses others. A font is fetched from the source only until one has been
 * set. Without a context, placing fails, while completing and dissociating still answer true.
 */
#include "platform/ime/pvimecomposition.h"

#include <cstdlib>

namespace {

// The one state of the program's input-method support.
struct PVImeState {
  std::unique_ptr<PVImeContext> holder;
  const PVDocEditor* editor = nullptr;
  int viewType = 2;
  // A composition font was set since the keyboard last had no input method.
  bool fontSet = false;
  PVImeSourceFont sourceFont;
};

PVImeState& state() {
  static PVImeState instance;
  return instance;
}

}  // namespace

// Forgets the editor, view type and font of the context before, but keeps the source font
// function.
void pvImeInstallContext(std::unique_ptr<PVImeContext> context) {
  PVImeState& s = state();
  s.holder = std::move(context);
  s.editor = nullptr;
  s.viewType = 2;
  s.fontSet = false;
}

void pvImeRemoveContext() { state().holder.reset(); }
PVImeContext* pvImeGetContext() { return state().holder.get(); }
void pvImeSetSourceFont(PVImeSourceFont sourceFont) { state().sourceFont = std::move(sourceFont); }

bool ImeAssociate(PVImeWindow window) {
  PVImeContext* const context = pvImeGetContext();
  return window && context && context->Associate(window);
}

bool ImeDissociate(PVImeWindow window) {
  PVImeContext* const context = pvImeGetContext();
  if (window && context) context->Dissociate(window);
  return true;
}

bool ImeRemember(const PVDocEditor* editor, int viewType) {
  state().editor = editor;
  state().viewType = viewType;
  return true;
}

bool ImePlaceComposition(const PVDocEditor* editor, int viewType, int x, int y, const PVImeFont* font) {
  PVImeState& s = state();
  PVImeContext* const context = s.holder.get();
  if (!context) return false;
  if (!context->HasInputMethod()) {
    // Makes the next placement with an input method ask for the source font again.
    s.fontSet = false;
    return false;
  }
  if (editor != s.editor || viewType != s.viewType) return false;
  std::optional<PVImeFont> taken;
  // A font given by the caller comes first; the source is asked only when there is none and no
  // font was set yet.
  if (!s.fontSet && !font && s.sourceFont) taken = s.sourceFont(editor);
  const PVImeFont* const given = font ? font : (taken ? &*taken : nullptr);

  bool fontOk = true;
  PVImeFont current;
  if (given) {
    fontOk = context->SetCompositionFont(*given);
    current = *given;
  } else if (!context->GetCompositionFont(&current)) {
    return false;
  }
  const int height = std::abs(current.height);
  // Moves up by the font's height whatever its sign: y 100 with height -16 places at 84.
  const bool placed = context->SetCompositionWindow(x, y - height);
  if (given && placed) s.fontSet = true;
  return placed && fontOk;
}

bool ImeCompleteComposition(PVImeWindow window, const PVImeCharSink& sink) {
  PVImeContext* const context = pvImeGetContext();
  if (!context) return true;
  // With no window or no sink to take the text, the input method completes the composition itself.
  if (!window || !sink) {
    context->CompleteComposition(window);
    return true;
  }
  // The text is read before the cancelling, which resets the composition. The GTK context blocks
  // commits meanwhile, so the text given to the sink is not entered twice.
  const std::u16string text = context->GetCompositionString(window);
  if (text.empty()) return true;
  sink(window, text);
  context->CancelComposition(window);
  return true;
}
