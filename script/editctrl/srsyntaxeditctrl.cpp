/*
 * Keeps the editor's settings, maps keys and commands, shows the caret place and groups edits into
 * undo steps. CanEditWith runs ahead of an edit: it refuses it, or stores the selection and text
 * length for EndUpdate and takes an undo snapshot when the edit does not continue the last step.
 * New fonts go through SetEditFont, which reads colour entry 0 and finishes with SetTabSize.
 * m_bBusy and m_bBulk switch parts of this off during the control's own work.
 */
#include "script/editctrl/srsyntaxeditctrl.h"

#include "base/core/pvformat.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/win/pvvirtualkeys.h"
#include "resources/pvmenuresource.h"
#include "resources/pvresources.h"
#include "script/editctrl/sreditcommands.h"
#include "script/editctrl/srfindstate.h"
#include "script/editctrl/srflagscope.h"
#include "script/editctrl/srfontface.h"
#include "script/editctrl/srmuldiv.h"
#include "script/editctrl/srsettingsprofile.h"
#include "script/editctrl/srtextsnapshotstep.h"
#include "script/slformater.h"
#include "script/textblock/srformatcache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr std::u16string_view kDefaultFace = u"Courier New";
constexpr int kDefaultHeight = -13;
constexpr int kMaxTabSize = 20;
constexpr std::int32_t kFwNormal = 400;
constexpr std::int32_t kFwBold = 700;
constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::uint32_t kDefaultFormatMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_BOLD | CFM_ITALIC |
                                             CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK;

std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) out.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
  return out;
}

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// An integer whose base follows its prefix: 0x hexadecimal, a leading 0 octal.
long AutoBaseInt(std::u16string_view text) {
  // Reading stops at the first character that fits no number, and text without one gives 0; 010
  // gives 8.
  const std::string narrow = Narrow(text);
  return std::strtol(narrow.c_str(), nullptr, 0);
}

std::u16string ColourKey(int k) { return u"Color" + Widen(std::to_string(k)); }

// "colour,bold[,italic]"; false when there is no comma.
bool ParseColourEntry(std::u16string_view value, SRColourEntry& entry) {
  // The entry is untouched when this fails, so a missing value keeps the colour set before. The
  // value 0x000000ff,1 gives colour 0xff, bold on and, with no second comma, italic off.
  const std::size_t comma = value.find(u',');
  if (value.empty() || comma == std::u16string_view::npos) return false;
  const std::u16string_view rest = value.substr(comma + 1);
  const std::size_t second = rest.find(u',');
  entry.colour = static_cast<SRColorRef>(AutoBaseInt(value.substr(0, comma)));
  entry.bold = AutoBaseInt(rest.substr(0, second)) != 0;
  entry.italic = second != std::u16string_view::npos && AutoBaseInt(rest.substr(second + 1)) != 0;
  return true;
}

}  // namespace

CSRSyntaxEditCtrl::CSRSyntaxEditCtrl(ISRTextBlockView& view, int controlId) : CSRRichEditCtrl(view, controlId) {
  m_cfDefault = SRMakeCharFormat();
}

// Defaults apply when loading is not wanted or LoadSettings finds no saved section. A menu id set
// earlier is kept.
bool CSRSyntaxEditCtrl::Initialize(bool loadSettings) {
  m_dwEventMask = ENM_CHANGE | ENM_SELCHANGE | ENM_PROTECTED;
  if (!loadSettings || !LoadSettings()) SetDefaultSettings();
  if (m_nMenuId == 0) SetMenuId(kDefaultMenuId);
  return true;
}

// Colours and tab size are set first, because SetEditFont reads both.
void CSRSyntaxEditCtrl::SetDefaultSettings() {
  m_bAutoindent = 1;
  m_bKeywordCase = 1;
  m_bSyntaxColoring = 1;
  m_colours = kSRDefaultColours;
  m_nTabSize = 4;
  SetEditFont(nullptr, 0);
}

