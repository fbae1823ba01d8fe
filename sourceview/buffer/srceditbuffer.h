#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/memory/pvheap.h"
#include "base/core/pvtypes.h"
#include "sourcesettings/srceditsettings.h"
#include "sourceview/buffer/srceditcolourprofile.h"
#include "sourceview/buffer/srceditline.h"
#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/buffer/srceditresults.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SrcEditSnapshot;

// A place in the text: a line of the buffer and a 0-based character offset,
// which may lie beyond the line's visible end (virtual space).
struct SrcEditPos {
  SrcEditLine* line = nullptr;
  PVInt32 offset = 0;

  bool operator==(const SrcEditPos&) const = default;
  bool Differs(const SrcEditPos& other) const { return !(*this == other); }
};

// The plain text of the source view: a doubly linked list of lines, each
// carrying the buffer's line-end sequence when it has a break, with the
// editor settings and the colouring profile. Texts handed out are heap
// strings the caller frees with pvFree.
class SrcEditBuffer {
public:
  // One empty line; the line-end kind from the profile.
  // Without a profile reader every profile value takes its default.
  explicit SrcEditBuffer(void* owner = nullptr, const SrcEditSettings& settings = {},
                         const SrcEditProfileReader* profile = nullptr);
  SrcEditBuffer(const SrcEditBuffer&) = delete;
  SrcEditBuffer& operator=(const SrcEditBuffer&) = delete;
  virtual ~SrcEditBuffer();

  void* GetOwner() const { return owner_; }
  bool GetModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  // Raised by every change of the text (a new text included): what was
  // read from it at one count still holds while the count is the same.
  PVUInt32 GetEditCount() const { return edits_; }
  // While not 0 the window refuses Cut and Paste.
  void SetAttachedObject(std::uintptr_t word) { attached_ = word; }
  std::uintptr_t GetAttachedObject() const { return attached_; }
  void SetWrapMode(PVInt32 mode) { settings_.wrapMode = mode; }
  PVInt32 GetWrapMode() const { return settings_.wrapMode; }
  void SetTabSize(PVInt32 size) { settings_.tabSize = size; }
  PVInt32 GetTabSize() const { return settings_.tabSize; }
  void SetDontWrapInTags(bool on) { settings_.dontWrapInTags = on; }
  bool GetDontWrapInTags() const { return settings_.dontWrapInTags; }
  void SetAutoIndent(bool on) { settings_.autoIndent = on; }
  bool GetAutoIndent() const { return settings_.autoIndent; }
  void SetLineNumbering(bool on) { settings_.lineNumbering = on; }
  bool GetLineNumbering() const { return settings_.lineNumbering; }
  void SetProfileOption(PVInt32 value) { profileOption_ = value; }
  PVInt32 GetProfileOption() const { return profileOption_; }
  void SetUseTabs(bool on) { settings_.useTabs = on; }
  const SrcEditSettings& GetSettings() const { return settings_; }
  void ApplySettings(const SrcEditSettings& settings) { settings_ = settings; }

  // The colouring profile (script keywords and comment delimiters).
  virtual int FindNextKeyword(std::u16string_view text, std::size_t& cursor, std::size_t& start, std::size_t& end);
  virtual bool LoadKeywordTable();
  virtual void LoadColourProfile();
  // Recomputes the colouring states from the first line; nothing here.
  virtual void Recolour() {}
  const SrcEditColourProfile& GetColourProfile() const { return colourProfile_; }
  SrcEditColourProfile& GetColourProfile() { return colourProfile_; }

  // Text out. GetText gives the characters between two positions with CR LF
  // breaks (or those of another kind); GetWholeText every line as held.
  PVWChar* GetText(SrcEditPos from, SrcEditPos to, PVInt32 lineEndType = kLineEndCrLf) const;
  PVWChar* GetWholeText(std::size_t* length = nullptr) const;
  std::u16string WholeText() const;

  // Text in: every logical line of the text becomes one line, however long,
  // with the buffer's sequence for its break; the results are 0.
  int SetText(const PVWChar* text, std::size_t length);
  int AppendText(const PVWChar* text, std::size_t length);
  void Clear();

