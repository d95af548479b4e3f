/*
 * Writes status texts, messages and errors to stderr without letting them run into each other. A
 * live status text is repainted in place and remembered in shown_; line() and text() first call
 * settle(), which erases it and clears that flag.
 */
#include "cli/cli_front_end.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

// Every byte of text goes out, a NUL byte in an aspect's name included.
void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace

bool stderrShowsLiveStatus() {
  const char* term = std::getenv("TERM");
  return platform::stderrIsTerminal() && term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0;
}

StatusAndErrorOutput::StatusAndErrorOutput(bool verbose, bool live) : verbose_(verbose), live_(live && !verbose) {}

void StatusAndErrorOutput::status(const std::string& text) {
  if (verbose_) {
    put(escapeControls(text) + "\n");
    return;
  }
  if (!live_) return;
  auto now = std::chrono::steady_clock::now();
  // A text that comes within 50 ms of the last paint is dropped; after settle() the next one is
  // painted at once.
  if (shown_ && now - lastPaint_ < std::chrono::milliseconds(50)) return;
  lastPaint_ = now;
  shown_ = true;
  // The escape clears what a longer earlier text would leave at the right.
  put("\r" + escapeControls(text) + "\x1b[K");
  std::fflush(stderr);
}

void StatusAndErrorOutput::settle() {
  if (!shown_) return;
  shown_ = false;
  put("\r\x1b[K");
  std::fflush(stderr);
}

void StatusAndErrorOutput::line(const std::string& text) {
  settle();
  put(text + "\n");
  std::fflush(stderr);
}

void StatusAndErrorOutput::text(std::string_view text) {
  settle();
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void CliMessages::show(const std::string&, const std::string& text) { err_.line("mervox-cli: " + text); }

}  // namespace mervox::cli
