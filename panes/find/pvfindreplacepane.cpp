/*
 * Keeps the state of the find and replace pane and works out which command a button press stands
 * for, leaving the window to a face that is told to update after changes. The first Show sets up
 * the sheet, and each later one refreshes the element lists and the enabling from the editor
 * source. What the user types lives in one pair of boxes per page; Press checks the active page,
 * copies its boxes into the find and replacement texts and returns the command for the caller to
 * send. The settings supply the options of a new sheet, and clicks on the stored ones are written
 * back.
 */
#include "panes/find/pvfindreplacepane.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "engine/host/pvenginealerts.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <algorithm>

namespace {

enum : PVUInt16 {
  kMsgNotFound = 3671,
  kMsgCannotReplace = 3672,
  kMsgCount = 3676,
  kMsgReplaceErrorPlain = 3677,
  kMsgReplaceError = 3678,
  kMsgFindErrorPlain = 3680,
  kMsgFindError = 3681,
  kMsgConstraintErrorPlain = 3683,
  kMsgConstraintError = 3684,
};

constexpr const char16_t* kExpandVariable = u"Find_and_Replace_dialog_expand";
constexpr std::size_t kSelectionLimit = 256;
constexpr int kFindNextCommand = 20102;
// The page number is added to this, so the entity page gives 475 + 2 = 477.
constexpr int kFirstFindCommand = 475;  // 475 text, 476 element, 477 entity

// Text made only of white space comes out empty, because the first index then runs up to the last.
std::u16string trimmed(std::u16string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && pvIsXmlSpace(text[first])) ++first;
  while (last > first && pvIsXmlSpace(text[last - 1])) --last;
  return std::u16string(text.substr(first, last - first));
}

// The trimmed text goes to the top of the list, once; an empty one changes nothing.
void updateHistory(std::vector<std::u16string>& history, std::u16string& editText) {
  const std::u16string text = trimmed(editText);
  if (text.empty()) return;
  // Removing the old entry before inserting moves a repeated text to the top: with "a", "b"
  // listed, typing " b " gives "b", "a" and leaves "b" in the box. The comparison is exact, so "B"
  // would be a separate entry.
  std::erase(history, text);
  history.insert(history.begin(), text);
  editText = text;
}

bool hasEntry(const std::vector<std::u16string>& entries, std::u16string_view text) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const std::u16string& e) { return pvEqualNoCase(e, text); });
}

// The stored option each of the first four boxes keeps.
struct StoredOption {
  PVFindReplacePane::Option option;
  const char16_t* variable;
  bool PVStartupSettings::*flag;
};
// Options missing from this table change only their box when clicked; ClickOption writes nothing
// for them.
constexpr StoredOption kStoredOptions[] = {
    {PVFindReplacePane::kCaseSensitive, u"find_case_sensitive", &PVStartupSettings::find_case_sensitive},
    {PVFindReplacePane::kPatterns, u"find_patterns", &PVStartupSettings::find_patterns},
    {PVFindReplacePane::kWholeWords, u"find_whole_words", &PVStartupSettings::find_whole_words},
    {PVFindReplacePane::kWrap, u"find_wrap", &PVStartupSettings::find_wrap},
};

// Maps ids 1101 to 1108 onto indexes 0 to 7 of the eight checks; an option with an id outside that
// range would need a larger array.
std::size_t checkIndex(PVFindReplacePane::Option option) { return std::size_t(option - 1101); }

}  // namespace

PVInt32 pvElementIndexFromTag(std::u16string_view text,
                              const std::vector<PVFindEditorState::Element>& elements) {
  // The first ">" has to be the last character: "<para>" has it at 5 of 6 and passes, while
  // "<a><b>" has it at 2 and is refused. The size test comes first so that the subtractions here
  // and below cannot wrap around.
  if (text.size() < 2 || text.front() != u'<' || text.find(u'>') != text.size() - 1) return -1;
  const std::u16string name = trimmed(text.substr(1, text.size() - 2));
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // The match respects case, although the drop-down list drops tags that differ only in case; a
    // typed tag can therefore name an element the list leaves out.
    if (elements[i].shownName == name) return PVInt32(i);
  }
  return -1;
}

