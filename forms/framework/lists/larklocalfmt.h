#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

class CLarkServer;
class CSLArchiveReader;
class CSLArchiveWriter;
class ILarkView;

// One declaration of a form's own variables.
class CLocalItem {
public:
  PVInt32 m_nIndex = 0;     // the variable's number: its position in the list
  PVInt32 m_nType = 0;      // one bit: 1 Bool, 2 Double, 4 Dword, 8 Long, 16 String
  std::string m_strName;
  std::string m_strInitial;  // the value, as text, the variable starts with
  bool m_bKeep = false;      // the variable's last value becomes the initial value

  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  bool operator==(const CLocalItem&) const = default;
};

// The local variables of a form, kept by its frame object. While the form
// runs (attached), each declaration is a variable of the view's data server
// with the id base + index, in a block of ids the list takes for the run.
// Its record: a 16-bit count, then each declaration; no section tag.
class CLocalFmt {
public:
  // At most this many declarations: relative ids reach 256 locals.
  static constexpr std::size_t kMaxItems = 256;

  // Copies the declarations only.
  void Copy(const CLocalFmt& other) { m_items = other.m_items; }
  // Makes the variables for the view's run; false when a declaration's type
  // cannot be made or no block of ids is free (then no variable is made).
  virtual bool AttachLocals(ILarkView* owner, bool reset);
  virtual bool DetachLocals();
  // Copies the values of the keep declarations changed since attaching into
  // their initial values; true when one was copied.
  virtual bool SaveCurrentValues();
  virtual ~CLocalFmt() = default;

  bool IsAttached() const { return m_pServer != nullptr; }
  // Reading appends to the declarations; duplicate indexes or more than
  // kMaxItems are damaged data; the indexes are renumbered to positions.
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  // Equal declarations; who holds the list while attached does not count.
  bool operator==(const CLocalFmt& other) const { return m_items == other.m_items; }

  std::vector<CLocalItem> m_items;  // in index order
  ILarkView* m_pOwner = nullptr;    // not owned
  CLarkServer* m_pServer = nullptr;  // not owned
  PVUInt16 m_nBaseId = 0;
  PVInt32 m_nAttachTime = 0;  // the server's time when the variables were made
};

// The position of a type code in the type box (its lowest set bit; 0 for none).
int LarkLocalTypePosition(PVInt32 type);
inline constexpr PVUInt32 kLarkStrFirstTypeName = 27273;  // 27273-27277: Bool .. String
