#pragma once

// The one declaration of a type's public fields, from which it is loaded, copied and inspected:
//
//     struct Gear {
//         float ratio = 1;
//         int maxSpeed = 0;
//         RECORD(Gear, FIELDS(ratio, maxSpeed))
//     };

#define RECORD(Name, ...)                                         \
    template <class Describer>                                    \
    static void describe([[maybe_unused]] Describer& describer) { \
        using Self [[maybe_unused]] = Name;                       \
        __VA_ARGS__;                                              \
    }

#define FIELDS(...) (VESK_EACH(VESK_FIELD, __VA_ARGS__) void())
#define VESK_FIELD(name) describer.template field<&Self::name>(#name),

// Applies a macro to each of up to 340 arguments.
#define VESK_EACH(macro, ...) __VA_OPT__(VESK_SCAN(VESK_EACH_STEP(macro, __VA_ARGS__)))
#define VESK_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(VESK_EACH_AGAIN VESK_PARENS(macro, __VA_ARGS__))
#define VESK_EACH_AGAIN() VESK_EACH_STEP
#define VESK_PARENS ()
#define VESK_SCAN(...) VESK_SCAN3(VESK_SCAN3(VESK_SCAN3(VESK_SCAN3(__VA_ARGS__))))
#define VESK_SCAN3(...) VESK_SCAN2(VESK_SCAN2(VESK_SCAN2(VESK_SCAN2(__VA_ARGS__))))
#define VESK_SCAN2(...) VESK_SCAN1(VESK_SCAN1(VESK_SCAN1(VESK_SCAN1(__VA_ARGS__))))
#define VESK_SCAN1(...) VESK_SCAN0(VESK_SCAN0(VESK_SCAN0(VESK_SCAN0(__VA_ARGS__))))
#define VESK_SCAN0(...) __VA_ARGS__
