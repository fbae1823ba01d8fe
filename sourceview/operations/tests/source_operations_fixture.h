// The fixture of the plain-text view's operation tests: a buffer and an
// editor core without a window.
#pragma once

#include "layout/fonts/pvfixedfontcache.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditclipboard.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/layout/srceditmeasure.h"
#include "sourceview/operations/pvsourceoperation.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>


// Hands out no text and refuses to take any, so an operation given no text of its own finds none
// here either, and no result depends on what the platform's clipboard holds.
class NoClipboard : public SrcEditClipboard {
public:
  std::optional<std::u16string> GetText() override { return std::nullopt; }
  bool SetText(std::u16string_view) override { return false; }
};

class SourceOperations : public ::testing::Test {
protected:
  // Starts over with a new text and a new core. The previous core is destroyed here, so an
  // operation built on it must not be run after a second call.
  void Open(std::u16string_view text) {
    buffer_.SetWrapMode(0);
    buffer_.SetLineNumbering(false);
    buffer_.SetText(text.data(), text.size());
    core_ = std::make_unique<SrcEditCore>(buffer_, measurer_);
    core_->SetClientSize(600, 300);
    core_->SetClipboard(&clipboard_);
  }
  std::u16string Text() const { return buffer_.WholeText(); }
  SrcEditRange Selection() const { return core_->GetSelection(); }
  // The selection is set first because it decides what gets replaced: from a caret at (2, 1), the
  // text "\b\bZ" gives an old range of (1, 5) to (2, 1) before Do has run.
  std::unique_ptr<PVSourceReplaceOperation> Replace(SrcEditRange selection, const std::optional<std::u16string>& text,
                                                    PVInt32 mode = 2, PVInt32 count = 0, PVInt32 command = 8) {
    core_->SetSelection(selection);
    auto operation = std::make_unique<PVSourceReplaceOperation>(command, nullptr, core_.get(), &buffer_);
    operation->ReplaceText(text, mode, count);
    return operation;
  }
  // Do, Undo and Redo with the text and selection after each.
  void RoundTrip(PVSourceChangeOperation& operation, const std::u16string& before, SrcEditRange selectionBefore,
                 const std::u16string& after, SrcEditRange selectionAfter) {
    operation.Do();
    EXPECT_EQ(Text(), after);
    EXPECT_EQ(Selection(), selectionAfter);
    operation.Undo();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Selection(), selectionBefore);
    operation.Redo();
    EXPECT_EQ(Text(), after);
    EXPECT_EQ(Selection(), selectionAfter);
  }

  // The order of these members counts: measurer_ is built from font_ and columns_, and core_,
  // which is given the buffer, the measurer and the clipboard's address, comes last and so is
  // destroyed first.
  PVFixedFontCache font_{12};
  SrcEditColumnTable columns_;
  SrcEditTextMeasurer measurer_{font_, columns_};
  NoClipboard clipboard_;
  SrcEditBuffer buffer_;
  std::unique_ptr<SrcEditCore> core_;
};