void CSRSyntaxEditCtrl::SetEditFont(const char16_t* face, int height) {
  m_bBusy = true;
  m_font = LOGFONTW{};
  m_font.lfHeight = height != 0 ? height : kDefaultHeight;
  SRSetFaceName(m_font, face ? std::u16string_view(face) : kDefaultFace);
  m_font.lfItalic = m_colours[0].italic ? 1 : 0;
  m_font.lfWeight = m_colours[0].bold ? kFwBold : kFwNormal;
  m_font.lfCharSet = kDefaultCharset;

  m_cfDefault = SRMakeCharFormat();
  m_cfDefault.dwMask = kDefaultFormatMask;
  m_cfDefault.dwEffects = CFE_PROTECTED | (m_colours[0].bold ? CFE_BOLD : 0) | (m_colours[0].italic ? CFE_ITALIC : 0);
  // Converts pixels to twips, 1440 to the inch: a height of -13 at 96 pixels per inch gives 13 *
  // 1440 / 96 = 195.
  m_cfDefault.yHeight = SRMulDiv(std::abs(m_font.lfHeight), 1440, CSRFormatCache::Instance().LogPixelsY());
  m_cfDefault.crTextColor = m_colours[0].colour;
  m_cfDefault.bCharSet = kDefaultCharset;
  std::copy(std::begin(m_font.lfFaceName), std::end(m_font.lfFaceName), m_cfDefault.szFaceName);

  // Font and size change on all text; the colouring's colours and bold stay.
  CHARFORMATW all = m_cfDefault;
  all.dwMask &= ~(CFM_COLOR | CFM_BOLD);
  SetDefaultCharFormat(m_cfDefault);
  SetCharFormat(SCF_ALL, all);
  SetDefaultCharFormat(m_cfDefault);
  m_bBusy = false;

  const int tabSize = m_nTabSize;
  // SetTabSize returns at once for an unchanged size, but a new font may have another character
  // width, so -1 forces the stops to be worked out again.
  m_nTabSize = -1;
  SetTabSize(tabSize);
}

void CSRSyntaxEditCtrl::SetTabSize(int n) {
  if (n < 0 || n > kMaxTabSize || n == m_nTabSize) return;
  m_bBusy = true;
  m_nTabSize = n;
  CSRFormatCache& cache = CSRFormatCache::Instance();
  int aveCharWidth = 0;
  if (ISRFontMeasurer* device = cache.LockDC()) {
    aveCharWidth = device->CharWidth(m_font, u'x');
    cache.UnlockDC();
  }
  // Four characters of 8 pixels at 96 pixels per inch make 32 * 1440 / 96 = 480 twips, so the
  // stops lie at 480, 960, 1440 and so on. Without a device the width is 0.
  m_nTabWidth = SRMulDiv(static_cast<long long>(n) * aveCharWidth, 1440, cache.LogPixelsX());
  m_pf = PARAFORMAT{};
  m_pf.cbSize = sizeof(PARAFORMAT);
  m_pf.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;
  m_pf.wAlignment = PFA_LEFT;
  m_pf.cTabCount = SR_MAX_TAB_STOPS;
  for (int i = 0; i < SR_MAX_TAB_STOPS; ++i) m_pf.rgxTabs[i] = (i + 1) * m_nTabWidth;
  const int anchor = TextBlock().Anchor();
  const int active = TextBlock().Active();
  // The paragraph format goes to the selection, so the whole text is selected for the moment and
  // the user's selection put back after.
  TextBlock().SetSel(0, -1);
  SetSelectionParaFormat(m_pf);
  SetSel(anchor, active);
  m_bBusy = false;
}

