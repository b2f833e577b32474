#pragma once
// A chart of a few lines across its rectangle, drawn as brush strokes: each series is a polyline of
// values spread evenly from the left edge to the right, 0 on the bottom edge and `top` on the top,
// under a dark ink edge of its own; the bottom edge and three faint rules behind them. It is drawn
// as plain turned bars, so it needs nothing of the drawer but rectangles.
//
//   chart->SetSeries(0, color, values);  // values copied into the series' kept storage
//   chart->SetSeriesCount(n);            // series past n are not drawn

#include "engine/ui/Graphic.h"

#include <span>
#include <vector>

namespace engine::ui {

class LineChart : public ComponentT<LineChart, Graphic> {
public:
    GAME_COMPONENT(LineChart)

    struct Series {
        Color color;
        std::vector<float> values;
    };

    float thickness = 8;             // canvas pixels of a line
    float top = 1;                   // the value at the top edge; values above it are drawn there
    Color ruleColor{0, 0, 0, 0.25f}; // the bottom edge and the faint rules

    void SetSeriesCount(size_t count);
    void SetSeries(size_t index, Color color, std::span<const float> values);
    size_t SeriesCount() const { return count_; }
    const Series& SeriesAt(size_t index) const { return series_[index]; }

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Series> series_; // grows only, so a chart redrawn with fewer series keeps its room
    size_t count_ = 0;
};

} // namespace engine::ui
