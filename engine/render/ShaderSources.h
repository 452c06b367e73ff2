#pragma once
// GLSL bodies of the renderer's programs (the version line is added by ShaderProgram).
// Vertex inputs: 0 position, 1 normal, 2..5 the instance's model matrix columns.

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kScreenVertex;
extern const char* const kBloomBlurFragment;
extern const char* const kBloomAddFragment;

}  // namespace engine::shaders
