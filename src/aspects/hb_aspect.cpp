#include "aspects/hb_aspect.h"

#include <cstring>
#include <mutex>

namespace mervox {
namespace {

// The memory of freed record blocks, for the next blocks made on any thread
// (tables are read on several). Never destroyed, so that a block freed late
// in the life of the process still finds it.
class SpareBlocks {
 public:
  static SpareBlocks& instance() {
    static SpareBlocks* spares = new SpareBlocks;
    return *spares;
  }
  void* take(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_ > 0 && bytes_ == bytes ? blocks_[--count_] : nullptr;
  }
  bool keep(void* block, std::size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (count_ == 0) bytes_ = bytes;
    if (bytes_ != bytes || count_ == kMost) return false;
    blocks_[count_++] = block;
    return true;
  }

 private:
  static constexpr std::size_t kMost = 128;
  std::mutex mutex_;
  std::size_t bytes_ = 0;  // the size of every block kept
  std::size_t count_ = 0;
  void* blocks_[kMost];
};

template <typename T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <typename U>
  BlockAllocator(const BlockAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (void* block = SpareBlocks::instance().take(n * sizeof(T))) return static_cast<T*>(block);
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (!SpareBlocks::instance().keep(p, n * sizeof(T))) ::operator delete(p);
  }
  template <typename U>
  bool operator==(const BlockAllocator<U>&) const { return true; }
};

}  // namespace

// Storage for kBlockSize records, left unwritten; aligned as the records need.
std::shared_ptr<unsigned char[]> AspectPool::newAspectBlock() {
  static_assert(alignof(HbAspect) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  return std::allocate_shared_for_overwrite<unsigned char[]>(BlockAllocator<unsigned char>(),
                                                             kBlockSize * sizeof(HbAspect));
}

bool sameRecord(const HbAspect& a, const HbAspect& b) {
  auto sameSet = [](const AspectUnitSet& x, const AspectUnitSet& y) {
    return x.setKey == y.setKey && x.units == y.units && x.setCode == y.setCode &&
           std::memcmp(x.bounds.data(), y.bounds.data(), sizeof x.bounds) == 0;
  };
  for (std::size_t i = 0; i < a.unitSets.size(); ++i)
    if (!sameSet(a.unitSets[i], b.unitSets[i])) return false;
  return a.fieldIDName == b.fieldIDName && a.fieldID == b.fieldID && a.aspectName == b.aspectName &&
         a.fieldType == b.fieldType && a.indexType == b.indexType && a.firstFlag == b.firstFlag &&
         a.extraCode == b.extraCode && a.transferType == b.transferType && a.fieldAccess == b.fieldAccess &&
         a.secondFlag == b.secondFlag && a.unitSetCount == b.unitSetCount;
}

std::string cut80(std::string_view text) { return std::string(text.substr(0, 80)); }

const char* fieldTypeName(std::int16_t code) {
  static const char* const names[] = {"Undefined", "Single",  "Integer",         "Longint",  "Char",
                                      "String",    "File String", "Color",      "Boolean",  "Icon",
                                      "3D object", "List of choices", "Harvest item template"};
  if (code < 0 || code >= static_cast<std::int16_t>(std::size(names))) return "not in list";
  return names[code];
}

const char* indexTypeName(std::int16_t code) {
  static const char* const names[] = {"Undefined", "None", "Layer", "Month", "S curve", "Soil texture triangle",
                                      "Male/female", "Harvest item types"};
  if (code < 0 || code >= static_cast<std::int16_t>(std::size(names))) return "not in list";
  return names[code];
}

}  // namespace mervox
