/*
 * Measures the children of a widget and places them by flow. Measuring and arranging share the
 * same helpers for widths and grid cells, so the size a group asks for agrees with how it then
 * lays out its members. Widths are settled before heights, because a member's height may depend on
 * its width. Where members compete for room along the flow, a search for a common level decides
 * their lengths.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Widget.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// Each step halves the range, so a room of 1000 units is narrowed to less than 0.0001.
constexpr int kBisections = 24;
// Keeps rounding in the sums from passing for a lack of room.
constexpr float kLengthTolerance = 0.01f;

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

} // namespace

void LayoutGroup::OnAttach() {
    widget_ = &Widget::Of(GetObject());
    widget_->parts.layout = this;
    widget_->Invalidate();
}

LayoutSettings& LayoutGroup::EditSettings() {
    // The layout is marked stale here and not at the write, so a reference kept for later would
    // change the settings unnoticed.
    widget_->Invalidate();
    return settings_;
}

LayoutGroup::Widgets LayoutGroup::Members() const {
    Widgets members = widget_->ActiveChildren();
    // Floating children neither take up room nor get placed by the group.
    std::erase_if(members, [](const Widget* member) { return member->GetPlacement().floating; });
    return members;
}

float LayoutGroup::Gaps(std::size_t count) const {
    // The test also keeps `count - 1` from wrapping round when there are no members. Four members
    // with a gap of 12 need 36.
    return count > 1 ? settings_.gap * static_cast<float>(count - 1) : 0;
}

bool LayoutGroup::Stretches(const Widget& member) const {
    return settings_.align == Align::Stretch || member.GetPlacement().stretch;
}

float LayoutGroup::PreferredWidth() const {
    const Widgets members = Members();
    float total = 0;
    float widest = 0;
    for (Widget* member : members) {
        // Margins count in a stack alone, where members do not push each other along.
        const float margin = flow_ == Flow::Stack ? member->GetPlacement().margin.Total().x : 0;
        total += member->PreferredWidth();
        widest = std::max(widest, member->PreferredWidth() + margin);
    }
    const float padding = settings_.padding.Total().x;
    if (flow_ == Flow::Row)
        return padding + total + Gaps(members.size());
    // Every column is counted, even when there are fewer members than columns.
    if (flow_ == Flow::Grid)
        return padding + widest * static_cast<float>(settings_.columns) + Gaps(settings_.columns);
    return padding + widest;
}

float LayoutGroup::PreferredHeight(float width) const {
    const Widgets members = Members();
    const Vec2 padding = settings_.padding.Total();
    if (flow_ == Flow::Grid) {
        // Rounds up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows. The number of columns must
        // not be 0.
        const std::size_t rows = (members.size() + settings_.columns - 1) / settings_.columns;
        return padding.y + GridCell(members, width - padding.x).y * static_cast<float>(rows) + Gaps(rows);
    }

    // The same widths as in arranging, so that a text is measured with the line breaks it will
    // get.
    const std::vector<float> widths = Widths(members, width - padding.x);
    float total = 0;
    float tallest = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float margin = flow_ == Flow::Stack ? members[i]->GetPlacement().margin.Total().y : 0;
        total += members[i]->PreferredHeight(widths[i]);
        tallest = std::max(tallest, members[i]->PreferredHeight(widths[i]) + margin);
    }
    return padding.y + (flow_ == Flow::Column ? total + Gaps(members.size()) : tallest);
}

Vec2 LayoutGroup::GridCell(const Widgets& members, float available) const {
    // The columns split the width evenly, whatever the members prefer: 324 units with two gaps of
    // 12 give three cells of 100. The tallest member at that width then sets the height of all.
    Vec2 cell((available - Gaps(settings_.columns)) / static_cast<float>(settings_.columns), 0);
    for (Widget* member : members)
        cell.y = std::max(cell.y, member->PreferredHeight(cell.x));
    return cell;
}

std::vector<float> LayoutGroup::Widths(const Widgets& members, float available) const {
    std::vector<float> widths;
    for (Widget* member : members) {
        // In a stack the anchors decide the width, within the room available.
        if (flow_ == Flow::Stack)
            widths.push_back(member->AnchoredSize({available, 0}, {available, kUnbounded}).x);
        else if (flow_ == Flow::Row || member->GetPlacement().size.x != kFit)
            widths.push_back(member->PreferredWidth());
        else
            widths.push_back(Stretches(*member) ? available : std::min(member->PreferredWidth(), available));
    }
    // Members of a row compete for one width, so they are fitted together; elsewhere each was
    // fitted on its own above.
    return flow_ == Flow::Row ? Share(members, 0, std::move(widths), available) : widths;
}

// Like water finding its level: when room is short the longest flexible members are cut down to a common length, and
// when there is room to spare the shortest growing ones are raised to one.
std::vector<float> LayoutGroup::Share(const Widgets& members, int axis, std::vector<float> lengths,
                                      float available) const {
    // Gaps are taken off first, so that the rest compares directly with the sum of the lengths.
    available -= Gaps(members.size());
    const bool crowded = Sum(lengths) > available + kLengthTolerance;
    std::vector<float> shares = lengths;
    const auto fillTo = [&](float level) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Placement& placement = members[i]->GetPlacement();
            // A fixed length is left alone but still counts in the sum, so the flexible members
            // make up the difference.
            if (placement.size[axis] != kFit)
                continue;
            // Lengths of 300 and 100 in a room of 250 settle at a level of 150, giving 150 and
            // 100. With room to spare, growing members of 100 and 250 in 400 also settle at 150,
            // giving 150 and 250. A member's own minimum or maximum can hold it off the level.
            if (crowded)
                shares[i] = std::min(lengths[i], std::max(level, placement.minSize[axis]));
            else if (placement.grow || settings_.justify == Align::Stretch)
                shares[i] = std::max(lengths[i], std::min(level, placement.maxSize[axis]));
        }
    };

    float low = 0;
    // Gaps wider than the whole room would make this negative.
    float high = std::max(available, 0.0f);
    for (int step = 0; step < kBisections; ++step) {
        const float level = (low + high) / 2;
        fillTo(level);
        (Sum(shares) > available ? high : low) = level;
    }
    // The last level tried may have been too high, so the shares are filled again from one that
    // fits. If the minimum sizes alone exceed the room, `low` is still 0 and the members overflow.
    fillTo(low);
    return shares;
}

void LayoutGroup::Arrange(const Rect& rect) const {
    const Widgets members = Members();
    const Rect area = settings_.padding.Inside(rect);
    switch (flow_) {
    case Flow::Row:
        return ArrangeRow(members, area);
    case Flow::Column:
        return ArrangeColumn(members, area);
    case Flow::Grid:
        return ArrangeGrid(members, area);
    case Flow::Stack:
        for (Widget* member : members)
            member->ArrangeAnchored(area, area.Size());
    }
}

void LayoutGroup::ArrangeRow(const Widgets& members, const Rect& area) const {
    const Vec2 room = area.Size();
    const std::vector<float> widths = Widths(members, room.x);
    // Whatever room is left after sharing goes before the first member by `justify`: 188 spare
    // units, centred, put 94 on the left. On overflow the spare is negative, and a centred row
    // sticks out equally at both ends.
    float left = area.min.x + LeadOf(settings_.justify, room.x - Sum(widths) - Gaps(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        float height = members[i]->PreferredHeight(widths[i]);
        if (members[i]->GetPlacement().size.y == kFit)
            height = Stretches(*members[i]) ? room.y : std::min(height, room.y);
        // Members are placed by their bottom left corner while alignment counts from the top, so
        // both the lead and the height come off the top edge.
        members[i]->Arrange({left, area.max.y - LeadOf(settings_.align, room.y - height) - height},
                            {widths[i], height});
        left += widths[i] + settings_.gap;
    }
}

void LayoutGroup::ArrangeColumn(const Widgets& members, const Rect& area) const {
    const Vec2 room = area.Size();
    const std::vector<float> widths = Widths(members, room.x);
    std::vector<float> heights;
    for (std::size_t i = 0; i < members.size(); ++i)
        heights.push_back(members[i]->PreferredHeight(widths[i]));
    // Heights are shared only now, as they had to be measured at the final widths.
    heights = Share(members, 1, std::move(heights), room.y);

    // A column runs from the top down, so `top` falls with each member.
    float top = area.max.y - LeadOf(settings_.justify, room.y - Sum(heights) - Gaps(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float left = area.min.x + LeadOf(settings_.align, room.x - widths[i]);
        members[i]->Arrange({left, top - heights[i]}, {widths[i], heights[i]});
        top -= heights[i] + settings_.gap;
    }
}

void LayoutGroup::ArrangeGrid(const Widgets& members, const Rect& area) const {
    const Vec2 cell = GridCell(members, area.Size().x);
    const Vec2 pitch = cell + settings_.gap;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Whole-number division fills the grid row by row: with 3 columns, member 4 goes to column
        // 1 of row 1, both counted from 0.
        const Vec2 place(i % settings_.columns, i / settings_.columns);
        members[i]->Arrange({area.min.x + place.x * pitch.x, area.max.y - place.y * pitch.y - cell.y}, cell);
    }
}

} // namespace Engine
