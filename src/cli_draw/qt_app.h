// The Qt application object for the life of one drawing command: a QGuiApplication that needs
// no display. Unless QT_QPA_PLATFORM is already set it runs on the offscreen platform.
#pragma once

#include <memory>

namespace melnoka::cli {

class QtApp {
 public:
  explicit QtApp(const char* command);
  ~QtApp();
  QtApp(const QtApp&) = delete;
  QtApp& operator=(const QtApp&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace melnoka::cli
