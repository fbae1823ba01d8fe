/*
 * Runs a popup of cells laid out in a grid, with an optional tear-off bar, a default item above
 * and extra text items below. Create copies the parameters, computes the layout and tells the
 * owner; after that, mouse and keys move the hot item, and EndPopup turns it into a selection or a
 * cancel. One index names every item: cells count from 0, extra items start at CCI_EXTRA, and the
 * rest are special values. A popup normally destroys its window after one choice, but once torn
 * off it stays open and can be used again and again.
 */
#include "forms/framework/controls/coolcombopopup.h"

#include "forms/framework/controls/coolcommands.h"
#include "resources/pvmenuresource.h"

#include <algorithm>

namespace {
bool IsExtraIndex(int index) { return index >= CCI_EXTRA; }
}  // namespace

// A virtual call in a constructor reaches this class's Init, not an override, so a derived class
// has to run its own.
CCoolComboPopup::CCoolComboPopup() { Init(); }

void CCoolComboPopup::Init() {
  m_nHot = CCI_NONE;
  m_nSelected = CCI_NONE;
  m_bRecreating = m_bEnding = m_bTornOff = false;
  m_bTextMode = true;
  m_bStatusPrompts = true;
  m_nTextGap = 4;
  m_bPlaceAbove = true;
  m_strTearOffTip = u"Drag to make this menu float";
}

// The order of steps matters: texts, metrics and image size must be in place before the cell is
// measured, and the default and extra items before the selection is checked. The owner is notified
// last, when the popup is complete.
bool CCoolComboPopup::Create(const CoolPopupParams& params, ICoolPopupWindow& window, const CoolPopupMetrics& metrics) {
  m_pOwner = params.owner;
  m_nPopupId = params.popupId;
  m_nCount = std::max(params.count, 0);
  m_nColumns = std::max(params.columns, 1);
  m_bTearOffAllowed = params.tearOffAllowed;
  m_bPlaceAbove = params.placeAbove;
  m_nOwnerTop = params.ownerTop;
  m_nImageCount = params.imageCount;
  m_sizeImage = params.imageSize;
  m_metrics = metrics;
  if (params.commandValues && params.valueCount > 0) {
    // Cells without a given value get -1, an ordinary selectable cell, while a given 0 means
    // disabled. Five cells with the values {100, 0} become {100, 0, -1, -1, -1}.
    m_commands.emplace(std::size_t(m_nCount), -1);
    const std::size_t given = std::min({std::size_t(params.valueCount), params.commandValues->size(), m_commands->size()});
    std::copy_n(params.commandValues->begin(), given, m_commands->begin());
    BuildCommandTexts();
  }
  if (params.selection != CCI_NONE) m_nSelected = params.selection;
  m_strDefault = params.defaultText.value_or(std::u16string());
  // Appended, not assigned, so items a derived class added before Create stay in front.
  m_extraItems.insert(m_extraItems.end(), params.extraItems.begin(), params.extraItems.end());
  ValidateSelection();
  m_tooltips.insert(m_tooltips.end(), params.tooltips.begin(), params.tooltips.end());
  m_strTitle = params.title;
  const LarkSize cell = MeasureCell();
  // One pixel of border on each side of the content.
  m_sizeCell = {cell.cx + 2, cell.cy + 2};
  // Only the corner counts here; RecalcLayout works out the real size from it.
  m_rectWindow = {params.x, params.y, params.x + 1, params.y + 1};
  m_pWindow = &window;
  RecalcLayout();
  window.SetupToolTips();
  NotifyOpen();
  return true;
}

// An index that names no existing item becomes CCI_NONE: with 20 cells, 19 stays and 20 is
// dropped. CCI_MIXED is kept although it has no item of its own.
void CCoolComboPopup::ValidateSelection() {
  const int s = m_nSelected;
  bool valid = false;
  if (s == CCI_DEFAULT)
    valid = HasDefault();
  else if (IsExtraIndex(s))
    valid = s - CCI_EXTRA < GetExtraCount();
  else
    valid = s == CCI_MIXED || (s >= 0 && s < m_nCount);
  if (!valid) m_nSelected = CCI_NONE;
}

