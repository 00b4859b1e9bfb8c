#pragma once

#include "engine/render/renderer.h"

namespace vesk {

/// The tracks on one kind of ground: a strip of sections, the newest of which replace the oldest.
class KVT_Skidmarks : public MeshRenderer {
public:
    int maxMarks = 600;
    float markWidth = 0.325f;    ///< m
    float groundOffset = 0.02f;  ///< m
    float minDistance = 0.5f;    ///< m between sections

    /// Carries on the track that ends at `lastIndex`, or with -1 starts one. Gives the track's new end.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);
    void ClearSkidmarks();

    DERIVED_COMPONENT(KVT_Skidmarks, MeshRenderer, FIELDS(maxMarks, markWidth, groundOffset, minDistance))

private:
    struct MarkSection {
        Vec3 position, normal;
        Vec3 across;  // half the width; none at a track's start
        float intensity;
    };
    void join(const MarkSection& from, const MarkSection& to);

    std::vector<MarkSection> sections_;
    int laid_ = 0, joined_ = 0;
};

/// A scene's tracks, one strip for each ground.
class KVT_SkidmarksManager final : public Component {
public:
    bool miniGame2 = false;  ///< only mud takes tracks, and of the usual width

    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex, int groundIndex);

    COMPONENT(KVT_SkidmarksManager, FIELDS(miniGame2))

private:
    void onStart() override;

    std::vector<Ref<KVT_Skidmarks>> skidmarks_;
};

}  // namespace vesk