  // The editing primitives; each returns 0 or a result code.
  int InsertChar(SrcEditPos pos, PVWChar c, bool insertMode = true);
  int InsertString(SrcEditPos pos, std::u16string_view text, bool insertMode = true);
  int InsertText(SrcEditPos pos, const PVWChar* text, std::size_t length);
  int DeleteChar(SrcEditPos pos);
  int DeleteChars(SrcEditPos pos, PVInt32 count);
  int DeleteRange(SrcEditPos from, SrcEditPos to);
  int SplitLine(SrcEditPos pos);
  int JoinLines(SrcEditPos pos);
  void PadToPosition(SrcEditPos& pos);

  bool FindFirst(std::u16string_view text, SrcEditPos& start, SrcEditPos& end) const;
  SrcEditPos FirstPos() const;
  SrcEditPos LastPos() const;
  SrcEditLine* GetFirstLine() const { return first_; }

  // Line numbers count from 1. Both walk from the nearest of the first line
  // and the last line asked for, so that nearby questions cost little.
  SrcEditLine* LineAt(PVInt32 number) const;
  PVInt32 LineNumberOf(const SrcEditLine* line) const;
  static SrcEditLine* FirstLineOf(SrcEditLine* line, PVInt32* number = nullptr);
  static SrcEditLine* LastLineOf(SrcEditLine* line);
  static PVInt32 LineCount(const SrcEditLine* line);
  PVInt32 GetLineCount() const { return lineCount_; }

  // The display column after the first `count` characters of the line.
  PVInt32 ColumnOf(const SrcEditLine* line, PVInt32 count) const;
  // Every tab as spaces up to the next multiple of the size; the tab count.
  PVInt32 ExpandTabs(PVInt32 tabSize);

  void SetLineEndType(PVInt32 type);
  PVInt32 GetLineEndType() const { return lineEndType_; }
  const std::u16string& GetLineEnd() const { return lineEnd_; }

  // Files and snapshots.
  int LoadFile(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM);
  int SaveFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM) const;
  void SaveSnapshot(SrcEditSnapshot& snapshot) const;
  void TakeSnapshotAndClear(SrcEditSnapshot& snapshot);
  void RestoreSnapshot(const SrcEditSnapshot& snapshot);

protected:
  // A new line with room for n characters.
  virtual SrcEditLine* NewLine(PVInt32 n);

private:
  struct Chain {
    SrcEditLine* first = nullptr;
    SrcEditLine* last = nullptr;
    PVInt32 count = 0;
  };
  // With borrow the lines keep the text's characters where its breaks are
  // the buffer's sequence; the text must then outlive them.
  Chain SplitIntoLines(std::u16string_view text, bool borrow);
  // SetText of a loaded text that the buffer keeps while lines borrow it.
  int AdoptText(std::unique_ptr<PVWChar, PVFreeDeleter> text, std::size_t length);
  // The length without the line-end sequence when the line ends with it.
  PVInt32 VisibleEnd(const SrcEditLine& line) const;
  bool EndsWithSequence(const SrcEditLine& line) const;
  void EnsureSequence(SrcEditLine& line);
  void LinkAfter(SrcEditLine* line, const Chain& chain);
  void Unlink(SrcEditLine* line);
  void FreeAll();
  void ResetAnchor() const;

  void* owner_;
  SrcEditSettings settings_;
  const SrcEditProfileReader* profile_;
  SrcEditColourProfile colourProfile_;
  SrcEditLine* first_ = nullptr;
  // The loaded texts whose characters unchanged lines still show.
  std::vector<std::unique_ptr<PVWChar, PVFreeDeleter>> loadedTexts_;
  PVInt32 lineEndType_ = kLineEndCrLf;
  std::u16string lineEnd_;
  bool modified_ = false;
  PVUInt32 edits_ = 0;
  PVInt32 lineCount_ = 1;
  std::uintptr_t attached_ = 0;
  PVInt32 profileOption_ = 1;
  // The last line whose number was asked or given, and that number: the
  // caret's line is asked at every keystroke, and a walk from the first line
  // would cost the whole list.
  mutable const SrcEditLine* anchor_ = nullptr;
  mutable PVInt32 anchorNumber_ = 0;
};
