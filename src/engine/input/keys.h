#pragma once

namespace vesk {

// clang-format off
/// Keys by their place on the keyboard, so WASD holds on every layout.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, F11,
    MouseLeft, MouseMiddle, MouseRight,
    Other,  ///< any key without a name here
};

enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right,
};
// clang-format on

/// Sticks run from -1 to 1, with right and up positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

}  // namespace vesk
