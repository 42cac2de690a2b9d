// Deflating ahead: whatever the drawing ahead feeds, the writer's streams come out as zlib
// itself makes them; they come from the workers when the same calls were fed.
#include "cli/deflate_ahead.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using melnoka::cli::DeflateAhead;

// A page's drawing: repetitive text with some noise, as a PDF page's content is.
std::string PageText(unsigned seed, std::size_t size) {
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size)
    text += std::to_string(random() % 1000) + "." + std::to_string(random() % 97) + " 0 Td <000" +
            std::to_string(random() % 9) + "> Tj\n";
  text.resize(size);
  return text;
}

// How a caller hands a stream over.
enum class Pattern {
  WholeThenFinish,  // the PDF writer's pages: all of it without flushing, then Z_FINISH
  FinishAtOnce,     // compress2: all of it with Z_FINISH
  Pieces,           // a piece at a time, then Z_FINISH
};

// text deflated through zlib's entry points (this thread's part decides who does it), taking
// the output outChunk bytes at a time.
std::string Deflated(const std::string& text, Pattern pattern, std::size_t outChunk = 1 << 20) {
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, Z_DEFAULT_COMPRESSION), Z_OK);
  std::string out, chunk(outChunk, '\0');
  auto drain = [&](int flush) {
    int ret;
    do {
      z.next_out = reinterpret_cast<Bytef*>(chunk.data());
      z.avail_out = static_cast<uInt>(chunk.size());
      ret = deflate(&z, flush);
      out.append(chunk.data(), chunk.size() - z.avail_out);
    } while (ret == Z_OK && (z.avail_in != 0 || flush == Z_FINISH));
    return ret;
  };
  std::vector<std::size_t> pieces;
  if (pattern == Pattern::Pieces) {
    for (std::size_t at = 0; at < text.size(); at += 7001) pieces.push_back(std::min<std::size_t>(7001, text.size() - at));
  } else {
    pieces.push_back(text.size());
  }
  std::size_t at = 0;
  int ret = Z_OK;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + at));
    z.avail_in = static_cast<uInt>(pieces[k]);
    at += pieces[k];
    const bool last = k + 1 == pieces.size();
    ret = drain(last && pattern == Pattern::FinishAtOnce ? Z_FINISH : Z_NO_FLUSH);
  }
  if (pattern != Pattern::FinishAtOnce) ret = drain(Z_FINISH);
  EXPECT_EQ(ret, Z_STREAM_END);
  EXPECT_EQ(z.total_out, out.size());
  EXPECT_EQ(z.total_in, text.size());
  EXPECT_EQ(deflateEnd(&z), Z_OK);
  return out;
}

std::string Inflated(const std::string& bytes) {
  std::string out(1 << 22, '\0');
  uLongf size = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                       static_cast<uLong>(bytes.size())),
            Z_OK);
  out.resize(size);
  return out;
}

// Feeds texts from a thread of its own, as the drawing ahead does; returns what it got back.
std::vector<std::string> FeedAll(DeflateAhead& ahead, const std::vector<std::string>& texts, Pattern pattern) {
  std::vector<std::string> got;
  std::thread feeder([&] {
    ahead.Feed();
    for (const std::string& text : texts) got.push_back(Deflated(text, pattern));
    DeflateAhead::Leave();
  });
  feeder.join();
  return got;
}

TEST(DeflateAhead, FedStreamsAreServedExactlyAsZlibMakesThem) {
  for (Pattern pattern : {Pattern::WholeThenFinish, Pattern::FinishAtOnce, Pattern::Pieces}) {
    std::vector<std::string> texts, zlibs;
    for (unsigned k = 0; k < 6; ++k) {
      texts.push_back(PageText(k, 40000 + 9000 * k));
      zlibs.push_back(Deflated(texts.back(), pattern));  // no part in a session: zlib itself
    }
    DeflateAhead ahead(2);
    const std::vector<std::string> fed = FeedAll(ahead, texts, pattern);
    for (const std::string& f : fed) EXPECT_TRUE(f.empty()) << "the drawing ahead writes nothing";
    ahead.Serve();
    for (std::size_t k = 0; k < texts.size(); ++k) {
      // Taken in small pieces, as a writer with a small buffer takes it.
      const std::string served = Deflated(texts[k], pattern, k % 2 ? 517 : 1 << 20);
      EXPECT_EQ(served, zlibs[k]) << "stream " << k;
      EXPECT_EQ(Inflated(served), texts[k]);
    }
    DeflateAhead::Leave();
    EXPECT_EQ(ahead.Matched(), texts.size());
    EXPECT_EQ(ahead.Unmatched(), 0u);
  }
}

