#pragma once

#include <string>
#include <string_view>

// A window of the toolkit, as the input-method layer sees it.
using PVImeWindow = void*;

// The font a composition is shown in.
struct PVImeFont {
  std::u16string face;
  int height = 0;  // in pixels; negative heights count as their absolute value
};

// The input context that all text-taking windows share: the input method
// composes text for whichever associated window has the keyboard focus.
class PVImeContext {
public:
  virtual ~PVImeContext() = default;

  virtual bool Associate(PVImeWindow window) = 0;
  virtual void Dissociate(PVImeWindow window) = 0;
  // Whether the keyboard in force goes through an input method at all.
  virtual bool HasInputMethod() const = 0;

  virtual bool SetCompositionFont(const PVImeFont& font) = 0;
  // False when no composition font was set.
  virtual bool GetCompositionFont(PVImeFont* font) const = 0;
  // Places the composition's top left corner, in the focused window's
  // coordinates; the font's height is that of the composition.
  virtual bool SetCompositionWindow(int x, int y) = 0;

  // The text being composed for the window; empty when none.
  virtual std::u16string GetCompositionString(PVImeWindow window) const = 0;
  // Asks the input method to finish the composition the way it finishes it.
  virtual void CompleteComposition(PVImeWindow window) = 0;
  // Drops the composition without handing it to the window.
  virtual void CancelComposition(PVImeWindow window) = 0;
};

// What a window that shows compositions itself is told by the context.
class PVImeClient {
public:
  virtual ~PVImeClient() = default;
  // A composition began: the window places it at its caret.
  virtual void OnCompositionStarted() = 0;
  // The composed text changed or the composition ended.
  virtual void OnCompositionChanged() = 0;
};
