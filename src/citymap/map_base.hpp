#pragma once

#include "core/foundation/singleton.hpp"

namespace Tovrane {

/// Holds what lies over the city's picture in a deployment and a duty. None of it shows while this is
/// inactive.
class MapBase : public Singleton<MapBase> {
public:
    Ref<SceneObject> PoliceNode;  ///< units
    Ref<SceneObject> ReportNode;  ///< incident markers
    Ref<SceneObject> OtherNode;   ///< road lines and route previews
    Ref<SceneObject> PathsNode;   ///< the routes that units follow

protected:
    void InitializeSingleton() override;
};

}  // namespace Tovrane
