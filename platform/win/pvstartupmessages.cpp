/*
 * Registers a fixed table of names with the process's window-message registry and keeps the
 * numbers in a second array. An enumerator's value is the index into both arrays, so the lookups
 * need no search.
 */
#include "platform/win/pvstartupmessages.h"

#include "platform/win/pvwindowmessages.h"

#include <array>
#include <cstddef>

namespace {

// Count comes last in the enumeration and so equals the number of messages. A new enumerator needs
// its name at the same position in kNames: a name too few still compiles and leaves an empty last
// entry, which registers as 0.
constexpr std::size_t kCount = static_cast<std::size_t>(PVStartupMessage::Count);

// In the order of PVStartupMessage.
constexpr std::array<std::u16string_view, kCount> kNames = {
    u"IDC_TABS",
    u"IDC_COMBO_ANCESTORS",
    u"WM_AI_PROPBUTTON",
    u"WM_AI_SETHELP",
    u"WM_AI_ATTRCHANGED",
    u"IDC_IE_LIST",
    u"IDC_IE_INSERTBUTTON",
    u"IDC_IE_CHANGEBUTTON",
    u"IDC_IE_APPLYBUTTON",
    u"IDC_IE_TAB",
    u"Copy WD command line.",
    u"WM_STATUSMSG",
    u"WM_SECGETMENU",
    u"IDC_VIEW_COMBO",
    u"IDC_OPENIN_STATIC",
    u"WM_TOOLBARSTYLECHANGING",
    u"IDC_BST_EDIT1",
    u"IDC_BST_EDIT2",
    u"IDC_BST_YES",
    u"IDC_BST_YES2ALL",
    u"IDC_BST_EDIT",
    u"PVView: Adjust Mini Context Window",
    u"TablePropertiesOK",
    u"TablePropertiesHelp",
    u"LARKEDITFINDMESSAGE",
    u"commdlg_FindReplace",
};

std::array<std::uint32_t, kCount> gNumbers{};

std::size_t indexOf(PVStartupMessage message) { return static_cast<std::size_t>(message); }

}  // namespace

void pvRegisterStartupMessages() {
  for (std::size_t i = 0; i < kCount; ++i) gNumbers[i] = pvRegisterWindowMessage(kNames[i]);
}

std::uint32_t pvStartupMessage(PVStartupMessage message) {
  // Count itself, or a larger value made by a cast, gives 0.
  return indexOf(message) < kCount ? gNumbers[indexOf(message)] : 0;
}

std::u16string_view pvStartupMessageName(PVStartupMessage message) {
  return indexOf(message) < kCount ? kNames[indexOf(message)] : std::u16string_view();
}
