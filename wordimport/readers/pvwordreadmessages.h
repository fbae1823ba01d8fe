#pragma once

// The messages of reading and converting word-processor documents; %1 is
// the file, %2 the part or reason.
inline constexpr int kPVWordMsgNotAnArchive = 63620;
inline constexpr int kPVWordMsgArchiveDamaged = 63621;
inline constexpr int kPVWordMsgPartTooLarge = 63622;
inline constexpr int kPVWordMsgPartMissing = 63623;
inline constexpr int kPVWordMsgPartNotXml = 63624;
inline constexpr int kPVWordMsgNoConverter = 63625;
inline constexpr int kPVWordMsgConversionFailed = 63626;
inline constexpr int kPVWordMsgUnknownKind = 63627;
