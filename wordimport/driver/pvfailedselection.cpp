#include "wordimport/driver/pvfailedselection.h"

#include "wordimport/walker/pvwordcall.h"
#include "wordimport/walker/pvwordfailurebox.h"

namespace {

// What is selected when an item's event fails: a range of the item's
// object, or the object itself (a range, shape, field or table).
struct FailedSelection {
  enWordObjectType kind;
  const char16_t* rangeOfObject;  // null: the object itself
};

constexpr FailedSelection kSelections[] = {
    {wotParagraph, u"Range"},   {wotParagraphEnd, u"Range"}, {wotTextRange, nullptr},
    {wotBuiltInCharacterStyleRange, nullptr}, {wotNamedCharacterStyleRange, nullptr},
    {wotHyperlink, u"Range"},   {wotInlineShape, u"Range"},  {wotShape, nullptr},
    {wotMailMergeField, nullptr}, {wotField, nullptr},       {wotTOC, u"Range"},
    {wotTOA, u"Range"},         {wotTable, nullptr},         {wotFootnote, u"Reference"},
    {wotEndnote, u"Reference"},
};

}  // namespace

void pvSelectFailedItem(WordObject& item) {
  for (const FailedSelection& selection : kSelections) {
    if (selection.kind != item.Type()) continue;
    try {
      PVComPtr<IDispatch> target = PVComPtr<IDispatch>::Share(item.Object());
      if (selection.rangeOfObject) target = pvWordObject(target.Get(), selection.rangeOfObject);
      pvWordInvoke(target.Get(), u"Select", DISPATCH_METHOD, {}, nullptr);
    } catch (const PVWordCallFailure& failure) {
      pvShowWordFailure(failure);
    }
    return;
  }
}