TEST(DeflateAhead, WhatWasNotFedTheSameIsDeflatedByTheWriter) {
  const std::string a = PageText(1, 30000), b = PageText(2, 30000), c = PageText(3, 20000);
  const std::string zlibA = Deflated(a, Pattern::WholeThenFinish);
  const std::string zlibB = Deflated(b, Pattern::WholeThenFinish);
  const std::string zlibC = Deflated(c, Pattern::WholeThenFinish);
  const std::string zlibCOnce = Deflated(c, Pattern::FinishAtOnce);
  DeflateAhead ahead(1);
  // The first stream is fed the same; the second with other bytes; the third the same bytes
  // handed over another way; a fourth never.
  std::thread feeder([&] {
    ahead.Feed();
    Deflated(a, Pattern::WholeThenFinish);
    Deflated(c, Pattern::WholeThenFinish);
    Deflated(c, Pattern::Pieces);
    DeflateAhead::Leave();
  });
  feeder.join();
  ahead.Serve();
  EXPECT_EQ(Deflated(a, Pattern::WholeThenFinish), zlibA);
  EXPECT_EQ(Deflated(b, Pattern::WholeThenFinish), zlibB);
  EXPECT_EQ(Deflated(c, Pattern::FinishAtOnce), zlibCOnce);
  EXPECT_EQ(Deflated(c, Pattern::WholeThenFinish), zlibC);
  DeflateAhead::Leave();
  EXPECT_EQ(ahead.Matched(), 1u);
  EXPECT_EQ(ahead.Unmatched(), 3u);
}

TEST(DeflateAhead, AFeederFarAheadWaitsAndAStoppedOneDropsItsStreams) {
  // More streams than the drawing ahead may run before the writer: it waits for the writer,
  // who takes them all from the workers while it feeds on.
  std::vector<std::string> texts;
  for (unsigned k = 0; k < 30; ++k) texts.push_back(PageText(100 + k, 8000));
  DeflateAhead ahead(3);
  std::thread feeder([&] {
    ahead.Feed();
    for (const std::string& text : texts) Deflated(text, Pattern::WholeThenFinish);
    DeflateAhead::Leave();
  });
  ahead.Serve();
  for (const std::string& text : texts) EXPECT_EQ(Inflated(Deflated(text, Pattern::WholeThenFinish)), text);
  DeflateAhead::Leave();
  feeder.join();
  EXPECT_EQ(ahead.Matched() + ahead.Unmatched(), texts.size());

  // Stopped, a feeder does not wait: it drops what it feeds.
  DeflateAhead stopped(1);
  stopped.Stop();
  std::thread late([&] {
    stopped.Feed();
    for (const std::string& text : texts) EXPECT_TRUE(Deflated(text, Pattern::WholeThenFinish).empty());
    DeflateAhead::Leave();
  });
  late.join();
}

TEST(DeflateAhead, OtherLevelsAndThreadsOutsideGoToZlib) {
  const std::string text = PageText(7, 50000);
  DeflateAhead ahead(1);
  ahead.Serve();
  // A level of its own is never this program's.
  std::string best(compressBound(static_cast<uLong>(text.size())), '\0');
  uLongf size = static_cast<uLongf>(best.size());
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(best.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                      static_cast<uLong>(text.size()), 9),
            Z_OK);
  best.resize(size);
  EXPECT_EQ(Inflated(best), text);
  EXPECT_EQ(ahead.Matched() + ahead.Unmatched(), 0u);
  // Nor is the stream of a thread with no part.
  std::string outside;
  std::thread([&] { outside = Deflated(text, Pattern::WholeThenFinish); }).join();
  EXPECT_EQ(Inflated(outside), text);
  EXPECT_EQ(ahead.Matched() + ahead.Unmatched(), 0u);
  DeflateAhead::Leave();
}

}  // namespace
