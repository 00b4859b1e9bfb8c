#pragma once

#include "engine/ui/controls.h"

namespace vesk {

/// A line of text to type into. A click starts the typing; Enter, Escape or a press elsewhere ends it.
class TextField final : public Selectable {
public:
    std::string text;
    int mostLetters = 16;
    Ref<Label> caption;
    Ref<Node> typingMark;  ///< shown while it takes the keys
    Action onChanged;      ///< is given the new text

    void onPointerClick(const PointerEvent&) override { startsTyping_ = true; }

    DERIVED_COMPONENT(TextField, Selectable, FIELDS(text, mostLetters, caption, typingMark, onChanged))

private:
    void onLateUpdate() override;
    void type();

    bool startsTyping_ = false;
};

}  // namespace vesk
