// Opens mutated lexicon files and runs every request on them for a given
// number of seconds: bytes changed, runs of bytes copied, the file cut
// short or grown. A crash or a sanitizer report fails the run.
//
//   pv_proofing_mutation SECONDS MODULES_FOLDER WORK_FOLDER
#include "proofing/speller/svspeller.h"
#include "proofing/tests/spellerharness.h"
#include "proofing/writer/svlexiconwriter.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace {

using namespace sv;
using namespace sv::test;

std::vector<std::string> seedWords() {
  std::vector<std::string> words;
  for (const char* word : {"cat", "cut", "Paris", "form", "mountain", "rhythm", "hallowe'en", "o'clock", "zebra",
                           "jumping", "singing", "McDonald", "aardvark", "quick", "brown", "fox", "jumps", "lazy"})
    words.push_back(word);
  // The two letters make 400 distinct words: 0 gives "wordaa", 27 "wordbb" and 399 "wordjp".
  for (int i = 0; i < 400; ++i) words.push_back("word" + std::string(1, char('a' + i % 26)) + char('a' + i / 26));
  return words;
}

// One pass of the speller over one lexicon file: open, then verification, corrections and sound
// keys for each word, then close. Everything is taken from memory_, which gives nothing back until
// the next reset, so all blocks, texts and buffers of a run must fit in its 65536 bytes.
class Driver {
public:
  Driver(const std::string& modules, const std::string& lexicon) : modules_(modules), lexicon_(lexicon) {}

  void run() {
    memory_.reset();
    request_ = memory_.take(64);
    block::set16(request_, 0, kQueryRequest);
    svHandleRequest(request_);
    // The query's answer at offset 2 gives the context's size; the next line then reuses that
    // field for its address.
    context_ = memory_.take(block::u16(request_, 2));
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(memory_.pathRecord(modules_)));
    block::set32(request_, 18, block::low(memory_.pathRecord(lexicon_)));
    block::set16(request_, 22, block::twoLetters('U', 'S'));
    // A damaged lexicon may well be refused. Open has then already torn the context down, so no
    // close is needed.
    if (call(kOpenRequest) != 0) return;
    for (const char16_t* word : {u"cat", u"Paris", u"ofrm", u"mountian", u"rithm", u"PARIS", u"c?t", u"*ing", u"zzz"}) {
      verify(word);
      for (std::uint16_t subMode = 0; subMode <= 5; ++subMode) corrections(word, subMode);
      soundKey(word);
    }
    // Earlier answers replaced the address at offset 2, and close needs it to find the context.
    block::set32(request_, 2, block::low(context_));
    call(kCloseRequest);
  }

private:
  std::uint16_t call(std::uint16_t code) {
    block::set16(request_, 0, code);
    svHandleRequest(request_);
    return block::u16(request_, 0);
  }
  // Sets the fields that the word requests share. The end is in bytes, so "cat" gives 6.
  void words(std::u16string_view word) {
    text_ = memory_.text(word);
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(text_));
    block::set16(request_, 14, 0);
    block::set16(request_, 16, std::uint16_t(2 * word.size()));
  }
  void verify(std::u16string_view word) {
    words(word);
    block::set16(request_, 18, 1 | (4 << 8));
    block::set16(request_, 20, 0);
    call(kVerifyRequest);
  }
  void corrections(std::u16string_view word, std::uint16_t subMode) {
    auto* buffer = static_cast<char16_t*>(memory_.take(256));
    words(word);
    block::set16(request_, 18, subMode);
    block::set32(request_, 20, block::low(buffer));
    block::set16(request_, 24, 256);
    block::set16(request_, 26, 0);
    // The limit of 40 keeps a damaged lexicon from holding a run in an endless stream of
    // corrections.
    for (std::uint16_t result = call(kFirstCorrectionRequest), n = 0; (result == 0 || result == 7) && n < 40; ++n) {
      block::set32(request_, 2, block::low(context_));
      // Next correction has its own layout, with the buffer and its size where first correction
      // had the text and start.
      block::set32(request_, 10, block::low(buffer));
      block::set16(request_, 14, 256);
      result = call(kNextCorrectionRequest);
    }
  }
  void soundKey(std::u16string_view word) {
    auto* key = static_cast<std::uint8_t*>(memory_.take(128));
    words(word);
    block::set16(request_, 18, 0);
    block::set32(request_, 20, block::low(key));
    block::set16(request_, 24, 128);
    // Without a key there is nothing to test the fit against.
    if (call(kSoundKeyRequest) != 0) return;
    words(word);
    // This overwrites the start and end that words put at 14 and 16; the fit request reads them
    // from 18 and 20 instead.
    block::set32(request_, 14, block::low(key));
    block::set16(request_, 18, 0);
    block::set16(request_, 20, std::uint16_t(2 * word.size()));
    block::set16(request_, 22, 0);
    call(kKeyFitRequest);
  }

  std::string modules_;
  std::string lexicon_;
  LowMemory memory_{1 << 16};
  void* request_ = nullptr;
  void* context_ = nullptr;
  const char16_t* text_ = nullptr;
};

