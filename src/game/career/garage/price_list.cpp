/*
 * Gathers the separately named price fields into arrays, so that a car's number can pick one. Both
 * lookups count from 1 and throw std::out_of_range beyond either end. An upgrade's price depends
 * on the car and the step alone, so the parts of one car cost the same.
 */
#include "game/career/garage/price_list.h"

namespace vesk {

Price PriceList::carPrice(int car) const {
    const std::array carCost{car1cost, car2cost, car3cost, car4cost, car5cost,
                             car6cost, car7cost, car8cost, car9cost};
    const std::array carCostRP{car1costRP, car2costRP, car3costRP, car4costRP, car5costRP,
                               car6costRP, car7costRP, car8costRP, car9costRP};
    return {carCost.at(car - 1), carCostRP.at(car - 1)};
}

Price PriceList::upgradePrice(int car, int step) const {
    // Pointers spare a copy of the vectors. Their order must follow the car numbers: car 3 at step
    // 2 reads carupgradecostengine3[1].
    const std::array money{&carupgradecostengine1, &carupgradecostengine2, &carupgradecostengine3,
                           &carupgradecostengine4, &carupgradecostengine5, &carupgradecostengine6,
                           &carupgradecostengine7, &carupgradecostengine8, &carupgradecostengine9};
    const std::array rp{&carupgradecostrpengine1, &carupgradecostrpengine2, &carupgradecostrpengine3,
                        &carupgradecostrpengine4, &carupgradecostrpengine5, &carupgradecostrpengine6,
                        &carupgradecostrpengine7, &carupgradecostrpengine8, &carupgradecostrpengine9};
    return {money.at(car - 1)->at(step - 1), rp.at(car - 1)->at(step - 1)};
}

}  // namespace vesk
