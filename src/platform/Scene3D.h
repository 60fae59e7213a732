// The 3D scene kit as the game reaches it: entities and the projection of a point through a camera.
#pragma once
#include <memory>

class TEntity;
using TEntityPtr = std::shared_ptr<TEntity>;

// Projects a world point through the camera; ProjectedX and ProjectedY give its screen position.
void CameraProject(const TEntityPtr& camera, float x, float y, float z);
float ProjectedX();
float ProjectedY();
// The entity's position, in world coordinates when global is 1.
float EntityX(const TEntityPtr& entity, int global = 0);
float EntityY(const TEntityPtr& entity, int global = 0);
float EntityZ(const TEntityPtr& entity, int global = 0);
