#pragma once

#include "engine/host/spelling/pvwordwalk.h"

#include <optional>
#include <string>
#include <vector>

class PVSpellingClient;
class PVSpellingSession;

// One pass of the spelling window over an editor's document: the word it
// stands on with its suggestions, and the answers that move it on. The
// document may change between two answers (the window is modeless): a word
// found before an edit is looked for again before anything is replaced.
class PVSpellingPass {
public:
  explicit PVSpellingPass(PVSpellingSession& session) : session_(session) {}

  // From the start of the client's document.
  void Start(PVSpellingClient& client);
  // The editor went away.
  void Forget();

  PVSpellingClient* GetClient() const { return client_; }
  // The misspelt word the pass stands on; none once the document's end is reached.
  const PVFoundWord* Current() const { return current_ ? &*current_ : nullptr; }
  const std::vector<std::u16string>& Suggestions() const { return suggestions_; }

  void Ignore();
  void IgnoreAll();
  // False when the user's list could not be written; the pass moves on anyway.
  bool Add();
  // False, staying on the word, when the editor refused the change.
  bool Change(const std::u16string& replacement);
  bool ChangeAll(const std::u16string& replacement);

private:
  struct Stamp {
    const void* document = nullptr;
    const void* lastStep = nullptr;
    int changeCount = 0;
    int redoCount = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp StampNow() const;
  // Looks for the next misspelt word.
  void Next(bool fromStart);
  // False when the document changed since the word was found (its history
  // moved, or the word's text is no longer where it was); the pass then
  // looks again from the document's start.
  bool StillCurrent();

  PVSpellingSession& session_;
  PVSpellingClient* client_ = nullptr;
  std::optional<PVFoundWord> current_;
  std::vector<std::u16string> suggestions_;
  Stamp stamp_;
};
