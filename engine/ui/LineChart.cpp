/*
 * Holds a chart's lines and saves its look; the values are set by code and are not among the
 * visited fields.
 */
#include "engine/ui/LineChart.h"

#include "engine/FieldVisitor.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(LineChart);

void LineChart::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("thickness", thickness);
    v.Field("top", top);
    v.Field("ruleColor", ruleColor);
}

void LineChart::SetSeriesCount(size_t count) {
    if (series_.size() < count) series_.resize(count);
    count_ = count;
}

void LineChart::SetSeries(size_t index, Color color, std::span<const float> values) {
    // Raising the count also brings back skipped series with whatever they last held.
    if (index >= count_) SetSeriesCount(index + 1);
    Series& s = series_[index];
    s.color = color;
    s.values.assign(values.begin(), values.end());
}

} // namespace engine::ui