// Type 29 has no replacement box and type 46 no constraint box. The expanded state is read here
// and written back by the destructor.
PVFindReplacePane::PVFindReplacePane(int paneType, PVFindEditorSource editorSource)
    : editorSource_(std::move(editorSource)), showReplacement_(paneType != 29),
      showConstraint_(paneType != 46), expanded_(pvGetIniBool(kExpandVariable, false)) {}

PVFindReplacePane::~PVFindReplacePane() { setrc(kExpandVariable, expanded_ ? u"true" : u"false"); }

// ---- Showing ----

PVPane* PVFindReplacePane::Show(bool show) {
  // The sheet and its lists are brought up to date before the face appears, so its first display
  // already has them.
  if (show && !hasPages_) InitializeSheet();
  if (show) Refresh(true);
  if (face_) face_->Show(show);
  PVPane::Show(show);
  return this;
}

bool PVFindReplacePane::IsShown() const { return face_ ? face_->IsVisible() : PVPane::IsShown(); }

void PVFindReplacePane::Hide() { Show(false); }

void PVFindReplacePane::UpdateFace() {
  if (face_) face_->Update();
}

void PVFindReplacePane::InitializeSheet() {
  hasPages_ = true;
  tabs_.SelectTab(kTextPage);
  // A find text set before the sheet existed was only stored, so it is put into the box now.
  edit_[kTextPage][0] = findText_;
  // A new sheet starts from the options the user chose last.
  const PVStartupSettings& settings = pvSettings();
  for (const StoredOption& stored : kStoredOptions) SetCheck(stored.option, settings.*stored.flag);
  SetCheck(kBackward, settings.find_backward);
  SetCheck(kSkipReadOnly, true);
  if (editorSource_) {
    RefillElementLists(editorSource_(true));
    constraintEntries_.push_back(u"      ");
  }
}

void PVFindReplacePane::Refresh(bool force) {
  // Asks without the element names first, since collecting them walks the whole document type;
  // they are fetched only when the lists need refilling. With no active editor the old lists stay.
  const PVFindEditorState state = editorSource_ ? editorSource_(false) : PVFindEditorState();
  if (state.editor && (force || state.editor != listsEditor_ || state.docTypeName != listsDocType_)) {
    RefillElementLists(editorSource_(true));
  }
  ApplyEnabling(state);
  UpdateFace();
}

void PVFindReplacePane::RefillElementLists(const PVFindEditorState& state) {
  listsEditor_ = state.editor;
  listsDocType_ = state.docTypeName;
  // The full list is kept beside the filtered entries, because pvElementIndexFromTag returns
  // indexes into this one and Press uses them to find the qualified name.
  elements_ = state.elements;
  elementEntries_.clear();
  for (const PVFindEditorState::Element& element : elements_) {
    if (element.shownName.empty()) continue;
    const std::u16string tag = u"<" + element.shownName + u">";
    if (!hasEntry(elementEntries_, tag)) elementEntries_.push_back(tag);
  }
  constraintEntries_ = elementEntries_;
}

void PVFindReplacePane::ApplyEnabling(const PVFindEditorState& state) {
  using Mode = PVFindEditorState::Mode;
  const bool any = state.mode != Mode::kNone;
  const bool structure = state.mode == Mode::kStructure;
  // In the order of the Enabling fields: source mode gives true, true, false, false, false, so
  // only text can be searched there.
  enabling_ = {any, any, structure, structure, structure};
  tabs_.EnableTab(kElementPage, structure);
  tabs_.EnableTab(kEntityPage, structure);
}

