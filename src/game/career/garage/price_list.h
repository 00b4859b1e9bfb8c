/*
 * Holds what the garage asks for cars and upgrade steps, with separate fields for each car that
 * are all listed as component fields. Car prices have defaults here, but the step lists start
 * empty. The two lookups turn a car's number, and for upgrades a step, into a Price that pairs the
 * money with the RP.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/common/preference_keys.h"

namespace vesk {

struct Price {
    int money = 0;
    int rp = 0;  ///< must be reached, and is never spent
};

/// What the garage asks for each car, and for each step of its upgrades, whichever the part.
class PriceList : public Component {
public:
    using Steps = std::vector<int>;

    // The prices don't rise with the car's number: car 4 costs less than car 3, so they can't be
    // searched as a sorted list.
    int car1cost = 45000, car2cost = 55000, car3cost = 65000, car4cost = 54000, car5cost = 52000,
        car6cost = 60000, car7cost = 85000, car8cost = 110000, car9cost = 165000;
    // Left at 0, a car asks for no RP.
    int car1costRP = 0, car2costRP = 0, car3costRP = 0, car4costRP = 0, car5costRP = 0, car6costRP = 0,
        car7costRP = 0, car8costRP = 0, car9costRP = 0;
    // Index 0 holds step 1. While a car's list is empty, upgradePrice throws for it; the money
    // list and the RP list below both need an entry for each step that is asked for.
    Steps carupgradecostengine1, carupgradecostengine2, carupgradecostengine3, carupgradecostengine4,
        carupgradecostengine5, carupgradecostengine6, carupgradecostengine7, carupgradecostengine8,
        carupgradecostengine9;
    Steps carupgradecostrpengine1, carupgradecostrpengine2, carupgradecostrpengine3, carupgradecostrpengine4,
        carupgradecostrpengine5, carupgradecostrpengine6, carupgradecostrpengine7, carupgradecostrpengine8,
        carupgradecostrpengine9;

    // Cars and steps count from 1.
    Price carPrice(int car) const;
    Price upgradePrice(int car, int step) const;

    COMPONENT(PriceList,
              FIELDS(car1cost, car2cost, car3cost, car4cost, car5cost, car6cost, car7cost, car8cost,
                     car9cost),
              FIELDS(car1costRP, car2costRP, car3costRP, car4costRP, car5costRP, car6costRP, car7costRP,
                     car8costRP, car9costRP),
              FIELDS(carupgradecostengine1, carupgradecostengine2, carupgradecostengine3,
                     carupgradecostengine4, carupgradecostengine5, carupgradecostengine6,
                     carupgradecostengine7, carupgradecostengine8, carupgradecostengine9),
              FIELDS(carupgradecostrpengine1, carupgradecostrpengine2, carupgradecostrpengine3,
                     carupgradecostrpengine4, carupgradecostrpengine5, carupgradecostrpengine6,
                     carupgradecostrpengine7, carupgradecostrpengine8, carupgradecostrpengine9))
};

}  // namespace vesk
