#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/pvprettyprintoptions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class PVDocEditor;
class PVNode;

// The elements of an editor's document as its style lays them out: an
// element is inline unless the document type declares it and the main
// display gives it a block display (block, list-item, table, table-row).
class PVEditorElementInfo final : public PVPrettyElementInfo {
public:
  explicit PVEditorElementInfo(PVDocEditor& editor) : editor_(editor) {}
  bool IsInline(std::u16string_view name) const override;

private:
  bool StyleIsInline(std::u16string_view name) const;
  const PVNode* FirstElement(PVInt16 id) const;

  PVDocEditor& editor_;
  mutable std::unordered_map<std::u16string, bool> answers_;
  // The first element of each type, found by one walk over the document.
  mutable std::unordered_map<PVInt16, const PVNode*> firstElements_;
  mutable bool walked_ = false;
};

// The markup re-formatted by the editor's options (the plain-text view's
// rule); none when the options say to leave it as it is.
std::optional<std::u16string> pvPrettyPrintEditorMarkup(PVDocEditor& editor, std::u16string_view markup,
                                                        int baseIndent = 0);

// What saving and the plain-text view do to the writer's markup: re-format
// it when pretty_printing_enabled is set and the document type asks for it;
// empty when the markup stays as it is.
std::function<std::u16string(std::u16string_view)> pvMarkupFormatter(PVDocEditor& editor);
