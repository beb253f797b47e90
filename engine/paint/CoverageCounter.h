#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/paint/PaintableSurface.h"

namespace Engine {

// Reports how much of one or more paintable surfaces is painted, in percent from 0 to 100,
// weighting each surface by its number of cells. Without listed surfaces it counts those on its
// own object and its children (inactive ones included, so hiding a part does not change the share).
class CoverageCounter : public Component {
public:
    std::vector<Handle<PaintableSurface>> m_Surfaces;
    bool m_Inverted = false;  // report the unpainted share instead
    int m_DecimalPlaces = 2;  // the percentage is rounded to this many places (0..6)

    float Percentage() const;

    BOOST_DESCRIBE_CLASS(CoverageCounter, (), (m_Surfaces, m_Inverted, m_DecimalPlaces), (), ())
};

}  // namespace Engine
