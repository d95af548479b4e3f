// A realistic data set of the host simulation at a chosen size, written into a
// folder: aspects.tab, the three Pascal sources with aspect blocks, groups.tab,
// asphints.tab, and a forms folder with its controls.tab.
#pragma once

#include <cstddef>
#include <string>

namespace mervox::bench {

struct DatasetFiles {
  std::string dir;  // with a trailing "/"
  std::string aspects, groups, hints, uhrecs, uhsketch, uhsack, formsDir, controls;
  std::size_t inputBytes = 0;  // all input files together
};

// Writes a data set with `aspects` aspects. About three in four aspects have a
// matching declaration in the Pascal sources and a few declarations have none;
// every aspect has a groups row and a hint row; the forms hold `aspects`
// components in files of 200.
DatasetFiles writeDataset(const std::string& dir, std::size_t aspects);

// Reads every file under dir and writes the same number of bytes into
// dir/floor.out with plain buffered I/O: the floor that a job is measured against.
std::size_t ioFloor(const std::string& inputs, std::size_t outputBytes, const std::string& scratch);

}  // namespace mervox::bench