void CCoolComboPopup::BuildCommandTexts() {
  // Both lists are sized first, so a cell without a command or string simply keeps empty texts.
  m_itemTexts.assign(std::size_t(m_nCount), {});
  m_prompts.assign(std::size_t(m_nCount), {});
  ICoolCommandHost* host = CoolCommandHost();
  if (!host) return;
  const std::vector<PVResourceAccel> accels = host->Accelerators();
  for (int i = 0; i < m_nCount; ++i) {
    const PVInt32 command = CommandOf(i);
    if (command == 0 || command == -1) continue;
    const std::optional<std::u16string> text = host->CommandString(PVUInt32(command));
    if (!text) continue;
    CoolCommandTexts texts = CoolSplitCommandString(*text);
    m_itemTexts[std::size_t(i)] = CoolAppendAccelerators(std::move(texts.itemText), PVUInt32(command), accels, *host);
    m_prompts[std::size_t(i)] = std::move(texts.prompt);
  }
}

// Returns -1 alike for no table, an index outside it and a cell with no command, so callers need
// only one test.
PVInt32 CCoolComboPopup::CommandOf(int cell) const {
  if (!m_commands || cell < 0 || cell >= int(m_commands->size())) return -1;
  return (*m_commands)[std::size_t(cell)];
}

bool CCoolComboPopup::IsCellEnabled(int cell) const {
  if (!m_commands) return true;
  const PVInt32 command = CommandOf(cell);
  if (command == 0) return false;
  return command == -1 || CoolIsCommandEnabled(PVUInt32(command));
}

const std::u16string& CCoolComboPopup::ItemText(int cell) const {
  // A static string, because the function returns a reference that must outlive the call.
  static const std::u16string empty;
  return cell >= 0 && cell < int(m_itemTexts.size()) ? m_itemTexts[std::size_t(cell)] : empty;
}

const std::u16string& CCoolComboPopup::Prompt(int cell) const {
  static const std::u16string empty;
  return cell >= 0 && cell < int(m_prompts.size()) ? m_prompts[std::size_t(cell)] : empty;
}

LarkSize CCoolComboPopup::MeasureCell() const {
  LarkSize size = m_nImageCount > 0 ? m_sizeImage : LarkSize{16, 16};
  if (m_commands && m_bTextMode && m_metrics.textWidth) {
    PVInt32 widest = size.cx;
    for (int i = 0; i < m_nCount; ++i) {
      const PVInt32 command = CommandOf(i);
      if (command == 0 || command == -1) continue;
      // Only the width grows with text. A 16 pixel image and a text measuring 60 with its two
      // spaces give 16 + 60 + 4 = 80, and Create then makes the cell 82 wide.
      widest = std::max(widest, size.cx + m_metrics.textWidth(ItemText(i) + u"  ") + m_nTextGap);
    }
    size.cx = widest;
  }
  return size;
}

