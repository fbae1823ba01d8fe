#pragma once

#include "platform/ime/pvimecontext.h"

#include <map>
#include <optional>

class wxWindow;
typedef struct _GtkIMContext GtkIMContext;

// The shared input context over the toolkit's input-method contexts: every
// toolkit window already feeds its keys through a context of its own, which
// commits composed text as typed characters. Associating a window lets its
// input method show the text being composed inside the window (the window
// reads it and is told when it changes, when it is a PVImeClient), places
// the input method's candidates at the caret and completes or cancels a
// pending composition.
class PVGtkImeContext : public PVImeContext {
public:
  PVGtkImeContext() = default;
  PVGtkImeContext(const PVGtkImeContext&) = delete;
  PVGtkImeContext& operator=(const PVGtkImeContext&) = delete;
  ~PVGtkImeContext() override;

  // The window is a wxWindow*.
  bool Associate(PVImeWindow window) override;
  void Dissociate(PVImeWindow window) override;
  bool HasInputMethod() const override;
  bool SetCompositionFont(const PVImeFont& font) override;
  bool GetCompositionFont(PVImeFont* font) const override;
  bool SetCompositionWindow(int x, int y) override;
  std::u16string GetCompositionString(PVImeWindow window) const override;
  void CompleteComposition(PVImeWindow window) override;
  void CancelComposition(PVImeWindow window) override;

  // The toolkit's context of an associated window; null for others.
  GtkIMContext* GetNativeContext(PVImeWindow window) const;

private:
  struct Client {
    GtkIMContext* context = nullptr;
    unsigned long startHandler = 0;
    unsigned long changeHandler = 0;
    unsigned long endHandler = 0;
  };
  void Release(wxWindow* window, Client& client);
  // The associated window with the focus, else the one composing last.
  wxWindow* Target() const;

  std::map<wxWindow*, Client> clients_;
  std::optional<PVImeFont> font_;
  wxWindow* composing_ = nullptr;

  friend struct PVGtkImeSignals;
};
