/*
 * Runs the completion list and the parameter tip. Keys and commands read the member expression at
 * the caret through GetWordContext, fill the list, and place it beside the line; selecting an item
 * then sets the tip to its signature. The list, the tip and m_nCompletionStart, where the
 * completed word begins, are shared state that HideCompletion resets together. EndUpdate reports
 * selection changes, which close the list once the selection leaves the word.
 */
#include "script/editctrl/srscripteditctrl.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/slcharclass.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kCommitCharacters = u"\r\t ().,;+-*/<>=!?'";
constexpr int kTipSideRoom = 30;

bool IsCompletionWordChar(char16_t ch) { return slIsAlnum(ch) || ch == u'_'; }

}  // namespace

bool CSRScriptEditCtrl::ParseMemberContext(std::u16string_view line, std::size_t position,
                                           SLMemberExpression& result) {
  return Formatter() && Formatter()->ParseMemberExpression(line, position, result);
}

// Adds to what the list already holds, so the caller empties it with HideCompletion first.
void CSRScriptEditCtrl::FillCompletionList(const SLMemberExpression& context, int kind) {
  std::vector<SLMEMBERITEM> items;
  GetMembers(context, items, kind);
  for (const SLMEMBERITEM& item : items) m_list.Add(item, SortByKind());
}

// Only kind 3 has an answer here, the formatter's function names; for other kinds the list stays
// empty unless an override fills it.
void CSRScriptEditCtrl::GetMembers(const SLMemberExpression&, std::vector<SLMEMBERITEM>& items, int kind) {
  if (kind != 3 || !Formatter()) return;
  for (const std::u16string& name : Formatter()->GetFunctionNames()) items.push_back({name, kSLMemberWord});
}

std::u16string CSRScriptEditCtrl::GetQuickInfo(const SLMemberExpression& context) {
  if (!context.object.empty() || !Formatter()) return {};
  return Formatter()->GetFunctionSignature(context.member);
}

bool CSRScriptEditCtrl::GetWordContext(SLMemberExpression& result, bool addDot, int position, int& lineStart) {
  result = SLMemberExpression{};
  const bool explicitPosition = position >= 0;
  if (!explicitPosition) {
    int end = 0;
    GetSel(position, end, true);
  }
  lineStart = LineIndex(LineFromChar(position));
  std::u16string line = TextRange(lineStart, lineStart + LineLength(lineStart));
  std::size_t at = static_cast<std::size_t>(std::clamp(position - lineStart, 0, static_cast<int>(line.size())));
  if (addDot) line.insert(at++, 1, u'.');
  // A given position may stand on a bracket or blank, so it steps back to the nearest word
  // character: in "foo(a, " position 7 goes to 4, the "a". The selection's own start is parsed as
  // it is.
  if (explicitPosition) {
    while (at > 0 && (at >= line.size() || !IsCompletionWordChar(line[at]))) --at;
  }
  return ParseMemberContext(line, at, result);
}

bool CSRScriptEditCtrl::ShowCompletionList(int start, const std::u16string* preselect) {
  if (m_list.Empty() || !m_screen) return false;
  m_nCompletionStart = start;
  int widest = 0;
  for (const SLMEMBERITEM& item : m_list.Items()) widest = std::max(widest, m_screen->ItemTextWidth(item.name));
  const int width = widest + CSRCompletionList::kExtraWidth + (m_list.HasScrollBar() ? m_screen->ScrollBarWidth() : 0);
  const int height = m_list.Rows() * m_screen->ItemHeight() + 2;

  const SRPoint p = m_screen->ClientToScreen(PosFromChar(start));
  const int h = GetLineHeight();
  // The list goes under the line if it fits, else above it, with the tip anchored on the opposite
  // side. With p.y 100, line height 16 and list height 162, the sum 279 is less than a screen
  // height of 768, so the list spans 117 to 279 and the tip is anchored at 99.
  if (p.y + h + height + 1 < m_screen->ScreenHeight()) {
    m_list.Show({p.x, p.y + h + 1, p.x + width, p.y + h + 1 + height});
    SetTipAnchor({p.x, p.y - 1}, true);
  } else {
    m_list.Show({p.x, p.y - height - 1, p.x + width, p.y - 1});
    SetTipAnchor({p.x, p.y + h + 1}, false);
  }
  m_screen->CompletionChanged();
  if (preselect) SelectListItem(m_list.FindPrefix(*preselect));
  return true;
}

void CSRScriptEditCtrl::SelectListItem(int index) {
  m_list.Select(index);
  OnListSelChange();
}

