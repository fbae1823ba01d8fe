// What the design view takes from drops and checks of its controls: an
// object kind dragged from the palette ("!" and the kind's command id)
// becomes a new object at the drop point, and the mnemonic check finds the
// controls whose marked letters clash.
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/objects/larkctrlpictures.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <array>
#include <cctype>
#include <limits>

namespace {

constexpr PVUInt32 kStrNoMnemonicClash = 26658, kStrFoundTwice = 26659, kStrSelectThem = 26660;
constexpr PVUInt32 kStrMnemonics = 26666;
// The key-state flag of the Ctrl key in a drag, and the effects answered.
constexpr PVUInt32 kDragKeyControl = 0x0008;
constexpr int kDropCopy = 1, kDropMove = 2;

// Lower-casing makes a marked S and a marked s the same letter, and the cast keeps std::tolower
// defined for bytes above 127. A zero stays zero, which both callers read as no mnemonic.
char mnemonicOf(const CLarkOb& object) {
  std::string caption;
  object.GetText(caption);
  return char(std::tolower(static_cast<unsigned char>(LarkGetMnemonic(caption))));
}

}  // namespace

// Parses strictly, so ordinary text falls through to the run view: "!123" gives 123, while "!",
// "!12a", "!0" and "!65536" give none.
std::optional<PVUInt16> CLarkView::GetDroppedKind(std::u16string_view text) {
  if (text.size() < 2 || text.front() != u'!') return std::nullopt;
  PVUInt32 kind = 0;
  for (const char16_t digit : text.substr(1)) {
    if (digit < u'0' || digit > u'9') return std::nullopt;
    kind = kind * 10 + PVUInt32(digit - u'0');
    // Checked after each digit, so the sum cannot wrap: at most 65535 is carried over, and 65535 *
    // 10 + 9 still fits 32 bits.
    if (kind > std::numeric_limits<PVUInt16>::max()) return std::nullopt;
  }
  if (kind == 0) return std::nullopt;
  return PVUInt16(kind);
}

int CLarkView::OnDragEnter(const std::u16string* text, PVUInt32 keyState, LarkPoint device) {
  if (IsDesignMode() && text && GetDroppedKind(*text)) return keyState & kDragKeyControl ? kDropCopy : kDropMove;
  return CLarkRunView::OnDragEnter(text, keyState, device);
}

int CLarkView::OnDragOver(const std::u16string* text, PVUInt32 keyState, LarkPoint device) {
  if (IsDesignMode() && text && GetDroppedKind(*text)) return keyState & kDragKeyControl ? kDropCopy : kDropMove;
  return CLarkRunView::OnDragOver(text, keyState, device);
}

bool CLarkView::OnDrop(const std::u16string* text, int effect, LarkPoint device) {
  const std::optional<PVUInt16> kind = IsDesignMode() && text ? GetDroppedKind(*text) : std::nullopt;
  if (!kind) return CLarkRunView::OnDrop(text, effect, device);
  // The effect is not read here: a copy and a move both create one object.
  CreateObjectAt(DeviceToLogicalPoint(device), *kind, true);
  return true;
}

std::string CLarkView::FindMnemonicClashes() const {
  std::array<int, 256> counts{};
  // The loop ends at the first object that is not a windowed control, so it covers all of them
  // only while they stand first in the list. CheckMnemonics walks the list the same way.
  for (std::size_t i = 0; i < Objects().GetCount() && Objects()[i]->IsWindowedControl(); ++i)
    if (const char mnemonic = mnemonicOf(*Objects()[i])) ++counts[static_cast<unsigned char>(mnemonic)];
  std::string clashes;
  // Slot 0 is never counted. Captions marked S, s and a give one clash, "s", and several clashes
  // come out in ascending byte order.
  for (std::size_t c = 1; c < counts.size(); ++c)
    if (counts[c] > 1) clashes += char(c);
  return clashes;
}

void CLarkView::CheckMnemonics() {
  const std::string clashes = FindMnemonicClashes();
  if (clashes.empty()) {
    pvUserInterface().ShowMessageBox(pvFromUtf8(LarkString(kStrNoMnemonicClash)), u"",
                                     pvmb::kOk | pvmb::kIconInformation);
    return;
  }
  std::string question = LarkStringWith(kStrFoundTwice, LarkString(kStrMnemonics));
  for (const char c : clashes) question += std::string(" '") + c + "'";
  question += LarkString(kStrSelectThem);
  if (pvUserInterface().ShowMessageBox(pvFromUtf8(question), u"", pvmb::kYesNo | pvmb::kIconWarning) == pvid::kNo)
    return;
  // The selection is rebuilt from nothing inside one Begin/End pair. Passing GetCurrentIndex() < 0
  // below singles out the control added while nothing is current yet.
  BeginSelectionChange(false);
  ClearSelection(false);
  for (std::size_t i = 0; i < Objects().GetCount() && Objects()[i]->IsWindowedControl(); ++i) {
    CLarkOb& control = *Objects()[i];
    const char mnemonic = mnemonicOf(control);
    if (mnemonic && clashes.find(mnemonic) != std::string::npos) AddToSelection(control, GetCurrentIndex() < 0);
  }
  EndSelectionChange();
  UpdateObjects(0);
}
