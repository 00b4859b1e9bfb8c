#pragma once

#include <memory>
#include <string>

namespace vesk {

/// A shared library loaded by its name alone while the game runs: "ombra" is `libombra.so` beside the
/// program, in the installed game's modules' folder, or else wherever the system keeps libraries.
class Module {
public:
    /// Throws, saying why, when there is no such module.
    explicit Module(const std::string& name);

    const std::string& name() const { return name_; }

    /// Throws when the module lacks it.
    template <class Function>
    Function* find(const char* symbol) const {
        return reinterpret_cast<Function*>(address(symbol));
    }

private:
    void* address(const char* symbol) const;

    std::string name_;
    std::shared_ptr<void> handle_;
};

}  // namespace vesk