// Works on a copy, so damage does not build up from run to run. The input must not be empty,
// because its size is used as a divisor. Of the eight kinds, 0 cuts, 1 grows, 2 copies a run, and
// 3 to 7 change single bytes.
std::vector<std::uint8_t> mutate(std::vector<std::uint8_t> bytes, std::mt19937& random) {
  const int kind = int(random() % 8);
  const std::size_t size = bytes.size();
  if (kind == 0) {
    // The new size is at most one byte short of the old and may be 0.
    bytes.resize(random() % size);
  } else if (kind == 1) {
    // Adds up to 599 bytes, all with the same random value.
    bytes.resize(size + random() % 600, std::uint8_t(random()));
  } else if (kind == 2) {
    const std::size_t from = random() % size, to = random() % size, length = random() % 64;
    // The run stops at the end of the file. When the ranges overlap, copied bytes are copied
    // again: from 10 to 12, bytes 10 and 11 repeat along the run.
    for (std::size_t i = 0; i < length && from + i < size && to + i < size; ++i) bytes[to + i] = bytes[from + i];
  } else {
    // Most changes fall in the headers and tables, where offsets and sizes live.
    const std::size_t region = kind < 6 ? std::min<std::size_t>(size, 1024) : size;
    for (int n = 1 + int(random() % 8); n > 0; --n) {
      std::uint8_t& byte = bytes[random() % region];
      // Odd kinds put in a random byte; even kinds flip one bit.
      byte = kind % 2 ? std::uint8_t(random()) : std::uint8_t(byte ^ (1u << (random() % 8)));
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SECONDS MODULES_FOLDER WORK_FOLDER\n", argv[0]);
    return 64;
  }
  // The process number keeps runs that share a work folder from overwriting each other's files.
  const std::string seed = std::string(argv[3]) + "/mutation-seed-" + std::to_string(::getpid()) + ".lex";
  const std::string mutant = std::string(argv[3]) + "/mutant-" + std::to_string(::getpid()) + ".lex";
  std::string reason;
  if (!svWriteLexicon({seedWords(), {"the", "of", "and", "cat"}}, seed, reason)) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 2;
  }
  std::ifstream in(seed, std::ios::binary);
  const std::vector<std::uint8_t> original(std::istreambuf_iterator<char>(in), {});
  std::mt19937 random(std::random_device{}());
  const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
  unsigned long runs = 0;
  // The time is checked between runs, so the last one finishes late rather than being cut off, and
  // 0 seconds runs nothing.
  while (std::chrono::steady_clock::now() < stop) {
    const std::vector<std::uint8_t> bytes = mutate(original, random);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver opens it.
    std::ofstream(mutant, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    Driver(argv[2], mutant).run();
    ++runs;
  }
  // Reached only if no run crashed; after a crash the last mutant stays in the work folder and can
  // be tried again.
  std::remove(seed.c_str());
  std::remove(mutant.c_str());
  std::printf("%lu mutated lexicons\n", runs);
  return 0;
}
