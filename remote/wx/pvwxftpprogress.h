#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

class wxActivityIndicator;
class wxDialog;
class wxGauge;
class wxStaticText;

// The progress lines the FTP transfer and synchronisation dialogs share,
// under their fixed control ids: the animation, the action, the detail line
// (conversation and bytes), the file bar, the count line, the overall bar,
// and the stop button below them.
class PVWxFtpProgressLines {
public:
  enum Control {
    kAnimation = 28246,
    kAction = 28247,
    kDetail = 28248,
    kCounts = 28249,
    kFileBar = 28244,
    kOverallBar = 28245,
    kStop = 28251,
  };

  // Lays the lines out as the dialog's whole content; the button, Escape
  // and closing the dialog all call stop.
  PVWxFtpProgressLines(wxDialog& dialog, const char* stopLabel, std::function<void()> stop);

  void StartAnimation();
  void ShowAction(std::u16string_view text);
  // Line ends are dropped: conversation lines come with theirs.
  void ShowDetail(std::u16string_view text);
  void ShowCounts(std::u16string_view text);
  void SetFilePercent(int percent);
  void SetOverall(std::size_t value, std::size_t range);

private:
  wxActivityIndicator* animation_;
  wxStaticText *action_, *detail_, *counts_;
  wxGauge *fileBar_, *overallBar_;
};
