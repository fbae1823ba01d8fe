/*
 * Walks a document paragraph by paragraph and hands out one ordered stream of items. Init collects
 * the paragraphs, and each Next pulls raw items until one passes the overlap and resume rules.
 * When pending_ is empty, PullRaw takes the front paragraph, gives out a table first if one starts
 * there, and has Expand queue the paragraph's contents for the following pulls. Run flags and
 * style names are read at each expansion, so a change affects only paragraphs not yet expanded.
 * Scripts reach all this through the member table at the end.
 */
#include "wordimport/walker/pvworddocumentiterator.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "wordimport/walker/pvwordcall.h"
#include "wordimport/walker/pvwordfailurebox.h"

#include <algorithm>

namespace {

constexpr LONG kStopAtEnd = 0;  // the word processor's "do not wrap"
constexpr LONG kSingleUnderline = 1;

VARIANT textArg(const std::u16string& text) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(text);
  return v;
}

PVComPtr<IDispatch> duplicateOf(IDispatch* range) { return pvWordObject(range, u"Duplicate"); }

// Both limits are inclusive: 10 to 20 lies within 10 to 20.
bool within(IDispatch* range, LONG start, LONG end) {
  return pvWordLong(range, u"Start") >= start && pvWordLong(range, u"End") <= end;
}

// The range's Find, set to search forward and stop at the document's end.
PVComPtr<IDispatch> forwardFind(IDispatch* range) {
  PVComPtr<IDispatch> find = pvWordObject(range, u"Find");
  pvWordPut(find.Get(), u"Wrap", pvWordLongArg(kStopAtEnd));
  pvWordPut(find.Get(), u"Forward", pvWordBoolArg(true));
  return find;
}

// A successful search moves the range the Find was taken from onto the match, so callers read the
// match from that range. An answer that can't be read as a boolean counts as not found.
bool execute(IDispatch* find) {
  PVWordValue found;
  pvWordInvoke(find, u"Execute", DISPATCH_METHOD, {}, &found);
  PVWordValue flag;
  if (FAILED(VariantChangeType(flag.Put(), &found.Get(), 0, VT_BOOL))) return false;
  return flag.Get().boolVal != VARIANT_FALSE;
}

// The types left out here neither cover other items nor get covered. A paragraph, its end item and
// a table enclose the items inside them, so counting them would make PassOver drop those contents.
bool takesPartInOverlap(enWordObjectType type) {
  return type != wotParagraph && type != wotTOC && type != wotTable && type != wotParagraphEnd && type != wotDocument;
}

// These types hold a range as their object, so its start can be moved; the others hold an element
// such as a hyperlink or a shape.
bool movesHeldRange(enWordObjectType type) {
  return type == wotTextRange || type == wotBuiltInCharacterStyleRange || type == wotNamedCharacterStyleRange;
}

}  // namespace

// Creates the item through COM, so the item class must be registered before the walk. A failed
// creation is thrown like a failed call, and a success without an object becomes E_POINTER.
WordDocumentIterator::Item WordDocumentIterator::MakeItem(enWordObjectType type, LONG start, LONG end,
                                                          PVComPtr<IDispatch> obj) const {
  IDispatch* made = nullptr;
  const HRESULT hr = CoCreateInstance(CLSID_WordObject, nullptr, CLSCTX_ALL, IID_IWordObject,
                                      reinterpret_cast<void**>(&made));
  if (FAILED(hr) || !made) throw PVWordCallFailure{FAILED(hr) ? hr : E_POINTER, u""};
  // Only the item class answers its interface.
  Item item(static_cast<WordObject*>(made));
  item->Set(type, start, end, std::move(obj));
  return item;
}

void WordDocumentIterator::Init(IDispatch* document) {
  // Below every document position, so nothing counts as covered yet.
  coveredEnd_ = -1;
  document_ = PVComPtr<IDispatch>::Share(document);
  try {
    PVComPtr<IDispatch> paragraphs = pvWordObject(document, u"Paragraphs");
    // Collection indexes begin at 1. The list is read until Item fails or answers null, so no
    // count is needed; that failure is expected and stays silent, while one from Paragraphs
    // reaches the outer handler and is shown.
    for (LONG i = 1;; ++i) {
      PVComPtr<IDispatch> paragraph;
      try {
        paragraph = pvWordObject(paragraphs.Get(), u"Item", {pvWordLongArg(i)});
      } catch (const PVWordCallFailure&) {
        break;  // the end of the list
      }
      if (!paragraph) break;
      paragraphs_.push_back(std::move(paragraph));
    }
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
  }
}

