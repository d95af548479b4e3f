// The records read from one file (an aspects table, or one Pascal source's
// variables), in one array. The table keeps the file's bytes, which the
// records' texts view, and the few texts that loading made, for as long as a
// list refers to it; and where each record's row starts, so that places can
// be named.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aspects/hb_aspect.h"
#include "textio/text_arena.h"
#include "textio/text_reader.h"

namespace mervox {

class AspectTable {
 public:
  // text: the file the rows are read from; null for records made otherwise.
  explicit AspectTable(std::shared_ptr<const FileText> text = nullptr) : text_(std::move(text)) {}
  AspectTable(const AspectTable&) = delete;
  AspectTable& operator=(const AspectTable&) = delete;

  std::size_t size() const { return records_.size(); }
  const HbAspect& operator[](std::size_t i) const { return records_[i]; }
  HbAspect& operator[](std::size_t i) { return records_[i]; }

  // The file's path as the job named it (empty without a file), and the
  // 1-based line where the row of record i starts (0 without a file).
  const std::string& path() const;
  int lineOf(std::size_t i) const { return text_ ? text_->lineAt(rowStarts_[i]) : 0; }
  // The file's bytes (null without a file) and where the row of record i starts in them.
  const std::shared_ptr<const FileText>& text() const { return text_; }
  std::size_t rowStart(std::size_t i) const { return rowStarts_[i]; }

  // Room for records without moving them.
  void reserve(std::size_t records);
  // A new zeroed record for the row that starts at rowStart in the file.
  HbAspect& add(std::size_t rowStart = 0) {
    rowStarts_.push_back(rowStart);
    return records_.emplace_back();
  }
  void removeLast();
  TextArena& texts() { return texts_; }
  // Room for the four unit sets of a record, in place as long as the table
  // lives; keepUnitSets keeps the first count of them for the record.
  AspectUnitSet* unitSetRoom() {
    if (setRoom_ < 4) newUnitSetBlock();
    return freeSets_;
  }
  const AspectUnitSet* keepUnitSets(std::size_t count) {
    const AspectUnitSet* kept = freeSets_;
    freeSets_ += count;
    setRoom_ -= count;
    return kept;
  }

 private:
  void newUnitSetBlock();

  std::shared_ptr<const FileText> text_;
  std::vector<HbAspect> records_;
  std::vector<std::size_t> rowStarts_;
  TextArena texts_;
  std::vector<std::unique_ptr<AspectUnitSet[]>> setBlocks_;
  AspectUnitSet* freeSets_ = nullptr;
  std::size_t setRoom_ = 0;
};

}  // namespace mervox
