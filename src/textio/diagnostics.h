// Findings about input files, each at its place: collected while a job runs,
// then given with their lines, in the order a compiler gives its messages.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "textio/text_reader.h"

namespace mervox {

struct Diagnostic {
  std::string path;  // as the job named the file
  int line = 0;      // 1-based
  std::string text;
};

class DiagnosticList {
 public:
  // A finding at the character pos of file.
  void add(std::shared_ptr<const FileText> file, std::size_t pos, std::string text);
  bool empty() const { return found_.empty(); }
  std::size_t size() const { return found_.size(); }
  // Every finding with its line: by file, in the order their first findings
  // came, and within a file by line (findings of one line in their order).
  std::vector<Diagnostic> sorted() const;

 private:
  struct Found {
    std::shared_ptr<const FileText> file;
    std::size_t pos;
    std::string text;
  };
  std::vector<Found> found_;
};

// "FILE:LINE: TEXT".
std::string placed(const Diagnostic& diagnostic);

}  // namespace mervox
