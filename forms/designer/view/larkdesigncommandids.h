/*
 * Gives each editing command of the design view a numeric id. The view matches these constants as
 * case labels in two switches, one that works out a command's state and one that runs it, so ids
 * used in the same switch must differ or it will not compile.
 */
#pragma once

#include "base/core/pvtypes.h"

// The command ids of the design view's editing commands, as menus,
// accelerators and tool bars send them.
namespace LarkDesignCommand {
inline constexpr PVUInt32 kDelete = 57632, kCopy = 57634, kCut = 57635, kPaste = 57637, kSelectAll = 57642,
                          kUndo = 57643, kRedo = 57644;
// These ids are not one unbroken run: 60421 to 60424 belong to spacing and centring, so a range
// test would catch those too.
inline constexpr PVUInt32 kAlignLefts = 60417, kAlignRights = 60418, kAlignTops = 60419, kAlignBottoms = 60420,
                          kAlignMiddles = 60425, kAlignCentres = 60426, kSameWidth = 60427, kSameHeight = 60428,
                          kSameSize = 60429;
inline constexpr PVUInt32 kCentreHorizontally = 60423, kCentreVertically = 60424;
inline constexpr PVUInt32 kSpaceAcross = 60421, kSpaceDown = 60422;
inline constexpr PVUInt32 kBringToFront = 60439, kSendToBack = 60440, kBringForward = 60601, kSendBackward = 60602;
inline constexpr PVUInt32 kGroup = 60565, kUngroup = 60566, kRegroup = 60567;
inline constexpr PVUInt32 kRotationMode = 60555, kPointMode = 60597, kOpenPolyline = 60598;
inline constexpr PVUInt32 kResetRotation = 60557, kRotate90 = 60558;
inline constexpr PVUInt32 kUpdateConnections = 60569, kAnchors = 60443, kGrid = 60434, kLayers = 60441;
inline constexpr PVUInt32 kCheckMnemonics = 60437, kExportResource = 60438;
inline constexpr PVUInt32 kZoomIn = 60561, kZoomOut = 60562, kZoom100 = 60564;
}  // namespace LarkDesignCommand