// Places the parts from top to bottom in client coordinates, each one present pushing the grid
// down, then derives the window from the grid. With edges of 2, eight columns and five rows of 18
// pixel cells, the grid is (6, 3) to (150, 95). A small caption of 16 adds a bar 7 high and moves
// the grid down by 9, to 12 and 104.
void CCoolComboPopup::RecalcLayout() {
  const PVInt32 ex = m_metrics.edgeX, ey = m_metrics.edgeY;
  const PVInt32 lineHeight = m_metrics.textHeight + 1 + 4 * ey;
  m_rectGrid = {3 * ex, ey + 1, 3 * ex + m_nColumns * m_sizeCell.cx, 1 + 2 * ey + GetRows() * m_sizeCell.cy};
  m_rectTearBar = m_rectDefault = m_rectSeparator = m_rectExtra = {};
  if (m_bTearOffAllowed) {
    const PVInt32 h = m_metrics.smallCaptionY / 2 - 1;
    m_rectTearBar = {m_rectGrid.left, ey, m_rectGrid.right, ey + h};
    m_rectGrid.Offset(0, h + ey);
  }
  if (HasDefault()) {
    // The bar's height is 0 when there is no bar, so this also gives the right top without one.
    const PVInt32 top = m_rectTearBar.Height() + 1 + 2 * ey;
    m_rectDefault = {m_rectGrid.left, top, m_rectGrid.right, top + 1 + lineHeight};
    m_rectGrid.Offset(0, m_rectDefault.Height() + 2 * ey);
  }
  const PVInt32 x = m_rectWindow.left, y = m_rectWindow.top;
  LarkRect window{x, y, x + m_rectGrid.Width() + 6 * ex + m_metrics.frameX, y + m_rectGrid.bottom + m_metrics.frameY};
  if (!m_extraItems.empty()) {
    m_rectSeparator = {m_rectGrid.left, m_rectGrid.bottom + ey, m_rectGrid.right, m_rectGrid.bottom + ey + 2};
    window.bottom += 2 + ey;
    const PVInt32 top = m_rectSeparator.bottom + ey;
    m_rectExtra = {m_rectGrid.left, top, m_rectGrid.right, top + lineHeight * GetExtraCount()};
    window.bottom += m_rectExtra.Height() + 2 * ey;
  }
  if (window.right > m_metrics.screenWidth) window.Offset(m_metrics.screenWidth - window.right, 0);
  // Done after the right edge, so a window wider than the screen keeps its left side visible.
  if (window.left < 0) window.Offset(-window.left, 0);
  if (window.bottom > m_metrics.screenHeight) {
    // A popup that does not fit below its owner goes above it, ending one pixel over the owner's
    // top, instead of covering it.
    const PVInt32 bottom = m_bPlaceAbove ? m_nOwnerTop - 1 : m_metrics.screenHeight;
    window.Offset(0, bottom - window.bottom);
  }
  m_rectWindow = window;
  // The layout can also be computed with no window; it is then only stored.
  if (m_pWindow) {
    m_pWindow->MoveWindow(m_rectWindow);
    m_pWindow->RedrawAll();
  }
}

LarkSize CCoolComboPopup::ClientSize() const {
  return {m_rectWindow.Width() - m_metrics.frameX, m_rectWindow.Height() - m_metrics.frameY};
}

std::optional<LarkRect> CCoolComboPopup::GetItemRect(int index) const {
  if (index == CCI_DEFAULT) return HasDefault() ? std::optional(m_rectDefault) : std::nullopt;
  if (index >= 0 && index < m_nCount) {
    // Cells run row by row: with eight columns, index 10 is column 2 of row 1.
    const PVInt32 left = m_rectGrid.left + (index % m_nColumns) * m_sizeCell.cx;
    const PVInt32 top = m_rectGrid.top + (index / m_nColumns) * m_sizeCell.cy;
    return LarkRect{left, top, left + m_sizeCell.cx, top + m_sizeCell.cy};
  }
  if (IsExtraIndex(index) && index - CCI_EXTRA < GetExtraCount()) {
    const PVInt32 slice = m_rectExtra.Height() / GetExtraCount();
    const PVInt32 top = m_rectExtra.top + (index - CCI_EXTRA) * slice;
    return LarkRect{m_rectExtra.left, top, m_rectExtra.right, top + slice};
  }
  return std::nullopt;
}

// Reverses RowOf and ColOf, which pass special and extra indices through unchanged as both row and
// column. Places without a cell give -1: with 20 cells in eight columns, (2, 3) is 19 but (2, 4)
// is -1.
int CCoolComboPopup::IndexOf(int row, int col) const {
  if (row == -1 || col == -1) return -1;
  if (row == CCI_DEFAULT || col == CCI_DEFAULT) return row;
  if (row < CCI_EXTRA) {
    const int index = col + row * m_nColumns;
    return row >= 0 && col >= 0 && col < m_nColumns && index >= 0 && index < m_nCount ? index : -1;
  }
  return row - CCI_EXTRA < GetExtraCount() ? row : -1;
}

