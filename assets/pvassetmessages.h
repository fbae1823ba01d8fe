#pragma once

#include <cstdint>

// The asset manager's own texts in the message catalog.
namespace fxmsg {
inline constexpr std::uint16_t kRestrictedAccess = 63000;     // %1 file
inline constexpr std::uint16_t kFileNotFound = 63001;         // %1 file
inline constexpr std::uint16_t kDocumentNotSaved = 63002;
inline constexpr std::uint16_t kCannotDeleteItem = 63006;     // %1 items file
inline constexpr std::uint16_t kCannotUpdateItem = 63007;     // %1 items file
inline constexpr std::uint16_t kLowResources = 63530;         // %1 percent, %2 separator, %3 product
inline constexpr std::uint16_t kLowResourcesTitle = 63531;
inline constexpr std::uint16_t kCannotInsertFile = 63532;     // %1 file, %2 items file
inline constexpr std::uint16_t kContinueQuestion = 63533;
inline constexpr std::uint16_t kCannotInsertText = 63534;     // %1 items file
inline constexpr std::uint16_t kAssetDetailsTitle = 63535;    // %1 file name or text
inline constexpr std::uint16_t kAssetTypeTitle = 63536;       // %1 file name or text
inline constexpr std::uint16_t kNewAssetsFolder = 63537;
inline constexpr std::uint16_t kImageFileFilters = 63538;     // description|patterns|...
inline constexpr std::uint16_t kAssetPropertiesTitle = 63539;
inline constexpr std::uint16_t kDescriptionLabel = 64050;
inline constexpr std::uint16_t kIconLabel = 64051;
inline constexpr std::uint16_t kBrowseButton = 64052;
inline constexpr std::uint16_t kAssetTypeLabel = 64053;
inline constexpr std::uint16_t kQuentaProductName = 64054;
inline constexpr std::uint16_t kHtmlEditorProductName = 64055;
}  // namespace fxmsg
