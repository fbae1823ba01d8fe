#pragma once

#include "base/core/pvtypes.h"
#include "engine/host/pvenginelisteners.h"
#include "shell/pvpane.h"

#include <string>
#include <vector>

class PVNode;

// One entry of the inspector's pair table: a text and its value.
struct PVAttrPair {
  std::u16string text;
  PVInt32 value = 0;
};

// The attribute inspector model. At most one exists: from its construction
// to its destruction it is the current inspector, and its document listener
// hears the engine's update brackets.
class PVAttrInspector : public PVPane, private PVUpdateListener {
public:
  // Called by ElementNameCallback with the user data, the value and a name
  // (null when there is none).
  using ElementNameFunction = int (*)(void* userData, long value, const PVWChar* name);

  PVAttrInspector();
  PVAttrInspector(const PVAttrInspector&) = delete;
  PVAttrInspector& operator=(const PVAttrInspector&) = delete;
  // Removes the document listener from the engine when there still is one.
  ~PVAttrInspector() override;

  static PVAttrInspector* GetCurrent() { return current_; }

  // The current inspector's setting flag, raised while it sets an attribute
  // value itself; nothing without an inspector.
  static void SetSettingFlag();
  static void ClearSettingFlag();
  bool IsSetting() const { return setting_; }

  // The node the current inspector shows; null without an inspector or node.
  static PVNode* GetCurrentNode();
  void SetShownNode(PVNode* node) { node_ = node; }

  // Calls the function with the name of the element being inspected and
  // gives its result; 0 without calling it when no document editor is active.
  static int ElementNameCallback(ElementNameFunction function, void* userData, long value);
  // Whether the node is a member of the inspector's element chain: every
  // element is, nothing else is.
  static bool IsShownElement(const PVNode* node);
  // The exact, case-sensitive comparison of the entries' texts.
  static int ComparePairs(const PVAttrPair& first, const PVAttrPair& second);

  std::vector<std::u16string>& GetTabNames() { return tabNames_; }
  std::vector<PVAttrPair>& GetPairs() { return pairs_; }
  // The pair table in text order.
  void SortPairs();

private:
  void BeginUpdate() override {}
  void EndUpdate() override {}
  void ResetUpdate() override {}

  static PVAttrInspector* current_;
  bool setting_ = false;
  PVNode* node_ = nullptr;  // not owned
  std::vector<std::u16string> tabNames_;
  std::vector<PVAttrPair> pairs_;
};
