// Whether Free Pascal can compile a generated procedure, from its shape.
//
// fpc 3.2.2 (x86-64, "fpc -Mdelphi" with no -O option, as the tests compile
// the units against the host's stand-ins; -O1 and -O2 count otherwise) gives
// each value it loads while generating a procedure a virtual register of its
// own, numbered in 16 bits from 16 on; once the number reaches 65,534 it stops
// with "Procedure too complex, it requires too many registers". So a procedure
// compiles while it takes at most 65,517 integer registers, whatever its
// length in lines or statements. The generated statements are straight calls
// whose registers are never spilled, so each statement takes a fixed count
// that its text decides (derivation and measured edges in
// procedure_limits.cpp; scripts/fpc-calibrate measures them again).
// Floating-point registers have a counter of their own, which the bounds (8
// for each unit set) never drive past the integer one.
//
// A creation procedure's count is exact. A transfer procedure's is exact for
// accesses into the object's records and arrays, indexed by constants or by
// the procedure's parameters, as the host's objects are reached; where the
// text leaves the cost to the host's types (a call, an index that computes)
// the count is a range (RegisterCount). Taken as exact, and one or two
// registers short where the host differs: an index into a string, an array
// element of other than 1, 2, 4 or 8 bytes, a class reference in the middle
// of an access, an index named like a constant ("k" and a capital) that is
// a variable.
//
// For the linter: one shape per generated procedure, fed with the aspects in
// the order the procedure has them (generatedProcedures() in
// generated_procedures.h does that for a whole table), then
//   CreationProcedureShape shape;            // or TransferProcedureShape shape("garden");
//   for (...) shape.addAspect(aspect);       // the aspects in the procedure, in order
//   shape.verdict();                         // compiles, nearLimit or rejected
//   shape.firstOver();                       // the aspect (0 = the first added) with which the verdict begins
//   shape.registers();                       // least and most registers, against kMostRegisters
// rejected: fpc rejects the procedure for certain, from firstOver() on.
// nearLimit: within 5 % of the limit (an early warning: it compiles, unless
// registers() is a range whose most passes the limit: then it may be rejected).
// The verdict is about this limit only; a text that fpc rejects anyway
// (pascal_syntax.h) is reported on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "aspects/hb_aspect.h"
#include "lint/pascal_syntax.h"

namespace mervox {

// The most integer registers of a procedure that fpc compiles (65,534 - 16 - 1).
inline constexpr std::size_t kMostRegisters = 65517;
// The early warning begins within 5 % of the first count that fpc rejects.
inline constexpr std::size_t kEarlyWarningRegisters = (kMostRegisters + 1) * 95 / 100 + 1;

// Registers, exact where the text tells (least == most), else the bounds that
// the host's types could lead to.
struct RegisterCount {
  std::size_t least = 0;
  std::size_t most = 0;
  bool exact() const { return least == most; }
  RegisterCount& operator+=(RegisterCount other) {
    least += other.least;
    most += other.most;
    return *this;
  }
};

enum class ProcedureVerdict { compiles, nearLimit, rejected };

class ProcedureShape {
 public:
  RegisterCount registers() const { return total_; }
  ProcedureVerdict verdict() const;
  // The aspect (counted from 0 over the addAspect calls) with which the
  // procedure is rejected for certain, or else enters the early-warning band;
  // nullopt when it compiles.
  std::optional<std::size_t> firstOver() const;
  std::size_t aspects() const { return aspects_; }

 protected:
  explicit ProcedureShape(std::size_t head) : total_{head, head} {}
  void add(RegisterCount statement);

 private:
  RegisterCount total_;
  std::size_t aspects_ = 0;
  std::optional<std::size_t> firstNear_;
  std::optional<std::size_t> firstRejected_;
};

// A creation procedure ("Bag_createAspects", "SoilPatch_createAspects3", ...).
class CreationProcedureShape : public ProcedureShape {
 public:
  CreationProcedureShape() : ProcedureShape(0) {}
  // The aspect's block: createWithInfo, its unit sets, addAspect.
  void addAspect(const HbAspect& aspect);
};

// A transfer procedure ("Garden_directTransferField", ...) of one run of aspects.
class TransferProcedureShape : public ProcedureShape {
 public:
  // objectVariable: the procedure's object variable, the type word in small
  // letters ("soilpatch", "garden", ...).
  explicit TransferProcedureShape(std::string_view objectVariable);
  // The aspect's case entry by its transfer type; type 100 has none, and a
  // type that generation stops at (0, 8, ...) counts nothing.
  void addAspect(const HbAspect& aspect);
  // The same with the aspect's access as parseDesignator reads it, for a
  // caller that has it already.
  void addAspect(const HbAspect& aspect, const std::optional<Designator>& access);

 private:
  std::string objectVariable_;
};

// The registers of one aspect block of a creation procedure (always exact).
std::size_t aspectBlockRegisters(const HbAspect& aspect);
// The registers of one case entry of a transfer procedure.
RegisterCount caseEntryRegisters(std::int16_t transferType, std::string_view access, std::string_view objectVariable);
// The registers that passing access to a var parameter takes.
RegisterCount accessRegisters(std::string_view access, std::string_view objectVariable);
// The same for the access as parseDesignator read it (nullopt: no designator)
// from a text of accessLength characters.
RegisterCount accessRegisters(const std::optional<Designator>& access, std::size_t accessLength,
                              std::string_view objectVariable);

}  // namespace mervox
