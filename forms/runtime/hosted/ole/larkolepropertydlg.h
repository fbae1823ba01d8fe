#pragma once

#include "forms/designer/properties/larkpropertydlg.h"

#include <functional>
#include <optional>
#include <string>

class CPropOle;

// The object properties dialog of an embedded object as the property
// window runs it: the object's type name in, the scale in per cent
// (10 to 500) out; none when cancelled. The toolkit installs it; without
// one nothing opens.
using LarkOlePropertiesRunner = std::function<std::optional<int>(const std::string& typeName)>;
void LarkSetOlePropertiesRunner(LarkOlePropertiesRunner runner);

// The property window of the form view that holds embedded objects: the
// row of an embedded object (kind 15) opens the object's properties, and
// the Left, Right, Top and Bottom rows show the rectangle they leave.
class CLarkOlePropertyDlg : public CLarkPropertyDlg {
public:
  static constexpr int kMinScale = 10, kMaxScale = 500;

  using CLarkPropertyDlg::CLarkPropertyDlg;

  bool SelectItem(bool commit) override;
  void EditCurrent() override;
  // The object's properties dialog for the remembered item; a new scale
  // resizes the object from its top-left corner.
  void OpenOleProperties();
  CPropOle* GetOleItem() const { return m_pOleItem; }

private:
  void ShowObjectRect();

  CPropOle* m_pOleItem = nullptr;
};