void CSRScriptEditCtrl::OnListSelChange() {
  if (m_screen) m_screen->CompletionChanged();
  const SLMEMBERITEM* item = m_list.Selected();
  if (!item) return;
  SLMemberExpression context;
  int lineStart = 0;
  GetWordContext(context, false, -1, lineStart);
  context.member = item->name;
  SetTip(GetQuickInfo(context));
}

void CSRScriptEditCtrl::HideCompletion() {
  const bool changed = m_list.Shown() || !m_list.Empty();
  m_list.Hide();
  m_list.Clear();
  m_nCompletionStart = -1;
  if (changed && m_screen) m_screen->CompletionChanged();
  SetTip(u"");
}

// Measured afresh on each call, as the word changes while the list is up. The start is capped at
// the text length because a deletion may have left it past the end.
int CSRScriptEditCtrl::CompletionWordEnd() const {
  if (m_nCompletionStart < 0) return -1;
  const std::u16string_view text = TextBlock().Text();
  std::size_t end = static_cast<std::size_t>(std::min(m_nCompletionStart, GetTextLength()));
  while (end < text.size() && IsCompletionWordChar(text[end])) ++end;
  return static_cast<int>(end);
}

void CSRScriptEditCtrl::CommitCompletion() {
  if (const SLMEMBERITEM* item = m_list.Selected()) {
    // Name and start are copied before the edits, since a selection change can run HideCompletion,
    // which clears the list and resets the start to -1.
    const std::u16string name = item->name;
    const int start = m_nCompletionStart;
    SetSel(start, CompletionWordEnd());
    ReplaceSel(name, true);
    const int caret = start + static_cast<int>(name.size());
    SetSel(caret, caret);
  }
  HideCompletion();
}

void CSRScriptEditCtrl::SelectMatchingItem() {
  const int start = m_nCompletionStart;
  SelectListItem(m_list.FindPrefix(TextRange(start, CompletionWordEnd())));
}

void CSRScriptEditCtrl::OpenListCommand(int id) {
  HideCompletion();
  SLMemberExpression context;
  int lineStart = 0;
  const bool found = GetWordContext(context, false, -1, lineStart);
  if (id != kListMembersCommand) {
    context.object.clear();
    context.member.clear();
  }
  const int kind = id == kListWordsCommand || (id == kListMembersCommand && !found) ? 3 : 0;
  FillCompletionList(context, kind);
  int start = 0;
  int end = 0;
  GetSel(start, end, true);
  if (found && context.memberStart >= 0) start = lineStart + context.memberStart;
  ShowCompletionList(start, &context.member);
}

void CSRScriptEditCtrl::ShowParameterTip(bool fromTyping) {
  SLMemberExpression context;
  int lineStart = 0;
  std::u16string text;
  if (GetWordContext(context, false, -1, lineStart)) text = GetQuickInfo(context);
  // On command the tip of the enclosing call is looked for from inside its arguments.
  while (!fromTyping && text.empty() && context.memberStart > 1) {
    const int before = context.memberStart;
    // Each pass looks one character before the last member found: in "foo(a" a member start of 4
    // leads to position 3, the bracket, and from there back to "foo". A result that is not further
    // left ends the search, which keeps the loop finite.
    if (!GetWordContext(context, false, lineStart + before - 1, lineStart) || context.memberStart >= before) {
      context.memberStart = -1;
      break;
    }
    text = GetQuickInfo(context);
  }
  if (!text.empty() && m_screen) {
    const SRPoint p = m_screen->ClientToScreen(PosFromChar(lineStart + std::max(context.memberStart, 0)));
    SetTipAnchor({p.x, p.y + GetLineHeight() + 1}, false);
  }
  SetTip(text);
}

void CSRScriptEditCtrl::SetTipAnchor(SRPoint anchor, bool above) {
  m_tip.anchor = anchor;
  m_tip.above = above;
  LayoutTip();
}

void CSRScriptEditCtrl::SetTip(const std::u16string& text) {
  const bool wasShown = m_tip.shown;
  m_tip.text = text;
  m_tip.shown = !text.empty() && m_screen;
  if (m_tip.shown) LayoutTip();
  if ((wasShown || m_tip.shown) && m_screen) m_screen->TipChanged();
}

void CSRScriptEditCtrl::LayoutTip() {
  if (!m_screen || m_tip.text.empty()) return;
  const SRRect owner = m_screen->OwnerScreenRect();
  const SRPoint text = m_screen->TipTextSize(m_tip.text, owner.right - owner.left - kTipSideRoom);
  const int width = text.x + 7;
  const int height = text.y + 4;
  int x = m_tip.anchor.x;
  // Pushed left to end at the window's right edge. With the window from 100 to 500 the text wraps
  // at 370, so a box 377 wide anchored at 300 starts at 123.
  if (x + width > owner.right) x = owner.right - width;
  if (m_tip.anchor.y + height + 1 >= m_screen->ScreenHeight()) m_tip.above = true;
  const int top = m_tip.above ? m_tip.anchor.y - text.y - 4 : m_tip.anchor.y;
  m_tip.rect = {x, top, x + width, top + height};
}

