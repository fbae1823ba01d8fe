/*
 * Plays the system's controls in memory, so that tests can act as the program or as the user
 * without real windows. The User methods change the window's state first and then report it;
 * Notify turns an action into a code, records it and passes it to the owner if that is a control.
 * The list, edit, up-down and trackbar parts hold plain state that tests can read directly. A set
 * of live windows, kept by the constructor and destructor, answers whether a window still exists.
 */
#include "forms/framework/testkinds/larkmemorywindows.h"

#include "forms/framework/larktext.h"
#include "forms/framework/util/larkeditfilter.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

std::set<const ILarkChildWindow*>& liveWindows() {
  static std::set<const ILarkChildWindow*> live;
  return live;
}

bool lessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The casts matter because tolower is undefined for negative char values.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

char cased(char c, PVUInt32 style) {
  if (style & kLarkEsUpperCase) return char(std::toupper(static_cast<unsigned char>(c)));
  if (style & kLarkEsLowerCase) return char(std::tolower(static_cast<unsigned char>(c)));
  return c;
}

}  // namespace

std::unique_ptr<ILarkChildWindow> LarkMemoryWindowFactory::Create(CLarkOb& owner, const LarkChildWindowSpec& spec) {
  auto window = std::make_unique<LarkMemoryChildWindow>(spec, &owner);
  window->upDown.state.SetWrap((spec.style & kLarkUdsWrap) != 0);
  // The caller owns the window, so this pointer dangles once the window is destroyed; IsAlive can
  // tell.
  made.push_back(window.get());
  owners.push_back(&owner);
  return window;
}

int LarkMemoryList::AddString(const std::string& text) {
  if (!sorted) return InsertString(-1, text);
  // Stops at the first greater entry, so equal texts keep their order of arrival: "b" added to a,
  // B, c lands at row 2. If none is greater, the index equals the count and InsertString appends.
  const auto at = std::find_if(entries.begin(), entries.end(),
                               [&](const auto& entry) { return lessNoCase(text, entry.first); });
  return InsertString(int(at - entries.begin()), text);
}

int LarkMemoryList::InsertString(int index, const std::string& text) {
  const std::size_t at = index < 0 || index > GetCount() ? entries.size() : std::size_t(index);
  entries.insert(entries.begin() + std::ptrdiff_t(at), {text, nullptr});
  // Keeps the same entry selected: with row 1 selected, an insertion at row 0 makes it row 2. No
  // selection, -1, stays as it is.
  if (selection >= int(at)) ++selection;
  return int(at);
}

void LarkMemoryList::DeleteString(int index) {
  if (!valid(index)) return;
  entries.erase(entries.begin() + index);
  if (selection == index)
    selection = -1;
  else if (selection > index)
    --selection;
}

void LarkMemoryList::SetCurSel(int index) {
  selection = valid(index) ? index : -1;
  // A combo box shows the picked row's text; an invalid index clears it, since GetString gives an
  // empty string for -1.
  if (window_ && window_->spec.kind == LarkChildKind::ComboBox) window_->text = GetString(selection);
}

int LarkMemoryList::FindString(int after, const std::string& prefix) const {
  const int count = GetCount();
  for (int step = 1; step <= count; ++step) {
    // Starts behind the given row and wraps, trying that row last: with 3 rows, after 1 gives 2,
    // 0, 1, and after -1 gives 0, 1, 2. An empty list never reaches the division.
    const int index = ((after < 0 ? -1 : after) + step) % count;
    if (LarkEqualNoCase(entries[std::size_t(index)].first.substr(0, prefix.size()), prefix)) return index;
  }
  return -1;
}

LarkMemoryChildWindow::~LarkMemoryChildWindow() { liveWindows().erase(this); }

// The pointer is looked up by address and not followed.
bool LarkMemoryChildWindow::IsAlive(const ILarkChildWindow* window) { return liveWindows().contains(window); }