bool PVFindReplacePane::RequestPage(Page page) {
  const bool selected = tabs_.RequestTab(page);
  // Runs whether or not the tab was selected, so the window falls back to the real page after a
  // refusal.
  UpdateFace();
  return selected;
}

// ---- Texts, commands and options ----

std::u16string PVFindReplacePane::GetFindText() { return findText_; }
std::u16string PVFindReplacePane::GetReplaceText() { return replaceText_; }

std::u16string PVFindReplacePane::GetConstraintText() const {
  return showConstraint_ ? constraintText_ : std::u16string();
}

void PVFindReplacePane::SetFindText(std::u16string_view text) {
  findText_ = text;
  // Only the active page's box takes the text; the other pages keep what was typed there.
  if (hasPages_) edit_[GetActivePage()][0] = findText_;
  UpdateFace();
}

void PVFindReplacePane::SetReplaceText(std::u16string_view text) {
  replaceText_ = text;
  if (hasPages_) edit_[GetActivePage()][1] = replaceText_;
  UpdateFace();
}

int PVFindReplacePane::GetFindCommand() const {
  // Without a sheet there is no page to go by, and the general find next command is used.
  return hasPages_ ? kFirstFindCommand + GetActivePage() : kFindNextCommand;
}

bool PVFindReplacePane::IsChecked(Option option) const { return checks_[checkIndex(option)]; }

void PVFindReplacePane::SetCheck(Option option, bool on) { checks_[checkIndex(option)] = on; }

void PVFindReplacePane::ClickOption(Option option, bool on) {
  SetCheck(option, on);
  for (const StoredOption& stored : kStoredOptions) {
    if (stored.option != option) continue;
    // The running settings and the stored variable are both written: the first serves a sheet made
    // later in this session, the second keeps the choice beyond it.
    pvSettings().*stored.flag = on;
    setrc(stored.variable, on ? u"true" : u"false");
  }
}

bool PVFindReplacePane::AreButtonsEnabled(Page page) const {
  // Only the find box is tested, for all three buttons; the replacement box plays no part.
  const std::u16string& text = edit_[page][0];
  switch (page) {
    case kTextPage: return enabling_.textPage && !text.empty();
    // One start tag: the first ">" ends the text.
    case kElementPage:
      return enabling_.elementTab && text.size() >= 2 && text.front() == u'<' &&
             text.find(u'>') == text.size() - 1;
    case kEntityPage: return enabling_.entityTab && !text.empty() && text.front() == u'&';
  }
  return false;
}

int PVFindReplacePane::ReplaceCommand(Page page, Button button) const {
  // On the text page Replace All gives 481, or 485 with the markup box checked. The element page
  // has no such variant and gives 479 or 482.
  const bool all = button == Button::kReplaceAll;
  if (page == kTextPage) return IsChecked(kReplaceWithMarkup) ? (all ? 485 : 484) : (all ? 481 : 478);
  if (page == kEntityPage) return IsChecked(kReplaceWithText) ? (all ? 487 : 486) : (all ? 483 : 480);
  return all ? 482 : 479;
}

PVFindReplacePane::Command PVFindReplacePane::Press(Button button) {
  const Page page = GetActivePage();
  // An empty command has id 0, which pvDispatchFindCommand does not send.
  if (!AreButtonsEnabled(page)) return {};
  Command command;
  command.id = button == Button::kFind ? kFirstFindCommand + page : ReplaceCommand(page, button);
  if (page == kElementPage) {
    // Find names the element to look for, while the replace buttons name the one to put in its
    // place. With "<para>" to find and an empty replacement box, Find works but Replace returns an
    // empty command.
    const std::u16string& tag = edit_[page][button == Button::kFind ? 0 : 1];
    const PVInt32 element = pvElementIndexFromTag(tag, elements_);
    if (element < 0) return {};
    command.elementName = elements_[std::size_t(element)].qualifiedName;
  } else {
    updateHistory(history_[page][0], edit_[page][0]);
    updateHistory(history_[page][1], edit_[page][1]);
  }
  // Copied after the histories are updated, so "word " is searched as "word". Text of white space
  // alone is not trimmed there and stays searchable as typed.
  findText_ = edit_[page][0];
  replaceText_ = edit_[page][1];
  UpdateFace();
  return command;
}

