/*
 * Parses the two worlds whose text is compiled in, seeding the demo from its name and leaving the
 * test's seed at 0.
 */
#include "ombra/definition.h"
#include "ombra/hash.h"

namespace vesk::ombra {

Definition demoDefinition(const std::string& name) {
    const char* text =
#include "ombra/worlds/demo.inc"
        ;
    return parseDefinition(text, static_cast<std::uint32_t>(hashBytes(name)));
}

Definition testDefinition() {
    const char* text =
#include "ombra/worlds/test.inc"
        ;
    return parseDefinition(text);
}

}  // namespace vesk::ombra
