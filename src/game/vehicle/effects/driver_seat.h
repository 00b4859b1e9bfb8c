#pragma once

#include "engine/scene/component.h"

namespace vesk {

/// Takes the driver out of a car where the game wants none, and leaves the steering wheel.
class removeDriver final : public Component {
public:
    Ref<Node> driver;
    Ref<Node> shlem;  ///< the helmet
    Ref<Node> rul;    ///< the steering wheel

    void RD();

    COMPONENT(removeDriver, FIELDS(driver, shlem, rul), OPERATIONS(RD))

private:
    void onCreate() override;
    bool driverUnwanted() const;
};

}  // namespace vesk