bool CSRSyntaxEditCtrl::LoadSettings(const char16_t* sectionName) {
  const std::u16string_view section = sectionName ? std::u16string_view(sectionName) : kSection;
  // SaveSettings marks a saved section with an entry that bears the section's own name and holds
  // 1. Without it nothing is changed. The integer reads below use the current value as default, so
  // a missing entry keeps it.
  if (!m_profile || m_profile->GetString(section, section, u"") != u"1") return false;
  const int tabSize = static_cast<int>(m_profile->GetInt(section, u"TabSize", m_nTabSize));
  m_bAutoindent = static_cast<int>(m_profile->GetInt(section, u"Autoindent", m_bAutoindent));
  m_bKeywordCase = static_cast<int>(m_profile->GetInt(section, u"KeywordCase", m_bKeywordCase));
  m_bSyntaxColoring = static_cast<int>(m_profile->GetInt(section, u"SyntaxColoring", m_bSyntaxColoring));
  for (int k = 0; k < kSRColourEntries; ++k)
    ParseColourEntry(m_profile->GetString(section, ColourKey(k), u""), m_colours[static_cast<std::size_t>(k)]);

  const std::u16string font = m_profile->GetString(section, u"Font", u"");
  const std::size_t comma = font.find(u',');
  // Without a face name and a comma the present font stays, and the tab size is applied on its
  // own.
  if (font.empty() || comma == std::u16string::npos || comma == 0) {
    SetTabSize(tabSize);
    return true;
  }
  m_nTabSize = tabSize;
  const std::u16string face = font.substr(0, comma);
  SetEditFont(face.c_str(), static_cast<int>(AutoBaseInt(std::u16string_view(font).substr(comma + 1))));
  return true;
}

void CSRSyntaxEditCtrl::SaveSettings(const char16_t* sectionName) {
  if (!m_profile) return;
  const std::u16string_view section = sectionName ? std::u16string_view(sectionName) : kSection;
  m_profile->WriteString(section, section, u"1");
  // Written in the form LoadSettings splits at the first comma, such as Courier New,-13.
  m_profile->WriteString(section, u"Font", SRFaceName(m_font) + u"," + Widen(std::to_string(m_font.lfHeight)));
  m_profile->WriteInt(section, u"TabSize", m_nTabSize);
  m_profile->WriteInt(section, u"Autoindent", m_bAutoindent);
  m_profile->WriteInt(section, u"KeywordCase", m_bKeywordCase);
  m_profile->WriteInt(section, u"SyntaxColoring", m_bSyntaxColoring);
  for (int k = 0; k < kSRColourEntries; ++k) {
    const SRColourEntry& entry = m_colours[static_cast<std::size_t>(k)];
    char value[40];
    std::snprintf(value, sizeof value, "0x%08x,%d,%d", entry.colour, entry.bold, entry.italic);
    m_profile->WriteString(section, ColourKey(k), Widen(value));
  }
}

SREditorSettings CSRSyntaxEditCtrl::Settings() const {
  return {m_bAutoindent, m_bKeywordCase, m_bSyntaxColoring, m_nTabSize, m_font, m_colours};
}

// The fields come first because SetEditFont reads them. Setting the text again recolours it under
// the new settings; it is copied beforehand, since SetText replaces the very text it would be
// reading. The selection is restored because SetText moves the caret to 0.
void CSRSyntaxEditCtrl::ApplySettings(const SREditorSettings& settings) {
  m_nTabSize = settings.tabSize;
  m_bAutoindent = settings.autoindent;
  m_bKeywordCase = settings.keywordCase;
  m_bSyntaxColoring = settings.syntaxColoring;
  m_colours = settings.colours;
  SuspendRedraw();
  const std::u16string face = SRFaceName(settings.font);
  SetEditFont(face.c_str(), settings.font.lfHeight);
  const int anchor = TextBlock().Anchor();
  const int active = TextBlock().Active();
  SetText(std::u16string(TextBlock().Text()));
  SetSel(anchor, active);
  ResumeRedraw();
}

// Calls nest, and only the first can switch drawing off. With countOnly that first call just
// counts, and m_bRedrawOff stays false so that ResumeRedraw leaves drawing alone.
void CSRSyntaxEditCtrl::SuspendRedraw(bool countOnly) {
  if (m_nRedrawDepth++ == 0 && !countOnly) {
    m_bRedrawOff = true;
    SetRedraw(false);
  }
}

void CSRSyntaxEditCtrl::ResumeRedraw() {
  if (m_nRedrawDepth == 0 || --m_nRedrawDepth > 0 || !m_bRedrawOff) return;
  m_bRedrawOff = false;
  SetRedraw(true);
  View().Invalidate();
}

