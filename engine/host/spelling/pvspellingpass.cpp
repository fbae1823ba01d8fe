/*
 * Steps through the misspelt words of one client: each answer first checks that the current word
 * still stands, acts on it through the session, then searches on from behind it. A stamp of the
 * document and its history, taken when a word is found, tells whether something changed in
 * between.
 */
#include "engine/host/spelling/pvspellingpass.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/spelling/pvspellingclient.h"
#include "engine/host/spelling/pvspellingsession.h"

void PVSpellingPass::Start(PVSpellingClient& client) {
  client_ = &client;
  Next(true);
}

void PVSpellingPass::Forget() {
  client_ = nullptr;
  current_.reset();
  suggestions_.clear();
}

PVSpellingPass::Stamp PVSpellingPass::StampNow() const {
  const PVDocEditor& editor = client_->GetEditor();
  const PVDocHistory* history = editor.GetHistory();
  return {editor.GetDocument(), history ? history->GetCurrent() : nullptr, editor.GetChangeCount(),
          history ? history->RedoCount() : 0};
}

void PVSpellingPass::Next(bool fromStart) {
  current_.reset();
  suggestions_.clear();
  if (!client_) return;
  current_ = session_.FindNext(*client_, fromStart);
  if (current_) suggestions_ = session_.Suggest(current_->text);
  // Taken after the search, so that it describes the document in which the word was found.
  stamp_ = StampNow();
}

bool PVSpellingPass::StillCurrent() {
  if (!client_ || !current_) return false;
  // The stamp is compared first: Holds follows the node pointers kept in the word, which a changed
  // document may have left behind.
  if (StampNow() == stamp_ && client_->Holds(*current_)) return true;
  Next(true);
  return false;
}

void PVSpellingPass::Ignore() {
  if (!StillCurrent()) return;
  client_->PlaceAfter(*current_);
  Next(false);
}

void PVSpellingPass::IgnoreAll() {
  if (!StillCurrent()) return;
  session_.IgnoreAll(current_->text);
  client_->PlaceAfter(*current_);
  Next(false);
}

bool PVSpellingPass::Add() {
  if (!StillCurrent()) return true;
  const bool written = session_.AddToUserWords(current_->text);
  client_->PlaceAfter(*current_);
  Next(false);
  return written;
}

bool PVSpellingPass::Change(const std::u16string& replacement) {
  // True although nothing was replaced: false is kept for a change that was tried and refused.
  if (!StillCurrent()) return true;
  if (!session_.Change(*client_, *current_, replacement)) return false;
  Next(false);
  return true;
}

bool PVSpellingPass::ChangeAll(const std::u16string& replacement) {
  if (!StillCurrent()) return true;
  if (!session_.ChangeAll(*client_, *current_, replacement)) return false;
  Next(false);
  return true;
}
