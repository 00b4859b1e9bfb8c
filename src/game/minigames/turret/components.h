#pragma once

namespace vesk {

class Registry;

void registerTurret(Registry& registry);

}  // namespace vesk
