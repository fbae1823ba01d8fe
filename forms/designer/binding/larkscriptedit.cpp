/*
 * Extends the script control with a go-to-line command and with member help that knows the form.
 * Ctrl+G and the command meet in OnCommand, which asks for a line through a callback and moves the
 * caret. Member lists and quick info first replace "This" by the owner's name and then ask the
 * owner's design view, with the base control as the fallback.
 */
#include "forms/designer/binding/larkscriptedit.h"

#include "forms/designer/script/larkscriptcontext.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkbaseob.h"
#include "forms/framework/larktext.h"

namespace {

constexpr std::uint16_t kKeyG = 0x47;

CLarkView* designViewOf(const CLarkBaseOb* owner) {
  // Null for a missing owner and also for a view that is not a CLarkView, so callers need a single
  // test.
  return owner ? dynamic_cast<CLarkView*>(owner->GetView()) : nullptr;
}

}  // namespace

CLarkScriptEdit::CLarkScriptEdit(ISRTextBlockView& view, CLarkBaseOb* owner, int id)
    : CSRScriptEditCtrl(view, id), m_pOwner(owner) {}

void CLarkScriptEdit::GoToLine(int line, bool selectWholeLine) {
  const int start = LineIndex(line > 0 ? line - 1 : 0);
  if (line != 0 && selectWholeLine) SetSel(start, start + LineLength(start));
  else SetSel(start, start);
  View().SetFocus();
}

bool CLarkScriptEdit::OnCommand(int id) {
  if (id != kGoToLineCommand) return CSRScriptEditCtrl::OnCommand(id);
  // Without a callback the command still counts as handled and does not reach the base class.
  if (!m_askLine) return true;
  int start = 0, end = 0;
  GetSel(start, end, true);
  // The caret's line is raised by one for the user, and GoToLine takes that one off again.
  if (const std::optional<int> line = m_askLine(LineFromChar(start) + 1, GetLineCount())) GoToLine(*line, false);
  return true;
}

bool CLarkScriptEdit::IsCommandEnabled(int id) const {
  return id == kGoToLineCommand ? bool(m_askLine) : CSRScriptEditCtrl::IsCommandEnabled(id);
}

void CLarkScriptEdit::OnKeyDown(std::uint16_t key, bool shift, bool ctrl) {
  // Ctrl+Shift+G is left to the base class.
  if (key == kKeyG && ctrl && !shift) {
    OnCommand(kGoToLineCommand);
    return;
  }
  CSRScriptEditCtrl::OnKeyDown(key, shift, ctrl);
}

SLMemberExpression CLarkScriptEdit::Resolved(const SLMemberExpression& context) const {
  SLMemberExpression resolved = context;
  if (m_pOwner) resolved.object = LarkResolveThis(context.object, LarkToUtf16(LarkMakeScriptIdentifier(m_pOwner->m_strName)));
  return resolved;
}

void CLarkScriptEdit::GetMembers(const SLMemberExpression& context, std::vector<SLMEMBERITEM>& items, int kind) {
  CLarkView* view = designViewOf(m_pOwner);
  if (!view) return CSRScriptEditCtrl::GetMembers(context, items, kind);
  view->FillMemberList(LarkFromUtf16(Resolved(context).object), items, kind);
}

std::u16string CLarkScriptEdit::GetQuickInfo(const SLMemberExpression& context) {
  const SLMemberExpression resolved = Resolved(context);
  if (CLarkView* view = designViewOf(m_pOwner)) {
    const std::string info = view->GetMemberInfo(LarkFromUtf16(resolved.object), LarkFromUtf16(resolved.member));
    // An empty answer from the view means it knows nothing of the member, so the base control gets
    // its turn.
    if (!info.empty()) return LarkToUtf16(info);
  }
  return CSRScriptEditCtrl::GetQuickInfo(resolved);
}
