#include "float_model/numeric_unit.h"
#include "plot/plot_geometry.h"
#include "plot/plot_op.h"

namespace quorvane {
namespace {

// T(v): S * v in extended precision (S loads exactly), truncated toward zero to 64 bits, of which
// the low 32 are kept. The product is not rounded to double first: for v just below 1/S it stays
// just below 1 and truncates to 0.
std::int32_t scaledOffset(std::int32_t scale, double value) {
  const Extended product = fpu::multiply(extendedFromInt64(scale), fpu::load(value));
  return pixel::low32(TruncToInt64(product));
}

}  // namespace

void PlotSegment(std::int32_t width, std::int32_t height, double re1, double im1, double re2,
                 double im2, PlotSink& sink) {
  const PlotGeometry g = PlotGeometry::of(width, height);
  const std::int32_t startDown = scaledOffset(g.scale, im1);
  const std::int32_t startRight = scaledOffset(g.scale, re1);
  sink.apply({TPlotOp::Kind::MoveToEx, pixel::add(g.centreX, startRight),
              pixel::subtract(g.centreY, startDown)});
  const std::int32_t endDown = scaledOffset(g.scale, im2);
  const std::int32_t endRight = scaledOffset(g.scale, re2);
  // One row below the point of z2: with LineTo's excluded end pixel, a segment running down ends
  // on the row of z2 itself.
  sink.apply({TPlotOp::Kind::LineTo, pixel::add(g.centreX, endRight),
              pixel::add(pixel::subtract(g.centreY, endDown), 1)});
}

}  // namespace quorvane
