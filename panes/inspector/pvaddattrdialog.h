#pragma once

#include "panes/dialogkit/pvdyndialog.h"

#include <string>

// The dialog that asks for a new attribute's name and description: OK
// keeps it open while the name is empty or not one to declare.
class PVAddAttrDialog : public PVDynDialog {
public:
  static constexpr PVUInt16 kNameId = 1000;
  static constexpr PVUInt16 kDescriptionId = 1002;

  explicit PVAddAttrDialog(void* owner);

  bool BeforeItemAction(PVUInt16 id, int flag, PVInt32 value) override;
  // True when the dialog ended with OK and a name to declare.
  bool Ask();
  const std::u16string& GetName() const { return name_; }
  const std::u16string& GetDescription() const { return description_; }

private:
  bool accepted_ = false;
  std::u16string name_;
  std::u16string description_;
};
