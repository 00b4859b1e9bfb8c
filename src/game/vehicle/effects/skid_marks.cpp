/*
 * Builds tracks on the ground as a mesh of quads, one strip for each ground. The manager makes the
 * strips at the start and passes a section on by ground index. A strip hands back a running number
 * for the section it laid, and the caller must give that number back next time to carry the track
 * on. Sections and quads both live in rings, so a long run overwrites its oldest tracks instead of
 * growing.
 */
#include "game/vehicle/effects/skid_marks.h"

#include "engine/scene/game.h"
#include "game/vehicle/body/car_look.h"
#include "game/vehicle/controller/ground_materials.h"

namespace vesk {
namespace {

constexpr float longestSection = 4;  // m; a wheel that got further has been put somewhere else

}  // namespace

int KVT_Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    sections_.resize(std::max(maxMarks, 2));
    const int room = static_cast<int>(sections_.size());
    MarkSection next{position + normal * groundOffset, normal, {}, 0};
    // Numbers keep counting up, and the slot is the remainder. With 600 slots, section 0 can be
    // carried on until 599 are laid; after that the new one would take its own slot, so a fresh
    // track starts.
    if (lastIndex >= 0 && laid_ - lastIndex < room) {
        const MarkSection& last = sections_[lastIndex % room];
        const Vec3 way = next.position - last.position;
        // Too close to be worth a quad: the old end stays the end, and the distance goes on
        // growing from there.
        if (length(way) < minDistance) return lastIndex;
        // After a longer jump the section is stored without a width, as a new start, and no quad
        // bridges the gap.
        if (length(way) < longestSection) {
            next.across = normalized(cross(normal, way)) * (markWidth / 2);
            next.intensity = clamp01(intensity);
            join(last, next);
        }
    }
    sections_[laid_ % room] = next;
    return laid_++;
}

void KVT_Skidmarks::ClearSkidmarks() {
    mesh = nullptr;
    joined_ = 0;
}

void KVT_Skidmarks::join(const MarkSection& from, const MarkSection& to) {
    const auto corner = [&](const MarkSection& section, float side, float along) {
        // A track's first section had no direction yet, so it borrows the width of the one that
        // follows.
        const Vec3 across = section.across == Vec3{} ? to.across : section.across;
        return Vertex{node().toLocal(section.position + across * side),
                      section.normal,
                      {(1 + side) / 2, along},
                      Color{1, 1, 1, section.intensity}};
    };
    const std::array corners{corner(from, -1, 1), corner(to, -1, 0), corner(to, 1, 0), corner(from, 1, 1)};
    if (joined_ == 0) mesh = std::make_shared<Mesh>();
    // The mesh grows until it has as many quads as there are sections, then the oldest is
    // overwritten in place: with 600, quad number 605 goes to vertices 20 to 23.
    if (joined_ < std::ssize(sections_))
        mesh->addQuad(corners[0], corners[1], corners[2], corners[3]);
    else
        std::ranges::copy(corners,
                          mesh->vertices.begin() + joined_ % std::ssize(sections_) * std::ssize(corners));
    ++joined_;
    mesh->markChanged();
}

void KVT_SkidmarksManager::onStart() {
    const auto look = scene().findTagged<CradodyMaterial>("Player");
    for (const auto& entry : game().shared<KVT_GroundMaterials>().frictions) {
        // The size before the new entry is added is this ground's index. Unwanted grounds still
        // get an empty entry, since a wheel's groundIndex picks the strip directly.
        const bool wanted = entry.skidmark && (!miniGame2 || skidmarks_.size() == ground::dirt);
        Ref<KVT_Skidmarks>& strip = skidmarks_.emplace_back();
        if (!wanted) continue;
        Node& made = scene().instantiate(*entry.skidmark, {node()});
        made.setName(entry.skidmark->name + "_" + entry.groundMaterial->name);
        strip = made.get<KVT_Skidmarks>();
        if (look && !miniGame2) strip->markWidth = look->tyreWidth;
    }
}

int KVT_SkidmarksManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex,
                                      int groundIndex) {
    // Ground without a strip gives -1, so the next section there or elsewhere starts a new track.
    if (groundIndex >= std::ssize(skidmarks_) || !skidmarks_[groundIndex]) return -1;
    return skidmarks_[groundIndex]->AddSkidMark(position, normal, intensity, lastIndex);
}

}  // namespace vesk
