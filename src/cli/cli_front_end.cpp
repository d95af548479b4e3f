#include "cli/cli_front_end.h"

#include <cstdio>

namespace mervox::cli {

Stderr::Stderr(bool verbose, bool live) : verbose_(verbose), live_(live && !verbose) {}

void Stderr::status(const std::string& text) {
  if (verbose_) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  if (!live_) return;
  auto now = std::chrono::steady_clock::now();
  if (shown_ && now - lastPaint_ < std::chrono::milliseconds(50)) return;
  lastPaint_ = now;
  shown_ = true;
  std::fprintf(stderr, "\r%s\x1b[K", text.c_str());
  std::fflush(stderr);
}

void Stderr::settle() {
  if (!shown_) return;
  shown_ = false;
  std::fprintf(stderr, "\r\x1b[K");
  std::fflush(stderr);
}

void Stderr::line(const std::string& text) {
  settle();
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

std::optional<std::string> CliChooser::choose(FileRole role, const OpenDialogState& dialog) {
  if (role == FileRole::pascalSource) {
    auto it = pascalSources.find(dialog.fileName);
    return it != pascalSources.end() ? it->second : dialog.fileName;
  }
  auto it = paths.find(role);
  if (it == paths.end()) return std::nullopt;
  return it->second;
}

void CliMessages::show(const std::string&, const std::string& text) { err_.line("mervox-cli: " + text); }

}  // namespace mervox::cli
