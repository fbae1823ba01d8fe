/*
 * Keeps a form's own variables as a list of declarations and turns them into variables of the
 * view's data server while the form runs. AttachLocals takes one block of ids, records owner and
 * server, then creates a variable for each declaration at base + index. SaveCurrentValues works
 * between attaching and detaching, because it looks the variables up on that server. DetachLocals
 * gives the block back and drops both pointers, and m_pServer being non-null is what counts as
 * attached.
 */
#include "forms/framework/lists/larklocalfmt.h"

#include "base/core/pviofailure.h"
#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkserver.h"
#include "script/slarchive.h"

#include <algorithm>
#include <set>

// Type 16 gives 4 and type 1 gives 0; a type without bits also gives 0, so it cannot be told from
// type 1 by the result.
int LarkLocalTypePosition(PVInt32 type) {
  for (int bit = 0; bit < 32; ++bit)
    if (PVUInt32(type) & (1u << bit)) return bit;
  return 0;
}

void CLocalItem::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt32(PVUInt32(m_nIndex));
  archive.WriteUInt32(PVUInt32(m_nType));
  archive.WriteString8(m_strName);
  archive.WriteString8(m_strInitial);
  archive.WriteUInt8(m_bKeep ? 1 : 0);
}

// The reads must keep the order and widths of the writer above, as the record carries no field
// tags.
void CLocalItem::Serialize(CSLArchiveReader& archive) {
  m_nIndex = PVInt32(archive.ReadUInt32());
  m_nType = PVInt32(archive.ReadUInt32());
  m_strName = archive.ReadString8();
  m_strInitial = archive.ReadString8();
  m_bKeep = archive.ReadUInt8() != 0;
}

void CLocalFmt::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt16(PVUInt16(m_items.size()));
  for (const CLocalItem& item : m_items) item.Serialize(archive);
}

// The variables are reached as base + index and the block holds one id a
// declaration, so the indexes must be the positions: a list read from a
// file is put in index order and renumbered.
void CLocalFmt::Serialize(CSLArchiveReader& archive) {
  // The smallest size a declaration can have in the file: two 32-bit numbers, two strings at their
  // minimum and the keep byte. The count is held against the bytes left before the vector is sized
  // by it.
  constexpr std::size_t kMinItemBytes = 4 + 4 + 2 * CSLArchiveReader::kMinStringBytes + 1;
  const PVUInt16 count = archive.ReadUInt16();
  if (m_items.size() + count > kMaxItems || std::size_t(count) * kMinItemBytes > archive.Remaining())
    archive.Throw(PVIOFailure::kDamagedData);
  // Reads into a separate vector, so m_items is unchanged until all declarations have been read
  // and checked.
  std::vector<CLocalItem> read(count);
  std::set<PVInt32> indexes;
  for (CLocalItem& item : read) {
    item.Serialize(archive);
    if (!indexes.insert(item.m_nIndex).second) archive.Throw(PVIOFailure::kDamagedData);
  }
  std::stable_sort(read.begin(), read.end(), [](const CLocalItem& a, const CLocalItem& b) { return a.m_nIndex < b.m_nIndex; });
  m_items.insert(m_items.end(), read.begin(), read.end());
  // Indexes 5, 2 and 9 read into an empty list come out in the order 2, 5, 9 and are renumbered 0,
  // 1, 2.
  for (std::size_t i = 0; i < m_items.size(); ++i) m_items[i].m_nIndex = PVInt32(i);
}

bool CLocalFmt::AttachLocals(ILarkView* owner, bool reset) {
  // A reset only forgets the earlier attachment; it neither releases the id block nor removes
  // variables.
  if (reset) {
    m_pOwner = nullptr;
    m_pServer = nullptr;
  }
  CLarkServer* server = owner ? owner->GetServer() : nullptr;
  if (m_items.empty() || !server || IsAttached()) return true;
  // Without a free block there are no local variables: id 0 is no base.
  const PVUInt16 base = server->AllocateIdBlock(owner, int(m_items.size()));
  if (base == 0) return false;
  // Recorded before the loop, so DetachLocals can still release the block when a variable cannot
  // be made.
  m_pOwner = owner;
  m_pServer = server;
  m_nBaseId = base;
  if (CLarkBaseOb* frame = owner->GetFrameOb()) frame->SetDataContext(base);
  for (const CLocalItem& item : m_items) {
    bool setInitial = true;
    CVarSet* variable = server->CreateVariable(owner, item, &setInitial);
    if (!variable) return false;
    server->AddVariable(variable, base + item.m_nIndex, kLarkLocalGroup, -1, [](CLarkServer&) { return 1; });
    // CreateVariable can clear the flag, and the variable then keeps the value it has.
    if (setInitial) variable->SetFromText(item.m_strInitial);
  }
  // Taken after the initial values are set, since SaveCurrentValues counts only later touches as
  // changes.
  m_nAttachTime = server->GetTime();
  return true;
}

bool CLocalFmt::DetachLocals() {
  if (!IsAttached()) return true;
  m_pServer->ReleaseIdBlock(m_pOwner);
  for (const CLocalItem& item : m_items) m_pServer->RemoveVariable(m_nBaseId + item.m_nIndex);
  m_pOwner = nullptr;
  m_pServer = nullptr;
  return true;
}

bool CLocalFmt::SaveCurrentValues() {
  bool copied = false;
  for (CLocalItem& item : m_items) {
    if (!IsAttached()) break;
    const CLarkBaseOb* frame = m_pOwner->GetFrameOb();
    if (!item.m_bKeep || !frame) continue;
    const auto* variable = dynamic_cast<const CVarSet*>(m_pServer->FindVariable(frame->GetDataContext() + item.m_nIndex, 0));
    // With an attach time of 7, a touch time of 7 is no change and 8 is one.
    if (!variable || variable->GetTouchTime() == -1 || variable->GetTouchTime() <= m_nAttachTime) continue;
    variable->GetValueText(item.m_strInitial, {});
    m_pOwner->DocumentChanged();
    copied = true;
  }
  return copied;
}
