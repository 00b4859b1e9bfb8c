#pragma once

#include "playtest/player.h"

namespace vesk {

/// Spends the winnings in the garage, down a fixed list of wishes.
class Shopper {
public:
    explicit Shopper(Player& player) : player_(player) {}

    bool worthAVisit() const;
    void buyWhatItCan();  ///< in the garage

private:
    bool buy(int car, std::string_view button);

    Player& player_;
    std::size_t granted_ = 0;
    int moneyNeeded_ = 0, rpNeeded_ = 0;  // as the garage last told it
};

}  // namespace vesk