int CCoolComboPopup::RowOf(int index) const {
  if (index < 0 || IsExtraIndex(index)) return index;
  return index / m_nColumns;
}

int CCoolComboPopup::ColOf(int index) const {
  if (index < 0 || IsExtraIndex(index)) return index;
  return index % m_nColumns;
}

int CCoolComboPopup::ItemAt(LarkPoint point) const {
  if (HasDefault() && m_rectDefault.Contains(point)) return CCI_DEFAULT;
  if (m_rectGrid.Contains(point))
    return IndexOf((point.y - m_rectGrid.top) / m_sizeCell.cy, (point.x - m_rectGrid.left) / m_sizeCell.cx);
  if (!m_extraItems.empty() && m_rectExtra.Contains(point)) {
    // At least 1, so the division below cannot be by zero; the min keeps leftover pixels in the
    // last item.
    const PVInt32 slice = std::max<PVInt32>(m_rectExtra.Height() / GetExtraCount(), 1);
    return std::min(CCI_EXTRA + (point.y - m_rectExtra.top) / slice, CCI_EXTRA + GetExtraCount() - 1);
  }
  return CCI_NONE;
}

// Finds where an arrow key leads without moving there. The path is a ring of default item, cells
// and extra items, skipping the parts that are absent. The special values all count as standing
// outside the grid.
int CCoolComboPopup::KeyTarget(PVUInt32 key) const {
  const int hot = m_nHot;
  const int r = RowOf(hot), c = ColOf(hot);
  const int extras = GetExtraCount();
  const bool hasDefault = HasDefault();
  const int rows = GetRows(), cols = m_nColumns;
  const int firstExtra = CCI_EXTRA, lastExtra = CCI_EXTRA + extras - 1;
  const int lastCell = m_nCount - 1;
  const bool noneOrDefault = hot == CCI_NONE || hot == CCI_DEFAULT || hot == CCI_MIXED;
  const bool isExtra = IsExtraIndex(hot);
  const int origin = IndexOf(0, 0);
  // After the last extra item, or below the grid with no extra items.
  const int wrapDown = hasDefault ? CCI_DEFAULT : origin;
  switch (key) {
    case kKeyDown:
      if (noneOrDefault) return origin;
      if (isExtra) return hot < lastExtra ? hot + 1 : wrapDown;
      // A short last row counts as the bottom. With 20 cells in eight columns, Down from 13 would
      // reach 21, which does not exist, so it goes on to the extra items or wraps.
      if (const int t = IndexOf(r + 1, c); t != -1) return t;
      return extras > 0 ? firstExtra : wrapDown;
    case kKeyUp:
      if (noneOrDefault) return extras > 0 ? lastExtra : IndexOf(rows - 1, 0);
      if (isExtra) return hot == firstExtra ? IndexOf(rows - 1, 0) : hot - 1;
      if (r == 0) return hasDefault ? CCI_DEFAULT : extras > 0 ? lastExtra : IndexOf(rows - 1, 0);
      return IndexOf(r - 1, c);
    case kKeyRight:
      if (noneOrDefault) return origin;
      if (isExtra) return hot < lastExtra ? hot + 1 : wrapDown;
      if (c < cols - 1) {
        if (const int t = IndexOf(r, c + 1); t != -1) return t;
        // Past the end of a short last row: with neither extra items nor a default, Right from 19
        // returns to 16, the start of the same row, not to cell 0.
        return extras > 0 ? firstExtra : hasDefault ? CCI_DEFAULT : IndexOf(r, 0);
      }
      if (const int t = IndexOf(r + 1, 0); t != -1) return t;
      return extras > 0 ? firstExtra : wrapDown;
    case kKeyLeft:
      if (noneOrDefault) return extras > 0 ? lastExtra : lastCell;
      if (isExtra) return hot == firstExtra ? lastCell : hot - 1;
      if (c == 0) {
        // Left from cell 8 goes to 7. From cell 0 the row is -1, IndexOf finds nothing, and the
        // move leaves the grid.
        if (const int t = IndexOf(r - 1, cols - 1); t != -1) return t;
        return hasDefault ? CCI_DEFAULT : extras > 0 ? lastExtra : lastCell;
      }
      return IndexOf(r, c - 1);
    default:
      return hot;
  }
}

