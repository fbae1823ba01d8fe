/*
 * Carries out the standard edit commands on the text block and the clipboard. OnCommand sends an
 * id to its handler, and IsCommandEnabled answers for the same ids. Cut, clear and paste ask
 * CanEdit first and then change the block between BeginUpdate and EndUpdate, while copy only reads
 * it. Formats travel beside the plain text as serialized runs.
 */
#include "script/editctrl/srtextblockctrl.h"

#include "script/editctrl/sreditcommands.h"
#include "script/editctrl/srclipboard.h"
#include "script/textblock/srformatruns.h"

#include <string>
#include <vector>

bool CSRTextBlockCtrl::OnCommand(int id) {
  switch (id) {
    case srcmd::kEditCut: OnEditCut(); return true;
    case srcmd::kEditCopy: Copy(); return true;
    case srcmd::kEditPaste: OnEditPaste(); return true;
    case srcmd::kEditClear: OnEditClear(); return true;
    case srcmd::kEditSelectAll: OnEditSelectAll(); return true;
    default: return false;
  }
}

bool CSRTextBlockCtrl::IsCommandEnabled(int id) const {
  switch (id) {
    case srcmd::kEditCut:
    case srcmd::kEditCopy:
    case srcmd::kEditClear: return HasSelection();
    case srcmd::kEditPaste: return m_clipboard && m_clipboard->HasText();
    case srcmd::kEditSelectAll: return true;
    default: return false;
  }
}

void CSRTextBlockCtrl::Copy() {
  int a = 0;
  int b = 0;
  if (!GetSel(a, b, true) || !m_clipboard) return;
  CSRTextBlockEdit& block = TextBlock();
  SRFORMATRUNS runs;
  std::vector<std::uint8_t> attributes;
  const bool formats = block.GetFormats(runs, a, b - a);
  if (formats) {
    // The first call, without a buffer, gives the size for the one that the second call fills.
    attributes.resize(static_cast<std::size_t>(runs.Serialize(nullptr, 0)));
    runs.Serialize(attributes.data(), static_cast<int>(attributes.size()));
  }
  // One place more than the text needs, for a closing null: five selected characters take six, and
  // pop_back drops the sixth.
  std::u16string text(static_cast<std::size_t>(b - a) + 1, u'\0');
  block.CopyText(text.data(), static_cast<int>(text.size()), a, b - a);
  text.pop_back();
  m_clipboard->Put(text, formats ? &attributes : nullptr);
}

void CSRTextBlockCtrl::DeleteSelection() {
  BeginUpdate();
  TextBlock().DeleteSelection();
  EndUpdate();
}

void CSRTextBlockCtrl::OnEditCut() {
  // Asked before the copy, so that a refused cut leaves the clipboard as it was.
  if (!CanEdit(SREditKind::Cut, 0)) return;
  Copy();
  DeleteSelection();
}

void CSRTextBlockCtrl::OnEditClear() {
  if (CanEdit(SREditKind::Clear, 0)) DeleteSelection();
}

void CSRTextBlockCtrl::OnEditPaste() {
  std::u16string text;
  std::vector<std::uint8_t> attributes;
  bool hasAttributes = false;
  if (!m_clipboard || !m_clipboard->Take(text, attributes, hasAttributes)) return;
  if (const std::size_t nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
  // An empty paste stops here and so does not delete the selection.
  if (text.empty() || !CanEdit(SREditKind::Paste, 0)) return;

  // Another program may offer the attributes format: its runs are used only
  // when they parse and fit the text, else the text goes in plain.
  SRFORMATRUNS runs;
  // The order matters: Parse fills the runs that the tests after it look at. The fit is checked
  // against the text as already cut at its first null.
  const bool formatted = hasAttributes && PastesFormats() &&
                         runs.Parse(attributes.data(), static_cast<int>(attributes.size())) == 0 &&
                         !runs.charFormats.empty() && runs.FitsText(static_cast<int>(text.size()));
  BeginUpdate();
  CSRTextBlockEdit& block = TextBlock();
  block.DeleteSelection();
  // Taken only now, because deleting the selection changes the positions behind it.
  const int pos = block.Active();
  const int n = formatted ? block.InsertWithFormats(pos, text, runs) : block.Insert(pos, text);
  if (n > 0) block.SetSel(pos + n, pos + n);
  EndUpdate();
}
