#pragma once

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/resources.h"
#include "engine/render/gl/handle.h"

namespace vesk::gl {

/// Switches in a shader, where each is a macro of the same name in capitals.
enum Feature : unsigned {
    Instanced = 1 << 0,
    Textured = 1 << 1,
    Cutout = 1 << 2,
    Unlit = 1 << 3,
    Glossy = 1 << 4,
    Muddy = 1 << 5,
    Foliage = 1 << 6,
    Shadows = 1 << 7,
    SoftShadows = 1 << 8,
    Lamps = 1 << 9,
    DepthOnly = 1 << 10,
    Tracked = 1 << 11,
    Layered = 1 << 12,
    VertexLit = 1 << 13,
};

/// A file of `shaders/`, compiled after `shaders/common` with some features on.
class Program {
public:
    Program(Resources& resources, std::string_view name, unsigned features);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void use() const { glUseProgram(id_); }
    // For the program in use. A name that it lacks is passed over.
    void set(std::string_view name, float value) { glUniform1f(locate(name), value); }
    void set(std::string_view name, Vec4 value) { glUniform4fv(locate(name), 1, value_ptr(value)); }
    void set(std::string_view name, const Mat4& value) {
        glUniformMatrix4fv(locate(name), 1, false, value_ptr(value));
    }

private:
    GLint locate(std::string_view name);

    GLuint id_;
    std::map<std::string, GLint, std::less<>> locations_;
};

/// Compiles each variant of a shader when it is first needed.
class Programs {
public:
    explicit Programs(Resources& resources) : resources_(resources) {}

    Program& use(std::string_view name, unsigned features = 0);  ///< `name` must be a literal
    bool has(std::string_view name, unsigned features) const { return compiled_.contains({name, features}); }
    int count() const { return static_cast<int>(compiled_.size()); }

private:
    Resources& resources_;
    std::map<std::pair<std::string_view, unsigned>, Program> compiled_;
};

}  // namespace vesk::gl
