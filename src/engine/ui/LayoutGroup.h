#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

#include <vector>

namespace Engine {

class Widget;

enum class Flow { Row, Column, Grid, Stack };

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// How much of the spare room comes before something so aligned.
constexpr float LeadOf(Align align, float spare) {
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

struct LayoutSettings {
    float gap = 12;
    Insets padding;
    Align align = Align::Center;   ///< across a row or column
    Align justify = Align::Center; ///< along it, when no child grows; Stretch makes every child grow
    int columns = 3;               ///< of a grid, whose cells are all as large as the largest
};

/// Lines up the active children of a widget in a row, a column or a grid, or lays them over each other by their
/// anchors. A widget whose size is `kFit` takes the size that its group needs. Where room is short, the largest
/// children of no fixed size give way first, which is what makes texts wrap and shrink.
class LayoutGroup : public Component {
public:
    explicit LayoutGroup(Flow flow = Flow::Column, LayoutSettings settings = {}) : flow_(flow), settings_(settings) {}

    float Spacing() const { return settings_.gap; }
    /// The settings, to be changed now.
    LayoutSettings& EditSettings();

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    void Arrange(const Rect& rect) const;

    void OnAttach() override;

private:
    using Widgets = std::vector<Widget*>;

    Widgets Members() const;
    float Gaps(std::size_t count) const;
    bool Stretches(const Widget& member) const;
    Vec2 GridCell(const Widgets& members, float available) const;
    std::vector<float> Widths(const Widgets& members, float available) const;
    std::vector<float> Share(const Widgets& members, int axis, std::vector<float> lengths, float available) const;
    void ArrangeRow(const Widgets& members, const Rect& area) const;
    void ArrangeColumn(const Widgets& members, const Rect& area) const;
    void ArrangeGrid(const Widgets& members, const Rect& area) const;

    Flow flow_;
    LayoutSettings settings_;
    Widget* widget_ = nullptr;
};

} // namespace Engine
