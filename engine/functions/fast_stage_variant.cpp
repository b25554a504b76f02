// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_stage_variant.h"

#include "engine/functions/fast_stage_entry_points.h"

namespace quorvane {
namespace {

bool processorHasFusedMultiplyAdd() {
#if defined(QUORVANE_HAS_FMA_VARIANT) && defined(__x86_64__)
  __builtin_cpu_init();  // may run before the run-time library's own initialization
  return __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

const QuorvaneFastStageEntryPoints& entryPointsOf(FastStageVariant variant) {
#if defined(QUORVANE_HAS_FMA_VARIANT)
  if (variant == FastStageVariant::WithFusedMultiplyAdd) return quorvaneFastStageWithFma;
#else
  static_cast<void>(variant);
#endif
  return quorvaneFastStagePortable;
}

// The copy's table where its arithmetic passed its start-up check, else the declining one. The
// check runs in the copy it checks, since the fused copy's error-free products are its own.
const QuorvaneFastStageEntryPoints* checked(const QuorvaneFastStageEntryPoints& entryPoints) {
  return entryPoints.arithmeticBehaves() ? &entryPoints : &quorvaneFastStageDeclining;
}

QuorvaneFastStageAnswer declinedFunction(double, double) {
  return kDeclinedAnswer;
}
QuorvaneFastStageAnswer declinedOperation(int, double, double, double, double) {
  return kDeclinedAnswer;
}
QuorvaneFastStageAnswer declinedPower(double, double, int) {
  return kDeclinedAnswer;
}
QuorvaneFastStageAnswer declinedComplexPower(double, double, double, double) {
  return kDeclinedAnswer;
}
bool misbehaves() {
  return false;
}

constexpr QuorvaneFastStageEntryPoints decliningEntryPoints() {
  QuorvaneFastStageEntryPoints table{};
  for (auto& row : table.complexFunction) row = &declinedFunction;
  table.operation = &declinedOperation;
  table.wholePower = &declinedPower;
  table.power = &declinedComplexPower;
  table.arithmeticBehaves = &misbehaves;
  return table;
}

}  // namespace

namespace fast_stage_detail {

constinit std::atomic<const QuorvaneFastStageEntryPoints*> chosenEntryPoints{nullptr};

// Two threads may both choose at first: they choose alike.
const QuorvaneFastStageEntryPoints& chooseEntryPoints() {
  const QuorvaneFastStageEntryPoints* chosen =
      checked(entryPointsOf(fusedVariantIsAvailable() ? FastStageVariant::WithFusedMultiplyAdd
                                                      : FastStageVariant::Portable));
  chosenEntryPoints.store(chosen, std::memory_order_relaxed);
  return *chosen;
}

}  // namespace fast_stage_detail

FastStageVariant fastStageVariant() {
#if defined(QUORVANE_HAS_FMA_VARIANT)
  if (&fastStageEntryPoints() == &quorvaneFastStageWithFma) {
    return FastStageVariant::WithFusedMultiplyAdd;
  }
#endif
  return FastStageVariant::Portable;
}

bool fusedVariantIsAvailable() {
  static const bool available = processorHasFusedMultiplyAdd();
  return available;
}

void chooseFastStageVariant(FastStageVariant variant) {
  if (variant == FastStageVariant::WithFusedMultiplyAdd && !fusedVariantIsAvailable()) return;
  fast_stage_detail::chosenEntryPoints.store(checked(entryPointsOf(variant)),
                                             std::memory_order_relaxed);
}

}  // namespace quorvane

extern "C" constinit const QuorvaneFastStageEntryPoints quorvaneFastStageDeclining =
    quorvane::decliningEntryPoints();
