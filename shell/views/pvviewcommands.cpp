/*
 * Sorts the commands reaching a document window's view and works out the state of its mode,
 * structure and form commands. pvViewCommandAction is the base table. pvViewDispatchesToEditor
 * narrows its answer to editor commands, and pvEditorFocusRule asks that function last, after the
 * ids with rules of their own. Nothing is stored here: answers follow from the id and the current
 * view type, or from the host and the view flags.
 */
#include "shell/views/pvviewcommands.h"

#include "base/commands/pvoperation.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "shell/views/pvviewhost.h"
#include "shell/views/pvstylesheetcommands.h"
#include "shell/views/pvviewmodes.h"

#include <algorithm>
#include <array>

namespace {
// Commands that the class library routes, never the view.
constexpr std::array<int, 17> kPassThrough = {20002, 20010, 20100, 20209, 20211, 20304, 20815, 20817, 20819,
                                              20825, 20826, 20827, 57600, 57601, 57602, 57603, 57604};
constexpr int kCmdWindowNew = 59392;

bool isPassThrough(int id) {
  return id == kCmdWindowNew || std::find(kPassThrough.begin(), kPassThrough.end(), id) != kPassThrough.end();
}
}  // namespace

// Plain text is neither browse nor display, so the two tests part there: 20800 is dispatched in
// plain text, while 20203 is not taken.
PVViewCommandAction pvViewCommandAction(int id, int currentType) {
  using A = PVViewCommandAction;
  const bool browse = currentType == kViewBrowse;
  const bool display = IsDisplayViewType(currentType);
  // Tested ahead of the switch, so an id added to both lists would still go to the class library.
  if (isPassThrough(id)) return A::kPassThrough;
  switch (id) {
    case 20102:
    case 20103:
    case 20114: return browse ? A::kNotTaken : A::kDispatch;
    case kCmdViewBrowse:
    case kCmdViewPlainText:
    case kCmdViewTagsOn:
    case kCmdViewNormal: return A::kModeChange;
    case 20203:
    case 20724:
    case 20804:
    case 20818:
    case 20820: return display ? A::kDispatch : A::kNotTaken;
    case 20800:
    case 20801: return browse ? A::kNotTaken : A::kDispatch;
    case kCmdToggleStructure: return A::kToggleStructure;
    case kCmdRunForm: return display ? A::kRunForm : A::kNotTaken;
    default:
      // The style-sheet ids form one unbroken range, both ends included, which is why they are
      // tested here and not listed as cases.
      return id >= kCmdLinkStyleSheet && id <= kCmdLastLinkedStyleSheet ? A::kStyleSheet : A::kNotTaken;
  }
}

// The position in the array is the id less 20341: 20341 gives P, 20347 gives H6 and 20353 gives
// DD. The order of the names is therefore fixed by the ids.
const char16_t* pvParagraphTypeElement(int id) {
  static constexpr std::array<const char16_t*, 13> kElements = {
      u"P", u"H1", u"H2", u"H3", u"H4", u"H5", u"H6", u"PRE", u"BLOCKQUOTE", u"ADDRESS", u"DL", u"DT", u"DD"};
  constexpr int kFirst = 20341;
  // The upper bound follows the array's size, but pvViewDispatchesToEditor spells out the same
  // range in numbers, so a new element means changing both.
  if (id < kFirst || id >= kFirst + int(kElements.size())) return nullptr;
  return kElements[std::size_t(id - kFirst)];
}

PVEditorFocusRule pvEditorFocusRule(int id, int currentType) {
  using R = PVEditorFocusRule;
  constexpr int kCopyFormat = 20101, kCopy = 57634, kCut = 57635, kPaste = 57637, kClear = 57632;
  // Must precede the general test at the end: 20101 also lies in the editor range, and outside the
  // browse view it would come out there as kDocumentWindow.
  if (id == kCopyFormat || id == kCopy || id == kCut || id == kPaste) return R::kInsideView;
  // The Delete key: the browse preview has nothing to delete.
  if (id == kClear) return currentType == kViewBrowse ? R::kNotHanded : R::kInsideView;
  // The document's history answers undo and redo in every view.
  if (id == PVOperation::kUndoCommand || id == PVOperation::kRedoCommand) return R::kDocumentWindow;
  // pvViewDispatchesToEditor refuses these ids, so without this line they would be handed on in no
  // view.
  if (pvParagraphTypeElement(id)) return currentType == kViewBrowse ? R::kNotHanded : R::kDocumentWindow;
  return pvViewDispatchesToEditor(id, currentType) ? R::kDocumentWindow : R::kNotHanded;
}

bool pvViewDispatchesToEditor(int id, int currentType) {
  constexpr int kFirstEditorCommand = 20000, kLastEditorCommand = 20925;
  constexpr int kFirstParagraphType = 20341, kLastParagraphType = 20353;
  if (id < kFirstEditorCommand || id > kLastEditorCommand) return false;
  if (id >= kFirstParagraphType && id <= kLastParagraphType) return false;
  const PVViewCommandAction action = pvViewCommandAction(id, currentType);
  // An id the table does not take still goes to the editor outside the browse view, as 20203 does
  // in plain text. In the browse view the table dispatches nothing, so the result there is false
  // for any id.
  return action == PVViewCommandAction::kDispatch ||
         (action == PVViewCommandAction::kNotTaken && currentType != kViewBrowse);
}

std::optional<PVCommandState> pvViewModeCommandState(int id, const PVViewHost& host) {
  const int type = host.GetViewType();
  // Answered before the editor test, so the toggle has a state even in a window without an editor.
  if (id == kCmdToggleStructure) {
    const PVSubView* current = host.GetCurrentView();
    // Compares sub-views, not types: the lookup for normal gives the main sub-view, which also
    // serves tags on. With no current view the command is disabled, though its check mark still
    // follows the pane.
    const bool inSplitter = current && (current == host.GetViewByType(kViewStructure) ||
                                        current == host.GetViewByType(kViewNormal));
    return PVCommandState{inSplitter, host.IsStructurePaneShown(), {}};
  }
  if (!host.GetDocEditor()) return std::nullopt;
  switch (id) {
    case kCmdViewBrowse: return PVCommandState{host.GetViewByType(kViewBrowse) != nullptr, type == kViewBrowse, {}};
    case kCmdViewPlainText: return PVCommandState{IsPlainTextViewAllowed(), type == kViewPlainText, {}};
    case kCmdViewTagsOn: return PVCommandState{true, type == kViewTagsOn, {}};
    case kCmdViewNormal: return PVCommandState{true, type == kViewNormal, {}};
    default: return std::nullopt;
  }
}

PVCommandState pvFormCommandState(const PVViewHost& host) {
  const bool display = IsDisplayViewType(host.GetViewType());
  // In plain text and browse the first test fails and no form is looked up.
  return PVCommandState{display && pvHasFormForElement(host.GetDocEditor(), kFormCommandMode), false, {}};
}
