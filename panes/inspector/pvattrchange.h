#pragma once

#include <string>

class PVDocEditor;
class PVNode;

// The set-attribute transaction of the inspector: open only while a value
// is committed, so that the event macros (and the automation object) can
// read the change, replace the value after it or cancel it.
struct PVAttrChange {
  PVDocEditor* editor = nullptr;  // not owned
  PVNode* element = nullptr;      // not owned
  std::u16string name;
  std::u16string valueBefore;
  std::u16string valueAfter;
  bool cancelled = false;
  bool changedByMacro = false;
  bool insideBeforeEvent = false;
};

// The open transaction; null outside a commit.
PVAttrChange* pvCurrentAttrChange();

// Opens the transaction for its lifetime.
class PVAttrChangeScope {
public:
  explicit PVAttrChangeScope(PVAttrChange change);
  ~PVAttrChangeScope();
  PVAttrChangeScope(const PVAttrChangeScope&) = delete;
  PVAttrChangeScope& operator=(const PVAttrChangeScope&) = delete;
  PVAttrChange& Get() { return change_; }

private:
  PVAttrChange change_;
  PVAttrChange* previous_;
};

// What the automation object may do only inside the before-event: false
// (and nothing changed) outside it.
inline constexpr char16_t kAttrChangeOutsideEvent[] =
    u"This method can only be called during On_Before_Set_Attribute_From_AI";
bool pvSetAttrValueAfterChange(const std::u16string& value);
bool pvCancelAttrChange();