// Queues the first member that begins exactly where the paragraph does. A table of contents
// running over many paragraphs is thus queued by the one it starts in and not again by those that
// follow.
void WordDocumentIterator::AddSpanned(IDispatch* collection, LONG paragraphStart, enWordObjectType type) {
  const LONG count = pvWordLong(collection, u"Count");
  for (LONG i = 1; i <= count; ++i) {
    PVComPtr<IDispatch> member = pvWordObject(collection, u"Item", {pvWordLongArg(i)});
    PVComPtr<IDispatch> range = pvWordObject(member.Get(), u"Range");
    if (pvWordLong(range.Get(), u"Start") != paragraphStart) continue;
    pending_.push_back(MakeItem(type, paragraphStart, pvWordLong(range.Get(), u"End"), member));
    return;
  }
}

// Queues an item for each member of one of the range's collections. The span function picks the
// range that gives a member's position, since this differs by kind: the member's own range, a
// field's result, a shape's anchor or a note's reference.
void WordDocumentIterator::AddEach(IDispatch* range, const char16_t* collection, enWordObjectType type,
                                   PVComPtr<IDispatch> (*span)(IDispatch* member)) {
  PVComPtr<IDispatch> members = pvWordObject(range, collection);
  if (!members) return;
  const LONG count = pvWordLong(members.Get(), u"Count");
  for (LONG i = 1; i <= count; ++i) {
    PVComPtr<IDispatch> member = pvWordObject(members.Get(), u"Item", {pvWordLongArg(i)});
    if (type == wotField && pvWordLong(member.Get(), u"Type") == 74) continue;  // table-of-authorities entries
    PVComPtr<IDispatch> spanned = span(member.Get());
    const LONG start = pvWordLong(spanned.Get(), u"Start");
    // A shape gets an empty span at the start of its anchor: an anchor from 40 to 55 gives 40 to
    // 40. Next recognizes shapes by this.
    const LONG end = type == wotShape ? start : pvWordLong(spanned.Get(), u"End");
    pending_.push_back(MakeItem(type, start, end, member));
  }
}

void WordDocumentIterator::AddStyleRuns(IDispatch* range, LONG start, LONG end) {
  for (const std::u16string& name : styleNames_) {
    // One duplicate serves the whole search for a name: each match moves it, and the next search
    // goes on from there. The paragraph's own range must stay where it is.
    PVComPtr<IDispatch> found = duplicateOf(range);
    while (within(found.Get(), start, end)) {
      PVComPtr<IDispatch> find = forwardFind(found.Get());
      PVComPtr<IDispatch> styles = pvWordObject(document_.Get(), u"Styles");
      PVComPtr<IDispatch> style = pvWordObject(styles.Get(), u"Item", {textArg(name)});
      // The search goes by the style's local name, which can differ from the name given when the
      // word processor runs in another language.
      pvWordPut(find.Get(), u"Style", textArg(pvWordText(style.Get(), u"NameLocal")));
      if (!execute(find.Get()) || !within(found.Get(), start, end)) break;
      // The item gets its own duplicate, because the next search moves found.
      pending_.push_back(MakeItem(wotNamedCharacterStyleRange, pvWordLong(found.Get(), u"Start"),
                                  pvWordLong(found.Get(), u"End"), duplicateOf(found.Get())));
    }
  }
}

void WordDocumentIterator::AddFlagRuns(IDispatch* range, LONG start, LONG end) {
  for (LONG flags : runFlags_) {
    PVComPtr<IDispatch> found = duplicateOf(range);
    LONG previousStart = -1;
    while (within(found.Get(), start, end)) {
      PVComPtr<IDispatch> find = forwardFind(found.Get());
      PVComPtr<IDispatch> font = pvWordObject(find.Get(), u"Font");
      // Flags in one entry are combined: 3 finds text that is both bold and italic. In automation,
      // -1 stands for true.
      if (flags & bicsBold) pvWordPut(font.Get(), u"Bold", pvWordLongArg(-1));
      if (flags & bicsUnderline) pvWordPut(font.Get(), u"Underline", pvWordLongArg(kSingleUnderline));
      if (flags & bicsItalic) pvWordPut(font.Get(), u"Italic", pvWordLongArg(-1));
      if (!execute(find.Get())) break;
      const LONG foundStart = pvWordLong(found.Get(), u"Start");
      const LONG foundEnd = pvWordLong(found.Get(), u"End");
      // A match over the whole paragraph ends the search and is not queued as a run.
      if (foundStart == start && foundEnd == end) break;
      // The same start found twice means the search no longer advances. With a run queued at 12
      // and 12 found again, that run is taken back and the search ends; without this the loop
      // would not end.
      if (foundStart == previousStart) {
        pending_.pop_back();
        break;
      }
      if (!(foundStart >= start && foundEnd <= end)) break;
      previousStart = foundStart;
      pending_.push_back(MakeItem(wotBuiltInCharacterStyleRange, foundStart, foundEnd, duplicateOf(found.Get())));
    }
  }
}

