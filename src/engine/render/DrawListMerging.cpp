// The half of DrawList that cuts down its batches once it is complete.
#include "engine/render/DrawList.h"

#include "engine/core/Bounds.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Rect kWholeView{Vec2(-1), Vec2(1)};

struct Piece {
    const DrawList::Batch* batch;
    Rect area;
};

// Batches that will be drawn in one call.
using Group = std::vector<Piece>;

// The part of the view that a batch may draw on.
Rect AreaOf(const DrawList& list, const DrawList::Batch& batch, const Mat4& toClip) {
    if (batch.kind == DrawList::Kind::Models)
        return kWholeView;
    Bounds covered;
    for (const uint32_t index : std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount)) {
        const Vec4 point = toClip * Vec4(list.Vertices()[index].position, 1);
        if (point.w <= 0)
            return kWholeView;
        covered.Include(Vec3(point) / point.w);
    }
    return kWholeView.Intersection({Vec2(covered.min), Vec2(covered.max)});
}

// The earliest group that the piece can join without getting under something that it must cover.
Group* FindGroup(std::vector<Group>& groups, const Piece& piece) {
    const auto overlaps = [&](const Piece& other) { return !piece.area.Intersection(other.area).IsEmpty(); };
    Group* found = nullptr;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->front().batch->DrawsLike(*piece.batch))
            found = &*group;
        if (std::ranges::any_of(*group, overlaps))
            break;
    }
    return found;
}

} // namespace

void DrawList::MergeBatches(const Mat4& toClip) {
    std::vector<Group> groups;
    for (const Batch& batch : batches_) {
        const Piece piece{&batch, AreaOf(*this, batch, toClip)};
        if (piece.area.IsEmpty())
            continue;
        Group* group = FindGroup(groups, piece);
        (group ? *group : groups.emplace_back()).push_back(piece);
    }

    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    for (const Group& group : groups) {
        Batch& merged = batches.emplace_back(*group.front().batch);
        merged.firstIndex = indices.size();
        for (const Piece& piece : group) {
            const auto first = indices_.begin() + piece.batch->firstIndex;
            indices.insert(indices.end(), first, first + piece.batch->indexCount);
        }
        merged.indexCount = indices.size() - merged.firstIndex;
    }
    indices_ = std::move(indices);
    batches_ = std::move(batches);
}

} // namespace Engine
