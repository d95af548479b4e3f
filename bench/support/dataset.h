// A realistic data set of the host simulation at a chosen size, written into a
// folder: aspects.tab, the three Pascal sources with aspect blocks, groups.tab,
// asphints.tab, and a forms folder of form units with their controls.tab.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mervox::bench {

struct DatasetFiles {
  std::string dir;  // with a trailing "/"
  std::string aspects, groups, hints, formsDir, controls;
  std::vector<std::string> pascalSources;  // uhrecs.pas, uhsketch.pas, uhsack.pas
  std::vector<std::string> formUnits;      // the .pas files of formsDir
  std::string outputDir;                   // the current directory of a run: bare-named outputs go here
  std::string floorFile;                   // what the I/O floor writes
};

// Writes a data set with `aspects` aspects (at most 16,368) into dir:
// - aspects.tab: every object type, field type, transfer type and number of
//   unit sets; bounds as numbers, MIN, MAX and PI expressions;
// - the Pascal sources: every even aspect has its declaration (one pair in
//   eight differs in a type code), every odd one a declaration that matches
//   nothing, so that the aspect report at 16,368 aspects pairs 8,184 of them
//   and leaves 8,184 on each side: its three lists are full;
// - groups.tab: one row per aspect, in groups of 40, some rows naming an aspect
//   that is not there, some naming one twice, and some matched by two aspects;
// - asphints.tab: one hints row per aspect;
// - forms/: `aspects` components (at most 16,367: the job reads the header of
//   controls.tab as a row too) in form units of 200 each, and controls.tab
//   with hints for every other component.
DatasetFiles writeDataset(const std::string& dir, std::size_t aspects);

// The I/O floor of a job: reads every file of inputs and writes outputBytes
// bytes into outputPath, both with plain buffered stdio. Returns a checksum of
// what was read, so that the reads cannot be left out.
std::size_t ioFloor(const std::vector<std::string>& inputs, std::size_t outputBytes, const std::string& outputPath);

// The size in bytes of each file, added up.
std::size_t totalBytes(const std::vector<std::string>& files);

}  // namespace mervox::bench
