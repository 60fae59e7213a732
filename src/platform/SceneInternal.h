// What the scene kit's files share inside the platform layer.
#pragma once
#include <vector>

#include "platform/Scene3D.h"

// Live entities in creation order.
const std::vector<TEntity*>& SceneEntities();
// The world matrix of an entity.
TMat4 WorldMatrix(const TEntity& entity);
// True when the entity and every parent are shown.
bool ShownInWorld(const TEntity& entity);
// The surfaces' vertices of a mesh entity at its current pose (pose, when given, is its mesh's Pose at the
// entity's frame).
const std::vector<std::vector<TVertex>>& PosedVertices(TEntity& entity, const std::vector<TMat4>* pose = nullptr);
// The camera's view matrix (the inverse of its unscaled world matrix).
TMat4 ViewMatrix(const TEntity& camera);
// The camera's viewport in frame pixels.
void CameraRect(const TEntity& camera, int& x, int& y, int& width, int& height);
// Ambient light of the scene, 0..255.
void SceneAmbient(float& red, float& green, float& blue);
namespace irr::video {
class ITexture;
}
// Lets the window library's texture go.
void ReleaseDeviceTexture(irr::video::ITexture* texture);
