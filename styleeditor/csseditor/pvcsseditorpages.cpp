// The seven pages, their value lists, the bold labels, the Other page and
// the switch between the compact and the full window.
#include "styleeditor/csseditor/pvcsseditorcontrols.h"
#include "styleeditor/csseditor/pvcsseditorupdating.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"

#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "style/pvstyleprops.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The controls are grouped into pages, their lists are filled from message texts, and declarations
// without a place in the groups are kept on the Other page. SetUpWindow copies the page table and
// shows one page; FillValueLists must run before rules are shown, because the values are matched
// against list entries. Other properties live in a list control and in otherValues_, which share
// one index. SetExpanded swaps the compact and the full set of controls and reselects the rule on
// the way.
constexpr PVUInt16 kMsgPropertyNames = 30129;
constexpr PVUInt16 kMsgNotSet = 63688;
using namespace pvcsseditor;

// The row number is the page number that ShowPage takes. A control missing here is neither shown
// nor hidden with its page.
const std::initializer_list<int> kPageLists[PVCssEditorWnd::kPageCount] = {
    {5020, 5016, 5022, 5013, 5048, 5038, 2049, 5050, 5014, 5027, 5051, 5047, 5012, 5007, 5006, 5009, 5008, 5005, 5026,
     5018, 2023},
    {5049, 2053, 5040, 2052, 5039, 5036, 5042, 5034, 5032, 2045, 2047, 2050, 2034, 5041, 5033, 2046, 2048, 2051, 5037,
     5035, 5043, 5025, 2026, 2027, 2028, 2035},
    {5057, 5052, 5059, 5053, 5058, 5063, 5054, 5060, 5062, 5056, 5066, 5068, 5061, 5065, 5067, 5064, 5055},
    {5216, 5217, 2036, 2037, 3032, 3034, 3033, 3035, 5214, 5215, 5030, 5028, 5046, 3330, 5031, 5029, 5045,
     3331, 5024, 5023, 5044, 3324, 3030, 3028, 3046, 4430, 3031, 3029, 3045, 4331, 3024, 3023, 3044, 4324},
    {5230, 5232, 5231, 5229, 5228, 5227, 5224, 5226, 5225, 5219, 5220, 5221, 5222, 5235},
    {5236, 5241, 5237, 5242, 5239, 5244, 5238, 5243, 5240, 5245, 5246},
    {57673, 5015, 5069, 5075, 5073, 5076, 5071, 5074, 5070, 5078, 5077, 5072},
};

// One message can fill several controls. The newline separator serves lists whose entries may
// contain spaces, which a space separator would cut apart.
struct ValueList {
  std::initializer_list<int> controls;
  PVUInt16 message;
  char16_t separator;
};

// The last row loads the same message as kMsgPropertyNames, so that list and BoldSupportedLabels
// work from the same names.
const ValueList kValueLists[] = {
    {{5026}, 30105, u'\n'},
    {{5050}, 30107, u'\n'},
    {{5038}, 30109, u' '},
    {{5048}, 30111, u' '},
    {{2049}, 30149, u' '},
    {{5032}, 30113, u'\n'},
    {{5034}, 30115, u' '},
    {{2050}, 30145, u'\n'},
    {{2045, 2047}, 30143, u'\n'},
    {{2034}, 30147, u' '},
    {{5042, 5227}, 30117, u' '},
    {{3032}, 30151, u'\n'},
    {{3034}, 30153, u'\n'},
    {{2037}, 30157, u' '},
    {{2036}, 30155, u' '},
    {{5224}, 30159, u'\n'},
    {{5225}, 30161, u' '},
    {{5030, 5028, 5046, 3330, 3030, 3028, 3046, 4430}, 30113, u'\n'},
    {{5053}, 30119, u' '},
    {{5058}, 30125, u' '},
    {{5059}, 30127, u' '},
    {{5063}, 30121, u'\n'},
    {{5054}, 30123, u'\n'},
    {{5236}, 30163, u' '},
    {{5237}, 30165, u' '},
    {{5238}, 30167, u' '},
    {{5239}, 30169, u' '},
    {{5075}, 30129, u' '},
};

constexpr std::u16string_view kGenericFamilies[] = {u"monospace", u"fantasy", u"cursive", u"sans-serif", u"serif"};