int CSRSyntaxEditCtrl::GetLineHeight() const {
  CSRFormatCache& cache = CSRFormatCache::Instance();
  ISRFontMeasurer* device = cache.LockDC();
  if (!device) return 0;
  const int height = device->Measure(m_font).nHeight;
  cache.UnlockDC();
  return height;
}

int CSRSyntaxEditCtrl::TranslateKey(std::uint16_t key, bool shift, bool ctrl, bool alt) const {
  // These are the flag bits of Windows accelerator entries: 1 virtual key, 4 Shift, 8 Ctrl, 0x10
  // Alt. Ctrl+Shift gives 13. The mask 0x1D compares just these bits and ignores others in the
  // entry.
  const std::uint16_t flags = static_cast<std::uint16_t>(1 | (shift ? 4 : 0) | (ctrl ? 8 : 0) | (alt ? 0x10 : 0));
  for (const PVResourceAccel& accel : pvLoadAcceleratorResource(m_nMenuId))
    if (accel.key == key && (accel.flags & 0x1D) == flags) return accel.command;
  // The menu's accelerators go first; these fixed keys serve only when none matched, and 0 means
  // no command.
  if (alt && key == pvvk::kBack) return shift ? srcmd::kEditRedo : srcmd::kEditUndo;
  if (!ctrl || alt) return 0;
  switch (key) {
    case 'V': return srcmd::kEditPaste;
    case 'X': return srcmd::kEditCut;
    case 'Y': return srcmd::kEditRedo;
    case 'Z': return srcmd::kEditUndo;
    default: return 0;
  }
}

bool CSRSyntaxEditCtrl::OnCommand(int id) {
  if (id == kSettingsCommand) {
    if (EditSettings()) SaveSettings(kSection.data());
    return true;
  }
  switch (id) {
    case kIndentCommand: IndentSelection(); return true;
    case kOutdentCommand: OutdentSelection(); return true;
    case kCommentCommand: CommentSelection(); return true;
    case kUncommentCommand: UncommentSelection(); return true;
    case kFindCommand: FindDialog(); return true;
    case kReplaceCommand: ReplaceDialog(); return true;
    case kFindNextCommand: FindNext(); return true;
    case kPageSetupCommand: SetUpPrintPage(); return true;
    default: break;
  }
  if (id == srcmd::kEditUndo || id == srcmd::kEditRedo) {
    // Undo and redo end the running group, so that typing afterwards gets its own step.
    m_nPrevKind = kSRChangeOther;
    return m_undo.OnCommand(id);
  }
  return CSRRichEditCtrl::OnCommand(id);
}

bool CSRSyntaxEditCtrl::IsCommandEnabled(int id) const {
  if (const std::optional<bool> undo = m_undo.IsCommandEnabled(id)) return *undo;
  switch (id) {
    case kIndentCommand:
    case kOutdentCommand: return TextBlock().HasSelection();
    case kCommentCommand:
    case kUncommentCommand:
    case kPageSetupCommand: return true;
    case kFindCommand:
    case kReplaceCommand: return GetTextLength() > 0;
    case kFindNextCommand: return GetTextLength() > 0 && !CSRFindState::Instance().findText.empty();
    case srcmd::kEditPaste: return !m_bReadOnly && CSRRichEditCtrl::IsCommandEnabled(id);
    default: break;
  }
  return id == kSettingsCommand || CSRRichEditCtrl::IsCommandEnabled(id);
}

void CSRSyntaxEditCtrl::UpdateStatusPlace() {
  const CSRTextBlockEdit& block = TextBlock();
  const int line = block.FindLine(block.Active());
  m_nStatusLine = line + 1;
  const int start = block.Lines()[static_cast<std::size_t>(line)].start;
  // A Tab counts as the tab size, wherever it stands.
  m_nStatusColumn = 1;
  for (int pos = start; pos < block.Active(); ++pos) m_nStatusColumn += block.CharAt(pos) == u'\t' ? m_nTabSize : 1;
}