bool CCoolComboPopup::OnKeyDown(PVUInt32 key) {
  switch (key) {
    case kKeyEscape:
      EndPopup(CCN_CANCEL);
      return true;
    case kKeyReturn:
      // Takes the hot item; with none hot, EndPopup treats this as a cancel.
      EndPopup(CCN_SELECT);
      return true;
    case kKeyDown:
    case kKeyUp:
    case kKeyLeft:
    case kKeyRight: {
      const int target = KeyTarget(key);
      SetHot(IndexOf(RowOf(target), ColOf(target)));
      return true;
    }
    default:
      return false;
  }
}

void CCoolComboPopup::SetSelection(int index) {
  // Before Create there is nothing to redraw, so the value is only stored.
  if (!m_pWindow) {
    m_nSelected = index;
    return;
  }
  if (index == m_nSelected) return;
  const int old = m_nSelected;
  m_nSelected = index;
  m_pWindow->RedrawItem(old);
  m_pWindow->RedrawItem(index);
}

void CCoolComboPopup::SetHot(int index) {
  if (index == m_nHot) return;
  const int old = m_nHot;
  // Changed before the redraws, so both the old and the new item are drawn in their new state.
  m_nHot = index;
  if (m_pWindow) {
    m_pWindow->RedrawItem(old);
    m_pWindow->RedrawItem(index);
  }
  if (m_commands && m_bStatusPrompts) {
    const PVInt32 command = CommandOf(index);
    // The prompt is shown only for a cell with a real command; leaving such a cell brings the idle
    // text back.
    if (index >= 0 && index < m_nCount && command != 0 && command != -1)
      CoolSetStatusText(Prompt(index));
    else
      CoolSetIdleStatusText();
  }
  // Default and extra items become hot without a notification.
  if (index >= 0 && index < m_nCount) NotifyHot(index);
}

void CCoolComboPopup::OnLButtonDown(LarkPoint point) {
  m_bTearBarPressed = m_bTearOffAllowed && m_rectTearBar.Contains(point);
}

void CCoolComboPopup::OnMouseMove(LarkPoint point) {
  // The tear-off starts once the pointer leaves the bar after a press on it, so a plain click
  // there does not float the popup.
  if (m_bTearBarPressed && !m_rectTearBar.Contains(point)) {
    m_bTearBarPressed = false;
    TearOff();
    return;
  }
  const int item = ItemAt(point);
  if (item != m_nHot) SetHot(item);
  const LarkSize client = ClientSize();
  const bool inside = point.x >= 0 && point.y >= 0 && point.x < client.cx && point.y < client.cy;
  if (!m_pWindow) return;
  // A docked popup keeps the capture even outside, so a release there still arrives and cancels
  // it. A floating one gives the mouse back when the pointer leaves.
  if (inside && !m_bCaptured) {
    m_pWindow->CaptureMouse();
    m_bCaptured = true;
  } else if (!inside && m_bTornOff && m_bCaptured) {
    m_pWindow->ReleaseMouse();
    m_bCaptured = false;
  }
}

void CCoolComboPopup::OnLButtonUp(LarkPoint point) {
  m_bTearBarPressed = false;
  const LarkSize client = ClientSize();
  const bool inside = point.x >= 0 && point.y >= 0 && point.x < client.cx && point.y < client.cy;
  EndPopup(inside ? CCN_SELECT : CCN_CANCEL);
}

void CCoolComboPopup::OnKillFocus() {
  // Changing to a floating window can take the focus away, and that must not cancel the popup.
  if (!m_bTornOff && !m_bRecreating) EndPopup(CCN_CANCEL);
}

