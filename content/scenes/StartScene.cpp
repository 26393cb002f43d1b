/*
 * Puts an empty room object and a camera into the scene, the camera placed 5 up and 8 back and
 * then turned towards the room.
 */
#include "content/scenes/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"

namespace content {

void BuildStartScene(engine::Scene& scene) {
    const engine::Ref<engine::GameObject> room = engine::GameObject::Create("Room", &scene);
    const engine::Ref<engine::GameObject> camera =
        engine::GameObject::Create("Main Camera", &scene);
    camera->transform().SetPosition({0.0f, 5.0f, -8.0f});
    camera->transform().LookAt(room->transform().position());
}

}  // namespace content