LarkMemoryChildWindow::LarkMemoryChildWindow(const LarkChildWindowSpec& made, CLarkOb* owner)
    : spec(made), style(made.style), rect(made.rect), text(made.text), owner_(owner) {
  liveWindows().insert(this);
  list.sorted = spec.kind == LarkChildKind::ComboBox && (spec.style & kLarkCbsSort);
  edit.limit = CLarkEditFilter(made.editFormat).GetLimit();
  edit.readOnly = (spec.style & kLarkEsReadOnly) != 0;
}

void LarkMemoryChildWindow::ModifyStyle(PVUInt32 remove, PVUInt32 add) {
  // Removal comes first, so a bit named in both masks ends up set.
  style = (style & ~remove) | add;
  ++styleChanges;
}

void LarkMemoryChildWindow::SetText(const std::string& value) {
  text = value;
  Notify(LarkControlAction::SetTextByProgram);
}

void LarkMemoryChildWindow::Notify(LarkControlAction action) {
  const PVUInt32 code = LarkNotifyCodeOf(spec.kind, action);
  // An action without a code for this kind of window is neither recorded nor sent.
  if (!code) return;
  notified.push_back(code);
  if (auto* ctrl = dynamic_cast<CLarkCtrl*>(owner_)) ctrl->SendNotification(code, spec.controlId);
}

void LarkMemoryChildWindow::UserPick(int row) {
  // Select before notifying, so that an owner reading the list in its handler finds the new row.
  list.SetCurSel(row);
  Notify(LarkControlAction::UserPick);
}

void LarkMemoryChildWindow::UserType(const std::string& typed) {
  const std::string before = text;
  if (spec.kind == LarkChildKind::Edit) {
    const CLarkEditFilter filter(spec.editFormat ? spec.editFormat : kLarkEditAnyText);
    for (char c : typed) {
      // A limit of 0 means none. With limit 5 and text "abcd", typing "xyz" gives "abcdx"; a
      // character the filter refuses is skipped and the rest still tried.
      if (edit.readOnly || (edit.limit && int(text.size()) >= edit.limit)) break;
      if (filter.Accepts(PVUInt32(static_cast<unsigned char>(c)))) text += cased(c, style);
    }
  } else {
    text += typed;
    // Typed text no longer stands for a list row.
    list.selection = -1;
  }
  // Keys the control refuses change nothing, and nothing is sent.
  if (text != before) Notify(LarkControlAction::UserType);
}

void LarkMemoryChildWindow::UserFocus(bool in) {
  if (auto* ctrl = dynamic_cast<CLarkCtrl*>(owner_)) ctrl->FilterChildMessage(in ? kLarkMsgSetFocus : kLarkMsgKillFocus, 0, 0);
  Notify(in ? LarkControlAction::FocusIn : LarkControlAction::FocusOut);
}

void LarkMemoryChildWindow::UserClick() {
  notified.push_back(kLarkBnClicked);
  if (auto* ctrl = dynamic_cast<CLarkCtrl*>(owner_)) ctrl->SendNotification(kLarkBnClicked, spec.controlId);
}

void LarkMemoryTrackbar::SetRange(PVInt32 low, PVInt32 high, bool) {
  minimum = low;
  maximum = high;
  // std::clamp needs ordered bounds, so a reversed range such as 100 to 0 is sorted first.
  position = std::clamp(position, std::min(low, high), std::max(low, high));
}

void LarkMemoryTrackbar::SetPos(PVInt32 value, bool) {
  position = std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
}

void LarkMemoryChildWindow::UserStep(int direction, double heldSeconds) {
  // The buddy's text may have changed since the last step, so it is read before stepping; a
  // refused step shows and sends nothing.
  LarkReadUpDownPos(upDown);
  if (!upDown.state.Step(direction, heldSeconds)) return;
  upDown.ShowPos();
  Notify(LarkControlAction::UserMove);
}

void LarkMemoryChildWindow::UserDrag(PVInt32 position) {
  // SetPos clamps, so the owner is notified with the position already inside the range.
  trackbar.SetPos(position, true);
  Notify(LarkControlAction::UserMove);
}
