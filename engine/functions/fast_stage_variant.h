// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which copy of the fast stage answers. On x86-64 the fast stage's sources are compiled twice
// (engine/CMakeLists.txt): once for every x86-64 processor, with Dekker's error-free products,
// and once with -mfma, where each error-free product is one fused multiply-add. Both give the
// same bits (kernels/double_double.h); the second is faster, and runs only on processors that
// have the instruction, which is asked once. Elsewhere there is one copy: on aarch64 the fused
// product is always there, on 32-bit x86 never.
//
// The second copy's names are those of the first with the namespace quorvane_with_fma in place
// of quorvane; the first calls into it through one table of C entry points, a row per public
// function (fast_stage_entry_points.h), since the two copies' types have different names; the
// portable copy calls its own rows through its own table alike.

namespace quorvane {

enum class FastStageVariant {
  Portable,              // Dekker's products, on every machine
  WithFusedMultiplyAdd,  // x86-64 processors with FMA, in builds that have the second copy
};

// The variant in use: the fused one where the build has it and the processor runs it. The fast
// stage itself asks its table of entry points (fast_stage_entry_points.h), not this.
FastStageVariant fastStageVariant();

// Whether this build and processor can run the fused variant.
bool fusedVariantIsAvailable();

// For the tests that compare the two copies: chooses one (the fused one only where available;
// otherwise the call is ignored). Not for concurrent use with the fast stage.
void chooseFastStageVariant(FastStageVariant variant);

}  // namespace quorvane
