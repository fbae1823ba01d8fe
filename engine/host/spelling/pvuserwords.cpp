/*
 * Keeps the user's words in memory as a set, filled from the file on construction; a new word goes
 * into the set first and is then appended to the file.
 */
#include "engine/host/spelling/pvuserwords.h"

#include "base/pvrc/pvuserdirs.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <fstream>

PVUserWords::PVUserWords(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words_.insert(pvFromUtf8(line));
  }
}

bool PVUserWords::Add(std::u16string_view word) {
  // A line break would split the word into two entries on the next read.
  if (word.empty() || word.find_first_of(u"\r\n") != std::u16string_view::npos) return false;
  if (!words_.insert(std::u16string(word)).second) return true;
  if (path_.empty()) return false;
  std::error_code ignored;
  // A failure here shows up below, when the file does not open.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  std::ofstream out(path_, std::ios::app);
  out << pvToUtf8(word) << '\n';
  return bool(out);
}

std::string pvUserWordsPath() {
  const std::string folder = pvUserConfigDir();
  return folder.empty() ? std::string() : folder + "/spelling-words.txt";
}
