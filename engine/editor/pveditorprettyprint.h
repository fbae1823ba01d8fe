#pragma once

#include "base/core/pvtypes.h"
#include "model/document/pvdocumentfile.h"
#include "model/writer/pretty/pvprettyprintoptions.h"

#include <functional>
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

// What saving and the plain-text view do to the writer's markup: re-format
// it when pretty_printing_enabled is set and the document type asks for it;
// empty when the markup stays as it is.
PVMarkupFormatter pvMarkupFormatter(PVDocEditor& editor);
// The editor's formatting of the markup, handed to the sink as it is made;
// the markup itself when the options say to leave it as it is.
void pvFormatEditorMarkup(PVDocEditor& editor, std::u16string_view markup, const PVMarkupSink& sink);
// Markup inserted into the plain-text view, re-formatted as a fragment whose
// lines after the first are indented by `indent` columns; the markup itself
// when the options say to leave it as it is.
std::u16string pvFormatInsertedMarkup(PVDocEditor& editor, std::u16string_view markup, int indent);
// Markup of the plain-text view that the author asked to re-format, at that
// indentation: the printer runs whatever pretty_printing_enabled says; the
// markup itself when the printer gives nothing.
std::u16string pvReformatMarkup(PVDocEditor& editor, std::u16string_view markup, int indent);
