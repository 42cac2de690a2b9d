// A user port for tests: answers questions and file requests from queues and records every
// message, question and request, so a command's whole dialogue can be asserted.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/user_port.h"

namespace melnoka::testing {

class ScriptedPort : public UserPort {
 public:
  // What the person said, in order: "ok: <text>", "ask: <text>", "file: <title>|<types>|<name>|<dir>|<mode>".
  std::vector<std::string> log;
  std::vector<std::string> messages;   // texts of OK boxes
  std::vector<std::string> questions;  // texts of Yes/No questions
  std::deque<bool> answers;            // answers to questions, in order
  std::deque<std::string> fileNames;   // answers to file requests, in order
  std::vector<FilePickerSettings> pickerRequests;
  std::vector<std::string> pickerModes;
  bool busy = false;
  // The window as the commands left it, and every status text in the order it was shown.
  std::string status;
  std::vector<std::string> statuses;
  std::string busyText;
  bool overlay = false;
  std::string caption;
  std::vector<std::int32_t> positions;  // every position the box was given, in order
  std::int32_t count = -1;              // the count beside it, -1 before any
  std::array<std::int32_t, 3> info{-1, -1, -1};  // the information line, -1 before any
  std::vector<std::array<std::uint32_t, 14>> colourings;  // every ColourWindow, in order

  void MessageOk(const std::string& text) override {
    log.push_back("ok: " + text);
    messages.push_back(text);
  }
  bool AskYesNo(const std::string& text) override {
    log.push_back("ask: " + text);
    questions.push_back(text);
    if (answers.empty()) throw std::logic_error("unexpected question: " + text);
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string GetFileName(const FilePickerSettings& s, const std::string& mode) override {
    log.push_back("file: " + s.Title + "|" + s.FileTypes + "|" + s.FileTypesName + "|" + mode);
    pickerRequests.push_back(s);
    pickerModes.push_back(mode);
    if (fileNames.empty()) throw std::logic_error("unexpected file request: " + s.Title);
    std::string f = fileNames.front();
    fileNames.pop_front();
    return f;
  }
  void SetBusyPointer(bool b) override { busy = b; }
  void ShowStatus(const std::string& text) override {
    status = text;
    statuses.push_back(text);
  }
  void SetBusyText(const std::string& text) override { busyText = text; }
  void ShowBusyOverlay(bool shown) override { overlay = shown; }
  void ShowCaption(const std::string& text) override { caption = text; }
  void ShowPosition(std::int32_t position) override { positions.push_back(position); }
  void ShowCount(std::int32_t n) override { count = n; }
  // The position box emptied: position() is 0 and the count -1, as before any.
  void ShowNoPosition() override {
    positions.push_back(0);
    count = -1;
  }
  void ShowPuzzleInfo(std::int32_t size, std::int32_t signs, std::int32_t givens) override {
    info = {size, signs, givens};
  }
  // What the position box shows, as the last position it was given (0 before any).
  std::int32_t position() const { return positions.empty() ? 0 : positions.back(); }
  void ColourWindow(const std::array<std::uint32_t, 14>& colours) override { colourings.push_back(colours); }
};

}  // namespace melnoka::testing
