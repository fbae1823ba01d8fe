#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

// What an FTP log window shows, free of the window: its own conversation
// (guarded by its lock: owners append from the user-interface thread, the
// window reads it when it shows it), the view in force (the conversation or
// the program's transactions journal) and the always-on-top flag.
class PVFtpLogView {
public:
  explicit PVFtpLogView(std::u16string title) : title_(std::move(title)) {}

  const std::u16string& Title() const { return title_; }
  // The title and the name of the view in force.
  std::u16string Caption() const;

  void AppendConversation(std::u16string_view text);
  void ClearConversation();
  std::u16string Conversation() const;

  bool IsConversationView() const { return conversationView_; }
  void SetConversationView(bool on) { conversationView_ = on; }
  // The text of the view in force: the conversation or the journal.
  std::u16string CurrentText() const;

  bool IsAlwaysOnTop() const { return alwaysOnTop_; }
  void ToggleAlwaysOnTop() { alwaysOnTop_ = !alwaysOnTop_; }

  // Only the conversation can be cleared; the journal stays.
  bool CanClear() const { return conversationView_; }

private:
  std::u16string title_;
  mutable std::mutex conversationLock_;
  std::u16string conversation_;
  bool conversationView_ = true;
  bool alwaysOnTop_ = false;
};

// The text a text area of at most `limit` characters shows of a text: all of
// it when it fits, else its last limit - 1 characters, so that the end is in view.
std::u16string_view pvFtpLogDisplayText(std::u16string_view text, std::size_t limit);
// Writes the text to the file as UTF-16 little-endian code units, with no
// byte-order mark; false when the file cannot be written.
bool pvWriteFtpLogFile(const std::string& path, std::u16string_view text);
