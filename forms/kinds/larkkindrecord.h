#pragma once

#include "base/core/pvfailure.h"

#include <string>
#include <string_view>

class CSLArchiveReader;

// A kind's record that this program cannot read: a section of a newer
// version than it knows. Its description names the class and the versions.
class LarkKindRecordFailure : public Failure {
public:
  LarkKindRecordFailure(std::string_view className, int found, int known);
  const PVWChar* GetDescription() override;

  const std::string& GetClassName() const { return m_strClass; }
  int GetFoundVersion() const { return m_nFound; }

private:
  std::string m_strClass;
  int m_nFound;
  int m_nKnown;
  std::u16string m_description;
};

// Reads a kind's section tag: the version found (-1 without a tag). A
// version newer than `known` raises LarkKindRecordFailure: fields a newer
// writer appended cannot be skipped, so nothing after them would be read right.
int LarkReadKindTag(CSLArchiveReader& archive, std::string_view className, int known);
