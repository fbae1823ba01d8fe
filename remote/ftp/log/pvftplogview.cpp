/*
 * Supplies a log window's text from its own locked conversation or the shared journal, and trims
 * or saves such text for display and files.
 */
#include "remote/ftp/log/pvftplogview.h"

#include "remote/ftp/log/pvftptransactions.h"

#include <fstream>
#include <vector>

std::u16string PVFtpLogView::Caption() const {
  return title_ + (conversationView_ ? u" - FTP Conversation" : u" - FTP Transactions");
}

void PVFtpLogView::AppendConversation(std::u16string_view text) {
  std::lock_guard guard(conversationLock_);
  conversation_ += text;
}

void PVFtpLogView::ClearConversation() {
  std::lock_guard guard(conversationLock_);
  conversation_.clear();
}

std::u16string PVFtpLogView::Conversation() const {
  std::lock_guard guard(conversationLock_);
  return conversation_;
}

std::u16string PVFtpLogView::CurrentText() const {
  return conversationView_ ? Conversation() : pvFtpTransactions();
}

// A limit of 0 means no limit. With limit 5, abcdefgh gives efgh. The result points into text's
// characters and must not outlive them.
std::u16string_view pvFtpLogDisplayText(std::u16string_view text, std::size_t limit) {
  if (text.size() <= limit || limit == 0) return text;
  return text.substr(text.size() - (limit - 1));
}

bool pvWriteFtpLogFile(const std::string& path, std::u16string_view text) {
  std::vector<char> bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes.push_back(char(unit & 0xFF));
    bytes.push_back(char(unit >> 8));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  // Closing flushes, so the state is tested afterwards to catch a late write error; a failed open
  // shows there too.
  file.close();
  return bool(file);
}
