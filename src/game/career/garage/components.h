#pragma once

namespace vesk {

class Registry;

void registerGarage(Registry& registry);

}  // namespace vesk
