/*
 * Gives names to the message numbers of the folder trees' texts. The numbers run without a gap
 * from 63450 to 63479 and are the only link to the catalog, so a number and its catalog entry must
 * change together.
 */
#pragma once

#include <cstdint>

// The folder trees' own texts in the message catalog.
namespace fxtreemsg {
inline constexpr std::uint16_t kTypeFileName = 63450;
inline constexpr std::uint16_t kRenameErrorTitle = 63451;
inline constexpr std::uint16_t kNameExists = 63452;
inline constexpr std::uint16_t kCannotRenameTitle = 63453;
inline constexpr std::uint16_t kBadName = 63454;
// The marker %1 stands for a name that has to be filled in before the text is shown.
inline constexpr std::uint16_t kTrashQuestion = 63455;      // %1 name
inline constexpr std::uint16_t kDeleteTitle = 63456;
inline constexpr std::uint16_t kTrashFailed = 63457;        // %1 name
// The namespace code loads this and the next two as names of root entries and has English
// fallbacks for them.
inline constexpr std::uint16_t kHomeName = 63458;
inline constexpr std::uint16_t kDesktopName = 63459;
inline constexpr std::uint16_t kFileSystemName = 63460;
inline constexpr std::uint16_t kOpenItem = 63461;
inline constexpr std::uint16_t kCutItem = 63462;
inline constexpr std::uint16_t kCopyItem = 63463;
inline constexpr std::uint16_t kPasteItem = 63464;
inline constexpr std::uint16_t kDeleteItem = 63465;
inline constexpr std::uint16_t kRenameItem = 63466;
inline constexpr std::uint16_t kPropertiesItem = 63467;
// Copy, move and link match the three values of FXDropAction; cancelling has no value there.
inline constexpr std::uint16_t kCopyHere = 63468;
inline constexpr std::uint16_t kMoveHere = 63469;
inline constexpr std::uint16_t kLinkHere = 63470;
inline constexpr std::uint16_t kCancelDrop = 63471;
inline constexpr std::uint16_t kPropertiesTitle = 63472;    // %1 name
inline constexpr std::uint16_t kNameLabel = 63473;
inline constexpr std::uint16_t kTypeLabel = 63474;
inline constexpr std::uint16_t kSizeLabel = 63475;
inline constexpr std::uint16_t kModifiedLabel = 63476;
inline constexpr std::uint16_t kPermissionsLabel = 63477;
inline constexpr std::uint16_t kFolderType = 63478;
// The order of the two markers matters: the item comes first, then the folder.
inline constexpr std::uint16_t kTransferFailed = 63479;     // %1 item, %2 folder
}  // namespace fxtreemsg
