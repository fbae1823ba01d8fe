#pragma once

#include <cstdio>
#include <memory>
#include <string>

class PVAppProfile;

// The tips file behind the tips dialog: one tip a line (lines that begin
// with a blank, a line end or ";" are skipped), read in turn from where the
// last session stopped. The position and the show-at-start-up choice live in
// the profile's "Tip" section; a replaced file (another time stamp) starts
// again at its first tip.
class PVTipsFile {
public:
  static constexpr int kMaxTipLength = 1000;

  PVTipsFile(PVAppProfile& profile, const std::string& path);
  // Stores where the next tip starts.
  ~PVTipsFile();
  PVTipsFile(const PVTipsFile&) = delete;
  PVTipsFile& operator=(const PVTipsFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  const std::u16string& GetTip() const { return tip_; }
  void NextTip();

  // Whether the user keeps tips on at start-up (read without opening the file).
  static bool ShowsAtStartup(const PVAppProfile& profile);
  bool GetShowAtStartup() const { return showAtStartup_; }
  void SetShowAtStartup(bool show) { showAtStartup_ = show; }
  // The dialog's OK: keeps the show-at-start-up choice.
  void StoreShowAtStartup();

  // The file's time as the 24-character standard time text, trailing blanks cut.
  static std::u16string TimeStampOf(const std::string& path);

private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Open(const std::string& path);
  bool ReadTipLine();

  PVAppProfile& profile_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::u16string tip_;
  bool showAtStartup_ = false;
};
