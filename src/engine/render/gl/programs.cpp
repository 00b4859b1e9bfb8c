/*
 * Assembles shader source from a shared part, a named file and a macro for each feature, then
 * compiles and links it. `Programs` keeps each pair of name and features, so the cost falls on
 * first use, and `Program` remembers where its uniforms are.
 */
#include "engine/render/gl/programs.h"

namespace vesk::gl {
namespace {

// The position is the bit number in `Feature`, so the two lists must keep the same order: UNLIT at
// index 3 stands for 1 << 3.
constexpr std::array featureNames{"INSTANCED",  "TEXTURED", "CUTOUT",  "UNLIT",        "GLOSSY",
                                  "MUDDY",      "FOLIAGE",  "SHADOWS", "SOFT_SHADOWS", "LAMPS",
                                  "DEPTH_ONLY", "TRACKED",  "LAYERED", "VERTEX_LIT"};
// By `Unit`.
constexpr std::array samplerNames{"colorMap",   "groundMap",  "noiseMap",   "shadowMap",
                                  "detailMap0", "detailMap1", "detailMap2", "detailMap3"};

void attach(GLuint program, GLenum stage, const std::string& body, const Data& file) {
    // GLSL wants the version before anything else, so the stage's macro and the features follow
    // it.
    const std::string source = fmt::format("#version 300 es\n#define {}\n{}",
                                           stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char problem[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    if (!compiled) file.fail(problem);
}

}  // namespace

Program::Program(Resources& resources, std::string_view name, unsigned features) : id_(glCreateProgram()) {
    const Data file = resources.file("shaders", name);
    std::string body;
    for (std::size_t i = 0; i < featureNames.size(); ++i)
        if (features >> i & 1) body += fmt::format("#define {}\n", featureNames[i]);
    // The second number tells the sources apart in compiler messages: 1 for the common part, 0 for
    // the shader's own file.
    body +=
        fmt::format("#line 1 1\n{}\n#line 1 0\n{}", resources.file("shaders", "common").text(), file.text());
    attach(id_, GL_VERTEX_SHADER, body, file);
    attach(id_, GL_FRAGMENT_SHADER, body, file);
    glLinkProgram(id_);
    GLint linked = 0;
    char problem[1024] = "";
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(id_, sizeof problem, nullptr, problem);
    if (!linked) file.fail(problem);

    // Uniforms go to the program in use. The sampler units stay with the program, so setting them
    // once is enough.
    use();
    for (int unit = 0; unit < std::ssize(samplerNames); ++unit) glUniform1i(locate(samplerNames[unit]), unit);
}

GLint Program::locate(std::string_view name) {
    auto found = locations_.find(name);
    // A missing name is remembered too, as -1, which GL ignores when a value is set.
    if (found == locations_.end())
        found = locations_.emplace(name, glGetUniformLocation(id_, std::string(name).c_str())).first;
    return found->second;
}

Program& Programs::use(std::string_view name, unsigned features) {
    // Compiles only if the pair is new. Map entries never move, so references handed out earlier
    // stay valid.
    Program& program = compiled_.try_emplace({name, features}, resources_, name, features).first->second;
    program.use();
    return program;
}

}  // namespace vesk::gl