// Puts text items into the stretches between the queued items, which must be sorted and not empty.
// For a paragraph from 100 to 150 with a hyperlink from 110 to 120, the result is text 100 to 110,
// the hyperlink, and text 120 to 149.
void WordDocumentIterator::FillGaps(IDispatch* range, LONG end) {
  std::vector<Item> filled;
  PVComPtr<IDispatch> cursor = duplicateOf(range);
  for (Item& item : pending_) {
    const LONG itemStart = item->Start();
    const LONG itemEnd = item->End();
    const LONG cursorStart = pvWordLong(cursor.Get(), u"Start");
    if (cursorStart < itemStart) {
      pvWordPut(cursor.Get(), u"End", pvWordLongArg(itemStart));
      filled.push_back(MakeItem(wotTextRange, cursorStart, itemStart, cursor));
      // The item just made keeps the old cursor, so work goes on with a new duplicate. Start is
      // set before End because moving Start past the end drags the end along.
      cursor = duplicateOf(cursor.Get());
      pvWordPut(cursor.Get(), u"Start", pvWordLongArg(itemEnd));
      pvWordPut(cursor.Get(), u"End", pvWordLongArg(end));
    } else {
      pvWordPut(cursor.Get(), u"Start", pvWordLongArg(itemEnd));
    }
    filled.push_back(std::move(item));
  }
  const LONG lastEnd = filled.back()->End();
  // If the last item ends just before the mark, at 149 of 150, the rest is the empty span 149 to
  // 149, which PassOver drops.
  if (lastEnd < end) {
    PVComPtr<IDispatch> rest = duplicateOf(range);
    pvWordPut(rest.Get(), u"Start", pvWordLongArg(lastEnd));
    const LONG restStart = pvWordLong(rest.Get(), u"Start");
    const LONG restEnd = pvWordLong(rest.Get(), u"End") - 1;  // the paragraph mark is outside the item
    filled.push_back(MakeItem(wotTextRange, restStart, restEnd, rest));
  }
  pending_.assign(std::make_move_iterator(filled.begin()), std::make_move_iterator(filled.end()));
}

// Queues the contents of one paragraph in document order, closed by its end item. The collecting
// steps may run in mixed order because the sort comes after them. A failed call is shown and ends
// the expansion.
void WordDocumentIterator::Expand(IDispatch* paragraph) {
  try {
    PVComPtr<IDispatch> range = pvWordObject(paragraph, u"Range");
    const LONG start = pvWordLong(range.Get(), u"Start");
    PVComPtr<IDispatch> contents = pvWordObject(document_.Get(), u"TablesOfContents");
    if (pvWordLong(contents.Get(), u"Count") > 0) AddSpanned(contents.Get(), start, wotTOC);
    PVComPtr<IDispatch> authorities = pvWordObject(document_.Get(), u"TablesOfAuthorities");
    if (pvWordLong(authorities.Get(), u"Count") > 0) AddSpanned(authorities.Get(), start, wotTOA);
    auto ownRange = [](IDispatch* member) { return pvWordObject(member, u"Range"); };
    AddEach(range.Get(), u"Hyperlinks", wotHyperlink, ownRange);
    AddEach(range.Get(), u"Fields", wotField, [](IDispatch* member) { return pvWordObject(member, u"Result"); });
    const LONG end = pvWordLong(range.Get(), u"End");
    AddStyleRuns(range.Get(), start, end);
    AddFlagRuns(range.Get(), start, end);
    AddEach(range.Get(), u"InlineShapes", wotInlineShape, ownRange);
    AddEach(range.Get(), u"ShapeRange", wotShape, [](IDispatch* member) { return pvWordObject(member, u"Anchor"); });
    auto reference = [](IDispatch* member) { return pvWordObject(member, u"Reference"); };
    AddEach(range.Get(), u"Footnotes", wotFootnote, reference);
    AddEach(range.Get(), u"Endnotes", wotEndnote, reference);
    // At equal starts the lower type number goes first, and this decides which item survives
    // PassOver: a bold run (3) and a hyperlink (5) over the same span leave only the run.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Item& a, const Item& b) {
      return a->Start() != b->Start() ? a->Start() < b->Start() : a->Type() < b->Type();
    });
    // A paragraph with nothing queued gives a single text item over its full range, which here
    // includes the paragraph mark.
    if (pending_.empty()) pending_.push_back(MakeItem(wotTextRange, start, pvWordLong(range.Get(), u"End"), range));
    else FillGaps(range.Get(), pvWordLong(range.Get(), u"End"));
    // Added after the sort, because it carries the paragraph's start and would otherwise move
    // ahead of the contents. It holds the paragraph, not a range.
    pending_.push_back(MakeItem(wotParagraphEnd, start, pvWordLong(range.Get(), u"End"),
                                PVComPtr<IDispatch>::Share(paragraph)));
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
  }
}

