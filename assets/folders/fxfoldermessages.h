#pragma once

#include <cstdint>

// The texts of the asset folder dialogs and the asset tree's folder commands.
namespace fxfoldermsg {
inline constexpr std::uint16_t kNoTemplate = 63040;
inline constexpr std::uint16_t kConfirmNewFolderTitle = 63041;
inline constexpr std::uint16_t kCreateMissingFolder = 63042;      // %1 path
inline constexpr std::uint16_t kLinkTargetMoved = 63043;
inline constexpr std::uint16_t kNewFolderFailedTitle = 63044;
inline constexpr std::uint16_t kFolderExists = 63045;             // %1 name
inline constexpr std::uint16_t kCannotCreateFolder = 63046;
inline constexpr std::uint16_t kAlreadyAssetFolder = 63047;
inline constexpr std::uint16_t kInvalidFavoritesTitle = 63048;
inline constexpr std::uint16_t kCannotCreateDirectory = 63049;    // %1 path
inline constexpr std::uint16_t kNewDirectoryFailedTitle = 63050;
inline constexpr std::uint16_t kFavoritesPropertiesTitle = 63051;
inline constexpr std::uint16_t kRemotePropertiesTitle = 63052;
inline constexpr std::uint16_t kCannotInsertFolder = 63053;       // %1 path
inline constexpr std::uint16_t kCannotInsertMissingFile = 63054;  // %1 path
inline constexpr std::uint16_t kAssetsBoxTitle = 63055;           // %1 product
inline constexpr std::uint16_t kConvertPage = 63058;
// The dialogs' labels, "|" between them, in the order of FXFolderDialogLabel.
inline constexpr std::uint16_t kDialogLabels = 63059;
}  // namespace fxfoldermsg
