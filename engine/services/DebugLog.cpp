#include <cstdio>

#include "engine/services/Services.h"

namespace engine::services {

DebugLog::DebugLog(const std::string& path) {
  if (!path.empty()) {
    file_ = std::fopen(path.c_str(), "w");  // the log holds this run's lines only
    owned_ = file_ != nullptr;
    if (!owned_) std::fprintf(stderr, "debug log: cannot open %s, logging to standard error\n", path.c_str());
  }
  if (!file_) file_ = stderr;
}

DebugLog::~DebugLog() {
  if (owned_) std::fclose(file_);
}

void DebugLog::line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);  // a crash must not swallow the last lines
}

}  // namespace engine::services
