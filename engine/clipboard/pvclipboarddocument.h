#pragma once

#include <memory>
#include <string_view>

class PVAddedEntities;
class PVDocEditor;
class PVDocument;
class PVEditorClipboard;

// How a document editor turns pasted content into a fragment of its own
// document type. The parser side installs the real one; without it pasted
// text goes in as plain text and content of another type as it is.
class PVFragmentConverter {
public:
  virtual ~PVFragmentConverter() = default;
  // The fragment rebuilt for the target's document type; null when it cannot.
  virtual std::unique_ptr<PVDocument> ConvertFragment(PVDocEditor& target, PVDocument& fragment) = 0;
  // Markup text parsed into a fragment of the target's type; null or a
  // thrown failure when the text is no such markup.
  virtual std::unique_ptr<PVDocument> ParseFragment(PVDocEditor& target, std::u16string_view text) = 0;
};

PVFragmentConverter* pvSetFragmentConverter(PVFragmentConverter* converter);
PVFragmentConverter* pvFragmentConverter();

// The program's converter: a fragment of another document type is written
// out as markup and read again with the target's rules by the editor's
// fragment reader (PVDocEditor::ParseFragment), at the target's selection.
class PVMarkupFragmentConverter : public PVFragmentConverter {
public:
  std::unique_ptr<PVDocument> ConvertFragment(PVDocEditor& target, PVDocument& fragment) override;
  std::unique_ptr<PVDocument> ParseFragment(PVDocEditor& target, std::u16string_view text) override;
};

// Text as a fragment for the target: read as markup of the target's type
// when the target has rules and the installed converter reads it, else the
// text as it stands (line breaks made line feeds). A failure inserting the
// text is passed on.
std::unique_ptr<PVDocument> pvFragmentFromText(PVDocEditor& target, std::u16string_view text);

// A fragment made apart from the target (parsed, converted or kept from
// another document) as a scratch document of the target's: a copy of its
// content whose entity references carry the target's ids, found by name;
// an entity the target does not know yet is declared there as the fragment
// declares it.
std::unique_ptr<PVDocument> pvFragmentForTarget(const PVDocument& fragment, PVDocument& target,
                                                PVAddedEntities* added = nullptr);

// The clipboard document: the content most recently copied or pasted, kept
// by the program while the clipboard holds its own format.
class PVClipboardDocument {
public:
  PVDocument* Get() const { return document_.get(); }
  void Set(std::unique_ptr<PVDocument> document) { document_ = std::move(document); }

  // What a paste into the target inserts: with the program's own format on
  // the clipboard, the kept content, rebuilt for the target when its
  // document type differs (an empty document just takes the target's
  // rules); else the clipboard's text, parsed as markup of the target's
  // type when it is, or as plain text. Null when there is nothing to paste
  // or the conversion gives nothing. A failure inserting the text is passed on.
  PVDocument* ForTarget(PVDocEditor& target, const PVEditorClipboard& clipboard);

private:
  PVDocument* ConvertKept(PVDocEditor& target);
  PVDocument* FromText(PVDocEditor& target, const PVEditorClipboard& clipboard);

  std::unique_ptr<PVDocument> document_;
};

// The program's one clipboard document.
PVClipboardDocument& pvClipboardDocument();