// nextToken moves the view forward, which ends the loop. Empty pieces are dropped, so doubled or
// trailing separators make no blank entries. The separator set needs its closing 0.
std::vector<std::u16string> splitPieces(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> pieces;
  const char16_t separators[] = {separator, 0};
  while (!text.empty())
    if (std::u16string piece = nextToken(&text, separators); !piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

std::u16string lowered(std::u16string text) {
  for (char16_t& c : text) c = pvToLower(c);
  return text;
}

// Gives the value as one line: the terms `1px` and `solid` with the priority `important` become
// `1px solid !important`. The priority has to be in the text, since the Other page keeps nothing
// else of the declaration's value.
std::u16string joinedTerms(const PVCssRuleItem& declaration) {
  std::u16string text;
  for (int t = 0; t < declaration.ChildCount(); ++t) text += (t ? u" " : u"") + declaration.ChildSelector(t);
  if (!declaration.Priority().empty()) text += u" !" + declaration.Priority();
  return text;
}

}  // namespace

// Appends only, so a caller that refills a list must clear it first.
void fillListFromText(PVEditorFields& fields, int control, std::u16string_view text, char16_t separator) {
  for (const std::u16string& piece : splitPieces(text, separator)) fields.AddEntry(control, piece);
}

void fillListFromMessage(PVEditorFields& fields, int control, PVUInt16 message, char16_t separator) {
  fillListFromText(fields, control, pvU16View(pvLoadMessage(message)), separator);
}

// --- Pages ---------------------------------------------------------------------

void PVCssEditorWnd::SetUpWindow() {
  UpdatingScope updating(updating_);
  caption_ = u"Cascading Style Sheet Editor - " + fileName_;
  fields_.SetText(5010, fileName_);
  // The pages must exist before ShowPage, which walks their id lists. A page selected earlier is
  // kept, and only a selection below 0 falls back to the font page.
  CreatePages();
  ShowBorderSide(0);
  ShowPage(fields_[5004].selection < 0 ? kFontPage : fields_[5004].selection);
}

void PVCssEditorWnd::CreatePages() {
  // The first page doubles as the mark that the lists have been copied, so a second set-up leaves
  // them alone.
  if (!pages_[0].empty()) return;
  for (int page = 0; page < kPageCount; ++page) pages_[std::size_t(page)].assign(kPageLists[page]);
}

void PVCssEditorWnd::ShowPage(int page) {
  // The whole set is walked on each switch, so exactly the controls of one page are left visible.
  for (int each = 0; each < kPageCount; ++each)
    for (int id : pages_[std::size_t(each)]) fields_.Show(id, each == page);
  fields_[5004].selection = page;
  // Hidden again after the loop on each switch, so an embedded editor does not bring these three
  // back.
  if (embedded_)
    for (int id : {57601, 5002, 5003}) fields_.Show(id, false);
}

std::vector<int> PVCssEditorWnd::BoldSupportedLabels() const {
  const std::vector<std::u16string> names = splitPieces(pvU16View(pvLoadMessage(kMsgPropertyNames)), u' ');
  std::vector<int> bold;
  for (const std::vector<int>& page : pages_) {
    for (int id : page) {
      const PVEditorField& field = fields_[id];
      if (field.kind != PVEditorFieldKind::Static && field.kind != PVEditorFieldKind::Button) continue;
      std::u16string text = field.text;
      // Labels may end in a colon while the names do not: `color:` is looked up as `color`. A
      // label turns bold only if the name is in the message and isStyleProperty accepts it too.
      if (!text.empty() && text.back() == u':') text.pop_back();
      if (std::find(names.begin(), names.end(), text) != names.end() && isStyleProperty(text)) bold.push_back(id);
    }
  }
  return bold;
}

std::u16string PVCssEditorWnd::BuildFontFamilyList(const std::vector<std::u16string>& installedFamilies) {
  std::u16string list;
  for (std::u16string_view generic : kGenericFamilies) list.append(list.empty() ? u"" : u"\n").append(generic);
  std::vector<std::u16string> installed;
  for (const std::u16string& name : installedFamilies)
    if (!name.empty()) installed.push_back(name);
  // Sorting ignores case but the names keep their spelling. From `Verdana`, `arial` and an empty
  // name the list becomes the generic families, then `arial`, then `Verdana`.
  std::stable_sort(installed.begin(), installed.end(),
                   [](const std::u16string& a, const std::u16string& b) { return lowered(a) < lowered(b); });
  // unique removes neighbours that are equal with case, so `Arial` and `arial` both stay.
  installed.erase(std::unique(installed.begin(), installed.end()), installed.end());
  for (const std::u16string& name : installed) list += u"\n" + name;
  return list;
}

void PVCssEditorWnd::FillValueLists(const std::vector<std::u16string>& installedFamilies) {
  UpdatingScope updating(updating_);
  const std::u16string families = BuildFontFamilyList(installedFamilies);
  for (int id : {5007, 5006}) {
    // Clearing first lets the function run again, for instance on another InitEditor, without
    // doubling the entries.
    fields_.ClearEntries(id);
    fillListFromText(fields_, id, families, u'\n');
  }
  for (const ValueList& list : kValueLists) {
    for (int id : list.controls) {
      fields_.ClearEntries(id);
      fillListFromMessage(fields_, id, list.message, list.separator);
    }
  }
  // Entry 0 of the family list means "not set": the first family follows it.
  fields_[5006].entries.insert(fields_[5006].entries.begin(), std::u16string(pvU16View(pvLoadMessage(kMsgNotSet))));
  fields_.ClearEntries(kElementList);
  fillListFromText(fields_, kElementList, GetNameList(), u' ');
  // The old selections referred to the replaced entries, so the pages start blank.
  ClearPages();
}

// --- Other page ----------------------------------------------------------------

bool PVCssEditorWnd::ReadOtherDeclaration(PVCssRuleItem& declaration) {
  const std::u16string name = declaration.GetSelector(0);
  // The name is compared without regard to case, and of two declarations with the same name the
  // first is kept. Entry and value are added together, which keeps the list and otherValues_ in
  // step.
  if (fields_.FindExact(kOtherProperties, name) < 0) {
    fields_.AddEntry(kOtherProperties, name);
    otherValues_.push_back(joinedTerms(declaration));
  }
  if (fields_.Count(kOtherProperties) > 0) {
    fields_.Select(kOtherProperties, 0);
    ShowOtherValue();
    fields_.Enable(5015, true);
  }
  // As the last reader in ShowDeclaration's chain it accepts any declaration.
  return true;
}

void PVCssEditorWnd::ShowOtherValue() {
  const int selected = fields_.Selection(kOtherProperties);
  // With no selection, or a row beyond the stored values, the value box is emptied.
  fields_.SetText(kOtherValue, selected >= 0 && selected < int(otherValues_.size()) ? otherValues_[std::size_t(selected)]
                                                                                    : std::u16string());
}

void PVCssEditorWnd::SetOtherValue(std::u16string_view value) {
  const int selected = fields_.Selection(kOtherProperties);
  // The text box is updated even without a valid selection, but then no stored value changes.
  if (selected >= 0 && selected < int(otherValues_.size())) otherValues_[std::size_t(selected)] = std::u16string(value);
  fields_.SetText(kOtherValue, value);
}

void PVCssEditorWnd::ShowOtherFieldsForRule(const PVCssRuleItem* rule) {
  const PVCssRuleItem* declaration =
      rule && fields_.Selection(kPropertyNames) > 0 ? rule->FindChild({fields_.Text(kPropertyNames)}) : nullptr;
  fields_.SetText(5076, declaration ? declaration->Priority() : std::u16string());
  fields_.SetText(5073, declaration ? declaration->GetComment(0) : std::u16string());
}

// --- More / Less ---------------------------------------------------------------

void PVCssEditorWnd::PurgeEmptyRules() {
  const std::u16string selected = fields_.Text(5095);
  PVCssRuleItem& root = GetRuleList();
  // Counting down keeps the indexes of the children still to be visited unchanged when one is
  // taken out.
  for (int i = root.ChildCount(); i-- > 0;) {
    const PVCssRuleItem& rule = *root.Child(i);
    // At-rules, items without a selector and the selected rule stay even when they are empty, so
    // the user does not lose the rule being started.
    if (rule.ChildCount() == 0 && !rule.IsAtRule() && !rule.GetSelector(0).empty() && rule.SelectorText() != selected)
      root.TakeChild(i);
  }
  RefreshRuleList();
  // Rows may have moved up, so the selection is found again by its text and not by its old number.
  fields_.Select(5095, findListText(fields_, 5095, selected));
}

void PVCssEditorWnd::SetExpanded(bool expanded) {
  // During start-up the body runs even if the state is unchanged, so that the button text and the
  // visible controls are set once.
  if (!initialising_ && expanded == IsExpanded()) return;
  fields_.SetText(57671, expanded ? u"Less" : u"More");
  expanded_ = expanded;
  OnSelectionChanged(!expanded);
  // If the compact window has no element selected, the values of the rule shown before must not
  // stay on the pages.
  if (!expanded && fields_.Selection(5080) < 0) ClearPages();
  PurgeEmptyRules();
  // The two sets are opposites, one for the compact and one for the full window, so a control
  // added to either must follow the same flag.
  for (int id : {5080, 5083, 5081}) fields_.Show(id, !expanded);
  for (int id : {5095, 5094, 5093, 5092, 5090, 5091, 5100}) fields_.Show(id, expanded);
}
