#pragma once

#include <memory>
#include <string>

// The progress of an import as its modeless dialog shows it: the bar's
// range and position, the caption and the statics 209 (paragraphs
// processed), 211 and 212 (the last item), each written only when its text
// changes, and the Cancel click waiting to be seen. Without windows this
// is the whole dialog: nothing is shown and no Cancel is ever pending.
class PVImportProgress {
public:
  static constexpr int kParagraphsStatic = 209;
  static constexpr int kDetailStatic = 211;
  static constexpr int kItemStatic = 212;

  virtual ~PVImportProgress() = default;

  void SetRange(long lower, long upper);
  // Lets waiting window events run, moves the bar and writes the count.
  void SetPosition(long position);
  void SetCaption(const std::u16string& caption);
  void SetStatic(int id, const std::u16string& text);
  // Lets waiting window events run; whether Cancel was clicked since the last
  // test (the click is then forgotten).
  bool CancelPending();
  // Cancel or Esc in the dialog: only noted.
  void RequestCancel() { cancelPending_ = true; }

  long Upper() const { return upper_; }
  long Position() const { return position_; }
  const std::u16string& Caption() const { return caption_; }
  const std::u16string& StaticText(int id) const;

protected:
  virtual void ProcessWaitingEvents() {}
  virtual void ShowBar(long /*lower*/, long /*upper*/, long /*position*/) {}
  virtual void ShowCaption(const std::u16string& /*caption*/) {}
  virtual void ShowStatic(int /*id*/, const std::u16string& /*text*/) {}

private:
  std::u16string* Static(int id);

  long lower_ = 0;
  long upper_ = 100;
  long position_ = 0;
  std::u16string caption_;
  std::u16string paragraphs_;
  std::u16string detail_;
  std::u16string item_;
  bool cancelPending_ = false;
};

// Makes the progress of one import: the window system's dialog once the
// server installed its maker, the windowless one before.
using PVImportProgressMaker = std::unique_ptr<PVImportProgress> (*)();
void pvSetImportProgressMaker(PVImportProgressMaker maker);
std::unique_ptr<PVImportProgress> pvMakeImportProgress();
