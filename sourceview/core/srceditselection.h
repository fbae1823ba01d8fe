#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"

// A selection as the user made it: anchor and end in that order (readers
// order them), a stream (1) or a block made with Alt held (2). Anchor equal
// to end is an empty selection.
struct SrcEditSelection {
  static constexpr PVInt32 kStream = 1;
  static constexpr PVInt32 kBlock = 2;

  PVInt32 mode = kStream;
  SrcEditPos anchor;
  SrcEditPos end;

  bool IsEmpty() const { return anchor == end; }
  // The end moves for a stream selection only; block selections stay.
  int SetStreamEnd(SrcEditPos position);
  // Anchor and end, the earlier first.
  SrcEditSelection Ordered() const;
  static SrcEditSelection CollapsedAt(SrcEditPos caret) { return {kStream, caret, caret}; }
};

// What the editor tells its host: the caret moved, or a selection began or
// ended.
class SrcEditNotifications {
public:
  virtual ~SrcEditNotifications() = default;
  virtual void CaretChanged() = 0;
  virtual void SelectionChanged() = 0;
};

// The ends of a selection as 1-based line numbers and 0-based offsets.
struct SrcEditRange {
  PVInt32 startLine = 0;
  PVInt32 startOffset = 0;
  PVInt32 endLine = 0;
  PVInt32 endOffset = 0;
  bool operator==(const SrcEditRange&) const = default;
};

// The selection of an editor window with the record before its last change
// (the area to repaint), whether it is shown, and the holds that keep the
// host's notifications back while a command makes several changes.
class SrcEditSelectionState {
public:
  explicit SrcEditSelectionState(SrcEditNotifications* host = nullptr) : host_(host) {}

  const SrcEditSelection& Current() const { return current_; }
  const SrcEditSelection& Previous() const { return previous_; }
  bool IsActive() const { return active_; }
  PVInt32 HoldCount() const { return holds_; }

  // Selects from start to end (line numbers beyond the text mean its last
  // line) and moves the caret to the end. Equal ends leave no selection.
  void SetSelection(const SrcEditBuffer& buffer, const SrcEditRange& range, SrcEditPos& caret);
  // The ordered ends, or the caret twice without a selection.
  SrcEditRange GetSelection(const SrcEditBuffer& buffer, const SrcEditPos& caret) const;
  // A new record, the old one kept as the previous one.
  void Replace(const SrcEditSelection& selection);
  // The record shown: active unless it is empty.
  void Select(const SrcEditSelection& selection);
  // Collapses to the caret and shows no selection.
  void Clear(SrcEditPos caret);
  // Off opens a hold, on closes one; with no hold left the host hears that
  // the caret changed.
  void SetNotify(bool on);

private:
  void SetActive(bool active);

  SrcEditNotifications* host_;
  SrcEditSelection current_;
  SrcEditSelection previous_;
  bool active_ = false;
  PVInt32 holds_ = 0;
};
