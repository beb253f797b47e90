#pragma once

#include <boost/describe.hpp>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"

namespace Engine {

class World;

// The surface that is painted: a rectangle in the local XZ plane, or the six faces of a box.
enum class PaintShape { Plane, Box };
BOOST_DESCRIBE_ENUM(PaintShape, Plane, Box)

// A surface that paint spheres paint, recorded as a grid of square cells in the object's local
// space. Each cell holds how much paint it has, from 0 to 1; coverage is the mean over the cells.
// The cells are laid out when the component is created, from m_Shape, m_Center and m_Size;
// call Rebuild after changing them.
class PaintableSurface : public Component {
public:
    PaintShape m_Shape = PaintShape::Plane;
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f, 1.0f, 1.0f};  // a plane uses x and z
    int m_Resolution = 32;  // cells along the longest side; the other sides get cells as wide

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Lays the cells out again; all paint is lost.
    void Rebuild();
    void Clear();

    // Adds `opacity` (0..1) to every cell whose centre lies in the ellipsoid that `unitSphereToWorld`
    // makes of the unit sphere, each cell saturating at 1. Returns how many cells took paint.
    std::size_t Paint(const glm::mat4& unitSphereToWorld, float opacity);

    std::size_t CellCount() const { return m_cells.size(); }
    // Sum of the cells' paint: CellCount() when fully painted.
    double PaintSum() const { return m_paintSum; }
    // Mean paint over the cells, 0..1.
    float Coverage() const;
    float CellPaint(std::size_t index) const { return m_cells.at(index); }
    glm::vec3 CellCentre(std::size_t index) const;

    // The enabled surfaces of `world`, in the order they were enabled.
    static std::vector<PaintableSurface*> EnabledIn(const World& world);

    BOOST_DESCRIBE_CLASS(PaintableSurface, (), (m_Shape, m_Center, m_Size, m_Resolution), (), ())

private:
    // A grid of cells on a face of constant coordinate `level` on axis `normal`, spanning the
    // two other axes u and v from `origin` in steps of `cell`.
    struct Face {
        int normal, u, v;
        float level;
        glm::vec2 origin;
        glm::vec2 cell;
        int countU, countV;
        std::size_t first;  // index of its first cell
    };
    void AddFace(int normal, float level, int u, int v, const glm::vec3& size);

    std::vector<Face> m_faces;
    std::vector<float> m_cells;
    double m_paintSum = 0.0;
    bool m_built = false;
};

}  // namespace Engine
