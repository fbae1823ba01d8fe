#pragma once

#include "engine/host/spelling/pvspeller.h"
#include "engine/host/spelling/pvuserwords.h"
#include "engine/host/spelling/pvwordwalk.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class PVSpellingClient;

// What the spelling window asks of the tool: the next misspelt word, its
// suggestions, and the answers Change, Change All, Ignore All and Add. Words
// ignored with Ignore All stay ignored until the session ends; added words
// go to the user's word list.
class PVSpellingSession {
public:
  PVSpellingSession(std::unique_ptr<PVSpeller> speller, PVUserWords userWords);

  bool Accepts(std::u16string_view word) const;
  // The next misspelt word from the document's start, or after the
  // selection; it is selected in the editor. None at the document's end.
  std::optional<PVFoundWord> FindNext(PVSpellingClient& client, bool fromStart);
  std::vector<std::u16string> Suggest(const std::u16string& word) const;

  // One undo step each; the caret ends after the replaced word.
  bool Change(PVSpellingClient& client, const PVFoundWord& word, const std::u16string& replacement);
  // Every changeable occurrence of the word in the document.
  bool ChangeAll(PVSpellingClient& client, const PVFoundWord& word, const std::u16string& replacement);
  void IgnoreAll(const std::u16string& word);
  // The frame closed: the words ignored so far are offered again.
  void EndSession() { ignored_.clear(); }
  // False when the user's list could not be written (the word is accepted anyway).
  bool AddToUserWords(const std::u16string& word);

private:
  std::unique_ptr<PVSpeller> speller_;
  PVUserWords userWords_;
  std::set<std::u16string> ignored_;
};
