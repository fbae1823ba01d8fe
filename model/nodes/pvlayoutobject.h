#pragma once

#include "base/core/pvtypes.h"
#include "model/nodes/pvformatinfo.h"

#include <string>

// What the layout reads of the records kept in a node's "FormatInfo",
// "BeforeFormatInfo" and "AfterFormatInfo" properties: their kind (2 the
// base kind, 4 object element, 9 replacement text, 6 to 8 other replaced
// objects), whether they replace the node's content, whether they float,
// the text they show and the extent they take. The editor makes them; the
// layout measures and draws them.
class PVLayoutObject : public PVFormatInfo {
public:
  explicit PVLayoutObject(PVInt32 kind = 2, bool replacesContent = true, bool floats = false)
      : kind_(kind), replacesContent_(replacesContent), floats_(floats) {}
  PVInt32 GetRecordKind() const override { return kind_; }
  bool IsDisplayedAsUnit() const override { return replacesContent_; }
  bool IsSet() const override { return true; }
  virtual bool ReplacesContent() const { return replacesContent_; }
  virtual bool Floats() const { return floats_; }
  // The text shown in place of the content (kinds 1, 6 and 9).
  virtual const std::u16string& GetText() const;
  // The extent in layout units, margins included.
  virtual PVInt32 GetWidth() const { return 0; }
  virtual PVInt32 GetHeight() const { return 0; }
  // The extent is multiplied by the display's scale factors (pictures are;
  // labels measured by the display are not).
  virtual bool Scales() const { return true; }

private:
  PVInt32 kind_;
  bool replacesContent_;
  bool floats_;
};
