#include "playtest/shopper.h"

#include "game/common/balance.h"

namespace vesk {
namespace {

struct Wish {
    int car;
    std::string_view button;
};

constexpr std::string_view car = "ButtonBuy", engine = "ButtonPengine", tyres = "ButtonPtyre";

// clang-format off
constexpr Wish wishes[]{
    {3, engine}, {3, tyres}, {3, engine},
    {6, car}, {6, engine}, {6, tyres}, {6, engine}, {6, tyres}, {6, engine}, {6, tyres},
    {7, car}, {7, engine}, {7, tyres}, {7, engine}, {7, tyres},
    {8, car}, {8, tyres}, {8, engine}, {8, tyres}, {8, engine}, {8, tyres}, {8, engine},
    {7, engine}, {7, tyres}, {9, car}};
// clang-format on

}  // namespace

bool Shopper::worthAVisit() const {
    const Preferences& prefs = player_.game().prefs;
    return granted_ < std::size(wishes) && balance(prefs, Currency::Money) >= moneyNeeded_ &&
           balance(prefs, Currency::RP) >= rpNeeded_;
}

void Shopper::buyWhatItCan() {
    while (granted_ < std::size(wishes) && buy(wishes[granted_].car, wishes[granted_].button)) ++granted_;
}

bool Shopper::buy(int number, std::string_view button) {
    player_.tap(fmt::format("Car{}", number));
    player_.wait(0.4f);
    player_.tap(button);
    player_.wait(0.4f);

    const bool offered = player_.sees("ButtonConfirm");
    const Preferences& prefs = player_.game().prefs;
    const auto needed = [&](std::string_view refusal, Currency currency) {
        return player_.sees(refusal) ? balance(prefs, currency) + prefs.getInt(pref::shortfall) : 0;
    };
    moneyNeeded_ = needed("UIRootNOMONEY", Currency::Money);
    rpNeeded_ = needed("UIRootNORP", Currency::RP);
    player_.tap(offered ? "ButtonConfirm" : "ButtonClose");
    player_.wait(0.5f);
    return offered;
}

}  // namespace vesk
