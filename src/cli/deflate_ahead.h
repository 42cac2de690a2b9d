// Deflating ahead: a PDF of many pages, drawn by one thread, spends a third of its time in zlib
// deflating each page as the next begins, and no drawing can go on meanwhile. So a second
// drawing of the same document runs on another thread into nothing: each stream it would
// deflate goes to worker threads instead, and when the real writer comes to deflate the same
// stream, the bytes are ready. What the writer gets is exactly what zlib gives for its own
// calls: a stream is served only when its bytes and the writer's calls match those of the
// drawing ahead, else the writer's thread deflates it itself, as it always did.
//
// It works by standing in for zlib's deflateInit_, deflate and deflateEnd in this program
// (the PDF writer inside Qt calls them from the shared library): in a thread with no part in
// a session, and for any level but the default, every call goes straight on to zlib.
#pragma once

#include <memory>

namespace melnoka::cli {

class DeflateAhead {
 public:
  // A session with this many worker threads (at least one).
  explicit DeflateAhead(unsigned workers);
  // Stops the workers; the threads that served or fed it must have left it first.
  ~DeflateAhead();
  DeflateAhead(const DeflateAhead&) = delete;
  DeflateAhead& operator=(const DeflateAhead&) = delete;

  // The calling thread's deflate streams are served from what the workers made (the writer).
  // Its first stream waits until the drawing ahead has a lead of a few streams (or has ended).
  void Serve();
  // The calling thread's deflate streams go to the workers and come out empty (the drawing
  // ahead). It waits while it is far ahead of the writer.
  void Feed();
  // The calling thread takes no more part: its streams go to zlib again. When it fed, the
  // writer waits for it no more.
  static void Leave();
  // Feeding stops: the thread that feeds finds no more room and drops what it has.
  void Stop();

  // The writer's streams whose calls matched those of the drawing ahead, and those that did not
  // (or came before the drawing ahead had made theirs).
  unsigned long Matched() const;
  unsigned long Unmatched() const;

  // CPUs this process may run on (as taskset or a container limits it).
  static unsigned UsableCpus();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace melnoka::cli
