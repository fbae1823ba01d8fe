#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// Modifier bits of a key word: the virtual key in the low bits.
inline constexpr PVUInt32 kKeyAlt = 0x1000000;
inline constexpr PVUInt32 kKeyShift = 0x2000000;
inline constexpr PVUInt32 kKeyCtrl = 0x4000000;
inline constexpr PVUInt32 kKeyCmd = 0x8000000;

// The key word of a virtual key with its modifiers.
PVUInt32 pvKeyWord(PVUInt32 key, bool alt, bool shift, bool ctrl, bool cmd);

// The names of the keys that combinations may name: index 0 to 87.
inline constexpr int kKeyNameCount = 88;
// The name of a virtual key; empty when the key has none.
std::u16string_view pvKeyNameOf(PVUInt32 key);
// The name at an index; empty past the table.
std::u16string_view pvKeyNameAt(int index);
bool pvIsKeyName(std::u16string_view text);

// A key combination as text: modifier words and a key name joined by plus
// signs ("Ctrl+Shift+F5"), parsed and printed in one normal form.
class PVKeyCombo {
public:
  // Check modes of the printing constructor: 0 and 2 keep only valid texts,
  // 1 also keeps an empty one.
  static constexpr int kCheckValid = 0;
  static constexpr int kCheckValidOrEmpty = 1;

  // Parses a text. The modifier words are found anywhere in the text, so
  // that texts written by older macro files keep their meaning.
  explicit PVKeyCombo(std::u16string_view text);
  // Prints from flags and a virtual key.
  PVKeyCombo(bool cmd, bool ctrl, bool alt, bool shift, PVUInt32 key);
  // Prints from flags and a key name (Cmd off, virtual key 0); the text is
  // emptied when the check mode rejects it.
  static PVKeyCombo FromKeyName(bool ctrl, bool alt, bool shift, std::u16string_view keyName, int checkMode);

  const std::u16string& GetText() const { return text_; }
  // The part after the last "+" (the whole text when there is none).
  std::u16string_view GetKeyName() const;
  bool IsValid() const;
  bool IsValidOrEmpty() const { return text_.empty() || IsValid(); }

  bool HasShift() const { return shift_; }
  bool HasCtrl() const { return ctrl_; }
  bool HasAlt() const { return alt_; }
  bool HasCmd() const { return cmd_; }
  // 0 when the text names no known key.
  PVUInt32 GetVirtualKey() const { return key_; }
  PVUInt32 GetKeyWord() const { return pvKeyWord(key_, alt_, shift_, ctrl_, cmd_); }

  // The second text its users attach to it.
  const std::u16string& GetExtraText() const { return extra_; }
  void SetExtraText(std::u16string text) { extra_ = std::move(text); }

private:
  PVKeyCombo() = default;
  void ReadNormalized();

  std::u16string text_;
  std::u16string extra_;
  bool shift_ = false, ctrl_ = false, alt_ = false, cmd_ = false;
  PVUInt32 key_ = 0;
};
