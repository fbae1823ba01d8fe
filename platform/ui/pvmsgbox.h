/*
 * Defines the style and answer numbers of message boxes. A style combines one button set, one icon
 * and a modality flag with "|"; each group has its own bits.
 */
#pragma once

// Message-box styles and answers, with the values that stored settings and
// macros use.
namespace pvmb {
inline constexpr unsigned kOk = 0x0;
inline constexpr unsigned kOkCancel = 0x1;
inline constexpr unsigned kAbortRetryIgnore = 0x2;
inline constexpr unsigned kYesNoCancel = 0x3;
inline constexpr unsigned kYesNo = 0x4;
inline constexpr unsigned kRetryCancel = 0x5;
// Button sets are numbers, not flags: kOkCancel | kAbortRetryIgnore equals kYesNoCancel. Mask
// first, then compare.
inline constexpr unsigned kButtonMask = 0xF;

inline constexpr unsigned kIconStop = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconWarning = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr unsigned kIconMask = 0xF0;

inline constexpr unsigned kSystemModal = 0x1000;
inline constexpr unsigned kTaskModal = 0x2000;
}  // namespace pvmb

namespace pvid {
// Answers start at 1, which keeps them apart from the 0 of a box not shown.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace pvid
