/*
 * Registers the interface's component types with the game, so that templates can name them, and
 * then requests the shared Interface that the controls ask about the pointer.
 */
#include "engine/ui/components.h"

#include "engine/scene/game.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/model_picture.h"
#include "engine/ui/reveal.h"
#include "engine/ui/text_field.h"

namespace vesk {

void registerUi(Game& game) {
    game.registry()
        .add<Canvas, Rect, Stack, GridLayout, CanvasGroup, Mask, Image, ModelPicture, Label, Reveal,
             UiAnimationSettings>();
    game.registry().add<Button, Toggle, Slider, Dropdown, TextField, ScrollView>();
    game.shared<Interface>();
}

}  // namespace vesk
