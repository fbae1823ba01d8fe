#include "layout/boxes/pvshareddecoration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

PVTextDecoration underlinedIn(PVUInt16 color) {
  PVTextDecoration decoration;
  decoration.Init();
  decoration.underline = 1;
  decoration.underlineColor = color;
  return decoration;
}

bool sameBytes(const PVTextDecoration& a, const PVTextDecoration& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The default is the decoration Init gives; equal decorations share their
// number and give back what was put in; different ones stay apart.
TEST(SharedDecoration, EqualDecorationsShareOneRecord) {
  PVTextDecoration none;
  none.Init();
  EXPECT_TRUE(sameBytes(PVSharedDecoration().Get(), none));
  EXPECT_EQ(PVSharedDecoration(none), PVSharedDecoration());

  const PVSharedDecoration red(underlinedIn(3)), blue(underlinedIn(7)), redAgain(underlinedIn(3));
  EXPECT_EQ(red, redAgain);
  EXPECT_NE(red, blue);
  EXPECT_NE(red, PVSharedDecoration());
  EXPECT_TRUE(sameBytes(red.Get(), underlinedIn(3)));
  EXPECT_TRUE(sameBytes(blue.Get(), underlinedIn(7)));
  // Asked again after another one (past the last-asked shortcut).
  EXPECT_EQ(PVSharedDecoration(underlinedIn(3)), red);
}

// Threads laying out at once agree on the numbers, across the table's
// chunks, and read them back while others add. (The decorations are made
// beforehand: their colours' defaults come from the message catalog, which
// loads on first use.)
TEST(SharedDecoration, ThreadsAgreeOnTheNumbers) {
  constexpr int kThreads = 4, kColors = 600;
  std::vector<PVTextDecoration> decorations;
  for (int color = 0; color < kColors; ++color) decorations.push_back(underlinedIn(PVUInt16(1000 + color)));
  std::vector<std::vector<PVSharedDecoration>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kColors; ++i) {
        const int color = (i * (t + 1)) % kColors;
        made[t].push_back(PVSharedDecoration(decorations[color]));
        EXPECT_EQ(made[t].back().Get().underlineColor, 1000 + color);
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kColors; ++i) EXPECT_EQ(made[t][i], made[0][(i * (t + 1)) % kColors]);
}

}  // namespace