void CSRSyntaxEditCtrl::NoteCaretLine() {
  const CSRTextBlockEdit& block = TextBlock();
  if (block.HasSelection()) return;
  const int line = block.FindLine(block.Active());
  // The exchange stores the new line and yields the old one, so the notice comes only when they
  // differ. While text is selected the stored line stays, and a move is noticed once the selection
  // has gone.
  if (line == std::exchange(m_nCaretLine, line)) return;
  OnCaretLineChanged(line, block.Active());
}

void CSRSyntaxEditCtrl::UpdateStatusPane() {
  if (!m_statusBar || !m_statusBar->HasPane(kStatusPaneId)) return;
  std::u16string text;
  if (View().HasFocus()) {
    const std::u16string format(pvResourceString(kStatusMessage).value_or(u""));
    const PVFormatArg args[] = {PVFormatArg(m_nStatusLine), PVFormatArg(m_nStatusColumn)};
    text = pvFormatMessageToString(format.c_str(), args);
  }
  m_statusBar->SetPaneText(kStatusPaneId, text);
}

void CSRSyntaxEditCtrl::OnSetFocus() {
  CSRRichEditCtrl::OnSetFocus();
  UpdateStatusPane();
}

void CSRSyntaxEditCtrl::OnKillFocus() {
  CSRRichEditCtrl::OnKillFocus();
  // An edit announced by CanEditWith but not carried out is forgotten here, so that EndUpdate does
  // not match it with a later change.
  m_bChangePending = false;
  UpdateStatusPane();
}

std::u16string CSRSyntaxEditCtrl::GetCommentPrefix() const {
  return m_formatter ? m_formatter->GetLineComment() : std::u16string(u"?");
}

void CSRSyntaxEditCtrl::InsertTextBulk(std::u16string_view text, int pos) {
  // With m_bBulk set, OnTextChanged leaves the modified state alone and EndUpdate gives no caret
  // line notice. Both scopes last to the end of the method, so they still hold while EndUpdate
  // runs.
  const SRFlagScope bulk(m_bBulk, true);
  const SRFlagScope noCase(m_bKeywordCase, 0);
  BeginUpdate();
  TextBlock().Insert(std::clamp(pos, 0, GetTextLength()), text);
  EndUpdate();
}

void CSRSyntaxEditCtrl::DeleteRangeBulk(int start, int end) {
  if (start > end) std::swap(start, end);
  const SRFlagScope bulk(m_bBulk, true);
  const SRFlagScope noCase(m_bKeywordCase, 0);
  start = std::clamp(start, 0, GetTextLength());
  end = std::clamp(end, start, GetTextLength());
  // The selection follows the text it stood in; inside the deleted range it
  // closes up at its start.
  const auto follow = [start, end](int pos) { return pos <= start ? pos : pos < end ? start : pos - (end - start); };
  // Worked out before the deletion, while positions still refer to the old text. Deleting 5 to 9
  // leaves position 3 alone, closes 7 up to 5 and moves 12 to 8.
  const int anchor = follow(TextBlock().Anchor());
  const int active = follow(TextBlock().Active());
  BeginUpdate();
  TextBlock().Delete(start, end - start);
  TextBlock().SetSel(anchor, active);
  EndUpdate();
}

void CSRSyntaxEditCtrl::SetCaret(int line, int column) {
  const int pos = LineIndex(line) + column;
  SetSel(pos, pos);
  ScrollCaret();
}

void CSRSyntaxEditCtrl::OnTextChanged(bool, int start, int end) {
  if (m_bBulk || start == end) return;
  m_bChanged = 1;
  SetDocumentModified();
}

void CSRSyntaxEditCtrl::RecordUndoStep(int, int, int) {
  // The snapshot is built from the control as it stands, so this must run before the edit; the
  // range and kind are not used.
  m_undo.Add(std::make_unique<CSRTextSnapshotStep>(*this), true);
}

bool CSRSyntaxEditCtrl::Undo() {
  m_nPrevKind = kSRChangeOther;
  return m_undo.Undo(true);
}

bool CSRSyntaxEditCtrl::Redo() {
  m_nPrevKind = kSRChangeOther;
  return m_undo.Redo(true);
}

