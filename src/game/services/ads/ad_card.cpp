/*
 * Freezes the clock while a card is up, shows one random page and sends each way of closing, be it
 * countdown, button or destruction, through end().
 */
#include "game/services/ads/ad_card.h"

#include "engine/core/random.h"
#include "engine/input/input.h"

namespace vesk {

void AdCard::onStart() {
    time_.hold(clock());
    if (!pages.empty()) {
        const Ref<Node> shown = random().pick(pages);
        for (const Ref<Node>& page : pages) page->setActive(page == shown);
    }
}

void AdCard::onUpdate() {
    left_ -= clock().unscaledDt;
    if (countdown)
        countdown->setText(fmt::format(fmt::runtime(counting), std::max(0, int(std::ceil(left_)))));
    if (left_ <= 0) end(true);
}

void AdCard::Close() { end(left_ <= 0); }

void AdCard::end(bool watched) {
    time_.release(clock());
    // Emptied before the root is destroyed, so the end(false) from onDestroy() finds no
    // advertisement and reports no second result.
    const auto ad = std::exchange(showing, {}).lock();
    if (!node().doomed()) node().root().destroy();
    if (ad) ad->end(watched);
}

void CardKeys::handleInput() {
    if (game_.scene.find<AdCard>()) game_.shared<Input>().consumeAll();
}

}  // namespace vesk
