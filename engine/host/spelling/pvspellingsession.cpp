/*
 * Decides which words count as correct and carries out the user's answers. A word passes when it
 * was ignored in this session, is in the user's list or satisfies the speller; a search stops at
 * the first word that fails all three. Replacements go through the client, and the caret is then
 * set behind the new text, where the next search begins.
 */
#include "engine/host/spelling/pvspellingsession.h"

#include "engine/host/spelling/pvspellingclient.h"

namespace {

bool sameStart(const PVFoundWord& a, const PVFoundWord& b) {
  return a.pieces.front().node == b.pieces.front().node && a.pieces.front().start == b.pieces.front().start;
}

// Where the caret goes after the word once every occurrence was replaced:
// the replacements before it in its node moved it.
PVToolPosition afterReplaced(const std::vector<PVFoundWord>& occurrences, const PVFoundWord& word,
                             std::size_t replacementLength) {
  // With "cat" replaced by "tiger" at 0 and 10 of one node, the second word gives 10 + 5, plus 5 -
  // 3 for the first: 17. Occurrences come in document order, so the loop can end at the word
  // itself.
  const PVWordPiece& first = word.pieces.front();
  PVInt64 offset = PVInt64(first.start) + PVInt64(replacementLength);
  for (const PVFoundWord& other : occurrences) {
    if (sameStart(other, word)) break;
    if (other.pieces.size() == 1 && other.pieces.front().node == first.node)
      offset += PVInt64(replacementLength) - PVInt64(other.text.size());
  }
  return {first.node, PVUInt32(std::max<PVInt64>(offset, 0))};
}

}  // namespace

// The speller must not be null; a failed PVSpeller::Open returns null, which has to be caught
// before this point.
PVSpellingSession::PVSpellingSession(std::unique_ptr<PVSpeller> speller, PVUserWords userWords)
    : speller_(std::move(speller)), userWords_(std::move(userWords)) {
  for (const std::u16string& word : userWords_.Words()) speller_->Accept(word);
}

bool PVSpellingSession::Accepts(std::u16string_view word) const {
  return ignored_.count(std::u16string(word)) || userWords_.Contains(word) || speller_->Check(word);
}

std::optional<PVFoundWord> PVSpellingSession::FindNext(PVSpellingClient& client, bool fromStart) {
  std::optional<PVFoundWord> found;
  client.Walk(fromStart, [&](const PVFoundWord& word) {
    if (Accepts(word.text)) return false;
    // Copied, because the walk's word does not outlive the visit.
    found = word;
    return true;
  });
  if (found) client.SelectWord(*found);
  return found;
}

std::vector<std::u16string> PVSpellingSession::Suggest(const std::u16string& word) const {
  return speller_->Suggest(word);
}

bool PVSpellingSession::Change(PVSpellingClient& client, const PVFoundWord& word, const std::u16string& replacement) {
  if (!client.Replace({word}, replacement)) return false;
  const PVToolPosition after = afterReplaced({word}, word, replacement.size());
  client.Select(after, after);
  return true;
}

bool PVSpellingSession::ChangeAll(PVSpellingClient& client, const PVFoundWord& word,
                                  const std::u16string& replacement) {
  std::vector<PVFoundWord> occurrences;
  client.Walk(true, [&](const PVFoundWord& other) {
    // The comparison is exact: "Teh" is left alone when "teh" is changed. The edits wait until the
    // walk is over, since they would shift the text it reads.
    if (other.changeable && other.text == word.text) occurrences.push_back(other);
    return false;
  });
  if (occurrences.empty() || !client.Replace(occurrences, replacement)) return false;
  const PVToolPosition after = afterReplaced(occurrences, word, replacement.size());
  client.Select(after, after);
  return true;
}

void PVSpellingSession::IgnoreAll(const std::u16string& word) { ignored_.insert(word); }

bool PVSpellingSession::AddToUserWords(const std::u16string& word) {
  speller_->Accept(word);
  return userWords_.Add(word);
}