void CSRSyntaxEditCtrl::ClearUndoHistory() {
  m_nPrevKind = kSRChangeOther;
  m_nPrevStart = m_nPrevEnd = -1;
  m_undo.Clear();
}

bool CSRSyntaxEditCtrl::ContinuesUndoStep(int kind, unsigned key, int start, int end) const {
  // Storing kSRChangeOther as the previous kind is how other methods break a group, since that
  // kind never continues.
  if (kind != m_nPrevKind) return false;
  // Typing continues while the caret moves on by one, say from 5 to 6. For single deletions,
  // Delete repeats the range 5 to 6, and Backspace follows 7 to 8 with 6 to 7. A two-character
  // line break is a step of its own.
  if (kind == kSRChangeTyping) return m_nPrevStart == m_nPrevEnd && start == end && start == m_nPrevStart + 1;
  // Repeated Delete or repeated Backspace; one after the other starts a new step.
  if (kind == kSRChangeDelete)
    return key == m_nPrevKey && m_nPrevEnd - m_nPrevStart == 1 && end - start == 1 &&
           (start == m_nPrevStart || end == m_nPrevStart);
  return false;
}

void CSRSyntaxEditCtrl::TrackChange(int kind, unsigned key, int start, int end) {
  // Must be asked before the fields are overwritten, as it compares with the previous change.
  const bool continues = ContinuesUndoStep(kind, key, start, end);
  m_nPrevKind = kind;
  m_nPrevKey = key;
  m_nPrevStart = start;
  m_nPrevEnd = end;
  if (!continues) RecordUndoStep(start, end, kind);
}

bool CSRSyntaxEditCtrl::CanEditWith(SREditKind kind, std::uintptr_t wParam, std::intptr_t lParam) {
  // Busy work and character formats pass without checks, pending change or undo step.
  if (m_bBusy || kind == SREditKind::CharFormat) return true;
  if (!m_bBulk && (m_bReadOnly || IsChangeRefused(ProtectionNotice(kind, wParam, lParam)) ||
                   !CSRRichEditCtrl::CanEditWith(kind, wParam, lParam))) {
    pvUserInterface().Beep();
    return false;
  }
  int a = 0;
  int b = 0;
  GetSel(a, b, true);
  // Taken before the edit, because ApplyTrackedChange finds the changed range from this selection
  // and length.
  m_pending = {kind, static_cast<unsigned>(wParam), a, b, GetTextLength()};
  m_bChangePending = true;
  if (m_bBulk) return true;
  if (m_bOneUndoStep) {
    // In this mode the first edit takes the snapshot and later ones take none, so a single step
    // covers them all.
    if (!std::exchange(m_bOneStepTaken, true)) RecordUndoStep(a, b, kSRChangeOther);
    m_nPrevKind = kSRChangeOther;
    return true;
  }

  int changeKind = kSRChangeOther;
  switch (kind) {
    case SREditKind::ReplaceSel: changeKind = kSRChangeReplaceSel; break;
    case SREditKind::Cut: changeKind = kSRChangeCut; break;
    case SREditKind::Paste: changeKind = kSRChangePaste; break;
    case SREditKind::Char:
      // Typing "ab cd" gives two steps: "ab", and then the blank together with "cd".
      changeKind = kSRChangeTyping;
      // Every blank starts a new step, so one undo takes back a word.
      if (wParam == u'\t' || wParam == u'\r' || wParam == u' ') m_nPrevKind = kSRChangeOther;
      break;
    case SREditKind::Key:
      if (wParam != pvvk::kBack && wParam != pvvk::kDelete) break;
      // Only a and b are widened here, to the characters the key will remove; m_pending keeps the
      // empty selection, from which ApplyTrackedChange works out the range itself.
      changeKind = kSRChangeDelete;
      // A line break is one deletion of both its characters.
      if (a == b && wParam == pvvk::kBack) a = TextBlock().CharLeft(a);
      if (a == b && wParam == pvvk::kDelete) b = TextBlock().CharRight(b);
      if (a == b) return true;  // nothing to delete at either end of the text
      break;
    default: break;
  }
  TrackChange(changeKind, static_cast<unsigned>(wParam), a, b);
  return true;
}
