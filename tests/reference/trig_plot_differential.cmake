# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The differential test of the trigonometric form and the draw click, included from this folder's
# CMakeLists.txt (so the reference's compile options apply here too).

# The x87 reference of the two buttons, and MPFR's correctly rounded arc tangent as the arbiter
# where the unit's FPATAN is not correctly rounded. Neither sees the engine.
add_library(quorvane_trig_plot_reference STATIC
  reference_trig_plot.cpp
  correctly_rounded_arc_tangent.cpp
  trig_plot_requests.cpp
)
target_link_libraries(quorvane_trig_plot_reference
  PUBLIC quorvane_differential_sample
  PRIVATE PkgConfig::MPFR)

add_library(quorvane_trig_plot_comparison STATIC trig_plot_comparison.cpp)
target_link_libraries(quorvane_trig_plot_comparison
  PUBLIC quorvane_trig_plot_reference
  PRIVATE Quorvane::engine)

quorvane_add_gtest(quorvane_trig_plot_differential_tests
  SOURCES trig_plot_differential.cpp trig_plot_differential_test.cpp
  LIBRARIES quorvane_trig_plot_comparison
)

quorvane_add_gtest(quorvane_trig_plot_differential_long_tests
  SOURCES trig_plot_differential.cpp trig_plot_differential_long_test.cpp
  LIBRARIES quorvane_trig_plot_comparison
  LABELS slow
)
