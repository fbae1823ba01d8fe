#pragma once

#include "engine/host/pvwritingtoolssource.h"
#include "engine/host/spelling/pvwordwalk.h"

#include <set>
#include <string>
#include <vector>

class PVDocEditor;

// The spelling tool's client record of one editor: the editor as the text
// source's host, the walk over its words, and the changes, each made as one
// step of the editor's history out of its ordinary commands.
class PVSpellingClient : public PVToolTextHost {
public:
  // skippedElements: names of the elements whose text is not checked.
  PVSpellingClient(PVDocEditor& editor, std::set<std::u16string> skippedElements);

  PVDocEditor& GetEditor() const { return editor_; }

  // The words from the document's start, or from the end of the selection.
  void Walk(bool fromStart, const PVWordWalk::Visit& visit);
  // Selects the word in the editor (its first piece when markup cuts it).
  void SelectWord(const PVFoundWord& word);
  // Whether the document still holds the word's text where it was found.
  bool Holds(const PVFoundWord& word) const;
  // Puts the caret just after the word.
  void PlaceAfter(const PVFoundWord& word);
  // Replaces every occurrence (in document order) by the replacement as one
  // undo step; false, with the document as it was, when the editor refuses one.
  bool Replace(const std::vector<PVFoundWord>& occurrences, const std::u16string& replacement);

  // PVToolTextHost
  PVNode* GetDocumentRoot() override;
  PVInt32 GetEditingViewType() override;
  const PVCharClasses& GetCharClasses() override;
  void GetSelection(PVToolPosition* start, PVToolPosition* end) override;
  void Select(const PVToolPosition& start, const PVToolPosition& end) override;
  void PasteText(const std::u16string& text) override;
  void Undo(bool* hasDone, bool* hasRedo) override;
  void FlushPending() override {}
  void ReleaseEditor() override {}

private:
  bool IsSkipped(const PVNode* element) const;
  bool ReplaceOne(const PVFoundWord& word, const std::u16string& replacement);
  bool RunOn(PVWordPiece piece, PVInt32 commandId, const std::u16string* text);

  PVDocEditor& editor_;
  std::set<std::u16string> skippedElements_;
};

// The names of the elements the spelling tool leaves alone in a document:
// the setting spelling_skip_elements (names separated by ";", "," or
// blanks) when set, else, for DocBook documents, those that hold code.
std::set<std::u16string> pvSpellingSkippedElements(const PVDocEditor& editor);
