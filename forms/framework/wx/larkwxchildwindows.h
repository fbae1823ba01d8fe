#pragma once

#include "forms/framework/objects/larkchildwindow.h"

#include <wx/window.h>

// The child windows of windowed form objects on the toolkit: controls of
// the form's window, each with handlers that hand its mouse,
// key and focus events to the owner's message filter first.
class LarkWxChildWindowFactory : public ILarkChildWindowFactory {
public:
  explicit LarkWxChildWindowFactory(wxWindow& parent) : m_parent(parent) {}
  std::unique_ptr<ILarkChildWindow> Create(CLarkOb& owner, const LarkChildWindowSpec& spec) override;

private:
  wxWindow& m_parent;
};

// The toolkit's style flags of the style bits a child window knows.
long LarkWxStyleOf(LarkChildKind kind, PVUInt32 style);
