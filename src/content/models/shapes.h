#pragma once

#include "content/models/surface.h"

// The shapes that models are made of, each around its origin with y as its axis.
namespace vesk::shapes {

using Ring = std::vector<Vec3>;

/// A skin over rings of equal count, facing outwards whichever way they run.
Surface loft(const std::vector<Ring>& rings, bool capped = true);

/// `taper` scales the top in x and z.
Surface box(Vec3 size, float bevel = 0, Vec2 taper = Vec2(1));

/// Turns a profile of (radius, height) about y. A profile that rises faces outwards.
Surface lathe(const std::vector<Vec2>& profile, int sides);

Surface cylinder(float radius, float topRadius, float height, int sides, float bevel = 0);
Surface torus(float radius, float thickness, int sides, int ringSides);

/// Of radius 1, with 20 faces at detail 0 and four times as many with each step.
Surface sphere(int detail);

/// An outline in x and y, given depth along z.
Surface extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);

Surface tube(const std::vector<Vec3>& path, float radius, float endRadius, int sides);

/// Moves each point towards or away from the origin, by up to `share` of its distance.
void roughen(Surface& surface, float share, int seed);

}  // namespace vesk::shapes
