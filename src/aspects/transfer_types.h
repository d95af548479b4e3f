// The transfer types of aspects.tab: how the generated transfer-field
// procedure moves an aspect's value, one form of case entry for each.
#pragma once

#include <cstdint>

namespace mervox {

inline constexpr std::int16_t kMfdTransfer = 1;                  // MFD(access, v, ft, d)
inline constexpr std::int16_t kBdConvertTransfer = 2;            // BDConvert(access, v, ID, dM, ...)
inline constexpr std::int16_t kSCurveTransfer = 3;               // Utils_GetSetSCurveValue
inline constexpr std::int16_t kHarvestItemTemplateTransfer = 4;  // transferHarvestItemTemplate
inline constexpr std::int16_t kObject3DTransfer = 5;             // transferObject3D
inline constexpr std::int16_t kStorageOrganLumpingTransfer = 6;  // transferStorageOrganLumping
inline constexpr std::int16_t kHarvestBundlingTransfer = 7;      // transferHarvestBundling
// The aspect has no entry in its transfer procedure.
inline constexpr std::int16_t kNoTransfer = 100;

// One of the types that have an entry (1 to 7).
constexpr bool hasTransferEntry(std::int16_t type) { return type >= kMfdTransfer && type <= kHarvestBundlingTransfer; }
// One of the types whose entry passes the aspect's field access (1 to 5).
constexpr bool passesFieldAccess(std::int16_t type) { return type >= kMfdTransfer && type <= kObject3DTransfer; }

}  // namespace mervox
