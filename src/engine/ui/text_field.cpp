/*
 * Edits a line of text while the shared `Interface` names this field as its typist, so at most one
 * field takes the keys at a time. Each late update types first, then takes over the role if a
 * click asked for it, and last redraws the caption with a bar that blinks once a second.
 */
#include "engine/ui/text_field.h"

#include "engine/scene/game.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace vesk {
namespace {

// In UTF-8 the bytes that continue a letter have the form 10xxxxxx; counting the others counts
// letters.
bool startsLetter(char byte) { return (byte & 0xC0) != 0x80; }

void dropLastLetter(std::string& text) {
    // Needs a text that is not empty. In "aé", bytes 61 C3 A9, the search passes A9, stops at C3
    // and leaves "a"; ending it before the first byte means that something is erased even if no
    // byte starts a letter.
    text.erase(std::ranges::find_if(text.rbegin(), text.rend() - 1, startsLetter).base() - 1, text.end());
}

}  // namespace

void TextField::onLateUpdate() {
    Ref<Selectable>& typist = game().shared<Interface>().typist;
    if (typist.get() == this) type();
    // Only now, or the key that pressed it would be typed.
    if (std::exchange(startsTyping_, false)) typist = *this;
    const bool typing = typist.get() == this;
    caption->setText(typing && repeat(static_cast<float>(clock().unscaledTime), 1) < 0.5f ? text + "|"
                                                                                          : text);
    if (typingMark) typingMark->setActive(typing);
}

void TextField::type() {
    const Input& input = game().shared<Input>();
    const std::string before = text;
    text += input.typed();
    if (input.pressed(Key::Backspace) && !text.empty()) dropLastLetter(text);
    while (!text.empty() && std::ranges::count_if(text, startsLetter) > mostLetters) dropLastLetter(text);
    // Compared after trimming: a 17th letter with room for 16 is dropped again and reports no
    // change.
    if (text != before) onChanged(node(), text);
    if (input.pressed(Key::Enter) || input.pressed(PadButton::A) || input.pressed("Cancel") ||
        std::ranges::any_of(input.pointers(), &Pointer::began))
        game().shared<Interface>().typist = {};
}

}  // namespace vesk
