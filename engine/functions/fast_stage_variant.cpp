// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/functions/fast_stage_variant.h"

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

}  // namespace

namespace fast_stage_detail {
std::atomic<FastStageVariant> chosenVariant{processorHasFusedMultiplyAdd()
                                                ? FastStageVariant::WithFusedMultiplyAdd
                                                : FastStageVariant::Portable};
}  // namespace fast_stage_detail

bool fusedVariantIsAvailable() {
  static const bool available = processorHasFusedMultiplyAdd();
  return available;
}

void chooseFastStageVariant(FastStageVariant variant) {
  if (variant == FastStageVariant::WithFusedMultiplyAdd && !fusedVariantIsAvailable()) return;
  fast_stage_detail::chosenVariant.store(variant, std::memory_order_relaxed);
}

}  // namespace quorvane
