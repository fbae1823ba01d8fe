/*
 * Edits a list of local variable declarations through working entries and a set of field values
 * for the selected one. The constructor moves the declarations into the entries and empties the
 * edited list; OnOK puts them back, and OnCancel restores the copy taken at the start. UpdateItem
 * carries values between fields and entry in both directions, and the move and delete hooks keep
 * each declaration's index equal to its place.
 */
#include "forms/framework/lists/larklocalfmtdlg.h"

#include "forms/framework/larkstrings.h"
#include "forms/framework/lists/larkeditformat.h"

namespace {

constexpr PVUInt32 kStrNewPrefix = 27278;
constexpr PVUInt32 kStrDouble = 27274;

}  // namespace

CLocalFmtDlg::CLocalFmtDlg(CLocalFmt& edited) : m_edited(edited), m_working(edited) {
  for (const CLocalItem& item : edited.m_items) {
    // Indexes 0 and 3 give four entries, with empty ones at 1 and 2. The padding stops at
    // kMaxItems, so a huge index cannot grow the list without bound.
    while (m_entries.size() < std::size_t(item.m_nIndex < 0 ? 0 : item.m_nIndex) && m_entries.size() < CLocalFmt::kMaxItems)
      m_entries.emplace_back();
    m_entries.emplace_back(item);
  }
  edited.m_items.clear();
  m_nSelected = m_entries.empty() ? -1 : 0;
  UpdateItem(false);
}

PVUInt32 CLocalFmtDlg::GetValueFormat() const {
  using F = LarkEditFormat;
  switch (m_nTypePosition) {
    case 0: return F::Make(F::kBinaryDigits, 1);
    case 1: return F::Make(F::kSignedDecimal, 32);
    // The largest 32-bit unsigned value, 4294967295, has ten digits; the lowest signed one,
    // -2147483648, takes eleven characters with its sign.
    case 2: return F::Make(F::kDigits, 10);
    case 3: return F::Make(F::kSignedDigits, 11);
    default: return F::Make(F::kPrintable, int(kMaxText));
  }
}

void CLocalFmtDlg::SetName(std::string_view name) {
  m_strName = name;
  if (UpdateItem(true)) UpdateItem(false);
}

void CLocalFmtDlg::SetTypePosition(int position) {
  m_strInitial.clear();
  m_nTypePosition = position >= 0 && position < kTypeCount ? position : -1;
  if (UpdateItem(true)) UpdateItem(false);
}

std::string CLocalFmtDlg::TypeName(const CLocalItem& item) {
  return LarkString(kLarkStrFirstTypeName + PVUInt32(LarkLocalTypePosition(item.m_nType)));
}

bool CLocalFmtDlg::OnOK() {
  if (!UpdateItem(true)) return false;
  m_edited.m_items = TakeItems();
  return true;
}

CLocalItem CLocalFmtDlg::NewItem() {
  CLocalItem item;
  // OnNew appends the item after this returns, so the present size is the place it will get.
  item.m_nIndex = PVInt32(m_entries.size());
  item.m_nType = 2;
  item.m_strName = LarkString(kStrNewPrefix) + LarkString(kStrDouble) + std::to_string(item.m_nIndex);
  item.m_strInitial = "0.0";
  return item;
}

bool CLocalFmtDlg::UpdateItem(bool save) {
  CLocalItem* item = Selected();
  if (save) {
    m_nFailure = 0;
    if (!item) return true;
    // Both lengths are checked before the item is touched, so a failed save leaves it whole; 80
    // characters pass and 81 fail.
    if (m_strName.size() > kMaxText || m_strInitial.size() > kMaxText) {
      m_nFailure = kMsgTooLong;
      return false;
    }
    // Position 3 is saved as type 8, and loading 8 gives position 3 again.
    item->m_nType = m_nTypePosition < 0 ? 0 : 1 << m_nTypePosition;
    item->m_strName = m_strName;
    item->m_strInitial = m_strInitial;
    item->m_bKeep = m_bKeep;
    return true;
  }
  m_nTypePosition = item ? LarkLocalTypePosition(item->m_nType) : -1;
  m_strName = item ? item->m_strName : std::string();
  m_strInitial = item ? item->m_strInitial : std::string();
  m_bKeep = item && item->m_bKeep;
  return true;
}

// Runs before the entries are swapped, so each is still found at its old place and gets the index
// of its new one.
void CLocalFmtDlg::OnMoveItem(int from, int to) {
  if (auto& moved = m_entries[std::size_t(from)]) moved->m_nIndex = to;
  if (auto& other = m_entries[std::size_t(to)]) other->m_nIndex = from;
}

// Runs before the erase: deleting entry 1 of four turns the indexes 2 and 3 into 1 and 2.
void CLocalFmtDlg::OnDeletingItem(int index) {
  for (std::size_t i = std::size_t(index) + 1; i < m_entries.size(); ++i)
    if (m_entries[i]) --m_entries[i]->m_nIndex;
}
