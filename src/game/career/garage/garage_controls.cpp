/*
 * Answers the garage's buttons and popups, and the drag that turns the podium. The buttons change
 * no balance themselves: they hand the choice to SwipeGarage or send a message to the GameManager
 * node, while the popup labels read the pending purchase and the stored shortfall. The podium's
 * spin is one value, which a drag sets and the frame update runs down.
 */
#include "game/career/garage/garage_controls.h"

#include "engine/core/text.h"
#include "engine/scene/game.h"
#include "engine/ui/translations.h"

namespace vesk {

void buttonPlusGarage::onPointerDown(const PointerEvent&) {
    static const std::map<std::string, CarPart> parts{{"ButtonPengine", CarPart::Engine},
                                                      {"ButtonPsuspension", CarPart::Suspension},
                                                      {"ButtonPtyre", CarPart::Tyres}};
    // A node name outside the map, or a level label that holds no number, makes the press do
    // nothing.
    const auto part = parts.find(node().name());
    const auto step = parseNumber<int>(textUpgradeLevel->text);
    if (part != parts.end() && step) SG->CheckCarUpgrade(part->second, *step);
}

void buttonBuyUpgr::BuyUp() {
    scene().findTagged("GameManager")->send(scene().findTagged("zamok") ? "CarBuyed" : "CarUpgradeBuyed");
    node().root().destroyAfter(sec);
}

void GetPriceText::onCreate() {
    const auto garage = scene().find<SwipeGarage>();
    if (!garage || !garage->pending()) return;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the same member that was checked above
    const SwipeGarage::Purchase& purchase = *garage->pending();
    const Translations& texts = game().shared<Translations>();
    text->setText(fmt::format("$ {}", purchase.price.money));
    item->setText(texts[fmt::format("car{}", purchase.car)]);
    if (purchase.part)
        item->text +=
            fmt::format(": {} {}", texts[fmt::format("step{}", enumName(*purchase.part))], purchase.step);
}

void nnmm::onStart() {
    node().get<Label>()->setText(fmt::format("{}{}", prefs().getInt(pref::shortfall), money ? "$" : " RP"));
}

void tmg::UpdateMR() { scene().findTagged("GameManager")->send("UpdateMR"); }

void KVT_MobileUIDragGarage::onDrag(const PointerEvent& event) {
    // At the default speed a move of 10 pixels gives 3 degrees a frame; 20 pixels would give 6 and
    // are held to 5.
    spin_ = std::clamp(event.delta.x * rotationSpeed, -5.f, 5.f);
    podium->rotate({0, -spin_, 0});
}

void KVT_MobileUIDragGarage::onUpdate() {
    if (dragging_ || spin_ == 0) return;
    // From 5 degrees a frame, at the default damping, the podium comes to rest after 1.25 seconds.
    spin_ = moveTowards(spin_, 0, rotationDamping * dt());
    podium->rotate({0, -spin_, 0});
}

}  // namespace vesk
