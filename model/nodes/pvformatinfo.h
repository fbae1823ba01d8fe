#pragma once

#include "base/core/pvtypes.h"

// The layout record kept as the data of a node's "FormatInfo",
// "BeforeFormatInfo" or "AfterFormatInfo" property. The layout subsystem
// implements it; the document model deletes it with its property and asks it
// these three questions.
class PVFormatInfo {
public:
  virtual ~PVFormatInfo() = default;
  // Records of kind 8 stay with the source node when deleted content is
  // copied for a deletion mark.
  virtual PVInt32 GetRecordKind() const = 0;
  // Whether the node is displayed as a unit (such an entity reference cannot
  // take the caret).
  virtual bool IsDisplayedAsUnit() const = 0;
  // Answers the node's HasFormatInfo.
  virtual bool IsSet() const = 0;
};
