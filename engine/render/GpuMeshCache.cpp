/*
 * Keeps vertex and index buffers on the GPU for the meshes being drawn. Each frame, bind finds or
 * creates the entry for a mesh, uploads it if its version differs, and stamps it with the frame
 * number. Collect later uses that stamp to drop idle entries. All of this, the destructor
 * included, issues GL calls and needs the owning context to be current.
 */
#include "engine/render/GpuMeshCache.h"

#include <epoxy/gl.h>

#include "engine/math/Matrix4.h"

namespace engine {

GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, gpu] : meshes_) release(gpu);
}

void GpuMeshCache::release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed names mark the entry as not uploaded, which is what upload and bind test.
    gpu = {};
}

void GpuMeshCache::upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        for (unsigned column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(2 + column);
            // Divisor 1 advances the matrix columns once per instance, not per vertex;
            // setInstanceMatrices supplies their pointers.
            glVertexAttribDivisor(2 + column, 1);
        }
        // The vertex array remembers this index buffer binding but not the GL_ARRAY_BUFFER one, so
        // a refresh rebinds only the latter.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    } else {
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    gpu.version = mesh.version();
}

GpuMesh& GpuMeshCache::bind(const Mesh& mesh, long frame) {
    GpuMesh& gpu = meshes_[mesh.id()];
    if (!gpu.vertexArray || gpu.version != mesh.version()) upload(mesh, gpu);
    else glBindVertexArray(gpu.vertexArray);
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GpuMeshCache::setInstanceMatrices(unsigned buffer, std::size_t byteOffset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<const void*>(byteOffset + column * 4 * sizeof(float)));
}

void GpuMeshCache::collect(long frame, long keepFrames) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // With keepFrames at 300, a mesh last drawn in frame 100 survives frame 400 and goes in
        // frame 401.
        if (frame - it->second.lastUsedFrame > keepFrames) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