void CSRScriptEditCtrl::OnChar(char16_t ch, bool shift, bool ctrl) {
  int s = 0;
  int e = 0;
  GetSel(s, e, true);
  // Kept from before the commit, which resets the completion start to -1.
  const int w = m_nCompletionStart;
  ClampSelection(0);
  bool consumed = false;
  int hideTip = 0;
  if (m_list.Shown() && kCommitCharacters.find(ch) != std::u16string_view::npos) {
    CommitCompletion();
    // Enter only accepts the item; other commit characters still go on to the base class, so "("
    // typed on "ab" with "abs" selected gives "abs(".
    consumed = ch == u'\r';
  }
  if (ch == pvvk::kEscape) HideCompletion();
  if (ch == u' ' || ch == u'(') {
    ShowParameterTip(true);
    hideTip = 1;
  }
  // A dot opens the member list of what stands before it (kind 0), unless
  // it is typed at the start of the word being completed.
  if (ch == u'.' && s != w) {
    HideCompletion();
    SLMemberExpression context;
    int lineStart = 0;
    // The dot is not in the text yet, so the context is read with one added, and the list opens
    // before the base class inserts the character.
    const bool parsed = GetWordContext(context, true, -1, lineStart);
    FillCompletionList(context, 0);
    if (parsed) {
      ShowCompletionList(context.memberStart >= 0 ? lineStart + context.memberStart : s + 1, &context.member);
    } else {
      // With no expression parsed, a dot that brings up a list is not inserted.
      consumed = ShowCompletionList(s, nullptr);
    }
  }
  if (!consumed) CSRSyntaxEditCtrl::OnChar(ch, shift, ctrl);
  if (m_list.Shown() && (ch == u'.' || IsCompletionWordChar(ch))) SelectMatchingItem();
  // Set last, because inserting the character moves the caret, and that move would use up the flag
  // at once.
  m_bHideTipOnSelChange = hideTip;
}

void CSRScriptEditCtrl::OnKeyDown(std::uint16_t key, bool shift, bool ctrl) {
  if (key == pvvk::kDelete || key == pvvk::kBack) ClampSelection(0);
  if (m_list.Shown() && (key == pvvk::kPrior || key == pvvk::kNext || key == pvvk::kUp || key == pvvk::kDown)) {
    const int step = key == pvvk::kUp || key == pvvk::kDown ? 1 : CSRCompletionList::kMaxRows - 1;
    const int forward = key == pvvk::kDown || key == pvvk::kNext ? 1 : -1;
    // With nothing selected, Down starts before the first item and Up past the last: with 5 items
    // they give 0 and 4. The clamp needs at least one item, which holds because ShowCompletionList
    // shows no empty list.
    const int from = m_list.Selection() < 0 ? (forward > 0 ? -1 : m_list.Count()) : m_list.Selection();
    SelectListItem(std::clamp(from + forward * step, 0, m_list.Count() - 1));
    return;
  }
  CSRSyntaxEditCtrl::OnKeyDown(key, shift, ctrl);
  if (m_list.Shown() && (key == pvvk::kDelete || key == pvvk::kBack)) SelectMatchingItem();
}

void CSRScriptEditCtrl::OnKillFocus() {
  CSRSyntaxEditCtrl::OnKillFocus();
  if (!m_screen || !m_screen->FocusGoesToCompletion()) HideCompletion();
}

void CSRScriptEditCtrl::EndUpdate() {
  // Taken before the base class ends the update; the depth is tested afterwards, so nested updates
  // stay silent until the outermost one ends.
  const bool selChanged = TextBlock().m_bSelChanged;
  CSRSyntaxEditCtrl::EndUpdate();
  if (UpdateDepth() == 0 && selChanged && !IsBusy()) OnSelectionChanged();
}

void CSRScriptEditCtrl::OnSelectionChanged() {
  if (m_list.Shown() && !IsRescanningComments()) {
    int a = 0;
    int b = 0;
    GetSel(a, b, true);
    // With the word at 4 to 7, a caret at 7 keeps the list, while one at 3 or 8 closes it.
    if (a < m_nCompletionStart || b > CompletionWordEnd()) HideCompletion();
  }
  if (m_bHideTipOnSelChange) {
    m_bHideTipOnSelChange = 0;
    SetTip(u"");
  }
}
