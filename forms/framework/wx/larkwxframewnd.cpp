#include "forms/framework/wx/larkwxframewnd.h"

#include "forms/framework/larktext.h"
#include "platform/wx/pvwxtext.h"

#include <wx/toplevel.h>


namespace {

struct StyleBit {
  PVUInt32 form;
  long toolkit;
};

constexpr StyleBit kStyles[] = {
    {kLarkStyleMinimizeBox, wxMINIMIZE_BOX},
    {kLarkStyleMaximizeBox, wxMAXIMIZE_BOX},
    {kLarkStyleThickFrame, wxRESIZE_BORDER},
};
constexpr StyleBit kExStyles[] = {{kLarkExStyleContextHelp, wxWS_EX_CONTEXTHELP}};

template <std::size_t N>
PVUInt32 toForm(long toolkit, const StyleBit (&bits)[N]) {
  PVUInt32 form = 0;
  for (const StyleBit& bit : bits)
    if (toolkit & bit.toolkit) form |= bit.form;
  return form;
}

template <std::size_t N>
long modified(long toolkit, PVUInt32 remove, PVUInt32 add, const StyleBit (&bits)[N]) {
  for (const StyleBit& bit : bits) {
    if (remove & bit.form) toolkit &= ~bit.toolkit;
    if (add & bit.form) toolkit |= bit.toolkit;
  }
  return toolkit;
}

}  // namespace

bool LarkWxFrameWnd::IsMaximized() const { return m_window.IsMaximized(); }

PVUInt32 LarkWxFrameWnd::GetStyle() const {
  return toForm(m_window.GetWindowStyleFlag(), kStyles) | (m_window.IsMaximized() ? kLarkStyleMaximize : 0);
}

PVUInt32 LarkWxFrameWnd::GetExStyle() const { return toForm(m_window.GetExtraStyle(), kExStyles); }

void LarkWxFrameWnd::ModifyStyle(PVUInt32 remove, PVUInt32 add) {
  m_window.SetWindowStyleFlag(modified(m_window.GetWindowStyleFlag(), remove, add, kStyles));
}

void LarkWxFrameWnd::ModifyStyleEx(PVUInt32 remove, PVUInt32 add) {
  m_window.SetExtraStyle(modified(m_window.GetExtraStyle(), remove, add, kExStyles));
}

LarkSize LarkWxFrameWnd::GetWindowSize() const {
  const wxSize size = m_window.GetSize();
  return {size.x, size.y};
}

LarkSize LarkWxFrameWnd::GetClientSize() const {
  const wxSize size = m_window.GetClientSize();
  return {size.x, size.y};
}

void LarkWxFrameWnd::SetWindowSize(LarkSize size, PVUInt32 flags) {
  if (flags & kLarkPosNoSize) return;
  m_window.SetSize(size.cx, size.cy);
}

void LarkWxFrameWnd::SetWindowText(std::string_view text) {
  m_window.SetTitle(pvToWx(LarkToUtf16(text)));
}
