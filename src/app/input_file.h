// Where a job takes one of its input files from: a path that the front end
// holds already (an argument of the command line), or, when none is given,
// the default-or-dialog step (the window).
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace mervox {

class InputFile {
 public:
  // Found by the default-or-dialog step.
  InputFile() = default;
  // The file at path, taken as given: no default is looked at, no dialog is
  // shown and the current directory stays where it is.
  static InputFile at(std::string path) {
    InputFile input;
    input.path_ = std::move(path);
    return input;
  }
  // The given path; nullopt when the file is to be asked for.
  const std::optional<std::string>& path() const { return path_; }

 private:
  std::optional<std::string> path_;
};

}  // namespace mervox
