#pragma once
// A linked GLSL program. Sources are written once in the common subset of GLSL 3.30 and GLSL ES 3.00;
// the version line that suits the current context is put in front of them.
#include <string>

namespace engine {

class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage fails. defines ("#define X 1\n"
    // lines) go in front of both stages, after the version line.
    ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource,
                  const std::string& defines = "");
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return program_; }
    void use() const;
    // -1 when the program has no such active uniform.
    int uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace engine
