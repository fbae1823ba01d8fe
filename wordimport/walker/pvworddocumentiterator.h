#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/typelib/pvimporttypelib.h"
#include "wordimport/walker/pvwordobject.h"

#include <deque>
#include <string>
#include <vector>

// The document walker: turns a document open in the word processor into one
// ordered stream of items, pulled with `next`. It talks to the word
// processor only through its automation interface.
class WordDocumentIterator final : public PVDispatchObject<WordDocumentIterator, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IWordDocumentIterator;
  static std::span<const PVMember<WordDocumentIterator>> Members();

  // Each reports a failed call in the warning box and goes on.
  void Init(IDispatch* document);
  // The next item; null at the end.
  PVComPtr<WordObject> Next();

private:
  using Item = PVComPtr<WordObject>;

  Item MakeItem(enWordObjectType type, LONG start, LONG end, PVComPtr<IDispatch> obj) const;
  Item PullRaw();
  void Expand(IDispatch* paragraph);
  void AddSpanned(IDispatch* collection, LONG paragraphStart, enWordObjectType type);
  void AddEach(IDispatch* range, const char16_t* collection, enWordObjectType type,
               PVComPtr<IDispatch> (*span)(IDispatch* member));
  void AddStyleRuns(IDispatch* range, LONG start, LONG end);
  void AddFlagRuns(IDispatch* range, LONG start, LONG end);
  void FillGaps(IDispatch* range, LONG end);
  // Whether the item is passed over by the overlap and resume rules.
  bool PassOver(WordObject& item);

  PVComPtr<IDispatch> document_;
  LONG builtInCharacterStyles_ = 0;
  VARIANT_BOOL discardEmptyParagraphs_ = VARIANT_TRUE;
  std::deque<PVComPtr<IDispatch>> paragraphs_;
  std::deque<Item> pending_;
  std::vector<LONG> runFlags_;
  std::vector<std::u16string> styleNames_;
  LONG paragraphsSkipped_ = 0;
  LONG resumeRange_ = -1;
  LONG coveredEnd_ = -1;
  // True between handing out a table item and walking that table's first
  // paragraph; each walker keeps its own.
  bool inTable_ = false;
};
