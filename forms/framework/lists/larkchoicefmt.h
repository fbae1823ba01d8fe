#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;

// One choice of a combo box or radio group: the text shown and the value it stands for.
class CChoiceItem {
public:
  std::string m_strText;
  PVUInt32 m_nValue = 0;

  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  bool operator==(const CChoiceItem&) const = default;
};

// The choices in display order. Its record: a 16-bit count, then each
// choice's text and 32-bit value; no section tag. Reading appends.
class CChoiceFmt {
public:
  void Serialize(CSLArchiveWriter& archive) const;
  void Serialize(CSLArchiveReader& archive);
  bool operator==(const CChoiceFmt&) const = default;

  std::vector<CChoiceItem> m_items;
};