void PVFindReplacePane::ToggleExpanded() {
  expanded_ = !expanded_;
  UpdateFace();
}

bool PVFindReplacePane::IsOptionShown(Option option) const {
  if (!expanded_) return false;
  // The two replacement options belong to one page each and share no page; neither is shown on the
  // element page.
  if (option == kReplaceWithMarkup) return GetActivePage() == kTextPage;
  if (option == kReplaceWithText) return GetActivePage() == kEntityPage;
  return true;
}

bool PVFindReplacePane::IsOptionEnabled(Option option) const {
  const bool textOnly = option == kCaseSensitive || option == kPatterns || option == kWholeWords;
  return !textOnly || GetActivePage() == kTextPage;
}

void PVFindReplacePane::FillFromSelection(std::u16string_view selectionText) {
  // Cleared before the test for an empty selection, so an old constraint goes even when the find
  // text is kept.
  constraintText_.clear();
  const std::u16string_view text = selectionText.substr(0, kSelectionLimit);
  if (text.empty()) return;
  findText_ = text;
  // The text page's box is filled whichever page is active, because a selection's text is plain
  // text and not a tag or an entity reference.
  if (hasPages_) edit_[kTextPage][0] = findText_;
  UpdateFace();
}

// The texts and histories survive; the next Show sets up the sheet again, with the options
// reloaded from the settings and the text page selected.
void PVFindReplacePane::DestroyPages() { hasPages_ = false; }

// ---- Messages ----

void PVFindReplacePane::ErrorBox(const std::u16string& text) { pvErrorBox(text.c_str()); }

void PVFindReplacePane::InfoBox(const std::u16string& text) {
  // A message that loads as an empty string shows no box at all.
  if (!text.empty()) pvInfoBox(text.c_str());
}

bool PVFindReplacePane::AskContinue(PVUInt16 message) {
  // Only Yes continues; any other answer counts as a refusal.
  return pvMessageBox(pvLoadMessage(message), pvmb::kYesNo | pvmb::kIconQuestion,
                      pvGetMessageCaption().c_str()) == pvid::kYes;
}

// The message is composed whole, however long the pattern's error text.
void PVFindReplacePane::ShowError(PVUInt16 withText, PVUInt16 withoutText, const PVWChar* text) {
  std::u16string message;
  // Null and empty error texts are treated alike and take the plain message, which has no place
  // for a detail.
  if (text && *text) pvFormatMessageString(message, withText, text);
  else message = pvLoadMessage(withoutText);
  ErrorBox(message);
}

void PVFindReplacePane::ShowFindError(const PVWChar* text, PVInt32) {
  ShowError(kMsgFindError, kMsgFindErrorPlain, text);
}

void PVFindReplacePane::ShowReplaceError(const PVWChar* text, PVInt32) {
  ShowError(kMsgReplaceError, kMsgReplaceErrorPlain, text);
}

void PVFindReplacePane::ShowConstraintError(const PVWChar* text, PVInt32) {
  ShowError(kMsgConstraintError, kMsgConstraintErrorPlain, text);
}

void PVFindReplacePane::ShowNotFound() { InfoBox(pvLoadMessage(kMsgNotFound)); }
void PVFindReplacePane::ShowCannotReplace() { InfoBox(pvLoadMessage(kMsgCannotReplace)); }
void PVFindReplacePane::ShowMessage(PVUInt16 message) { InfoBox(pvLoadMessage(message)); }

void PVFindReplacePane::ShowCount(PVInt32 found, PVInt32 replaced) {
  std::u16string message;
  InfoBox(pvFormatMessageString(message, kMsgCount, found, replaced));
}
