#include "base/core/pvmessages.h"

#include "resources/pvresources.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// Message number to its text. Map nodes never move, so the texts handed out
// stay valid while entries are added.
using PVMessageTextMap = std::unordered_map<PVUInt16, std::u16string>;

PVMessageTextMap& messageTexts() {
  static PVMessageTextMap texts;
  return texts;
}

// Threads other than the main one load messages too (background checks,
// the automation server's reader).
std::mutex& messageTextsMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

const PVWChar* pvLoadMessage(PVUInt16 number) {
  const std::lock_guard<std::mutex> lock(messageTextsMutex());
  PVMessageTextMap& texts = messageTexts();
  if (const auto it = texts.find(number); it != texts.end()) return it->second.c_str();
  const auto text = pvResourceString(number);
  if (!text) return u"";
  return texts.emplace(number, std::u16string(*text)).first->second.c_str();
}

std::size_t pvCachedMessageCount() {
  const std::lock_guard<std::mutex> lock(messageTextsMutex());
  return messageTexts().size();
}
