#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshKind.h"

namespace Engine {

// Draws a mesh with one material per sub-mesh slot. The slots hold shared materials (assets
// that many renderers use); reading Material() or Materials() swaps the slots for copies owned
// by this renderer, so that changing them changes this renderer only.
class Renderer : public Component {
public:
    std::vector<Handle<Engine::Material>> m_Materials;
    MeshKind m_Mesh = MeshKind::None;
    std::string m_MeshName;  // the mesh file, when m_Mesh is Named

    // Slot 0 as it is, shared or not; null when the renderer has no material.
    Engine::Material* SharedMaterial() const;
    void SetSharedMaterial(Engine::Material* material);
    const std::vector<Handle<Engine::Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Handle<Engine::Material>> materials) { m_Materials = std::move(materials); }

    // Slot 0 as this renderer's own copy (made on first read, named "<name> (Instance)").
    Engine::Material* Material();
    // Every slot as this renderer's own copy; empty slots stay null.
    std::vector<Engine::Material*> Materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    // Copies the renderer's overrides into `out` (empty when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

    // The properties slot `index` is drawn with: its material's, then the property block's.
    MaterialProperties ShownProperties(std::size_t index) const;

    BOOST_DESCRIBE_CLASS(Renderer, (), (m_Materials, m_Mesh, m_MeshName), (), ())

private:
    Engine::Material* InstanceOf(std::size_t index);

    std::vector<std::unique_ptr<Engine::Material>> m_instances;
    MaterialPropertyBlock m_block;
};

}  // namespace Engine