void CCoolComboPopup::OnDestroy() {
  // The window is only being replaced, so the owner must not hear of a close.
  if (m_bRecreating) return;
  NotifyClose();
  if (m_commands && m_bStatusPrompts) CoolSetIdleStatusText();
}

void CCoolComboPopup::EndPopup(int code) {
  if (!m_bTornOff) {
    if (m_pWindow && m_bCaptured) m_pWindow->ReleaseMouse();
    m_bCaptured = false;
    // Notifying the owner or destroying the window can take the focus and lead back here through
    // OnKillFocus; the flag lets only the first call through. A torn-off popup skips it, since it
    // must accept many choices.
    if (m_bEnding) return;
    m_bEnding = true;
  }
  if (code == CCN_CANCEL || m_nHot == CCI_NONE) {
    NotifyCancel();
  } else {
    // A copy, because the handlers called below may change the hot item.
    const int hot = m_nHot;
    SetSelection(hot);
    if (hot == CCI_DEFAULT)
      SelectDefault();
    else if (IsExtraIndex(hot))
      SelectExtra(hot - CCI_EXTRA);
    else if (hot >= 0)
      SelectCell(hot);
  }
  // The window takes this object with it.
  if (!m_bTornOff && m_pWindow) m_pWindow->DestroyWindow();
}

void CCoolComboPopup::TearOff() {
  if (m_pWindow && m_bCaptured) m_pWindow->ReleaseMouse();
  m_bCaptured = false;
  // Covers the whole window change, so that OnKillFocus and OnDestroy ignore the old window going
  // away.
  m_bRecreating = true;
  // Cleared before the new window is made, so its layout has no tear-off bar.
  m_bTearOffAllowed = false;
  m_bTornOff = true;
  if (m_pWindow) m_pWindow->BecomeFloating();
  m_bRecreating = false;
  NotifyOwner(CCN_TEAROFF, 0);
}

// The layout starts from the floating window's own position. Tooltips are set up again because the
// items have moved without the bar.
void CCoolComboPopup::OnFloatingCreated(const LarkRect& screen) {
  m_rectWindow = screen;
  RecalcLayout();
  if (m_pWindow) m_pWindow->SetupToolTips();
}

std::intptr_t CCoolComboPopup::NotifyOwner(int code, PVInt32 value) {
  if (!m_pOwner) return 0;
  // The id lets the owner recognise the record as its popup's.
  return m_pOwner->OnCoolNotify(NMCOOLCOMBO{m_nPopupId, code, this, value});
}

void CCoolComboPopup::NotifyOpen() { NotifyOwner(CCN_POPUPOPEN, 0); }
void CCoolComboPopup::NotifyClose() { NotifyOwner(CCN_POPUPCLOSE, 0); }
// The colour popup overrides the three Select methods and NotifyHot, so EndPopup and SetHot must
// go through them instead of calling NotifyOwner directly.
void CCoolComboPopup::SelectDefault() { NotifyOwner(CCN_SELDEFAULT, 0); }
void CCoolComboPopup::SelectExtra(int extra) { NotifyOwner(CCN_SELEXTRA, extra); }
void CCoolComboPopup::NotifyCancel() { NotifyOwner(CCN_CANCEL, 0); }
void CCoolComboPopup::NotifyHot(int cell) { NotifyOwner(CCN_HOTCHANGE, cell); }

// A cell with a command runs it through the host, and the owner gets no CCN_SELECT. A disabled
// cell does nothing, yet EndPopup still closes a docked popup afterwards.
void CCoolComboPopup::SelectCell(int cell) {
  if (!IsCellEnabled(cell)) return;
  const PVInt32 command = CommandOf(cell);
  if (command == -1) {
    NotifyOwner(CCN_SELECT, cell);
    return;
  }
  if (ICoolCommandHost* host = CoolCommandHost()) host->RunCommand(PVUInt32(command), m_pOwner);
}