WordDocumentIterator::Item WordDocumentIterator::PullRaw() {
  // Holds the count of this pull alone until Next replaces it with the sum over its pulls.
  paragraphsSkipped_ = 0;
  if (!pending_.empty()) {
    Item item = std::move(pending_.front());
    pending_.pop_front();
    return item;
  }
  if (paragraphs_.empty()) return Item();
  PVComPtr<IDispatch> range = pvWordObject(paragraphs_.front().Get(), u"Range");
  // The row mark is tested on an empty range at the paragraph's start, so a duplicate is collapsed
  // and range keeps its span.
  PVComPtr<IDispatch> collapsed = duplicateOf(range.Get());
  pvWordPut(collapsed.Get(), u"End", pvWordLongArg(pvWordLong(collapsed.Get(), u"Start")));
  if (pvWordBool(collapsed.Get(), u"IsEndOfRowMark")) {
    paragraphs_.pop_front();
    ++paragraphsSkipped_;
    if (paragraphs_.empty()) return Item();
    range = pvWordObject(paragraphs_.front().Get(), u"Range");
  }
  PVComPtr<IDispatch> paragraph = paragraphs_.front();
  const LONG start = pvWordLong(range.Get(), u"Start");
  PVComPtr<IDispatch> tables = pvWordObject(range.Get(), u"Tables");
  // A table is given out ahead of its first paragraph, which stays at the front of the list. On
  // the next pull inTable_ is true, so the walk goes on to that paragraph and doesn't give the
  // table again. Later paragraphs of the table fail the comparison of starts.
  if (pvWordLong(tables.Get(), u"Count") != 0 && !inTable_) {
    PVComPtr<IDispatch> table = pvWordObject(tables.Get(), u"Item", {pvWordLongArg(1)});
    PVComPtr<IDispatch> tableRange = pvWordObject(table.Get(), u"Range");
    if (pvWordLong(tableRange.Get(), u"Start") == start) {
      inTable_ = true;
      return MakeItem(wotTable, start, pvWordLong(tableRange.Get(), u"End"), table);
    }
  }
  inTable_ = false;
  // Fills pending_ before the paragraph item is returned, so the next pulls deliver its contents.
  Expand(paragraph.Get());
  paragraphs_.pop_front();
  return MakeItem(wotParagraph, start, pvWordLong(range.Get(), u"End"), paragraph);
}

// coveredEnd_ is the furthest end reached by the overlapping kinds. At 20, an item from 12 to 18
// is passed over, while one from 15 to 30 counts from 20 and moves coveredEnd_ to 30.
bool WordDocumentIterator::PassOver(WordObject& item) {
  const enWordObjectType type = item.Type();
  LONG start = item.Start();
  if (takesPartInOverlap(type)) {
    if (start < coveredEnd_) {
      const LONG oldCovered = coveredEnd_;
      start = coveredEnd_;
      if (item.End() > coveredEnd_) {
        coveredEnd_ = item.End();
        // Cuts the covered part off the held range, so its text doesn't come twice. The item's own
        // Start keeps the old value.
        if (movesHeldRange(type)) pvWordPut(item.Object(), u"Start", pvWordLongArg(oldCovered));
      }
    } else {
      coveredEnd_ = item.End();
    }
  }
  // These are given out even when covered or before the resume position. The test stands after the
  // overlap step so that a wotTOA item still extends coveredEnd_.
  if (type == wotTOC || type == wotTOA) return false;
  if (start >= item.End()) return true;
  // At the initial -1 nothing is held back; at 500, an item starting at 499 is passed over.
  return item.Start() < resumeRange_;
}

