// A user port for tests: answers questions and file requests from queues and records every
// message, question and request, so a command's whole dialogue can be asserted.
#pragma once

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
};

}  // namespace melnoka::testing
