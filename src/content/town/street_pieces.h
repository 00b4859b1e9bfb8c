#pragma once

#include "content/town/town_block.h"

namespace vesk::town {

constexpr float floorHeight = 3.1f;  // m, of an office

const Palette flatRoofs{{0x3A3F4A, 0x4A4238, 0x6A6A70, 0x3A5A5A, 0x5A5048, 0x3E5A3A, 0x5A4A52, 0x7A6A58}};
const Color darkGlass = Color::hex(0x28324A);

// The pieces that kinds of block share.

/// Two strips of `section` (width, height) standing on `y`: one along x at z = `offset`, one along z at x =
/// `offset`.
void strips(Block& block, float length, Vec2 section, float y, float offset, Color color);

/// The raised pavement with its kerb, solid all through.
void pavement(Block& block);

/// Eight lamps round the kerb, leaning over the road where the streets' texture has their light. Where the
/// block is open to cars, only the four at its corners stand, and they are solid.
void lamps(Block& block, bool open = false);

/// The lot within the pavement, covered in `color`.
void groundOf(Block& block, Color color, float height = 0.04f);

void tree(Block& block, Vec2 at, float size);
void conifer(Block& block, Vec2 at, float size);

/// Trees along the pavement, between the lamps, at `share` of the places for them.
void streetTrees(Block& block, float share);

/// A parked car, nose along `yaw`.
void parkedCar(Block& block, Vec2 at, float yaw);

/// Lit and dark windows on the four walls of a box standing on `floor`.
void windows(Block& block, Vec2 middle, Vec2 size, float floor, float top, float share);

/// A flat-roofed building on a parcel, set back a little from its edges.
void office(Block& block, Vec2 low, Vec2 high, float height);

/// A house with a pitched roof, its ridge along x or z.
void house(Block& block, Vec2 middle, Vec2 size);

}  // namespace vesk::town