PVComPtr<WordObject> WordDocumentIterator::Next() {
  LONG skipped = 0;
  Item result;
  try {
    for (;;) {
      Item item = PullRaw();
      if (!item) break;
      skipped += paragraphsSkipped_;
      // Paragraphs before the resume position count as skipped, along with the row marks PullRaw
      // counted.
      if (item->Type() == wotParagraph && item->Start() < resumeRange_) ++skipped;
      // PassOver would drop an empty span, so shapes go around it, and with it around the resume
      // rule.
      if (item->Type() == wotShape && item->Start() == item->End()) {
        result = std::move(item);
        break;
      }
      if (!PassOver(*item.Get())) {
        result = std::move(item);
        break;
      }
    }
  } catch (const PVWordCallFailure& failure) {
    // After the warning the caller gets null, the same answer as at the end of the document.
    pvShowWordFailure(failure);
  }
  paragraphsSkipped_ = skipped;
  return result;
}

std::span<const PVMember<WordDocumentIterator>> WordDocumentIterator::Members() {
  using W = WordDocumentIterator;
  // Each row ties a member id and a kind of call to its handler; a property that can be read and
  // written has two rows under one id.
  static constexpr PVMember<W> kMembers[] = {
      {1, INVOKE_PROPERTYGET,
       [](W& s, PVInvokeArgs& a) {
         IDispatch* document = s.document_.Get();
         if (document) document->AddRef();
         return a.GiveDispatch(S_OK, document);
       }},
      {2, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.builtInCharacterStyles_); }},
      {2, INVOKE_PROPERTYPUT,
       [](W& s, PVInvokeArgs& a) {
         s.builtInCharacterStyles_ = a.Long(0);
         return S_OK;
       }},
      {3, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveBool(S_OK, s.discardEmptyParagraphs_); }},
      {3, INVOKE_PROPERTYPUT,
       [](W& s, PVInvokeArgs& a) {
         s.discardEmptyParagraphs_ = a.Bool(0);
         return S_OK;
       }},
      {4, INVOKE_FUNC,
       [](W& s, PVInvokeArgs& a) {
         s.Init(a.Object(0));
         return S_OK;
       }},
      {5, INVOKE_FUNC,
       [](W& s, PVInvokeArgs& a) {
         PVComPtr<WordObject> item = s.Next();
         // At the end of the stream the answer is a null object with S_OK, not an error.
         return a.GiveDispatch(S_OK, item ? static_cast<IDispatch*>(item.Detach()) : nullptr);
       }},
      {6, INVOKE_FUNC,
       [](W& s, PVInvokeArgs& a) {
         // Each call adds a separate search: 1 and then 2 look for bold runs and for italic runs,
         // while a single 3 asks for both at once.
         s.runFlags_.push_back(a.Long(0));
         return S_OK;
       }},
      {7, INVOKE_FUNC,
       [](W& s, PVInvokeArgs& a) {
         s.styleNames_.emplace_back(pvBstrView(a.String(0)));
         return S_OK;
       }},
      {8, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.paragraphsSkipped_); }},
      {8, INVOKE_PROPERTYPUT,
       [](W& s, PVInvokeArgs& a) {
         s.paragraphsSkipped_ = a.Long(0);
         return S_OK;
       }},
      {9, INVOKE_FUNC,
       [](W& s, PVInvokeArgs&) {
         s.runFlags_.clear();
         return S_OK;
       }},
      {10, INVOKE_FUNC,
       [](W& s, PVInvokeArgs&) {
         s.styleNames_.clear();
         return S_OK;
       }},
      {11, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.resumeRange_); }},
      {11, INVOKE_PROPERTYPUT,
       [](W& s, PVInvokeArgs& a) {
         s.resumeRange_ = a.Long(0);
         return S_OK;
       }},
  };
  return kMembers;
}
