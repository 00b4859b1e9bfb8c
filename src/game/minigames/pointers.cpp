/*
 * Looks for a pointer that both began in this frame and lies over the interface; one held from
 * earlier never counts.
 */
#include "game/minigames/pointers.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace vesk {

bool pointerOnInterface(Game& game) {
    const auto onInterface = [&](const Pointer& pointer) {
        return pointer.began && game.shared<Interface>().covers(pointer.position);
    };
    return std::ranges::any_of(game.shared<Input>().pointers(), onInterface);
}

}  // namespace vesk
