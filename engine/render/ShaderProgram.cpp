/*
 * Compiles a vertex and a fragment stage, links them and owns the resulting program until
 * destruction. A failure at either step releases the GL objects made so far and throws with the
 * driver's log.
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>

#include <epoxy/gl.h>

namespace engine {

namespace {

const char* versionLine() {
    // The version must come first in a shader. GLSL ES has no default precision for fragment
    // floats or for shadow samplers, so both are declared.
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

unsigned compile(const std::string& name, GLenum stage, const char* source, const std::string& defines) {
    const unsigned shader = glCreateShader(stage);
    const char* parts[] = {versionLine(), defines.c_str(), source};
    // GL joins the three strings in order; the null lengths mean that they end at their
    // terminators.
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error("shader \"" + name + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             ") does not compile: " + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
                             const std::string& defines) {
    const unsigned vertex = compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    unsigned fragment = 0;
    try {
        fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader is released
        // here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Shaders still attached are only marked, and go when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return;
    char log[4096] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw std::runtime_error("shader \"" + name + "\" does not link: " + log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine
